/*
 * Wraps a QPrinter behind the program's Printer interface. The constructor picks the default
 * printer, or else the first installed one, and the setters pass settings straight to the
 * QPrinter. A print job exists exactly while painter_ is set: BeginDoc creates it, NewPage and
 * Canvas require it, and EndDoc or the destructor ends it. Starting a second job, or using a job
 * when none is running, throws EPrinter.
 */
#include "platform/qtprinter.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

QtPrinter::QtPrinter()
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // Metrics describe the whole sheet with its unprintable edges, as the
    // page layout expects: the painter's origin is the printable corner.
    printer_->setFullPage(false);
    printer_->setOutputFormat(QPrinter::NativeFormat);
    // When there is no default printer, the first available one is used; when there are none, the
    // QPrinter keeps its own name.
    QString name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty()) {
        const QStringList names = QPrinterInfo::availablePrinterNames();
        if (!names.isEmpty())
            name = names.first();
    }
    if (!name.isEmpty())
        printer_->setPrinterName(name);
}

QtPrinter::~QtPrinter()
{
    // A job still open is ended here, so the painter is closed on the device before both are
    // destroyed.
    if (painter_)
        painter_->end();
}

QStringList QtPrinter::Printers() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrinter::PrinterName() const
{
    // Gives an empty name when no printers are installed, even if the QPrinter still holds one.
    return Printers().isEmpty() ? QString() : printer_->printerName();
}

void QtPrinter::SetPrinterName(const QString &name)
{
    // Only names that QPrinterInfo currently lists are accepted.
    if (!Printers().contains(name))
        throw EPrinter("Unknown printer: " + name.toStdString());
    printer_->setPrinterName(name);
}

TPrinterMetrics QtPrinter::Metrics() const
{
    if (!printer_->isValid() || PrinterName().isEmpty())
        throw EPrinter("The printer's page cannot be read");
    // All values are in device pixels at the printer's resolution. For example, A4 at 600 dpi is
    // about 4961 x 7016, and a quarter-inch unprintable margin gives offsets of 150.
    const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
    const QRectF page = printer_->pageRect(QPrinter::DevicePixel);
    TPrinterMetrics m;
    m.LogPixelsX = m.LogPixelsY = printer_->resolution();
    m.PhysicalWidth = qRound(paper.width());
    m.PhysicalHeight = qRound(paper.height());
    m.OffsetX = qRound(page.left() - paper.left());
    m.OffsetY = qRound(page.top() - paper.top());
    m.PageWidth = qRound(page.width());
    m.PageHeight = qRound(page.height());
    if (m.LogPixelsX <= 0 || m.PhysicalWidth <= 0 || m.PhysicalHeight <= 0)
        throw EPrinter("The printer's page cannot be read");
    return m;
}

TPrinterOrientation QtPrinter::Orientation() const
{
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

void QtPrinter::SetOrientation(TPrinterOrientation orientation)
{
    printer_->setPageOrientation(orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QString QtPrinter::Title() const
{
    return printer_->docName();
}

void QtPrinter::SetTitle(const QString &title)
{
    printer_->setDocName(title);
}

int QtPrinter::Copies() const
{
    return printer_->copyCount();
}

void QtPrinter::SetCopies(int copies)
{
    printer_->setCopyCount(copies);
}

void QtPrinter::BeginDoc()
{
    if (painter_)
        throw EPrinter("A print job is already running");
    // The painter is stored only after begin succeeds, so a failed start leaves Printing false.
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer_.get()))
        throw EPrinter("The print job could not be started on " + printer_->printerName().toStdString());
    painter_ = std::move(painter);
}

void QtPrinter::NewPage()
{
    if (!painter_)
        throw EPrinter("No print job is running");
    if (!printer_->newPage())
        throw EPrinter("The printer refused a new page");
}

void QtPrinter::EndDoc()
{
    if (!painter_)
        throw EPrinter("No print job is running");
    // The painter is dropped before the result is checked, so after a failed end no job is running
    // and BeginDoc can be called again.
    const bool ok = painter_->end();
    painter_.reset();
    if (!ok)
        throw EPrinter("The print job could not be finished");
}

QPainter &QtPrinter::Canvas()
{
    if (!painter_)
        throw EPrinter("No print job is running");
    return *painter_;
}
