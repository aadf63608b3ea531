// TStringGrid: the cell texts and the structural changes: moving, deleting
// and inserting rows and columns.
#include "platform/stringgrid.h"

#include <QLineEdit>
#include <algorithm>
#include <stdexcept>

namespace {

// Raises std::out_of_range. The writers and the structural changes call it for negative indices
// and for indices past the row or column count, before they change anything.
[[noreturn]] void indexOutOfRange()
{
    throw std::out_of_range("Grid index out of range");
}

// Where an index ends up when the element at from moves to to.
int movedIndex(int index, int from, int to)
{
    // Example of moving the element at 2 to 5: index 2 becomes 5, indices 3 to 5 each drop by one
    // (4 becomes 3), and 6 stays. Moving 5 to 2 instead takes 5 to 2 and raises indices 2 to 4 by
    // one.
    if (index == from)
        return to;
    if (from < to && index > from && index <= to)
        return index - 1;
    if (to < from && index >= to && index < from)
        return index + 1;
    return index;
}

// Where an index ends up when first .. last go: one removal after another
// takes an index inside the range to first.
int indexAfterRemoval(int index, int first, int last)
{
    // Example with first 3 and last 5: index 7 becomes 4, index 4 becomes 3 and index 2 stays. An
    // index inside a range at the very end can land on a row that is gone, so the callers run
    // clampCurrent afterwards.
    if (index > last)
        return index - (last - first + 1);
    return std::min(index, first);
}

} // namespace

// ---- Cells -----------------------------------------------------------------

const std::string &TStringGrid::Cells(int col, int row) const
{
    // Reading never grows the storage. Stored rows may be fewer than rowCount_, and each row may
    // be shorter than colCount_. Anything not stored reads as the shared empty text.
    if (col < 0 || row < 0 || size_t(row) >= cells_.size())
        return TCellText::empty();
    const auto &line = cells_[size_t(row)];
    return size_t(col) < line.size() ? line[size_t(col)].text() : TCellText::empty();
}

// Gives the cell to write, growing the row list and the row as needed. With empty set, a cell that
// is not stored yet gives nullptr, because it already reads as empty and storing it would only use
// memory.
TCellText *TStringGrid::cellForWriting(int col, int row, bool empty)
{
    if (col < 0 || row < 0)
        indexOutOfRange();
    if (size_t(row) >= cells_.size()) {
        if (empty)
            return nullptr;
        // A list is written row by row: room for all rows at once spares
        // moving every row again and again while it grows.
        cells_.reserve(std::max(size_t(row) + 1, size_t(rowCount_)));
        cells_.resize(size_t(row) + 1);
    }
    auto &line = cells_[size_t(row)];
    if (size_t(col) >= line.size()) {
        if (empty)
            return nullptr;
        // The same reasoning as for rows: one reserve up to colCount_ covers a row filled left to
        // right.
        line.reserve(std::max(size_t(col) + 1, size_t(colCount_)));
        line.resize(size_t(col) + 1);
    }
    return &line[size_t(col)];
}

void TStringGrid::cellWritten(int col, int row)
{
    // Loading a long list writes many cells; only those that can be on screen
    // are worth the geometry work. While the rows are all of one height every
    // shown row is at least a pixel high, so a row more rows below the top one
    // than the view has pixels cannot be in view.
    if (!isVisible() || col >= colCount_ || row >= rowCount_)
        return;
    // Fixed rows are always repainted. Rows above topRow_ are never repainted. Example with a view
    // 300 pixels high and topRow_ 10: row 311 is skipped, while row 310 is still repainted.
    if (row >= fixedRows_ && (row < topRow_ || (rowSizes_.Uniform() && row - topRow_ > viewport()->height())))
        return;
    InvalidateCell(col, row);
}

// Writing an empty text to a cell that was never stored returns at once, without storing or
// repainting anything.
void TStringGrid::SetCells(int col, int row, std::string text)
{
    if (TCellText *cell = cellForWriting(col, row, text.empty())) {
        cell->assign(std::move(text));
        cellWritten(col, row);
    }
}

// Takes the same path as SetCells, but the cell gets the text through share instead of assign.
void TStringGrid::SetCellsShared(int col, int row, const std::string &text)
{
    if (TCellText *cell = cellForWriting(col, row, text.empty())) {
        cell->share(text);
        cellWritten(col, row);
    }
}

// Adds an owner only once; a null owner or a duplicate is ignored. The list is emptied by
// ClearCells, and also by EmptyRowTexts and DeleteRowRange once no row is stored.
void TStringGrid::ShareTexts(std::shared_ptr<const void> owner)
{
    if (owner && std::find(textOwners_.begin(), textOwners_.end(), owner) == textOwners_.end())
        textOwners_.push_back(std::move(owner));
}

void TStringGrid::ClearCells()
{
    cells_.clear();
    // Releases the capacity as well, not just the elements.
    cells_.shrink_to_fit();
    // No cell refers to a shared text any more.
    textOwners_.clear();
    InvalidateGrid();
}

std::vector<std::string> TStringGrid::Rows(int row) const
{
    // The result always holds colCount_ entries; cells that are not stored come back as empty
    // strings.
    std::vector<std::string> out;
    out.reserve(size_t(colCount_));
    for (int c = 0; c < colCount_; ++c)
        out.push_back(Cells(c, row));
    return out;
}

std::vector<std::string> TStringGrid::Cols(int col) const
{
    std::vector<std::string> out;
    out.reserve(size_t(rowCount_));
    for (int r = 0; r < rowCount_; ++r)
        out.push_back(Cells(col, r));
    return out;
}

// Clears the cells of the row that already exist, up to colCount_, so that columns beyond the new
// texts end up empty rather than keeping old text.
void TStringGrid::SetRows(int row, std::vector<std::string> texts)
{
    if (row < 0)
        indexOutOfRange();
    if (size_t(row) < cells_.size()) {
        auto &line = cells_[size_t(row)];
        for (size_t c = 0; c < line.size() && c < size_t(colCount_); ++c)
            line[c].clear();
    }
    for (size_t c = 0; c < texts.size(); ++c)
        SetCells(int(c), row, std::move(texts[c]));
    // Repaints the whole row once more, which also covers the cleared cells that SetCells never
    // touched.
    InvalidateRow(row);
}

void TStringGrid::SetCols(int col, std::vector<std::string> texts)
{
    if (col < 0)
        indexOutOfRange();
    // Empties column col in each stored row within rowCount_. Rows that are not stored, or too
    // short to reach col, already read as empty.
    for (size_t r = 0; r < cells_.size() && r < size_t(rowCount_); ++r)
        if (size_t(col) < cells_[r].size())
            cells_[r][size_t(col)].clear();
    for (size_t r = 0; r < texts.size(); ++r)
        SetCells(col, int(r), std::move(texts[r]));
    InvalidateCol(col);
}

void TStringGrid::EmptyRowTexts(int first, int last)
{
    first = std::max(first, 0);
    // first is clamped to 0. When nothing is stored at or after first, there is nothing to empty.
    if (last < first || size_t(first) >= cells_.size())
        return;
    // Example with 10 stored rows, first 4 and last 12: the range reaches the last stored row, so
    // the storage is cut to 4 rows. With last 6, rows 4 to 6 are swapped with empty vectors, which
    // frees their memory while keeping later rows in place.
    if (size_t(last) >= cells_.size() - 1) {
        // Nothing stored below the range: the rows simply go.
        cells_.resize(size_t(first));
        if (first == 0) {
            // Once no row is left, the capacity goes too, and the owners are dropped because no
            // cell can refer to a shared text any more.
            cells_.shrink_to_fit();
            textOwners_.clear();
        }
    } else {
        for (size_t r = size_t(first); r <= size_t(last); ++r)
            std::vector<TCellText>().swap(cells_[r]);
    }
    InvalidateGrid();
}

void TStringGrid::EmptyColumnTexts(int first, int last)
{
    first = std::max(first, 0);
    if (last < first)
        return;
    // Clears the texts but keeps each row's length, so the later columns keep their positions.
    for (auto &line : cells_)
        for (size_t c = size_t(first); c <= size_t(last) && c < line.size(); ++c)
            line[c].clear();
    InvalidateGrid();
}

// Row first+i receives what row source[i] held. Example with first 2 and source {4,2,3}: row 2
// gets the old row 4, row 3 the old row 2 and row 4 the old row 3.
void TStringGrid::ReorderRowTexts(int first, const std::vector<int> &source)
{
    const int n = int(source.size());
    if (first < 0)
        indexOutOfRange();
    std::vector<char> seen(size_t(n), 0);
    // The whole permutation is checked before anything moves, so an invalid source throws
    // std::invalid_argument and leaves the cells untouched.
    for (int s : source) {
        if (s < first || s >= first + n || seen[size_t(s - first)])
            throw std::invalid_argument("ReorderRowTexts: not a permutation of the rows");
        seen[size_t(s - first)] = 1;
    }
    if (n == 0 || size_t(first) >= cells_.size())
        return; // every row of the range is empty
    // Pads the storage with empty rows so that every index in the range can be read and written.
    if (cells_.size() < size_t(first + n))
        cells_.resize(size_t(first + n));
    // Each source row goes into a temporary first. Moving in place would overwrite rows that are
    // still to be read.
    std::vector<std::vector<TCellText>> moved(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        moved[size_t(i)] = std::move(cells_[size_t(source[size_t(i)])]);
    for (int i = 0; i < n; ++i)
        cells_[size_t(first + i)] = std::move(moved[size_t(i)]);
    InvalidateGrid();
}

// ---- Structure ----------------------------------------------------------------------

void TStringGrid::MoveColRow(bool isColumn, int from, int to)
{
    const int count = isColumn ? colCount_ : rowCount_;
    // Both indices must be within the current count. Moving an element onto itself returns with no
    // events.
    if (from < 0 || to < 0 || from >= count || to >= count)
        indexOutOfRange();
    if (from == to)
        return;
    // The editor closes while curCol_ and curRow_ still name its cell, so the repaint in
    // hideEditor hits that cell.
    hideEditor();
    const size_t low = size_t(std::min(from, to)), high = size_t(std::max(from, to));
    if (isColumn) {
        for (auto &line : cells_) {
            // A row too short to reach low holds neither element, since both read as empty. A row
            // that reaches low but not high is padded with empty cells, so both indices exist in
            // it.
            if (line.size() <= low)
                continue;
            if (line.size() <= high)
                line.resize(high + 1);
            MoveElement(line, from, to);
        }
        colSizes_.Move(from, to);
        // The current cell and the anchor follow the moved element, as traced in movedIndex.
        curCol_ = movedIndex(curCol_, from, to);
        anchorCol_ = movedIndex(anchorCol_, from, to);
    } else {
        if (cells_.size() > low) {
            if (cells_.size() <= high)
                cells_.resize(high + 1);
            MoveElement(cells_, from, to);
        }
        rowSizes_.Move(from, to);
        curRow_ = movedIndex(curRow_, from, to);
        anchorRow_ = movedIndex(anchorRow_, from, to);
    }
    clampCurrent();
    UpdateScrollRange();
    InvalidateGrid();
    // Events go out only after the texts, sizes, current cell and scroll range agree. Row heights
    // are reported only when they are not all the same.
    if (isColumn) {
        ColumnMoved(from, to);
        ColWidthsChanged();
    } else {
        RowMoved(from, to);
        if (!rowSizes_.Uniform())
            RowHeightsChanged();
    }
}

void TStringGrid::DeleteRow(int row)
{
    DeleteRowRange(row, row);
}

void TStringGrid::DeleteColumn(int col)
{
    DeleteColumnRange(col, col);
}

void TStringGrid::DeleteRowRange(int first, int last)
{
    if (first < 0 || last < first || last >= rowCount_)
        indexOutOfRange();
    hideEditor();
    const int oldRows = rowCount_;
    // The erase is clipped to the stored rows. Example with 5 stored rows and a range of 3 to 8:
    // only rows 3 and 4 are erased, and the rest were never stored.
    if (size_t(first) < cells_.size())
        cells_.erase(cells_.begin() + first, cells_.begin() + std::min<ptrdiff_t>(last + 1, ptrdiff_t(cells_.size())));
    if (cells_.empty())
        textOwners_.clear();
    rowSizes_.Erase(first, last);
    rowCount_ -= last - first + 1;
    // There can never be more fixed rows than rows.
    fixedRows_ = std::min(fixedRows_, rowCount_);
    curRow_ = indexAfterRemoval(curRow_, first, last);
    anchorRow_ = indexAfterRemoval(anchorRow_, first, last);
    clampCurrent();
    UpdateScrollRange();
    InvalidateGrid();
    // SizeChanged receives the counts from before the deletion.
    SizeChanged(colCount_, oldRows);
}

void TStringGrid::DeleteColumnRange(int first, int last)
{
    if (first < 0 || last < first || last >= colCount_)
        indexOutOfRange();
    hideEditor();
    const int oldCols = colCount_;
    for (auto &line : cells_)
        if (size_t(first) < line.size())
            line.erase(line.begin() + first, line.begin() + std::min<ptrdiff_t>(last + 1, ptrdiff_t(line.size())));
    colSizes_.Erase(first, last);
    colCount_ -= last - first + 1;
    // There can never be more fixed columns than columns.
    fixedCols_ = std::min(fixedCols_, colCount_);
    curCol_ = indexAfterRemoval(curCol_, first, last);
    anchorCol_ = indexAfterRemoval(anchorCol_, first, last);
    clampCurrent();
    UpdateScrollRange();
    InvalidateGrid();
    SizeChanged(oldCols, rowCount_);
}

void TStringGrid::InsertRowRange(int at, int count)
{
    // at may equal rowCount_, which appends. A count of 0 changes nothing and sends no event.
    if (at < 0 || at > rowCount_ || count < 0)
        indexOutOfRange();
    if (count == 0)
        return;
    hideEditor();
    const int oldRows = rowCount_;
    // Rows are inserted into the storage only when at falls inside it. Beyond it, the new rows are
    // already unstored and so empty.
    if (size_t(at) < cells_.size())
        cells_.insert(cells_.begin() + at, size_t(count), std::vector<TCellText>());
    rowSizes_.Insert(at, count);
    rowCount_ += count;
    // Example with at 3 and count 2: a current row of 5 becomes 7, and a current row of 2 stays.
    if (curRow_ >= at)
        curRow_ += count;
    if (anchorRow_ >= at)
        anchorRow_ += count;
    clampCurrent();
    UpdateScrollRange();
    InvalidateGrid();
    SizeChanged(colCount_, oldRows);
}

void TStringGrid::InsertColumnRange(int at, int count)
{
    if (at < 0 || at > colCount_ || count < 0)
        indexOutOfRange();
    if (count == 0)
        return;
    hideEditor();
    const int oldCols = colCount_;
    for (auto &line : cells_)
        if (size_t(at) < line.size())
            line.insert(line.begin() + at, size_t(count), TCellText());
    colSizes_.Insert(at, count);
    colCount_ += count;
    if (curCol_ >= at)
        curCol_ += count;
    if (anchorCol_ >= at)
        anchorCol_ += count;
    clampCurrent();
    UpdateScrollRange();
    InvalidateGrid();
    SizeChanged(oldCols, rowCount_);
}
