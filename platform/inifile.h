#pragma once
// An INI settings file read and written by section and key, with defaults.
// Sections and keys keep the order in which they were first read or written;
// their names are compared without regard to letter case. Text is kept as the
// file's bytes (Windows-1250 for the program's own file).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TIniFile {
public:
    // Reads the file when it exists; a missing file is an empty one.
    explicit TIniFile(std::string fileName);

    const std::string &FileName() const { return fileName_; }

    std::string ReadString(const std::string &section, const std::string &key, const std::string &fallback) const;
    // The value as a signed decimal (or "$" hexadecimal) 32-bit integer; the
    // fallback when the key is missing or its text is not such a number.
    int32_t ReadInteger(const std::string &section, const std::string &key, int32_t fallback) const;
    bool ValueExists(const std::string &section, const std::string &key) const;

    void WriteString(const std::string &section, const std::string &key, const std::string &value);
    void WriteInteger(const std::string &section, const std::string &key, int32_t value);

    // Writes the whole file: first to a temporary file beside it, then renamed
    // over it, so a failure never leaves a half-written settings file. Raises
    // std::runtime_error when the file cannot be written.
    void UpdateFile() const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> values;
    };
    const std::string *find(const std::string &section, const std::string &key) const;

    std::string fileName_;
    std::vector<Section> sections_;
};
