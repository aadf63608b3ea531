#pragma once
// TFajny: the case grid. A string grid that formats its cells (alignment,
// bevels, footer rows, a format event), marks the sort column with a glyph and
// sorts its rows by a column, searches its cells with a remembered position,
// and inserts, removes, moves, hides and shows rows and columns, remembering
// the sizes of hidden ones. It selects several rows by mouse, fits column
// widths and row heights to their texts, and reads and writes delimited text
// files.
//
// Rows and columns are 0-based grid indices. Texts are Windows-1250 bytes, as
// everywhere in the grid.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/printoptions.h"
#include "platform/alignment.h"
#include "platform/stringgrid.h"

class Dialogs;
class Printer;
class QEnterEvent;
class QPainter;

// Letter case in searching.
enum TMSortType { soString, soStringCaseSensitive };
// Whether searching includes the fixed rows and columns.
enum HandleFixed { hfNot, hfYes };
enum TSortDirection : uint8_t { sdAscending, sdDescending };
enum TSortSymbol { sgNone, sgArrow, sgGlyph, sgCustom };
enum TCellBevelStyle { cbNone, cbRaised, cbLowered };
enum TVertAlignment { taTopJustify, taBottomJustify, taMiddle };
enum TSortKind : uint8_t { skAuto, skString, skNumber, skDateTime, skTime, skCustom };

// A sort request. The default record detects the kind from the column and
// sorts ascending without regard to letter case.
struct TSortOptions {
    TSortKind Kind = skAuto;
    TSortDirection Direction = sdAscending;
    // False: texts are compared in upper case.
    bool MatchCase = false;
    // The comparison for skCustom: negative, zero or positive like a string
    // comparison.
    std::function<int(const std::string &text1, const std::string &text2)> CompareFunc;
};

// One row of the last sort: the sort column's text and the row it came from.
struct TSortedListEntry {
    std::string Text;
    int Row = 0;
};
using TSortedList = std::vector<TSortedListEntry>;

// The look of one cell, handed to OnGetCellFormat before the cell is drawn.
// Brush, Font and FontColor refer to the canvas state the cell is drawn with
// (Qt's fonts carry no colour, so the text colour is a third reference); a
// handler changes the cell's look by changing what they refer to, never by
// re-seating them.
struct TFormatOptions {
    QBrush &Brush;
    QFont &Font;
    QColor &FontColor;
    TAlignment AlignmentHorz = taLeftJustify;
    TVertAlignment AlignmentVert = taTopJustify;
    TCellBevelStyle BevelStyle = cbNone;
    QColor BevelHighlight; // left and top bevel lines
    QColor BevelShadow;    // right and bottom bevel lines
    bool HideText = false; // fill the cell, draw no text
};

// The sizes rows and columns had before they were hidden, in the order they
// were hidden. A row or column hidden twice has two entries.
class TOldRowColValueList {
public:
    enum Kind { kRow = 1, kColumn = 2 };
    struct Entry {
        int Kind;
        int Index;
        int OldSize;
    };

    void Add(int kind, int index, int oldSize) { entries_.push_back({kind, index, oldSize}); }
    // The OldSize of the first entry of (kind, index), or -1.
    int Find(int kind, int index) const;
    // After inserting count at index: entries at or after it move down by count.
    void ShiftInserted(int kind, int index, int count = 1);
    // After removing first .. last: the last entry of each removed index
    // goes, another entry of a removed index moves to first, and the entries
    // after the range move up by its length (as removing last, then last - 1,
    // ... down to first one by one would leave them).
    void RemoveRange(int kind, int first, int last);
    // Sets the OldSize of the first entry of (kind, index); false when there
    // is none.
    bool SetFirst(int kind, int index, int oldSize);
    // Find for every index of first..last in one pass: -1 where there is none.
    std::vector<int> FindRange(int kind, int first, int last) const;
    // Deletes the last entry of (kind, first+i) for every i with take[i] set,
    // in one pass.
    void DeleteLastInRange(int kind, int first, const std::vector<char> &take);
    void Clear() { entries_.clear(); }
    const std::vector<Entry> &Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

class TFajny : public TStringGrid {
public:
    explicit TFajny(QWidget *parent = nullptr);
    ~TFajny() override;

    // ---- Search settings ------------------------------------------------------
    TMSortType KeyType() const { return keyType_; }
    void SetKeyType(TMSortType value) { keyType_ = value; }
    // The key compared by whole-key search: KeyLen characters from the 1-based
    // position KeyPos (the whole text by default).
    int KeyPos() const { return keyPos_; }
    void SetKeyPos(int value) { keyPos_ = value; }
    int KeyLen() const { return keyLen_; }
    void SetKeyLen(int value) { keyLen_ = value; }
    HandleFixed UseFixed() const { return useFixed_; }
    void SetUseFixed(HandleFixed value) { useFixed_ = value; }
    // True: a cell matches when it contains the text; false: when its key
    // equals the text.
    bool SearchSubstring() const { return searchSubstring_; }
    void SetSearchSubstring(bool value) { searchSubstring_ = value; }
    // Whether any search has been started.
    bool SearchExists() const { return searchExists_; }
    // Stored with the grid's settings; reading gives the current fixed count.
    int SavedFixedRows() const { return FixedRows(); }
    void SetSavedFixedRows(int value) { savedFixedRows_ = value; }
    int SavedFixedCols() const { return FixedCols(); }
    void SetSavedFixedCols(int value) { savedFixedCols_ = value; }

    // ---- Cell format --------------------------------------------------------------
    TAlignment AlignmentHorz() const { return alignmentHorz_; }
    void SetAlignmentHorz(TAlignment value);
    TVertAlignment AlignmentVert() const { return alignmentVert_; }
    void SetAlignmentVert(TVertAlignment value);
    // The bevel of cells outside the footer.
    TCellBevelStyle BevelStyle() const { return bevelStyle_; }
    void SetBevelStyle(TCellBevelStyle value);
    // The bottom rows drawn as footer rows; 0 .. RowCount - FixedRows,
    // other values are ignored.
    int FooterRows() const { return footerRows_; }
    void SetFooterRows(int value);
    QColor FooterColor() const { return footerColor_; }
    void SetFooterColor(const QColor &value);
    QFont FooterFont() const { return footerFont_; }
    void SetFooterFont(const QFont &value);
    QColor FooterFontColor() const { return footerFontColor_; }
    void SetFooterFontColor(const QColor &value);
    TCellBevelStyle FooterBevelStyle() const { return footerBevelStyle_; }
    void SetFooterBevelStyle(TCellBevelStyle value);

    // ---- Sorting --------------------------------------------------------------------
    // Letter case in sorts started by a header click.
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool value) { caseSensitive_ = value; }
    TSortSymbol SortSymbol() const { return sortSymbol_; }
    void SetSortSymbol(TSortSymbol value);
    // Pixels between the header text and the glyph, and the glyph's shift down
    // from the text top.
    int SortSpacingHor() const { return sortSpacingHor_; }
    void SetSortSpacingHor(int value);
    int SortSpacingVert() const { return sortSpacingVert_; }
    void SetSortSpacingVert(int value);
    // Direction of the last sort.
    TSortDirection SortDirection() const { return sortDirection_; }
    void SetSortDirection(TSortDirection value);
    // The glyphs of sgCustom; the top-left pixel's colour is transparent.
    const QImage &SortBitMapA() const { return sortBitMapA_; }
    void SetSortBitMapA(const QImage &value);
    const QImage &SortBitMapD() const { return sortBitMapD_; }
    void SetSortBitMapD(const QImage &value);
    // The glyph drawn for the current symbol and direction (null for none).
    const QImage &SortGlyph() const { return glyph_; }
    // Column of the last sort, marked by the glyph; values outside
    // 0 .. ColCount - 1 are ignored.
    int SortColumn() const { return sortColumn_; }
    void SetSortColumn(int value);
    // Whether a click on a header cell sorts (left: ascending, right: descending).
    bool SortOnClick() const { return sortOnClick_; }
    void SetSortOnClick(bool value);
    // Whether footer rows take part in sorting.
    bool SortFooter() const { return sortFooter_; }
    void SetSortFooter(bool value);
    // Entries of the last sort in sorted order: entry i is the row now at
    // FixedRows + i, its Row where that row was before.
    const TSortedList &SortList() const { return sortList_; }

    // Sorts the sortable rows (below the fixed rows, above the footer unless
    // SortFooter) by column col. Nothing happens while the in-place editor is
    // open or with fewer than two data rows: SortColumn does not move then.
    virtual void SortByColumn(int col, TSortOptions options);
    // The sort itself, with a resolved kind.
    virtual void SortRows(int col, TSortOptions options);
    // skNumber, skDateTime, skTime or skString: the first kind every sortable
    // cell of the column converts to.
    virtual TSortKind DetectSortKind(int col);
    // Whether the last sort still describes the rows; forgets it when not.
    virtual bool SortMemoryValid();
    // Puts the rows back in the order before the last sort.
    virtual void Unsort();

    // ---- Search ---------------------------------------------------------------------------
    // Each starts a search and finds its first match: true with the cell in
    // aCol, aRow, or false with both -1. The grid's current cell stays.
    bool FindFirst(const std::string &text, bool rowWise, int &aCol, int &aRow);
    bool FindFirstInRow(const std::string &text, int inRow, int &aCol, int &aRow);
    bool FindFirstInCol(const std::string &text, int inCol, int &aCol, int &aRow);
    // The next match after the last one found; no wrap-around.
    bool FindNext(int &aCol, int &aRow);

    // ---- Rows and columns --------------------------------------------------------------
    // Splits values at each separator into the cells of the row (column) from
    // column (row) 0; returns the number of cells written.
    int ModifyRow(int aRow, std::string values, const std::string &separator);
    int ModifyCol(int aCol, std::string values, const std::string &separator);
    // An index out of range throws std::out_of_range before anything changes.
    virtual void InsertRow(int aRow);
    virtual void InsertColumn(int aCol);
    virtual void RemoveRow(int aRow);
    virtual void RemoveColumn(int aCol);
    virtual void MoveRowTo(int fromIndex, int toIndex);
    virtual void MoveColumnTo(int fromIndex, int toIndex);
    virtual void SwapRows(int a, int b);
    virtual void SwapColumns(int a, int b);
    // False and nothing changed for an invalid index or range.
    virtual bool InsertRows(int aRow, int count);
    virtual bool InsertColumns(int aCol, int count);
    virtual bool RemoveRows(int first, int last);
    virtual bool RemoveColumns(int first, int last);
    // Hiding sets the size to 0 and remembers the old one; showing gives a
    // hidden row (column) its remembered size.
    virtual void HideRows(int first, int last);
    virtual void ShowRows(int first, int last);
    virtual void HideColumns(int first, int last);
    virtual void ShowColumns(int first, int last);
    const TOldRowColValueList &OldSizes() const { return oldSizes_; }

    // ---- Selection, keys, scroll bars ---------------------------------------------------
    // Rows marked by selecting with the mouse while goRangeSelect is on:
    // a click marks one row, Ctrl+click toggles one, Shift+click marks the
    // rows from the anchor, dragging marks the rows passed over. Sorted.
    const std::vector<int> &SelectedRows() const { return selectedRows_; }
    int SelectionAnchor() const { return selectionAnchor_; }
    // Thumbs as long as the visible part is of the whole (on by default);
    // off, the scroll bars show a fixed small thumb.
    bool ProportionalScrollBars() const { return proportionalScrollBars_; }
    void SetProportionalScrollBars(bool value);
    // Ctrl+Insert and Ctrl+Delete insert and remove a row, with Shift a column.
    bool ExtendedKeys() const { return extendedKeys_; }
    void SetExtendedKeys(bool value) { extendedKeys_ = value; }
    // Sets the thumb sizes of the scroll bars from the visible part.
    virtual void UpdateScrollBars();
    // The thumb of a proportional bar over the range min .. max.
    static int ProportionalThumb(int visible, int fixed, int count, int min, int max);

    // ---- Auto-sizing, locating, text files ------------------------------------------------
    // Fits the column width to its widest text in the font each cell is drawn
    // with, plus the width of an "x".
    virtual void AutoSizeColumn(int aCol);
    virtual void AutoSizeColumns(bool includeFixed, int extra);
    // Fits the row height to its tallest word-wrapped text, never lower than
    // DefaultRowHeight. A hidden row stays hidden: its remembered height
    // changes instead.
    virtual void AutoSizeRow(int aRow);
    virtual void AutoSizeRows(int first, int last);
    // Only the rows of the range whose height is not 0 (is 0).
    virtual void AutoSizeVisibleRows(int first, int last);
    virtual void AutoSizeHiddenRows(int first, int last);
    // The first cell, column by column, whose text equals text without
    // regard to letter case; aCol and aRow stay when there is none.
    virtual bool LocateText(const std::string &text, int &aCol, int &aRow);
    // Replaces the contents by the lines of a delimited text file (Windows-1250
    // bytes); the columns grow to the longest line. File errors are thrown as
    // std::runtime_error with a message for the user.
    virtual void LoadFromTextFile(const QString &fileName, char separator);
    // Writes every cell, a line a row, the cells joined by separator.
    virtual void SaveToTextFile(const QString &fileName, char separator);

    // ---- Printing ---------------------------------------------------------------------------
    // Pages carry a title line (text and logo), the header row, the data rows
    // and a footer line; columns that do not fit the page width go to further
    // bands, each with its own run of pages. Pages are laid out in screen
    // pixels on a page of the printer's size divided by (printer dpi div
    // screen ppi); the preview shows them one to one and printing draws the
    // same page again at the printer's resolution, text as text.
    TPrintOptions &PrintOptions() { return printOptions_; }
    const TPrintOptions &PrintOptions() const { return printOptions_; }
    // Used only by page rendering: text of printed cells is wrapped anyway;
    // on, a cell in a fixed row and a fixed column is one aligned line.
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    // The printer pages are laid out for and printed on; none until set.
    void SetPrinter(Printer *printer) { printer_ = printer; }
    Printer *GridPrinter() const { return printer_; }
    // The font printed cells use unless the format handler changes it: the
    // grid's font when the grid was made.
    const QFont &BaseFont() const { return baseFont_; }
    // The size of the page image: the printer's printable page over (dpi div
    // ppi), at least 1. Without a printer, an A4 page at 600 dpi.
    QSize PageImageSize() const;
    // Shows the print preview window for this grid, modally.
    void Preview();
    // Draws page PrintOptions().PreviewPage on a surface of PageImageSize();
    // a page beyond the last leaves the background only.
    void DrawPreviewPage(QPainter &canvas);
    // The page image of PreviewPage, 24 bits a pixel.
    QImage RenderPreviewImage();
    // The number of pages of all bands.
    int CountPages();
    // Pages laid out by the last rendering or count.
    int PageCounter() const { return pageCounter_; }
    // Prints the page last drawn by DrawPreviewPage (PreviewPage when none
    // was) as one page, with the settings it was drawn with.
    void Print();
    // Writes every page of every band, in the preview's layout and settings,
    // into one PDF file with text kept as text; gives the number of pages.
    // progress hears of each page written (and the number of pages); when it
    // answers false the file is removed and 0 pages are given.
    int SaveToPdf(const QString &fileName, const std::function<bool(int page, int pages)> &progress = {});
    // Bilinear scaling of a 24-bit image into dst (already sized, 24 bits)
    // in 15-bit fixed point.
    static void ResampleBitmap(const QImage &src, QImage &dst);

    // ---- Messages ---------------------------------------------------------------------------
    // Where the grid shows its boxes, and the errors of the actions the user
    // starts in it (a header-click sort, the extended keys): the owner's
    // dialogs; the real boxes until the owner sets them.
    void SetDialogs(Dialogs *dialogs) { dialogs_ = dialogs; }
    Dialogs &GridDialogs();

    // ---- Clearing, current cell, validation ----------------------------------------------
    // Empty the cells of the range; false and nothing changed for an invalid
    // range. Clearing rows sets the sort direction back to ascending.
    virtual bool ClearAll();
    virtual bool ClearFromRow(int aRow);
    virtual bool ClearRows(int first, int last);
    virtual bool ClearColumns(int first, int last);
    // Makes the cell current (within the data cells) and scrolls it into view.
    virtual void GotoCell(int aCol, int aRow);
    // Remembers the current cell and its text, for ValidateCell.
    virtual void RememberCell();
    // Runs OnCellValidate for the remembered cell when its text has changed.
    virtual void ValidateCell();

    // ---- Events ---------------------------------------------------------------------------------
    std::function<void(int col, int row, TGridDrawState state, TFormatOptions &format)> OnGetCellFormat;
    std::function<void(int col, int row, TSortOptions &options)> OnClickSort;
    std::function<void(int col, TSortOptions &options)> OnBeginSort;
    std::function<void(int col)> OnEndSort;
    std::function<void(int index)> OnRowInsert;
    std::function<void(int index)> OnRowDelete;
    std::function<void(int index)> OnColumnInsert;
    std::function<void(int index)> OnColumnDelete;
    std::function<void()> OnColumnWidthsChanged;
    std::function<void()> OnRowHeightsChanged;
    std::function<void(int oldColCount, int oldRowCount)> OnSizeChanged;
    std::function<void(int col, int row, std::string &value, bool &valid)> OnCellValidate;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;

protected:
    void UpdateScrollRange() override;
    void TopLeftChanged() override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // Runs an action the user started through the command guard.
    void runGuarded(const std::function<void()> &action);
    // The format of a cell before the row-selection colours and the owner's
    // handler: footer look, alignment, bevel colours. Changes the brush and
    // font that format refers to for footer rows.
    void GetDefaultFormat(int col, int row, TFormatOptions &format) const;
    bool IsFooterRow(int row) const { return row > RowCount() - 1 - footerRows_; }

    void DrawCell(QPainter &p, int col, int row, const QRect &rect, TGridDrawState state) override;
    void Click() override;
    void SizeChanged(int oldColCount, int oldRowCount) override;
    void ColWidthsChanged() override;
    void RowHeightsChanged() override;

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

    // Rows marked by multi-row selection, kept sorted; starts with the first
    // data row.
    std::vector<int> selectedRows_;
    bool IsRowSelected(int row) const;
    // Marks or unmarks the rows between a and b (in any order) and repaints them.
    void MarkRows(int a, int b, bool mark);

private:
    // Takes goAlwaysShowEditor out of Options for the life of the object, so
    // that a structural change does not reopen the editor half-way.
    class EditorSuspension;

    void invalidateFooter(int rows);
    void loadGlyph();
    void drawGlyph(QPainter &p, const QRect &cell, int x, int y) const;
    bool leavingWith(Qt::FocusReason reason) const;
    void selectionPress(QMouseEvent *event);
    void dragSelectionTo(int row);
    void extendedKey(QKeyEvent *event);
    void connectPaging();
    struct PageVisitor;
    struct PageGeometry;
    PageGeometry pageGeometry(TPrinterOrientation orientation) const;
    int renderPages(const TPrintOptions &options, const PageVisitor &visitor);
    void drawPrintedRow(QPainter &p, const TPrintOptions &options, int row, int firstCol, int lastCol, int y);
    void sortByHeaderClick(QMouseEvent *event);
    int sortableLastRow() const;
    bool matchesSearch(const std::string &text) const;
    struct SearchCell {
        int col, row;
    };
    SearchCell searchCellAt(int64_t k) const;
    int64_t scanForMatch(int64_t from, int64_t to) const;
    int64_t findMatchFrom(int64_t from, int64_t to) const;
    void startSearch(const std::string &text);
    void showRange(bool rows, int first, int last);
    void hideRange(bool rows, int first, int last);
    void insertRowsAt(int aRow, int count);
    void insertColumnsAt(int aCol, int count);
    void removeRowRange(int first, int last);
    void removeColumnRange(int first, int last);

    // Search settings and state.
    TMSortType keyType_ = soString;
    int keyPos_ = 1;
    int keyLen_ = INT_MAX;
    HandleFixed useFixed_ = hfNot;
    bool searchSubstring_ = false;
    bool searchExists_ = false;
    int savedFixedRows_ = 0;
    int savedFixedCols_ = 0;
    std::string searchText_;
    bool searchRowWise_ = true;
    int searchFirstRow_ = 0, searchLastRow_ = -1;
    int searchFirstCol_ = 0, searchLastCol_ = -1;
    int64_t searchNext_ = 0; // the cell a search goes on from, counted in search order
    bool searchMore_ = false;

    // Format.
    TAlignment alignmentHorz_ = taLeftJustify;
    TVertAlignment alignmentVert_ = taTopJustify;
    TCellBevelStyle bevelStyle_ = cbNone;
    int footerRows_ = 0;
    QColor footerColor_{0, 255, 255};
    QFont footerFont_;
    QColor footerFontColor_;
    TCellBevelStyle footerBevelStyle_ = cbNone;

    // Sorting.
    bool caseSensitive_ = false;
    TSortSymbol sortSymbol_ = sgNone;
    int sortSpacingHor_ = 2;
    int sortSpacingVert_ = 0;
    TSortDirection sortDirection_ = sdAscending;
    QImage sortBitMapA_;
    QImage sortBitMapD_;
    QImage glyph_; // with its transparent colour made transparent
    int sortColumn_ = 1;
    bool sortOnClick_ = true;
    bool sortFooter_ = false;
    int sortExcludedRows_ = 0;
    TSortedList sortList_;

    // Edits.
    TOldRowColValueList oldSizes_;
    bool editorSuspended_ = false;

    // The cell current when the grid got the focus or was last validated.
    int rememberedCol_ = 0;
    int rememberedRow_ = 0;
    std::string rememberedText_;
    // The grid or its in-place editor holds the focus within its window.
    bool hasFocus_ = false;

    // Selection, keys, scroll bars.
    int selectionAnchor_ = 0;
    bool selectionDrag_ = false;
    int lastDragRow_ = 0;
    int lastTopRow_ = 0;
    bool proportionalScrollBars_ = true;
    bool extendedKeys_ = false;

    // Printing.
    TPrintOptions printOptions_;
    bool wordWrap_ = false;
    Printer *printer_ = nullptr;
    QFont baseFont_;
    QColor baseFontColor_;
    QColor baseBrushColor_;
    int pageCounter_ = 0;
    // The settings and page of the last page image, which Print prints.
    TPrintOptions shownOptions_;
    bool pageShown_ = false;

    Dialogs *dialogs_ = nullptr;
    std::unique_ptr<Dialogs> ownDialogs_;
};
