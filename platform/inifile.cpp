/*
 * Reads a settings file of [section] headers and key=value lines into memory, keeping sections and
 * keys in file order and matching names with cp1250::sameText. ReadString, ReadInteger and
 * ValueExists look values up there, and WriteString and WriteInteger change only the memory.
 * Nothing reaches the disk until UpdateFile writes every section to a temporary file and renames
 * it over the original. Comment and blank lines are not kept, so a rewritten file has none.
 */
#include "platform/inifile.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "platform/cp1250.h"
#include "platform/numbers.h"

namespace {

std::string trimmed(const std::string &text)
{
    // CR is stripped too, because the file is read in binary mode and the lines of a CR LF file
    // end with it.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName))
{
    // A file that cannot be opened gives the loop nothing to read and leaves the settings empty.
    std::ifstream in(fileName_, std::ios::binary);
    std::string line;
    Section *current = nullptr;
    while (std::getline(in, line)) {
        const std::string text = trimmed(line);
        if (text.empty() || text[0] == ';')
            continue;
        if (text.front() == '[' && text.back() == ']') {
            const std::string name = trimmed(text.substr(1, text.size() - 2));
            current = nullptr;
            // A header seen again reopens the existing section, so its keys merge into the first
            // one and section names stay unique.
            for (Section &s : sections_)
                if (cp1250::sameText(s.name, name))
                    current = &s;
            if (!current) {
                sections_.push_back({name, {}});
                current = &sections_.back();
            }
            continue;
        }
        const size_t eq = text.find('=');
        // Lines before any header and lines without '=' are skipped. Only the first '=' splits, so
        // a value may contain more of them.
        if (!current || eq == std::string::npos)
            continue;
        const std::string key = trimmed(text.substr(0, eq));
        const std::string value = trimmed(text.substr(eq + 1));
        bool known = false;
        for (auto &kv : current->values)
            if (cp1250::sameText(kv.first, key)) {
                known = true; // the first of repeated keys wins, as readers of such files expect
                break;
            }
        if (!known)
            current->values.emplace_back(key, value);
    }
}

const std::string *TIniFile::find(const std::string &section, const std::string &key) const
{
    for (const Section &s : sections_) {
        if (!cp1250::sameText(s.name, section))
            continue;
        for (const auto &kv : s.values)
            if (cp1250::sameText(kv.first, key))
                return &kv.second;
    }
    return nullptr;
}

std::string TIniFile::ReadString(const std::string &section, const std::string &key, const std::string &fallback) const
{
    const std::string *value = find(section, key);
    return value ? *value : fallback;
}

int32_t TIniFile::ReadInteger(const std::string &section, const std::string &key, int32_t fallback) const
{
    const std::string *value = find(section, key);
    return value ? StrToIntDef(*value, fallback) : fallback;
}

bool TIniFile::ValueExists(const std::string &section, const std::string &key) const
{
    return find(section, key) != nullptr;
}

void TIniFile::WriteString(const std::string &section, const std::string &key, const std::string &value)
{
    Section *target = nullptr;
    for (Section &s : sections_)
        if (cp1250::sameText(s.name, section))
            target = &s;
    if (!target) {
        sections_.push_back({section, {}});
        target = &sections_.back();
    }
    // An existing key keeps its place and gets the new value. A new key goes at the end of its
    // section, and a new section at the end of the file.
    for (auto &kv : target->values)
        if (cp1250::sameText(kv.first, key)) {
            kv.second = value;
            return;
        }
    target->values.emplace_back(key, value);
}

void TIniFile::WriteInteger(const std::string &section, const std::string &key, int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

void TIniFile::UpdateFile() const
{
    const std::string temporary = fileName_ + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const Section &s : sections_) {
            out << '[' << s.name << "]\r\n";
            for (const auto &kv : s.values)
                out << kv.first << '=' << kv.second << "\r\n";
            out << "\r\n";
        }
        out.flush();
        // The stream is checked after the flush so that a failed write is caught before the
        // rename. The half-written temporary file is then closed and deleted.
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            throw std::runtime_error("Cannot write the settings file \"" + fileName_ + "\"");
        }
    }
    // The original file is touched only by this rename.
    if (std::rename(temporary.c_str(), fileName_.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw std::runtime_error("Cannot write the settings file \"" + fileName_ + "\"");
    }
}
