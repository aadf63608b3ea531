/*
 * Exercises the locale-dependent parsers: TryStrToFloat with a decimal comma, and TryStrToDateTime
 * and TryStrToTime on year-first dates and clock times. It also checks that two-digit or missing
 * years are resolved against a clock pinned by ScopedFixedClock. Each parser returns false to
 * reject its text, and the float checks also confirm that the output is left at its sentinel when
 * this happens.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/clock.h"
#include "platform/locale.h"

TEST(Locale, FloatsWithTheDecimalComma)
{
    // Accepted: surrounding spaces, a leading sign, an exponent in either case, and a comma with
    // digits on only one side of it.
    const std::pair<const char *, double> good[] = {
        {"12", 12},    {"-1,5", -1.5}, {" +3,25 ", 3.25}, {"1E3", 1000}, {"2,5e-1", 0.25},
        {",5", 0.5},   {"7,", 7},      {"0", 0},
    };
    for (const auto &[text, expected] : good) {
        double value = -99;
        EXPECT_TRUE(TryStrToFloat(text, value)) << text;
        EXPECT_DOUBLE_EQ(value, expected) << text;
    }
    // Refused: a dot as the separator, a second comma, grouped digits, a bare sign or comma, an
    // exponent without digits, an exponent that overflows, a word, and a dollar prefix.
    for (const char *text : {"", " ", "1.5", "1,5,0", "1 000", "abc", "-", ",", "1E", "12a", "1e999", "NAN", "$10"}) {
        double value = -99;
        EXPECT_FALSE(TryStrToFloat(text, value)) << text;
        EXPECT_EQ(value, -99) << text;
    }
}

TEST(Locale, DatesYearFirstAndTimes)
{
    TDateTime value = 0;
    // Day 0 is 1899-12-30. A date's value counts whole days from it, and the time is the fraction
    // of a day, so 18:00 adds 0.75 and gives 45356.75.
    ASSERT_TRUE(TryStrToDateTime("1899-12-30", value));
    EXPECT_EQ(value, 0);
    ASSERT_TRUE(TryStrToDateTime("2024-03-05", value));
    EXPECT_EQ(value, 45356);
    ASSERT_TRUE(TryStrToDateTime("2024-3-5 18:00", value));
    EXPECT_DOUBLE_EQ(value, 45356.75);
    ASSERT_TRUE(TryStrToDateTime("12:00", value)); // a time alone is day 0
    EXPECT_DOUBLE_EQ(value, 0.5);

    // A time alone is a fraction of one day: 6:30 is 6.5 hours out of 24.
    ASSERT_TRUE(TryStrToTime("6:30", value));
    EXPECT_DOUBLE_EQ(value, 6.5 / 24);
    ASSERT_TRUE(TryStrToTime("7 PM", value));
    EXPECT_DOUBLE_EQ(value, 19.0 / 24);
    ASSERT_TRUE(TryStrToTime("10", value)); // a bare hour, as the classic parsing reads it
    EXPECT_DOUBLE_EQ(value, 10.0 / 24);
    // The comma also separates milliseconds here: 1.5 seconds divided by 86400 seconds in a day.
    ASSERT_TRUE(TryStrToTime("0:00:01,500", value));
    EXPECT_DOUBLE_EQ(value, 1.5 / 86400);

    // Refused: days that the month or year does not have, month 13, slash or dot separators,
    // trailing text, hour 25 and a plain word.
    for (const char *text : {"", "2024-02-30", "2023-02-29", "2024-13-01", "2024/03/05", "5.03.2024",
                             "2024-03-05 x", "2024-03-05 25:00", "Sprawa"}) {
        EXPECT_FALSE(TryStrToDateTime(text, value)) << text;
    }
    // 24:00 and minute 60 are out of range, 13 PM mixes the two clocks, and neither a date nor the
    // three-digit "100" is a time.
    for (const char *text : {"", "24:00", "10:60", "13 PM", "10:30 x", "2024-03-05", "100"})
        EXPECT_FALSE(TryStrToTime(text, value)) << text;
}

// A two-digit year falls in the hundred years that start fifty years before
// the current one; a date without a year is in the current year.
TEST(Locale, ShortYearsFollowTheClock)
{
    struct Case {
        int clockYear;
        const char *text;
        TDateTime expected;
    };
    // With the clock in 2026 the window covers 1976 to 2075, so "76" becomes 1976 and "75" becomes
    // 2075. With the clock in 2124, "24" becomes 2124. A negative expected value marks a text that
    // must be refused.
    const Case cases[] = {
        {2026, "24-03-05", 45356},  // 2024-03-05
        {2026, "76-01-01", 27760},  // 1976-01-01, the window's first year
        {2026, "75-12-31", 64284},  // 2075-12-31, its last
        {2026, "03-05", 46086},     // 2026-03-05
        {2026, "2-29", -1},         // 2026 has no 29 February
        {2124, "24-03-05", 81880},  // 2124-03-05
        {2024, "2-29", 45351},      // 2024-02-29
    };
    for (const Case &c : cases) {
        // Each case pins the clock at mid-year, so only its year affects the result.
        ScopedFixedClock clock(c.clockYear, 6, 15, 12, 0);
        TDateTime value = -99;
        if (c.expected < 0) {
            EXPECT_FALSE(TryStrToDateTime(c.text, value)) << c.clockYear << " " << c.text;
            continue;
        }
        ASSERT_TRUE(TryStrToDateTime(c.text, value)) << c.clockYear << " " << c.text;
        EXPECT_EQ(value, c.expected) << c.clockYear << " " << c.text;
    }
}
