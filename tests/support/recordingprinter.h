#pragma once
// A printer for tests: fixed metrics, and every job kept with its settings
// and each page as a recording (QPicture) in the printer's dots, origin at
// the printable corner. Misuse a real printer would refuse (a page outside a
// job, a second job inside the first) raises EPrinter.
//
// The first printer is A4 at 600 dpi: 4960 x 7016 dots, the printable area
// 150 dots in from the left and 100 from the top (so that a swapped x and y
// shows), 4660 x 6816 dots. Landscape swaps the sizes and the offsets.
#include <QPainter>
#include <QPicture>
#include <memory>
#include <vector>

#include "platform/printer.h"

class RecordingPrinter : public Printer {
public:
    static const QString A4Name; // "Rejestrator A4 600 dpi"

    struct Job {
        QString PrinterName;
        QString Title;
        int Copies = 1;
        TPrinterOrientation Orientation = poPortrait;
        TPrinterMetrics Metrics;
        std::vector<QPicture> Pages;
    };

    RecordingPrinter();
    // Another printer with the given portrait metrics.
    void AddPrinter(const QString &name, const TPrinterMetrics &portrait);

    QStringList Printers() const override;
    QString PrinterName() const override { return current_; }
    void SetPrinterName(const QString &name) override;
    TPrinterMetrics Metrics() const override;
    TPrinterOrientation Orientation() const override { return orientation_; }
    void SetOrientation(TPrinterOrientation orientation) override;
    QString Title() const override { return title_; }
    void SetTitle(const QString &title) override { title_ = title; }
    int Copies() const override { return copies_; }
    void SetCopies(int copies) override { copies_ = copies; }
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    bool Printing() const override { return painter_ != nullptr; }
    QPainter &Canvas() override;

    std::vector<Job> Jobs;
    // Set: reading the metrics fails, as with a broken driver.
    bool FailMetrics = false;
    // How often the orientation was set to another value.
    int OrientationChanges = 0;

private:
    struct Named {
        QString Name;
        TPrinterMetrics Portrait;
    };
    void openPage();
    void closePage();
    std::vector<Named> printers_;
    QString current_;
    TPrinterOrientation orientation_ = poPortrait;
    QString title_;
    int copies_ = 1;
    std::unique_ptr<Job> job_;
    std::unique_ptr<QPainter> painter_;
    QPicture page_;
};
