#pragma once
// The program's windows, created once each in their fixed order and wired to
// one another. main() and the window tests build the program the same way.
#include <memory>

#include <QString>

#include "calendar/calendarbrowser.h"
#include "editor/form2.h"
#include "mainwindow/finddlg.h"
#include "mainwindow/form1.h"

class Dialogs;

struct TWindows {
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    // Made at start as the program always has; each search makes its own.
    std::unique_ptr<Tfinddlg> finddlg;
    std::unique_ptr<TCalendarBrowser> CalendarBrowser;
};

TWindows CreateWindows(const QString &programDir, Dialogs &dialogs);
