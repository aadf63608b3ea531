#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <QPicture>

#include "gridfixture.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "tests/support/picturelog.h"
#include "tests/support/recordingprinter.h"
#include "tests/support/scripteddialogs.h"

namespace {

// The recording printer's A4 at 600 dpi over a 96-ppi screen: its printable
// 4660 x 6816 dots divided by 600 div 96 = 6.
constexpr int kPageWidth = 776;
constexpr int kPageHeight = 1136;

struct PrintFixture {
    ScopedScreenPixelsPerInch ppi{96};
    ScopedFixedClock clock{2026, 12, 12, 14, 5};
    RecordingPrinter printer;
    ScriptedDialogs dialogs;
    std::unique_ptr<TFajny> grid;

    // cols columns of width colWidth, rows rows, one fixed row and column;
    // column 1 names each data row ("w1", "w2", ...).
    PrintFixture(int cols, int rows, int colWidth = 100)
    {
        grid = makeGrid(cols, rows);
        grid->SetDefaultColWidth(colWidth);
        grid->SetPrinter(&printer);
        grid->SetDialogs(&dialogs);
        grid->PrintOptions().HeaderSize = 10;
        grid->PrintOptions().FooterSize = 7;
        nameRows();
    }

    void nameRows()
    {
        for (int r = 1; r < grid->RowCount(); ++r)
            grid->SetCells(1, r, "w" + std::to_string(r));
        grid->SetCells(1, 0, "Klient");
    }

    QPicture page(int number)
    {
        grid->PrintOptions().PreviewPage = number;
        QPicture picture;
        QPainter p(&picture);
        grid->DrawPreviewPage(p);
        p.end();
        return picture;
    }
};

const PictureItem *findText(const std::vector<PictureItem> &items, const QString &text)
{
    for (const PictureItem &item : items)
        if (item.text == text)
            return &item;
    return nullptr;
}

// Rows per page of the fixture's default settings, worked out from the fonts
// the page uses, so that the tests say how many pages a list makes.
int rowsPerPage(const TFajny &grid)
{
    QFont title = grid.font(), footer = grid.font();
    title.setPixelSize(MulDiv(grid.PrintOptions().HeaderSize, 96, 72));
    footer.setPixelSize(MulDiv(grid.PrintOptions().FooterSize, 96, 72));
    const int top = QFontMetrics(title).height() + kRowHeight;
    const int limit = kPageHeight - (20 + QFontMetrics(footer).height());
    return (limit - top) / kRowHeight;
}

} // namespace

TEST(FajnyPrint, PageLabelsWithOneAndTwoBands)
{
    PrintFixture one(3, 1);
    const int perPage = rowsPerPage(*one.grid);
    one.grid->SetRowCount(1 + perPage + 1); // one row over the first page
    one.nameRows();
    EXPECT_EQ(one.grid->PageImageSize(), QSize(kPageWidth, kPageHeight));
    EXPECT_EQ(one.grid->CountPages(), 2);
    EXPECT_TRUE(PictureText(one.page(1)).contains(QStringLiteral("Strona 1")));
    const QString second = PictureText(one.page(2));
    EXPECT_TRUE(second.contains(QStringLiteral("Strona 2")));
    EXPECT_FALSE(second.contains(QStringLiteral("Strona 2-")));
    // The row that did not fit opens the second page, under the header row.
    const auto texts = PictureTexts(one.page(2));
    const PictureItem *header = findText(texts, QStringLiteral("Klient"));
    const PictureItem *row = findText(texts, toQString("w" + std::to_string(perPage + 1)));
    ASSERT_TRUE(header && row);
    EXPECT_EQ(row->point.y() - header->point.y(), kRowHeight);

    // Four columns of 300 pixels: two fit the width, so two bands of two pages.
    PrintFixture two(4, 1 + perPage + 1, 300);
    EXPECT_EQ(two.grid->CountPages(), 4);
    const char *labels[] = {"Strona 1-1", "Strona 2-1", "Strona 1-2", "Strona 2-2"};
    for (int page = 1; page <= 4; ++page)
        EXPECT_TRUE(PictureText(two.page(page)).contains(QString::fromLatin1(labels[page - 1]))) << page;
    // The second band starts with column 2.
    EXPECT_TRUE(PictureText(two.page(1)).contains(QStringLiteral("w1")));
    EXPECT_FALSE(PictureText(two.page(3)).contains(QStringLiteral("w1")));

    PrintFixture shortList(3, 5);
    EXPECT_EQ(shortList.grid->CountPages(), 1);
    PrintFixture twoBandsOfOnePage(4, 5, 300);
    EXPECT_EQ(twoBandsOfOnePage.grid->CountPages(), 2);
}

TEST(FajnyPrint, FooterLayoutsAndTokens)
{
    struct Case {
        const char *footer;
        std::vector<std::pair<const char *, char>> parts; // text, where: l, c, r
    };
    const Case cases[] = {
        {"date|time|page", {{"12-gru-2026", 'l'}, {"14:05", 'c'}, {"Strona 1", 'r'}}},
        {"page", {{"Strona 1", 'l'}}},
        {"|page|", {{"Strona 1", 'c'}}},
        {"date date||", {{"12-gru-2026 date", 'l'}}},
    };
    for (const Case &c : cases) {
        PrintFixture f(3, 4);
        TPrintOptions &o = f.grid->PrintOptions();
        o.PageFooter = c.footer;
        o.MarginLeft = 15;
        o.MarginRight = 7;
        const auto texts = PictureTexts(f.page(1));
        for (const auto &[text, where] : c.parts) {
            const PictureItem *item = findText(texts, toQString(cp(text)));
            ASSERT_TRUE(item) << c.footer << ": " << text;
            const int width = QFontMetrics(item->font).horizontalAdvance(item->text);
            const int expected = where == 'l'   ? 15
                                 : where == 'c' ? kPageWidth / 2 - width / 2
                                                : kPageWidth - (width + 7 + 10);
            EXPECT_EQ(int(item->point.x()), expected) << c.footer << ": " << text;
            EXPECT_EQ(item->font.pixelSize(), MulDiv(7, 96, 72));
        }
    }
}

// Cells are filled 2 pixels wider and 1 taller than they are; with frames
// the outline goes round that same area. A hidden column leaves a gap of 1.
TEST(FajnyPrint, FramesAndHiddenColumns)
{
    PrintFixture f(5, 3, 50);
    f.grid->SetColWidths(2, 0);
    TPrintOptions &o = f.grid->PrintOptions();
    o.MarginLeft = 10;
    auto cellRects = [&](qreal width, qreal height) {
        std::vector<qreal> lefts;
        for (const PictureItem &item : ReadPicture(f.page(1)))
            if (item.kind != PictureItem::Text && item.rect.width() == width && item.rect.height() == height)
                lefts.push_back(item.rect.left());
        return lefts;
    };
    // Fills of the header row and the two data rows, columns 0, 1, 3, 4.
    const std::vector<qreal> lefts{10, 61, 113, 164};
    auto threeTimes = [](const std::vector<qreal> &row) {
        std::vector<qreal> all;
        for (int i = 0; i < 3; ++i)
            all.insert(all.end(), row.begin(), row.end());
        return all;
    };
    EXPECT_EQ(cellRects(52, kRowHeight + 1), threeTimes(lefts));
    EXPECT_TRUE(cellRects(51, kRowHeight).empty());

    o.BorderStyle = bsSingle;
    // The outline of a w + 2 by h + 1 area with a 1-pixel pen.
    EXPECT_EQ(cellRects(51, kRowHeight), threeTimes(lefts));

    const QImage image = f.grid->RenderPreviewImage();
    ASSERT_EQ(image.format(), QImage::Format_RGB888);
    const QPoint corner(10 + 51 + 51, 0);
    int top = 0;
    while (top < 200 && image.pixelColor(corner.x() + 1, top + 2) != Qt::black)
        ++top;
    // The gap of the hidden column holds the frames of both neighbours.
    EXPECT_EQ(image.pixelColor(112, top + 5), Qt::black);
    EXPECT_EQ(image.pixelColor(113, top + 5), Qt::black);
    EXPECT_NE(image.pixelColor(114, top + 5), Qt::black);
}

TEST(FajnyPrint, APageBeyondTheLastIsBlank)
{
    PrintFixture f(3, 5);
    EXPECT_EQ(f.grid->CountPages(), 1);
    EXPECT_FALSE(PictureTexts(f.page(1)).empty());
    EXPECT_TRUE(PictureTexts(f.page(5)).empty());
    const QImage blank = [&] {
        f.grid->PrintOptions().PreviewPage = 5;
        return f.grid->RenderPreviewImage();
    }();
    EXPECT_EQ(blank.pixelColor(400, 600), f.grid->Color());
}

TEST(FajnyPrint, ARowTallerThanThePageGoesAloneOnItsPage)
{
    PrintFixture f(3, 6);
    f.grid->SetRowHeights(1, 5000);
    f.grid->SetRowHeights(3, 5000);
    EXPECT_EQ(f.grid->CountPages(), 4); // row 1, row 2, row 3, rows 4-5
    EXPECT_TRUE(PictureText(f.page(1)).contains(QStringLiteral("w1")));
    EXPECT_TRUE(PictureText(f.page(3)).contains(QStringLiteral("w3")));
    EXPECT_FALSE(PictureText(f.page(3)).contains(QStringLiteral("w4")));
    EXPECT_TRUE(PictureText(f.page(4)).contains(QStringLiteral("w5")));
}

// Counting and drawing lay the pages out alike: the last page counted holds
// the last row, and the page after it is empty.
TEST(FajnyPrint, CountAndDrawingAgreeOnALongList)
{
    PrintFixture f(3, 2001);
    f.grid->PrintOptions().PageTitle = "Lista spraw";
    const int pages = f.grid->CountPages();
    EXPECT_EQ(pages, (2000 + rowsPerPage(*f.grid) - 1) / rowsPerPage(*f.grid));
    EXPECT_TRUE(PictureText(f.page(pages)).contains(QStringLiteral("w2000")));
    EXPECT_FALSE(PictureText(f.page(pages + 1)).contains(QStringLiteral("Strona")));
}

TEST(FajnyPrint, ResampleBitmapByHand)
{
    auto grey = [](const std::vector<std::vector<int>> &rows) {
        QImage image(int(rows[0].size()), int(rows.size()), QImage::Format_RGB888);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, QColor(rows[size_t(y)][size_t(x)], rows[size_t(y)][size_t(x)], 0));
        return image;
    };
    auto red = [](const QImage &image) {
        std::vector<std::vector<int>> out(size_t(image.height()));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                out[size_t(y)].push_back(image.pixelColor(x, y).red());
        return out;
    };
    struct Case {
        std::vector<std::vector<int>> source;
        QSize size;
        std::vector<std::vector<int>> expected;
    };
    // 2 x 2 to 3 x 3: steps of 32768 div 3 = 10922; the middle pixel weighs
    // 14565, 7281, 7282 and 3640 (of 32768): (100 * 7281 + 200 * 7282 + 50 *
    // 3640) div 32768 = 72.
    const Case cases[] = {
        {{{0, 100}, {200, 50}}, {3, 3}, {{0, 33, 66}, {66, 72, 77}, {133, 111, 88}}},
        {{{0, 100, 255}}, {2, 2}, {{0, 100}, {0, 100}}},
        {{{90}, {30}}, {2, 3}, {{90, 90}, {70, 70}, {50, 50}}}, // one pixel wide
    };
    for (const Case &c : cases) {
        QImage dst(c.size, QImage::Format_RGB888);
        TFajny::ResampleBitmap(grey(c.source), dst);
        EXPECT_EQ(red(dst), c.expected);
    }
}

TEST(FajnyPrint, PrintingThePageOnShow)
{
    PrintFixture f(3, 5);
    TPrintOptions &o = f.grid->PrintOptions();
    o.PageTitle = "Sprawy";
    o.JobTitle = "Lista";
    o.Copies = 2;
    f.page(1);
    o.PageTitle = "Zmieniony tytuł"; // after the page was drawn
    f.grid->Print();
    ASSERT_EQ(f.printer.Jobs.size(), 1u);
    const RecordingPrinter::Job &job = f.printer.Jobs[0];
    EXPECT_EQ(job.Title, QStringLiteral("Lista"));
    EXPECT_EQ(job.Copies, 2);
    ASSERT_EQ(job.Pages.size(), 1u);
    const auto texts = PictureTexts(job.Pages[0]);
    const PictureItem *title = findText(texts, QStringLiteral("Sprawy"));
    ASSERT_TRUE(title);
    EXPECT_TRUE(findText(texts, QStringLiteral("w4")));
    EXPECT_NEAR(title->scale, 4660.0 / kPageWidth, 1e-9); // drawn again at the printer's resolution
    EXPECT_EQ(f.grid->PrintOptions().ToRow, 4);

    // Without a printer.
    TNoPrinter none;
    f.grid->SetPrinter(&none);
    f.dialogs.Expect(TMsgDlgType::mtError, QStringLiteral("Drukarka nie jest podłączona!"), TMsgDlgButtons::mbOK,
                     TModalResult::mrOk);
    f.grid->Print();
    f.dialogs.VerifyAllShown();
}

TEST(FajnyPrint, SettingsAtTheStartAndACoarsePrinter)
{
    auto grid = makeGrid(3, 3);
    const TPrintOptions &o = grid->PrintOptions();
    EXPECT_EQ(o.Orientation, poPortrait);
    EXPECT_EQ(o.PageFooter, "date|time|page");
    EXPECT_EQ(o.DateFormat, "d-mmm-yyyy");
    EXPECT_EQ(o.TimeFormat, "h:nn");
    EXPECT_EQ(o.HeaderSize, grid->font().pointSize() + 2);
    EXPECT_EQ(o.FooterSize, grid->FooterFont().pointSize() - 1);
    EXPECT_EQ(o.Copies, 1);
    EXPECT_EQ(o.PreviewPage, 1);
    EXPECT_EQ(o.Leftpadding, 2);
    EXPECT_EQ(o.BorderStyle, bsNone);
    EXPECT_EQ(o.MarginLeft + o.MarginTop + o.MarginRight + o.MarginBottom + o.PageTitleMargin, 0);

    // 72 dpi under a 96-ppi screen: 72 div 96 is 0, taken as 1.
    ScopedScreenPixelsPerInch ppi(96);
    RecordingPrinter printer;
    TPrinterMetrics coarse;
    coarse.LogPixelsX = coarse.LogPixelsY = 72;
    coarse.PhysicalWidth = coarse.PageWidth = 595;
    coarse.PhysicalHeight = coarse.PageHeight = 842;
    printer.AddPrinter(QStringLiteral("Igłowa"), coarse);
    printer.SetPrinterName(QStringLiteral("Igłowa"));
    grid->SetPrinter(&printer);
    EXPECT_EQ(grid->PageImageSize(), QSize(595, 842));
    EXPECT_EQ(grid->CountPages(), 1);
}
