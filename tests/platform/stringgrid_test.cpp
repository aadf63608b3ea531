/*
 * Drives TStringGrid through real widgets and synthetic input: cell storage beyond the counts,
 * shrinking and growing, keyboard and mouse moves that OnSelectCell can veto, row selection and
 * owner drawing, scrolling, hit-testing, header dragging, row and column edits, and the in-place
 * editor. ProbeGrid overrides the protected hooks to count what the grid reports, calling the base
 * where its handling must still run. makeGrid builds a shown grid with known sizes, so the number
 * of rows in view can be computed, then zeroes the counters that setup and the first paint
 * touched.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "platform/stringgrid.h"

namespace {

// Counts what the grid reports through its hooks.
class ProbeGrid : public TStringGrid {
public:
    using TStringGrid::TStringGrid;
    // These are raised by the overrides below. The tests read them and reset them before each
    // measured action.
    int clicks = 0;
    int dblClicks = 0;
    int widthChanges = 0;
    int heightChanges = 0;
    int drawn = 0;
    // Holds one entry per DrawCell call in paint order. makeGrid does not clear it, so tests that
    // use it clear it themselves.
    std::vector<std::tuple<int, int, TGridDrawState>> states;

protected:
    // Both click overrides call the base after counting, so the grid's own handling still runs.
    // The double-click test relies on this to reach OnDblClick.
    void Click() override
    {
        ++clicks;
        TStringGrid::Click();
    }
    void DblClick() override
    {
        ++dblClicks;
        TStringGrid::DblClick();
    }
    // The size hooks only count; the tests need nothing else from them.
    void ColWidthsChanged() override { ++widthChanges; }
    void RowHeightsChanged() override { ++heightChanges; }
    // The cell is recorded before the base draws it, so OnDrawCell set by a test still runs under
    // this override.
    void DrawCell(QPainter &p, int col, int row, const QRect &rect, TGridDrawState state) override
    {
        ++drawn;
        states.emplace_back(col, row, state);
        TStringGrid::DrawCell(p, col, row, rect, state);
    }
};

constexpr int kRowHeight = 20;
constexpr int kColWidth = 50;
// A 20-pixel header row, then data rows of 20 pixels, each with a 1-pixel line
// below: ten data rows fit wholly in 240 pixels and an eleventh shows in part.
constexpr int kViewHeight = 240;
// The view is 240 pixels and the header takes 20. Ten data rows of 21 pixels use 210 of the 220
// pixels left, and the eleventh shows only in part.
constexpr int kFullRows = 10;

// Without a frame the viewport has the widget's full size, so the row arithmetic above holds. The
// extra options are added to the grid's defaults, not put in their place. Waiting for exposure
// lets the first paint finish before the counters are zeroed.
std::unique_ptr<ProbeGrid> makeGrid(int cols = 6, int rows = 200, TGridOptions extra = 0)
{
    auto grid = std::make_unique<ProbeGrid>();
    grid->setFrameShape(QFrame::NoFrame);
    grid->SetScrollBars(TScrollStyle::ssVertical);
    grid->SetDefaultRowHeight(kRowHeight);
    grid->SetDefaultColWidth(kColWidth);
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetOptions(grid->Options() | extra);
    grid->resize(400, kViewHeight);
    grid->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    // dblClicks and states are not reset here.
    grid->clicks = grid->widthChanges = grid->heightChanges = grid->drawn = 0;
    return grid;
}

// Sends a move with no button held, handled at once, so a test can read the cursor shape right
// after hovering.
void sendHover(QWidget *w, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Typing characters QTest has no key code for (Polish letters, Cyrillic).
void typeText(QWidget *w, const QString &text)
{
    // Each character goes as a key with no key code, only text, so the widget sees exactly that
    // character.
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

} // namespace

TEST(StringGrid, CellsAnywhereBeyondTheCounts)
{
    TStringGrid grid;
    // Writing far beyond the row and column counts is allowed. Any cell never written reads as
    // empty, and so does a negative column, though writing one throws. Rows returns ColCount texts
    // even for a row past RowCount.
    grid.SetCells(12, 30000, "far");
    EXPECT_EQ(grid.Cells(12, 30000), "far");
    EXPECT_EQ(grid.Cells(11, 30000), "");
    EXPECT_EQ(grid.Cells(3, 3), "");
    EXPECT_EQ(grid.Cells(-1, 0), "");
    EXPECT_THROW(grid.SetCells(-1, 0, "x"), std::out_of_range);
    EXPECT_EQ(grid.Rows(30000).size(), size_t(grid.ColCount()));

    // Texts written beyond the counts are still there after the grid grows to include them.
    grid.SetRowCount(40000);
    EXPECT_EQ(grid.Cells(12, 30000), "far"); // growing keeps texts written ahead

    std::string big(5000, 'a');
    const char *bytes = big.data();
    grid.SetCells(1, 1, std::move(big));
    // A 5000-character string keeps its buffer when it is moved, so an unchanged data pointer
    // shows the text was moved into the grid.
    EXPECT_EQ(grid.Cells(1, 1).data(), bytes); // moved in, not copied

    // ClearCells also drops texts stored beyond the counts.
    grid.ClearCells();
    EXPECT_EQ(grid.Cells(12, 30000), "");
    EXPECT_EQ(grid.Cells(1, 1), "");
}

TEST(StringGrid, ShrinkingClampsTheCurrentCellAndDropsTexts)
{
    auto grid = makeGrid(6, 200);
    grid->SetCol(5);
    grid->SetRow(150);
    grid->SetCells(5, 120, "gone");
    // Shrinking to 100 rows and 4 columns pulls row 150 back to the last row, 99, and column 5 to
    // 3. TopRow is limited so that a full page of rows still ends at the last one.
    grid->SetRowCount(100);
    grid->SetColCount(4);
    EXPECT_EQ(grid->Row(), 99);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_LE(grid->TopRow(), 100 - kFullRows);
    grid->SetRowCount(200);
    grid->SetColCount(6);
    // Texts in the rows and columns that were dropped are erased, not hidden.
    EXPECT_EQ(grid->Cells(5, 120), ""); // a shrink is not undone by growing again

    // No data rows at all: the header stays fixed, the current row is the
    // first one past it, and growing again makes it a real row.
    grid->SetRowCount(1);
    // With only the header row left, it stays fixed, and the current row sits one past the end.
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->Row(), 1);
    grid->SetFixedRows(1);
    grid->SetRowCount(5);
    EXPECT_EQ(grid->Row(), 1);

    // With one column, that column stays fixed as well.
    grid->SetColCount(1);
    EXPECT_EQ(grid->FixedCols(), 1);
}

TEST(StringGrid, KeysMoveTheCurrentCellAndReportAClick)
{
    struct Case {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        TGridOptions options;
        int startCol, startRow;
        int col, row;
        int clicks;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    // The fields are: name, key, modifiers, extra options, start column and row, expected column
    // and row, and clicks. A move that changes the cell reports one click, and a key at an edge
    // reports none. PageDown moves by one full page of kFullRows rows. With goRowSelect, Home and
    // End move between rows. With goTabs, Tab and Shift+Tab wrap between the first data column and
    // the last one, changing row.
    const Case cases[] = {
        {"Down", Qt::Key_Down, none, 0, 2, 5, 2, 6, 1},
        {"Up", Qt::Key_Up, none, 0, 2, 5, 2, 4, 1},
        {"Up on the first data row", Qt::Key_Up, none, 0, 2, 1, 2, 1, 0},
        {"Right", Qt::Key_Right, none, 0, 2, 5, 3, 5, 1},
        {"Left", Qt::Key_Left, none, 0, 2, 5, 1, 5, 1},
        {"Left on the first data column", Qt::Key_Left, none, 0, 1, 5, 1, 5, 0},
        {"Home", Qt::Key_Home, none, 0, 3, 5, 1, 5, 1},
        {"End", Qt::Key_End, none, 0, 2, 5, 5, 5, 1},
        {"Ctrl+Home", Qt::Key_Home, ctrl, 0, 3, 50, 1, 1, 1},
        {"Ctrl+End", Qt::Key_End, ctrl, 0, 2, 5, 5, 199, 1},
        {"PageDown", Qt::Key_PageDown, none, 0, 2, 5, 2, 5 + kFullRows, 1},
        {"PageUp near the top", Qt::Key_PageUp, none, 0, 2, 5, 2, 1, 1},
        {"Home with row select", Qt::Key_Home, none, goRowSelect, 2, 50, 2, 1, 1},
        {"End with row select", Qt::Key_End, none, goRowSelect, 2, 50, 2, 199, 1},
        {"Tab wraps to the next row", Qt::Key_Tab, none, goTabs, 5, 5, 1, 6, 1},
        {"Shift+Tab wraps back", Qt::Key_Backtab, Qt::ShiftModifier, goTabs, 1, 5, 5, 4, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto grid = makeGrid(6, 200, c.options);
        grid->SetCol(c.startCol);
        grid->SetRow(c.startRow);
        // The counter is zeroed after positioning, so only the key press is measured.
        grid->clicks = 0;
        QTest::keyClick(grid.get(), c.key, c.mods);
        EXPECT_EQ(grid->Col(), c.col);
        EXPECT_EQ(grid->Row(), c.row);
        EXPECT_EQ(grid->clicks, c.clicks);
    }
}

TEST(StringGrid, HiddenColumnsAndRowsAreSkippedByKeys)
{
    auto grid = makeGrid(6, 200);
    // A zero width hides column 3 and a zero height hides row 6, and the arrow keys step over both
    // in either direction.
    grid->SetColWidths(3, 0);
    grid->SetRowHeights(6, 0);
    grid->SetCol(2);
    grid->SetRow(5);
    QTest::keyClick(grid.get(), Qt::Key_Right);
    EXPECT_EQ(grid->Col(), 4);
    QTest::keyClick(grid.get(), Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 7);
    QTest::keyClick(grid.get(), Qt::Key_Left);
    EXPECT_EQ(grid->Col(), 2);
}

TEST(StringGrid, SelectCellVetoesEveryKindOfMove)
{
    auto grid = makeGrid();
    std::vector<std::pair<int, int>> asked;
    // Records every move the grid asks about and refuses any move to row 7.
    grid->OnSelectCell = [&](int col, int row, bool &canSelect) {
        asked.emplace_back(col, row);
        if (row == 7)
            canSelect = false;
    };
    grid->SetCol(2);
    grid->SetRow(6);
    grid->clicks = 0;
    asked.clear();

    // Three tries at row 7 are made: an arrow key, a direct SetRow and a mouse click. Each of them
    // is asked about and refused, and no click is reported. The recorded column is the target's:
    // column 2 for the key and SetRow, and column 3 for the click.
    QTest::keyClick(grid.get(), Qt::Key_Down);
    grid->SetRow(7);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(3, 7).center());
    EXPECT_EQ(grid->Row(), 6);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->clicks, 0);
    const std::vector<std::pair<int, int>> expected{{2, 7}, {2, 7}, {3, 7}};
    EXPECT_EQ(asked, expected);

    // Row 8 is allowed, so the click both moves the current cell and reports a click.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(3, 8).center());
    EXPECT_EQ(grid->Row(), 8);
    EXPECT_EQ(grid->clicks, 1);
}

TEST(StringGrid, MouseClickSelectsADataCell)
{
    auto grid = makeGrid();
    std::vector<std::tuple<Qt::MouseButton, int, int>> ups;
    // The handler receives the button and the viewport position of each release.
    grid->OnMouseUp = [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { ups.emplace_back(b, x, y); };
    const QPoint onCell = grid->CellRect(3, 4).center();

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, onCell);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->clicks, 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, onCell);
    EXPECT_EQ(grid->clicks, 2); // the same cell again is still a click

    // A header cell is not a place for the current cell.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(2, 0).center());
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->clicks, 2);

    // Three releases are reported, including the one on the header, even though that press
    // selected nothing.
    ASSERT_EQ(ups.size(), 3u);
    EXPECT_EQ(ups[0], std::make_tuple(Qt::LeftButton, onCell.x(), onCell.y()));
}

TEST(StringGrid, DoubleClickReportsOnce)
{
    auto grid = makeGrid();
    int owner = 0;
    grid->OnDblClick = [&] { ++owner; };
    const QPoint p = grid->CellRect(2, 6).center();
    // What a real double click delivers: press, release, double click, release.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, p);
    // Only the first press selects and clicks. The double-click event then reports DblClick once,
    // reaches the owner's handler, and adds no second click.
    EXPECT_EQ(grid->Row(), 6);
    EXPECT_EQ(grid->dblClicks, 1);
    EXPECT_EQ(owner, 1);
    EXPECT_EQ(grid->clicks, 1);
}

TEST(StringGrid, RowSelectSelectsAndDrawsTheWholeRow)
{
    auto grid = makeGrid(6, 50, goRowSelect);
    grid->SetFixedCols(2);
    grid->SetFixedColor(QColor(192, 192, 192));
    grid->SetFontColor(QColor(0, 0, 128));
    grid->SetRow(4);
    // Row select with two fixed columns selects row 4 from the first data column, 2, to the last
    // column, 5.
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 4, 5, 4}));

    // The owner paints over cells with the canvas as the grid left it: the
    // selection colours on the selected row, the fixed colour on headers.
    const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);
    // The handler checks the pen and brush the grid prepared for each cell: the highlight on the
    // selected row, the fixed colour on fixed cells, and Color on the rest. The text pen on cells
    // that are not selected is FontColor.
    int selected = 0;
    grid->OnDrawCell = [&](int col, int row, const QRect &, TGridDrawState state) {
        ASSERT_NE(grid->Canvas(), nullptr);
        const bool shouldBe = row == 4 && col >= 2;
        const bool fixed = col < 2 || row < 1;
        EXPECT_EQ(bool(state & gdSelected), shouldBe) << col << "," << row;
        EXPECT_EQ(bool(state & gdFixed), fixed) << col << "," << row;
        const QColor fill = grid->Canvas()->brush().color();
        EXPECT_EQ(fill, shouldBe ? highlight : fixed ? grid->FixedColor() : grid->Color()) << col << "," << row;
        if (!shouldBe) {
            EXPECT_EQ(grid->Canvas()->pen().color(), grid->FontColor());
        }
        selected += shouldBe;
    };
    grid->viewport()->repaint();
    // Columns 2 to 5 of row 4 give four selected cells. The canvas exists only during painting, so
    // it is null afterwards.
    EXPECT_EQ(selected, 4);
    EXPECT_EQ(grid->Canvas(), nullptr);
    // The hook is cleared so that later paints in this test do not run these checks.
    grid->OnDrawCell = nullptr;

    // Setting the selection directly neither asks nor reports.
    int asked = 0;
    grid->OnSelectCell = [&](int, int, bool &) { ++asked; };
    grid->clicks = 0;
    // The right edge 4 is widened to the last column, 5, because of row select. No veto is asked
    // and no click is reported.
    grid->SetSelection(TGridRect{2, 9, 4, 9});
    EXPECT_EQ(grid->Row(), 9);
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 9, 5, 9}));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(grid->clicks, 0);
}

TEST(StringGrid, ScrollingKeepsTheCurrentRowInView)
{
    auto grid = makeGrid(6, 200);
    QScrollBar *bar = grid->verticalScrollBar();
    // Ten full rows fit. The bar's value is TopRow minus the one fixed row, so a maximum of 189
    // means TopRow 190 shows rows 190 to 199.
    EXPECT_EQ(grid->VisibleRowCount(), kFullRows);
    EXPECT_EQ(bar->maximum(), 200 - kFullRows - 1); // TopRow 190 shows the last ten rows

    grid->SetRow(150);
    // Moving below the view scrolls only until row 150 is the bottom full row, so TopRow is 141.
    EXPECT_EQ(grid->TopRow(), 150 - kFullRows + 1);
    EXPECT_EQ(bar->value(), grid->TopRow() - grid->FixedRows());
    // Moving above the view scrolls until that row is at the top.
    grid->SetRow(3);
    EXPECT_EQ(grid->TopRow(), 3);
    // PageDown moves both the current row and TopRow by one page, from 3 to 13.
    QTest::keyClick(grid.get(), Qt::Key_PageDown);
    EXPECT_EQ(grid->Row(), 3 + kFullRows);
    EXPECT_EQ(grid->TopRow(), 3 + kFullRows);

    // A TopRow past the end is clamped to 190, and the current row stays where it was even though
    // it is now out of view.
    grid->SetTopRow(100000);
    EXPECT_EQ(grid->TopRow(), 200 - kFullRows);
    EXPECT_EQ(grid->Row(), 3 + kFullRows); // scrolling the view leaves the current cell

    // The bar and TopRow stay linked through the fixed row: a bar value of 50 is TopRow 51.
    bar->setValue(50); // the user moves the bar
    EXPECT_EQ(grid->TopRow(), 51);
    const QPoint at = grid->viewport()->rect().center();
    // One notch of the wheel downward (delta -120) scrolls by the system's number of lines per
    // notch.
    QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &wheel);
    EXPECT_EQ(grid->TopRow(), 51 + QApplication::wheelScrollLines());

    grid->SetTopRow(190);
    // The view grows by five rows of 21 pixels. Once the resize is handled, fifteen rows fit, so
    // TopRow is pulled back from 190 to 185 and row 199 stays at the bottom.
    grid->resize(400, kViewHeight + 5 * (kRowHeight + 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->VisibleRowCount(), kFullRows + 5);
    EXPECT_EQ(grid->TopRow(), 200 - kFullRows - 5); // a taller view shows more, not blank space
}

TEST(StringGrid, MouseToCellAndCellRectAgree)
{
    auto grid = makeGrid(6, 200);
    // Column 2 is hidden and rows 50 to 59 are in view below the header, which this test also
    // hits.
    grid->SetColWidths(2, 0);
    grid->SetTopRow(50);
    const int rows[] = {0, 50, 51, 59};
    for (int row : rows)
        for (int col : {0, 1, 3, 4, 5}) {
            const QRect r = grid->CellRect(col, row);
            ASSERT_FALSE(r.isEmpty()) << col << "," << row;
            // QRect's bottomRight is inclusive, so the point one pixel past it lies on the grid
            // line after the cell. This still maps to the cell, which means each cell owns the
            // line after it, even in the last column and the last full row.
            for (QPoint p : {r.topLeft(), r.center(), r.bottomRight(), r.bottomRight() + QPoint(1, 1)}) {
                int c = -9, rr = -9;
                grid->MouseToCell(p.x(), p.y(), c, rr);
                EXPECT_EQ(c, col) << p.x() << "," << p.y();
                EXPECT_EQ(rr, row) << p.x() << "," << p.y();
            }
        }
    EXPECT_TRUE(grid->CellRect(1, 49).isEmpty()); // scrolled away
    EXPECT_TRUE(grid->CellRect(1, 61).isEmpty()); // below the view
    EXPECT_TRUE(grid->CellRect(2, 50).isEmpty()); // hidden

    // Scanning every x along row 51 confirms that no pixel maps to the hidden column 2.
    const int y = grid->CellRect(1, 51).center().y();
    for (int x = 0; x < grid->viewport()->width(); ++x) {
        int c = -9, r = -9;
        grid->MouseToCell(x, y, c, r);
        ASSERT_NE(c, 2) << x;
    }
    int c = -9, r = -9;
    // A point past the last column gives -1 for both the column and the row, not only the column.
    grid->MouseToCell(grid->CellRect(5, 51).right() + 20, y, c, r);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(r, -1);
}

TEST(StringGrid, DraggingHeaderLinesResizesColumnsAndRows)
{
    auto grid = makeGrid(6, 50, goColSizing | goRowSizing);
    QWidget *vp = grid->viewport();
    int ups = 0;
    grid->OnMouseUp = [&](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++ups; };

    // The point is the line just right of column 3 in the header row. Pressing there starts column
    // sizing, and the drag widens only column 3, the column to the left of the line, by 30 pixels.
    // The width hook fires once at release, even though the mouse moved twice.
    const QPoint colEdge(grid->CellRect(3, 0).right() + 1, grid->CellRect(3, 0).center().y());
    sendHover(vp, colEdge);
    EXPECT_EQ(vp->cursor().shape(), Qt::SplitHCursor);
    QTest::mousePress(vp, Qt::LeftButton, {}, colEdge);
    EXPECT_EQ(grid->GridState(), gsColSizing);
    QTest::mouseMove(vp, colEdge + QPoint(15, 0));
    QTest::mouseMove(vp, colEdge + QPoint(30, 0));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, colEdge + QPoint(30, 0));
    EXPECT_EQ(grid->ColWidths(3), kColWidth + 30);
    EXPECT_EQ(grid->ColWidths(2), kColWidth);
    EXPECT_EQ(grid->widthChanges, 1); // once, at the end of the drag
    EXPECT_EQ(grid->GridState(), gsNormal);
    // The release that ends a sizing drag still reaches OnMouseUp.
    EXPECT_EQ(ups, 1);

    // The point is the line just below row 2 in the fixed column. A drag of 10 pixels adds 10 to
    // row 2 only.
    const QPoint rowEdge(grid->CellRect(0, 2).center().x(), grid->CellRect(0, 2).bottom() + 1);
    sendHover(vp, rowEdge);
    EXPECT_EQ(vp->cursor().shape(), Qt::SplitVCursor);
    QTest::mousePress(vp, Qt::LeftButton, {}, rowEdge);
    QTest::mouseMove(vp, rowEdge + QPoint(0, 10));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, rowEdge + QPoint(0, 10));
    EXPECT_EQ(grid->RowHeights(2), kRowHeight + 10);
    EXPECT_EQ(grid->RowHeights(3), kRowHeight);
    EXPECT_EQ(grid->heightChanges, 1);

    // Away from any line the header does not size.
    sendHover(vp, grid->CellRect(3, 0).center());
    EXPECT_NE(vp->cursor().shape(), Qt::SplitHCursor);
}

TEST(StringGrid, DraggingAHeaderCellMovesItsRowOrColumn)
{
    auto grid = makeGrid(6, 50, goColMoving | goRowMoving);
    QWidget *vp = grid->viewport();
    // Labels the header row and the fixed column, so the moves can be followed by their texts.
    for (int i = 1; i < 6; ++i) {
        grid->SetCells(i, 0, "c" + std::to_string(i));
        grid->SetCells(0, i, "r" + std::to_string(i));
    }
    grid->SetCol(2);

    // A click without a drag moves nothing.
    QTest::mouseClick(vp, Qt::LeftButton, {}, grid->CellRect(2, 0).center());
    EXPECT_EQ(grid->Cells(2, 0), "c2");

    // A press alone does not start a move. The mouse must travel first, and reaching column 4
    // starts it.
    QTest::mousePress(vp, Qt::LeftButton, {}, grid->CellRect(2, 0).center());
    EXPECT_EQ(grid->GridState(), gsNormal); // not before the mouse goes some way
    QTest::mouseMove(vp, grid->CellRect(4, 0).center());
    EXPECT_EQ(grid->GridState(), gsColMoving);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, grid->CellRect(4, 0).center());
    // Column 2 is taken out and put in at 4, so columns 3 and 4 shift left, and the current column
    // follows it to 4.
    EXPECT_EQ(grid->Rows(0), (std::vector<std::string>{"", "c1", "c3", "c4", "c2", "c5"}));
    EXPECT_EQ(grid->Col(), 4);

    // Dragging row 4's header up to row 1 puts r4 at 1 and shifts r1 down to 2.
    QTest::mousePress(vp, Qt::LeftButton, {}, grid->CellRect(0, 4).center());
    QTest::mouseMove(vp, grid->CellRect(0, 1).center());
    QTest::mouseRelease(vp, Qt::LeftButton, {}, grid->CellRect(0, 1).center());
    EXPECT_EQ(grid->Cols(0)[1], "r4");
    EXPECT_EQ(grid->Cols(0)[2], "r1");
    EXPECT_EQ(grid->GridState(), gsNormal);
}

TEST(StringGrid, PaintingVisitsOnlyTheCellsInView)
{
    // A grid of 100 rows and one of 100000 filled rows paint the same number of cells, so the cost
    // of painting depends on the view, not on the data. The bound allows ten columns over ten full
    // rows, the part-shown row and the header, which is 120 cells.
    auto small = makeGrid(10, 100);
    auto large = makeGrid(10, 100000);
    for (int row = 0; row < 100000; ++row)
        large->SetCells(row % 10, row, std::string(64, 'x'));
    small->drawn = large->drawn = 0;
    small->viewport()->repaint();
    large->viewport()->repaint();
    EXPECT_EQ(large->drawn, small->drawn);
    EXPECT_GT(small->drawn, 0);
    EXPECT_LT(small->drawn, 10 * (kFullRows + 2) + 1);

    const int atTop = large->drawn;
    // Scrolling deep into the large grid paints the same count as at the top.
    large->SetTopRow(60000);
    large->drawn = 0;
    large->viewport()->repaint();
    EXPECT_EQ(large->drawn, atTop);
}

// A written cell is repainted when it is in view, wherever the view is and
// whatever rows above it are hidden; one out of view costs no paint.
TEST(StringGrid, WritingACellRepaintsItWhenItIsInView)
{
    auto grid = makeGrid(6, 400);
    // Pending paints are flushed before the record is cleared, so only paints caused by this write
    // are counted. The lambda is true only when the written cell was redrawn.
    const auto paintsAfter = [&](int col, int row, const char *text) {
        QApplication::processEvents();
        grid->states.clear();
        grid->SetCells(col, row, text);
        QApplication::processEvents();
        for (const auto &[c, r, state] : grid->states)
            if (c == col && r == row)
                return true;
        return false;
    };
    EXPECT_TRUE(paintsAfter(2, 5, "w widoku"));
    // Header row 0 is in view. Row 15 lies below the ten full rows, and row 399 is far down.
    EXPECT_TRUE(paintsAfter(3, 0, "nag\xB3\xF3" "wek"));
    EXPECT_FALSE(paintsAfter(2, kFullRows + 5, "poni\xBF" "ej"));
    EXPECT_FALSE(paintsAfter(2, 399, "na ko\xF1" "cu"));

    // After scrolling to row 300, row 303 is in view and row 5 is above it.
    grid->SetTopRow(300);
    EXPECT_TRUE(paintsAfter(1, 303, "po przewini\xEA" "ciu"));
    EXPECT_FALSE(paintsAfter(1, 5, "nad widokiem"));

    // Rows of no height take no room: with rows 1 to 299 hidden and the view
    // back at the top, row 303 is the fourth row shown.
    grid->SetTopRow(1);
    // With rows 1 to 299 at zero height and the view at the top, rows 300, 301 and 302 come before
    // row 303. Row 315 is still below the view.
    for (int row = 1; row < 300; ++row)
        grid->SetRowHeights(row, 0);
    EXPECT_TRUE(paintsAfter(4, 303, "po ukrytych"));
    EXPECT_FALSE(paintsAfter(4, 300 + kFullRows + 5, "poni\xBF" "ej"));
}

TEST(StringGrid, MovingAndDeletingRowsAndColumns)
{
    // Column 0 labels the rows and row 1 labels the columns. The custom height of row 2 and width
    // of column 1 show that sizes travel with moves.
    auto grid = makeGrid(4, 6);
    for (int r = 0; r < 6; ++r)
        grid->SetCells(0, r, "r" + std::to_string(r));
    for (int c = 0; c < 4; ++c)
        grid->SetCells(c, 1, "c" + std::to_string(c));
    grid->SetRowHeights(2, 33);
    grid->SetColWidths(1, 41);
    grid->SetRow(2);
    grid->SetCol(1);

    // Row 2 is taken out and put in at 4, so rows 3 and 4 shift up one. Its height of 33 and the
    // current cell go with it.
    grid->MoveRow(2, 4);
    EXPECT_EQ(grid->Cols(0), (std::vector<std::string>{"r0", "c0", "r3", "r4", "r2", "r5"}));
    EXPECT_EQ(grid->RowHeights(4), 33);
    EXPECT_EQ(grid->RowHeights(2), kRowHeight);
    EXPECT_EQ(grid->Row(), 4); // the current cell goes with its row

    // The same happens for columns: column 1 lands at 3 with its width, and row 1 reads c0, c2,
    // c3, c1.
    grid->MoveColumn(1, 3);
    EXPECT_EQ(grid->Rows(1), (std::vector<std::string>{"c0", "c2", "c3", "c1"}));
    EXPECT_EQ(grid->ColWidths(3), 41);
    EXPECT_EQ(grid->Col(), 3);

    // Deleting row 3 removes r4. The current row, holding r2, slides from 4 to 3 together with its
    // height.
    grid->DeleteRow(3);
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->Cols(0), (std::vector<std::string>{"r0", "c0", "r3", "r2", "r5"}));
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->RowHeights(3), 33);

    // Deleting column 1 removes c2, and the current column slides from 3 to 2.
    grid->DeleteColumn(1);
    EXPECT_EQ(grid->Rows(1), (std::vector<std::string>{"c0", "c3", "c1"}));
    EXPECT_EQ(grid->Col(), 2);

    // Index 5 of 5 rows and index 3 of 3 columns are out of range, and SetColWidths checks the
    // index too.
    EXPECT_THROW(grid->MoveRow(0, 5), std::out_of_range);
    EXPECT_THROW(grid->DeleteColumn(3), std::out_of_range);
    EXPECT_THROW(grid->SetColWidths(3, 10), std::out_of_range);
}

TEST(StringGrid, ReorderRowTextsMovesTextsOnly)
{
    TStringGrid grid;
    grid.SetCells(0, 1, "a");
    grid.SetCells(1, 2, "b");
    grid.SetCells(0, 3, "c");
    grid.SetRowHeights(1, 40);
    // The list gives, for each target row from 1 on, the old row whose texts it takes: row 1 gets
    // row 3's, row 2 gets row 1's and row 3 gets row 2's. Row heights stay where they are.
    grid.ReorderRowTexts(1, {3, 1, 2});
    EXPECT_EQ(grid.Cells(0, 1), "c");
    EXPECT_EQ(grid.Cells(0, 2), "a");
    EXPECT_EQ(grid.Cells(1, 3), "b");
    EXPECT_EQ(grid.RowHeights(1), 40);
    // The list must name each row of the range exactly once. A duplicate or an out-of-range row
    // throws invalid_argument and leaves the texts untouched.
    EXPECT_THROW(grid.ReorderRowTexts(1, {1, 1, 2}), std::invalid_argument);
    EXPECT_THROW(grid.ReorderRowTexts(1, {1, 2, 4}), std::invalid_argument);
    EXPECT_EQ(grid.Cells(0, 1), "c");
}

TEST(StringGrid, EmptyingRowsAndColumnsReachesStoredTexts)
{
    TStringGrid grid;
    // A new grid has five columns, so each row stores two texts beyond the column count, at
    // columns 5 and 6.
    for (int r = 0; r < 5; ++r)
        grid.SetRows(r, {"a" + std::to_string(r), "b", "c", "d", "e", "f", "beyond"});
    // Both ends of the range are included: rows 1 and 2 are emptied, with the texts stored beyond
    // the columns, while row 3 keeps its own.
    grid.EmptyRowTexts(1, 2);
    EXPECT_EQ(grid.Rows(1), std::vector<std::string>(5));
    EXPECT_EQ(grid.Cells(6, 2), "");
    EXPECT_EQ(grid.Cells(6, 3), "beyond");
    // Columns 5 and 6 are emptied in every row, and column 4 is kept.
    grid.EmptyColumnTexts(5, 6);
    EXPECT_EQ(grid.Cells(6, 3), "");
    EXPECT_EQ(grid.Cells(4, 3), "e");
    // A range end past the row count is accepted and empties rows 3 and 4.
    grid.EmptyRowTexts(3, 100);
    EXPECT_EQ(grid.Cols(0), (std::vector<std::string>{"a0", "", "", "", ""}));
}

TEST(StringGrid, InPlaceEditorWritesOnlyWindows1250Text)
{
    auto grid = makeGrid(4, 10, goEditing);
    grid->SetCells(2, 3, "x");
    grid->SetCol(2);
    grid->SetRow(3);

    // F2 opens the editor on the current cell and keeps its text. Each typed character is written
    // through to the cell at once.
    QTest::keyClick(grid.get(), Qt::Key_F2);
    ASSERT_TRUE(grid->EditorMode());
    QLineEdit *editor = grid->InplaceEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    QTest::keyClicks(editor, QStringLiteral("ab"));
    EXPECT_EQ(grid->Cells(2, 3), "xab");
    typeText(editor, QStringLiteral("Ж"));
    // A character that Windows-1250 cannot hold is refused, and the text stays as it was.
    EXPECT_EQ(grid->Cells(2, 3), "xab"); // refused, not replaced

    // Escape restores the text from before editing and closes the editor.
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(grid->Cells(2, 3), "x");
    EXPECT_FALSE(grid->EditorMode());

    // Typing on the grid opens the editor and replaces the cell's text with the typed character.
    // The accented letter is then stored as the single byte in the expected text.
    typeText(grid.get(), QStringLiteral("Z")); // typing opens the editor over the text
    typeText(editor, QStringLiteral("ó"));
    EXPECT_EQ(grid->Cells(2, 3), "Z\xF3");
    // Down ends editing, keeps the new text and moves the current row.
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->Cells(2, 3), "Z\xF3");
}

TEST(StringGrid, RangesOfRowsAndColumnsGoAndComeAtOnce)
{
    auto grid = makeGrid(5, 10);
    for (int r = 0; r < 10; ++r)
        grid->SetCells(0, r, "r" + std::to_string(r));
    grid->SetCells(4, 2, "c4");
    grid->SetRowHeights(7, 33);
    grid->SetRow(4); // inside the range: it goes to the first row after it
    // Rows 3 to 5 are removed, both ends included, so ten rows become seven. Row 7's height moves
    // with it to index 4, and the current row, 4, which was inside the range, becomes 3.
    grid->DeleteRowRange(3, 5);
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(grid->Cols(0), (std::vector<std::string>{"r0", "r1", "r2", "r6", "r7", "r8", "r9"}));
    EXPECT_EQ(grid->RowHeights(4), 33);
    EXPECT_EQ(grid->Row(), 3);

    grid->SetRow(5);
    // Insertion takes a position and a count: two empty rows of default height go in at 1. Row 4's
    // height of 33 moves to 6, and the current row 5 follows its text to 7.
    grid->InsertRowRange(1, 2);
    EXPECT_EQ(grid->Cols(0), (std::vector<std::string>{"r0", "", "", "r1", "r2", "r6", "r7", "r8", "r9"}));
    EXPECT_EQ(grid->RowHeights(1), kRowHeight);
    EXPECT_EQ(grid->RowHeights(6), 33);
    EXPECT_EQ(grid->Row(), 7); // went with its row

    grid->SetCol(3);
    // Columns 1 and 2 are removed, both ends included. c4 slides from column 4 to 2, and the
    // current column 3 becomes 1.
    grid->DeleteColumnRange(1, 2);
    EXPECT_EQ(grid->ColCount(), 3);
    EXPECT_EQ(grid->Cells(2, 4), "c4");
    EXPECT_EQ(grid->Col(), 1);
    // One column is inserted at 0, so every text shifts right by one.
    grid->InsertColumnRange(0, 1);
    EXPECT_EQ(grid->Cells(3, 4), "c4");
    EXPECT_EQ(grid->Cells(1, 0), "r0");

    // Row 9 does not exist among nine rows, and 10 is past the end. Both calls throw and leave the
    // count at 9.
    EXPECT_THROW(grid->DeleteRowRange(8, 9), std::out_of_range);
    EXPECT_THROW(grid->InsertRowRange(10, 1), std::out_of_range);
    EXPECT_EQ(grid->RowCount(), 9);
}

// Positions, hit-testing, scrolling limits and keys jump over a long run of
// hidden rows.
TEST(StringGrid, ManyHiddenRowsTakeNoSpace)
{
    auto grid = makeGrid(3, 5000);
    // Rows 2 to 4996 are hidden by zero heights.
    for (int r = 2; r <= 4996; ++r)
        grid->SetRowHeights(r, 0);
    // Rows 0 (fixed), 1, 4997, 4998, 4999 are all that is shown.
    const QRect one = grid->CellRect(1, 1);
    const QRect next = grid->CellRect(1, 4997);
    // The bottom of a QRect is inclusive and a 1-pixel line follows each row, so the next shown
    // row starts two pixels below it.
    EXPECT_EQ(next.top(), one.bottom() + 2);
    int col = -1, row = -1;
    grid->MouseToCell(one.left() + 1, next.top() + 1, col, row);
    EXPECT_EQ(row, 4997);
    // All 4999 data rows count as fitting, hidden ones included. So TopRow is held at 1, and the
    // arrow keys jump over the whole hidden run in one step.
    EXPECT_EQ(grid->VisibleRowCount(), 4999);
    grid->SetTopRow(4998);
    EXPECT_EQ(grid->TopRow(), 1); // everything fits: no scrolling
    grid->SetRow(1);
    QTest::keyClick(grid.get(), Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 4997);
    QTest::keyClick(grid.get(), Qt::Key_Up);
    EXPECT_EQ(grid->Row(), 1);
}
