#pragma once
// The printer as the program sees it: the installed printers, the current
// one's metrics in device dots, the job settings, and a job of pages drawn
// through a QPainter. QtPrinter (platform/qtprinter.h) reaches the system's
// printers; TNoPrinter stands for a machine without any.
#include <QString>
#include <QStringList>
#include <stdexcept>

class QPainter;

enum TPrinterOrientation { poPortrait, poLandscape };

// A printer operation that failed: metrics that cannot be read, a job that
// cannot start, drawing outside a job.
class EPrinter : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The current printer's page in dots of its resolution. The physical page
// runs from (0, 0) to (PhysicalWidth, PhysicalHeight); the printable area
// starts at (OffsetX, OffsetY) and is PageWidth x PageHeight.
struct TPrinterMetrics {
    int LogPixelsX = 0, LogPixelsY = 0;
    int PhysicalWidth = 0, PhysicalHeight = 0;
    int OffsetX = 0, OffsetY = 0;
    int PageWidth = 0, PageHeight = 0;
};

class Printer {
public:
    virtual ~Printer() = default;

    // Names of the installed printers; empty when there are none.
    virtual QStringList Printers() const = 0;
    // The printer that metrics describe and jobs go to; empty without printers.
    virtual QString PrinterName() const = 0;
    // Chooses one of Printers(); an unknown name raises EPrinter.
    virtual void SetPrinterName(const QString &name) = 0;

    // Metrics of the current printer in its current orientation; raises
    // EPrinter when they cannot be read.
    virtual TPrinterMetrics Metrics() const = 0;
    virtual TPrinterOrientation Orientation() const = 0;
    virtual void SetOrientation(TPrinterOrientation orientation) = 0;

    virtual QString Title() const = 0;
    virtual void SetTitle(const QString &title) = 0;
    virtual int Copies() const = 0;
    virtual void SetCopies(int copies) = 0;

    // A job: BeginDoc opens the first page, NewPage each further one, EndDoc
    // sends the job. Each raises EPrinter when it fails.
    virtual void BeginDoc() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    virtual bool Printing() const = 0;
    // The painter on the current page while a job runs. Its origin is the
    // corner of the printable area and one unit is one device dot.
    virtual QPainter &Canvas() = 0;
};

// No printer installed: no names, and every metric or job raises EPrinter.
class TNoPrinter : public Printer {
public:
    QStringList Printers() const override { return {}; }
    QString PrinterName() const override { return {}; }
    void SetPrinterName(const QString &name) override;
    TPrinterMetrics Metrics() const override;
    TPrinterOrientation Orientation() const override { return orientation_; }
    void SetOrientation(TPrinterOrientation orientation) override { orientation_ = orientation; }
    QString Title() const override { return title_; }
    void SetTitle(const QString &title) override { title_ = title; }
    int Copies() const override { return copies_; }
    void SetCopies(int copies) override { copies_ = copies; }
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    bool Printing() const override { return false; }
    QPainter &Canvas() override;

private:
    TPrinterOrientation orientation_ = poPortrait;
    QString title_;
    int copies_ = 1;
};
