/*
 * Number conversions in the program's classic vocabulary: rounding helpers, a rounded MulDiv,
 * integer parsing, and FloatToStr. StrToInt and StrToIntDef share one parser that reports failure
 * instead of raising; only StrToInt turns it into EConvertError. FloatToStr reshapes printf's
 * general form into the decimal-comma style.
 */
#include "platform/numbers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

int64_t Round(double value)
{
    return int64_t(std::nearbyint(value)); // the default rounding mode ties to even
}

int64_t Trunc(double value)
{
    return int64_t(std::trunc(value));
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // The product of two ints always fits in 64 bits.
    const int64_t num = int64_t(a) * b;
    int64_t q = num / c;
    const int64_t rem = num % c;
    // Rounds a half away from zero: MulDiv(5, 1, 2) has q 2 and rem 1, and 2 >= 2 gives 3;
    // MulDiv(-5, 1, 2) gives -3.
    if (2 * std::llabs(rem) >= std::llabs(int64_t(c)))
        q += ((num < 0) != (c < 0)) ? -1 : 1;
    return int(q);
}

namespace {

bool parseInt(std::string_view text, int32_t &out)
{
    size_t i = 0;
    // Leading blanks and tabs are skipped; trailing ones fail as non-digits.
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int base = 10;
    // The hex prefix follows the sign, so "-$FF" gives -255.
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A sign or prefix with no digits after it, such as "-" or "$", fails.
    if (i >= text.size())
        return false;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int digit;
        if (std::isdigit(c))
            digit = c - '0';
        else if (base == 16 && std::isxdigit(c))
            digit = std::toupper(c) - 'A' + 10;
        else
            return false;
        value = value * base + digit;
        // Accumulation stops just past 2^31, which keeps int64_t from overflowing and still lets
        // "-2147483648" through to the negation.
        if (value > int64_t(INT32_MAX) + 1)
            return false;
    }
    if (negative)
        value = -value;
    // Refuses "2147483648", allowed by the loop only for its negative.
    if (value > INT32_MAX || value < INT32_MIN)
        return false;
    out = int32_t(value);
    return true;
}

} // namespace

int32_t StrToInt(std::string_view text)
{
    int32_t value = 0;
    if (!parseInt(text, value))
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

int32_t StrToIntDef(std::string_view text, int32_t fallback)
{
    int32_t value = 0;
    return parseInt(text, value) ? value : fallback;
}

std::string FloatToStr(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", value);
    std::string text(buf);
    // "%G" writes "1.5E+07"; the classic form is "1,5E7".
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            out += ',';
        } else if (c == 'E') {
            out += 'E';
            size_t j = i + 1;
            if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
                if (text[j] == '-')
                    out += '-';
                ++j;
            }
            // Drops the exponent's plus sign and leading zeros but keeps one digit: "1.5E+07"
            // becomes "1,5E7", "1E+00" becomes "1E0".
            while (j + 1 < text.size() && text[j] == '0')
                ++j;
            out.append(text, j, std::string::npos);
            break;
        } else {
            out += c;
        }
    }
    return out;
}
