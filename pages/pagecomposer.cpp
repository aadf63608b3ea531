// TPageComposer: page metrics, the document's life, page breaks, headers and
// footers, printing and saving. The writing operations are in
// pagecomposer_text.cpp.
#include "pages/pagecomposer.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <utility>

#include "platform/numbers.h"

// A screen resolution of zero or less falls back to 96; a printer counts as available when the
// printer list is not empty.
TPageComposer::TPageComposer(Printer &printer, int screenPpi)
    : printer_(printer)
    , screenPpi_(screenPpi > 0 ? screenPpi : 96)
    , printerAvailable_(!printer.Printers().isEmpty())
{
    resetTabs();
    TakePageMetrics();
}

TPageComposer::~TPageComposer()
{
    // closeCanvas runs first in ClearDocument, ending the painter before the page picture it draws
    // into is freed.
    ClearDocument();
}

// ---- Font --------------------------------------------------------------------

void TPageComposer::SetFont(const TPageFontSpec &font)
{
    font_ = font;
    applyFont();
}

void TPageComposer::SetFontName(const QString &name)
{
    font_.Name = name;
    applyFont();
}

void TPageComposer::SetFontSize(int points)
{
    font_.Size = points;
    applyFont();
}

void TPageComposer::SetFontStyle(bool bold, bool italic, bool underline, bool strikeOut)
{
    font_.Bold = bold;
    font_.Italic = italic;
    font_.Underline = underline;
    font_.StrikeOut = strikeOut;
    applyFont();
}

void TPageComposer::SetFontColor(const QColor &color)
{
    font_.Color = color;
    applyFont();
}

QFont TPageComposer::pageFont() const
{
    // PageFont is given logY_, so the point size is scaled to the resolution of the device in
    // effect.
    QFont font = PageFont(font_.Name, font_.Size, logY_, font_.Bold, font_.Italic, font_.Underline);
    font.setStrikeOut(font_.StrikeOut);
    return font;
}

void TPageComposer::applyFont()
{
    const QFont font = pageFont();
    // Headers, footers and column headers set their fonts and the body's
    // back on every page: the widths are measured again only for a font
    // that really changed.
    if (measure_ && measure_->Font() != font) {
        measure_.reset();
        baseLineHeight_ = 0;
    }
    // With no page open the font is only recorded; startNewPage applies it to each new canvas.
    if (!canvas_)
        return;
    canvas_->setFont(font);
    QPen pen = canvas_->pen();
    pen.setColor(font_.Color);
    canvas_->setPen(pen);
}

const TTextMeasure &TPageComposer::measure()
{
    // Built lazily from the current font; a fresh measure also forces the cached line height to be
    // computed again.
    if (!measure_) {
        measure_ = std::make_unique<TTextMeasure>(pageFont());
        baseLineHeight_ = 0;
    }
    return *measure_;
}

int TPageComposer::BaseLineHeight()
{
    if (baseLineHeight_ == 0) {
        const TTextMetric tm = GetTextMetrics(measure().Font());
        // Height plus internal and external leading, cached until the measuring font changes.
        baseLineHeight_ = tm.tmHeight + tm.tmInternalLeading + tm.tmExternalLeading;
    }
    return baseLineHeight_;
}

int TPageComposer::LineHeight()
{
    const int base = BaseLineHeight();
    // Header and footer lines are always single-spaced, whatever spacing the body uses.
    if (inHeaderFooter_)
        return base;
    switch (lineSpacing_) {
    case TLineSpacing::lsSingle: break;
    // For example, a base of 20 gives 30 for one and a half and 40 for double spacing.
    case TLineSpacing::lsOneAndHalf: return int(Round(base * 1.5));
    case TLineSpacing::lsDouble: return base * 2;
    }
    return base;
}

// ---- Metrics -----------------------------------------------------------------

int TPageComposer::mmToX(int mm) const
{
    // For example, at 600 dpi, 10 mm is Round(236.2), that is 236 pixels.
    return int(Round(mm * double(logX_) / 25.4));
}

int TPageComposer::mmToY(int mm) const
{
    return int(Round(mm * double(logY_) / 25.4));
}

void TPageComposer::TakePageMetrics()
{
    // Printer metrics are used unless screen resolution is forced; any exception from the printer
    // marks it unavailable from then on and falls through to screen metrics.
    if (!forceScreenResolution_ && printerAvailable_) {
        try {
            printerName_ = printer_.PrinterName();
            // The orientation is set before the metrics are read, so that they describe the sheet
            // as turned.
            if (printer_.Orientation() != wantedOrientation_)
                printer_.SetOrientation(wantedOrientation_);
            const TPrinterMetrics m = printer_.Metrics();
            logX_ = m.LogPixelsX;
            logY_ = m.LogPixelsY;
            pageWidth_ = m.PhysicalWidth;
            pageHeight_ = m.PhysicalHeight;
            offsetX_ = m.OffsetX;
            offsetY_ = m.OffsetY;
            // A quarter of a millimetre in printer pixels, e.g. 6 at 600 dpi; on screen the unit
            // is 0.3 mm, 1 pixel at 96 ppi.
            lineUnit_ = int(Round(logY_ / 25.4 * 0.25));
            applyFont();
            return;
        } catch (const std::exception &) {
            printerAvailable_ = false;
        }
    }
    takeScreenMetrics();
    applyFont();
}

void TPageComposer::takeScreenMetrics()
{
    const int s = screenPpi_;
    printerName_.clear();
    bool fromPrinter = false;
    if (printerAvailable_) {
        try {
            TPrinterMetrics m = printer_.Metrics();
            // The sheet as it stands upright; the wanted orientation turns it below.
            if (printer_.Orientation() == poLandscape) {
                std::swap(m.PhysicalWidth, m.PhysicalHeight);
                std::swap(m.LogPixelsX, m.LogPixelsY);
            }
            // The printer's sheet in screen pixels, e.g. 4960 pixels at 600 dpi become 794 at 96
            // ppi.
            pageWidth_ = int(Round(m.PhysicalWidth * double(s) / m.LogPixelsX));
            pageHeight_ = int(Round(m.PhysicalHeight * double(s) / m.LogPixelsY));
            fromPrinter = true;
        } catch (const std::exception &) {
            printerAvailable_ = false;
        }
    }
    if (!fromPrinter) {
        // Without a printer, an A4 sheet of 210 x 297 mm given in tenths of a millimetre, about
        // 794 x 1122 at 96 ppi.
        pageWidth_ = MulDiv(2100, s, 254);
        pageHeight_ = MulDiv(2970, s, 254);
    }
    // Six millimetres on both sides, standing in for the printer's unprintable border.
    offsetX_ = offsetY_ = MulDiv(60, s, 254);
    logX_ = logY_ = s;
    lineUnit_ = int(Round(s / 25.4 * 0.3));
    if (wantedOrientation_ == poLandscape)
        std::swap(pageWidth_, pageHeight_);
}

void TPageComposer::SetMarginsMM(int left, int top, int right, int bottom)
{
    leftMargin_ = mmToX(left);
    rightMargin_ = mmToX(right);
    topMargin_ = mmToY(top);
    bottomMargin_ = mmToY(bottom);
    // Until the page's header has run, the write position follows the new top margin; after it,
    // text already placed keeps its position.
    if (!headerDone_)
        currentY_ = topMargin_;
}

void TPageComposer::GetPageSizeMM(int &width, int &height) const
{
    // Dividing by ten times the resolution turns 254 tenths of a millimetre per inch into whole
    // millimetres, e.g. 794 pixels at 96 ppi give 210.
    width = MulDiv(pageWidth_, 254, logX_ * 10);
    height = MulDiv(pageHeight_, 254, logY_ * 10);
}

// ---- The document ----------------------------------------------------------------

void TPageComposer::resetTabs()
{
    // Twenty stops every 20 mm, from 20 to 400 mm, in the current horizontal resolution.
    for (int i = 0; i < 20; ++i)
        tabs_[size_t(i)] = mmToX((i + 1) * 20);
    tabCount_ = 20;
}

void TPageComposer::ClearDocument()
{
    closeCanvas();
    pages_.clear();
    headers_.clear();
    footers_.clear();
    columns_.clear();
    columnHeaders_.clear();
    // The room kept for a footer belongs to the document that had one; a
    // later document would otherwise break its pages earlier.
    footerSpace_ = footerOffset_ = 0;
    resetTabs();
}

void TPageComposer::StartDocument()
{
    // Metrics are taken again because the printer may have changed; tabs and the 10 mm margins are
    // then measured in them before the first page opens between the two hooks.
    ClearDocument();
    TakePageMetrics();
    resetTabs();
    hangIndent_ = 0;
    textAlign_ = TTextAlign::taLeft;
    leftMargin_ = rightMargin_ = mmToX(10);
    topMargin_ = bottomMargin_ = mmToY(10);
    pageNumber_ = 0;
    headerDone_ = false;
    inHeaderFooter_ = false;
    DocumentStarting();
    startNewPage();
    DocumentStarted();
}

void TPageComposer::FinishDocument()
{
    if (canvas_) {
        printPageFooter();
        closeCanvas();
        // A last page that was opened but never written on (its header never ran) is dropped,
        // unless it is the only page.
        if (PageCount() > 1 && !headerDone_)
            pages_.pop_back();
    }
    DocumentFinished();
}

void TPageComposer::closeCanvas()
{
    if (canvas_) {
        canvas_->end();
        canvas_.reset();
    }
}

// For example, line height 20 at y 1000 on a 1123-high page with bottom margin 38 and footer room
// 5: 1020 < 1080, so it fits.
bool TPageComposer::fits(int lines)
{
    return lines * LineHeight() + currentY_ < pageHeight_ - bottomMargin_ - footerSpace_;
}

void TPageComposer::ensureRoom()
{
    // Header and footer lines are placed by their callers and never break a page.
    if (inHeaderFooter_)
        return;
    // Writing is allowed only between StartDocument and FinishDocument.
    if (!canvas_)
        throw EPages("No document is being composed");
    if (!headerDone_)
        printPageHeader();
    if (fits(1))
        return;
    startNewPage();
    if (!headerDone_)
        printPageHeader();
}

void TPageComposer::startNewPage()
{
    printPageFooter();
    closeCanvas();
    // Each page is recorded into its own picture together with the sheet size in effect, so
    // printing and saving can stretch it later.
    pages_.push_back({std::make_unique<QPicture>(), QSize(pageWidth_, pageHeight_)});
    canvas_ = std::make_unique<QPainter>(pages_.back().picture.get());
    // The pen is at least one pixel and as wide as one screen pixel in device pixels, e.g. 6 at
    // 600 dpi with a 96 ppi screen.
    canvas_->setPen(QPen(font_.Color, std::max(1, logY_ / screenPpi_)));
    applyFont();
    ++pageNumber_;
    currentY_ = topMargin_;
    if (OnNewPage)
        OnNewPage(PageCount());
    // The header is left pending until the first output on the new page, so a page with no text
    // gets none.
    headerDone_ = false;
    columnHeaderDue_ = true;
}

void TPageComposer::headerIfDue()
{
    // Footer lines move down their page too; that is no output that opens it.
    if (!headerDone_ && !inHeaderFooter_ && canvas_)
        printPageHeader();
}

TPageComposer::SavedState TPageComposer::saveState() const
{
    return {PackAttributes(), font_.Name, textAlign_, leftMargin_, rightMargin_};
}

void TPageComposer::restoreState(const SavedState &state)
{
    UnpackAttributes(state.attributes);
    SetFontName(state.fontName);
    textAlign_ = state.align;
    leftMargin_ = state.left;
    rightMargin_ = state.right;
}

void TPageComposer::printLines(const std::vector<HdrFtrLine> &lines)
{
    // The flag is set for the lines' duration and cleared on exit, even when a write throws.
    struct Scope {
        bool &flag;
        explicit Scope(bool &f) : flag(f) { flag = true; }
        ~Scope() { flag = false; }
    } scope(inHeaderFooter_);
    for (const HdrFtrLine &line : lines) {
        SetFontName(line.rec.FontName);
        leftMargin_ = line.rec.LeftMargin;
        rightMargin_ = line.rec.RightMargin;
        WriteFormattedLine(line.text, line.rec.Attributes);
    }
}

void TPageComposer::printPageHeader()
{
    headerDone_ = true;
    if (headers_.empty())
        return;
    const SavedState saved = saveState();
    if (OnStartPageHeader)
        OnStartPageHeader();
    printLines(headers_);
    if (OnEndPageHeader)
        OnEndPageHeader();
    // Half a line of space separates the header from the body.
    currentY_ += BaseLineHeight() / 2;
    restoreState(saved);
}

void TPageComposer::printPageFooter()
{
    if (footers_.empty() || !canvas_)
        return;
    const SavedState saved = saveState();
    // The footer starts at the top of its reserved band, e.g. 1123 - 38 - 5 + 5 = 1085.
    currentY_ = pageHeight_ - bottomMargin_ - footerSpace_ + footerOffset_;
    if (OnStartPageFooter)
        OnStartPageFooter();
    printLines(footers_);
    if (OnEndPageFooter)
        OnEndPageFooter();
    restoreState(saved);
}

void TPageComposer::AddHeaderLine(const std::string &text, int xmm)
{
    // The attribute word keeps the size in the low byte and the alignment in bits 8 and 9, while
    // the given x in millimetres rides from bit 16 upward.
    headers_.push_back({text, {PackAttributes() | (uint32_t(xmm) << 16), font_.Name, leftMargin_, rightMargin_}});
}

void TPageComposer::AddFooterLine(const std::string &text, int xmm)
{
    // The first footer line reserves a quarter of a line as footer room and offset.
    if (footers_.empty())
        footerSpace_ = footerOffset_ = BaseLineHeight() / 4;
    footers_.push_back({text, {PackAttributes() | (uint32_t(xmm) << 16), font_.Name, leftMargin_, rightMargin_}});
}

uint32_t TPageComposer::PackAttributes() const
{
    // The size is clamped to 4 through 255 so that it fits the low byte UnpackAttributes reads
    // back.
    uint32_t word = uint32_t(std::clamp(font_.Size, 4, 255));
    switch (textAlign_) {
    case TTextAlign::taLeft: break;
    case TTextAlign::taRight: word |= PageAttr::Right; break;
    case TTextAlign::taCenter: word |= PageAttr::Center; break;
    case TTextAlign::taJustified: word |= PageAttr::Justified; break;
    }
    if (font_.Bold)
        word |= PageAttr::Bold;
    if (font_.Underline)
        word |= PageAttr::Underline;
    if (font_.Italic)
        word |= PageAttr::Italic;
    return word;
}

void TPageComposer::UnpackAttributes(uint32_t word)
{
    font_.Size = int(word & 0xFF);
    font_.Bold = word & PageAttr::Bold;
    font_.Underline = word & PageAttr::Underline;
    font_.Italic = word & PageAttr::Italic;
    // Strike-out is not packed, so restoring always clears it.
    font_.StrikeOut = false;
    static const TTextAlign aligns[] = {TTextAlign::taLeft, TTextAlign::taRight, TTextAlign::taCenter,
                                        TTextAlign::taJustified};
    // Bits 8 and 9 pick from aligns in the order left, right, centre, justified.
    textAlign_ = aligns[(word >> 8) & 3];
    applyFont();
}

// ---- Printing and saving -----------------------------------------------------------

void TPageComposer::PrintPages(int from, int to)
{
    if (!printerAvailable_)
        throw EPages("No printer driver is currently installed.");
    // On another printer the pages are stretched to its sheet; its metrics
    // stay in effect for every later print and for the PDF file.
    if (printer_.PrinterName() != printerName_)
        TakePageMetrics();
    // Page numbers are 1-based and a to of 0 means the last page; e.g. from 2 to 9 on 5 pages
    // prints indices 1 to 4.
    const int first = std::max(from - 1, 0);
    const int last = to == 0 ? PageCount() - 1 : std::min(to - 1, PageCount() - 1);

    printer_.SetTitle(QCoreApplication::applicationName() + QStringLiteral(" document"));
    printer_.SetOrientation(Orientation());
    printer_.BeginDoc();
    try {
        // With forced screen resolution the device's own sheet is the target; otherwise the page's
        // metrics. The negative offsets put the page's origin at the sheet's physical corner.
        const TPrinterMetrics device = forceScreenResolution_ ? printer_.Metrics() : TPrinterMetrics();
        for (int i = first; i <= last; ++i) {
            // A new sheet is started between pages, never before the first.
            if (i > first)
                printer_.NewPage();
            QPainter &canvas = printer_.Canvas();
            const RecordedPage &page = pages_[size_t(i)];
            const QRectF target =
                forceScreenResolution_
                    ? QRectF(-device.OffsetX, -device.OffsetY, device.PhysicalWidth, device.PhysicalHeight)
                    : QRectF(-offsetX_, -offsetY_, pageWidth_, pageHeight_);
            StretchPicture(canvas, *page.picture, page.size, target);
        }
    } catch (...) {
        // The job ends either way, so that the printer takes the next one.
        try {
            printer_.EndDoc();
        } catch (...) {
        }
        // The original exception is passed on after the job is ended.
        throw;
    }
    printer_.EndDoc();
}

void TPageComposer::SaveToPdf(const QString &fileName, const QString &title)
{
    if (pages_.empty())
        throw EPages("There is no document to save");
    // The sheet of the metrics in effect, in their units: the pages were
    // recorded at other metrics when a print went to another printer since.
    const QSize size(pageWidth_, pageHeight_);
    QPdfWriter writer(fileName);
    writer.setTitle(title);
    writer.setCreator(QCoreApplication::applicationName());
    // The writer's resolution matches the pages' horizontal units, so page pixels map one to one.
    writer.setResolution(logX_);
    // A size within a millimetre of a standard sheet is that sheet.
    writer.setPageSize(QPageSize(QSizeF(size.width() * 25.4 / logX_, size.height() * 25.4 / logY_),
                                 QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        throw EPages("The file cannot be written: " + fileName.toStdString());
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (i > 0 && !writer.newPage())
            throw EPages("The file cannot be written: " + fileName.toStdString());
        // Each page is stretched over the whole PDF page, whatever size it was recorded at.
        StretchPicture(painter, *pages_[i].picture, pages_[i].size, QRectF(0, 0, writer.width(), writer.height()));
    }
    if (!painter.end())
        throw EPages("The file cannot be written: " + fileName.toStdString());
}
