// TFajny: selecting several rows with the mouse, the extended editing keys and
// the thumbs of the scroll bars.
#include "grid/fajny.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "platform/numbers.h"

namespace {

// Repainting more rows than this one by one costs more than repainting all.
constexpr int kRowsRepaintedSingly = 64;

} // namespace

// ---- Marking rows ----------------------------------------------------------------------

void TFajny::MarkRows(int a, int b, bool mark)
{
    if (a > b)
        std::swap(a, b);
    const auto lo = std::lower_bound(selectedRows_.begin(), selectedRows_.end(), a);
    const auto hi = std::upper_bound(lo, selectedRows_.end(), b);
    const int before = int(hi - lo);
    if (mark) {
        // Every row of a .. b once, in order, in place of those already there.
        std::vector<int> range(size_t(b - a + 1));
        for (int r = a; r <= b; ++r)
            range[size_t(r - a)] = r;
        const auto at = selectedRows_.erase(lo, hi);
        selectedRows_.insert(at, range.begin(), range.end());
    } else {
        selectedRows_.erase(lo, hi);
    }
    const int changed = mark ? (b - a + 1 - before) : before;
    if (changed == 0)
        return;
    if (b - a >= kRowsRepaintedSingly) {
        InvalidateGrid();
        return;
    }
    for (int r = a; r <= b; ++r)
        InvalidateRow(r);
}

// ---- The mouse -----------------------------------------------------------------------------

void TFajny::selectionPress(QMouseEvent *event)
{
    const TGridState state = GridState();
    if (!(Options() & goRangeSelect) || state == gsRowSizing || state == gsColSizing)
        return;
    const QPoint pos = event->position().toPoint();
    int col = -1, row = -1;
    MouseToCell(pos.x(), pos.y(), col, row);
    if (row < FixedRows())
        return;
    selectionDrag_ = true;
    lastDragRow_ = row;
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods & Qt::ControlModifier) {
        MarkRows(row, row, !IsRowSelected(row));
        selectionAnchor_ = row;
    } else if (mods & Qt::ShiftModifier) {
        selectedRows_.clear();
        InvalidateGrid();
        MarkRows(selectionAnchor_, row, true);
    } else {
        selectedRows_.assign(1, row);
        selectionAnchor_ = row;
        InvalidateGrid();
    }
}

void TFajny::mouseMoveEvent(QMouseEvent *event)
{
    TStringGrid::mouseMoveEvent(event);
    if (!selectionDrag_)
        return;
    const QPoint pos = event->position().toPoint();
    int col = -1, row = -1;
    MouseToCell(pos.x(), pos.y(), col, row);
    if (row >= FixedRows())
        runGuarded([&] { dragSelectionTo(row); });
}

// The rows from the anchor to the row under the mouse are marked: rows the
// drag comes back over are unmarked, rows it goes on to are marked.
void TFajny::dragSelectionTo(int row)
{
    const int a = selectionAnchor_, last = lastDragRow_;
    if (row == last)
        return;
    if (a <= row && row < last) {
        // Back towards the anchor from below; the row under the mouse stays.
        MarkRows(row + 1, last, false);
    } else if (last < row && row <= a) {
        MarkRows(last, row - 1, false);
    } else if (row < a && a < last) {
        // Crossed the anchor upwards.
        MarkRows(a + 1, last, false);
        MarkRows(row, a, true);
    } else if (last < a && a < row) {
        MarkRows(last, a - 1, false);
        MarkRows(a, row, true);
    } else {
        MarkRows(row, a, true);
    }
    lastDragRow_ = row;
}

void TFajny::TopLeftChanged()
{
    TStringGrid::TopLeftChanged();
    // Scrolling down while dragging carries the selection to the last row in
    // view, so that a drag past the bottom selects every row it scrolls by.
    if (selectionDrag_ && TopRow() > lastTopRow_) {
        const int row = std::min(RowCount() - 1, VisibleRowCount() + TopRow() - 1);
        if (row >= FixedRows())
            dragSelectionTo(row);
    }
    lastTopRow_ = TopRow();
}

// ---- Keys --------------------------------------------------------------------------------

void TFajny::extendedKey(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    const bool ctrl = mods == Qt::ControlModifier;
    const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
    const int key = event->key();
    if (key != Qt::Key_Insert && key != Qt::Key_Delete)
        return;
    runGuarded([&] {
        if (ctrl && key == Qt::Key_Insert)
            InsertRow(Row());
        else if (ctrl && key == Qt::Key_Delete && FixedRows() + 1 < RowCount())
            RemoveRow(Row());
        else if (ctrlShift && key == Qt::Key_Insert)
            InsertColumn(Col());
        else if (ctrlShift && key == Qt::Key_Delete && FixedCols() + 1 < ColCount())
            RemoveColumn(Col());
        else
            return;
        event->accept();
    });
}

// ---- Scroll bars -------------------------------------------------------------------------

int TFajny::ProportionalThumb(int visible, int fixed, int count, int min, int max)
{
    if (count <= 0)
        return 1;
    return int(std::max<int64_t>(1, Round(double(visible + fixed) / double(count) * double(max - min + 1))));
}

void TFajny::SetProportionalScrollBars(bool value)
{
    proportionalScrollBars_ = value;
    UpdateScrollBars();
}

void TFajny::UpdateScrollRange()
{
    TStringGrid::UpdateScrollRange();
    UpdateScrollBars();
}

void TFajny::UpdateScrollBars()
{
    const TScrollStyle bars = ScrollBars();
    auto thumb = [this](QScrollBar *bar, int visible, int fixed, int count) {
        bar->setPageStep(proportionalScrollBars_
                             ? ProportionalThumb(visible, fixed, count, bar->minimum(), bar->maximum())
                             : 0);
        bar->update();
    };
    if (bars == TScrollStyle::ssVertical || bars == TScrollStyle::ssBoth)
        thumb(verticalScrollBar(), VisibleRowCount(), FixedRows(), RowCount());
    if (bars == TScrollStyle::ssHorizontal || bars == TScrollStyle::ssBoth)
        thumb(horizontalScrollBar(), VisibleColCount(), FixedCols(), ColCount());
}

void TFajny::connectPaging()
{
    // A bar with the fixed thumb has no page step of its own; a click beside
    // the thumb still turns a page of what is in view.
    for (QScrollBar *bar : {verticalScrollBar(), horizontalScrollBar()}) {
        const bool vertical = bar == verticalScrollBar();
        QObject::connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, vertical](int action) {
            if (bar->pageStep() != 0)
                return;
            const int page = std::max(1, vertical ? VisibleRowCount() : VisibleColCount());
            if (action == QAbstractSlider::SliderPageStepAdd)
                bar->setSliderPosition(bar->sliderPosition() + page);
            else if (action == QAbstractSlider::SliderPageStepSub)
                bar->setSliderPosition(bar->sliderPosition() - page);
        });
    }
}
