// The canvas helpers: measuring agrees with what Qt draws, fit counts,
// metrics, justified text, lines without their end point, transparent
// copies and recordings stretched onto devices of any resolution.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/cp1250.h"
#include "tests/support/picturelog.h"

namespace {

// "Zażółć gęślą jaźń" and friends in Windows-1250.
std::string polish(const char *utf8)
{
    // Converts UTF-8 to Windows-1250 one UTF-16 unit at a time, one byte per character.
    std::string out;
    for (QChar ch : QString::fromUtf8(utf8))
        out += char(cp1250::fromUnicode(ch.unicode()));
    return out;
}

} // namespace

// For each of three fonts, TTextMeasure must give the same width for a Windows-1250 string that
// QFontMetrics gives for the drawn text. The texts mix Polish letters, ligature pairs such as fi
// and ffi, and kerning pairs such as AV and Wa. PageFont takes a family, a point size, a
// resolution and an optional bold flag.
TEST(Canvas, MeasuredWidthIsWhatQtLaysOut)
{
    const std::string texts[] = {
        polish("Zażółć gęślą jaźń, WYGRYWA Wróblewska-Żak."),
        polish("fi fl ffi AV To Wa -- 1234567890 ()[]{}"),
        polish("Sąd Okręgowy w Łodzi, sygn. akt I C 1234/23"),
    };
    for (const QFont &font : {PageFont("Courier New", 12, 600), PageFont("Arial", 20, 600, true),
                              PageFont("Arial", 10, 96)}) {
        const TTextMeasure measure(font);
        const QFontMetrics fm(font);
        for (const std::string &text : texts)
            EXPECT_EQ(measure.TextWidth(text), fm.horizontalAdvance(DrawnText(text)))
                << font.family().toStdString() << " " << text;
    }
}

TEST(Canvas, FitCountTakesTheCharactersWhoseWidthFits)
{
    const TTextMeasure measure(PageFont("Arial", 12, 600));
    const std::string text = "abc def";
    const int abc = measure.TextWidth("abc");
    struct Case {
        int extent;
        int fit;
    };
    // Extent 0, or one dot less than 'a', fits nothing. One dot less than "abc" fits 2 characters,
    // while exactly its width fits 3. Adding a blank's width takes in the blank for 4, and a huge
    // extent takes all 7.
    const Case cases[] = {
        {0, 0}, {measure.CharWidth('a') - 1, 0}, {abc - 1, 2}, {abc, 3}, {abc + measure.CharWidth(' '), 4}, {1 << 20, 7},
    };
    for (const Case &c : cases)
        EXPECT_EQ(measure.FitCount(text, c.extent), c.fit) << c.extent;
}

// At 600 dpi a 12 pt font is 12/72·600 = 100 dots and 20 pt is 166.7, rounded to 167. Internal
// leading is the cell height above that em size.
TEST(Canvas, TextMetricsOfPageFonts)
{
    // Pixel heights at 600 dpi: 12 pt is 100 dots, 20 pt is 167.
    const TTextMetric courier = GetTextMetrics(PageFont("Courier New", 12, 600));
    EXPECT_EQ(courier.tmHeight, courier.tmAscent + courier.tmDescent);
    EXPECT_EQ(courier.tmInternalLeading, courier.tmHeight - 100);
    EXPECT_GT(courier.tmInternalLeading, 0);
    const TTextMetric arial = GetTextMetrics(PageFont("Arial", 20, 600, true));
    EXPECT_EQ(arial.tmInternalLeading, arial.tmHeight - 167);
    EXPECT_GE(arial.tmExternalLeading, 0);
}

TEST(Canvas, JustifiedTextFillsTheWidthAndSpreadsTheRemainderFromTheLeft)
{
    const QFont font = PageFont("Courier New", 12, 600);
    const TTextMeasure measure(font);
    const std::string text = "ab cd ef gh";
    const int natural = measure.TextWidth(text);
    // The 32 extra dots are split over the three blanks as 10 each with 2 left over. The leftover
    // goes one dot each to the first two gaps, from the left, so the gaps grow by 11, 11 and 10.
    const int width = natural + 3 * 10 + 2; // 10 per blank, 2 left over
    QPicture picture;
    {
        QPainter p(&picture);
        p.setFont(font);
        JustifiedTextOut(p, measure, 100, 200, text, width);
    }
    const std::vector<PictureItem> words = PictureTexts(picture);
    ASSERT_EQ(words.size(), 4u);
    // Courier New is monospaced and every word has two letters, so each word plus its blank
    // advances by this same step.
    const int step = measure.TextWidth("ab ");
    const int expected[] = {100, 100 + step + 11, 100 + 2 * step + 22, 100 + 3 * step + 32};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(words[size_t(i)].point.x(), expected[i]) << i;
    // The last word must end exactly at the requested right edge, so the spread leaves no rounding
    // gap.
    EXPECT_EQ(expected[3] + measure.TextWidth("gh"), 100 + width);

    QPicture plain;
    {
        QPainter p(&plain);
        p.setFont(font);
        JustifiedTextOut(p, measure, 100, 200, "abcdefgh", width);
    }
    ASSERT_EQ(PictureTexts(plain).size(), 1u) << "a line without blanks is written as it is";
}

// The pen is 3 pixels wide, so the horizontal line covers rows 9 to 11 and runs from x 5 to 19.
// Neither the end point at 20 nor anything before the start point is painted. The upward line
// likewise stops at y 21, leaving its end point at 20 unpainted.
TEST(Canvas, PenLineLeavesOutItsEndPoint)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 3));
        PenLine(p, QPoint(5, 10), QPoint(20, 10));
        PenLine(p, QPoint(30, 30), QPoint(30, 20)); // upwards
    }
    auto black = [&](int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); };
    EXPECT_TRUE(black(5, 9) && black(5, 10) && black(5, 11) && black(19, 10));
    EXPECT_FALSE(black(20, 10) || black(4, 10) || black(5, 8) || black(5, 12));
    EXPECT_TRUE(black(30, 30) && black(30, 21) && black(29, 25) && black(31, 25));
    EXPECT_FALSE(black(30, 20));
}

// Only pixels that equal the key colour become fully transparent, while every other pixel keeps
// its colour.
TEST(Canvas, TransparentCopyClearsTheKeyColourOnly)
{
    QImage glyph(2, 1, QImage::Format_RGB32);
    glyph.setPixel(0, 0, qRgb(0, 255, 255));
    glyph.setPixel(1, 0, qRgb(10, 20, 30));
    const QImage copy = TransparentCopy(glyph, qRgb(0, 255, 255));
    EXPECT_EQ(qAlpha(copy.pixel(0, 0)), 0);
    EXPECT_EQ(copy.pixel(1, 0), qRgb(10, 20, 30));
}

TEST(Canvas, StretchedRecordingLandsOnTheTargetAtAnyResolution)
{
    // A 600-unit page with a black square in its second quarter.
    QPicture page;
    {
        QPainter p(&page);
        p.fillRect(QRect(300, 300, 150, 150), Qt::black);
    }
    for (int dpi : {96, 600}) {
        QImage image(200, 200, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        image.fill(Qt::white);
        {
            QPainter p(&image);
            // A 600-unit page squeezed into 120 pixels scales by 0.2. So 300..450 becomes 60..90,
            // plus the 20 offset, at both image resolutions. The result must depend on the target
            // rectangle only, not on the device's dots per inch.
            StretchPicture(p, page, QSize(600, 600), QRectF(20, 20, 120, 120));
        }
        // The square maps to (80, 80)..(110, 110).
        EXPECT_EQ(image.pixel(85, 85), qRgb(0, 0, 0)) << dpi;
        EXPECT_EQ(image.pixel(108, 108), qRgb(0, 0, 0)) << dpi;
        EXPECT_EQ(image.pixel(78, 85), qRgb(255, 255, 255)) << dpi;
        EXPECT_EQ(image.pixel(112, 100), qRgb(255, 255, 255)) << dpi;
    }
}

// DrawTextRect returns the height of the text it drew. The right-aligned single line is one line
// high. The box for word breaking is only 2 dots wider than "ala ma", so "kota" wraps onto a
// second line, giving three text items.
TEST(Canvas, FormattedTextAlignsSingleLinesAndWrapsWords)
{
    const QFont font = PageFont("Arial", 10, 96);
    const TTextMeasure measure(font);
    const int line = QFontMetrics(font).height();
    QPicture picture;
    int wrapped = 0, single = 0;
    {
        QPainter p(&picture);
        p.setFont(font);
        single = DrawTextRect(p, QRect(0, 0, 200, 40), "ala ma kota", dtRight | dtSingleLine | dtBottom);
        wrapped = DrawTextRect(p, QRect(0, 100, measure.TextWidth("ala ma") + 2, 200), "ala ma kota", dtWordBreak);
    }
    EXPECT_EQ(single, line);
    EXPECT_GE(wrapped, 2 * line) << "two lines";
    const std::vector<PictureItem> texts = PictureTexts(picture);
    ASSERT_EQ(texts.size(), 3u);
    // The baseline plus the descent meets the bottom edge, within one pixel.
    EXPECT_NEAR(texts[0].point.x() + measure.TextWidth("ala ma kota"), 200, 1) << "right-aligned";
    EXPECT_NEAR(texts[0].point.y() + QFontMetrics(font).descent(), 40, 1) << "at the bottom";
    EXPECT_EQ(texts[2].point.x(), 0) << "the wrapped word starts its own line";
    EXPECT_NEAR(texts[2].point.y() - texts[1].point.y(), QFontMetrics(font).lineSpacing(), 1);
}
