/*
 * Tests the column sort of the TFajny grid: how the key kind is detected, stable ascending and
 * descending order, letter case, header clicks and the events they fire, footer rows, the cases
 * that refuse to sort, where the current row ends up, undoing a sort from the remembered order,
 * the sort glyph, and comparisons that are inconsistent, absent or throwing. Each test builds a
 * fresh shown grid through keyedGrid, whose column 2 tags every row with its starting position, so
 * marks can tell where each row went. Sorts are started either by SortByColumn with explicit
 * TSortOptions or by mouse clicks on the header row.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <algorithm>
#include <stdexcept>

#include "gridfixture.h"

namespace {

// A grid of one fixed row and column; the sort column 1 holds the keys and
// column 2 marks each row's original position ("r1", "r2", ...).
std::unique_ptr<TFajny> keyedGrid(const std::vector<std::string> &keys, int extraRows = 0)
{
    // Three columns (the fixed one, the keys and the marks) and one header row; three keys with no
    // extra rows give four rows, with the keys in rows 1 to 3.
    auto grid = makeGrid(3, 1 + int(keys.size()) + extraRows);
    setColumn(*grid, 1, 1, keys);
    // Extra rows get marks but empty keys, so they can still be told apart after a sort.
    for (int r = 1; r < grid->RowCount(); ++r)
        grid->SetCells(2, r, "r" + std::to_string(r));
    return grid;
}

std::vector<std::string> marks(const TFajny &grid)
{
    // Every row below the header, footer rows included, so a test sees the whole permutation.
    return column(grid, 2, 1, grid.RowCount() - 1);
}

TSortOptions descending()
{
    // Only the direction differs from a default TSortOptions.
    TSortOptions o;
    o.Direction = sdDescending;
    return o;
}

bool sameGlyph(const QImage &shown, const QString &resource)
{
    // A resource that fails to load gives a null image and so a mismatch, as does any difference
    // in size.
    const QImage source = QImage(resource).convertToFormat(QImage::Format_ARGB32);
    if (source.isNull() || shown.size() != source.size())
        return false;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb s = source.pixel(x, y);
            // Cyan in the source, compared on RGB only, marks a transparent spot where the shown
            // pixel must have alpha 0; every other pixel must equal the source exactly, alpha
            // included.
            const bool transparent = (s & RGB_MASK) == (qRgb(0, 255, 255) & RGB_MASK);
            if (transparent ? qAlpha(shown.pixel(x, y)) != 0 : shown.pixel(x, y) != s)
                return false;
        }
    return true;
}

} // namespace

TEST(FajnySort, DetectsTheKindAndSortsByIt)
{
    struct Case {
        std::vector<std::string> keys;
        TSortKind kind;
        std::vector<std::string> sorted;
    };
    // Each case gives the keys from row 1 down, the kind DetectSortKind must report and the column
    // after an ascending sort. With one empty cell the numbers sort as text, so "100" comes before
    // "9"; the third case expects a comma decimal, an exponent and surrounding spaces all to read
    // as numbers: -2 < 1.5 < 3 < 10.
    const Case cases[] = {
        {{"10", "9", "100"}, skNumber, {"9", "10", "100"}},
        // One empty cell makes the column text.
        {{"10", "", "100", "9"}, skString, {"", "10", "100", "9"}},
        {{"1,5", "-2", "1E1", " 3 "}, skNumber, {"-2", "1,5", " 3 ", "1E1"}},
        {{"2024-03-05", "2023-12-31", "2024-03-05 10:00", "2024-2-29"},
         skDateTime,
         {"2023-12-31", "2024-2-29", "2024-03-05", "2024-03-05 10:00"}},
        // A time alone reads as that time of day 0.
        {{"10:30", "9:05", "23:59:59"}, skDateTime, {"9:05", "10:30", "23:59:59"}},
        // Polish collation of the upper-cased texts: L < Ł < M.
        {{cp("Łoś"), cp("Lis"), cp("mucha"), cp("łania")},
         skString,
         {cp("Lis"), cp("łania"), cp("Łoś"), cp("mucha")}},
    };
    for (const Case &c : cases) {
        auto grid = keyedGrid(c.keys);
        // The first key is streamed so a failure shows which case it was.
        EXPECT_EQ(grid->DetectSortKind(1), c.kind) << c.keys[0];
        // Default options: the sort is expected to follow the kind just detected.
        grid->SortByColumn(1, TSortOptions());
        EXPECT_EQ(column(*grid, 1, 1, int(c.keys.size())), c.sorted) << c.keys[0];
    }
}

TEST(FajnySort, EqualKeysKeepTheirOrderInBothDirections)
{
    // Rows 3 and 7 hold equal keys.
    for (const TSortOptions &options : {TSortOptions(), descending()}) {
        // Rows 3 and 7 both hold b, so a stable sort keeps r3 ahead of r7 in both directions;
        // reversing the ascending result to get descending order would fail this.
        auto grid = keyedGrid({"d", "a", "b", "f", "c", "e", "b", "g"});
        grid->SortByColumn(1, options);
        const std::vector<std::string> order = marks(*grid);
        const auto r3 = std::find(order.begin(), order.end(), "r3");
        const auto r7 = std::find(order.begin(), order.end(), "r7");
        // Iterators into the same vector compare by position, so this checks that r3 ends up above
        // r7.
        EXPECT_LT(r3, r7) << int(options.Direction);
        EXPECT_EQ(grid->SortDirection(), options.Direction);
        EXPECT_EQ(grid->SortColumn(), 1);
    }
    // Distinct keys check that descending really reverses the order: b a c becomes c b a.
    auto grid = keyedGrid({"b", "a", "c"});
    grid->SortByColumn(1, descending());
    EXPECT_EQ(column(*grid, 1, 1, 3), (std::vector<std::string>{"c", "b", "a"}));
}

TEST(FajnySort, LetterCaseFollowsMatchCase)
{
    TSortOptions options;
    auto grid = keyedGrid({"ALA", "ala", "Ala"});
    grid->SortByColumn(1, options);
    // Without MatchCase the three spellings compare equal, so the rows keep their starting order.
    EXPECT_EQ(marks(*grid), (std::vector<std::string>{"r1", "r2", "r3"}));

    options.MatchCase = true;
    grid = keyedGrid({"ALA", "ala", "Ala"});
    grid->SortByColumn(1, options);
    // The Polish collation puts the lower-case form first.
    EXPECT_EQ(column(*grid, 1, 1, 3), (std::vector<std::string>{"ala", "Ala", "ALA"}));
}

TEST(FajnySort, HeaderClicks)
{
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int row;
        bool sortOnClick;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> unsorted{"b", "c", "a"};
    // Only a plain left or right click on the header cell of column 1 sorts, ascending or
    // descending. A Ctrl, Shift or Alt modifier, a click on data row 2, or SortOnClick off all
    // leave b c a as it was.
    const Case cases[] = {
        {Qt::LeftButton, {}, 0, true, {"a", "b", "c"}},
        {Qt::RightButton, {}, 0, true, {"c", "b", "a"}},
        {Qt::LeftButton, Qt::ControlModifier, 0, true, unsorted},
        {Qt::RightButton, Qt::ShiftModifier, 0, true, unsorted},
        {Qt::LeftButton, Qt::AltModifier, 0, true, unsorted},
        {Qt::LeftButton, {}, 2, true, unsorted},
        {Qt::LeftButton, {}, 0, false, unsorted},
    };
    for (const Case &c : cases) {
        auto grid = keyedGrid(unsorted);
        grid->SetSortOnClick(c.sortOnClick);
        grid->setFocus();
        // CellRect(1, row) centres the click in column 1's cell of that row, row 0 being the
        // header.
        QTest::mouseClick(grid->viewport(), c.button, c.modifiers, grid->CellRect(1, c.row).center());
        EXPECT_EQ(column(*grid, 1, 1, 3), c.expected) << c.button << " " << c.modifiers << " row " << c.row;
    }
}

TEST(FajnySort, HeaderClickEventsInOrder)
{
    auto grid = keyedGrid({"b", "a"});
    // The press could now start a column move, yet the click must still sort.
    grid->SetOptions(grid->Options() | goColMoving); // a press on a header starts a move
    grid->SetCaseSensitive(true);
    std::vector<std::string> calls;
    // SetCaseSensitive(true) shows up as MatchCase in the options handed to OnClickSort, and the
    // direction this handler sets carries into the sort it starts.
    grid->OnClickSort = [&](int col, int row, TSortOptions &o) {
        calls.push_back("click " + std::to_string(col) + "," + std::to_string(row));
        EXPECT_TRUE(o.MatchCase);
        o.Direction = sdDescending;
    };
    grid->OnBeginSort = [&](int, TSortOptions &o) {
        calls.push_back("begin");
        // By the time OnBeginSort runs, Kind is already resolved to text for the keys b and a.
        EXPECT_EQ(o.Kind, skString);
        EXPECT_EQ(o.Direction, sdDescending);
    };
    grid->OnEndSort = [&](int) { calls.push_back("end"); };
    grid->OnMouseUp = [&](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { calls.push_back("up"); };
    grid->setFocus();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 0).center());
    // The click handler runs first, then the sort's begin and end, all before OnMouseUp.
    EXPECT_EQ(calls, (std::vector<std::string>{"click 1,0", "begin", "end", "up"}));
    EXPECT_EQ(grid->SortDirection(), sdDescending);
}

TEST(FajnySort, FooterRowsStayUnlessSortFooter)
{
    for (bool sortFooter : {false, true}) {
        auto grid = keyedGrid({"c", "b", "a"});
        // With one footer row, the last row (key a) is the footer. Unless SortFooter is set, only
        // c and b are sorted, giving b c a.
        grid->SetFooterRows(1);
        grid->SetSortFooter(sortFooter);
        grid->SortByColumn(1, TSortOptions());
        const std::vector<std::string> expected =
            sortFooter ? std::vector<std::string>{"a", "b", "c"} : std::vector<std::string>{"b", "c", "a"};
        EXPECT_EQ(column(*grid, 1, 1, 3), expected) << sortFooter;
    }
}

TEST(FajnySort, TooFewRowsAndAnOpenEditorPreventTheSort)
{
    auto grid = keyedGrid({"x"});
    int begun = 0;
    grid->OnBeginSort = [&](int, TSortOptions &) { ++begun; };
    // A single data row leaves nothing to sort, so OnBeginSort never runs and SortColumn keeps 1,
    // although column 2 was asked for.
    grid->SortByColumn(2, TSortOptions());
    EXPECT_EQ(begun, 0);
    EXPECT_EQ(grid->SortColumn(), 1); // not even the mark moves

    grid = keyedGrid({"b", "a"});
    grid->OnBeginSort = [&](int, TSortOptions &) { ++begun; };
    // begun is still 0 from the first half, so any OnBeginSort call while the editor is open would
    // show up here.
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetEditorMode(true);
    ASSERT_TRUE(grid->EditorMode());
    grid->SortByColumn(1, TSortOptions());
    EXPECT_EQ(begun, 0);
    EXPECT_EQ(grid->Cells(1, 1), "b");
}

TEST(FajnySort, TheCurrentRowFollowsItsContents)
{
    // Keys d b c a: row 3 holds c, and the ascending result a b c d leaves it in row 3.
    auto grid = keyedGrid({"d", "b", "c", "a"});
    grid->SetCol(2);
    grid->SetRow(3); // "c"
    int clicks = 0;
    grid->OnClick = [&] { ++clicks; };
    grid->SortByColumn(1, TSortOptions());
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Cells(1, grid->Row()), "c");
    // After that sort, row 1 holds a; the descending sort d c b a moves it to row 4, the column
    // stays 2, and OnClick fires once for the row change.
    grid->SetRow(1); // "a"
    clicks = 0;
    grid->SortByColumn(1, descending());
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->Cells(1, grid->Row()), "a");
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(clicks, 1);
}

TEST(FajnySort, UnsortRestoresThePreviousOrder)
{
    // Runs without and with a footer row; with one, z in row 5 stays put, and only four rows are
    // sorted and remembered.
    for (int footer : {0, 1}) {
        auto grid = keyedGrid({"d", "b", "c", "a", "z"});
        grid->SetFooterRows(footer);
        const std::vector<std::string> before = marks(*grid);
        grid->SetRow(2); // "b"
        grid->SortByColumn(1, descending());
        // The sort must change the order, or the restore check below would pass trivially.
        ASSERT_NE(marks(*grid), before);
        EXPECT_TRUE(grid->SortMemoryValid());
        // One remembered entry per sorted row: 5 without a footer, 4 with one.
        EXPECT_EQ(int(grid->SortList().size()), 5 - footer);
        grid->Unsort();
        EXPECT_EQ(marks(*grid), before) << footer;
        // Unsort also returns the current row to row 2, where b started.
        EXPECT_EQ(grid->Row(), 2);
        EXPECT_TRUE(grid->SortList().empty());
    }
}

TEST(FajnySort, SortMemoryGoesStaleWithTheRowCount)
{
    auto grid = keyedGrid({"b", "a", "c"});
    grid->SortByColumn(1, TSortOptions());
    ASSERT_EQ(grid->SortList().size(), 3u);
    // Entries come in sorted order, each with the row it came from: a, the smallest key, began in
    // row 2.
    EXPECT_EQ(grid->SortList()[0].Text, "a");
    EXPECT_EQ(grid->SortList()[0].Row, 2);
    // A changed row count makes the remembered order stale and empties it; Unsort then leaves the
    // four data rows as they are.
    grid->InsertRow(2);
    EXPECT_FALSE(grid->SortMemoryValid());
    EXPECT_TRUE(grid->SortList().empty());
    const std::vector<std::string> now = column(*grid, 1, 1, 4);
    grid->Unsort();
    EXPECT_EQ(column(*grid, 1, 1, 4), now);
}

TEST(FajnySort, GlyphFollowsSymbolAndDirection)
{
    auto grid = keyedGrid({"b", "a", "c"});
    // No glyph exists before any sort under the default symbol.
    EXPECT_TRUE(grid->SortGlyph().isNull());
    grid->SetSortSymbol(sgGlyph);
    grid->SortByColumn(1, descending());
    EXPECT_TRUE(sameGlyph(grid->SortGlyph(), QStringLiteral(":/SORTZA")));
    // Switching the symbol redraws the glyph for the current direction without sorting again.
    grid->SetSortSymbol(sgArrow);
    EXPECT_TRUE(sameGlyph(grid->SortGlyph(), QStringLiteral(":/SORTDN")));
    EXPECT_EQ(grid->SortGlyph().size(), QSize(8, 7));

    // Clearing the rows brings the ascending glyph back.
    grid->SetSortSymbol(sgGlyph);
    // ClearAll also resets the direction to ascending, which selects the ascending glyphs.
    EXPECT_TRUE(grid->ClearAll());
    EXPECT_EQ(grid->SortDirection(), sdAscending);
    EXPECT_TRUE(sameGlyph(grid->SortGlyph(), QStringLiteral(":/SORTAZ")));
    EXPECT_EQ(grid->SortGlyph().size(), QSize(16, 16));
    grid->SetSortSymbol(sgArrow);
    EXPECT_TRUE(sameGlyph(grid->SortGlyph(), QStringLiteral(":/SORTUP")));
}

TEST(FajnySort, InconsistentComparisonsStillGiveAPermutation)
{
    // Keys that do not convert compare equal to everything under a requested
    // number kind: no consistent order exists, but no row may be lost.
    std::vector<std::string> keys;
    // Every third key is x followed by its index; the rest are (i * 7919) % 101. For i = 0, 1, 2
    // this gives x0, 41 and 82.
    for (int i = 0; i < 300; ++i)
        keys.push_back(i % 3 == 0 ? "x" + std::to_string(i) : std::to_string((i * 7919) % 101));
    auto grid = keyedGrid(keys);
    // Both lists are sorted before comparing, so the check is that the same marks remain, each
    // exactly once, in whatever order.
    std::vector<std::string> before = marks(*grid);
    TSortOptions options;
    // Forcing the number kind makes each x key compare equal to every number, while numbers still
    // order among themselves, so the comparison is not transitive.
    options.Kind = skNumber;
    grid->SortByColumn(1, options);
    std::vector<std::string> after = marks(*grid);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);

    options.Kind = skCustom;
    // Returns -1 whenever a has odd length and b's size otherwise, so two odd-length keys each
    // compare below the other; this sort starts from the previous result.
    options.CompareFunc = [](const std::string &a, const std::string &b) { return a.size() % 2 ? -1 : int(b.size()); };
    grid->SortByColumn(1, options);
    after = marks(*grid);
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
}

TEST(FajnySort, CustomComparison)
{
    auto grid = keyedGrid({"ccc", "a", "bb"});
    TSortOptions options;
    options.Kind = skCustom;
    options.MatchCase = true;
    std::vector<std::string> seen;
    options.CompareFunc = [&](const std::string &a, const std::string &b) {
        seen.push_back(a);
        // A three-way result as strcmp gives: negative, zero or positive. Comparing by length
        // yields a, bb, ccc.
        return int(a.size()) - int(b.size());
    };
    grid->SortByColumn(1, options);
    EXPECT_EQ(column(*grid, 1, 1, 3), (std::vector<std::string>{"a", "bb", "ccc"}));
    // Shows the function was really called.
    EXPECT_FALSE(seen.empty());

    // No comparison at all: every pair is equal and the rows stay.
    options.CompareFunc = nullptr;
    grid->SortByColumn(1, options);
    EXPECT_EQ(column(*grid, 1, 1, 3), (std::vector<std::string>{"a", "bb", "ccc"}));
}

TEST(FajnySort, AFailedComparisonLeavesTheRows)
{
    auto grid = keyedGrid({"c", "a", "b"});
    TSortOptions options;
    options.Kind = skCustom;
    options.CompareFunc = [](const std::string &, const std::string &) -> int { throw std::runtime_error("no"); };
    // The exception from CompareFunc comes out of SortByColumn as it was thrown, the rows stay c a
    // b, and no sort memory is kept.
    EXPECT_THROW(grid->SortByColumn(1, options), std::runtime_error);
    EXPECT_EQ(column(*grid, 1, 1, 3), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_FALSE(grid->SortMemoryValid());
}
