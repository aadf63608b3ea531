#pragma once
// TCellText: the text of one grid cell in one machine word.
//
// A cell either holds a text of its own or refers to a text that lives
// outside the grid and never changes while the grid may read it (the loaded
// result set's values, which the grid keeps alive; see
// TStringGrid::ShareTexts). A loaded list is so held once, not copied into
// the grid; writing a cell gives it a text of its own and leaves the shared
// one alone.
#include <cstdint>
#include <string>
#include <utility>

class TCellText {
public:
    TCellText() = default;
    TCellText(const TCellText &other) { copyFrom(other); }
    TCellText(TCellText &&other) noexcept : bits_(other.bits_) { other.bits_ = 0; }
    TCellText &operator=(const TCellText &other)
    {
        if (this != &other) {
            clear();
            copyFrom(other);
        }
        return *this;
    }
    TCellText &operator=(TCellText &&other) noexcept
    {
        if (this != &other) {
            clear();
            bits_ = other.bits_;
            other.bits_ = 0;
        }
        return *this;
    }
    ~TCellText() { clear(); }

    const std::string &text() const { return bits_ ? *pointer() : empty(); }
    bool isEmpty() const { return bits_ == 0; }
    bool isShared() const { return bits_ != 0 && !(bits_ & kOwned); }

    // A text of the cell's own; an empty text frees what the cell held.
    void assign(std::string value)
    {
        if (value.empty()) {
            clear();
        } else if (bits_ & kOwned) {
            *pointer() = std::move(value);
        } else {
            bits_ = reinterpret_cast<uintptr_t>(new std::string(std::move(value))) | kOwned;
        }
    }
    // Refers to a text that outlives the cell (or is cleared before it goes).
    void share(const std::string &value)
    {
        clear();
        if (!value.empty())
            bits_ = reinterpret_cast<uintptr_t>(&value);
    }
    void clear()
    {
        if (bits_ & kOwned)
            delete pointer();
        bits_ = 0;
    }

    static const std::string &empty()
    {
        static const std::string none;
        return none;
    }

private:
    // std::string is at least pointer-aligned, so the lowest bit of its
    // address is free to say whose the text is.
    static constexpr uintptr_t kOwned = 1;
    std::string *pointer() const { return reinterpret_cast<std::string *>(bits_ & ~kOwned); }
    void copyFrom(const TCellText &other)
    {
        bits_ = other.bits_;
        if (bits_ & kOwned)
            bits_ = reinterpret_cast<uintptr_t>(new std::string(*other.pointer())) | kOwned;
    }

    uintptr_t bits_ = 0;
};
