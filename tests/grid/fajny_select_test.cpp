/*
 * Tests mouse selection of rows (clicks with Ctrl and Shift, drags, and drags that scroll past the
 * bottom), the extended Insert/Delete keys, proportional scroll thumbs, column and row
 * auto-sizing, LocateText, Windows-1250 text files, and sorting by header click. The helpers in
 * the anonymous namespace aim every click at column 1 of a row, so only the row varies, and they
 * read and write files for the text-file test. Each test builds its own grid with makeGrid, so no
 * state carries over between tests.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScrollBar>
#include <stdexcept>

#include "gridfixture.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempdir.h"

namespace {

// Uses the centre of the column 1 cell in the row, in the coordinates CellRect gives, which the
// viewport events below take as they are.
QPoint rowPoint(const TFajny &grid, int row)
{
    return grid.CellRect(1, row).center();
}

// One left press and release on the viewport, with no modifiers unless given.
void click(TFajny &grid, int row, Qt::KeyboardModifiers mods = {})
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, mods, rowPoint(grid, row));
}

// Inclusive at both ends, so range(3, 7) is {3, 4, 5, 6, 7}; a from greater than to gives an empty
// vector.
std::vector<int> range(int from, int to)
{
    std::vector<int> out;
    for (int r = from; r <= to; ++r)
        out.push_back(r);
    return out;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // EXPECT rather than ASSERT: a failed open is recorded, readAll then yields an empty array,
    // and the caller's comparison fails as well.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // WriteOnly truncates, so a second write to the same path replaces the whole file.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(FajnySelect, ClicksWithCtrlAndShiftMarkRows)
{
    auto grid = makeGrid(3, 12);
    ASSERT_TRUE(grid->Options() & goRangeSelect);
    // A new grid starts with data row 1 selected.
    EXPECT_EQ(grid->SelectedRows(), std::vector<int>{1});

    click(*grid, 3);
    EXPECT_EQ(grid->SelectedRows(), std::vector<int>{3});
    click(*grid, 5, Qt::ControlModifier);
    EXPECT_EQ(grid->SelectedRows(), (std::vector<int>{3, 5}));
    click(*grid, 3, Qt::ControlModifier); // toggled off; the anchor moves there
    EXPECT_EQ(grid->SelectedRows(), std::vector<int>{5});
    EXPECT_EQ(grid->SelectionAnchor(), 3);
    click(*grid, 7, Qt::ShiftModifier);
    // Shift extends from the anchor, row 3 (set by the Ctrl toggle), not from row 5, so 3..7 are
    // marked.
    EXPECT_EQ(grid->SelectedRows(), range(3, 7));
    click(*grid, 1, Qt::ShiftModifier); // from the anchor the other way
    EXPECT_EQ(grid->SelectedRows(), range(1, 3));
    click(*grid, 0); // the header row selects nothing
    EXPECT_EQ(grid->SelectedRows(), range(1, 3));

    // With goRangeSelect cleared, a plain click leaves the old selection untouched.
    grid->SetOptions(grid->Options() & ~TGridOptions(goRangeSelect));
    click(*grid, 9);
    EXPECT_EQ(grid->SelectedRows(), range(1, 3));
}

// The selection always runs from the anchor to the row under the mouse.
TEST(FajnySelect, DraggingMarksTheRowsFromTheAnchor)
{
    auto grid = makeGrid(3, 12);
    QWidget *vp = grid->viewport();
    // The press on row 5 sets the anchor that every step below measures from.
    QTest::mousePress(vp, Qt::LeftButton, {}, rowPoint(*grid, 5));
    const std::pair<int, std::vector<int>> steps[] = {
        {7, range(5, 7)},  // away from the anchor
        {8, range(5, 8)},
        {6, range(5, 6)},  // back towards it: the row under the mouse stays marked
        {5, {5}},
        {3, range(3, 5)},  // past it upwards
        {9, range(5, 9)},  // across it downwards in one move
        {2, range(2, 5)},  // and across again
    };
    for (const auto &[row, expected] : steps) {
        QTest::mouseMove(vp, rowPoint(*grid, row));
        EXPECT_EQ(grid->SelectedRows(), expected) << "mouse on row " << row;
    }
    QTest::mouseRelease(vp, Qt::LeftButton, {}, rowPoint(*grid, 2));
    // After the release, a move must not change the selection.
    QTest::mouseMove(vp, rowPoint(*grid, 10)); // the drag is over
    EXPECT_EQ(grid->SelectedRows(), range(2, 5));
}

TEST(FajnySelect, DraggingPastTheBottomSelectsWhatScrollsIntoView)
{
    // 200 rows, so the grid has room to scroll.
    auto grid = makeGrid(3, 200);
    QWidget *vp = grid->viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, rowPoint(*grid, 4));
    // A point 5 pixels below the bottom edge of the viewport, in the same column.
    const QPoint below(rowPoint(*grid, 4).x(), vp->height() + 5);
    // The y coordinate alternates by one pixel, so no two moves in a row go to the same point.
    for (int i = 0; i < 6; ++i)
        QTest::mouseMove(vp, below + QPoint(0, i % 2));
    ASSERT_GT(grid->TopRow(), 1);
    // The bottom visible row: with TopRow 10 and 20 visible rows it is 29.
    const int last = grid->TopRow() + grid->VisibleRowCount() - 1;
    EXPECT_EQ(grid->SelectedRows(), range(4, last));
    // Scrolling by several rows at once leaves no gap either.
    grid->SetTopRow(grid->TopRow() + 5);
    // The rows skipped by the jump of five are marked too, still counted from anchor row 4.
    EXPECT_EQ(grid->SelectedRows(), range(4, grid->TopRow() + grid->VisibleRowCount() - 1));
    // The release comes last, so the jump above happens while the drag is still in progress.
    QTest::mouseRelease(vp, Qt::LeftButton, {}, below);
}

TEST(FajnySelect, ExtendedKeys)
{
    struct Case {
        const char *name;
        int rows;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int rowsAfter, colsAfter;
    };
    // Ctrl adds or removes a row, Ctrl+Shift a column; with 2 rows the only data row is kept;
    // Ctrl+Alt, Shift alone and no modifier change nothing.
    const Case cases[] = {
        {"Ctrl+Insert", 4, Qt::Key_Insert, Qt::ControlModifier, 5, 4},
        {"Ctrl+Delete", 4, Qt::Key_Delete, Qt::ControlModifier, 3, 4},
        {"Ctrl+Delete on the only data row", 2, Qt::Key_Delete, Qt::ControlModifier, 2, 4},
        {"Ctrl+Shift+Insert", 4, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier, 4, 5},
        {"Ctrl+Shift+Delete", 4, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier, 4, 3},
        {"Ctrl+Alt+Insert", 4, Qt::Key_Insert, Qt::ControlModifier | Qt::AltModifier, 4, 4},
        {"Shift+Insert", 4, Qt::Key_Insert, Qt::ShiftModifier, 4, 4},
        {"Insert", 4, Qt::Key_Insert, {}, 4, 4},
    };
    for (const Case &c : cases) {
        auto grid = makeGrid(4, c.rows);
        grid->SetExtendedKeys(true);
        grid->SetCells(1, 1, "one");
        grid->setFocus();
        QTest::keyClick(grid.get(), c.key, c.mods);
        EXPECT_EQ(grid->RowCount(), c.rowsAfter) << c.name;
        EXPECT_EQ(grid->ColCount(), c.colsAfter) << c.name;
    }
    auto grid = makeGrid(4, 4);
    grid->setFocus();
    QTest::keyClick(grid.get(), Qt::Key_Insert, Qt::ControlModifier);
    // This grid never calls SetExtendedKeys.
    EXPECT_EQ(grid->RowCount(), 4); // off by default
}

TEST(FajnySelect, ThumbsProportionalToTheVisiblePart)
{
    // Ten visible rows of 110 with one fixed row over a range of 110 positions.
    EXPECT_EQ(TFajny::ProportionalThumb(10, 1, 110, 0, 109), 11);
    // Even with no visible rows the thumb is at least 1.
    EXPECT_EQ(TFajny::ProportionalThumb(0, 0, 5000, 0, 10), 1);

    auto grid = makeGrid(3, 1000);
    grid->SetScrollBars(TScrollStyle::ssVertical);
    QScrollBar *bar = grid->verticalScrollBar();
    const int visible = grid->VisibleRowCount();
    ASSERT_GT(visible, 5);
    EXPECT_EQ(bar->pageStep(), TFajny::ProportionalThumb(visible, 1, 1000, bar->minimum(), bar->maximum()));
    // The page step is the proportional size, not the visible row count.
    EXPECT_NE(bar->pageStep(), visible); // not the plain page of rows
    grid->SetRowCount(20000);
    // Changing the row count recomputes the page step against the new total.
    EXPECT_EQ(bar->pageStep(), TFajny::ProportionalThumb(visible, 1, 20000, bar->minimum(), bar->maximum()));

    grid->SetProportionalScrollBars(false);
    // With proportional thumbs off the page step is 0.
    EXPECT_EQ(bar->pageStep(), 0);
    // A click beside the fixed thumb still turns a page.
    const int top = grid->TopRow();
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(grid->TopRow(), top + visible);
}

TEST(FajnySelect, AutoSizeColumnFitsTheWidestTextInItsFont)
{
    auto grid = makeGrid(3, 5);
    grid->SetCells(1, 1, "krótki");
    grid->SetCells(1, 2, "znacznie dłuższy tekst");
    grid->SetCells(1, 3, "średni tekst");
    const QFontMetrics plain(grid->font());
    // One 'x' width is the margin added to every auto-sized width.
    const int x = plain.horizontalAdvance(QStringLiteral("x"));
    grid->AutoSizeColumn(1);
    EXPECT_EQ(grid->ColWidths(1), plain.horizontalAdvance(toQString(grid->Cells(1, 2))) + x);

    // A bigger font for row 3 only: its text now decides.
    QFont big = grid->font();
    big.setPointSize(big.pointSize() * 3);
    // Only row 3 gets the tripled font, so its shorter text becomes the widest.
    grid->OnGetCellFormat = [&](int, int row, TGridDrawState, TFormatOptions &f) {
        if (row == 3)
            f.Font = big;
    };
    grid->AutoSizeColumn(1);
    EXPECT_EQ(grid->ColWidths(1), QFontMetrics(big).horizontalAdvance(toQString(grid->Cells(1, 3))) + x);

    grid->OnGetCellFormat = nullptr;
    // The second argument, 7, is added on top of the text width and the 'x' margin.
    grid->AutoSizeColumns(false, 7);
    EXPECT_EQ(grid->ColWidths(1), plain.horizontalAdvance(toQString(grid->Cells(1, 2))) + x + 7);
    // An empty column gets only the margin and the extra 7.
    EXPECT_EQ(grid->ColWidths(2), x + 7); // empty
    EXPECT_EQ(grid->ColWidths(0), kColWidth); // fixed columns left out
}

TEST(FajnySelect, AutoSizeRowsFitWrappedTextAndKeepHiddenRowsHidden)
{
    auto grid = makeGrid(4, 6);
    const int line = QFontMetrics(grid->font()).lineSpacing();
    // Three lines, so row 1 must grow to more than three line spacings but less than four.
    grid->SetCells(1, 1, cp("pierwsza\r\ndruga\r\ntrzecia"));
    grid->SetCells(2, 1, "x");
    // A long text in the zero-width column must not raise row 2's height.
    grid->SetCells(3, 2, std::string(400, 'w')); // in a hidden column
    grid->SetCells(1, 3, cp("ukryty\r\nwiersz\r\nna\r\npięć\r\nlinii"));
    grid->SetColWidths(3, 0);
    grid->HideRows(3, 3);

    grid->AutoSizeVisibleRows(0, 5);
    EXPECT_GE(grid->RowHeights(1), 3 * line + 1);
    EXPECT_LT(grid->RowHeights(1), 4 * line);
    // Row 2 holds only empty cells in visible columns, so it keeps kRowHeight.
    EXPECT_EQ(grid->RowHeights(2), kRowHeight); // never lower than the default
    EXPECT_EQ(grid->RowHeights(3), 0);
    // A hidden row keeps height 0, and its height from before hiding stays in OldSizes.
    EXPECT_EQ(grid->OldSizes().Find(TOldRowColValueList::kRow, 3), kRowHeight);

    // For hidden rows only the remembered size is fitted; the row stays at 0.
    grid->AutoSizeHiddenRows(0, 5);
    EXPECT_EQ(grid->RowHeights(3), 0);
    const int remembered = grid->OldSizes().Find(TOldRowColValueList::kRow, 3);
    EXPECT_GE(remembered, 5 * line + 1);
    grid->ShowRows(3, 3);
    // Showing the row again brings back the remembered, fitted height.
    EXPECT_EQ(grid->RowHeights(3), remembered);
}

TEST(FajnySelect, LocateTextGoesColumnByColumn)
{
    auto grid = makeGrid(3, 9);
    grid->SetCells(0, 7, "ABC");
    grid->SetCells(1, 2, "abc");
    grid->SetCells(2, 1, cp("ŁÓDŹ"));
    int col = -1, row = -1;
    EXPECT_TRUE(grid->LocateText("abc", col, row));
    // Column 0 is searched before column 1, so row 7 in column 0 wins over row 2 in column 1; case
    // is folded.
    EXPECT_EQ(std::make_pair(col, row), std::make_pair(0, 7));
    // Folding covers the Polish letters as well.
    EXPECT_TRUE(grid->LocateText(cp("łódź"), col, row));
    EXPECT_EQ(std::make_pair(col, row), std::make_pair(2, 1));
    EXPECT_FALSE(grid->LocateText("ab", col, row)); // whole texts only
    // A failed search leaves col and row as they were.
    EXPECT_EQ(std::make_pair(col, row), std::make_pair(2, 1));
}

TEST(FajnySelect, TextFilesInWindows1250)
{
    TestDir dir;
    const QString in = dir.File(QStringLiteral("in.txt"));
    // CR LF, LF and a last line without a break; the longest line has five
    // separators; Polish letters as Windows-1250 bytes.
    writeFile(in, QByteArray("a;b\r\nsam\n\xB3\xF3" "d\xBF;;;;;z\r\n;"));
    auto grid = makeGrid(3, 2, 1, 1);
    grid->SetCells(2, 1, "stare");
    grid->LoadFromTextFile(in, ';');
    // Four lines give four rows, and the longest line's five separators give six columns.
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->ColCount(), 6);
    // Lines with fewer fields are filled out with empty strings up to the column count.
    EXPECT_EQ(grid->Rows(0), (std::vector<std::string>{"a", "b", "", "", "", ""}));
    EXPECT_EQ(grid->Rows(1), (std::vector<std::string>{"sam", "", "", "", "", ""}));
    EXPECT_EQ(grid->Rows(2), (std::vector<std::string>{cp("łódż"), "", "", "", "", "z"}));
    EXPECT_EQ(grid->Rows(3), (std::vector<std::string>{"", "", "", "", "", ""}));

    grid->SetFixedCols(3);
    writeFile(in, QByteArray("x;y\r\n"));
    grid->LoadFromTextFile(in, ';');
    EXPECT_EQ(grid->ColCount(), 4); // FixedCols + 1 is more than the fields

    const QString out = dir.File(QStringLiteral("out.txt"));
    grid->SetCells(3, 0, cp("ż"));
    // Each row is written as its cells joined by the separator, ending in CR LF, with empty cells
    // kept in place.
    grid->SaveToTextFile(out, '|');
    EXPECT_EQ(readFile(out), QByteArray("x|y||\xBF\r\n"));

    EXPECT_THROW(grid->LoadFromTextFile(dir.File(QStringLiteral("brak.txt")), ';'), std::runtime_error);
    EXPECT_EQ(grid->Cells(0, 0), ""); // cleared before the failure
    // The parent directories do not exist, so the file cannot be opened for writing.
    EXPECT_THROW(grid->SaveToTextFile(dir.File(QStringLiteral("nie/ma/tu.txt")), ';'), std::runtime_error);
}

// A failing sort started by a header click ends in an error box; the grid is
// left ready for the next click.
TEST(FajnySelect, AFailingHeaderClickSortIsReportedAndTheGridGoesOn)
{
    auto grid = makeGrid(3, 4);
    ScriptedDialogs dialogs;
    grid->SetDialogs(&dialogs);
    grid->SetOptions(grid->Options() | goColMoving);
    setColumn(*grid, 1, 1, {"b", "c", "a"});
    bool fail = true;
    // Throws while fail is true, before any sorting, and the header click must catch it.
    grid->OnBeginSort = [&](int, TSortOptions &) {
        if (fail)
            throw std::runtime_error("Nie da się");
    };
    grid->setFocus();
    // The error box must show the exception's text and be answered with OK.
    dialogs.Expect(TMsgDlgType::mtError, QStringLiteral("Nie da się"), TMsgDlgButtons::mbOK, TModalResult::mrOk);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 0).center());
    dialogs.VerifyAllShown();
    // After the error the grid is back in gsNormal, so the next click is handled as a fresh one.
    EXPECT_EQ(grid->GridState(), gsNormal);
    fail = false;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 0).center());
    // The same click without the throw sorts column 1 ascending.
    EXPECT_EQ(column(*grid, 1, 1, 3), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(FajnySelect, AColumnMoveDragNeverSorts)
{
    auto grid = makeGrid(4, 4);
    grid->SetOptions(grid->Options() | goColMoving);
    setColumn(*grid, 1, 1, {"b", "c", "a"});
    grid->setFocus();
    QWidget *vp = grid->viewport();
    const QPoint header = grid->CellRect(1, 0).center();
    // Out to the next header and back onto the same one: a move, no click.
    QTest::mousePress(vp, Qt::LeftButton, {}, header);
    QTest::mouseMove(vp, grid->CellRect(2, 0).center());
    QTest::mouseMove(vp, header);
    // Back on the starting header, the grid still counts this as a column move.
    EXPECT_EQ(grid->GridState(), gsColMoving);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, header);
    // Releasing there neither sorts nor reorders anything.
    EXPECT_EQ(column(*grid, 1, 1, 3), (std::vector<std::string>{"b", "c", "a"}));
    // A click in place still sorts.
    QTest::mouseClick(vp, Qt::LeftButton, {}, header);
    EXPECT_EQ(column(*grid, 1, 1, 3), (std::vector<std::string>{"a", "b", "c"}));
}
