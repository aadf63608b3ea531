#pragma once
// TSecurity: the cipher that turns a case's description or state into a line
// of hexadecimal digits under a password, and back. A byte-wise stream cipher
// driven by a 16-bit state with ciphertext feedback; texts are Windows-1250
// bytes with CR LF line ends, exactly as earlier versions encrypted them, so
// their texts still decrypt.
#include <cstdint>
#include <string>

class TSecurity {
public:
    // The editor's constants. The multiplier is written 79661 in the
    // program's history; all state arithmetic is modulo 65536, so it is held
    // as 79661 mod 65536 = 14125, which gives the same results.
    static constexpr uint16_t EditorMultiplier = uint16_t(79661 % 65536);
    static constexpr uint16_t EditorIncrement = 11072;

    TSecurity(uint16_t multiplier, uint16_t increment) : Multiplier(multiplier), Increment(increment) {}

    // Two upper-case hexadecimal digits per byte of text.
    std::string EncodeToHex(const std::string &text, uint16_t key) const;
    // The inverse of EncodeToHex for the same key. A last unpaired character
    // is ignored; a pair that is not two hexadecimal digits counts as 0.
    std::string DecodeFromHex(const std::string &text, uint16_t key) const;

    const uint16_t Multiplier;
    const uint16_t Increment;

private:
    uint16_t next(uint16_t key, uint8_t cipherByte) const
    {
        return uint16_t((uint32_t(uint16_t(key + cipherByte)) * Multiplier + Increment) & 0xFFFF);
    }
};

// The starting state for a password: 17 for the password as a whole plus each
// character's code and 17, modulo 65536.
uint16_t PasswordKey(const std::string &password);
