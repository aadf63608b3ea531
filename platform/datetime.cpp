/*
 * Takes apart date-time values counted in days from 30 December 1899, with the time of day as the
 * fraction, and formats them with Polish names. split separates the whole day from the rounded
 * milliseconds, and civilFromDays turns a day number into a calendar date. DecodeDate, DecodeTime
 * and DayOfWeek build on these two. FormatDateTime decodes a value once, then walks the pattern
 * and replaces each run of a pattern letter with the matching part.
 */
#include "platform/datetime.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int64_t MSecsPerDay = 86400000;
// 1 January 0001 and 31 December 9999 as day numbers.
constexpr double MinDay = -693593;
constexpr double MaxDay = 2958465;

// Windows-1250 bytes: ą B9, ć E6, ę EA, ł B3, ń F1, ó F3, ś 9C, ź 9F, ż BF, Ś 8C.
const char *const LongMonths[] = {"stycze\xF1", "luty",     "marzec",    "kwiecie\xF1",
                                  "maj",        "czerwiec", "lipiec",    "sierpie\xF1",
                                  "wrzesie\xF1", "pa\x9F" "dziernik", "listopad", "grudzie\xF1"};
const char *const ShortMonths[] = {"sty", "lut", "mar", "kwi", "maj", "cze",
                                   "lip", "sie", "wrz", "pa\x9F", "lis", "gru"};
const char *const LongDays[] = {"niedziela", "poniedzia\xB3" "ek", "wtorek", "\x9Croda",
                                "czwartek",  "pi\xB9tek",          "sobota"};
const char *const ShortDays[] = {"niedz.", "pon.", "wt.", "\x9Cr.", "czw.", "pt.", "sob."};

// Splits a value into its day number and the milliseconds of its time part.
// Before day 0 the time part counts away from zero, as the classic date type
// has it; a time that rounds up to a whole day moves to the next day.
void split(TDateTime value, int64_t &day, int64_t &msec)
{
    const double whole = std::trunc(value);
    day = int64_t(whole);
    // Example: -1.25 gives day -1 and 21600000 ms (six o'clock), because the fraction is taken
    // without its sign.
    msec = std::llround(std::fabs(value - whole) * double(MSecsPerDay));
    // Example: 0.9999999999 rounds to 86400000 ms, which becomes day 1 at midnight.
    if (msec >= MSecsPerDay) {
        msec = 0;
        day += value < 0 ? -1 : 1;
    }
}

// Proleptic Gregorian date of a count of days from 1 January 1970.
void civilFromDays(int64_t z, int &year, int &month, int &day)
{
    // The shift puts day 0 on 1 March of year 0, so each shifted year ends with its leap day.
    // Example: the program's day 0 (-25569 here) gives era 4, day of era 109511, year of era 299
    // and day of year 304, which is 30 December 1899.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2));
}

// Days from 1 January 1970 to 30 December 1899.
constexpr int64_t EpochShift = -25569;

void appendNumber(std::string &out, int value, int width)
{
    std::string digits = std::to_string(value);
    if (int(digits.size()) < width)
        out.append(size_t(width) - digits.size(), '0');
    out += digits;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInAMonth(int year, int month)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : lengths[month - 1];
}

bool DecodeDate(TDateTime value, int &year, int &month, int &day)
{
    if (!(value > MinDay - 1 && value < MaxDay + 1)) // also refuses NaN
        return false;
    int64_t days = 0, msec = 0;
    split(value, days, msec);
    // split's rounding can carry a value just below day 2958466 onto that day, which the range
    // check above lets through; this second check refuses it.
    if (days < MinDay || days > MaxDay)
        return false;
    civilFromDays(days + EpochShift, year, month, day);
    return true;
}

void DecodeTime(TDateTime value, int &hour, int &minute, int &second, int &msec)
{
    int64_t days = 0, ms = 0;
    // A NaN or infinite value reads as midnight, 00:00:00.000.
    if (std::isfinite(value))
        split(value, days, ms);
    hour = int(ms / 3600000);
    minute = int(ms / 60000 % 60);
    second = int(ms / 1000 % 60);
    msec = int(ms % 1000);
}

int DayOfWeek(TDateTime value)
{
    int64_t days = 0, msec = 0;
    split(value, days, msec);
    // Day 0, 30 December 1899, was a Saturday.
    const int64_t r = (days + 6) % 7;
    // The C++ remainder keeps the sign of days, so negative remainders are moved up by 7: day -1
    // gives 5, returned as 6, Friday.
    return int(r < 0 ? r + 7 : r) + 1;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime value = 0;
    if (!TryEncodeDate(year, month, day, value))
        throw EConvertError("Invalid argument to date encode");
    return value;
}

std::string LongMonthName(int month)
{
    return month >= 1 && month <= 12 ? LongMonths[month - 1] : "";
}

std::string ShortMonthName(int month)
{
    return month >= 1 && month <= 12 ? ShortMonths[month - 1] : "";
}

std::string LongDayName(int weekday)
{
    return weekday >= 1 && weekday <= 7 ? LongDays[weekday - 1] : "";
}

std::string ShortDayName(int weekday)
{
    return weekday >= 1 && weekday <= 7 ? ShortDays[weekday - 1] : "";
}

std::string FormatDateTime(std::string_view pattern, TDateTime value)
{
    int year = 0, month = 0, day = 0;
    const bool haveDate = DecodeDate(value, year, month, day);
    int hour = 0, minute = 0, second = 0, msec = 0;
    DecodeTime(value, hour, minute, second, msec);
    // Without a valid date the weekday is 0, so the name functions give empty texts, and day,
    // month and year print as zeros.
    const int weekday = haveDate ? DayOfWeek(value) : 0;

    std::string out;
    bool afterHour = false; // "m" right after an hour means minutes
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '"' || c == '\'') {
            // A quote with no closing partner copies the rest of the pattern as literal text.
            const size_t close = pattern.find(c, i + 1);
            const size_t end = close == std::string_view::npos ? pattern.size() : close;
            out.append(pattern.substr(i + 1, end - i - 1));
            i = close == std::string_view::npos ? end : end + 1;
            continue;
        }
        const char letter = lower(c);
        size_t run = 1;
        // Letters are matched without regard to case, so DD, Dd and dd form one run.
        while (i + run < pattern.size() && lower(pattern[i + run]) == letter)
            ++run;
        size_t used = run;
        bool hourToken = false;
        switch (letter) {
        case 'd':
            // A run longer than four uses only four letters and the rest is read again as a new
            // run, so ddddd gives the full weekday name followed by the day number.
            used = run > 4 ? 4 : run;
            if (used == 1 || used == 2)
                appendNumber(out, day, int(used));
            else
                out += used == 3 ? ShortDayName(weekday) : LongDayName(weekday);
            break;
        case 'm':
            used = run > 4 ? 4 : run;
            // Example: in hh:mm the hour sets afterHour, the colon keeps it and mm prints minutes;
            // in d-mm the dash clears it and mm prints the month.
            if (afterHour && used <= 2)
                appendNumber(out, minute, int(used));
            else if (used <= 2)
                appendNumber(out, month, int(used));
            else
                out += used == 3 ? ShortMonthName(month) : LongMonthName(month);
            break;
        case 'y':
            // One or two y give the last two digits, three or more give the four-digit year, and
            // the whole run is consumed: 2007 gives 07 or 2007.
            if (run <= 2)
                appendNumber(out, year % 100, 2);
            else
                appendNumber(out, year, 4);
            break;
        case 'h':
            used = run > 2 ? 2 : run;
            appendNumber(out, hour, int(used));
            hourToken = true;
            break;
        case 'n':
            used = run > 2 ? 2 : run;
            appendNumber(out, minute, int(used));
            break;
        case 's':
            used = run > 2 ? 2 : run;
            appendNumber(out, second, int(used));
            break;
        case 'z':
            // Three or more z give zero-padded milliseconds; one or two use up a single letter
            // each time, and each prints the unpadded value.
            used = run >= 3 ? 3 : 1;
            appendNumber(out, msec, int(used));
            break;
        case '/':
            used = 1;
            out += DateSeparator;
            break;
        case ':':
            used = 1;
            out += TimeSeparator;
            break;
        default:
            // Any other character is copied one at a time, even within a run.
            used = 1;
            out += c;
            break;
        }
        // Separators and blanks between the hour and "m" keep the minutes reading.
        if (hourToken)
            afterHour = true;
        else if (letter != ':' && letter != ' ')
            afterHour = false;
        i += used;
    }
    return out;
}
