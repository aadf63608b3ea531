#pragma once
// Windows-1250 is the program's text encoding: the database, the settings file
// and every string inside the program hold one byte per character in this code
// page. Conversion to Unicode happens only where text meets Qt (qtext.h).
#include <string>
#include <string_view>

namespace cp1250 {

// The Unicode character of one byte (every byte has one).
char16_t toUnicode(unsigned char byte);
// The byte of a Unicode character, or -1 when the code page cannot hold it.
int fromUnicode(char16_t ch);

// Polish upper- and lower-casing of single bytes and of whole texts; letters
// outside ASCII (ą, ł, ś, ż, ...) are folded too.
unsigned char upperChar(unsigned char byte);
unsigned char lowerChar(unsigned char byte);
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);
// Equality of two texts without regard to letter case.
bool sameText(std::string_view a, std::string_view b);

} // namespace cp1250
