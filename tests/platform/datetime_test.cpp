/*
 * Tests the date and time layer, where a TDateTime holds whole days counted from day 0 at 30
 * December 1899 plus the time of day as a fraction. It covers decoding and weekdays, month
 * lengths, millisecond rounding, Polish names and FormatDateTime patterns. It also checks the
 * fixed clock and the fixed screen resolution, which restore the previous setting when their scope
 * ends.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <array>
#include <cmath>
#include <limits>

#include "platform/clock.h"
#include "platform/datetime.h"
#include "platform/qtext.h"
#include "platform/screen.h"

namespace {

// Expected texts are written in UTF-8 here and compared as the program holds
// them, in Windows-1250.
std::string cp(const char *utf8)
{
    return fromQString(QString::fromUtf8(utf8));
}

TDateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int msec = 0)
{
    TDateTime date = 0, time = 0;
    EXPECT_TRUE(TryEncodeDate(year, month, day, date));
    EXPECT_TRUE(TryEncodeTime(hour, minute, second, msec, time));
    return date >= 0 ? date + time : date - time;
}

} // namespace

// Weekdays run from 1 for Sunday, so day 0 is a Saturday, 7. Decoding works from -693593 (1
// January of year 1) to 2958465 (31 December 9999). Encoding the decoded date drops the time, so
// 45356.75 comes back as 45356.
TEST(DateTime, DecodesDatesAndWeekdays)
{
    struct Case {
        TDateTime value;
        int year, month, day, weekday; // 1 = Sunday
    };
    const Case cases[] = {
        {0, 1899, 12, 30, 7},          {1, 1899, 12, 31, 1},         {2, 1900, 1, 1, 2},
        {-1.25, 1899, 12, 29, 6},      {45351, 2024, 2, 29, 5},      {45356.75, 2024, 3, 5, 3},
        {46368, 2026, 12, 12, 7},      {-693593, 1, 1, 1, 2},        {2958465.5, 9999, 12, 31, 6},
    };
    for (const Case &c : cases) {
        int y = 0, m = 0, d = 0;
        ASSERT_TRUE(DecodeDate(c.value, y, m, d)) << c.value;
        EXPECT_EQ(y, c.year) << c.value;
        EXPECT_EQ(m, c.month) << c.value;
        EXPECT_EQ(d, c.day) << c.value;
        EXPECT_EQ(DayOfWeek(c.value), c.weekday) << c.value;
        TDateTime back = 0;
        ASSERT_TRUE(TryEncodeDate(y, m, d, back));
        EXPECT_EQ(back, std::trunc(c.value)) << c.value;
    }
    for (TDateTime outside : {-693594.0, 2958466.0, std::numeric_limits<double>::quiet_NaN()}) {
        int y = -1, m = -1, d = -1;
        EXPECT_FALSE(DecodeDate(outside, y, m, d)) << outside;
        // A failed decode leaves its outputs untouched, and that includes NaN.
        EXPECT_EQ(y, -1);
    }
}

TEST(DateTime, DaysInAMonthAndLeapYears)
{
    struct Case {
        int year, month, days;
    };
    // The century rule applies: 2000 is a leap year but 1900 and 2100 are not. Months 0 and 13
    // report 0 days.
    const Case cases[] = {
        {2000, 2, 29}, {1900, 2, 28}, {2024, 2, 29}, {2023, 2, 28}, {2100, 2, 28}, {2026, 1, 31},
        {2026, 4, 30}, {2026, 12, 31}, {2026, 13, 0}, {2026, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DaysInAMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(DateTime, TimePartRoundsToTheMillisecond)
{
    int h = 0, n = 0, s = 0, z = 0;
    DecodeTime(at(2026, 12, 12, 14, 5, 9, 7), h, n, s, z);
    EXPECT_EQ((std::array<int, 4>{h, n, s, z}), (std::array<int, 4>{14, 5, 9, 7}));
    // A value a hair below midnight is the next day at 0:00, not 23:59:59,999
    // with the wrong date.
    const TDateTime almost = 45356 + 86399999.6 / 86400000.0;
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", almost), "2024-03-06 00:00:00.000");
    // Before day 0 the time counts away from zero.
    EXPECT_EQ(FormatDateTime("d-mm-yyyy h:nn", -1.25), "29-12-1899 6:00");
}

TEST(DateTime, PolishNames)
{
    const char *months[] = {"styczeń", "luty",     "marzec",   "kwiecień", "maj",      "czerwiec",
                            "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
    const char *shortMonths[] = {"sty", "lut", "mar", "kwi", "maj", "cze", "lip", "sie", "wrz", "paź", "lis", "gru"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(LongMonthName(m), cp(months[m - 1])) << m;
        EXPECT_EQ(ShortMonthName(m), cp(shortMonths[m - 1])) << m;
    }
    const char *days[] = {"niedziela", "poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota"};
    const char *shortDays[] = {"niedz.", "pon.", "wt.", "śr.", "czw.", "pt.", "sob."};
    for (int d = 1; d <= 7; ++d) {
        EXPECT_EQ(LongDayName(d), cp(days[d - 1])) << d;
        EXPECT_EQ(ShortDayName(d), cp(shortDays[d - 1])) << d;
    }
    // Names are indexed from 1, and an out-of-range index gives an empty string.
    for (int outside : {0, 13})
        EXPECT_EQ(LongMonthName(outside) + ShortMonthName(outside), "");
    for (int outside : {0, 8})
        EXPECT_EQ(LongDayName(outside) + ShortDayName(outside), "");
}

TEST(DateTime, FormatsClassicPatterns)
{
    struct Case {
        const char *pattern;
        TDateTime value;
        const char *expected; // UTF-8
    };
    const TDateTime saturday = at(2026, 12, 12, 14, 5, 9, 7);
    const TDateTime monday = at(2026, 1, 5, 9, 0);
    // Several rules show in these cases. Right after an hour, m means minutes ("h:m" gives 9:0),
    // while alone it means the month ("m" gives 12). Letters are case-insensitive, and "/" comes
    // out as "-". Text in single or double quotes is copied as it stands, and an unclosed quote
    // copies the rest of the pattern.
    const Case cases[] = {
        {"d-mmm-yyyy", saturday, "12-gru-2026"},
        {"d-mmm-yyyy", monday, "5-sty-2026"},
        {"d-mmm-yyyy", at(2026, 10, 1), "1-paź-2026"},
        {"h:nn", saturday, "14:05"},
        {"h:nn", monday, "9:00"},
        {"mmmm d, yyyy", saturday, "grudzień 12, 2026"},
        {"mmmm d, yyyy", at(2024, 2, 29), "luty 29, 2024"},
        {"MMMM D, YYYY", monday, "styczeń 5, 2026"},
        {"dd/mm/yy", monday, "05-01-26"},
        {"yy", at(2007, 1, 1), "07"},
        {"ddd dddd", saturday, "sob. sobota"},
        {"dddd", monday, "poniedziałek"},
        {"hh:mm:ss.zzz", saturday, "14:05:09.007"},
        {"h:m", monday, "9:0"},
        {"h m", saturday, "14 5"},
        {"m", saturday, "12"},
        {"n s z", saturday, "5 9 7"},
        {"'d' \"mmmm\" d", saturday, "d mmmm 12"},
        {"\"unterminated", saturday, "unterminated"},
        {"\"Termin:\" d.mm.yyyy r.", saturday, "Termin: 12.12.2026 r."},
        {"", saturday, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(toQString(FormatDateTime(c.pattern, c.value)), QString::fromUtf8(c.expected)) << c.pattern;
}

// The value 46368 is 12 December 2026, as in the decode cases, and 18:30 is 18.5/24 of a day. A
// nested fixed clock overrides the outer one only until its scope ends.
TEST(Clock, FixedClockGivesTodayAndTimeOfDayAndRestoresThePreviousOne)
{
    {
        ScopedFixedClock outer(2026, 12, 12, 18, 30);
        EXPECT_EQ(Today(), 46368);
        EXPECT_DOUBLE_EQ(TimeOfDay(), 18.5 / 24);
        EXPECT_DOUBLE_EQ(Now(), 46368 + 18.5 / 24);
        {
            ScopedFixedClock inner(at(2000, 2, 29, 23, 59));
            EXPECT_EQ(FormatDateTime("yyyy-mm-dd h:nn", Now()), "2000-02-29 23:59");
        }
        EXPECT_EQ(Today(), 46368);
    }
    // Without a fixed clock the program reads the system's local time.
    const QDateTime system = QDateTime::currentDateTime();
    const QDate d = system.date();
    const QTime t = system.time();
    const TDateTime expected = at(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
    // The system clock is read twice, with seconds dropped from the milliseconds, so a one-minute
    // tolerance absorbs the gap.
    EXPECT_NEAR(Now(), expected, 60.0 / 86400);
}

// Each ScopedScreenPixelsPerInch restores the previous value when it goes out of scope.
TEST(Screen, PixelsPerInchCanBeFixed)
{
    EXPECT_EQ(ScreenPixelsPerInch(), 96); // fixed by the test main
    {
        ScopedScreenPixelsPerInch fixed(144);
        EXPECT_EQ(ScreenPixelsPerInch(), 144);
    }
    EXPECT_EQ(ScreenPixelsPerInch(), 96);
}
