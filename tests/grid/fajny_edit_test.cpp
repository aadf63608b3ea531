/*
 * Tests the TFajny grid's editing: splitting a string into a row or column, swapping and moving
 * rows and columns, hiding and showing with remembered sizes, inserting and removing rows singly
 * or by range, footer rows, clearing, cell validation and the click raised when the focus leaves
 * the grid. Each test builds its own grid with makeGrid or namedRows, so no state carries from one
 * test to the next. Remembered sizes are read through OldSizes(), whose entries hold a kind, an
 * index and the width or height saved when that row or column was hidden.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>
#include <stdexcept>

#include "gridfixture.h"

namespace {

// Column 0 of every row names the row ("r0", "r1", ...).
std::unique_ptr<TFajny> namedRows(int cols, int rows)
{
    auto grid = makeGrid(cols, rows);
    // Each row carries its own name in column 0, so after swaps, removals and inserts the tests
    // can tell where every row went by reading that column alone.
    for (int r = 0; r < rows; ++r)
        grid->SetCells(0, r, "r" + std::to_string(r));
    return grid;
}

} // namespace

TEST(FajnyEdit, ModifyRowAndColumnSplitAtTheSeparator)
{
    struct Case {
        std::string values, separator;
        std::vector<std::string> cells;
    };
    // Consecutive separators give an empty cell between them, a multi-character separator is
    // matched whole, an empty separator leaves the whole string in one cell, and a lone separator
    // gives two empty cells.
    const Case cases[] = {
        {"a;b;;c", ";", {"a", "b", "", "c"}},
        {"x--y", "--", {"x", "y"}},
        {"a;b", "", {"a;b"}},
        {";", ";", {"", ""}},
    };
    for (const Case &c : cases) {
        auto grid = makeGrid(3, 6);
        grid->SetCells(3, 3, "old");
        // The return value is the number of pieces written.
        EXPECT_EQ(grid->ModifyRow(3, c.values, c.separator), int(c.cells.size())) << c.values;
        for (size_t i = 0; i < c.cells.size(); ++i)
            EXPECT_EQ(grid->Cells(int(i), 3), c.cells[i]) << c.values << " column " << i;
    }
    auto grid = makeGrid(3, 3);
    // Four pieces go into a three-row grid: the fourth lands at row 3, where column() still reads
    // it back, while RowCount stays at 3.
    EXPECT_EQ(grid->ModifyCol(1, "p|q|r|s", "|"), 4);
    EXPECT_EQ(column(*grid, 1, 0, 3), (std::vector<std::string>{"p", "q", "r", "s"}));
    EXPECT_EQ(grid->RowCount(), 3); // stored beyond the count, not shown
}

TEST(FajnyEdit, SwapAndMove)
{
    auto grid = namedRows(3, 7);
    grid->SetRowHeights(5, 33);
    // A row's height travels with its text: row 5's height of 33 ends up at row 2.
    grid->SwapRows(2, 5);
    EXPECT_EQ(column(*grid, 0, 0, 6), (std::vector<std::string>{"r0", "r1", "r5", "r3", "r4", "r2", "r6"}));
    EXPECT_EQ(grid->RowHeights(2), 33);
    grid->SwapRows(5, 2);
    // Swapping back restores the order, and swapping a row with itself changes nothing.
    grid->SwapRows(4, 4);
    EXPECT_EQ(column(*grid, 0, 0, 6), (std::vector<std::string>{"r0", "r1", "r2", "r3", "r4", "r5", "r6"}));

    grid->ModifyRow(1, "a|b|c", "|");
    grid->SwapColumns(0, 2);
    EXPECT_EQ(grid->Rows(1), (std::vector<std::string>{"c", "b", "a"}));
    // MoveColumnTo takes column 0 out and puts it at index 2, shifting the others left: c,b,a
    // becomes b,a,c.
    grid->MoveColumnTo(0, 2);
    EXPECT_EQ(grid->Rows(1), (std::vector<std::string>{"b", "a", "c"}));
    // Index 7 equals the row count, one past the last row, so the move throws.
    EXPECT_THROW(grid->MoveRowTo(1, 7), std::out_of_range);
}

TEST(FajnyEdit, HiddenColumnsGetTheirWidthsBack)
{
    auto grid = makeGrid(10, 3);
    for (int c = 5; c <= 8; ++c)
        grid->SetColWidths(c, 10 * c);
    // Hiding saves each width (50, 60, 70, 80) in OldSizes and sets the column to 0.
    grid->HideColumns(5, 8);
    for (int c = 5; c <= 8; ++c)
        EXPECT_EQ(grid->ColWidths(c), 0);
    // Column 9 has no saved entry, so it keeps kColWidth; once every hidden column is shown the
    // list is empty again.
    grid->ShowColumns(5, 9); // column 9 was never hidden
    for (int c = 5; c <= 8; ++c)
        EXPECT_EQ(grid->ColWidths(c), 10 * c);
    EXPECT_EQ(grid->ColWidths(9), kColWidth);
    EXPECT_TRUE(grid->OldSizes().Entries().empty());

    // Hidden again and again (the case list does it after every search):
    // showing once brings the first width back and drops the last entry.
    grid->HideColumns(5, 5);
    // Each further hide adds an entry holding the current width, which is already 0, so column 5
    // ends up with entries of 50, 0 and 0.
    grid->HideColumns(5, 5);
    grid->HideColumns(5, 5);
    grid->ShowColumns(5, 5);
    EXPECT_EQ(grid->ColWidths(5), 50);
    ASSERT_EQ(grid->OldSizes().Entries().size(), 2u);
    // Showing restores the width from the first entry but removes the last one, leaving the
    // entries 50 and 0.
    EXPECT_EQ(grid->OldSizes().Entries()[1].OldSize, 0);
    // Another hide-and-show pair adds a 0 entry and removes one again, and the width still comes
    // from the first entry, so it stays 50.
    grid->HideColumns(5, 5);
    grid->ShowColumns(5, 5);
    EXPECT_EQ(grid->ColWidths(5), 50);

    // A zero-width column nobody hid stays hidden.
    grid->SetColWidths(2, 0);
    // Column 2 was set to 0 directly and has no entry, so showing leaves it at 0.
    grid->ShowColumns(0, 9);
    EXPECT_EQ(grid->ColWidths(2), 0);
    // Column 10 is past the ten columns, so the call throws, and afterwards no entry exists for it
    // (Find returns -1).
    EXPECT_THROW(grid->HideColumns(9, 10), std::out_of_range);
    EXPECT_EQ(grid->OldSizes().Find(TOldRowColValueList::kColumn, 10), -1);
}

TEST(FajnyEdit, RememberedRowSizesFollowInsertionsAndRemovals)
{
    auto grid = namedRows(3, 10);
    grid->SetRowHeights(4, 40);
    grid->SetRowHeights(6, 60);
    grid->HideRows(4, 4);
    grid->HideRows(6, 6);

    // Removing row 2 moves the entries of rows 4 and 6 up to 3 and 5, together with their rows.
    grid->RemoveRow(2);
    EXPECT_EQ(grid->Cells(0, 3), "r4");
    grid->ShowRows(1, 8);
    EXPECT_EQ(grid->RowHeights(3), 40);
    EXPECT_EQ(grid->RowHeights(5), 60);

    grid->HideRows(3, 3);
    std::vector<int> inserted;
    grid->OnRowInsert = [&](int index) { inserted.push_back(index); };
    // Inserting at 1 fires OnRowInsert with 1, makes row 1 the current row and leaves it empty;
    // hidden row "r4" moves from 3 to 4, still at height 0, and its entry moves with it.
    grid->InsertRow(1);
    EXPECT_EQ(inserted, std::vector<int>{1});
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Cells(0, 1), "");
    EXPECT_EQ(grid->Cells(0, 4), "r4");
    EXPECT_EQ(grid->RowHeights(4), 0);
    grid->ShowRows(4, 4);
    EXPECT_EQ(grid->RowHeights(4), 40);
}

TEST(FajnyEdit, RemovingARangeUpdatesTheRememberedSizes)
{
    using List = TOldRowColValueList;
    List list;
    list.Add(List::kRow, 2, 20);
    list.Add(List::kRow, 4, 40);
    list.Add(List::kColumn, 4, 7);
    // A second hide stores 0, the height the row already has, as a further entry for the same row.
    list.Add(List::kRow, 4, 0); // row 4 hidden a second time
    list.Add(List::kRow, 5, 50);
    list.Add(List::kRow, 8, 80);

    // For each index in the range, that index's last entry is dropped: row 4 loses its 0 and row 5
    // its 50. Entries past the range move up by the range's length, two.
    list.RemoveRange(List::kRow, 4, 5);

    // Row 4 loses its last entry, row 5 its only one; the first entry of row
    // 4 stays at 4, row 8 moves up by two, the column is left alone.
    std::vector<std::string> left;
    for (const auto &e : list.Entries())
        left.push_back(std::to_string(e.Kind) + ":" + std::to_string(e.Index) + "=" + std::to_string(e.OldSize));
    // In these strings kRow prints as 1 and kColumn as 2.
    EXPECT_EQ(left, (std::vector<std::string>{"1:2=20", "1:4=40", "2:4=7", "1:6=80"}));
}

TEST(FajnyEdit, RangesAreCheckedBeforeAnythingChanges)
{
    auto grid = namedRows(3, 5);
    grid->HideRows(3, 3);
    const auto before = column(*grid, 0, 0, 4);
    // Each failing range is rejected and returns false: an end past the last row (5 rows, 0..4), a
    // start after the end, a negative start, an insert at index 5, columns past the last one and a
    // negative column start.
    EXPECT_FALSE(grid->RemoveRows(3, 5));
    EXPECT_FALSE(grid->RemoveRows(3, 2));
    EXPECT_FALSE(grid->RemoveRows(-1, 0));
    EXPECT_FALSE(grid->InsertRows(5, 1));
    EXPECT_FALSE(grid->RemoveColumns(1, 3));
    EXPECT_FALSE(grid->InsertColumns(-1, 2));
    // The single-row forms throw out_of_range instead of returning false.
    EXPECT_THROW(grid->RemoveRow(-1), std::out_of_range);
    EXPECT_THROW(grid->InsertRow(7), std::out_of_range);
    EXPECT_EQ(column(*grid, 0, 0, 4), before);
    EXPECT_EQ(grid->RowCount(), 5);
    // Hidden row 3 still has its remembered height, so no failed call removed the entry.
    EXPECT_EQ(grid->OldSizes().Find(TOldRowColValueList::kRow, 3), kRowHeight);

    // Clearing ranges that run past the last row or column also return false and leave the text as
    // it was.
    EXPECT_FALSE(grid->ClearRows(2, 5));
    EXPECT_FALSE(grid->ClearFromRow(5));
    EXPECT_FALSE(grid->ClearColumns(0, 3));
    EXPECT_EQ(column(*grid, 0, 0, 4), before);

    std::vector<int> deleted;
    grid->OnRowDelete = [&](int index) { deleted.push_back(index); };
    // OnRowDelete fires from the last row of the range to the first, 2 then 1; hidden row 3 moves
    // to 1 and takes its entry with it.
    EXPECT_TRUE(grid->RemoveRows(1, 2));
    EXPECT_EQ(deleted, (std::vector<int>{2, 1}));
    EXPECT_EQ(column(*grid, 0, 0, 2), (std::vector<std::string>{"r0", "r3", "r4"}));
    EXPECT_EQ(grid->OldSizes().Find(TOldRowColValueList::kRow, 1), kRowHeight);
    EXPECT_TRUE(grid->InsertRows(1, 2));
    EXPECT_EQ(column(*grid, 0, 0, 4), (std::vector<std::string>{"r0", "", "", "r3", "r4"}));
}

TEST(FajnyEdit, FooterRowsStayWithinTheDataRows)
{
    auto grid = namedRows(3, 5);
    for (int ignored : {-1, 5})
        grid->SetFooterRows(ignored);
    EXPECT_EQ(grid->FooterRows(), 0);
    grid->SetFooterRows(4);
    EXPECT_EQ(grid->FooterRows(), 4);
    grid->RemoveRows(1, 2);
    // Removing two of five rows leaves three, and the footer count drops from 4 to 2 so it stays
    // below the row count.
    EXPECT_EQ(grid->FooterRows(), 2);
}

TEST(FajnyEdit, ClearingEmptiesTheRangeOnly)
{
    auto grid = namedRows(3, 5);
    grid->SetCells(7, 3, "beyond the columns");
    grid->SetCells(1, 1, "x");
    // Rows 3 and 4 are emptied in every stored cell, including column 7, which lies beyond the
    // three columns.
    EXPECT_TRUE(grid->ClearFromRow(3));
    EXPECT_EQ(column(*grid, 0, 0, 4), (std::vector<std::string>{"r0", "r1", "r2", "", ""}));
    EXPECT_EQ(grid->Cells(7, 3), "");
    // Column 0 is emptied in every row, while the "x" in column 1 stays.
    EXPECT_TRUE(grid->ClearColumns(0, 0));
    EXPECT_EQ(column(*grid, 0, 0, 2), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(grid->Cells(1, 1), "x");
}

TEST(FajnyEdit, ValidationOfAnEditedCell)
{
    struct Case {
        bool valid;
        std::string correction; // empty: the handler leaves Value
        std::string result;
    };
    // A valid entry keeps the typed text; an invalid one with no correction brings back "old", the
    // remembered value; a correction from the handler is written whether or not the entry is
    // valid.
    const Case cases[] = {
        {true, "", "typed"},
        {false, "", "old"},
        {false, "fixed", "fixed"},
        {true, "fixed", "fixed"},
    };
    for (const Case &c : cases) {
        auto grid = makeGrid(3, 4);
        grid->SetOptions(grid->Options() | goEditing);
        grid->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
        grid->SetCells(1, 1, "old");
        // The remembered value is the baseline: without this call the SetCells above would count
        // as an edit.
        grid->RememberCell(); // the owner's own writes are no edits
        std::vector<std::string> asked;
        grid->OnCellValidate = [&](int col, int row, std::string &value, bool &valid) {
            asked.push_back(std::to_string(col) + "," + std::to_string(row) + " " + value);
            if (!c.correction.empty())
                value = c.correction;
            valid = c.valid;
        };
        // Typing goes through the in-place editor, which takes the focus
        // without the grid being left.
        QTest::keyClick(grid.get(), 't');
        ASSERT_TRUE(grid->EditorMode());
        QTest::keyClicks(grid->InplaceEditor(), "yped");
        EXPECT_TRUE(asked.empty());
        // Validation runs only when the current row changes, once, for cell 1,1 with its typed
        // text.
        grid->SetRow(2);
        EXPECT_EQ(asked, std::vector<std::string>{"1,1 typed"});
        EXPECT_EQ(grid->Cells(1, 1), c.result);
        // An unchanged cell is not validated again.
        grid->SetRow(3);
        EXPECT_EQ(asked.size(), 1u);
    }
}

// Pressing Enter validates the current cell even without goEditing. A SetCells made after
// RememberCell counts as a change, and the invalid answer puts "old" back.
TEST(FajnyEdit, EnterValidatesTheCurrentCell)
{
    auto grid = makeGrid(3, 4);
    grid->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
    grid->SetCells(1, 1, "old");
    grid->RememberCell();
    int asked = 0;
    grid->OnCellValidate = [&](int, int, std::string &, bool &valid) {
        ++asked;
        valid = false;
    };
    grid->SetCells(1, 1, "new");
    QTest::keyClick(grid.get(), Qt::Key_Return);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(grid->Cells(1, 1), "old");
}

TEST(FajnyEdit, LeavingTheGridClicksOnce)
{
    QWidget window;
    // The layout gives the window ownership of grid and other, which are deleted along with
    // window.
    auto *layout = new QVBoxLayout(&window);
    auto *grid = new TFajny;
    auto *other = new QLineEdit;
    layout->addWidget(grid);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int clicks = 0;
    grid->OnClick = [&] { ++clicks; };
    grid->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
    // Moving the focus from the grid to another widget fires OnClick exactly once.
    EXPECT_EQ(clicks, 1);

    // The grid's own editor taking the focus is no leaving.
    grid->SetOptions(grid->Options() | goEditing);
    grid->setFocus();
    // F2 opens the in-place editor, which takes the focus without raising a click; moving from
    // that editor to other counts as leaving the grid and clicks once more.
    QTest::keyClick(grid, Qt::Key_F2);
    ASSERT_TRUE(grid->EditorMode());
    ASSERT_TRUE(grid->InplaceEditor()->hasFocus());
    EXPECT_EQ(clicks, 1);
    other->setFocus();
    EXPECT_EQ(clicks, 2);
}

// Removing or inserting a range at once ends where one row after another
// would: texts, heights, remembered sizes (a row hidden twice included), the
// current row and the events.
TEST(FajnyEdit, RangeEditsEqualOneRowAtATime)
{
    struct Log {
        std::vector<int> deleted, inserted;
    };
    auto prepare = [](Log &log) {
        auto grid = namedRows(3, 12);
        grid->SetRowHeights(3, 30);
        grid->SetRowHeights(8, 80);
        grid->HideRows(3, 3);
        grid->HideRows(4, 5);
        // Row 4 ends up with two entries, 0 (its height after the first hide) and then 0 again,
        // just as in the RemoveRange test.
        grid->HideRows(4, 4); // twice: a second entry of 0
        grid->HideRows(8, 9);
        // The current row lies inside the range about to be removed, so the test also checks where
        // the current row ends up.
        grid->SetRow(5);
        grid->OnRowDelete = [&log](int i) { log.deleted.push_back(i); };
        grid->OnRowInsert = [&log](int i) { log.inserted.push_back(i); };
        return grid;
    };
    auto state = [](const TFajny &grid) {
        std::vector<std::string> out;
        for (int r = 0; r < grid.RowCount(); ++r)
            out.push_back(grid.Cells(0, r) + "/" + std::to_string(grid.RowHeights(r)));
        for (const auto &e : grid.OldSizes().Entries())
            out.push_back(std::to_string(e.Kind) + ":" + std::to_string(e.Index) + "=" + std::to_string(e.OldSize));
        out.push_back("row " + std::to_string(grid.Row()));
        return out;
    };

    Log bulkLog, singleLog;
    auto bulk = prepare(bulkLog);
    auto single = prepare(singleLog);
    ASSERT_TRUE(bulk->RemoveRows(4, 6));
    // Removing from the bottom up keeps each lower index pointing at the same row, which matches
    // the order in which the bulk removal raises its events.
    for (int r = 6; r >= 4; --r)
        single->RemoveRow(r);
    EXPECT_EQ(state(*bulk), state(*single));
    EXPECT_EQ(bulkLog.deleted, singleLog.deleted);
    EXPECT_EQ(bulkLog.deleted, (std::vector<int>{6, 5, 4}));

    ASSERT_TRUE(bulk->InsertRows(2, 3));
    for (int i = 0; i < 3; ++i)
        single->InsertRow(2);
    EXPECT_EQ(state(*bulk), state(*single));
    EXPECT_EQ(bulkLog.inserted, (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(bulkLog.inserted, singleLog.inserted);
    bulk->ShowRows(0, bulk->RowCount() - 1);
    // "r8" sat at 8, moved to 5 after three removals above it, then back to 8 after three inserts
    // above it; its entry of 80 moved along with it.
    EXPECT_EQ(bulk->Cells(0, 8), "r8");
    EXPECT_EQ(bulk->RowHeights(8), 80); // hidden before both edits
}
