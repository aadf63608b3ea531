/*
 * Checks the Windows-1250 conversion: every byte survives a trip to Unicode and back, and each
 * Polish letter pair maps to its bytes and converts case in both directions. Characters outside
 * the code page yield -1.
 */
#include <gtest/gtest.h>

#include "platform/cp1250.h"

TEST(Cp1250, EveryByteRoundTrips)
{
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(cp1250::fromUnicode(cp1250::toUnicode(static_cast<unsigned char>(byte))), byte) << byte;
}

TEST(Cp1250, PolishLettersUpperCase)
{
    struct Letter {
        char16_t lower, upper;
        unsigned char lowerByte, upperByte;
    };
    const Letter letters[] = {
        {u'ą', u'Ą', 0xB9, 0xA5}, {u'ć', u'Ć', 0xE6, 0xC6}, {u'ę', u'Ę', 0xEA, 0xCA},
        {u'ł', u'Ł', 0xB3, 0xA3}, {u'ń', u'Ń', 0xF1, 0xD1}, {u'ó', u'Ó', 0xF3, 0xD3},
        {u'ś', u'Ś', 0x9C, 0x8C}, {u'ź', u'Ź', 0x9F, 0x8F}, {u'ż', u'Ż', 0xBF, 0xAF},
    };
    std::string lower, upper;
    for (const Letter &l : letters) {
        EXPECT_EQ(cp1250::fromUnicode(l.lower), l.lowerByte);
        EXPECT_EQ(cp1250::fromUnicode(l.upper), l.upperByte);
        EXPECT_EQ(cp1250::upperChar(l.lowerByte), l.upperByte);
        EXPECT_EQ(cp1250::lowerChar(l.upperByte), l.lowerByte);
        lower += char(l.lowerByte);
        upper += char(l.upperByte);
    }
    EXPECT_EQ(cp1250::upperCase(lower), upper);
    // sameText compares without regard to case, so the all-lower and all-upper strings match.
    EXPECT_TRUE(cp1250::sameText(lower, upper));
}

TEST(Cp1250, CharacterOutsideTheCodePageHasNoByte)
{
    EXPECT_EQ(cp1250::fromUnicode(u'Ж'), -1);
    EXPECT_EQ(cp1250::fromUnicode(u'å'), -1);
    EXPECT_EQ(cp1250::fromUnicode(u'€'), 0x80);
}
