/*
 * Builds each of the program's windows once, in a fixed order, and wires them to one another. When
 * no printer is passed, a TNoPrinter owned by the result is used instead. The editor is built from
 * the main window's host, and the print window is handed to the editor. The calendar reaches the
 * main window's case list, and hears of its reloads, only through the callbacks set here.
 */
#include "mainwindow/windows.h"

TWindows CreateWindows(const QString &programDir, Dialogs &dialogs, Printer *printer)
{
    TWindows windows;
    if (!printer) {
        windows.ownPrinter = std::make_unique<TNoPrinter>();
        // Every window below prints through this pointer, so the fallback must exist before any of
        // them is made.
        printer = windows.ownPrinter.get();
    }
    windows.printer = printer;
    windows.Form1 = std::make_unique<TForm1>(programDir, dialogs);
    windows.Form1->G1->SetPrinter(printer);
    // The editor places and colours itself from the main window's values,
    // which the main window has just read from the settings file.
    windows.Form2 = std::make_unique<TForm2>(windows.Form1->EditorHost(), dialogs);
    windows.Form1->SetEditor(windows.Form2.get());
    windows.finddlg = std::make_unique<Tfinddlg>(dialogs);
    windows.FDruk = std::make_unique<TFDruk>(*printer, dialogs);
    windows.Form2->SetPrintWindow(windows.FDruk.get());
    windows.CalendarBrowser = std::make_unique<TCalendarBrowser>(dialogs);
    TForm1 *form1 = windows.Form1.get();
    TCalendarBrowser *calendar = windows.CalendarBrowser.get();
    // These lambdas hold raw pointers, which stay valid only as long as the returned TWindows owns
    // both windows.
    calendar->SetCaseSource([form1](const TCaseVisitor &visit) { form1->ForEachListedCase(visit); });
    form1->SetCalendar(calendar);
    form1->OnCaseListLoaded = [calendar] { calendar->CaseListChanged(); };
    windows.Fhelp = std::make_unique<TFhelp>(windows.Form1->HelpFile, dialogs);
    return windows;
}
