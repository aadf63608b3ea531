#include "mainwindow/windows.h"

TWindows CreateWindows(const QString &programDir, Dialogs &dialogs)
{
    TWindows windows;
    windows.Form1 = std::make_unique<TForm1>(programDir, dialogs);
    // The editor places and colours itself from the main window's values,
    // which the main window has just read from the settings file.
    windows.Form2 = std::make_unique<TForm2>(windows.Form1->EditorHost(), dialogs);
    windows.Form1->SetEditor(windows.Form2.get());
    windows.finddlg = std::make_unique<Tfinddlg>(dialogs);
    windows.Fhelp = std::make_unique<TFhelp>(HelpFilePath(windows.Form1->ProgramDir), dialogs);
    return windows;
}
