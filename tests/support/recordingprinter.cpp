/*
 * Keeps a list of named portrait page metrics and records print jobs as pictures instead of
 * printing them. BeginDoc captures the printer, title, copies, orientation and metrics into a Job
 * and opens a QPicture page. NewPage closes that page into the job and opens another. EndDoc
 * closes the last page and appends the job to Jobs. A live painter_ marks a running job; meanwhile
 * the printer and orientation are locked and Canvas is usable.
 */
#include "tests/support/recordingprinter.h"

#include <algorithm>
#include <utility>

const QString RecordingPrinter::A4Name = QStringLiteral("Rejestrator A4 600 dpi");

RecordingPrinter::RecordingPrinter()
{
    // A4 at 600 dpi is about 4960 by 7016 pixels, so the printable area is 4660 by 6816 after the
    // margins.
    TPrinterMetrics a4;
    a4.LogPixelsX = a4.LogPixelsY = 600;
    a4.PhysicalWidth = 4960;
    a4.PhysicalHeight = 7016;
    a4.OffsetX = 150;
    a4.OffsetY = 100;
    a4.PageWidth = 4960 - 2 * 150;
    a4.PageHeight = 7016 - 2 * 100;
    AddPrinter(A4Name, a4);
    current_ = A4Name;
}

void RecordingPrinter::AddPrinter(const QString &name, const TPrinterMetrics &portrait)
{
    // Names are not checked for duplicates; Metrics uses the first printer of a name.
    printers_.push_back({name, portrait});
}

QStringList RecordingPrinter::Printers() const
{
    QStringList names;
    for (const Named &p : printers_)
        names << p.Name;
    return names;
}

void RecordingPrinter::SetPrinterName(const QString &name)
{
    if (painter_)
        throw EPrinter("The printer cannot change during a job");
    if (!Printers().contains(name))
        throw EPrinter("Unknown printer: " + name.toStdString());
    current_ = name;
}

TPrinterMetrics RecordingPrinter::Metrics() const
{
    if (FailMetrics)
        throw EPrinter("The printer's page cannot be read");
    // current_ only ever takes a listed name, so the search always finds a printer.
    const auto it = std::find_if(printers_.begin(), printers_.end(), [&](const Named &p) { return p.Name == current_; });
    TPrinterMetrics m = it->Portrait;
    // Landscape swaps each pair, e.g. A4 becomes 7016 wide and 4960 high, with offsets of 100 and
    // 150.
    if (orientation_ == poLandscape) {
        std::swap(m.LogPixelsX, m.LogPixelsY);
        std::swap(m.PhysicalWidth, m.PhysicalHeight);
        std::swap(m.OffsetX, m.OffsetY);
        std::swap(m.PageWidth, m.PageHeight);
    }
    return m;
}

void RecordingPrinter::SetOrientation(TPrinterOrientation orientation)
{
    if (painter_)
        throw EPrinter("The orientation cannot change during a job");
    // Only an actual change is counted; setting the same orientation again is not.
    if (orientation != orientation_)
        ++OrientationChanges;
    orientation_ = orientation;
}

void RecordingPrinter::openPage()
{
    // A fresh picture per page, so that a finished page already copied into the job is not drawn
    // over.
    page_ = QPicture();
    painter_ = std::make_unique<QPainter>(&page_);
}

void RecordingPrinter::closePage()
{
    // The painter must end before the page is copied, or the recording would be incomplete.
    painter_->end();
    painter_.reset();
    job_->Pages.push_back(page_);
}

void RecordingPrinter::BeginDoc()
{
    if (painter_)
        throw EPrinter("A print job is already running");
    // Metrics is taken here, so with FailMetrics set BeginDoc throws before any page is opened.
    job_ = std::make_unique<Job>(Job{current_, title_, copies_, orientation_, Metrics(), {}});
    openPage();
}

void RecordingPrinter::NewPage()
{
    if (!painter_)
        throw EPrinter("No print job is running");
    closePage();
    openPage();
}

void RecordingPrinter::EndDoc()
{
    if (!painter_)
        throw EPrinter("No print job is running");
    closePage();
    Jobs.push_back(std::move(*job_));
    job_.reset();
}

QPainter &RecordingPrinter::Canvas()
{
    if (!painter_)
        throw EPrinter("No print job is running");
    // The reference is valid only until NewPage or EndDoc, because both of them destroy the
    // painter.
    return *painter_;
}
