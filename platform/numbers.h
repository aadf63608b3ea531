#pragma once
// Number helpers in the classic desktop vocabulary the program is written in.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Raised when a text is not the number it should be.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Nearest integer, a half going to the even neighbour.
int64_t Round(double value);
// Integer part, towards zero.
int64_t Trunc(double value);
// a * b / c computed in 64 bits and rounded to the nearest integer, a half away
// from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

// Decimal (or "$"/"0x" hexadecimal) text to a 32-bit integer; leading blanks and
// a sign are allowed. Raises EConvertError "'<text>' is not a valid integer value".
int32_t StrToInt(std::string_view text);
// Like StrToInt, but gives fallback instead of raising.
int32_t StrToIntDef(std::string_view text, int32_t fallback);
// General form with up to 15 significant digits and the Polish decimal comma
// ("3,25", "1E20", "-1,5E-7").
std::string FloatToStr(double value);
