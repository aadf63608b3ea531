/*
 * TNoPrinter's operations that need a real printer all go through noPrinter, which raises
 * EPrinter; being noreturn, it lets the value-returning ones end without a return.
 */
#include "platform/printer.h"

namespace {

[[noreturn]] void noPrinter()
{
    throw EPrinter("No printer is installed");
}

} // namespace

void TNoPrinter::SetPrinterName(const QString &)
{
    noPrinter();
}

TPrinterMetrics TNoPrinter::Metrics() const
{
    noPrinter();
}

void TNoPrinter::BeginDoc()
{
    noPrinter();
}

void TNoPrinter::NewPage()
{
    noPrinter();
}

void TNoPrinter::EndDoc()
{
    noPrinter();
}

QPainter &TNoPrinter::Canvas()
{
    noPrinter();
}
