#pragma once
#include <stdexcept>
#include <string>

// The one error type of the database layer; it carries only its message.
class ESQLiteException : public std::runtime_error {
public:
    explicit ESQLiteException(const std::string &message) : std::runtime_error(message) {}
};
