#pragma once
// TStringGrid: a grid of text cells in the classic desktop-toolkit shape, drawn
// on a QAbstractScrollArea. Cell texts are Windows-1250 bytes; they become
// QStrings only when painted or edited.
//
// Geometry follows the toolkit: every shown cell is followed by a grid line of
// GridLineWidth pixels to its right and below it (the line is reserved while
// either of the matching line options is on). A column of width 0 or a row of
// height 0 is hidden: it takes no space, no line, and is never hit by the
// mouse. Rows and columns scroll by whole cells; fixed rows and columns stay.
//
// Rectangles handed to DrawCell and returned by CellRect are QRects: the cell
// is rect.width() x rect.height() pixels from rect.topLeft(), and
// rect.right() is the last pixel inside (not one past it).
#include <QAbstractScrollArea>
#include <QColor>
#include <QRect>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/celltext.h"
#include "platform/gridsizes.h"

class QLineEdit;
class QPainter;

enum TGridOption : unsigned {
    goFixedVertLine = 1u << 0,
    goFixedHorzLine = 1u << 1,
    goVertLine = 1u << 2,
    goHorzLine = 1u << 3,
    goRangeSelect = 1u << 4,
    goDrawFocusSelected = 1u << 5,
    goRowSizing = 1u << 6,
    goColSizing = 1u << 7,
    goRowMoving = 1u << 8,
    goColMoving = 1u << 9,
    goEditing = 1u << 10,
    goTabs = 1u << 11,
    goRowSelect = 1u << 12,
    goAlwaysShowEditor = 1u << 13,
    goThumbTracking = 1u << 14,
};
using TGridOptions = unsigned;

// Inclusive on all four sides, like the toolkit's.
struct TGridRect {
    int Left, Top, Right, Bottom;
    bool operator==(const TGridRect &o) const
    {
        return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom;
    }
    bool operator!=(const TGridRect &o) const { return !(*this == o); }
};

enum TGridDrawStateFlag : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = unsigned;

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// What a mouse drag that is in progress does.
enum TGridState { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };

class TStringGrid : public QAbstractScrollArea {
public:
    explicit TStringGrid(QWidget *parent = nullptr);
    ~TStringGrid() override;

    // ---- Cells ---------------------------------------------------------
    // The empty string for any cell never written (and for negative indices).
    const std::string &Cells(int col, int row) const;
    // Any non-negative index may be stored, also beyond the counts; a negative
    // one throws std::out_of_range.
    void SetCells(int col, int row, std::string text);
    // Empties every cell of every row and lets go of every shared text.
    void ClearCells();
    // A loaded list without a second copy of its text: ShareTexts keeps owner
    // alive until ClearCells (or the grid's end), and SetCellsShared makes a
    // cell refer to text, which owner must hold unchanged all that time.
    // Writing such a cell later gives it a text of its own.
    void ShareTexts(std::shared_ptr<const void> owner);
    void SetCellsShared(int col, int row, const std::string &text);
    // The texts of columns 0 .. ColCount-1 of a row / rows 0 .. RowCount-1 of
    // a column.
    std::vector<std::string> Rows(int row) const;
    std::vector<std::string> Cols(int col) const;
    // Replaces a row (column): its cells within the counts are emptied, then
    // texts[i] goes to column (row) i, also beyond the counts.
    void SetRows(int row, std::vector<std::string> texts);
    void SetCols(int col, std::vector<std::string> texts);
    // Empties every cell of rows first .. last (of columns first .. last), the
    // ones stored beyond the counts included, and frees their memory.
    void EmptyRowTexts(int first, int last);
    void EmptyColumnTexts(int first, int last);
    // Rearranges the texts of rows first .. first+n-1 without copying them:
    // row first+i receives the texts that row source[i] held. source must be a
    // permutation of that range (std::invalid_argument otherwise). Row
    // heights and the current cell stay where they are.
    void ReorderRowTexts(int first, const std::vector<int> &source);

    // ---- Counts and sizes -------------------------------------------------
    // Shrinking drops the texts of the rows (columns) that go, clamps the
    // current cell and the top-left cell, and may lower FixedRows (FixedCols).
    int ColCount() const { return colCount_; }
    void SetColCount(int value);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int value);
    // 0 .. the count. Equal to the count means no data rows (columns); the
    // current row (column) is then the one just past the last.
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int value);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int value);

    // Reading outside the count gives the default; writing there throws
    // std::out_of_range. Negative sizes are stored as 0 (hidden).
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    int RowHeights(int row) const;
    void SetRowHeights(int row, int height);
    // Setting a default resets every column width (row height) to it.
    int DefaultColWidth() const { return colSizes_.Default(); }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return rowSizes_.Default(); }
    void SetDefaultRowHeight(int height);
    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int width);

    // ---- Current cell, selection, scrolling --------------------------------
    int Col() const { return curCol_; }
    int Row() const { return curRow_; }
    // Moves the current cell as a key press would: SelectCell may veto, then
    // the cell is scrolled into view and Click fires. The value is kept
    // within the non-fixed cells; setting the current value does nothing.
    void SetCol(int col);
    void SetRow(int row);
    // Anchor and current cell; with goRowSelect the whole row span.
    TGridRect Selection() const;
    // Makes Left,Top the anchor and Right,Bottom the current cell directly:
    // no SelectCell, no Click, no scrolling.
    void SetSelection(const TGridRect &rect);
    int TopRow() const { return topRow_; }
    void SetTopRow(int row);
    int LeftCol() const { return leftCol_; }
    void SetLeftCol(int col);
    // Non-fixed rows (columns) from TopRow (LeftCol) that are wholly inside the
    // view, hidden ones between them included.
    int VisibleRowCount() const;
    int VisibleColCount() const;

    // ---- Appearance ------------------------------------------------------
    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions options);
    QColor Color() const { return color_; }
    void SetColor(QColor color);
    QColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(QColor color);
    // The text colour of the grid's font (QFont has none); QWidget::font()
    // is the font.
    QColor FontColor() const { return fontColor_; }
    void SetFontColor(QColor color);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle style);
    // Off: the grid fills no cell and draws no text; DrawCell only fires
    // OnDrawCell and the owner paints everything.
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool on);
    // A press on a header cell with row or column moving on starts the move
    // only when the mouse has gone the platform's drag distance with the
    // button held; until then the state stays normal.
    TGridState GridState() const { return state_; }
    // The painter of the paint in progress, prepared for the cell being drawn
    // (brush: its fill, pen: its text colour, font: the grid's). Null outside
    // painting.
    QPainter *Canvas() const { return canvas_; }

    // ---- In-place editor (goEditing) ---------------------------------------
    bool EditorMode() const { return editorMode_; }
    void SetEditorMode(bool on);
    // The editor widget while it exists (null before first use).
    QLineEdit *InplaceEditor() const { return editor_; }

    // ---- Geometry and repainting -------------------------------------------
    // Viewport coordinates; -1/-1 when the point is on no shown cell.
    void MouseToCell(int x, int y, int &col, int &row) const;
    // The cell's rectangle in viewport coordinates when any of it is in view,
    // an empty rectangle otherwise.
    QRect CellRect(int col, int row) const;
    // These only schedule updates.
    void InvalidateCell(int col, int row);
    void InvalidateRow(int row);
    void InvalidateCol(int col);
    void InvalidateGrid();

    // ---- Structure ----------------------------------------------------------
    // Moves a whole row (column): texts and height (width) go with it, the rows
    // between shift by one; the current cell follows its row (column). Indices
    // outside the count throw std::out_of_range.
    void MoveColRow(bool isColumn, int from, int to);
    void MoveRow(int from, int to) { MoveColRow(false, from, to); }
    void MoveColumn(int from, int to) { MoveColRow(true, from, to); }
    // Removes a row (column); the ones after it move up; the current cell keeps
    // its index within the new count.
    void DeleteRow(int row);
    void DeleteColumn(int col);
    // The same for rows (columns) first .. last at once, in time linear in
    // the grid's size. The current cell on a removed row (column) goes to
    // first, as one removal after another would take it.
    void DeleteRowRange(int first, int last);
    void DeleteColumnRange(int first, int last);
    // Inserts count empty rows (columns) of the default size before index at
    // (at may equal the count); the current cell moves with its row (column).
    void InsertRowRange(int at, int count);
    void InsertColumnRange(int at, int count);

    // ---- Events (fired by the default implementations of the hooks) -------
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseDown;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseUp;
    std::function<void(int col, int row, bool &canSelect)> OnSelectCell;
    std::function<void(int col, int row, const QRect &rect, TGridDrawState state)> OnDrawCell;
    std::function<void()> OnTopLeftChanged;

protected:
    // ---- Hooks for derived grids ------------------------------------------
    // Draws one cell. The painter arrives prepared as Canvas() describes and,
    // with DefaultDrawing, the cell already filled. Default: with
    // DefaultDrawing the text at (left+2, top+2) clipped to the cell, then
    // OnDrawCell. Painter changes do not outlive the cell.
    virtual void DrawCell(QPainter &p, int col, int row, const QRect &rect, TGridDrawState state);
    // Asked before the current cell moves; false keeps it. Default: OnSelectCell.
    virtual bool SelectCell(int col, int row);
    // After a mouse click on a data cell, a key move, or setting Col/Row.
    virtual void Click();
    virtual void DblClick();
    // Notifications after the grid has updated itself; default: nothing.
    virtual void SizeChanged(int oldColCount, int oldRowCount);
    virtual void ColWidthsChanged();
    virtual void RowHeightsChanged();
    virtual void TopLeftChanged();
    virtual void ColumnMoved(int from, int to);
    virtual void RowMoved(int from, int to);
    // Recomputes the scroll bars' ranges (whole rows and columns) and page
    // steps and keeps TopRow/LeftCol within them. A derived grid may extend it
    // to size the thumbs differently.
    virtual void UpdateScrollRange();
    // The in-place editor: whether it may be shown on the current cell, the
    // text it starts with, and where its text goes on every change.
    virtual bool CanEditShow() const;
    virtual std::string GetEditText(int col, int row) const;
    virtual void SetEditText(int col, int row, const std::string &text);

    // ---- Qt events --------------------------------------------------------
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Moves the current cell after SelectCell agrees. moveAnchor false extends
    // a range selection. Returns whether it moved (or stayed on an accepted
    // cell). Click is the caller's business.
    bool MoveCurrent(int col, int row, bool moveAnchor, bool show);
    // Scrolls so that the cell is wholly in view when it can be.
    void ScrollIntoView(int col, int row);

private:
    // One axis of the grid: columns (horizontal) or rows (vertical).
    struct Axis;
    Axis axis(bool vertical) const;

    void clampCurrent();
    // The cell to write, made when text is not empty; nullptr when an empty
    // text would go to a cell that was never stored (nothing to do).
    TCellText *cellForWriting(int col, int row, bool empty);
    void cellWritten(int col, int row);
    void setTopLeft(int left, int top);
    void syncScrollBars();
    void selectionChanged(int oldRow, int oldCol, const TGridRect &oldSel);
    bool focusCell(int col, int row, bool moveAnchor);
    int shownIndex(bool vertical, int from, int step) const;
    int nearestShown(bool vertical, int index) const;
    bool sizingHit(const QPoint &pos, bool &vertical, int &index) const;
    void updateHoverCursor(const QPoint &pos);
    void paintLines(QPainter &p, const QRect &cell, bool fixed, int lineW, int lineH);
    void paintFixedEdge(QPainter &p, const QRect &cell);
    void showEditor();
    void hideEditor();
    void placeEditor();
    void editorKey(QKeyEvent *event);

    // Texts by row; a row holds as many columns as were ever written in it.
    std::vector<std::vector<TCellText>> cells_;
    // What the shared cell texts live in (see ShareTexts).
    std::vector<std::shared_ptr<const void>> textOwners_;
    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    GridSizes colSizes_;
    GridSizes rowSizes_;
    int gridLineWidth_ = 1;

    int curCol_ = 1;
    int curRow_ = 1;
    int anchorCol_ = 1;
    int anchorRow_ = 1;
    int topRow_ = 1;
    int leftCol_ = 1;

    TGridOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    QColor color_;
    QColor fixedColor_;
    QColor fontColor_;
    TScrollStyle scrollBars_ = TScrollStyle::ssBoth;
    bool defaultDrawing_ = true;
    QPainter *canvas_ = nullptr;

    TGridState state_ = gsNormal;
    TGridState pendingMove_ = gsNormal; // a press on a header that may become a move
    QPoint pressPos_;
    bool pressAccepted_ = false;  // a press on a data cell made a move SelectCell allowed
    int dragIndex_ = -1;          // row/column being sized or moved
    int dragStart_ = 0;           // its start coordinate (sizing) or the press position (moving)
    int dragOriginal_ = 0;        // its size when sizing began
    int dragTarget_ = -1;         // where a moved row/column would go
    bool syncingBars_ = false;
    int rangeDepth_ = 0;

    QLineEdit *editor_ = nullptr;
    bool editorMode_ = false;
    bool loadingEditor_ = false;     // the editor's text is being set by the grid, not typed
    bool hidingEditor_ = false;      // focus comes back to the grid because the editor goes
    std::string editorOriginal_;     // the cell's text when the editor opened, for Escape
};
