// TStringGrid: cells, counts, sizes, properties and geometry. Painting is in
// stringgrid_paint.cpp, mouse and keys in stringgrid_input.cpp, the in-place
// editor in stringgrid_editor.cpp.
#include "platform/stringgrid.h"
#include "platform/stringgrid_axis.h"

#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <stdexcept>

namespace {

const std::string kEmpty;

[[noreturn]] void indexOutOfRange()
{
    throw std::out_of_range("Grid index out of range");
}

// Moves element from to position to, shifting the ones between by one.
template <typename T>
void moveElement(std::vector<T> &v, int from, int to)
{
    if (from < to)
        std::rotate(v.begin() + from, v.begin() + from + 1, v.begin() + to + 1);
    else
        std::rotate(v.begin() + to, v.begin() + from, v.begin() + from + 1);
}

// Where an index ends up when the element at from moves to to.
int movedIndex(int index, int from, int to)
{
    if (index == from)
        return to;
    if (from < to && index > from && index <= to)
        return index - 1;
    if (to < from && index >= to && index < from)
        return index + 1;
    return index;
}

// The current index kept within the non-fixed cells; with none, the one just
// past the fixed ones.
int clampToData(int index, int fixed, int count)
{
    if (count <= fixed)
        return fixed;
    return std::clamp(index, fixed, count - 1);
}

} // namespace

TStringGrid::TStringGrid(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    colWidths_.assign(size_t(colCount_), defaultColWidth_);
    color_ = palette().color(QPalette::Active, QPalette::Base);
    fixedColor_ = palette().color(QPalette::Active, QPalette::Button);
    fontColor_ = palette().color(QPalette::Active, QPalette::Text);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setTracking(false);
    horizontalScrollBar()->setTracking(false);
    UpdateScrollRange();
}

TStringGrid::~TStringGrid()
{
    // The editor outlives this part of the object while QWidget deletes its
    // children; it must not report to a grid that is going away.
    if (editor_)
        editor_->removeEventFilter(this);
}

// ---- Cells -----------------------------------------------------------------

const std::string &TStringGrid::Cells(int col, int row) const
{
    if (col < 0 || row < 0 || size_t(row) >= cells_.size())
        return kEmpty;
    const auto &line = cells_[size_t(row)];
    return size_t(col) < line.size() ? line[size_t(col)] : kEmpty;
}

void TStringGrid::SetCells(int col, int row, std::string text)
{
    if (col < 0 || row < 0)
        indexOutOfRange();
    if (size_t(row) >= cells_.size()) {
        if (text.empty())
            return;
        // A list is written row by row: room for all rows at once spares
        // moving every row again and again while it grows.
        cells_.reserve(std::max(size_t(row) + 1, size_t(rowCount_)));
        cells_.resize(size_t(row) + 1);
    }
    auto &line = cells_[size_t(row)];
    if (size_t(col) >= line.size()) {
        if (text.empty())
            return;
        line.reserve(std::max(size_t(col) + 1, size_t(colCount_)));
        line.resize(size_t(col) + 1);
    }
    line[size_t(col)] = std::move(text);
    // Loading a long list writes many cells; only those that can be on screen
    // are worth the geometry work.
    if (isVisible() && col < colCount_ && row < rowCount_ && (row < fixedRows_ || row >= topRow_))
        InvalidateCell(col, row);
}

void TStringGrid::ClearCells()
{
    cells_.clear();
    cells_.shrink_to_fit();
    InvalidateGrid();
}

std::vector<std::string> TStringGrid::Rows(int row) const
{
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
    InvalidateRow(row);
}

void TStringGrid::SetCols(int col, std::vector<std::string> texts)
{
    if (col < 0)
        indexOutOfRange();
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
    if (last < first || size_t(first) >= cells_.size())
        return;
    if (size_t(last) >= cells_.size() - 1) {
        // Nothing stored below the range: the rows simply go.
        cells_.resize(size_t(first));
        if (first == 0)
            cells_.shrink_to_fit();
    } else {
        for (size_t r = size_t(first); r <= size_t(last); ++r)
            std::vector<std::string>().swap(cells_[r]);
    }
    InvalidateGrid();
}

void TStringGrid::EmptyColumnTexts(int first, int last)
{
    first = std::max(first, 0);
    if (last < first)
        return;
    for (auto &line : cells_)
        for (size_t c = size_t(first); c <= size_t(last) && c < line.size(); ++c)
            std::string().swap(line[c]);
    InvalidateGrid();
}

void TStringGrid::ReorderRowTexts(int first, const std::vector<int> &source)
{
    const int n = int(source.size());
    if (first < 0)
        indexOutOfRange();
    std::vector<char> seen(size_t(n), 0);
    for (int s : source) {
        if (s < first || s >= first + n || seen[size_t(s - first)])
            throw std::invalid_argument("ReorderRowTexts: not a permutation of the rows");
        seen[size_t(s - first)] = 1;
    }
    if (n == 0 || size_t(first) >= cells_.size())
        return; // every row of the range is empty
    if (cells_.size() < size_t(first + n))
        cells_.resize(size_t(first + n));
    std::vector<std::vector<std::string>> moved(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        moved[size_t(i)] = std::move(cells_[size_t(source[size_t(i)])]);
    for (int i = 0; i < n; ++i)
        cells_[size_t(first + i)] = std::move(moved[size_t(i)]);
    InvalidateGrid();
}

// ---- Counts and sizes --------------------------------------------------------

void TStringGrid::SetColCount(int value)
{
    value = std::max(0, value);
    if (value == colCount_)
        return;
    const int oldCols = colCount_;
    colCount_ = value;
    fixedCols_ = std::min(fixedCols_, value);
    colWidths_.resize(size_t(value), defaultColWidth_);
    if (value < oldCols)
        for (auto &line : cells_)
            if (line.size() > size_t(value))
                line.resize(size_t(value));
    clampCurrent();
    UpdateScrollRange();
    hideEditor();
    InvalidateGrid();
    SizeChanged(oldCols, rowCount_);
}

void TStringGrid::SetRowCount(int value)
{
    value = std::max(0, value);
    if (value == rowCount_)
        return;
    const int oldRows = rowCount_;
    rowCount_ = value;
    fixedRows_ = std::min(fixedRows_, value);
    if (!rowHeights_.empty())
        rowHeights_.resize(size_t(value), defaultRowHeight_);
    if (cells_.size() > size_t(value)) {
        cells_.resize(size_t(value));
        if (value == 0)
            cells_.shrink_to_fit();
    }
    clampCurrent();
    UpdateScrollRange();
    hideEditor();
    InvalidateGrid();
    SizeChanged(colCount_, oldRows);
}

void TStringGrid::SetFixedCols(int value)
{
    value = std::clamp(value, 0, colCount_);
    if (value == fixedCols_)
        return;
    fixedCols_ = value;
    // As in the toolkit, a new fixed area starts the view and the current
    // cell afresh at the first data column.
    curCol_ = anchorCol_ = leftCol_ = fixedCols_;
    clampCurrent();
    UpdateScrollRange();
    hideEditor();
    InvalidateGrid();
}

void TStringGrid::SetFixedRows(int value)
{
    value = std::clamp(value, 0, rowCount_);
    if (value == fixedRows_)
        return;
    fixedRows_ = value;
    curRow_ = anchorRow_ = topRow_ = fixedRows_;
    clampCurrent();
    UpdateScrollRange();
    hideEditor();
    InvalidateGrid();
}

int TStringGrid::ColWidths(int col) const
{
    if (col < 0 || col >= colCount_)
        return defaultColWidth_;
    return colWidths_[size_t(col)];
}

void TStringGrid::SetColWidths(int col, int width)
{
    if (col < 0 || col >= colCount_)
        indexOutOfRange();
    width = std::max(0, width);
    if (colWidths_[size_t(col)] == width)
        return;
    colWidths_[size_t(col)] = width;
    UpdateScrollRange();
    placeEditor();
    InvalidateGrid();
    ColWidthsChanged();
}

int TStringGrid::RowHeights(int row) const
{
    if (row < 0 || row >= rowCount_ || rowHeights_.empty())
        return defaultRowHeight_;
    return rowHeights_[size_t(row)];
}

void TStringGrid::SetRowHeights(int row, int height)
{
    if (row < 0 || row >= rowCount_)
        indexOutOfRange();
    height = std::max(0, height);
    if (RowHeights(row) == height)
        return;
    ensureRowHeights();
    rowHeights_[size_t(row)] = height;
    UpdateScrollRange();
    placeEditor();
    InvalidateGrid();
    RowHeightsChanged();
}

void TStringGrid::ensureRowHeights()
{
    if (rowHeights_.empty())
        rowHeights_.assign(size_t(rowCount_), defaultRowHeight_);
}

void TStringGrid::SetDefaultColWidth(int width)
{
    width = std::max(0, width);
    defaultColWidth_ = width;
    colWidths_.assign(size_t(colCount_), width);
    UpdateScrollRange();
    placeEditor();
    InvalidateGrid();
    ColWidthsChanged();
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    height = std::max(0, height);
    defaultRowHeight_ = height;
    rowHeights_.clear();
    rowHeights_.shrink_to_fit();
    UpdateScrollRange();
    placeEditor();
    InvalidateGrid();
    RowHeightsChanged();
}

void TStringGrid::SetGridLineWidth(int width)
{
    width = std::max(0, width);
    if (width == gridLineWidth_)
        return;
    gridLineWidth_ = width;
    UpdateScrollRange();
    placeEditor();
    InvalidateGrid();
}

// ---- Current cell, selection, scrolling ---------------------------------------

void TStringGrid::clampCurrent()
{
    curCol_ = clampToData(curCol_, fixedCols_, colCount_);
    curRow_ = clampToData(curRow_, fixedRows_, rowCount_);
    anchorCol_ = clampToData(anchorCol_, fixedCols_, colCount_);
    anchorRow_ = clampToData(anchorRow_, fixedRows_, rowCount_);
    leftCol_ = std::max(leftCol_, fixedCols_);
    topRow_ = std::max(topRow_, fixedRows_);
}

void TStringGrid::SetCol(int col)
{
    col = clampToData(col, fixedCols_, colCount_);
    if (col != curCol_)
        focusCell(col, curRow_, true);
}

void TStringGrid::SetRow(int row)
{
    row = clampToData(row, fixedRows_, rowCount_);
    if (row != curRow_)
        focusCell(curCol_, row, true);
}

TGridRect TStringGrid::Selection() const
{
    TGridRect r{std::min(anchorCol_, curCol_), std::min(anchorRow_, curRow_), std::max(anchorCol_, curCol_),
                std::max(anchorRow_, curRow_)};
    if (options_ & goRowSelect) {
        r.Left = fixedCols_;
        r.Right = colCount_ - 1;
    }
    return r;
}

void TStringGrid::SetSelection(const TGridRect &rect)
{
    const TGridRect oldSel = Selection();
    const int oldRow = curRow_, oldCol = curCol_;
    anchorCol_ = rect.Left;
    anchorRow_ = rect.Top;
    curCol_ = rect.Right;
    curRow_ = rect.Bottom;
    clampCurrent();
    hideEditor();
    selectionChanged(oldRow, oldCol, oldSel);
}

void TStringGrid::selectionChanged(int oldRow, int oldCol, const TGridRect &oldSel)
{
    const TGridRect sel = Selection();
    if (oldSel.Top == oldSel.Bottom && sel.Top == sel.Bottom && oldSel.Left == oldSel.Right &&
        sel.Left == sel.Right) {
        InvalidateCell(oldCol, oldRow);
        InvalidateCell(curCol_, curRow_);
    } else if (oldSel.Top == oldSel.Bottom && sel.Top == sel.Bottom) {
        InvalidateRow(oldRow);
        InvalidateRow(curRow_);
    } else {
        InvalidateGrid();
    }
}

void TStringGrid::SetTopRow(int row)
{
    setTopLeft(leftCol_, row);
}

void TStringGrid::SetLeftCol(int col)
{
    setTopLeft(col, topRow_);
}

void TStringGrid::setTopLeft(int left, int top)
{
    left = std::clamp(left, fixedCols_, std::max(fixedCols_, axis(false).maxFirst()));
    top = std::clamp(top, fixedRows_, std::max(fixedRows_, axis(true).maxFirst()));
    if (left == leftCol_ && top == topRow_)
        return;
    leftCol_ = left;
    topRow_ = top;
    syncScrollBars();
    placeEditor();
    viewport()->update();
    TopLeftChanged();
}

int TStringGrid::VisibleRowCount() const
{
    return std::max(0, axis(true).lastFullyShown() - topRow_ + 1);
}

int TStringGrid::VisibleColCount() const
{
    return std::max(0, axis(false).lastFullyShown() - leftCol_ + 1);
}

void TStringGrid::ScrollIntoView(int col, int row)
{
    int left = leftCol_, top = topRow_;
    const Axis cols = axis(false), rows = axis(true);
    if (col >= fixedCols_ && col < colCount_) {
        if (col < leftCol_)
            left = col;
        else if (col > cols.lastFullyShown())
            left = cols.firstToShow(col);
    }
    if (row >= fixedRows_ && row < rowCount_) {
        if (row < topRow_)
            top = row;
        else if (row > rows.lastFullyShown())
            top = rows.firstToShow(row);
    }
    setTopLeft(left, top);
}

void TStringGrid::UpdateScrollRange()
{
    // Showing or hiding a scroll bar resizes the viewport, which brings us
    // back here; the outer call finishes the job.
    if (rangeDepth_ > 0)
        return;
    ++rangeDepth_;
    const Qt::ScrollBarPolicy vPolicy =
        (scrollBars_ == TScrollStyle::ssVertical || scrollBars_ == TScrollStyle::ssBoth) ? Qt::ScrollBarAsNeeded
                                                                                         : Qt::ScrollBarAlwaysOff;
    const Qt::ScrollBarPolicy hPolicy =
        (scrollBars_ == TScrollStyle::ssHorizontal || scrollBars_ == TScrollStyle::ssBoth)
            ? Qt::ScrollBarAsNeeded
            : Qt::ScrollBarAlwaysOff;
    if (verticalScrollBarPolicy() != vPolicy)
        setVerticalScrollBarPolicy(vPolicy);
    if (horizontalScrollBarPolicy() != hPolicy)
        setHorizontalScrollBarPolicy(hPolicy);
    for (int pass = 0; pass < 3; ++pass) {
        const QSize before = viewport()->size();
        const int maxLeft = std::max(fixedCols_, axis(false).maxFirst());
        const int maxTop = std::max(fixedRows_, axis(true).maxFirst());
        const int left = std::clamp(leftCol_, fixedCols_, maxLeft);
        const int top = std::clamp(topRow_, fixedRows_, maxTop);
        const bool moved = left != leftCol_ || top != topRow_;
        leftCol_ = left;
        topRow_ = top;
        syncingBars_ = true;
        horizontalScrollBar()->setRange(0, maxLeft - fixedCols_);
        verticalScrollBar()->setRange(0, maxTop - fixedRows_);
        horizontalScrollBar()->setPageStep(std::max(1, VisibleColCount()));
        verticalScrollBar()->setPageStep(std::max(1, VisibleRowCount()));
        horizontalScrollBar()->setSingleStep(1);
        verticalScrollBar()->setSingleStep(1);
        syncingBars_ = false;
        syncScrollBars();
        if (moved) {
            viewport()->update();
            TopLeftChanged();
        }
        if (viewport()->size() == before)
            break;
    }
    --rangeDepth_;
}

void TStringGrid::syncScrollBars()
{
    syncingBars_ = true;
    horizontalScrollBar()->setValue(leftCol_ - fixedCols_);
    verticalScrollBar()->setValue(topRow_ - fixedRows_);
    syncingBars_ = false;
}

void TStringGrid::scrollContentsBy(int, int)
{
    // Only the user's moves of the bars arrive here; our own settings are
    // already applied.
    if (syncingBars_)
        return;
    setTopLeft(fixedCols_ + horizontalScrollBar()->value(), fixedRows_ + verticalScrollBar()->value());
}

void TStringGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRange();
    placeEditor();
}

// ---- Appearance ----------------------------------------------------------------

void TStringGrid::SetOptions(TGridOptions options)
{
    if (options == options_)
        return;
    const TGridOptions old = options_;
    options_ = options;
    const bool tracking = options & goThumbTracking;
    verticalScrollBar()->setTracking(tracking);
    horizontalScrollBar()->setTracking(tracking);
    if (!(options & goRangeSelect)) {
        anchorCol_ = curCol_;
        anchorRow_ = curRow_;
    }
    if (!(options & goEditing) || (options & goRowSelect))
        hideEditor();
    constexpr TGridOptions lineOptions = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
    if ((old ^ options) & lineOptions)
        UpdateScrollRange();
    if ((options & goEditing) && (options & goAlwaysShowEditor) && hasFocus())
        showEditor();
    InvalidateGrid();
}

void TStringGrid::SetColor(QColor color)
{
    color_ = color;
    InvalidateGrid();
}

void TStringGrid::SetFixedColor(QColor color)
{
    fixedColor_ = color;
    InvalidateGrid();
}

void TStringGrid::SetFontColor(QColor color)
{
    fontColor_ = color;
    InvalidateGrid();
}

void TStringGrid::SetScrollBars(TScrollStyle style)
{
    if (style == scrollBars_)
        return;
    scrollBars_ = style;
    UpdateScrollRange();
}

void TStringGrid::SetDefaultDrawing(bool on)
{
    defaultDrawing_ = on;
    InvalidateGrid();
}

// ---- Geometry and repainting -----------------------------------------------------

TStringGrid::Axis TStringGrid::axis(bool vertical) const
{
    Axis a;
    a.grid = this;
    a.vertical = vertical;
    if (vertical) {
        a.count = rowCount_;
        a.fixed = fixedRows_;
        a.first = topRow_;
        a.line = (options_ & (goFixedHorzLine | goHorzLine)) ? gridLineWidth_ : 0;
        a.view = viewport()->height();
    } else {
        a.count = colCount_;
        a.fixed = fixedCols_;
        a.first = leftCol_;
        a.line = (options_ & (goFixedVertLine | goVertLine)) ? gridLineWidth_ : 0;
        a.view = viewport()->width();
    }
    return a;
}

void TStringGrid::MouseToCell(int x, int y, int &col, int &row) const
{
    col = axis(false).at(x);
    row = col < 0 ? -1 : axis(true).at(y);
    if (row < 0)
        col = -1;
}

QRect TStringGrid::CellRect(int col, int row) const
{
    const Axis cols = axis(false);
    const int x = cols.start(col);
    if (x < 0)
        return {};
    const Axis rows = axis(true);
    const int y = rows.start(row);
    if (y < 0)
        return {};
    return QRect(x, y, cols.extent(col), rows.extent(row));
}

void TStringGrid::InvalidateCell(int col, int row)
{
    const QRect r = CellRect(col, row);
    if (!r.isEmpty())
        viewport()->update(r.adjusted(-1, -1, gridLineWidth_ + 1, gridLineWidth_ + 1));
}

void TStringGrid::InvalidateRow(int row)
{
    const Axis rows = axis(true);
    const int y = rows.start(row);
    if (y >= 0)
        viewport()->update(QRect(0, y - 1, viewport()->width(), rows.extent(row) + gridLineWidth_ + 2));
}

void TStringGrid::InvalidateCol(int col)
{
    const Axis cols = axis(false);
    const int x = cols.start(col);
    if (x >= 0)
        viewport()->update(QRect(x - 1, 0, cols.extent(col) + gridLineWidth_ + 2, viewport()->height()));
}

void TStringGrid::InvalidateGrid()
{
    viewport()->update();
}

// ---- Structure ----------------------------------------------------------------------

void TStringGrid::MoveColRow(bool isColumn, int from, int to)
{
    const int count = isColumn ? colCount_ : rowCount_;
    if (from < 0 || to < 0 || from >= count || to >= count)
        indexOutOfRange();
    if (from == to)
        return;
    hideEditor();
    const size_t low = size_t(std::min(from, to)), high = size_t(std::max(from, to));
    if (isColumn) {
        for (auto &line : cells_) {
            if (line.size() <= low)
                continue;
            if (line.size() <= high)
                line.resize(high + 1);
            moveElement(line, from, to);
        }
        moveElement(colWidths_, from, to);
        curCol_ = movedIndex(curCol_, from, to);
        anchorCol_ = movedIndex(anchorCol_, from, to);
    } else {
        if (cells_.size() > low) {
            if (cells_.size() <= high)
                cells_.resize(high + 1);
            moveElement(cells_, from, to);
        }
        if (!rowHeights_.empty())
            moveElement(rowHeights_, from, to);
        curRow_ = movedIndex(curRow_, from, to);
        anchorRow_ = movedIndex(anchorRow_, from, to);
    }
    clampCurrent();
    UpdateScrollRange();
    InvalidateGrid();
    if (isColumn) {
        ColumnMoved(from, to);
        ColWidthsChanged();
    } else {
        RowMoved(from, to);
        if (!rowHeights_.empty())
            RowHeightsChanged();
    }
}

void TStringGrid::DeleteRow(int row)
{
    if (row < 0 || row >= rowCount_)
        indexOutOfRange();
    hideEditor();
    const int oldRows = rowCount_;
    if (size_t(row) < cells_.size())
        cells_.erase(cells_.begin() + row);
    if (!rowHeights_.empty())
        rowHeights_.erase(rowHeights_.begin() + row);
    --rowCount_;
    fixedRows_ = std::min(fixedRows_, rowCount_);
    if (curRow_ > row)
        --curRow_;
    if (anchorRow_ > row)
        --anchorRow_;
    clampCurrent();
    UpdateScrollRange();
    InvalidateGrid();
    SizeChanged(colCount_, oldRows);
}

void TStringGrid::DeleteColumn(int col)
{
    if (col < 0 || col >= colCount_)
        indexOutOfRange();
    hideEditor();
    const int oldCols = colCount_;
    for (auto &line : cells_)
        if (size_t(col) < line.size())
            line.erase(line.begin() + col);
    colWidths_.erase(colWidths_.begin() + col);
    --colCount_;
    fixedCols_ = std::min(fixedCols_, colCount_);
    if (curCol_ > col)
        --curCol_;
    if (anchorCol_ > col)
        --anchorCol_;
    clampCurrent();
    UpdateScrollRange();
    InvalidateGrid();
    SizeChanged(oldCols, rowCount_);
}

// ---- Default hooks --------------------------------------------------------------------

bool TStringGrid::SelectCell(int col, int row)
{
    bool canSelect = true;
    if (OnSelectCell)
        OnSelectCell(col, row, canSelect);
    return canSelect;
}

void TStringGrid::Click()
{
    if (OnClick)
        OnClick();
}

void TStringGrid::DblClick()
{
    if (OnDblClick)
        OnDblClick();
}

void TStringGrid::SizeChanged(int, int) {}
void TStringGrid::ColWidthsChanged() {}
void TStringGrid::RowHeightsChanged() {}
void TStringGrid::ColumnMoved(int, int) {}
void TStringGrid::RowMoved(int, int) {}

void TStringGrid::TopLeftChanged()
{
    if (OnTopLeftChanged)
        OnTopLeftChanged();
}
