#pragma once
// A page composer on the recording printer (A4 at 600 dpi), and readers of
// what its pages draw.
#include <QFontMetrics>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "pages/pagecomposer.h"
#include "platform/cp1250.h"
#include "tests/support/picturelog.h"
#include "tests/support/recordingprinter.h"

// One text drawn on a page: where its top-left corner is.
struct DrawnLine {
    std::string text; // Windows-1250 bytes, as written
    int x = 0;
    int top = 0;
};

inline std::string Cp1250(const QString &text)
{
    std::string out;
    for (QChar ch : text)
        out += char(cp1250::fromUnicode(ch.unicode()));
    return out;
}

inline std::vector<DrawnLine> Lines(const QPicture &page)
{
    std::vector<DrawnLine> lines;
    for (const PictureItem &item : PictureTexts(page)) {
        const int ascent = QFontMetrics(item.font).ascent();
        // Trailing blanks do not show; a tab segment is drawn with one.
        std::string text = Cp1250(item.text);
        text.erase(text.find_last_not_of(' ') + 1);
        lines.push_back({text, qRound(item.point.x()), qRound(item.point.y()) - ascent});
    }
    return lines;
}

inline std::vector<std::string> Texts(const QPicture &page)
{
    std::vector<std::string> texts;
    for (const DrawnLine &line : Lines(page))
        texts.push_back(line.text);
    return texts;
}

class PagesTest : public ::testing::Test {
protected:
    // The margins of every test document: 10 mm is 236 dots at 600 dpi.
    static constexpr int kMargin = 236;

    std::vector<DrawnLine> PageLines(int index) { return Lines(pages.Page(index)); }
    std::vector<std::string> PageTexts(int index) { return Texts(pages.Page(index)); }
    int TextWidth(const std::string &text)
    {
        return TTextMeasure(PageFont(pages.Font().Name, pages.Font().Size, pages.LogY(), pages.Font().Bold))
            .TextWidth(text);
    }

    RecordingPrinter printer;
    TPageComposer pages{printer, 96};
};
