#pragma once
// The program's windows, created once each in their fixed order and wired to
// one another. main() and the window tests build the program the same way.
#include <memory>

#include <QString>

#include "calendar/calendarbrowser.h"
#include "editor/form2.h"
#include "help/fhelp.h"
#include "mainwindow/finddlg.h"
#include "mainwindow/form1.h"
#include "pages/fdruk.h"
#include "platform/printer.h"

class Dialogs;

struct TWindows {
    // Without a printer given, a machine with none; declared first so that
    // it outlives the windows that print on it.
    std::unique_ptr<Printer> ownPrinter;
    Printer *printer = nullptr;
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    // Made at start as the program always has; each search makes its own.
    std::unique_ptr<Tfinddlg> finddlg;
    std::unique_ptr<TFDruk> FDruk;
    std::unique_ptr<TCalendarBrowser> CalendarBrowser;
    // Made at start too; each F1 shows a viewer of its own.
    std::unique_ptr<TFhelp> Fhelp;
};

TWindows CreateWindows(const QString &programDir, Dialogs &dialogs, Printer *printer = nullptr);
