// TStringGrid: the current cell, keys, mouse (selecting, sizing, moving) and focus.
#include "platform/stringgrid.h"
#include "platform/stringgrid_axis.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <cstdlib>

namespace {

// How far from a line, in pixels, the mouse may be to grab it for sizing.
constexpr int kSizingGrip = 3;
// A sized row or column keeps at least this much, so the user can grab it again.
constexpr int kMinDragExtent = 2;

} // namespace

// ---- Current cell ----------------------------------------------------------------

bool TStringGrid::MoveCurrent(int col, int row, bool moveAnchor, bool show)
{
    // A fixed cell, an out-of-range cell, or one that SelectCell refuses returns false and changes
    // nothing.
    if (col < fixedCols_ || row < fixedRows_ || col >= colCount_ || row >= rowCount_)
        return false;
    if (!SelectCell(col, row))
        return false;
    // The old selection and position are captured for selectionChanged to compare.
    const TGridRect oldSel = Selection();
    const int oldRow = curRow_, oldCol = curCol_;
    const bool moved = col != curCol_ || row != curRow_;
    // The editor closes only on a real move, and before the indices change, so its old cell
    // repaints.
    if (moved)
        hideEditor();
    curCol_ = col;
    curRow_ = row;
    // Without goRangeSelect the anchor always follows the current cell, so the selection stays a
    // single cell.
    if (moveAnchor || !(options_ & goRangeSelect)) {
        anchorCol_ = col;
        anchorRow_ = row;
    }
    if (show)
        ScrollIntoView(col, row);
    selectionChanged(oldRow, oldCol, oldSel);
    if (moved && (options_ & goAlwaysShowEditor))
        showEditor();
    return true;
}

// A move the user (or the program, through Col/Row) asks for: the toolkit
// reports each accepted one as a click, also onto the same cell.
bool TStringGrid::focusCell(int col, int row, bool moveAnchor)
{
    if (!MoveCurrent(col, row, moveAnchor, true))
        return false;
    // Click is reported even when the cell does not change, as long as MoveCurrent accepted it.
    Click();
    return true;
}

// The first shown row (column) from `from` on, forwards (step 1) or backwards
// (step -1), within the
// non-fixed ones, or -1.
int TStringGrid::shownIndex(bool vertical, int from, int step) const
{
    const Axis a = axis(vertical);
    if (from < a.fixed || from >= a.count)
        return -1;
    // Example with one fixed row and rows 3 and 4 hidden: a search forward from 3 returns 5, while
    // a search from row 0 returns -1 because that row is fixed.
    const int found = step > 0 ? a.next(from) : a.prev(from);
    return found >= a.fixed && found < a.count ? found : -1;
}

// The shown row (column) nearest to index within the non-fixed ones: looking
// towards the inside of the grid first.
int TStringGrid::nearestShown(bool vertical, int index) const
{
    const int fixed = vertical ? fixedRows_ : fixedCols_;
    const int count = vertical ? rowCount_ : colCount_;
    if (count <= fixed)
        return -1;
    // Example with one fixed row and 10 rows: an index of 20 clamps to 9. Being the last row, it
    // searches backward first, then forward.
    index = std::clamp(index, fixed, count - 1);
    const int step = index == count - 1 ? -1 : 1;
    const int found = shownIndex(vertical, index, step);
    return found >= 0 ? found : shownIndex(vertical, index, -step);
}

// ---- Keys ------------------------------------------------------------------------

void TStringGrid::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const bool rowSelect = options_ & goRowSelect;
    const bool editing = options_ & goEditing;
    // A page is at least one cell, so the page keys still move when no cell is wholly visible.
    const int pageRows = std::max(1, VisibleRowCount());
    const int pageCols = std::max(1, VisibleColCount());
    // These start as the current values. Helpers that find nothing give -1, which means stay, as
    // resolved after the switch.
    int col = curCol_, row = curRow_;
    int left = leftCol_, top = topRow_;

    switch (event->key()) {
    case Qt::Key_Up:
        // Ctrl+Up and Ctrl+Down scroll the view only; the current row stays.
        if (ctrl)
            --top;
        else
            row = shownIndex(true, curRow_ - 1, -1);
        break;
    case Qt::Key_Down:
        if (ctrl)
            ++top;
        else
            row = shownIndex(true, curRow_ + 1, 1);
        break;
    case Qt::Key_Left:
        // In row-select mode Left and Right scroll the columns instead of moving a current column.
        if (rowSelect) {
            left = shownIndex(false, leftCol_ - 1, -1);
        } else if (ctrl) {
            col = nearestShown(false, curCol_ - pageCols);
            left -= pageCols;
        } else {
            col = shownIndex(false, curCol_ - 1, -1);
        }
        break;
    case Qt::Key_Right:
        if (rowSelect) {
            left = shownIndex(false, leftCol_ + 1, 1);
        } else if (ctrl) {
            col = nearestShown(false, curCol_ + pageCols);
            left += pageCols;
        } else {
            col = shownIndex(false, curCol_ + 1, 1);
        }
        break;
    case Qt::Key_PageDown:
        if (ctrl) {
            // Ctrl+PageDown goes to the last row of the current page, without scrolling.
            row = nearestShown(true, topRow_ + pageRows - 1);
        } else {
            row = nearestShown(true, curRow_ + pageRows);
            top += pageRows;
        }
        break;
    case Qt::Key_PageUp:
        if (ctrl) {
            row = nearestShown(true, topRow_);
        } else {
            row = nearestShown(true, curRow_ - pageRows);
            top -= pageRows;
        }
        break;
    case Qt::Key_Home:
        if (ctrl) {
            col = nearestShown(false, fixedCols_);
            row = nearestShown(true, fixedRows_);
        } else if (rowSelect) {
            row = nearestShown(true, fixedRows_);
        } else {
            col = nearestShown(false, fixedCols_);
        }
        break;
    case Qt::Key_End:
        if (ctrl) {
            col = nearestShown(false, colCount_ - 1);
            row = nearestShown(true, rowCount_ - 1);
        } else if (rowSelect) {
            row = nearestShown(true, rowCount_ - 1);
        } else {
            col = nearestShown(false, colCount_ - 1);
        }
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if (!(options_ & goTabs) || (mods & Qt::AltModifier)) {
            event->ignore();
            return;
        }
        // Through every shown data cell, row after row, round to the start.
        const bool back = shift || event->key() == Qt::Key_Backtab;
        // The loop is bounded by the number of data cells, so if no cell is shown it stops back at
        // the start. With no data cells it does not run at all.
        const int cells = (colCount_ - fixedCols_) * (rowCount_ - fixedRows_);
        for (int n = 0; n < cells; ++n) {
            if (back) {
                if (--col < fixedCols_) {
                    col = colCount_ - 1;
                    if (--row < fixedRows_)
                        row = rowCount_ - 1;
                }
            } else if (++col >= colCount_) {
                col = fixedCols_;
                if (++row >= rowCount_)
                    row = fixedRows_;
            }
            // The first cell with a positive width and height ends the search.
            if (ColWidths(col) > 0 && RowHeights(row) > 0)
                break;
        }
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return toggles the editor. When editing is off, or the editor is always shown, the key
        // is ignored and passed on.
        if (!editing || (options_ & goAlwaysShowEditor)) {
            event->ignore();
            return;
        }
        SetEditorMode(!editorMode_);
        return;
    case Qt::Key_F2:
        if (!editing) {
            event->ignore();
            return;
        }
        SetEditorMode(true);
        if (editor_ && editor_->isVisible())
            editor_->deselect();
        return;
    case Qt::Key_Escape:
        if (!editorMode_) {
            event->ignore();
            return;
        }
        // The original text is written back. With goAlwaysShowEditor, showEditor reloads it into
        // the editor that stays open.
        SetEditText(curCol_, curRow_, editorOriginal_);
        if (options_ & goAlwaysShowEditor)
            showEditor();
        else
            hideEditor();
        return;
    default: {
        // Typing on a cell opens the editor with what was typed.
        const QString typed = event->text();
        // A printable key without Ctrl or Alt opens the editor. selectAll followed by insert then
        // replaces the old text with what was typed.
        if (editing && !editorMode_ && !typed.isEmpty() && typed.at(0).isPrint() &&
            !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
            SetEditorMode(true);
            if (editor_ && editor_->isVisible()) {
                editor_->selectAll();
                editor_->insert(typed);
            }
            return;
        }
        event->ignore();
        return;
    }
    }

    event->accept();
    if (col < 0)
        col = curCol_;
    if (row < 0)
        row = curRow_;
    if (left < 0)
        left = leftCol_;
    // The view scrolls first, then the current cell moves.
    if (left != leftCol_ || top != topRow_)
        setTopLeft(left, top);
    if (col != curCol_ || row != curRow_)
        focusCell(col, row, !(shift && (options_ & goRangeSelect)));
}

bool TStringGrid::focusNextPrevChild(bool next)
{
    // With goTabs the Tab key moves between cells, not out of the grid.
    if (options_ & goTabs)
        return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

// ---- Mouse -----------------------------------------------------------------------

bool TStringGrid::sizingHit(const QPoint &pos, bool &vertical, int &index) const
{
    const Axis cols = axis(false), rows = axis(true);
    auto nearestLine = [](const Axis &a, int coord) {
        int best = -1, bestDistance = kSizingGrip + a.line / 2 + 1;
        for (const Axis::Span &s : a.shown()) {
            const int distance = std::abs(coord - (s.pos + s.extent + a.line / 2));
            if (distance < bestDistance) {
                best = s.index;
                bestDistance = distance;
            }
        }
        return best;
    };
    // Column lines can be grabbed only in the band of the fixed rows, and row lines only in the
    // band of the fixed columns. Columns are checked first.
    if ((options_ & goColSizing) && pos.y() >= 0 && pos.y() < rows.fixedExtent()) {
        index = nearestLine(cols, pos.x());
        if (index >= 0) {
            vertical = false;
            return true;
        }
    }
    if ((options_ & goRowSizing) && pos.x() >= 0 && pos.x() < cols.fixedExtent()) {
        index = nearestLine(rows, pos.y());
        if (index >= 0) {
            vertical = true;
            return true;
        }
    }
    return false;
}

void TStringGrid::updateHoverCursor(const QPoint &pos)
{
    bool vertical = false;
    int index = -1;
    if (sizingHit(pos, vertical, index))
        viewport()->setCursor(vertical ? Qt::SplitVCursor : Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
}

void TStringGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (!hasFocus() && (focusPolicy() & Qt::ClickFocus))
        setFocus(Qt::MouseFocusReason);
    // Only a left press in the normal state starts something; OnMouseDown is called for every
    // press.
    if (event->button() == Qt::LeftButton && state_ == gsNormal) {
        bool vertical = false;
        int index = -1;
        int col = -1, row = -1;
        MouseToCell(pos.x(), pos.y(), col, row);
        if (sizingHit(pos, vertical, index)) {
            state_ = vertical ? gsRowSizing : gsColSizing;
            dragIndex_ = index;
            // Sizing measures the mouse from the start of the cell, and the size before the drag
            // is kept for the comparison on release.
            dragStart_ = axis(vertical).start(index);
            dragOriginal_ = vertical ? RowHeights(index) : ColWidths(index);
        } else if (col >= fixedCols_ && row >= fixedRows_) {
            state_ = gsSelecting;
            const bool wasCurrent = col == curCol_ && row == curRow_;
            const bool extend = (event->modifiers() & Qt::ShiftModifier) && (options_ & goRangeSelect);
            // Whether the press was accepted decides the Click on release. A press on the cell
            // that is already current opens the editor when editing is on.
            pressAccepted_ = MoveCurrent(col, row, !extend, true);
            if (pressAccepted_ && wasCurrent && (options_ & goEditing))
                SetEditorMode(true);
        } else if (col >= fixedCols_ && row >= 0 && row < fixedRows_ && (options_ & goColMoving)) {
            // The move begins once the mouse has gone some way: a press and
            // release in place is a click on the header.
            pendingMove_ = gsColMoving;
            dragIndex_ = dragTarget_ = col;
            pressPos_ = pos;
        } else if (row >= fixedRows_ && col >= 0 && col < fixedCols_ && (options_ & goRowMoving)) {
            pendingMove_ = gsRowMoving;
            dragIndex_ = dragTarget_ = row;
            pressPos_ = pos;
        }
    }
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
}

void TStringGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // A pending move becomes a real one only after the mouse has gone the platform drag distance
    // with the button held.
    if (state_ == gsNormal && pendingMove_ != gsNormal && (event->buttons() & Qt::LeftButton) &&
        (pos - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
        state_ = pendingMove_;
        pendingMove_ = gsNormal;
    }
    switch (state_) {
    case gsNormal:
        if (event->buttons() == Qt::NoButton)
            updateHoverCursor(pos);
        break;
    case gsSelecting: {
        int col = -1, row = -1;
        MouseToCell(pos.x(), pos.y(), col, row);
        // Dragging past the last row (or above the first) steps the view on.
        const Axis rows = axis(true);
        // Below the view, the row after the last wholly shown one is chosen; MoveCurrent with show
        // then scrolls to it. Above, only when the mouse is over the fixed rows and the view is
        // scrolled.
        if (pos.y() >= rows.view)
            row = shownIndex(true, rows.lastFullyShown() + 1, 1);
        else if (pos.y() < rows.fixedExtent() && topRow_ > fixedRows_)
            row = shownIndex(true, topRow_ - 1, -1);
        // A mouse left or right of all cells keeps the current column.
        if (row >= fixedRows_ && col < 0)
            col = curCol_;
        if (col >= fixedCols_ && row >= fixedRows_ && (col != curCol_ || row != curRow_))
            pressAccepted_ = MoveCurrent(col, row, !(options_ & goRangeSelect), true) || pressAccepted_;
        break;
    }
    case gsColSizing:
    case gsRowSizing: {
        const bool vertical = state_ == gsRowSizing;
        // Example with the cell starting at 100: the mouse at 150 gives 50, and at 101 it gives
        // the minimum of 2.
        const int extent = std::max(kMinDragExtent, (vertical ? pos.y() : pos.x()) - dragStart_);
        GridSizes &sizes = vertical ? rowSizes_ : colSizes_;
        if (dragIndex_ < sizes.Count() && sizes.Size(dragIndex_) != extent) {
            // Shown live; the owner hears of it once, when the button is released.
            sizes.SetSize(dragIndex_, extent);
            UpdateScrollRange();
            placeEditor();
            InvalidateGrid();
        }
        break;
    }
    case gsColMoving:
    case gsRowMoving: {
        const bool vertical = state_ == gsRowMoving;
        const int index = axis(vertical).at(vertical ? pos.y() : pos.x());
        const int fixed = vertical ? fixedRows_ : fixedCols_;
        // Outside the cells, or over a fixed one, the last valid target is kept.
        if (index >= fixed)
            dragTarget_ = index;
        viewport()->setCursor(dragTarget_ != dragIndex_ ? Qt::ClosedHandCursor : Qt::ArrowCursor);
        break;
    }
    }
}

void TStringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        const TGridState ended = state_;
        // The state resets before the handlers run, so MoveColumn and the events see a normal
        // grid.
        state_ = gsNormal;
        pendingMove_ = gsNormal;
        switch (ended) {
        case gsSelecting:
            if (pressAccepted_)
                Click();
            break;
        case gsColSizing:
            // A drag that ends at the original size reports nothing.
            if (ColWidths(dragIndex_) != dragOriginal_)
                ColWidthsChanged();
            break;
        case gsRowSizing:
            if (RowHeights(dragIndex_) != dragOriginal_)
                RowHeightsChanged();
            break;
        case gsColMoving:
            if (dragTarget_ >= fixedCols_ && dragTarget_ < colCount_ && dragTarget_ != dragIndex_)
                MoveColumn(dragIndex_, dragTarget_);
            break;
        case gsRowMoving:
            if (dragTarget_ >= fixedRows_ && dragTarget_ < rowCount_ && dragTarget_ != dragIndex_)
                MoveRow(dragIndex_, dragTarget_);
            break;
        case gsNormal:
            break;
        }
        pressAccepted_ = false;
        dragIndex_ = dragTarget_ = -1;
        updateHoverCursor(pos);
    }
    if (OnMouseUp)
        OnMouseUp(event->button(), event->modifiers(), pos.x(), pos.y());
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The first press of the pair has selected the cell; the second one only
    // reports the double click.
    const QPoint pos = event->position().toPoint();
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
    if (event->button() == Qt::LeftButton)
        DblClick();
}

// ---- Focus -------------------------------------------------------------------------

void TStringGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Focus changes repaint the current row or cell, which is enough to show the change of focus.
    if (options_ & goRowSelect)
        InvalidateRow(curRow_);
    else
        InvalidateCell(curCol_, curRow_);
    // The editor opens again on focus, except while it is being hidden and hands focus back to the
    // grid.
    if ((options_ & goEditing) && (options_ & goAlwaysShowEditor) && !hidingEditor_)
        showEditor();
}

void TStringGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    if (options_ & goRowSelect)
        InvalidateRow(curRow_);
    else
        InvalidateCell(curCol_, curRow_);
}
