// Cells that refer to a loaded list's texts instead of holding copies: they
// must behave exactly as written cells do, keep their texts alive for as long
// as any cell refers to them, and let go of them when the grid is emptied.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/grid/gridfixture.h"

namespace {

using Texts = std::vector<std::string>;

// A loaded list as a result set holds it: texts that never change, owned by
// something the grid keeps alive.
struct LoadedTexts {
    std::vector<std::string> texts;
};

const std::vector<Texts> kRows = {
    {"3", "2024-05-01", cp("Łukasz"), "Rozwód"},
    {"1", "2023-12-24", "adamski", cp("Spadek po ojcu, Kraków")},
    {"2", "2025-01-02", "Zenon", "Najem lokalu"},
    {"10", "2023-01-15", cp("Żak-Wróblewska"), "Odszkodowanie"},
};

// Fills rows 1.. of a grid with kRows, as written texts or as shared ones.
std::weak_ptr<LoadedTexts> fill(TFajny &grid, bool shared)
{
    if (!shared) {
        for (size_t r = 0; r < kRows.size(); ++r)
            for (size_t c = 0; c < kRows[r].size(); ++c)
                grid.SetCells(int(c) + 1, int(r) + 1, kRows[r][c]);
        return {};
    }
    auto loaded = std::make_shared<LoadedTexts>();
    for (const Texts &row : kRows)
        loaded->texts.insert(loaded->texts.end(), row.begin(), row.end());
    grid.ShareTexts(loaded);
    size_t i = 0;
    for (size_t r = 0; r < kRows.size(); ++r)
        for (size_t c = 0; c < kRows[r].size(); ++c)
            grid.SetCellsShared(int(c) + 1, int(r) + 1, loaded->texts[i++]);
    return loaded;
}

std::vector<Texts> allCells(const TFajny &grid)
{
    std::vector<Texts> out;
    for (int r = 0; r < grid.RowCount() + 1; ++r)
        out.push_back(grid.Rows(r));
    return out;
}

} // namespace

TEST(FajnyShared, LoadedCellsBehaveAsWrittenOnes)
{
    struct Step {
        const char *name;
        std::function<void(TFajny &)> run;
    };
    TSortOptions byClient;
    const std::vector<Step> steps = {
        {"sort by client", [&](TFajny &g) { g.SortByColumn(3, byClient); }},
        {"sort by number", [](TFajny &g) { g.SortByColumn(1, TSortOptions{}); }},
        {"sort by date descending", [](TFajny &g) {
             TSortOptions o;
             o.Direction = sdDescending;
             g.SortByColumn(2, o);
         }},
        {"unsort", [](TFajny &g) {
             g.SortByColumn(4, TSortOptions{});
             g.Unsort();
         }},
        {"hide and show columns", [](TFajny &g) {
             g.HideColumns(2, 3);
             g.ShowColumns(2, 3);
         }},
        {"hide rows", [](TFajny &g) { g.HideRows(2, 3); }},
        {"move a row", [](TFajny &g) { g.MoveRowTo(4, 1); }},
        {"move a column", [](TFajny &g) { g.MoveColumn(4, 1); }},
        {"insert and remove rows", [](TFajny &g) {
             g.InsertRows(2, 2);
             g.RemoveRows(1, 1);
         }},
        {"delete a column", [](TFajny &g) { g.DeleteColumn(2); }},
        {"write over a cell", [](TFajny &g) { g.SetCells(3, 2, "Nowak"); }},
        {"empty a cell", [](TFajny &g) { g.SetCells(4, 1, ""); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        auto written = makeGrid(5, 5);
        auto loaded = makeGrid(5, 5);
        fill(*written, false);
        const auto owner = fill(*loaded, true);
        ASSERT_EQ(allCells(*loaded), allCells(*written));
        step.run(*written);
        step.run(*loaded);
        EXPECT_EQ(allCells(*loaded), allCells(*written));
        EXPECT_FALSE(owner.expired());
    }
}

TEST(FajnyShared, SearchFindsLoadedTextsAsWrittenOnes)
{
    for (bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "loaded" : "written");
        auto grid = makeGrid(5, 5);
        fill(*grid, shared);
        grid->SetSearchSubstring(true);
        int col = 0, row = 0;
        ASSERT_TRUE(grid->FindFirst("kRAK", true, col, row));
        EXPECT_EQ(col, 4);
        EXPECT_EQ(row, 2);
        EXPECT_FALSE(grid->FindNext(col, row));
    }
}

TEST(FajnyShared, AWrittenCellHoldsItsOwnTextAndTheOthersStillReferToTheList)
{
    auto grid = makeGrid(5, 5);
    std::weak_ptr<LoadedTexts> owner = fill(*grid, true);
    const std::string *loadedClient = &grid->Cells(3, 1);

    grid->SetCells(3, 1, "Nowak");
    EXPECT_EQ(grid->Cells(3, 1), "Nowak");
    // The list's own text is untouched: no cell wrote through to it.
    EXPECT_EQ(*loadedClient, cp("Łukasz"));
    EXPECT_EQ(grid->Cells(3, 2), "adamski");
    EXPECT_EQ(&grid->Cells(3, 2), &owner.lock()->texts[6]);

    // A copy of the grid's row is a copy, not a second reference.
    Texts row = grid->Rows(2);
    row[3] = "zmienione";
    EXPECT_EQ(grid->Cells(3, 2), "adamski");
}

TEST(FajnyShared, TheListLivesAsLongAsAnyCellMayReferToIt)
{
    struct Emptying {
        const char *name;
        std::function<void(TFajny &)> run;
    };
    const std::vector<Emptying> ways = {
        {"ClearAll", [](TFajny &g) { g.ClearAll(); }},
        {"ClearCells", [](TFajny &g) { g.ClearCells(); }},
        {"no rows left", [](TFajny &g) { g.SetRowCount(0); }},
        {"every row removed", [](TFajny &g) {
             g.SetFixedRows(0);
             g.DeleteRowRange(0, g.RowCount() - 1);
         }},
    };
    for (const Emptying &way : ways) {
        SCOPED_TRACE(way.name);
        auto grid = makeGrid(5, 5);
        std::weak_ptr<LoadedTexts> owner = fill(*grid, true);
        // Only the grid holds the list now; every cell still reads it.
        ASSERT_FALSE(owner.expired());
        EXPECT_EQ(grid->Rows(4)[3], cp("Żak-Wróblewska"));
        grid->SetCells(3, 4, "Nowak");
        grid->RemoveRows(1, 1);
        EXPECT_FALSE(owner.expired());
        EXPECT_EQ(grid->Cells(3, 1), "adamski");

        way.run(*grid);
        EXPECT_TRUE(owner.expired());
        EXPECT_EQ(grid->Cells(3, 1), "");
    }
}
