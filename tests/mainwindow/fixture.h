#pragma once
// The program's windows on a temporary program directory, answered by
// scripted dialogs: the starting point of every main-window test.
#include <QLabel>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "mainwindow/windows.h"
#include "platform/stringgrid.h"
#include "tests/mainwindow/casedb.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempdir.h"

class MainWindowTest : public ::testing::Test {
protected:
    // Builds the windows as main() does (reading the settings file, if any).
    void Start()
    {
        // A second start first ends the running program, editor before main window.
        windows.finddlg.reset();
        windows.Form2.reset();
        windows.Form1.reset();
        windows = CreateWindows(dir.Path(), dialogs);
    }
    TForm1 &form() { return *windows.Form1; }
    TForm2 &editor() { return *windows.Form2; }

    // Opens the named file of the program directory as the window's database.
    void Open(const QString &name)
    {
        form().Label2->setText(name);
        form().DatabasePath = form().ProgramDir + name;
        form().LoadCaseList();
    }

    // Starts with a database of the given cases open.
    void StartWith(const std::vector<CaseTable::CaseFields> &cases, const QString &name = QStringLiteral("biuro.db"))
    {
        WriteCaseDatabase(dir.NativeFile(name), cases);
        Start();
        Open(name);
    }

    std::vector<std::string> Column(int col)
    {
        std::vector<std::string> cells;
        for (int row = 1; row < form().G1->RowCount(); ++row)
            cells.push_back(form().G1->Cells(col, row));
        return cells;
    }

    void TearDown() override
    {
        // Closing with a scripted answer pending would hide a failure.
        dialogs.VerifyAllShown();
        if (windows.Form2)
            windows.Form2->hide();
    }

    TestDir dir;
    ScriptedDialogs dialogs;
    TWindows windows;
};
