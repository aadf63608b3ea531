// TStringGrid: painting. Only the cells in view are visited; their positions
// come from the fixed cells and TopRow/LeftCol forward.
#include "platform/stringgrid.h"
#include "platform/stringgrid_axis.h"

#include "platform/canvas.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <vector>

namespace {

// Lines between fixed cells are black and lines between other cells are light gray; the light and
// shadow colours draw the raised edge of header cells.
const QColor kFixedLineColor(0, 0, 0);
const QColor kLineColor(192, 192, 192);
const QColor kEdgeLight(255, 255, 255);
const QColor kEdgeShadow(128, 128, 128);

} // namespace

// The default text is inset 2 pixels from the cell's top-left corner. OnDrawCell runs after it, so
// a handler draws over the default content.
void TStringGrid::DrawCell(QPainter &p, int col, int row, const QRect &rect, TGridDrawState state)
{
    if (defaultDrawing_)
        TextRect(p, rect, rect.left() + 2, rect.top() + 2, Cells(col, row));
    if (OnDrawCell)
        OnDrawCell(col, row, rect, state);
}

// Fills the strips just right of and below the cell, lineW and lineH thick. A strip whose line
// option is off gets the background colour, so no gap is left unpainted. The corner square takes
// the line colour if either line is on.
void TStringGrid::paintLines(QPainter &p, const QRect &cell, bool fixed, int lineW, int lineH)
{
    const bool vert = options_ & (fixed ? goFixedVertLine : goVertLine);
    const bool horz = options_ & (fixed ? goFixedHorzLine : goHorzLine);
    const QColor &line = fixed ? kFixedLineColor : kLineColor;
    const QColor &gap = fixed ? fixedColor_ : color_;
    if (lineW > 0)
        p.fillRect(QRect(cell.right() + 1, cell.top(), lineW, cell.height()), vert ? line : gap);
    if (lineH > 0)
        p.fillRect(QRect(cell.left(), cell.bottom() + 1, cell.width(), lineH), horz ? line : gap);
    if (lineW > 0 && lineH > 0)
        p.fillRect(QRect(cell.right() + 1, cell.bottom() + 1, lineW, lineH), (vert || horz) ? line : gap);
}

// Both pairs of edges lie inside the cell: light on the left and top, shadow on the right and
// bottom.
void TStringGrid::paintFixedEdge(QPainter &p, const QRect &cell)
{
    // The raised look of header cells, on the sides that have lines.
    if (options_ & goFixedVertLine) {
        p.fillRect(QRect(cell.left(), cell.top(), 1, cell.height()), kEdgeLight);
        p.fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), kEdgeShadow);
    }
    if (options_ & goFixedHorzLine) {
        p.fillRect(QRect(cell.left(), cell.top(), cell.width(), 1), kEdgeLight);
        p.fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), kEdgeShadow);
    }
}

void TStringGrid::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    // Clears canvas_ on every exit from paintEvent, including an exception thrown by DrawCell or
    // OnDrawCell. This keeps canvas_ from pointing at a painter that no longer exists.
    struct CanvasScope {
        QPainter *&slot;
        ~CanvasScope() { slot = nullptr; }
    } scope{canvas_};

    const QRect dirty = event->rect();
    const Axis cols = axis(false), rows = axis(true);
    const std::vector<Axis::Span> colSpans = cols.shown();
    const std::vector<Axis::Span> rowSpans = rows.shown();
    const int gridRight = colSpans.empty() ? 0 : colSpans.back().pos + colSpans.back().extent + cols.line;
    const int gridBottom = rowSpans.empty() ? 0 : rowSpans.back().pos + rowSpans.back().extent + rows.line;
    const QRect area = viewport()->rect();
    if (gridRight < area.width())
        p.fillRect(QRect(gridRight, 0, area.width() - gridRight, area.height()), color_);
    if (gridBottom < area.height())
        p.fillRect(QRect(0, gridBottom, std::min(gridRight, area.width()), area.height() - gridBottom), color_);

    const TGridRect sel = Selection();
    const bool editorShown = editor_ && editor_->isVisible();
    const bool focused = hasFocus() || editorShown;
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    const QColor highlightText = palette().color(QPalette::Active, QPalette::HighlightedText);
    const QFont gridFont = font();

    for (const Axis::Span &r : rowSpans) {
        for (const Axis::Span &c : colSpans) {
            const QRect cell(c.pos, r.pos, c.extent, r.extent);
            // A cell is skipped when neither it nor its line strips touch the dirty rectangle.
            if (!cell.adjusted(0, 0, cols.line, rows.line).intersects(dirty))
                continue;
            const bool fixed = c.index < fixedCols_ || r.index < fixedRows_;
            TGridDrawState state = 0;
            if (fixed)
                state |= gdFixed;
            const bool current = c.index == curCol_ && r.index == curRow_;
            if (focused && current)
                state |= gdFocused;
            // Fixed cells are never marked selected.
            if (!fixed && c.index >= sel.Left && c.index <= sel.Right && r.index >= sel.Top && r.index <= sel.Bottom)
                state |= gdSelected;
            QColor fill = fixed ? fixedColor_ : color_;
            QColor ink = fontColor_;
            // A selected cell is highlighted unless it is the focused current cell and neither
            // goDrawFocusSelected nor goRowSelect is set. In that case the current cell keeps its
            // normal colours.
            if ((state & gdSelected) &&
                (!(state & gdFocused) || (options_ & (goDrawFocusSelected | goRowSelect)))) {
                fill = highlight;
                ink = highlightText;
            }
            // save and restore keep any pen, brush or font changes made by DrawCell from leaking
            // into the next cell. canvas_ is exposed only for the length of the call.
            p.save();
            p.setFont(gridFont);
            p.setBrush(fill);
            p.setPen(ink);
            canvas_ = &p;
            if (defaultDrawing_)
                p.fillRect(cell, fill);
            DrawCell(p, c.index, r.index, cell, state);
            canvas_ = nullptr;
            p.restore();
            // The header edge is drawn after restore, so it lies over whatever the cell drew.
            if (defaultDrawing_ && fixed)
                paintFixedEdge(p, cell);
            paintLines(p, cell, fixed, cols.line, rows.line);
        }
    }

    if (focused && defaultDrawing_ && !editorShown) {
        QRect focusRect;
        // With goRowSelect, the focus rectangle spans every shown non-fixed column of the current
        // row.
        if (options_ & goRowSelect) {
            for (const Axis::Span &c : colSpans)
                if (c.index >= fixedCols_) {
                    const QRect cell = CellRect(c.index, curRow_);
                    focusRect = focusRect.isNull() ? cell : focusRect.united(cell);
                }
        } else {
            focusRect = CellRect(curCol_, curRow_);
        }
        if (!focusRect.isEmpty()) {
            const bool inverted = options_ & (goDrawFocusSelected | goRowSelect);
            p.setPen(QPen(inverted ? highlightText : fontColor_, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            // Shrinking by one pixel keeps the 1-pixel outline inside the cell, since drawRect
            // with a 1-pixel pen covers one pixel past the right and bottom.
            p.drawRect(focusRect.adjusted(0, 0, -1, -1));
        }
    }
}
