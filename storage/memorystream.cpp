#include "storage/memorystream.h"

#include <algorithm>

std::string TMemoryStream::Read(int64_t count)
{
    if (count <= 0 || position_ >= Size())
        return {};
    const int64_t n = std::min(count, Size() - position_);
    std::string bytes = data_.substr(size_t(position_), size_t(n));
    position_ += n;
    return bytes;
}

void TMemoryStream::Write(const std::string &bytes)
{
    const size_t end = size_t(position_) + bytes.size();
    // Writing past the end leaves a gap of zero bytes, as a seek-then-write on
    // a file would.
    if (end > data_.size())
        data_.resize(end, '\0');
    data_.replace(size_t(position_), bytes.size(), bytes);
    position_ = int64_t(end);
}
