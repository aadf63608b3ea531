#pragma once
// The program's windows on the recording printer, with a case in the editor
// long enough for several pages.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "mainwindow/windows.h"
#include "platform/screen.h"
#include "tests/pages/pagesfixture.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempdir.h"

// Windows-1250 bytes of a UTF-8 literal.
inline std::string W(const char *utf8)
{
    return Cp1250(QString::fromUtf8(utf8));
}

// A description of about lines lines of Polish prose, CR LF between them.
inline std::string Prose(int lines)
{
    static const char *sentences[] = {
        "Powódka wniosła o zasądzenie kwoty głównej wraz z odsetkami ustawowymi za opóźnienie.",
        "Sąd Okręgowy wyznaczył termin rozprawy i zobowiązał pozwanego do złożenia odpowiedzi na pozew.",
        "Świadek zeznał, że umowa została zawarta ustnie w obecności obu stron.",
        "Pełnomocnik złożył zażalenie na postanowienie o odrzuceniu wniosku dowodowego.",
    };
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += (i ? "\r\n" : "") + W(sentences[i % 4]);
    return text;
}

class PrintWindowTest : public ::testing::Test {
protected:
    PrintWindowTest() { windows = CreateWindows(dir.Path(), dialogs, &printer); }
    ~PrintWindowTest() override
    {
        dialogs.VerifyAllShown();
        windows.FDruk->hide();
    }

    // Ends the running program (the windows in reverse order of creation)
    // and starts it again on another printer.
    void Restart(Printer &other)
    {
        windows.FDruk.reset();
        windows.finddlg.reset();
        windows.Form2.reset();
        windows.Form1.reset();
        windows = CreateWindows(dir.Path(), dialogs, &other);
    }

    TForm2 &editor() { return *windows.Form2; }
    TFDruk &window() { return *windows.FDruk; }
    TPages &pages() { return *windows.FDruk->Pages1; }

    void FillCase(int descriptionLines)
    {
        editor().Edit4->SetText("2024-05-01");
        editor().edKlient->SetText(W("Wróblewska-Żak"));
        editor().Edit5->SetText(W("O zapłatę"));
        editor().Memo2->SetText(Prose(descriptionLines));
        editor().Memo3->SetText(W("ul. Łąkowa 5\r\n90-001 Łódź"));
        editor().Memo4->SetText(W("W toku"));
    }

    // Runs the editor's print command; inspect sees the window while it is
    // shown and closes it with false (as "Zamknij" does).
    void Print(std::function<void(TFDruk &)> inspect = {})
    {
        dialogs.ExpectModal([&, inspect](QDialog &dialog) {
            EXPECT_EQ(&dialog, windows.FDruk.get());
            if (inspect) {
                dialog.show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
                inspect(window());
                dialog.hide();
            }
            return false;
        });
        editor().mnuDruk22->trigger();
    }

    ScopedScreenPixelsPerInch ppi{96};
    TestDir dir;
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    TWindows windows;
};
