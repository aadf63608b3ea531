// TFajny: laying the cells out on printer pages, counting and drawing the
// pages, printing the page on show and saving every page as a PDF file.
#include "grid/fajny.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "grid/pokazuj.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/datetime.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/qtext.h"
#include "platform/screen.h"

namespace {

// Room kept above the footer line, in page pixels.
constexpr int kFooterGap = 20;
// Without a printer pages are laid out on A4 at this resolution.
constexpr int kNoPrinterDpi = 600;

// A font of the given point size in pixels of the page image, so that the
// same page drawn scaled on a printer keeps its proportions; kerning and
// shaping off so that widths measure alike on every device.
QFont pageFont(QFont font, int points, int ppi)
{
    font.setPixelSize(std::max(1, MulDiv(points, ppi, 72)));
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont pageFont(const QFont &font, int ppi)
{
    if (font.pixelSize() > 0) {
        QFont f = font;
        f.setKerning(false);
        f.setStyleStrategy(QFont::PreferNoShaping);
        return f;
    }
    return pageFont(font, font.pointSize() > 0 ? font.pointSize() : 8, ppi);
}

// A cell text as wrapped text: its own line breaks kept.
QString wrappedText(const std::string &text)
{
    QString out = toQString(text);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QChar(u'\r'), QChar(u'\n'));
    return out;
}

void replaceFirst(std::string &text, const std::string &token, const std::string &by)
{
    const size_t at = text.find(token);
    if (at != std::string::npos)
        text.replace(at, token.size(), by);
}

} // namespace

struct TFajny::PageVisitor {
    // The painter page n is drawn with, or null to lay it out only.
    std::function<QPainter *(int page)> begin;
    // After a drawn page: false ends the rendering.
    std::function<bool(int page)> end;
};

struct TFajny::PageGeometry {
    TPrinterMetrics metrics;
    int width = 0;  // page image, pixels
    int height = 0;
};

void TFajny::SetWordWrap(bool value)
{
    wordWrap_ = value;
    InvalidateGrid();
}

TFajny::PageGeometry TFajny::pageGeometry(TPrinterOrientation orientation) const
{
    PageGeometry g;
    if (printer_ && !printer_->Printers().isEmpty()) {
        g.metrics = printer_->Metrics();
        // Laid out for the orientation of the settings, which printing gives
        // the printer; the printer itself is not changed by looking.
        if (printer_->Orientation() != orientation) {
            TPrinterMetrics &m = g.metrics;
            std::swap(m.LogPixelsX, m.LogPixelsY);
            std::swap(m.PhysicalWidth, m.PhysicalHeight);
            std::swap(m.OffsetX, m.OffsetY);
            std::swap(m.PageWidth, m.PageHeight);
        }
    } else {
        // 210 x 297 mm at 600 dpi, all of it printable.
        TPrinterMetrics &m = g.metrics;
        m.LogPixelsX = m.LogPixelsY = kNoPrinterDpi;
        m.PhysicalWidth = m.PageWidth = 4961;
        m.PhysicalHeight = m.PageHeight = 7016;
        if (orientation == poLandscape) {
            std::swap(m.PhysicalWidth, m.PhysicalHeight);
            std::swap(m.PageWidth, m.PageHeight);
        }
    }
    const int ppi = ScreenPixelsPerInch();
    // A printer coarser than the screen still gets a page of its own size.
    const int divX = std::max(1, g.metrics.LogPixelsX / ppi);
    const int divY = std::max(1, g.metrics.LogPixelsY / ppi);
    g.width = g.metrics.PageWidth / divX;
    g.height = g.metrics.PageHeight / divY;
    return g;
}

QSize TFajny::PageImageSize() const
{
    const PageGeometry g = pageGeometry(printOptions_.Orientation);
    return {g.width, g.height};
}

// Lays out every page of every band in page pixels; the visitor says which
// pages are drawn and when to stop. Titles and footers are measured in their
// own fonts on every page, drawn or not, so that counting and drawing agree
// on where each page ends.
int TFajny::renderPages(const TPrintOptions &o, const PageVisitor &visitor)
{
    pageCounter_ = 0;
    const PageGeometry g = pageGeometry(o.Orientation);
    const int w = g.width, h = g.height;
    const int ppi = ScreenPixelsPerInch();

    QImage logo;
    if (!o.Logo.isEmpty() && QFileInfo(o.Logo).isFile()) {
        const QImage file(o.Logo);
        if (file.isNull())
            throw std::runtime_error(
                QStringLiteral("Nie można wczytać obrazu „%1”.").arg(o.Logo).toStdString());
        const QImage source = file.convertToFormat(QImage::Format_RGB888);
        logo = QImage(source.size(), QImage::Format_RGB888);
        ResampleBitmap(source, logo);
    }

    const QFont titleFont = pageFont(font(), o.HeaderSize, ppi);
    const QFont footerFont = pageFont(font(), o.FooterSize, ppi);
    const QFontMetrics titleMetrics(titleFont), footerMetrics(footerFont);
    const QString title = toQString(o.PageTitle);
    int titleHeight = titleMetrics.height();
    if (!logo.isNull())
        titleHeight = std::max(titleHeight, logo.height());
    const int titleWidth = titleMetrics.horizontalAdvance(title);
    const int footerHeight = footerMetrics.height();

    // Column bands: as many columns as fit the width, at least one.
    std::vector<std::pair<int, int>> bands;
    for (int i = 0; i < ColCount();) {
        int x = o.MarginLeft, j = i;
        for (int c = i; c < ColCount(); ++c) {
            x += ColWidths(c) + 1;
            if (x > w - o.MarginRight)
                break;
            j = c;
        }
        bands.emplace_back(i, j);
        i = j + 1;
    }
    const bool manyBands = bands.size() > 1;

    const int headerTop = o.MarginTop + titleHeight + o.PageTitleMargin;
    const int rowsTop = headerTop + (RowCount() > 0 ? RowHeights(0) : 0);
    const int limit = h - (o.MarginBottom + kFooterGap + footerHeight);

    // The footer's left, centre and right part with the date and the time
    // put in once for all pages; each page puts in its own label.
    std::vector<std::string> footerParts;
    if (!o.PageFooter.empty()) {
        footerParts.resize(1);
        for (char ch : o.PageFooter) {
            if (ch == '|')
                footerParts.emplace_back();
            else
                footerParts.back() += ch;
        }
        footerParts.resize(3);
        const TDateTime now = Now();
        const std::string date = FormatDateTime(o.DateFormat, now);
        const std::string time = FormatDateTime(o.TimeFormat, now);
        for (std::string &part : footerParts) {
            replaceFirst(part, "date", date);
            replaceFirst(part, "time", time);
        }
    }

    auto drawFrame = [&](QPainter &p, int first, int last, int pageInBand, int band) {
        p.setPen(Qt::black);
        if (!logo.isNull())
            p.drawImage(o.MarginLeft, o.MarginTop, logo);
        p.setFont(titleFont);
        TextOut(p, w / 2 - titleWidth / 2, o.MarginTop, title);
        std::string label = "Strona " + std::to_string(pageInBand);
        if (manyBands)
            label += "-" + std::to_string(band);
        if (!footerParts.empty()) {
            p.setFont(footerFont);
            for (int k = 0; k < 3; ++k) {
                std::string part = footerParts[size_t(k)];
                replaceFirst(part, "page", label);
                if (part.empty())
                    continue;
                const QString text = toQString(part);
                const int tw = footerMetrics.horizontalAdvance(text);
                const int y = h - (footerHeight + o.MarginBottom);
                const int x = k == 0 ? o.MarginLeft : k == 1 ? w / 2 - tw / 2 : w - (tw + o.MarginRight + 10);
                TextOut(p, x, y, text);
            }
        }
        if (RowCount() > 0)
            drawPrintedRow(p, o, 0, first, last, headerTop);
    };

    int band = 0;
    for (const auto &[first, last] : bands) {
        ++band;
        int pageInBand = 0;
        QPainter *painter = nullptr;
        int y = rowsTop;
        int placed = 0;
        auto startPage = [&] {
            ++pageCounter_;
            ++pageInBand;
            painter = visitor.begin(pageCounter_);
            if (painter)
                drawFrame(*painter, first, last, pageInBand, band);
            y = rowsTop;
            placed = 0;
        };
        // False when the visitor wants no more pages.
        auto endPage = [&] { return !painter || visitor.end(pageCounter_); };
        startPage();
        for (int r = 1; r < RowCount(); ++r) {
            const int rowHeight = RowHeights(r);
            if (rowHeight <= 0)
                continue; // hidden: placed, and takes no room
            // A row taller than an empty page goes alone on its page, cut at
            // the footer, so that the layout always ends.
            if (y + rowHeight > limit && placed > 0) {
                if (!endPage())
                    return pageCounter_;
                startPage();
            }
            if (painter) {
                painter->save();
                painter->setClipRect(QRect(0, 0, w, std::max(limit, y + 1)), Qt::IntersectClip);
                drawPrintedRow(*painter, o, r, first, last, y);
                painter->restore();
            }
            y += rowHeight;
            ++placed;
        }
        if (!endPage())
            return pageCounter_;
    }
    return pageCounter_;
}

void TFajny::drawPrintedRow(QPainter &p, const TPrintOptions &o, int row, int firstCol, int lastCol, int y)
{
    const int ppi = ScreenPixelsPerInch();
    const int rowHeight = RowHeights(row);
    const bool footer = IsFooterRow(row);
    int x = o.MarginLeft;
    for (int c = firstCol; c <= lastCol; ++c) {
        const int width = ColWidths(c);
        if (width == 0) {
            x += 1; // a hidden column leaves a gap of one pixel
            continue;
        }
        QBrush brush(baseBrushColor_);
        QFont font = baseFont_;
        QColor ink = baseFontColor_;
        TFormatOptions format{brush, font, ink, AlignmentHorz(), AlignmentVert(), BevelStyle(), QColor(), QColor(),
                              false};
        GetDefaultFormat(c, row, format);
        if (!footer && row >= FixedRows())
            brush.setColor(Color());
        if (row < FixedRows() || (c < FixedCols() && !footer))
            brush.setColor(FixedColor());
        if (OnGetCellFormat)
            OnGetCellFormat(c, row, 0, format);

        const QRect frame(x, y, width + 2, rowHeight + 1);
        p.fillRect(frame, brush.color());
        if (o.BorderStyle == bsSingle) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(frame.adjusted(0, 0, -1, -1));
        }
        const QRect text(x + o.Leftpadding, y, width - o.Leftpadding, rowHeight);
        int flags = format.AlignmentHorz == taRightJustify ? dtRight
                    : format.AlignmentHorz == taCenter    ? dtCenter
                                                          : dtLeft;
        p.setFont(pageFont(font, ppi));
        p.setPen(ink);
        if (!format.HideText && text.width() > 0) {
            if (wordWrap_ && row < FixedRows() && c < FixedCols()) {
                flags |= dtSingleLine | (format.AlignmentVert == taBottomJustify ? dtBottom
                                         : format.AlignmentVert == taMiddle     ? dtVCenter
                                                                                : dtTop);
                DrawTextRect(p, text, DrawnText(Cells(c, row)), flags);
            } else {
                DrawTextRect(p, text, wrappedText(Cells(c, row)), flags | dtWordBreak);
            }
        }
        x += width + 1;
    }
}

int TFajny::CountPages()
{
    return renderPages(printOptions_, {[](int) { return nullptr; }, [](int) { return true; }});
}

void TFajny::DrawPreviewPage(QPainter &canvas)
{
    const TPrintOptions options = printOptions_;
    canvas.fillRect(QRect(QPoint(0, 0), PageImageSize()), Color());
    renderPages(options, {[&](int page) { return page == options.PreviewPage ? &canvas : nullptr; },
                          [](int) { return false; }});
    shownOptions_ = options;
    pageShown_ = true;
}

QImage TFajny::RenderPreviewImage()
{
    QImage image(PageImageSize(), QImage::Format_RGB888);
    QPainter p(&image);
    DrawPreviewPage(p);
    return image;
}

void TFajny::Print()
{
    AutoSizeHiddenRows(0, RowCount() - 1);
    if (!printer_ || printer_->Printers().isEmpty()) {
        GridDialogs().MessageDlg(QStringLiteral("Drukarka nie jest podłączona!"), TMsgDlgType::mtError,
                                 TMsgDlgButtons::mbOK);
        return;
    }
    // The page on show, with the settings it was drawn with.
    const TPrintOptions options = pageShown_ ? shownOptions_ : printOptions_;
    printer_->SetTitle(toQString(options.JobTitle));
    printer_->SetCopies(options.Copies);
    printer_->SetOrientation(options.Orientation);
    printOptions_.ToRow = RowCount() - 1;
    const PageGeometry g = pageGeometry(options.Orientation);
    printer_->BeginDoc();
    try {
        QPainter &p = printer_->Canvas();
        p.save();
        // The page image stretched over the printable page, drawn afresh at
        // the printer's resolution.
        p.scale(double(g.metrics.PageWidth) / g.width, double(g.metrics.PageHeight) / g.height);
        p.fillRect(QRect(0, 0, g.width, g.height), Color());
        renderPages(options, {[&](int page) { return page == options.PreviewPage ? &p : nullptr; },
                              [](int) { return false; }});
        p.restore();
    } catch (...) {
        if (printer_->Printing())
            printer_->EndDoc();
        throw;
    }
    printer_->EndDoc();
}

int TFajny::SaveToPdf(const QString &fileName, const std::function<bool(int page, int pages)> &progress)
{
    const TPrintOptions options = printOptions_;
    const int total = progress ? CountPages() : 0;
    const PageGeometry g = pageGeometry(options.Orientation);
    const TPrinterMetrics &m = g.metrics;
    QPdfWriter writer(fileName);
    writer.setCreator(QStringLiteral("Temidor"));
    writer.setTitle(toQString(options.JobTitle.empty() ? options.PageTitle : options.JobTitle));
    writer.setResolution(m.LogPixelsX);
    writer.setPageSize(QPageSize(QSizeF(double(m.PhysicalWidth) / m.LogPixelsX, double(m.PhysicalHeight) / m.LogPixelsY),
                                 QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p;
    if (!p.begin(&writer))
        throw std::runtime_error(QStringLiteral("Nie można zapisać pliku „%1”.").arg(fileName).toStdString());
    bool cancelled = false;
    const int pages = renderPages(options, {[&](int page) {
                                                if (page > 1)
                                                    writer.newPage();
                                                p.resetTransform();
                                                p.translate(m.OffsetX, m.OffsetY);
                                                p.scale(double(m.PageWidth) / g.width, double(m.PageHeight) / g.height);
                                                p.fillRect(QRect(0, 0, g.width, g.height), Color());
                                                return &p;
                                            },
                                            [&](int page) {
                                                cancelled = progress && !progress(page, total);
                                                return !cancelled;
                                            }});
    const bool written = p.end();
    if (cancelled) {
        QFile::remove(fileName);
        return 0;
    }
    if (!written)
        throw std::runtime_error(QStringLiteral("Nie można zapisać pliku „%1”.").arg(fileName).toStdString());
    return pages;
}

void TFajny::ResampleBitmap(const QImage &src, QImage &dst)
{
    const int64_t sw = src.width(), sh = src.height(), dw = dst.width(), dh = dst.height();
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0)
        return;
    const int64_t xs = ((sw - 1) * 32768) / dw;
    const int64_t ys = ((sh - 1) * 32768) / dh;
    for (int64_t v = 0; v < dh; ++v) {
        const int64_t sy = v * ys;
        const int64_t y0 = sy / 32768, fy = sy % 32768;
        const int64_t y1 = sh > 1 ? y0 + 1 : y0;
        const int64_t wy0 = 32768 - fy, wy1 = fy;
        const uchar *row0 = src.constScanLine(int(y0));
        const uchar *row1 = src.constScanLine(int(y1));
        uchar *out = dst.scanLine(int(v));
        for (int64_t u = 0; u < dw; ++u) {
            const int64_t sx = u * xs;
            const int64_t x0 = sx / 32768, fx = sx % 32768;
            // A source one pixel wide has no right neighbour: it is its own.
            const int64_t x1 = sw > 1 ? x0 + 1 : x0;
            const int64_t w01 = (fx * wy0) / 32768, w00 = wy0 - w01;
            const int64_t w11 = (fx * wy1) / 32768, w10 = wy1 - w11;
            for (int ch = 0; ch < 3; ++ch)
                out[u * 3 + ch] = uchar((row0[x0 * 3 + ch] * w00 + row0[x1 * 3 + ch] * w01 + row1[x0 * 3 + ch] * w10 +
                                         row1[x1 * 3 + ch] * w11) /
                                        32768);
        }
    }
}

void TFajny::Preview()
{
    TPokazuj preview(GridDialogs(), window());
    preview.SetGrid(this);
    preview.PrintImage = RenderPreviewImage();
    preview.PreviewImage->setPixmap(QPixmap::fromImage(preview.PrintImage));
    preview.PreviewImage->adjustSize();
    GridDialogs().ShowModal(preview);
}
