#pragma once
// TPageComposer: the composing side of the page printer TPages. A document is
// written in one go (StartDocument, writing operations, FinishDocument) into
// pages kept as recordings (QPicture) of the whole physical page in page
// units, the dots of the page resolution; (0, 0) is the sheet's corner.
// Text is measured with the page font at the page resolution, so that the
// preview shows what the printer prints. Positions and margins are given in
// millimetres. Texts are Windows-1250 bytes.
//
// No widgets here: TPages (pages/pages.h) adds the preview.
#include <QColor>
#include <QPicture>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/printer.h"

class QPainter;

enum class TTextAlign { taLeft, taRight, taCenter, taJustified };
enum class TLineSpacing { lsSingle, lsOneAndHalf, lsDouble };

// An error of the page printer, with its English message.
class EPages : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The font of all text: face, size in points, style and colour.
struct TPageFontSpec {
    QString Name = QStringLiteral("Courier New");
    int Size = 12;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QColor Color = Qt::black;
};

// One header or footer line's settings, captured when it was added.
struct THdrFtrRec {
    uint32_t Attributes = 0; // PackAttributes, the x position in mm in bits 16-31
    QString FontName;
    int32_t LeftMargin = 0;  // page units
    int32_t RightMargin = 0; // page units
};

// The attributes word of WriteFormattedLine: size in points in bits 0-7,
// alignment in bits 8-9, style bits, rules, and the x position in mm from bit 16.
namespace PageAttr {
constexpr uint32_t Right = 0x100;
constexpr uint32_t Center = 0x200;
constexpr uint32_t Justified = 0x300;
constexpr uint32_t Bold = 0x400;
constexpr uint32_t Underline = 0x800;
constexpr uint32_t Italic = 0x1000;
constexpr uint32_t DoubleRule = 0x4000;
constexpr uint32_t SingleRule = 0x8000;
} // namespace PageAttr

// A column of column rows: its edges in page units and how its cells align.
enum class TColumnKind { ckLeft = 0, ckRight = 1, ckCurrency = 2 };

class TPageComposer {
public:
    // The printer is used for its metrics and for printing; it must outlive
    // the composer. Metrics are taken at once, so that the page size is
    // known before the first document.
    explicit TPageComposer(Printer &printer, int screenPpi = 96);
    virtual ~TPageComposer();
    TPageComposer(const TPageComposer &) = delete;
    TPageComposer &operator=(const TPageComposer &) = delete;

    // ---- Layout properties ------------------------------------------------
    const TPageFontSpec &Font() const { return font_; }
    // Every change reaches the open page at once and is measured anew.
    void SetFont(const TPageFontSpec &font);
    void SetFontName(const QString &name);
    void SetFontSize(int points);
    void SetFontStyle(bool bold, bool italic, bool underline, bool strikeOut = false);
    void SetFontColor(const QColor &color);
    TTextAlign TextAlign() const { return textAlign_; }
    void SetTextAlign(TTextAlign align) { textAlign_ = align; }
    TLineSpacing LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(TLineSpacing spacing) { lineSpacing_ = spacing; }
    // Millimetres: negative indents a paragraph's first line, positive every
    // later line.
    int HangIndent() const { return hangIndent_; }
    void SetHangIndent(int mm) { hangIndent_ = mm; }
    // Landscape exactly when the page is wider than high; setting it takes
    // effect when metrics are next taken.
    TPrinterOrientation Orientation() const { return pageWidth_ > pageHeight_ ? poLandscape : poPortrait; }
    void SetOrientation(TPrinterOrientation orientation) { wantedOrientation_ = orientation; }
    bool NegsToParenthesesInCurrCols() const { return negsToParentheses_; }
    void SetNegsToParenthesesInCurrCols(bool value) { negsToParentheses_ = value; }
    // Compose at the screen's resolution even when a printer exists.
    bool ForceScreenResolution() const { return forceScreenResolution_; }
    void SetForceScreenResolution(bool value) { forceScreenResolution_ = value; }

    // ---- Page metrics -------------------------------------------------------
    int LogX() const { return logX_; }
    int LogY() const { return logY_; }
    int PageWidth() const { return pageWidth_; }
    int PageHeight() const { return pageHeight_; }
    int OffsetX() const { return offsetX_; }
    int OffsetY() const { return offsetY_; }
    int LineUnit() const { return lineUnit_; }
    // The printer whose metrics are in effect; empty for screen metrics.
    const QString &PrinterName() const { return printerName_; }
    bool PrinterAvailable() const { return printerAvailable_; }
    int ScreenPpi() const { return screenPpi_; }
    void TakePageMetrics();

    // ---- Document state -------------------------------------------------
    int PageNumber() const { return pageNumber_; }
    int CurrentY() const { return currentY_; }
    bool HeaderDone() const { return headerDone_; }
    int LeftMargin() const { return leftMargin_; }
    int TopMargin() const { return topMargin_; }
    int RightMargin() const { return rightMargin_; }
    int BottomMargin() const { return bottomMargin_; }
    int FooterSpace() const { return footerSpace_; }
    int BaseLineHeight();
    int LineHeight();
    const std::array<int, 20> &TabStops() const { return tabs_; }
    int TabCount() const { return tabCount_; }

    // ---- Composing ----------------------------------------------------------
    void StartDocument();
    void SetMarginsMM(int left, int top, int right, int bottom);
    void GetPageSizeMM(int &width, int &height) const;
    void SetTabStops(const std::vector<int> &mm);
    void WriteText(const std::string &text);
    void WriteFormattedLine(const std::string &text, uint32_t attributes);
    void WriteTextAt(const std::string &text, int xmm);
    void NewLine();
    void SkipLines(int n);
    void AddHeaderLine(const std::string &text, int xmm = 0);
    void AddFooterLine(const std::string &text, int xmm = 0);
    // Column rows: columns from left to right, header lines of cells
    // separated by NUL characters, and rows of such cells.
    void AddColumn(int leftMM, int rightMM, TColumnKind kind);
    void AddColumnHeaderLine(const std::string &cells, uint32_t attributes);
    void PrintColumnRow(const std::string &cells);
    void FinishDocument();
    void ClearDocument();
    int PageCount() const { return int(pages_.size()); }

    uint32_t PackAttributes() const;
    void UnpackAttributes(uint32_t word);
    // The line that fits maxWidth and the rest of text, as the flowing and
    // aligned paragraphs break them.
    void BreakToWidth(const std::string &text, int maxWidth, std::string &line, std::string &rest);

    // ---- Pages ------------------------------------------------------------------
    // The recording of page index (0-based) and its size in page units.
    const QPicture &Page(int index) const { return *pages_.at(size_t(index)).picture; }
    QSize PageSize(int index) const { return pages_.at(size_t(index)).size; }
    // Prints pages from..to (1-based; to 0 means the last) on the printer.
    void PrintPages(int from, int to);
    // Saves every page to a PDF file of the page size, text kept as text.
    void SaveToPdf(const QString &fileName, const QString &title);

    // ---- Events -------------------------------------------------------------------
    std::function<void(int pageNumber)> OnNewPage;
    std::function<void()> OnStartPageHeader, OnEndPageHeader;
    std::function<void()> OnStartPageFooter, OnEndPageFooter;
    std::function<void()> OnStartColumnHeader, OnEndColumnHeader;

protected:
    // Hooks of the preview: before the first page of a document is opened
    // (the user interface may repaint), after it, and when the document is
    // finished.
    virtual void DocumentStarting() {}
    virtual void DocumentStarted() {}
    virtual void DocumentFinished() {}

private:
    struct RecordedPage {
        std::unique_ptr<QPicture> picture;
        QSize size;
    };
    struct HdrFtrLine {
        std::string text;
        THdrFtrRec rec;
    };
    struct Column {
        int left, right;
        TColumnKind kind;
    };
    struct SavedState {
        uint32_t attributes;
        QString fontName;
        TTextAlign align;
        int left, right;
    };

    int mmToX(int mm) const;
    int mmToY(int mm) const;
    QFont pageFont() const;
    void applyFont();
    const TTextMeasure &measure();
    void takeScreenMetrics();
    bool fits(int lines);
    void ensureRoom();
    void startNewPage();
    void closeCanvas();
    void printPageHeader();
    void printPageFooter();
    void printLines(const std::vector<HdrFtrLine> &lines);
    SavedState saveState() const;
    void restoreState(const SavedState &state);
    void headerIfDue();
    void drawRule(bool twice);
    void drawText(int x, int y, const std::string &text);
    void flowingParagraph(std::string text);
    void alignedParagraph(std::string text);
    void drawTabbedLine(std::string line, std::string &rest, int x, int right);
    void printColumnHeader();
    void drawColumnCells(const std::vector<std::string> &cells);
    static void replacePageToken(std::string &text, int pageNumber);
    void resetTabs();

    Printer &printer_;
    int screenPpi_;
    bool printerAvailable_;

    // Page metrics.
    int logX_ = 96, logY_ = 96;
    int pageWidth_ = 0, pageHeight_ = 0;
    int offsetX_ = 0, offsetY_ = 0;
    int lineUnit_ = 1;
    QString printerName_;
    TPrinterOrientation wantedOrientation_ = poPortrait;

    // Layout properties.
    TPageFontSpec font_;
    TTextAlign textAlign_ = TTextAlign::taLeft;
    TLineSpacing lineSpacing_ = TLineSpacing::lsSingle;
    int hangIndent_ = 0;
    bool negsToParentheses_ = false;
    bool forceScreenResolution_ = false;

    // Document state.
    std::vector<RecordedPage> pages_;
    std::unique_ptr<QPainter> canvas_;
    int pageNumber_ = 0;
    int currentY_ = 0;
    int leftMargin_ = 0, topMargin_ = 0, rightMargin_ = 0, bottomMargin_ = 0;
    bool headerDone_ = false;
    bool inHeaderFooter_ = false;
    int footerSpace_ = 0, footerOffset_ = 0;
    std::vector<HdrFtrLine> headers_, footers_;
    std::array<int, 20> tabs_{};
    int tabCount_ = 0;
    int baseLineHeight_ = 0;
    std::unique_ptr<TTextMeasure> measure_;
    std::vector<Column> columns_;
    std::vector<std::pair<std::string, uint32_t>> columnHeaders_;
    bool columnHeaderDue_ = true;
};
