#pragma once
// The system's printers (every CUPS queue on Linux) through QPrinter and
// QPrinterInfo. The only part of the program that links Qt PrintSupport.
#include <QPainter>
#include <memory>

#include "platform/printer.h"

class QPrinter;

class QtPrinter : public Printer {
public:
    // Starts on the system's default printer, or the first one installed.
    QtPrinter();
    ~QtPrinter() override;

    QStringList Printers() const override;
    QString PrinterName() const override;
    void SetPrinterName(const QString &name) override;
    TPrinterMetrics Metrics() const override;
    TPrinterOrientation Orientation() const override;
    void SetOrientation(TPrinterOrientation orientation) override;
    QString Title() const override;
    void SetTitle(const QString &title) override;
    int Copies() const override;
    void SetCopies(int copies) override;
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    bool Printing() const override { return painter_ != nullptr; }
    QPainter &Canvas() override;

    // The wrapped printer, for the print and printer set-up dialogs.
    QPrinter &Device() { return *printer_; }

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};
