#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <map>

#include "gridfixture.h"
#include "platform/colors.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kFill(250, 240, 200);

QImage render(TFajny &grid)
{
    return grid.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor at(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// The smallest rectangle holding every pixel of the colour inside area.
QRect pixelsOf(const QImage &image, const QColor &colour, const QRect &area)
{
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (at(image, x, y) == colour)
                found |= QRect(x, y, 1, 1);
    return found;
}

// A 4 x 4 red glyph whose top-left pixel (its transparent colour) is aqua, so
// that its red pixels start exactly where it is drawn.
QImage redGlyph()
{
    QImage glyph(4, 4, QImage::Format_RGB32);
    glyph.fill(kRed);
    glyph.setPixel(0, 0, qRgb(0, 255, 255));
    return glyph;
}

} // namespace

TEST(FajnyDrawing, TextOffsetsFollowTheAlignment)
{
    // The glyph is drawn right after the text, at the text's top: where its
    // pixels land shows the text's offsets.
    struct Case {
        TAlignment horz;
        TVertAlignment vert;
        int dx, dy;
    };
    const Case cases[] = {
        {taLeftJustify, taTopJustify, 2, 2},
        {taCenter, taMiddle, 29, 6},
        {taRightJustify, taBottomJustify, 57, 9},
    };
    for (const Case &c : cases) {
        auto grid = makeGrid(4, 4);
        const std::string header = "Sprawa";
        grid->SetCells(1, 0, header);
        const QFontMetrics metrics(grid->font(), grid->viewport());
        const int tw = metrics.horizontalAdvance(toQString(header));
        const int th = metrics.height();
        // The worked example of the drawing rule: 59 pixels to spare across,
        // 12 down.
        grid->SetColWidths(1, tw + 59);
        grid->SetRowHeights(0, th + 12);
        grid->SetSortBitMapA(redGlyph());
        grid->SetSortSymbol(sgCustom);
        grid->SetSortColumn(1);
        grid->SetSortSpacingHor(-10); // keeps a right-justified glyph inside the cell
        grid->SetAlignmentHorz(c.horz);
        grid->SetAlignmentVert(c.vert);

        const QImage image = render(*grid);
        const QRect cell = grid->CellRect(1, 0);
        const QRect glyph = pixelsOf(image, kRed, cell);
        EXPECT_EQ(glyph.topLeft(), cell.topLeft() + QPoint(c.dx + tw - 10, c.dy)) << c.horz << "/" << c.vert;
        EXPECT_EQ(glyph.size(), QSize(4, 4));
    }
}

TEST(FajnyDrawing, GlyphOnlyInRowZeroOfTheSortColumn)
{
    auto grid = makeGrid(4, 6);
    grid->SetFixedRows(2);
    for (int r : {0, 1})
        for (int c = 0; c < 4; ++c)
            grid->SetCells(c, r, "H");
    grid->SetSortBitMapA(redGlyph());
    grid->SetSortSymbol(sgCustom);
    grid->SetSortColumn(2);

    QImage image = render(*grid);
    EXPECT_FALSE(pixelsOf(image, kRed, grid->CellRect(2, 0)).isNull());
    const QRect everywhere = image.rect();
    EXPECT_EQ(pixelsOf(image, kRed, everywhere), pixelsOf(image, kRed, grid->CellRect(2, 0)));

    grid->SetFixedRows(0);
    image = render(*grid);
    EXPECT_TRUE(pixelsOf(image, kRed, everywhere).isNull());
}

TEST(FajnyDrawing, DefaultFormatOfDataAndFooterCells)
{
    auto grid = makeGrid(3, 6);
    grid->SetBevelStyle(cbRaised);
    grid->SetFooterRows(1);
    grid->SetFooterBevelStyle(cbLowered);
    grid->SetFooterColor(QColor(128, 0, 0));
    QFont footerFont = grid->font();
    footerFont.setPointSize(footerFont.pointSize() + 5);
    grid->SetFooterFont(footerFont);
    grid->SetAlignmentHorz(taCenter);

    struct Seen {
        TCellBevelStyle bevel;
        QColor highlight, shadow, brush;
        int pointSize;
        TAlignment horz;
    };
    std::map<int, Seen> seen;
    grid->OnGetCellFormat = [&](int col, int row, TGridDrawState, TFormatOptions &f) {
        if (col == 1)
            seen[row] = {f.BevelStyle, f.BevelHighlight, f.BevelShadow, f.Brush.color(), f.Font.pointSize(),
                         f.AlignmentHorz};
    };
    grid->viewport()->repaint();

    const QColor light = ColorToQColor(clBtnHighlight), dark = ColorToQColor(clBtnShadow);
    ASSERT_TRUE(seen.count(2) && seen.count(5));
    EXPECT_EQ(seen[2].bevel, cbRaised);
    EXPECT_EQ(seen[2].highlight, light);
    EXPECT_EQ(seen[2].shadow, dark);
    EXPECT_EQ(seen[2].brush, grid->Color());
    EXPECT_EQ(seen[2].horz, taCenter);
    EXPECT_EQ(seen[5].bevel, cbLowered);
    EXPECT_EQ(seen[5].highlight, dark);
    EXPECT_EQ(seen[5].shadow, light);
    EXPECT_EQ(seen[5].brush, QColor(128, 0, 0));
    EXPECT_EQ(seen[5].pointSize, footerFont.pointSize());
}

TEST(FajnyDrawing, BevelLinesFollowTheFixedLineOptions)
{
    // Distinct colours for the two sides, so that every edge pixel says which
    // line (if any) was drawn there.
    const QColor hi(255, 0, 255), sh(0, 128, 0);
    struct Case {
        TGridOptions lines;
        bool vert, horz;
    };
    const Case cases[] = {
        {goFixedVertLine, true, false},
        {goFixedHorzLine, false, true},
        {goFixedVertLine | goFixedHorzLine, true, true},
        {goVertLine | goHorzLine, false, false},
    };
    for (const Case &c : cases) {
        auto grid = makeGrid(3, 4);
        grid->SetOptions(c.lines);
        grid->SetColor(kFill);
        grid->SetBevelStyle(cbRaised);
        grid->OnGetCellFormat = [&](int, int, TGridDrawState, TFormatOptions &f) {
            f.BevelHighlight = hi;
            f.BevelShadow = sh;
        };
        const QImage image = render(*grid);
        const QRect r = grid->CellRect(1, 1);
        const QPoint mid = r.center();
        const QColor none = kFill;
        SCOPED_TRACE(c.lines);
        EXPECT_EQ(at(image, r.left(), mid.y()), c.vert ? hi : none);
        EXPECT_EQ(at(image, r.right(), mid.y()), c.vert ? sh : none);
        EXPECT_EQ(at(image, mid.x(), r.top()), c.horz ? hi : none);
        EXPECT_EQ(at(image, mid.x(), r.bottom()), c.horz ? sh : none);
        if (c.vert && c.horz) {
            // The highlight is drawn last and owns both shared corners.
            EXPECT_EQ(at(image, r.right(), r.top()), hi);
            EXPECT_EQ(at(image, r.left(), r.bottom()), hi);
            EXPECT_EQ(at(image, r.right(), r.bottom()), sh);
        }
        // Fixed cells get no bevel.
        for (const QRect &fixed : {grid->CellRect(0, 1), grid->CellRect(1, 0)}) {
            EXPECT_TRUE(pixelsOf(image, hi, fixed).isNull());
            EXPECT_TRUE(pixelsOf(image, sh, fixed).isNull());
        }
    }
}

TEST(FajnyDrawing, LoweredFooterHasShadowOnTheLeftAndTop)
{
    auto grid = makeGrid(3, 5);
    grid->SetOptions(goFixedVertLine | goFixedHorzLine);
    grid->SetBevelStyle(cbRaised);
    grid->SetFooterRows(1);
    grid->SetFooterBevelStyle(cbLowered);
    const QImage image = render(*grid);
    // As the 8-bit image holds them.
    const QColor light(ColorToQColor(clBtnHighlight).rgb()), dark(ColorToQColor(clBtnShadow).rgb());
    ASSERT_NE(light, dark);

    const QRect footer = grid->CellRect(1, 4);
    const QPoint fm = footer.center();
    EXPECT_EQ(at(image, footer.left(), fm.y()), dark);
    EXPECT_EQ(at(image, fm.x(), footer.top()), dark);
    EXPECT_EQ(at(image, footer.right(), fm.y()), light);
    EXPECT_EQ(at(image, fm.x(), footer.bottom()), light);
    EXPECT_EQ(at(image, fm.x() + 5, fm.y() - 4), QColor(0, 255, 255)); // the footer's own colour

    const QRect data = grid->CellRect(1, 2);
    const QPoint dm = data.center();
    EXPECT_EQ(at(image, data.left(), dm.y()), light);
    EXPECT_EQ(at(image, data.right(), dm.y()), dark);
}

TEST(FajnyDrawing, FormatHandlerChangesTheCanvasTheOwnerPaintsWith)
{
    auto grid = makeGrid(3, 4);
    grid->SetCells(1, 1, "WWWW");
    grid->SetCells(1, 2, "WWWW");
    const QColor yellow(255, 255, 0);
    grid->OnGetCellFormat = [&](int col, int row, TGridDrawState, TFormatOptions &f) {
        if (col != 1)
            return;
        if (row == 1) {
            f.Brush.setColor(yellow);
            f.HideText = true;
        } else if (row == 2) {
            f.FontColor = kRed;
        }
    };
    QColor ownerBrush;
    grid->OnDrawCell = [&](int col, int row, const QRect &, TGridDrawState) {
        if (col == 1 && row == 1)
            ownerBrush = grid->Canvas()->brush().color();
    };
    const QImage image = render(*grid);
    const QRect hidden = grid->CellRect(1, 1).adjusted(1, 1, -1, -1);
    EXPECT_EQ(pixelsOf(image, yellow, hidden), hidden); // filled, and no text on it
    EXPECT_EQ(ownerBrush, yellow);
    EXPECT_FALSE(pixelsOf(image, kRed, grid->CellRect(1, 2)).isNull());
}

TEST(FajnyDrawing, RangeSelectionColoursFollowTheSelectedRows)
{
    auto grid = makeGrid(3, 5);
    std::map<int, std::pair<TGridDrawState, QColor>> seen;
    grid->OnDrawCell = [&](int col, int row, const QRect &, TGridDrawState state) {
        if (col == 1)
            seen[row] = {state, grid->Canvas()->brush().color()};
    };
    grid->SetOptions(grid->Options() | goRangeSelect);
    grid->SetRow(3);
    grid->viewport()->repaint();
    // The first data row is the one selected row until rows are picked with
    // the mouse; the grid's own current row is not.
    EXPECT_TRUE(seen[1].first & gdSelected);
    EXPECT_EQ(seen[1].second, ColorToQColor(clHighlight));
    EXPECT_FALSE(seen[3].first & gdSelected);
    EXPECT_EQ(seen[3].second, ColorToQColor(clWindow));

    // Without range selection the grid's own selection stands.
    grid->SetOptions(grid->Options() & ~TGridOptions(goRangeSelect));
    grid->viewport()->repaint();
    EXPECT_FALSE(seen[1].first & gdSelected);
    EXPECT_TRUE(seen[3].first & gdSelected);
}
