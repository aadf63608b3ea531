#include <gtest/gtest.h>

#include <utility>

#include "gridfixture.h"

namespace {

using Cell = std::pair<int, int>;

// Every match of a search from its start to the end, and what the exhausted
// search answers after that.
std::vector<Cell> allMatches(TFajny &grid, const std::string &text, bool rowWise)
{
    std::vector<Cell> found;
    int col = 0, row = 0;
    for (bool ok = grid.FindFirst(text, rowWise, col, row); ok; ok = grid.FindNext(col, row))
        found.emplace_back(col, row);
    EXPECT_EQ(Cell(col, row), Cell(-1, -1));
    EXPECT_FALSE(grid.FindNext(col, row));
    EXPECT_EQ(Cell(col, row), Cell(-1, -1));
    return found;
}

} // namespace

TEST(FajnySearch, VisitsRowWiseOrColumnWiseWithoutWrapping)
{
    auto grid = makeGrid(4, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            grid->SetCells(c, r, "x");
    grid->SetCol(2);
    grid->SetRow(2);

    EXPECT_EQ(allMatches(*grid, "x", true),
              (std::vector<Cell>{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(allMatches(*grid, "x", false),
              (std::vector<Cell>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}));
    EXPECT_EQ(allMatches(*grid, "y", true), std::vector<Cell>{});
    // Searching never moves the current cell.
    EXPECT_EQ(Cell(grid->Col(), grid->Row()), Cell(2, 2));

    int col = 0, row = 0;
    EXPECT_TRUE(grid->FindFirstInRow("x", 2, col, row));
    EXPECT_EQ(Cell(col, row), Cell(1, 2));
    EXPECT_TRUE(grid->FindNext(col, row));
    EXPECT_TRUE(grid->FindNext(col, row));
    EXPECT_EQ(Cell(col, row), Cell(3, 2));
    EXPECT_FALSE(grid->FindNext(col, row));
    EXPECT_TRUE(grid->FindFirstInCol("x", 3, col, row));
    EXPECT_EQ(Cell(col, row), Cell(3, 1));
    EXPECT_TRUE(grid->FindNext(col, row));
    EXPECT_EQ(Cell(col, row), Cell(3, 2));
}

TEST(FajnySearch, MatchingModes)
{
    struct Case {
        bool substring;
        TMSortType keyType;
        int keyPos, keyLen;
        std::string cell, text;
        bool found;
    };
    const Case cases[] = {
        {true, soString, 1, INT_MAX, "KOWALSKI", "kow", true},
        {true, soString, 1, INT_MAX, "Jan Kowalski", "KOWAL", true},
        // Only the ASCII letters fold in substring mode.
        {true, soString, 1, INT_MAX, cp("ŁÓDŹ"), cp("łódź"), false},
        {true, soString, 1, INT_MAX, cp("ul. Łódzka"), cp("Łódz"), true},
        {true, soStringCaseSensitive, 1, INT_MAX, "KOWALSKI", "kow", false},
        {true, soStringCaseSensitive, 1, INT_MAX, "Kowalski", "owal", true},
        {true, soString, 1, INT_MAX, "abc", "", false},
        {true, soString, 1, INT_MAX, "ab", "abc", false},
        // Whole-key mode: the locale folds every letter.
        {false, soString, 1, INT_MAX, cp("ŁÓDŹ"), cp("łódź"), true},
        {false, soString, 1, INT_MAX, "KOWALSKI", "kow", false},
        {false, soStringCaseSensitive, 1, INT_MAX, "ABCDEF", "ABCDEF", true},
        {false, soStringCaseSensitive, 1, INT_MAX, "ABCDEF", "abcdef", false},
        {false, soString, 3, 2, "ABCDEF", "cd", true},
        {false, soString, 3, 2, "ABCDEF", "CDE", false},
        {false, soString, 0, 2, "ABCDEF", "AB", true},
        {false, soString, 5, 10, "ABCDEF", "EF", true},
        {false, soString, 9, 2, "ABCDEF", "", true},
        {false, soString, 1, 0, "ABCDEF", "", true},
    };
    for (const Case &c : cases) {
        auto grid = makeGrid(3, 3);
        grid->SetCells(1, 1, c.cell);
        grid->SetCells(2, 1, "-");
        grid->SetCells(1, 2, "-");
        grid->SetCells(2, 2, "-");
        grid->SetSearchSubstring(c.substring);
        grid->SetKeyType(c.keyType);
        grid->SetKeyPos(c.keyPos);
        grid->SetKeyLen(c.keyLen);
        int col = 0, row = 0;
        EXPECT_EQ(grid->FindFirst(c.text, true, col, row), c.found) << c.cell << " / " << c.text;
        EXPECT_EQ(Cell(col, row), c.found ? Cell(1, 1) : Cell(-1, -1)) << c.cell << " / " << c.text;
    }
}

TEST(FajnySearch, SubstringsAnywhereInLongTexts)
{
    // The needle at every place around the 16-byte steps of the scan, in
    // either case, and near misses that share its first and last letters.
    const std::string filler = cp(". zażółć gęślą jaźń, @[`{ ") + std::string(80, '.');
    const std::vector<std::string> misses{"xyq", "x-z", "yz", "xy-"};
    for (size_t at : {size_t(0), size_t(1), size_t(14), size_t(15), size_t(16), size_t(17), size_t(31),
                      size_t(32), size_t(47), size_t(60), size_t(filler.size())}) {
        std::string text = filler;
        text.insert(at, "XyZ");
        auto grid = makeGrid(3, 3);
        grid->SetSearchSubstring(true);
        grid->SetCells(2, 2, text);
        int col = 0, row = 0;
        EXPECT_TRUE(grid->FindFirst("xyz", true, col, row)) << at;
        EXPECT_FALSE(grid->FindFirst("xyzz", true, col, row)) << at;
        grid->SetKeyType(soStringCaseSensitive);
        EXPECT_FALSE(grid->FindFirst("xyz", true, col, row)) << at;
        EXPECT_TRUE(grid->FindFirst("XyZ", true, col, row)) << at;
        EXPECT_TRUE(grid->FindFirst(text, true, col, row)) << at;
        grid->SetKeyType(soString);
        for (const std::string &miss : misses) {
            std::string near = filler;
            near.insert(at, miss);
            grid->SetCells(2, 2, near);
            EXPECT_FALSE(grid->FindFirst("xyz", true, col, row)) << at << " " << miss;
        }
    }
}

TEST(FajnySearch, AreaLeavesOutTheFixedCellsUnlessUseFixed)
{
    auto grid = makeGrid(5, 4, 2, 1);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            if (r < 1 || c < 2)
                grid->SetCells(c, r, "needle");
    grid->SetCells(4, 3, "needle");
    grid->SetColWidths(4, 0); // hidden columns are searched all the same
    grid->SetSearchSubstring(true);

    EXPECT_EQ(allMatches(*grid, "needle", true), (std::vector<Cell>{{4, 3}}));
    grid->SetUseFixed(hfYes);
    const std::vector<Cell> withFixed = allMatches(*grid, "needle", true);
    ASSERT_FALSE(withFixed.empty());
    EXPECT_EQ(withFixed.front(), Cell(0, 0));
    EXPECT_EQ(withFixed.size(), 5u + 3u * 2u + 1u);
}

TEST(FajnySearch, StateBeforeAndAfterSearching)
{
    auto grid = makeGrid(3, 3);
    int col = 5, row = 5;
    EXPECT_FALSE(grid->SearchExists());
    EXPECT_FALSE(grid->FindNext(col, row));
    EXPECT_EQ(Cell(col, row), Cell(-1, -1));

    // The last cell of the area matches: found, then nothing more.
    grid->SetCells(2, 2, "end");
    EXPECT_TRUE(grid->FindFirst("end", true, col, row));
    EXPECT_TRUE(grid->SearchExists());
    EXPECT_EQ(Cell(col, row), Cell(2, 2));
    EXPECT_FALSE(grid->FindNext(col, row));
    EXPECT_EQ(Cell(col, row), Cell(-1, -1));

    // A grid with no data rows has nothing to search, not even the empty text.
    grid->SetRowCount(1);
    EXPECT_FALSE(grid->FindFirst("", true, col, row));
    EXPECT_EQ(Cell(col, row), Cell(-1, -1));
}

// A search over a long list is shared out among threads: whatever the
// threads do, the matches come in search order, from the first cell on and
// from the one after each match, exactly as a search cell by cell finds them.
TEST(FajnySearch, ALongListGivesTheMatchesInOrder)
{
    constexpr int kCols = 10, kRows = 40000;
    auto grid = makeGrid(kCols, kRows);
    std::vector<Cell> marked;
    // Matches in many blocks of work, a cluster of them close together, and
    // the last cell.
    for (int k = 3001; k < kCols * kRows; k += 3001)
        marked.emplace_back(k % kCols, k / kCols);
    for (int row = 20000; row < 20003; ++row)
        marked.emplace_back(4, row);
    marked.emplace_back(kCols - 1, kRows - 1);
    for (const auto &[col, row] : marked)
        grid->SetCells(col, row, "ab x cd");
    grid->SetCells(5, 100, "ab y cd");
    grid->SetSearchSubstring(true);

    for (bool rowWise : {true, false}) {
        SCOPED_TRACE(rowWise ? "by rows" : "by columns");
        std::vector<Cell> expected;
        for (int outer = 1; outer < (rowWise ? kRows : kCols); ++outer)
            for (int inner = 1; inner < (rowWise ? kCols : kRows); ++inner) {
                const Cell cell = rowWise ? Cell(inner, outer) : Cell(outer, inner);
                if (grid->Cells(cell.first, cell.second).find('x') != std::string::npos)
                    expected.push_back(cell);
            }
        ASSERT_GT(expected.size(), 100u);
        EXPECT_EQ(allMatches(*grid, "X", rowWise), expected);
    }
    EXPECT_EQ(allMatches(*grid, "y", true), (std::vector<Cell>{{5, 100}}));
    EXPECT_EQ(allMatches(*grid, "z", false), std::vector<Cell>{});
}
