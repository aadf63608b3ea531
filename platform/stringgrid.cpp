// TStringGrid: counts, sizes, properties, scrolling and geometry. Cells and
// structural changes are in stringgrid_cells.cpp, painting in
// stringgrid_paint.cpp, mouse and keys in stringgrid_input.cpp, the in-place
// editor in stringgrid_editor.cpp.
#include "platform/stringgrid.h"
#include "platform/stringgrid_axis.h"

#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <stdexcept>

namespace {

[[noreturn]] void indexOutOfRange()
{
    throw std::out_of_range("Grid index out of range");
}

// The current index kept within the non-fixed cells; with none, the one just
// past the fixed ones.
int clampToData(int index, int fixed, int count)
{
    // Example: with 1 fixed and a count of 5, the result is kept to 1..4, so 0 becomes 1 and 9
    // becomes 4. With a count of 1 there are no data cells, and the result is 1, one past the
    // last.
    if (count <= fixed)
        return fixed;
    return std::clamp(index, fixed, count - 1);
}

} // namespace

TStringGrid::TStringGrid(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    // Column widths start at 64 pixels and row heights at 24, with one entry for each initial
    // column and row.
    colSizes_.SetDefault(64);
    colSizes_.Resize(colCount_);
    rowSizes_.SetDefault(24);
    rowSizes_.Resize(rowCount_);
    color_ = palette().color(QPalette::Active, QPalette::Base);
    fixedColor_ = palette().color(QPalette::Active, QPalette::Button);
    fontColor_ = palette().color(QPalette::Active, QPalette::Text);
    // StrongFocus lets the grid take the keyboard by click or by Tab. Mouse tracking delivers
    // moves even with no button held.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // Qt does not erase the viewport before painting, so the grid's painting must cover it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, dragging a thumb scrolls only on release; SetOptions turns tracking on for
    // goThumbTracking.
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

// ---- Counts and sizes --------------------------------------------------------

void TStringGrid::SetColCount(int value)
{
    // Negative counts become 0. An unchanged count returns early, so SizeChanged does not fire.
    value = std::max(0, value);
    if (value == colCount_)
        return;
    const int oldCols = colCount_;
    colCount_ = value;
    // FixedCols never exceeds the count: 3 fixed columns with the count shrunk to 2 leaves 2
    // fixed.
    fixedCols_ = std::min(fixedCols_, value);
    colSizes_.Resize(value);
    // Rows store only the columns ever written, so only rows longer than the new count are
    // trimmed.
    if (value < oldCols)
        for (auto &line : cells_)
            if (line.size() > size_t(value))
                line.resize(size_t(value));
    // Fixes the current cell first, then recomputes the scroll range and clamps the top-left from
    // the new count. The editor is hidden because its cell may be gone.
    clampCurrent();
    UpdateScrollRange();
    hideEditor();
    InvalidateGrid();
    // Derived grids are told last, with the old counts, once the grid is consistent.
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
    rowSizes_.Resize(value);
    // Rows beyond the count are dropped. With no rows left, the storage and every shared-text
    // owner are released as well.
    if (cells_.size() > size_t(value)) {
        cells_.resize(size_t(value));
        if (value == 0) {
            cells_.shrink_to_fit();
            textOwners_.clear();
        }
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
        return colSizes_.Default();
    return colSizes_.Size(col);
}

void TStringGrid::SetColWidths(int col, int width)
{
    if (col < 0 || col >= colCount_)
        indexOutOfRange();
    width = std::max(0, width);
    // An equal width returns early, so no repaint happens and ColWidthsChanged does not fire.
    if (colSizes_.Size(col) == width)
        return;
    colSizes_.SetSize(col, width);
    UpdateScrollRange();
    placeEditor();
    InvalidateGrid();
    ColWidthsChanged();
}

int TStringGrid::RowHeights(int row) const
{
    if (row < 0 || row >= rowCount_)
        return rowSizes_.Default();
    return rowSizes_.Size(row);
}

void TStringGrid::SetRowHeights(int row, int height)
{
    if (row < 0 || row >= rowCount_)
        indexOutOfRange();
    height = std::max(0, height);
    if (RowHeights(row) == height)
        return;
    rowSizes_.SetSize(row, height);
    UpdateScrollRange();
    placeEditor();
    InvalidateGrid();
    RowHeightsChanged();
}

void TStringGrid::SetDefaultColWidth(int width)
{
    width = std::max(0, width);
    // There is no early return here: the default is applied and ColWidthsChanged fires even when
    // the width is unchanged.
    colSizes_.SetDefault(width);
    UpdateScrollRange();
    placeEditor();
    InvalidateGrid();
    ColWidthsChanged();
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    height = std::max(0, height);
    rowSizes_.SetDefault(height);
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
    // The line width feeds every cell position, so the scroll range and the editor's place are
    // recomputed.
    gridLineWidth_ = width;
    UpdateScrollRange();
    placeEditor();
    InvalidateGrid();
}

// ---- Current cell, selection, scrolling ---------------------------------------

void TStringGrid::clampCurrent()
{
    // Current and anchor cells go back into the data area. The top-left cell is only kept at or
    // past the fixed area here; its upper bound is left to UpdateScrollRange.
    curCol_ = clampToData(curCol_, fixedCols_, colCount_);
    curRow_ = clampToData(curRow_, fixedRows_, rowCount_);
    anchorCol_ = clampToData(anchorCol_, fixedCols_, colCount_);
    anchorRow_ = clampToData(anchorRow_, fixedRows_, rowCount_);
    leftCol_ = std::max(leftCol_, fixedCols_);
    topRow_ = std::max(topRow_, fixedRows_);
}

void TStringGrid::SetCol(int col)
{
    // The target is clamped first, so a column past the last becomes the last one. An unchanged
    // result skips focusCell, so neither SelectCell nor Click runs.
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
    // Normalizes the anchor and the current cell into an inclusive rectangle: anchor (3,5) and
    // current (1,2) give Left 1, Top 2, Right 3, Bottom 5.
    TGridRect r{std::min(anchorCol_, curCol_), std::min(anchorRow_, curRow_), std::max(anchorCol_, curCol_),
                std::max(anchorRow_, curRow_)};
    // Whole-row selection spans every data column, whatever the anchor's column.
    if (options_ & goRowSelect) {
        r.Left = fixedCols_;
        r.Right = colCount_ - 1;
    }
    return r;
}

void TStringGrid::SetSelection(const TGridRect &rect)
{
    // The old selection and current cell are captured before the fields change, so
    // selectionChanged can repaint what was selected.
    const TGridRect oldSel = Selection();
    const int oldRow = curRow_, oldCol = curCol_;
    // Left may exceed Right; anchor and current cell are taken as given and only then clamped into
    // the data area.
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
    // A single cell before and after repaints just those two cells. If both selections lie within
    // one row, the two rows are repainted. Anything larger repaints the whole grid.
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
    // Keeps the first column between the first data column and the largest first column that still
    // fills the view. std::max stops the upper bound falling below the lower one, which std::clamp
    // requires.
    left = std::clamp(left, fixedCols_, std::max(fixedCols_, axis(false).maxFirst()));
    top = std::clamp(top, fixedRows_, std::max(fixedRows_, axis(true).maxFirst()));
    // With no change there is no scroll-bar sync, repaint or TopLeftChanged.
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
    // With a top row of 3 and a last fully shown row of 7, this gives 5. max keeps the result from
    // going negative when not even the top row fits.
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
    // Fixed or out-of-range indices leave that axis unchanged. A column left of the view becomes
    // the first shown. A column past the last fully shown one makes firstToShow(col) the first.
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
    // setTopLeft clamps the result, and it notifies only when the view actually moved.
    setTopLeft(left, top);
}

void TStringGrid::UpdateScrollRange()
{
    // Showing or hiding a scroll bar resizes the viewport, which brings us
    // back here; the outer call finishes the job.
    if (rangeDepth_ > 0)
        return;
    ++rangeDepth_;
    // A bar may appear only when the style includes its direction, and then only as needed.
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
    // Each pass sets the ranges for the current viewport. If that shows or hides a bar, the
    // viewport size changes and another pass runs, up to three in all, stopping once the size
    // stays the same.
    for (int pass = 0; pass < 3; ++pass) {
        const QSize before = viewport()->size();
        // Bar values count from the first data index. Example: 2 fixed rows and a maxFirst of 10
        // give a vertical range of 0..8, where value 0 means TopRow 2.
        const int maxLeft = std::max(fixedCols_, axis(false).maxFirst());
        const int maxTop = std::max(fixedRows_, axis(true).maxFirst());
        const int left = std::clamp(leftCol_, fixedCols_, maxLeft);
        const int top = std::clamp(topRow_, fixedRows_, maxTop);
        const bool moved = left != leftCol_ || top != topRow_;
        leftCol_ = left;
        topRow_ = top;
        // Set so that scrollContentsBy ignores the value changes these calls may cause.
        syncingBars_ = true;
        horizontalScrollBar()->setRange(0, maxLeft - fixedCols_);
        verticalScrollBar()->setRange(0, maxTop - fixedRows_);
        // A page step is the number of fully visible cells, and at least 1.
        horizontalScrollBar()->setPageStep(std::max(1, VisibleColCount()));
        verticalScrollBar()->setPageStep(std::max(1, VisibleRowCount()));
        horizontalScrollBar()->setSingleStep(1);
        verticalScrollBar()->setSingleStep(1);
        syncingBars_ = false;
        syncScrollBars();
        // TopLeftChanged fires only when clamping actually moved the view.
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
    // Bar values are offsets past the fixed area, so the fixed counts are added back.
    setTopLeft(fixedCols_ + horizontalScrollBar()->value(), fixedRows_ + verticalScrollBar()->value());
}

void TStringGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new viewport size changes how many cells fit, so the ranges and the top-left clamp are
    // redone.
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
    // Without range select, the anchor follows the current cell, which collapses any range.
    if (!(options & goRangeSelect)) {
        anchorCol_ = curCol_;
        anchorRow_ = curRow_;
    }
    // The editor goes away when editing is turned off or when whole rows are selected.
    if (!(options & goEditing) || (options & goRowSelect))
        hideEditor();
    constexpr TGridOptions lineOptions = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
    // The XOR picks out the line options that changed. The reserved line width depends on them, so
    // any change alters the geometry and the scroll range.
    if ((old ^ options) & lineOptions)
        UpdateScrollRange();
    // With goAlwaysShowEditor, the editor opens at once if the grid has focus.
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
    // Builds a snapshot of one axis: its count, fixed count, first scrolled index, line width and
    // viewport extent. The snapshot points at the grid's size table and goes stale after any
    // change to the grid.
    Axis a;
    a.sizes = vertical ? &rowSizes_ : &colSizes_;
    if (vertical) {
        a.count = rowCount_;
        a.fixed = fixedRows_;
        a.first = topRow_;
        // The line takes no space unless either matching line option is on.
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
    // The row is not looked up when the column missed. A miss on either axis gives -1 for both.
    row = col < 0 ? -1 : axis(true).at(y);
    if (row < 0)
        col = -1;
}

QRect TStringGrid::CellRect(int col, int row) const
{
    const Axis cols = axis(false);
    const int x = cols.start(col);
    // A negative start means the column or row is not in view, and either miss gives the empty
    // QRect.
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
    // Grows the area one pixel before the cell and by the line width plus one after it, so the
    // cell's grid lines are repainted too. A 64x24 cell at (10,20) with a 1-pixel line updates
    // 67x27 from (9,19).
    if (!r.isEmpty())
        viewport()->update(r.adjusted(-1, -1, gridLineWidth_ + 1, gridLineWidth_ + 1));
}

void TStringGrid::InvalidateRow(int row)
{
    const Axis rows = axis(true);
    const int y = rows.start(row);
    // Repaints the row across the full viewport width, including its bottom line and a pixel on
    // each side.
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

// ---- Default hooks --------------------------------------------------------------------

bool TStringGrid::SelectCell(int col, int row)
{
    // canSelect starts true, so with no handler every cell may be selected; the handler can set it
    // to false.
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

// Notification hooks that do nothing until a derived grid overrides them.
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
