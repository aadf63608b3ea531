/*
 * Checks the numeric helpers. Round sends halves to the even neighbour, MulDiv rounds half away
 * from zero, StrToInt accepts signed decimal and hex text and throws EConvertError for anything
 * else, and FloatToStr writes a decimal comma.
 */
#include <gtest/gtest.h>

#include "platform/numbers.h"

TEST(Numbers, RoundHalfToEven)
{
    // Only exact halves go to the even neighbour: 2.5 becomes 2 and -1.5 becomes -2, while 2.6
    // rounds normally to 3.
    const std::pair<double, int64_t> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3},
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(Round(value), expected) << value;
}

TEST(Numbers, MulDivRoundsHalfAwayFromZero)
{
    struct Case {
        int a, b, c, expected;
    };
    // 5*1/2 is 2.5 and becomes 3, and the negative case becomes -3. 100000*100000 exceeds 32 bits,
    // yet the result is exact, so the product must be held wider. A zero divisor yields -1.
    const Case cases[] = {
        {1, 1, 2, 1},     {5, 1, 2, 3},     {-5, 1, 2, -3},   {5, -1, 2, -3},
        {7, 1, 3, 2},     {8, 1, 3, 3},     {100000, 100000, 100000, 100000},
        {5, 3, 0, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(Numbers, StrToIntAcceptsIntegers)
{
    const std::pair<const char *, int32_t> cases[] = {
        {"123", 123}, {" -45", -45}, {"+7", 7}, {"$FF", 255}, {"0x10", 16},
        {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(StrToInt(text), expected) << text;
}

TEST(Numbers, StrToIntRejectsOtherTexts)
{
    // "2147483648" is one past the largest int32, so a value out of range is refused just like
    // malformed text.
    for (const char *text : {"abc", "", "12a", "2147483648", "1 2", "-"})
        EXPECT_THROW(StrToInt(text), EConvertError) << text;
    // Besides the type, the exception text quotes the rejected input.
    try {
        StrToInt("abc");
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
    EXPECT_EQ(StrToIntDef("abc", -3), -3);
}

TEST(Numbers, FloatToStrUsesTheDecimalComma)
{
    // Whole numbers carry no fraction, and small values switch to an exponent written with a
    // capital E.
    EXPECT_EQ(FloatToStr(3.25), "3,25");
    EXPECT_EQ(FloatToStr(100), "100");
    EXPECT_EQ(FloatToStr(-1.5e-7), "-1,5E-7");
}
