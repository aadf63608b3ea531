/*
 * Turns text into upper-case hexadecimal under a running 16-bit key and back, and derives a
 * starting key from a password. Each byte is XORed with the key's high byte, then the key advances
 * from the cipher byte, so both directions stay in step only from the same key.
 */
#include "editor/security.h"

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::string TSecurity::EncodeToHex(const std::string &text, uint16_t key) const
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 2);
    for (unsigned char plain : text) {
        const uint8_t d = uint8_t(plain ^ (key >> 8));
        out += kDigits[d >> 4];
        out += kDigits[d & 0xF];
        key = next(key, d);
    }
    return out;
}

std::string TSecurity::DecodeFromHex(const std::string &text, uint16_t key) const
{
    std::string out;
    const size_t pairs = text.size() / 2;
    out.reserve(pairs);
    for (size_t k = 0; k < pairs; ++k) {
        const int high = hexDigit(text[2 * k]);
        const int low = hexDigit(text[2 * k + 1]);
        // A pair that is not hexadecimal decodes as 0 but still advances the key, so the bytes
        // after it decode as usual.
        const uint8_t v = (high < 0 || low < 0) ? 0 : uint8_t(high * 16 + low);
        out += char(uint8_t(v ^ (key >> 8)));
        key = next(key, v);
    }
    return out;
}

uint16_t PasswordKey(const std::string &password)
{
    // Example: the password "ab" gives 17 + (97 + 17) + (98 + 17) = 246.
    uint32_t key = 17;
    for (unsigned char c : password)
        key += c + 17u;
    return uint16_t(key & 0xFFFF);
}
