// The main window through its real widgets, on real database files.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "tests/mainwindow/fixture.h"

namespace {

using CaseTable::CaseFields;

// The warning every failed load shows; tests script it as an mtWarning answered with OK before the
// call that opens the file, since the dialog comes up during that call.
const QString kReadError = QStringLiteral("Błąd podczas odczytu bazy danych!");

using Form1Test = MainWindowTest;

// Without a settings file the database name is "brak" and DatabasePath is that name appended to
// the program directory, so the last check proves the path alone never becomes a file; LabelCount
// reads "00" here, unlike the "0" of an opened empty table.
TEST_F(Form1Test, StartsEmptyWithoutSettingsOrDatabase)
{
    Start();
    EXPECT_EQ(form().Label2->text(), "brak");
    EXPECT_EQ(form().LabelCount->text(), "00");
    EXPECT_FALSE(form().Regeneruj1->isEnabled());
    EXPECT_EQ(form().Regeneruj1->text(), "Regeneruj (odśwież) bazę");
    EXPECT_EQ(form().DatabasePath, dir.Path() + "brak");
    EXPECT_FALSE(form().Database);
    EXPECT_EQ(form().G1->RowCount(), 1);
    EXPECT_EQ(form().G1->FixedRows(), 1);
    EXPECT_EQ(form().G1->FixedCols(), 2);

    const std::vector<std::string> headers = {"Nr",         "ID",         " Termin ", "  Klient   ", "   Sprawa    ",
                                              "Kryptonim1", "Kryptonim2", "Opis",     "Adres",       "Stan"};
    // Width 0 hides a column: the ID (column 1) and the five text columns from Kryptonim1 on (5 to
    // 9), so only Nr, Termin, Klient and Sprawa show.
    const std::vector<int> widths = {38, 0, 76, 156, 480, 0, 0, 0, 0, 0};
    ASSERT_EQ(form().G1->ColCount(), 10);
    for (int col = 0; col < 10; ++col) {
        EXPECT_EQ(form().G1->Cells(col, 0), headers[size_t(col)]);
        EXPECT_EQ(form().G1->ColWidths(col), widths[size_t(col)]) << "column " << col;
    }
    // Nothing may be created in the program directory by starting up.
    EXPECT_FALSE(QFile::exists(dir.File("brak")));
}

TEST_F(Form1Test, ListsCasesInClientOrderWithRunningNumbers)
{
    // Ids follow insertion order (Zieliński 1, Adamski 2, Malinowska 3), so listing by client
    // gives ids 2, 3, 1, while column 0 numbers the rows 1, 2, 3 whatever their ids.
    WriteCaseDatabase(dir.NativeFile("biuro.db"),
                      {{"2024-05-01", "Zieliński", "Spadek", "k1", "k2", "opis\r\ndruga linia", "adres", "stan"},
                       {"2023-01-15", "Adamski", "Rozwód", "", "", "", "", ""},
                       {"    -  -  ", "Malinowska", "Najem", "", "", "", "", ""}});
    Start();
    Open("biuro.db");

    EXPECT_EQ(form().LabelCount->text(), "3");
    EXPECT_TRUE(form().Regeneruj1->isEnabled());
    // One fixed header row plus the three cases.
    ASSERT_EQ(form().G1->RowCount(), 4);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"2", "3", "1"}));
    EXPECT_EQ(Column(3), (std::vector<std::string>{"Adamski", "Malinowska", "Zieliński"}));
    const std::vector<std::string> last = {"3", "1", "2024-05-01", "Zieliński", "Spadek",
                                           "k1", "k2", "opis\r\ndruga linia", "adres", "stan"};
    for (int col = 0; col < 10; ++col)
        EXPECT_EQ(form().G1->Cells(col, 3), last[size_t(col)]) << "column " << col;
    for (int col = 5; col < 10; ++col)
        EXPECT_EQ(form().G1->ColWidths(col), 0);

    // Mode 2 lists by Termin; the blank date mask begins with spaces, which sort before digits, so
    // it comes first.
    form().SortMode = 2;
    form().ReloadCaseList();
    EXPECT_EQ(Column(2), (std::vector<std::string>{"    -  -  ", "2023-01-15", "2024-05-01"}));
}

TEST_F(Form1Test, CellsHoldWindows1250BytesUnchanged)
{
    // "Żółć" and "Łódź, ul. Świętej Anny" in Windows-1250.
    const std::string client = "\xAF\xF3\xB3\xE6";
    const std::string address = "\xA3\xF3\x64\x9F, ul. \x8Cwi\xEAtej Anny\r\n90-001";
    // The cells must hand back exactly these bytes, including the CR LF, with no conversion
    // between the file and the grid.
    WriteCaseDatabase(dir.NativeFile("pl.db"), {{"2025-01-02", client, "Sprawa", "", "", "", address, ""}});
    Start();
    Open("pl.db");
    EXPECT_EQ(form().G1->Cells(3, 1), client);
    EXPECT_EQ(form().G1->Cells(8, 1), address);
}

TEST_F(Form1Test, EmptyTableLoadsWithZeroCount)
{
    // An empty table still loads: the count is "0" and only the header row remains.
    WriteCaseDatabase(dir.NativeFile("pusta.db"), {});
    Start();
    Open("pusta.db");
    EXPECT_EQ(form().LabelCount->text(), "0");
    EXPECT_EQ(form().G1->RowCount(), 1);
    EXPECT_EQ(form().G1->Cells(3, 0), "  Klient   ");
}

TEST_F(Form1Test, FileThatIsNotACaseDatabaseShowsReadErrorAndEmptyList)
{
    WriteCaseDatabase(dir.NativeFile("biuro.db"), {{"2024-05-01", "Nowak", "Spadek", "", "", "", "", ""}});
    {
        QFile text(dir.File("notatki.txt"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("To nie jest baza danych, tylko notatka.\n");
    }
    Start();
    Open("biuro.db");
    // A case is listed first, so the empty cell checked after each failed open shows the failure
    // cleared the old list instead of leaving it.
    ASSERT_EQ(form().G1->Cells(3, 1), "Nowak");

    // One file exists but is not a database, the other does not exist; both must end the same way.
    for (const char *name : {"notatki.txt", "nie-ma-takiego.db"}) {
        SCOPED_TRACE(name);
        dialogs.Expect(TMsgDlgType::mtWarning, kReadError, TMsgDlgButtons::mbOK, TModalResult::mrOk);
        Open(name);
        // Checked inside the loop so each open is matched to its own warning.
        dialogs.VerifyAllShown();
        EXPECT_EQ(form().G1->Cells(3, 1), "");
        EXPECT_EQ(form().G1->Cells(3, 0), "  Klient   ");
        // A failed load still leaves the hidden columns hidden.
        for (int col = 5; col < 10; ++col)
            EXPECT_EQ(form().G1->ColWidths(col), 0);
    }
    EXPECT_FALSE(QFile::exists(dir.File("nie-ma-takiego.db"))) << "no stray empty file is made";
}

TEST_F(Form1Test, UnknownSortModeLoadsNothing)
{
    WriteCaseDatabase(dir.NativeFile("biuro.db"), {{"2024-05-01", "Nowak", "Spadek", "", "", "", "", ""}});
    Start();
    // 7 is no mode the loader knows, so it reads nothing and reports the same warning as an
    // unreadable file.
    form().SortMode = 7;
    dialogs.Expect(TMsgDlgType::mtWarning, kReadError, TMsgDlgButtons::mbOK, TModalResult::mrOk);
    Open("biuro.db");
    EXPECT_EQ(form().G1->Cells(3, 1), "");
}

TEST_F(Form1Test, ClicksAndKeysKeepCurrentRowLabelAndIdInStep)
{
    WriteCaseDatabase(dir.NativeFile("biuro.db"), {{"2024-05-01", "Celiński", "A", "", "", "", "", ""},
                                                   {"2024-05-02", "Adamski", "B", "", "", "", "", ""},
                                                   {"2024-05-03", "Bednarek", "C", "", "", "", "", ""}});
    Start();
    // Shown and exposed first so CellRect yields a real, non-empty rectangle to click at.
    form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    Open("biuro.db");

    // Row 3 holds Celiński, whose id is 1.
    const QRect cell = form().G1->CellRect(3, 3);
    ASSERT_FALSE(cell.isEmpty());
    QTest::mouseClick(form().G1->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(form().CurrentRow, 3);
    EXPECT_EQ(form().Label1->text(), "3");
    EXPECT_EQ(form().IDEdit->text(), "1");

    // The list is Adamski (id 2), Bednarek (id 3), Celiński (id 1); Up from row 3 lands on
    // Bednarek, so the id shown becomes 3.
    QTest::keyClick(form().G1, Qt::Key_Up);
    EXPECT_EQ(form().CurrentRow, 2);
    EXPECT_EQ(form().Label1->text(), "2");
    EXPECT_EQ(form().IDEdit->text(), "3");

    // Setting the row from code updates the label and id just as a click or key does; row 1 is
    // Adamski, id 2.
    form().G1->SetRow(1);
    EXPECT_EQ(form().Label1->text(), "1");
    EXPECT_EQ(form().IDEdit->text(), "2");
}

TEST_F(Form1Test, ShowingAppliesRowHeightAndMouseUpKeepsColumnWidths)
{
    WriteCaseDatabase(dir.NativeFile("biuro.db"), {{"2024-05-01", "Nowak", "A", "", "", "", "", ""}});
    Start();
    Open("biuro.db");
    form().show();
    // Showing the window gives every row, the header included, a height of 22.
    for (int row = 0; row < form().G1->RowCount(); ++row)
        EXPECT_EQ(form().G1->RowHeights(row), 22);

    form().G1->SetColWidths(3, 200);
    // The mouse-up handler records the dragged width in KlientWidth; the reload that follows
    // rebuilds the grid and must reapply 200 from there.
    form().G1MouseUp();
    form().ReloadCaseList();
    EXPECT_EQ(form().KlientWidth, 200);
    EXPECT_EQ(form().G1->ColWidths(3), 200);
}

} // namespace
