/*
 * Parses number, date and time texts with the fixed separators of locale.h and turns dates and
 * times into TDateTime day counts. A Scanner cursor skips blanks before each item; scanDate and
 * scanTime consume a date or a time from it, and the public parsers then require the cursor to
 * reach the end of the text. TryStrToDateTime tries a date first and, when that fails, rereads the
 * whole text as a time alone. TryStrToFloat rewrites the comma number into a decimal-point form
 * for std::from_chars, and TryEncodeDate counts days with daysFromCivil relative to 30 December
 * 1899.
 */
#include "platform/locale.h"

#include <charconv>
#include <string>

#include "platform/clock.h"
#include "platform/datetime.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A cursor over the text in the manner of the classic scanners: blanks before
// every item are skipped.
struct Scanner {
    std::string_view s;
    size_t pos = 0;

    void blanks()
    {
        // Only the space counts as a blank; a tab stops the skip and then fails whatever item is
        // expected.
        while (pos < s.size() && s[pos] == ' ')
            ++pos;
    }
    bool atEnd()
    {
        blanks();
        return pos >= s.size();
    }
    // Consumes c only when it is next; otherwise only the blanks are consumed and false is
    // returned.
    bool ch(char c)
    {
        blanks();
        if (pos < s.size() && s[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    // Digits up to a value of four places; digits beyond stay for the next item.
    bool number(int &value, int &digits)
    {
        blanks();
        const size_t start = pos;
        int n = 0;
        // The loop stops once the value reaches 1000, so at most four significant digits are
        // taken: "12345" gives 1234 with 4 digits and leaves "5". Leading zeros do not raise the
        // value, so "00012" is read whole as 12 with 5 digits.
        while (pos < s.size() && isDigit(s[pos]) && n < 1000)
            n = n * 10 + (s[pos++] - '0');
        digits = int(pos - start);
        value = n;
        return digits > 0;
    }
    bool word(std::string_view w)
    {
        blanks();
        // pos never passes s.size() here, so the subtraction cannot wrap.
        if (s.size() - pos < w.size())
            return false;
        for (size_t i = 0; i < w.size(); ++i) {
            char c = s[pos + i];
            // Only the text is upper-cased, so w must be given in capitals.
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
            if (c != w[i])
                return false;
        }
        pos += w.size();
        return true;
    }
};

int currentYear()
{
    int year = 0, month = 0, day = 0;
    DecodeDate(Today(), year, month, day);
    return year;
}

bool scanDate(Scanner &sc, TDateTime &value)
{
    int n1 = 0, n2 = 0, n3 = 0, l1 = 0, l2 = 0, l3 = 0;
    // The first two numbers and the separator between them are required; a text such as "10:30"
    // fails here and is left for the time parser.
    if (!(sc.number(n1, l1) && sc.ch(DateSeparator) && sc.number(n2, l2)))
        return false;
    int year, month, day;
    if (sc.ch(DateSeparator)) {
        if (!sc.number(n3, l3))
            return false;
        year = n1;
        month = n2;
        day = n3;
        // A year of one or two digits is placed in the century window around today. With the
        // current year 2025, base is 1975, so "24-3-5" gives 24 + 1900 = 1924, which is below 1975
        // and becomes 2024, while "80-1-1" stays 1980. A four-digit "0024" keeps the year 24.
        if (l1 <= 2) {
            constexpr int window = 50;
            const int base = currentYear() - window;
            year += base / 100 * 100;
            if (year < base)
                year += 100;
        }
    } else {
        // Two numbers alone are month and day of the current year.
        year = currentYear();
        month = n1;
        day = n2;
    }
    sc.ch(DateSeparator); // a closing separator is allowed
    return TryEncodeDate(year, month, day, value);
}

bool scanTime(Scanner &sc, TDateTime &value)
{
    int baseHour = -1;
    // A marker may come before the hour ("PM 7") or, when none does, after the time.
    if (sc.word("AM"))
        baseHour = 0;
    else if (sc.word("PM"))
        baseHour = 12;
    int hour = 0, min = 0, sec = 0, msec = 0, digits = 0;
    if (!sc.number(hour, digits))
        return false;
    if (sc.ch(TimeSeparator)) {
        if (!sc.number(min, digits))
            return false;
        if (sc.ch(TimeSeparator)) {
            if (!sc.number(sec, digits))
                return false;
            // Milliseconds need the two earlier separators and follow the decimal comma, as in
            // "10:30:15,250".
            if (sc.ch(DecimalSeparator) && !sc.number(msec, digits))
                return false;
        }
    }
    // A trailing marker is looked for only when no leading one was read.
    if (baseHour < 0) {
        if (sc.word("AM"))
            baseHour = 0;
        else if (sc.word("PM"))
            baseHour = 12;
        if (baseHour >= 0) {
            // With a trailing marker the hour is on the 12-hour clock: 12 becomes 0, so "12 AM" is
            // hour 0 and "12 PM" is hour 12, and hours above 12 are refused.
            if (hour > 12)
                return false;
            if (hour == 12)
                hour = 0;
        }
    }
    // "7 PM" gives 7 + 12 = 19; an hour pushed past 23 is refused by TryEncodeTime.
    if (baseHour >= 0)
        hour += baseHour;
    return TryEncodeTime(hour, min, sec, msec, value);
}

// Days from 1 January 1970 of a proleptic Gregorian date.
long daysFromCivil(long y, long m, long d)
{
    // Counts the year from March, so that the leap day falls at the year's end.
    y -= m <= 2;
    // Floor division into 400-year eras, also for years before zero.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // Day of the year counted from 1 March: 1 March gives 0, 1 January gives (153 * 10 + 2) / 5 =
    // 306.
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 moves day 0 to 1 January 1970.
    return era * 146097 + doe - 719468;
}

} // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime &value)
{
    // The day is checked against the month's length, so 29 February passes only in leap years.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month))
        return false;
    // 30 December 1899 is day 0.
    value = double(daysFromCivil(year, month, day) - daysFromCivil(1899, 12, 30));
    return true;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime &value)
{
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
        return false;
    // The fraction of a day, e.g. 12:00:00,000 gives 43200000 / 86400000 = 0.5; the largest count,
    // 86399999, fits in an int.
    value = double(((hour * 60 + min) * 60 + sec) * 1000 + msec) / 86400000.0;
    return true;
}

bool TryStrToFloat(std::string_view text, double &value)
{
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    std::string plain; // the same number with a decimal point, for from_chars
    // A plus sign is dropped, since std::from_chars does not accept one.
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            plain += '-';
        ++i;
    }
    size_t digits = 0;
    while (i < n && isDigit(text[i])) {
        plain += text[i++];
        ++digits;
    }
    // Only the comma is a decimal point; "3.25" leaves the "." unread and fails at the end check.
    if (i < n && text[i] == DecimalSeparator) {
        plain += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            plain += text[i++];
            ++digits;
        }
    }
    // Digits on either side of the comma count, so ",5" and "5," pass while "," alone fails.
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        plain += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        size_t expDigits = 0;
        while (i < n && isDigit(text[i])) {
            plain += text[i++];
            ++expDigits;
        }
        // An "E" must be followed by digits: "1E" and "1E+" fail.
        if (expDigits == 0)
            return false;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return false;
    double result = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), result);
    // A value out of the double's range, such as "1E400", fails here.
    if (ec != std::errc() || end != plain.data() + plain.size())
        return false;
    value = result;
    return true;
}

bool TryStrToTime(std::string_view text, TDateTime &value)
{
    Scanner sc{text};
    TDateTime t = 0;
    // value is written only on success.
    if (!scanTime(sc, t) || !sc.atEnd())
        return false;
    value = t;
    return true;
}

bool TryStrToDateTime(std::string_view text, TDateTime &value)
{
    Scanner sc{text};
    TDateTime date = 0, time = 0;
    if (scanDate(sc, date) && (sc.atEnd() || (scanTime(sc, time) && sc.atEnd()))) {
        // Before day 0 the time counts away from zero, as the classic
        // representation has it.
        value = date >= 0 ? date + time : date - time;
        return true;
    }
    // Anything not read as a date is retried whole as a time, giving a value on day 0: "10:30"
    // fails scanDate at the ":" and becomes 0.4375.
    return TryStrToTime(text, value);
}
