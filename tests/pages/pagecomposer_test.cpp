// Composing pages: metrics, line splitting, breaking to the width, indents,
// tabs, justification, footers, page breaks and printing ranges, read back
// from the recorded pages.
#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

#include "platform/numbers.h"
#include "tests/pages/pagesfixture.h"
#include "tests/support/capturequeue.h"
#include "tests/support/tempdir.h"

namespace {

int mm600(double mm)
{
    // Converts millimetres to dots at 600 dpi. For example, 10 mm gives 10·600/25.4 = 236.2, which
    // rounds to 236, and 100 mm gives 2362.
    return int(Round(mm * 600 / 25.4));
}

std::string repeat(const std::string &word, int times)
{
    // Joins the copies with single spaces: repeat("w", 3) is "w w w", and zero times gives "".
    std::string out;
    for (int i = 0; i < times; ++i)
        out += (i ? " " : "") + word;
    return out;
}

} // namespace

TEST_F(PagesTest, MetricsComeFromThePrinterOrTheScreen)
{
    struct Case {
        const char *name;
        bool forceScreen, landscape, failMetrics, noPrinter;
        int logX, width, height, offsetX, offsetY, lineUnit;
        bool named;
    };
    // A printer at 600 dpi reports a 4960×7016-dot sheet, and landscape swaps the sizes and the
    // offsets. Every screen case uses A4 at 96 dpi: 210 mm·96/25.4 = 793.7, which rounds to 794,
    // and 297 mm gives 1123. Unreadable metrics and a missing printer both fall back to that
    // screen page, with no printer name.
    const Case cases[] = {
        {"printer", false, false, false, false, 600, 4960, 7016, 150, 100, 6, true},
        {"printer landscape", false, true, false, false, 600, 7016, 4960, 100, 150, 6, true},
        {"screen from the printer's sheet", true, false, false, false, 96, 794, 1123, 23, 23, 1, false},
        {"screen landscape", true, true, false, false, 96, 1123, 794, 23, 23, 1, false},
        {"metrics that cannot be read", false, false, true, false, 96, 794, 1123, 23, 23, 1, false},
        {"no printer: A4", false, false, false, true, 96, 794, 1123, 23, 23, 1, false},
    };
    for (const Case &c : cases) {
        RecordingPrinter recorder;
        TNoPrinter none;
        recorder.FailMetrics = c.failMetrics;
        // The cast gives both branches of the conditional the common type Printer&. The 96 is the
        // screen resolution used by the screen cases.
        TPageComposer composer(c.noPrinter ? static_cast<Printer &>(none) : recorder, 96);
        composer.SetForceScreenResolution(c.forceScreen);
        composer.SetOrientation(c.landscape ? poLandscape : poPortrait);
        composer.TakePageMetrics();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(composer.LogX(), c.logX);
        EXPECT_EQ(composer.LogY(), c.logX);
        EXPECT_EQ(composer.PageWidth(), c.width);
        EXPECT_EQ(composer.PageHeight(), c.height);
        EXPECT_EQ(composer.OffsetX(), c.offsetX);
        EXPECT_EQ(composer.OffsetY(), c.offsetY);
        EXPECT_EQ(composer.LineUnit(), c.lineUnit);
        EXPECT_EQ(composer.PrinterName(), c.named ? RecordingPrinter::A4Name : QString());
        EXPECT_EQ(composer.Orientation(), c.landscape ? poLandscape : poPortrait);
        // Forcing screen resolution still leaves the printer available; only a missing printer or
        // failed metrics make it unavailable.
        EXPECT_EQ(composer.PrinterAvailable(), !c.noPrinter && !c.failMetrics);
        // Only when the printer's own metrics were taken must the printer itself have been turned
        // to the chosen orientation.
        if (!c.forceScreen && !c.noPrinter && !c.failMetrics) {
            EXPECT_EQ(recorder.Orientation(), c.landscape ? poLandscape : poPortrait) << "the printer is turned";
        }
    }
}

TEST_F(PagesTest, LineHeightOfTheDefaultFontAt600Dpi)
{
    // Courier New 12 pt is 100 dots high: ascent 83 and descent 30 make 113,
    // with 13 of internal leading and no external leading.
    EXPECT_EQ(pages.BaseLineHeight(), 126);
    pages.SetLineSpacing(TLineSpacing::lsOneAndHalf);
    // One and a half spacing is 1.5 × 126 = 189 dots, and double spacing is 2 × 126 = 252.
    EXPECT_EQ(pages.LineHeight(), 189);
    pages.SetLineSpacing(TLineSpacing::lsDouble);
    EXPECT_EQ(pages.LineHeight(), 252);
}

TEST_F(PagesTest, TextSplitsIntoLinesAtEveryKindOfLineEnd)
{
    struct Case {
        std::string text;
        std::vector<std::string> drawn;
        int advance; // lines
    };
    // Here advance counts the line heights moved down from the top margin. "\r\n" is one line end
    // but "\n\r" is two, which makes 3 advances. A trailing line end adds no extra line. Empty or
    // whitespace-only text draws nothing yet still advances one line.
    const Case cases[] = {
        {"abc\r\ndef", {"abc", "def"}, 2},   {"abc\rdef", {"abc", "def"}, 2},  {"abc\ndef", {"abc", "def"}, 2},
        {"abc\r\n", {"abc"}, 1},             {"abc\r\n\r\ndef", {"abc", "def"}, 3},
        {"abc\n\rdef", {"abc", "def"}, 3},   {" \t  ", {}, 1},                  {"", {}, 1},
    };
    for (const Case &c : cases) {
        pages.StartDocument();
        pages.WriteText(c.text);
        // The position is read before FinishDocument, because the distance is measured from the
        // top margin where the document starts.
        const int end = pages.CurrentY();
        pages.FinishDocument();
        const std::vector<DrawnLine> lines = PageLines(0);
        ASSERT_EQ(Texts(pages.Page(0)), c.drawn) << c.text;
        EXPECT_EQ(end - kMargin, c.advance * pages.LineHeight()) << c.text;
        if (!lines.empty()) {
            EXPECT_EQ(lines.back().top - lines.front().top, (c.advance - 1) * pages.LineHeight()) << c.text;
        }
    }
}

TEST_F(PagesTest, WordLongerThanTheWidthIsSplitWhereItStopsFitting)
{
    pages.StartDocument();
    // Gives how many 'x' fit between the two margins of the 4960-dot page; the long word is made
    // 10 characters longer than that.
    const int perLine = (4960 - 2 * kMargin) / TextWidth("x");
    pages.WriteText("ab " + std::string(size_t(perLine) + 10, 'x'));
    pages.FinishDocument();
    const std::vector<DrawnLine> lines = PageLines(0);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "ab");
    // "ab" stays on its own line, and the long word is cut where it stops fitting: perLine
    // characters, then the remaining 10 starting again at the left margin.
    EXPECT_EQ(lines[1].text, std::string(size_t(perLine), 'x'));
    EXPECT_EQ(lines[2].text, std::string(10, 'x'));
    EXPECT_EQ(lines[2].x, kMargin);
}

TEST_F(PagesTest, WidthTooNarrowForOneCharacterStillMakesProgress)
{
    pages.StartDocument();
    // Here 100 + 110 mm covers the whole 210-mm width. The expected result is still one character
    // per line, so each line takes at least one character.
    pages.SetMarginsMM(100, 10, 110, 10); // nothing fits between them
    pages.WriteText("abc");
    pages.FinishDocument();
    EXPECT_EQ(PageTexts(0), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(PagesTest, HangingIndentsOfBothSigns)
{
    struct Case {
        int hang, firstX, laterX;
    };
    // A negative hang indents the first line, and a positive one indents the later lines. At 10 mm
    // that is kMargin + 236 dots.
    const Case cases[] = {
        {-10, kMargin + mm600(10), kMargin},
        {10, kMargin, kMargin + mm600(10)},
        {190, kMargin, kMargin}, // not smaller than the width: ignored
    };
    for (const Case &c : cases) {
        pages.StartDocument();
        pages.SetHangIndent(c.hang);
        // Two paragraphs of 40 words each span several lines, so both the first and the later
        // lines of a paragraph are measured.
        pages.WriteText(repeat("słowo", 40) + "\r\n" + repeat("dalej", 40));
        pages.FinishDocument();
        const std::vector<DrawnLine> lines = PageLines(0);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[0].x, c.firstX) << c.hang;
        EXPECT_EQ(lines[1].x, c.laterX) << c.hang;
        // rfind with position 0 matches only at the start, so this finds the first line of the
        // second paragraph.
        const auto second = std::find_if(lines.begin(), lines.end(),
                                         [](const DrawnLine &l) { return l.text.rfind("dalej", 0) == 0; });
        ASSERT_NE(second, lines.end());
        EXPECT_EQ(second->x, c.firstX) << c.hang << ": each paragraph starts anew";
    }
}

TEST_F(PagesTest, TabsMoveToTheNextStopAndATabPastTheLastUsableStopEndsTheLine)
{
    pages.StartDocument();
    pages.SetTabStops({100, 200}); // 200 mm lies beyond 5 dots before the right edge
    pages.WriteText("a\tb\tc " + repeat("w", 3));
    pages.FinishDocument();
    const std::vector<DrawnLine> lines = PageLines(0);
    ASSERT_EQ(lines.size(), 3u);
    // "a" starts at the margin and "b" moves on the same row to the 100-mm stop, 2362 dots. The
    // second tab finds no usable stop, so it ends the line.
    EXPECT_EQ(lines[0].text, "a");
    EXPECT_EQ(lines[0].x, kMargin);
    EXPECT_EQ(lines[1].text, "b");
    EXPECT_EQ(lines[1].x, mm600(100));
    EXPECT_EQ(lines[1].top, lines[0].top);
    EXPECT_EQ(lines[2].text, "c w w w") << "the text after the tab starts the next line";
    EXPECT_EQ(lines[2].x, kMargin);
    EXPECT_EQ(lines[2].top, lines[0].top + pages.LineHeight());
}

TEST_F(PagesTest, TextAfterAnEndingTabGoesBeforeTheParagraphsRemainingWords)
{
    pages.StartDocument();
    pages.SetTabStops({100, 200});
    // With 200 more words the paragraph goes on past the tab's line, and the text after the ending
    // tab must still come first on the next line.
    pages.WriteText("a\tb\tc " + repeat("w", 200));
    pages.FinishDocument();
    const std::vector<DrawnLine> lines = PageLines(0);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[2].text.substr(0, 4), "c w ");
}

TEST_F(PagesTest, JustifiedLinesFillTheWidthButTheLastAndUnbrokenOnesDoNot)
{
    pages.StartDocument();
    pages.SetTextAlign(TTextAlign::taJustified);
    pages.WriteText(repeat("ala ma kota", 30) + "\r\n" + std::string(200, 'x'));
    pages.FinishDocument();
    const int right = 4960 - kMargin;
    // Justified lines are drawn word by word, so the items are grouped into rows by their top. The
    // map orders the rows from top to bottom.
    std::map<int, std::vector<DrawnLine>> rows;
    for (const DrawnLine &line : PageLines(0))
        rows[line.top].push_back(line);
    ASSERT_GE(rows.size(), 5u);
    int lastProse = 0;
    // Rows come in ascending order, so lastProse ends as the top of the last row that starts with
    // prose.
    for (const auto &[top, words] : rows)
        if (words.front().text[0] == 'a')
            lastProse = top;
    for (const auto &[top, words] : rows) {
        const DrawnLine &last = words.back();
        const int end = last.x + TextWidth(last.text);
        // The 200 x's have no blanks, so each of their rows is a single drawn item; a wider text
        // would break into several such rows.
        if (words.front().text[0] == 'x')
            EXPECT_EQ(words.size(), 1u) << "a line without blanks is not stretched";
        else if (top == lastProse)
            EXPECT_LT(end, right - 100) << "the paragraph's last line keeps its natural width";
        else
            EXPECT_EQ(end, right) << "the line at " << top << " fills the width";
    }
}

TEST_F(PagesTest, TabStopRules)
{
    struct Case {
        std::vector<int> values;
        std::vector<int> stopsMM; // the first stops expected, in mm
        int count;
        const char *error;
    };
    // A single value repeats as 20 stops: 15 mm gives 15, 30, 45 … 300. Trailing zeros are
    // dropped, so {20, 0, 0} acts like {20}, and an empty list means every 20 mm. Several
    // ascending values are kept as given, with the rest zero. After either error the table shows
    // only what the cases list, with a count of 2, and the message text is compared exactly.
    const Case cases[] = {
        {{15}, {15, 30, 45, 300}, 20, nullptr},
        {{20, 0, 0}, {20, 40, 60, 400}, 20, nullptr},
        {{}, {20, 40, 60, 400}, 20, nullptr},
        {{10, 25, 70}, {10, 25, 70, 0}, 3, nullptr},
        {{30, 20}, {30, 0, 0, 0}, 2, "Tabs stops must be in ascending order"},
        {{0, 10}, {0, 0, 0, 0}, 2, "Tabs stops must be greater than 0."},
    };
    for (const Case &c : cases) {
        std::string error;
        try {
            pages.SetTabStops(c.values);
        } catch (const EPages &e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error ? c.error : "");
        const auto &tabs = pages.TabStops();
        EXPECT_EQ(tabs[0], mm600(c.stopsMM[0]));
        EXPECT_EQ(tabs[1], mm600(c.stopsMM[1]));
        EXPECT_EQ(tabs[2], mm600(c.stopsMM[2]));
        // A nonzero fourth entry is checked at the twentieth stop, index 19: 20 × 15 mm = 300 mm.
        // A zero fourth entry requires index 3 to be empty.
        EXPECT_EQ(c.stopsMM[3] ? tabs[19] : tabs[3], mm600(c.stopsMM[3]));
        EXPECT_EQ(pages.TabCount(), c.count);
    }
    pages.StartDocument();
    // StartDocument brings back the default stops whatever SetTabStops left behind.
    EXPECT_EQ(pages.TabStops()[1], mm600(40)) << "a new document has stops every 20 mm";
}

TEST_F(PagesTest, FooterAddedFirstIsOnEveryPageAndAddedAfterTheBodyOnTheLastOnly)
{
    for (const bool first : {true, false}) {
        pages.StartDocument();
        // The bottom margin is 15 mm, so the footer's top is 7016 − 354 = 6662 dots.
        pages.SetMarginsMM(20, 25, 20, 15);
        if (first)
            pages.AddFooterLine("Strona <<pagenumber>>", 95);
        for (int i = 0; i < 120; ++i)
            pages.WriteText("wiersz " + std::to_string(i));
        if (!first)
            pages.AddFooterLine("Strona <<pagenumber>>", 95);
        pages.FinishDocument();
        // 120 one-line writes need three pages in both orders, so the footer changes only where it
        // is drawn, not how the body breaks.
        ASSERT_EQ(pages.PageCount(), 3) << first;
        const int footerTop = 7016 - mm600(15);
        for (int page = 0; page < 3; ++page) {
            std::vector<DrawnLine> lines = PageLines(page);
            const bool carries = first || page == 2;
            const auto footer = std::find_if(lines.begin(), lines.end(),
                                             [](const DrawnLine &l) { return l.text.rfind("Strona", 0) == 0; });
            ASSERT_EQ(footer != lines.end(), carries) << first << " page " << page;
            if (carries) {
                EXPECT_EQ(footer->text, "Strona " + std::to_string(page + 1));
                // 95 mm is 2244 dots, and the page number is filled in separately on each page.
                EXPECT_EQ(footer->x, mm600(95));
                EXPECT_EQ(footer->top, footerTop);
            }
            if (first && page < 2) {
                // The footer is the last item drawn on a page that carries it, so the line before
                // it is the final body line.
                const int lastBody = lines[lines.size() - 2].top;
                // The body limit is the footer's top less a quarter of the base line height, 126/4
                // = 31 dots. The last body line must end above that limit, and one more line would
                // cross it, so the page is filled as far as allowed.
                EXPECT_LT(lastBody + pages.LineHeight(), footerTop - pages.BaseLineHeight() / 4);
                EXPECT_GE(lastBody + 2 * pages.LineHeight(), footerTop - pages.BaseLineHeight() / 4)
                    << "the body stops a quarter line above the bottom margin";
            }
        }
    }
}

TEST_F(PagesTest, OutputThatExactlyFillsAPageOpensNoEmptyPage)
{
    pages.StartDocument();
    for (int i = 0; i < 200; ++i)
        pages.WriteText("x");
    pages.FinishDocument();
    // The first document only measures how many one-line writes fit on a page; 200 is more than
    // enough to fill it.
    const int perPage = int(PageTexts(0).size());
    ASSERT_GT(perPage, 40);

    for (const int lines : {perPage, perPage + 1}) {
        pages.StartDocument();
        for (int i = 0; i < lines; ++i)
            pages.WriteText("x");
        pages.FinishDocument();
        // Exactly perPage lines must give one page, and one line more must give two, so a full
        // page opens a new one only when output actually follows.
        EXPECT_EQ(pages.PageCount(), lines == perPage ? 1 : 2) << lines;
    }
}

TEST_F(PagesTest, OnlyTheFirstPageNumberTokenIsReplaced)
{
    pages.StartDocument();
    // Skipping 1000 lines runs past the page, so the text that follows lands on the next page.
    pages.SkipLines(1000);
    pages.WriteText("strona 2");
    pages.SkipLines(1000);
    pages.WriteFormattedLine("<<PAGENUMBER>> i <<pagenumber>>", 0);
    pages.FinishDocument();
    ASSERT_EQ(pages.PageCount(), 3);
    // The upper-case token is replaced, so the match ignores case, and the second token is left as
    // written.
    EXPECT_EQ(PageTexts(2), (std::vector<std::string>{"3 i <<pagenumber>>"}));
}

TEST_F(PagesTest, SkippingNoLinesOrANegativeNumberChangesNothing)
{
    pages.StartDocument();
    pages.WriteText("a");
    const int y = pages.CurrentY();
    pages.SkipLines(0);
    pages.SkipLines(-3);
    EXPECT_EQ(pages.CurrentY(), y);
    pages.SkipLines(2);
    // A positive count moves down one LineHeight per line.
    EXPECT_EQ(pages.CurrentY(), y + 2 * pages.LineHeight());
}

TEST_F(PagesTest, RulesAreDrawnAcrossTheTextWidth)
{
    pages.StartDocument();
    const int y = pages.CurrentY();
    // The low bits of the attribute are 12; pen = 6·12/8 = 9 dots. A single rule and a double rule
    // make three rectangles in all.
    pages.WriteFormattedLine("", PageAttr::SingleRule | 12);
    pages.WriteFormattedLine("", PageAttr::DoubleRule | PageAttr::Bold | 12);
    pages.FinishDocument();
    std::vector<QRect> rules;
    for (const PictureItem &item : ReadPicture(pages.Page(0)))
        if (item.kind == PictureItem::Rect)
            rules.push_back(item.rect.toRect());
    ASSERT_EQ(rules.size(), 3u);
    const int lh = pages.LineHeight(), pen = MulDiv(6, 12, 8); // 9 dots
    // The single rule is centred on the middle of its line. With LineHeight 126 its top is y + 63
    // − 4 − 4 = y + 55, and it spans the page width less both margins.
    EXPECT_EQ(rules[0], QRect(kMargin, y + lh / 2 - pen / 2 - pen / 2, 4960 - 2 * kMargin, pen));
    const int h = y + lh + lh / 2;
    const int bold = pen + 1; // each line's band is centred on its y
    // The double rule sits on the second line, whose middle is h = y + 126 + 63. Each bold band is
    // 10 dots high, so the tops are h − 15 and h + 5.
    EXPECT_EQ(rules[1].top(), h - bold - bold / 2);
    EXPECT_EQ(rules[2].top(), h + bold - bold / 2);
    EXPECT_EQ(rules[2].height(), pen + 1) << "bold rules are one dot thicker";
}

TEST_F(PagesTest, AFooterOfOneDocumentTakesNoRoomInTheNext)
{
    pages.StartDocument();
    pages.WriteText("a");
    pages.AddFooterLine("Strona <<pagenumber>>", 95);
    EXPECT_GT(pages.FooterSpace(), 0);
    pages.FinishDocument();
    pages.StartDocument();
    // StartDocument clears the previous document's footer, so the new document's body can use the
    // full height.
    EXPECT_EQ(pages.FooterSpace(), 0);
}

// ---- Printing ----------------------------------------------------------------------

class PrintPagesTest : public PagesTest {
protected:
    void ComposeThreePages()
    {
        // Each SkipLines(1000) pushes the next write onto a new page, so every page holds a single
        // line "stronaN".
        pages.StartDocument();
        for (int page = 1; page <= 3; ++page) {
            pages.WriteText("strona" + std::to_string(page));
            if (page < 3)
                pages.SkipLines(1000);
        }
        pages.FinishDocument();
        ASSERT_EQ(pages.PageCount(), 3);
    }

    // "Rejestrator 300 dpi": A4 at half the first printer's resolution.
    void AddA4PrinterAt300Dpi()
    {
        TPrinterMetrics half;
        // The sheet is 2480×3508 dots at 300 dpi. Offsets of 75 and 50 leave 2480 − 150 = 2330 and
        // 3508 − 100 = 3408 printable dots, half of the 600-dpi printer's 150 and 100 offsets.
        half.LogPixelsX = half.LogPixelsY = 300;
        half.PhysicalWidth = 2480;
        half.PhysicalHeight = 3508;
        half.OffsetX = 75;
        half.OffsetY = 50;
        half.PageWidth = 2330;
        half.PageHeight = 3408;
        printer.AddPrinter("Rejestrator 300 dpi", half);
    }
};

TEST_F(PrintPagesTest, RangesOfPages)
{
    ComposeThreePages();
    struct Case {
        int from, to;
        std::vector<std::vector<std::string>> printed;
    };
    // A zero start and end print every page, and an end past the last page stops at page 3. When
    // the start is past the end, one job is still made, whose single page holds no text.
    const Case cases[] = {
        {0, 0, {{"strona1"}, {"strona2"}, {"strona3"}}},
        {2, 99, {{"strona2"}, {"strona3"}}},
        {3, 2, {{}}}, // an empty job: begun and ended, nothing drawn
        {2, 2, {{"strona2"}}},
    };
    for (const Case &c : cases) {
        // Clearing the jobs puts each case's job at index 0.
        printer.Jobs.clear();
        pages.PrintPages(c.from, c.to);
        ASSERT_EQ(printer.Jobs.size(), 1u);
        const RecordingPrinter::Job &job = printer.Jobs[0];
        std::vector<std::vector<std::string>> printed;
        for (const QPicture &page : job.Pages)
            printed.push_back(Texts(page));
        EXPECT_EQ(printed, c.printed) << c.from << ".." << c.to;
        EXPECT_EQ(job.Title, QCoreApplication::applicationName() + " document");
        EXPECT_EQ(job.Orientation, poPortrait);
    }
}

TEST_F(PrintPagesTest, PagesArePlacedFromThePhysicalCorner)
{
    ComposeThreePages();
    pages.PrintPages(1, 1);
    const std::vector<DrawnLine> printed = Lines(printer.Jobs.at(0).Pages.at(0));
    const std::vector<DrawnLine> composed = PageLines(0);
    ASSERT_EQ(printed.size(), 1u);
    // Positions are measured from the sheet's physical corner, so the recording printer's
    // printable offset of 150 and 100 is subtracted; the vertical position may differ by one dot.
    EXPECT_EQ(printed[0].x, composed[0].x - 150);
    EXPECT_NEAR(printed[0].top, composed[0].top - 100, 1);
}

TEST_F(PrintPagesTest, AnotherPrinterRescalesThePages)
{
    AddA4PrinterAt300Dpi();
    ComposeThreePages();
    const DrawnLine composed = PageLines(0).at(0);
    printer.SetPrinterName("Rejestrator 300 dpi");
    pages.PrintPages(1, 1);
    EXPECT_EQ(pages.LogX(), 300) << "the new printer's metrics stay in effect";
    EXPECT_EQ(pages.PrinterName(), "Rejestrator 300 dpi");
    const std::vector<PictureItem> printed = PictureTexts(printer.Jobs.at(0).Pages.at(0));
    ASSERT_EQ(printed.size(), 1u);
    // Pages composed at 600 dpi are drawn at half scale on the 300-dpi printer. A line composed at
    // x 600 lands at 300 − 75 = 225.
    EXPECT_DOUBLE_EQ(printed[0].scale, 0.5);
    EXPECT_NEAR(printed[0].point.x(), composed.x * 0.5 - 75, 0.5);
}

TEST_F(PrintPagesTest, AfterAnotherPrinterEveryLaterPrintKeepsItsScale)
{
    AddA4PrinterAt300Dpi();
    ComposeThreePages();
    const DrawnLine composed = PageLines(0).at(0);
    printer.SetPrinterName("Rejestrator 300 dpi");
    pages.PrintPages(1, 1);
    // Printing again on the same printer must keep the 0.5 scale and not compound it to 0.25.
    pages.PrintPages(1, 1); // on the same printer again, as after a failed job
    ASSERT_EQ(printer.Jobs.size(), 2u);
    for (const RecordingPrinter::Job &job : printer.Jobs) {
        const std::vector<PictureItem> printed = PictureTexts(job.Pages.at(0));
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_DOUBLE_EQ(printed[0].scale, 0.5);
        EXPECT_NEAR(printed[0].point.x(), composed.x * 0.5 - 75, 0.5);
    }
}

TEST_F(PrintPagesTest, APdfAfterPrintingOnAnotherPrinterKeepsTheSheetSize)
{
    AddA4PrinterAt300Dpi();
    ComposeThreePages();
    printer.SetPrinterName("Rejestrator 300 dpi");
    pages.PrintPages(1, 1);
    TestDir dir;
    const QString file = dir.File(QStringLiteral("strony.pdf"));
    pages.SaveToPdf(file, QStringLiteral("Strony"));
    // pdfinfo reports the paper size and page count; the PDF must stay A4 with all three pages
    // after the switch to the other printer.
    const QString info = RunProgram(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
}

TEST(PrintPagesWithoutPrinter, RaisesAndPrintsNothing)
{
    TNoPrinter none;
    TPageComposer pages(none, 96);
    pages.StartDocument();
    pages.WriteText("a");
    pages.FinishDocument();
    try {
        // PrintPages must throw EPages; if it returns, the test fails.
        pages.PrintPages(0, 0);
        FAIL() << "printed without a printer";
    } catch (const EPages &e) {
        EXPECT_STREQ(e.what(), "No printer driver is currently installed.");
    }
}

TEST_F(PagesTest, HeaderLinesStandAtTheTopOfEveryPageAboveTheBody)
{
    pages.StartDocument();
    pages.AddHeaderLine("Akta <<pagenumber>>");
    for (int i = 0; i < 80; ++i)
        pages.WriteText("wiersz");
    pages.FinishDocument();
    ASSERT_EQ(pages.PageCount(), 2);
    for (int page = 0; page < 2; ++page) {
        const std::vector<DrawnLine> lines = PageLines(page);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0].text, "Akta " + std::to_string(page + 1));
        // The header takes the top margin on every page, and its token is filled with that page's
        // number.
        EXPECT_EQ(lines[0].top, kMargin);
        // With default spacing the body starts 126 + 63 = 189 dots below the header's top.
        EXPECT_EQ(lines[1].top, kMargin + pages.LineHeight() + pages.BaseLineHeight() / 2)
            << "the body starts half a line below the header";
    }
}

TEST_F(PagesTest, ColumnRowsAlignTheirCellsAndPutNegativeAmountsInParentheses)
{
    pages.StartDocument();
    // The columns are 10–60 mm left-aligned and 60–100 mm currency, and negative amounts in the
    // currency column are written in parentheses.
    pages.AddColumn(10, 60, TColumnKind::ckLeft);
    pages.AddColumn(60, 100, TColumnKind::ckCurrency);
    pages.SetNegsToParenthesesInCurrCols(true);
    // Cells are separated by NUL characters, so the length is given explicitly: 5 + 1 + 5 = 11.
    pages.AddColumnHeaderLine(std::string("Nazwa\0Kwota", 11), PageAttr::Bold | 12);
    const int top = pages.CurrentY();
    pages.PrintColumnRow(std::string("Czynsz\0-120,50", 14));
    pages.PrintColumnRow(std::string("Media\0" "80,00", 11));
    pages.FinishDocument();
    const std::vector<DrawnLine> lines = PageLines(0);
    ASSERT_EQ(lines.size(), 6u);
    // Cells are drawn from the last column to the first.
    EXPECT_EQ(lines[0].text, "Kwota");
    EXPECT_EQ(lines[1].text, "Nazwa");
    EXPECT_EQ(lines[1].x, kMargin);
    EXPECT_EQ(lines[1].top, top);
    EXPECT_EQ(lines[2].text, "(120,50)");
    EXPECT_EQ(lines[3].text, "Czynsz");
    // After the header, rows step down LineHeight plus a third of the base height, 126 + 42 = 168
    // dots.
    EXPECT_EQ(lines[3].top, top + pages.LineHeight() + pages.BaseLineHeight() / 3);
    const int right = mm600(100);
    // Currency cells end one dot inside the column's right edge, at 2362 − 1 = 2361.
    EXPECT_EQ(lines[4].x + TextWidth("80,00"), right - 1);
    // Only the opening parenthesis and the digits end at that edge, so the closing ")" lies past
    // it and the digits line up with unbracketed amounts.
    EXPECT_EQ(lines[2].x + TextWidth("(120,50"), right - 1) << "the digits line up with those of plain amounts";
}
