#pragma once
#include <cstdint>
#include <string>

// An in-memory byte stream with a read/write position: the form in which blob
// cells are held and in which StoreBlob takes its bytes.
class TMemoryStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::string bytes) : data_(std::move(bytes)) {}

    int64_t Size() const { return int64_t(data_.size()); }
    int64_t Position() const { return position_; }
    void SetPosition(int64_t position) { position_ = position < 0 ? 0 : position; }

    // Reads up to count bytes from the position and moves past them.
    std::string Read(int64_t count);
    // Writes bytes at the position, growing the stream as needed.
    void Write(const std::string &bytes);

    const std::string &Bytes() const { return data_; }

private:
    std::string data_;
    int64_t position_ = 0;
};
