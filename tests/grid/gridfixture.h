#pragma once
// A shown TFajny of a known size for the grid tests, and Windows-1250 text
// from UTF-8 literals.
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "grid/fajny.h"
#include "platform/qtext.h"

// UTF-8 source text as the grid holds it.
inline std::string cp(const char *utf8)
{
    return fromQString(QString::fromUtf8(utf8));
}

constexpr int kRowHeight = 20;
constexpr int kColWidth = 60;

inline std::unique_ptr<TFajny> makeGrid(int cols, int rows, int fixedCols = 1, int fixedRows = 1)
{
    auto grid = std::make_unique<TFajny>();
    grid->setFrameShape(QFrame::NoFrame);
    grid->SetScrollBars(TScrollStyle::ssNone);
    grid->SetDefaultRowHeight(kRowHeight);
    grid->SetDefaultColWidth(kColWidth);
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetFixedCols(fixedCols);
    grid->SetFixedRows(fixedRows);
    grid->resize(cols * (kColWidth + 1) + 20, 400);
    grid->show();
    grid->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(grid.get()));
    return grid;
}

// Column col from row `from` on.
inline void setColumn(TFajny &grid, int col, int from, const std::vector<std::string> &texts)
{
    for (size_t i = 0; i < texts.size(); ++i)
        grid.SetCells(col, from + int(i), texts[i]);
}

inline std::vector<std::string> column(const TFajny &grid, int col, int from, int to)
{
    std::vector<std::string> out;
    for (int r = from; r <= to; ++r)
        out.push_back(grid.Cells(col, r));
    return out;
}
