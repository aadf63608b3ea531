// TFajny: properties, cell drawing, focus and validation, change
// notifications, clearing and moving to a cell. Sorting is in fajny_sort.cpp,
// searching in fajny_search.cpp, row and column edits in fajny_edit.cpp,
// selection, extended keys and scroll bars in fajny_select.cpp, auto-sizing,
// locating and text files in fajny_utils.cpp.
#include "grid/fajny.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/commandguard.h"
#include "platform/dialogs.h"
#include "resources/resources.h"

namespace {

// An empty text with a lasting address, drawn in place of the cell's text when a format sets
// HideText.
const std::string kNoText;
// Wide enough that DisplayText keeps the whole text, for measuring it.
constexpr int kWholeText = 1 << 29;

} // namespace

// The footer and print fonts start as copies of the grid's font at construction, so later font
// changes do not reach them. RememberCell comes last, so the first validation compares against the
// cell that is current now.
TFajny::TFajny(QWidget *parent)
    : TStringGrid(parent)
{
    initTemidorResources();
    footerFont_ = font();
    footerFontColor_ = ColorToQColor(clWindowText);
    baseFont_ = font();
    baseFontColor_ = FontColor();
    baseBrushColor_ = Color();
    printOptions_.HeaderSize = font().pointSize() + 2;
    printOptions_.FooterSize = footerFont_.pointSize() - 1;
    // The multi-row selection starts with the first data row marked and anchored.
    selectedRows_.push_back(FixedRows());
    selectionAnchor_ = FixedRows();
    lastTopRow_ = TopRow();
    connectPaging();
    UpdateScrollBars();
    RememberCell();
}

TFajny::~TFajny() = default;

// ---- Properties -----------------------------------------------------------------

void TFajny::SetAlignmentHorz(TAlignment value)
{
    alignmentHorz_ = value;
    // Every cell draws with this setting, so the whole grid repaints.
    InvalidateGrid();
}

void TFajny::SetAlignmentVert(TVertAlignment value)
{
    alignmentVert_ = value;
    InvalidateGrid();
}

void TFajny::SetBevelStyle(TCellBevelStyle value)
{
    bevelStyle_ = value;
    InvalidateGrid();
}

void TFajny::invalidateFooter(int rows)
{
    // Repaints the last rows rows; the lower bound stops at 0 when rows is more than RowCount.
    for (int r = std::max(0, RowCount() - rows); r < RowCount(); ++r)
        InvalidateRow(r);
}

void TFajny::SetFooterRows(int value)
{
    if (value >= 0 && value <= RowCount() - FixedRows() && value != footerRows_) {
        // The larger of the old and new footer is repainted, so rows leaving the footer lose its
        // look: going from 2 to 5 footer rows repaints the last 5, and so does going from 5 to 2.
        invalidateFooter(std::max(footerRows_, value));
        footerRows_ = value;
    }
    // Runs even when value was rejected, so the rows kept out of sorting stay equal to the footer
    // unless the footer is sorted.
    if (!sortFooter_)
        sortExcludedRows_ = footerRows_;
}

void TFajny::SetFooterColor(const QColor &value)
{
    footerColor_ = value;
    invalidateFooter(footerRows_);
}

void TFajny::SetFooterFont(const QFont &value)
{
    footerFont_ = value;
    invalidateFooter(footerRows_);
}

void TFajny::SetFooterFontColor(const QColor &value)
{
    footerFontColor_ = value;
    invalidateFooter(footerRows_);
}

void TFajny::SetFooterBevelStyle(TCellBevelStyle value)
{
    footerBevelStyle_ = value;
    invalidateFooter(footerRows_);
}

void TFajny::SetSortSymbol(TSortSymbol value)
{
    sortSymbol_ = value;
    // The glyph depends on the symbol, the direction and both bitmaps, so each of those setters
    // reloads it; only row 0 repaints because only header cells draw the glyph.
    loadGlyph();
    InvalidateRow(0);
}

void TFajny::SetSortSpacingHor(int value)
{
    sortSpacingHor_ = value;
    InvalidateRow(0);
}

void TFajny::SetSortSpacingVert(int value)
{
    sortSpacingVert_ = value;
    InvalidateRow(0);
}

void TFajny::SetSortDirection(TSortDirection value)
{
    sortDirection_ = value;
    loadGlyph();
    InvalidateRow(0);
}

void TFajny::SetSortBitMapA(const QImage &value)
{
    sortBitMapA_ = value;
    loadGlyph();
    InvalidateRow(0);
}

void TFajny::SetSortBitMapD(const QImage &value)
{
    sortBitMapD_ = value;
    loadGlyph();
    InvalidateRow(0);
}

void TFajny::SetSortColumn(int value)
{
    // An unchanged or out-of-range value keeps the column, but row 0 is repainted either way.
    if (value != sortColumn_ && value >= 0 && value < ColCount())
        sortColumn_ = value;
    InvalidateRow(0);
}

void TFajny::SetSortOnClick(bool value)
{
    sortOnClick_ = value;
    InvalidateRow(0);
}

void TFajny::SetSortFooter(bool value)
{
    sortFooter_ = value;
    sortExcludedRows_ = sortFooter_ ? 0 : footerRows_;
}

// ---- Drawing ------------------------------------------------------------------------

bool TFajny::IsRowSelected(int row) const
{
    // binary_search relies on selectedRows_ staying sorted.
    return std::binary_search(selectedRows_.begin(), selectedRows_.end(), row);
}

void TFajny::GetDefaultFormat(int, int row, TFormatOptions &format) const
{
    if (IsFooterRow(row)) {
        // Footer rows change the brush, font and text colour that format refers to, so the change
        // reaches the canvas in DrawCell.
        format.Font = footerFont_;
        format.FontColor = footerFontColor_;
        format.Brush.setColor(footerColor_);
        format.BevelStyle = footerBevelStyle_;
    } else {
        format.BevelStyle = bevelStyle_;
    }
    format.HideText = false;
    format.AlignmentHorz = alignmentHorz_;
    format.AlignmentVert = alignmentVert_;
    switch (format.BevelStyle) {
    // Raised puts the light colour on the left and top and the dark one on the right and bottom;
    // lowered swaps them; cbNone paints both in the window colour.
    case cbRaised:
        format.BevelHighlight = ColorToQColor(clBtnHighlight);
        format.BevelShadow = ColorToQColor(clBtnShadow);
        break;
    case cbLowered:
        format.BevelHighlight = ColorToQColor(clBtnShadow);
        format.BevelShadow = ColorToQColor(clBtnHighlight);
        break;
    case cbNone:
        format.BevelHighlight = format.BevelShadow = ColorToQColor(clWindow);
        break;
    }
}

void TFajny::DrawCell(QPainter &p, int col, int row, const QRect &rect, TGridDrawState state)
{
    // The handler changes these; they go back onto the canvas before anything
    // is drawn, so that OnDrawCell paints with the cell's own look.
    QBrush brush = p.brush();
    QFont font = p.font();
    QColor ink = p.pen().color();
    // format refers to these three locals, so what GetDefaultFormat and OnGetCellFormat change is
    // what goes onto the canvas below.
    TFormatOptions format{brush, font, ink, alignmentHorz_, alignmentVert_, bevelStyle_, QColor(), QColor(), false};
    GetDefaultFormat(col, row, format);

    // Multi-row selection decides what is selected only while range selection
    // is on; otherwise the grid's own selection stands.
    TGridDrawState shownState = state;
    const bool multiSelect = Options() & goRangeSelect;
    // Example: a row in selectedRows_ is drawn selected even when the grid's own state lacks
    // gdSelected, and a row outside it is drawn unselected even when the grid selected it.
    if (multiSelect)
        shownState = IsRowSelected(row) ? (state | gdSelected) : (state & ~TGridDrawState(gdSelected));
    // Fixed and footer rows keep their own colours; only data rows take the highlight colours.
    if (multiSelect && !(state & gdFixed) && !IsFooterRow(row)) {
        const bool selected = IsRowSelected(row);
        brush.setColor(ColorToQColor(selected ? clHighlight : clWindow));
        ink = ColorToQColor(selected ? clHighlightText : clWindowText);
    }
    // The handler runs after the defaults and the selection colours, so its choices win; it is
    // given the grid's state, not shownState.
    if (OnGetCellFormat)
        OnGetCellFormat(col, row, state, format);
    p.setBrush(brush);
    p.setFont(font);
    p.setPen(ink);

    if (!DefaultDrawing()) {
        // Without default drawing the base class draws the cell, onto the canvas already set up
        // and with shownState.
        TStringGrid::DrawCell(p, col, row, rect, shownState);
        return;
    }

    const std::string &text = Cells(col, row);
    // The glyph belongs only to the header cell of the sort column, and only while row 0 is a
    // fixed row.
    const bool glyphHere = sortSymbol_ != sgNone && row == 0 && col == sortColumn_ && FixedRows() > 0;
    const QFontMetrics metrics = p.fontMetrics();
    // Measuring a long text costs its length; left-aligned cells without the
    // glyph do not need its width.
    const int tw = (format.AlignmentHorz != taLeftJustify || glyphHere)
                       ? metrics.horizontalAdvance(DisplayText(text, kWholeText))
                       : 0;
    const int th = metrics.height();
    const int w = rect.width(), h = rect.height();
    // Example: w = 100 and tw = 40 give dx = 58 right-aligned and 30 centred; h = 20 and th = 14
    // give dy = 3 bottom-aligned and 3 in the middle.
    int dx = 2, dy = 2;
    switch (format.AlignmentHorz) {
    case taLeftJustify: dx = 2; break;
    case taRightJustify: dx = w - tw - 2; break;
    case taCenter: dx = (w - tw) / 2; break;
    }
    switch (format.AlignmentVert) {
    case taTopJustify: dy = 2; break;
    case taBottomJustify: dy = h - th - 3; break;
    case taMiddle: dy = (h - th) / 2; break;
    }
    // With HideText the cell still goes through TextRect, only with the empty text.
    TextRect(p, rect, rect.left() + dx, rect.top() + dy, format.HideText ? kNoText : text);

    // The glyph sits sortSpacingHor_ pixels after the end of the text, which is why tw is measured
    // for the glyph cell even when it is left-aligned.
    if (glyphHere)
        drawGlyph(p, rect, rect.left() + dx + tw + sortSpacingHor_, rect.top() + dy + sortSpacingVert_);

    // Bevels are drawn only on data cells, and each line only when the grid has the matching fixed
    // grid-line option.
    if (format.BevelStyle != cbNone && col >= FixedCols() && row >= FixedRows()) {
        const bool vert = Options() & goFixedVertLine;
        const bool horz = Options() & goFixedHorzLine;
        // Shadow first, so that the highlight owns the top-right and
        // bottom-left corners.
        if (vert)
            p.fillRect(QRect(rect.right(), rect.top(), 1, h), format.BevelShadow);
        if (horz)
            p.fillRect(QRect(rect.left(), rect.bottom(), w, 1), format.BevelShadow);
        if (vert)
            p.fillRect(QRect(rect.left(), rect.top(), 1, h), format.BevelHighlight);
        if (horz)
            p.fillRect(QRect(rect.left(), rect.top(), w, 1), format.BevelHighlight);
    }

    // OnDrawCell runs last, so it paints over the default drawing.
    if (OnDrawCell)
        OnDrawCell(col, row, rect, shownState);
}

void TFajny::loadGlyph()
{
    // Cleared first, so sgNone, a missing resource or an empty custom bitmap leaves no glyph.
    glyph_ = QImage();
    QImage source;
    // The built-in images use cyan as their transparent colour; a custom bitmap uses its top-left
    // pixel instead.
    QRgb transparent = qRgb(0, 255, 255);
    switch (sortSymbol_) {
    case sgNone:
        return;
    case sgArrow:
    case sgGlyph: {
        static const char names[] = "SORTUPSORTDNSORTAZSORTZA";
        // Each name is six characters long: arrows give i = 0 or 1 and glyphs 2 or 3, with
        // descending adding 1, so a descending glyph takes characters 18 to 23.
        const int i = (sortSymbol_ == sgArrow ? 0 : 2) + (sortDirection_ == sdDescending ? 1 : 0);
        source = QImage(QStringLiteral(":/") + QString::fromLatin1(names + 6 * i, 6));
        break;
    }
    case sgCustom:
        source = sortDirection_ == sdDescending ? sortBitMapD_ : sortBitMapA_;
        if (!source.isNull())
            transparent = source.pixel(0, 0);
        break;
    }
    if (source.isNull())
        return;
    glyph_ = TransparentCopy(source, transparent);
}

void TFajny::drawGlyph(QPainter &p, const QRect &cell, int x, int y) const
{
    // The glyph stays inside its header cell: the neighbours are painted
    // independently and would cut a spilled glyph at random.
    DrawTransparent(p, cell, x, y, glyph_);
}

// ---- Focus and validation ----------------------------------------------------------------

void TFajny::RememberCell()
{
    rememberedCol_ = Col();
    rememberedRow_ = Row();
    rememberedText_ = Cells(rememberedCol_, rememberedRow_);
}

void TFajny::ValidateCell()
{
    // The remembered cell, not the current one: after a click, the current cell may already have
    // moved.
    const int col = rememberedCol_, row = rememberedRow_;
    if (Cells(col, row) != rememberedText_) {
        std::string value = Cells(col, row);
        bool valid = true;
        if (OnCellValidate)
            OnCellValidate(col, row, value, valid);
        // Example: remembered "A" and the cell now "B". A handler that sets value to "C" gets "C"
        // written; one that only clears valid gets "A" back; one that does neither keeps "B".
        if (value != Cells(col, row))
            SetCells(col, row, value); // accepted as corrected, or the handler's correction
        else if (!valid)
            SetCells(col, row, rememberedText_);
    }
    // The cell is remembered again whether or not the text changed, so the next check compares
    // against the text just accepted or restored.
    RememberCell();
}

void TFajny::Click()
{
    // The cell is validated even when the base click throws, and the exception then goes on.
    try {
        TStringGrid::Click();
    } catch (...) {
        if (hasFocus_)
            ValidateCell();
        throw;
    }
    if (hasFocus_)
        ValidateCell();
}

void TFajny::focusInEvent(QFocusEvent *event)
{
    TStringGrid::focusInEvent(event);
    // The focus coming back from the in-place editor, or with the window,
    // is not an entry into the grid.
    if (!hasFocus_) {
        hasFocus_ = true;
        RememberCell();
    }
}

void TFajny::focusOutEvent(QFocusEvent *event)
{
    // A focus change that is not a leave goes straight to the base class and keeps hasFocus_ set.
    if (!leavingWith(event->reason())) {
        TStringGrid::focusOutEvent(event);
        return;
    }
    // Leaving validates through Click before the base handler; hasFocus_ clears only afterwards,
    // because Click validates only while it is set.
    Click();
    TStringGrid::focusOutEvent(event);
    hasFocus_ = false;
}

bool TFajny::eventFilter(QObject *watched, QEvent *event)
{
    // The focus may also leave from the in-place editor, which has it while
    // a cell is edited.
    if (watched == static_cast<QObject *>(InplaceEditor()) && event->type() == QEvent::FocusOut &&
        leavingWith(static_cast<QFocusEvent *>(event)->reason())) {
        // The same validation as in focusOutEvent; clearing hasFocus_ makes a later focus-out of
        // the grid itself count as no leave.
        Click();
        hasFocus_ = false;
    }
    return TStringGrid::eventFilter(watched, event);
}

bool TFajny::leavingWith(Qt::FocusReason reason) const
{
    // Leaving means the focus goes elsewhere in this window: not between the
    // grid and its in-place editor, not away with the whole window or to a
    // popup menu.
    QWidget *next = QApplication::focusWidget();
    // hasFocus_ comes first: once a leave has been handled, further focus-outs count as none, so a
    // cell is not validated twice.
    return hasFocus_ && !(next && (next == this || isAncestorOf(next))) && reason != Qt::ActiveWindowFocusReason &&
           reason != Qt::PopupFocusReason;
}

void TFajny::keyPressEvent(QKeyEvent *event)
{
    // Enter validates the cell before the key reaches the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ValidateCell();
    // Read before the base handler runs; extended keys act only when no cell was being edited as
    // the key arrived.
    const bool editing = EditorMode();
    TStringGrid::keyPressEvent(event);
    if (extendedKeys_ && !editing)
        extendedKey(event);
}

Dialogs &TFajny::GridDialogs()
{
    // The owner's dialogs win; otherwise a single QtDialogs is made on first use and kept.
    if (dialogs_)
        return *dialogs_;
    if (!ownDialogs_)
        ownDialogs_ = std::make_unique<QtDialogs>(this);
    return *ownDialogs_;
}

void TFajny::runGuarded(const std::function<void()> &action)
{
    RunGuarded(GridDialogs(), action);
}

// ---- Notifications -------------------------------------------------------------------------

void TFajny::ColWidthsChanged()
{
    // Each notification lets the base class act first, then the owner's event, then fits the
    // scroll bars to the new extent.
    TStringGrid::ColWidthsChanged();
    if (OnColumnWidthsChanged)
        OnColumnWidthsChanged();
    UpdateScrollBars();
}

void TFajny::RowHeightsChanged()
{
    TStringGrid::RowHeightsChanged();
    if (OnRowHeightsChanged)
        OnRowHeightsChanged();
    UpdateScrollBars();
}

void TFajny::SizeChanged(int oldColCount, int oldRowCount)
{
    TStringGrid::SizeChanged(oldColCount, oldRowCount);
    if (OnSizeChanged)
        OnSizeChanged(oldColCount, oldRowCount);
    UpdateScrollBars();
}

void TFajny::enterEvent(QEnterEvent *event)
{
    TStringGrid::enterEvent(event);
    if (OnMouseEnter)
        OnMouseEnter();
}

void TFajny::leaveEvent(QEvent *event)
{
    TStringGrid::leaveEvent(event);
    if (OnMouseLeave)
        OnMouseLeave();
}

// ---- Clearing and the current cell ---------------------------------------------------------

bool TFajny::ClearAll()
{
    // ClearAll and ClearFromRow go through ClearRows's range checks, so ClearFromRow(RowCount())
    // gives false.
    return ClearRows(0, RowCount() - 1);
}

bool TFajny::ClearFromRow(int aRow)
{
    return ClearRows(aRow, RowCount() - 1);
}

bool TFajny::ClearRows(int first, int last)
{
    if (first < 0 || first >= RowCount() || last < first || last >= RowCount())
        return false;
    EmptyRowTexts(first, last);
    // This also reloads the glyph and repaints row 0.
    SetSortDirection(sdAscending);
    // The grid emptied these cells itself; that is no edit to validate.
    RememberCell();
    return true;
}

bool TFajny::ClearColumns(int first, int last)
{
    if (first < 0 || first >= ColCount() || last < first || last >= ColCount())
        return false;
    EmptyColumnTexts(first, last);
    RememberCell();
    return true;
}

void TFajny::GotoCell(int aCol, int aRow)
{
    // Only raised into the data cells, never lowered: GotoCell(0, 0) with one fixed row and one
    // fixed column asks for cell (1, 1).
    aCol = std::max(aCol, FixedCols());
    aRow = std::max(aRow, FixedRows());
    // When SelectCell refuses the cell, the current cell and the scroll position stay.
    if (!SelectCell(aCol, aRow))
        return;
    SetCol(aCol);
    SetRow(aRow);
    ScrollIntoView(Col(), Row());
}
