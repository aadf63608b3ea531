// The main window through its real widgets, on real database files.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "mainwindow/form1.h"
#include "platform/stringgrid.h"
#include "tests/mainwindow/casedb.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempdir.h"

namespace {

using CaseTable::CaseFields;

const QString kReadError = QStringLiteral("Błąd podczas odczytu bazy danych!");

class Form1Test : public ::testing::Test {
protected:
    std::unique_ptr<TForm1> CreateForm()
    {
        return std::make_unique<TForm1>(dir.Path(), dialogs);
    }

    // Opens the named file of the program directory as the window's database.
    void Open(TForm1 &form, const QString &name)
    {
        form.Label2->setText(name);
        form.DatabasePath = form.ProgramDir + name;
        form.LoadCaseList();
    }

    std::vector<std::string> Column(TForm1 &form, int col)
    {
        std::vector<std::string> cells;
        for (int row = 1; row < form.G1->RowCount(); ++row)
            cells.push_back(form.G1->Cells(col, row));
        return cells;
    }

    TestDir dir;
    ScriptedDialogs dialogs;
};

TEST_F(Form1Test, StartsEmptyWithoutSettingsOrDatabase)
{
    auto form = CreateForm();
    EXPECT_EQ(form->Label2->text(), "brak");
    EXPECT_EQ(form->LabelCount->text(), "00");
    EXPECT_FALSE(form->Regeneruj1->isEnabled());
    EXPECT_EQ(form->Regeneruj1->text(), "Regeneruj (odśwież) bazę");
    EXPECT_EQ(form->DatabasePath, dir.Path() + "brak");
    EXPECT_FALSE(form->Database);
    EXPECT_EQ(form->G1->RowCount(), 1);
    EXPECT_EQ(form->G1->FixedRows(), 1);
    EXPECT_EQ(form->G1->FixedCols(), 2);

    const std::vector<std::string> headers = {"Nr",         "ID",         " Termin ", "  Klient   ", "   Sprawa    ",
                                              "Kryptonim1", "Kryptonim2", "Opis",     "Adres",       "Stan"};
    const std::vector<int> widths = {38, 0, 76, 156, 480, 0, 0, 0, 0, 0};
    ASSERT_EQ(form->G1->ColCount(), 10);
    for (int col = 0; col < 10; ++col) {
        EXPECT_EQ(form->G1->Cells(col, 0), headers[size_t(col)]);
        EXPECT_EQ(form->G1->ColWidths(col), widths[size_t(col)]) << "column " << col;
    }
    // Nothing may be created in the program directory by starting up.
    EXPECT_FALSE(QFile::exists(dir.File("brak")));
}

TEST_F(Form1Test, ListsCasesInClientOrderWithRunningNumbers)
{
    WriteCaseDatabase(dir.NativeFile("biuro.db"),
                      {{"2024-05-01", "Zieliński", "Spadek", "k1", "k2", "opis\r\ndruga linia", "adres", "stan"},
                       {"2023-01-15", "Adamski", "Rozwód", "", "", "", "", ""},
                       {"    -  -  ", "Malinowska", "Najem", "", "", "", "", ""}});
    auto form = CreateForm();
    Open(*form, "biuro.db");

    EXPECT_EQ(form->LabelCount->text(), "3");
    EXPECT_TRUE(form->Regeneruj1->isEnabled());
    ASSERT_EQ(form->G1->RowCount(), 4);
    EXPECT_EQ(Column(*form, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Column(*form, 1), (std::vector<std::string>{"2", "3", "1"}));
    EXPECT_EQ(Column(*form, 3), (std::vector<std::string>{"Adamski", "Malinowska", "Zieliński"}));
    const std::vector<std::string> last = {"3", "1", "2024-05-01", "Zieliński", "Spadek",
                                           "k1", "k2", "opis\r\ndruga linia", "adres", "stan"};
    for (int col = 0; col < 10; ++col)
        EXPECT_EQ(form->G1->Cells(col, 3), last[size_t(col)]) << "column " << col;
    for (int col = 5; col < 10; ++col)
        EXPECT_EQ(form->G1->ColWidths(col), 0);

    form->SortMode = 2;
    form->ReloadCaseList();
    EXPECT_EQ(Column(*form, 2), (std::vector<std::string>{"    -  -  ", "2023-01-15", "2024-05-01"}));
}

TEST_F(Form1Test, CellsHoldWindows1250BytesUnchanged)
{
    // "Żółć" and "Łódź, ul. Świętej Anny" in Windows-1250.
    const std::string client = "\xAF\xF3\xB3\xE6";
    const std::string address = "\xA3\xF3\x64\x9F, ul. \x8Cwi\xEAtej Anny\r\n90-001";
    WriteCaseDatabase(dir.NativeFile("pl.db"), {{"2025-01-02", client, "Sprawa", "", "", "", address, ""}});
    auto form = CreateForm();
    Open(*form, "pl.db");
    EXPECT_EQ(form->G1->Cells(3, 1), client);
    EXPECT_EQ(form->G1->Cells(8, 1), address);
}

TEST_F(Form1Test, EmptyTableLoadsWithZeroCount)
{
    WriteCaseDatabase(dir.NativeFile("pusta.db"), {});
    auto form = CreateForm();
    Open(*form, "pusta.db");
    EXPECT_EQ(form->LabelCount->text(), "0");
    EXPECT_EQ(form->G1->RowCount(), 1);
    EXPECT_EQ(form->G1->Cells(3, 0), "  Klient   ");
}

TEST_F(Form1Test, FileThatIsNotACaseDatabaseShowsReadErrorAndEmptyList)
{
    WriteCaseDatabase(dir.NativeFile("biuro.db"), {{"2024-05-01", "Nowak", "Spadek", "", "", "", "", ""}});
    {
        QFile text(dir.File("notatki.txt"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("To nie jest baza danych, tylko notatka.\n");
    }
    auto form = CreateForm();
    Open(*form, "biuro.db");
    ASSERT_EQ(form->G1->Cells(3, 1), "Nowak");

    for (const char *name : {"notatki.txt", "nie-ma-takiego.db"}) {
        SCOPED_TRACE(name);
        dialogs.Expect(TMsgDlgType::mtWarning, kReadError);
        Open(*form, name);
        dialogs.VerifyAllShown();
        EXPECT_EQ(form->G1->Cells(3, 1), "");
        EXPECT_EQ(form->G1->Cells(3, 0), "  Klient   ");
        for (int col = 5; col < 10; ++col)
            EXPECT_EQ(form->G1->ColWidths(col), 0);
    }
}

TEST_F(Form1Test, UnknownSortModeLoadsNothing)
{
    WriteCaseDatabase(dir.NativeFile("biuro.db"), {{"2024-05-01", "Nowak", "Spadek", "", "", "", "", ""}});
    auto form = CreateForm();
    form->SortMode = 7;
    dialogs.Expect(TMsgDlgType::mtWarning, kReadError);
    Open(*form, "biuro.db");
    EXPECT_EQ(form->G1->Cells(3, 1), "");
}

TEST_F(Form1Test, ClicksAndKeysKeepCurrentRowLabelAndIdInStep)
{
    WriteCaseDatabase(dir.NativeFile("biuro.db"), {{"2024-05-01", "Celiński", "A", "", "", "", "", ""},
                                                   {"2024-05-02", "Adamski", "B", "", "", "", "", ""},
                                                   {"2024-05-03", "Bednarek", "C", "", "", "", "", ""}});
    auto form = CreateForm();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Open(*form, "biuro.db");

    // Row 3 holds Celiński, whose id is 1.
    const QRect cell = form->G1->CellRect(3, 3);
    ASSERT_FALSE(cell.isEmpty());
    QTest::mouseClick(form->G1->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(form->CurrentRow, 3);
    EXPECT_EQ(form->Label1->text(), "3");
    EXPECT_EQ(form->IDEdit->text(), "1");

    QTest::keyClick(form->G1, Qt::Key_Up);
    EXPECT_EQ(form->CurrentRow, 2);
    EXPECT_EQ(form->Label1->text(), "2");
    EXPECT_EQ(form->IDEdit->text(), "3");

    form->G1->SetRow(1);
    EXPECT_EQ(form->Label1->text(), "1");
    EXPECT_EQ(form->IDEdit->text(), "2");
}

TEST_F(Form1Test, ShowingAppliesRowHeightAndMouseUpKeepsColumnWidths)
{
    WriteCaseDatabase(dir.NativeFile("biuro.db"), {{"2024-05-01", "Nowak", "A", "", "", "", "", ""}});
    auto form = CreateForm();
    Open(*form, "biuro.db");
    form->show();
    for (int row = 0; row < form->G1->RowCount(); ++row)
        EXPECT_EQ(form->G1->RowHeights(row), 22);

    form->G1->SetColWidths(3, 200);
    form->G1MouseUp();
    form->ReloadCaseList();
    EXPECT_EQ(form->KlientWidth, 200);
    EXPECT_EQ(form->G1->ColWidths(3), 200);
}

TEST_F(Form1Test, RegenerateCompactsAndKeepsTheList)
{
    WriteCaseDatabase(dir.NativeFile("biuro.db"), {{"2024-05-01", "Zieliński", "A", "", "", "", "", ""},
                                                   {"2024-05-02", "Adamski", "B", "", "", "", "", ""}});
    auto form = CreateForm();
    Open(*form, "biuro.db");
    const auto before = Column(*form, 3);

    dialogs.Expect(TMsgDlgType::mtCustom, QStringLiteral("Plik bazowy  biuro.db  został zregenerowany."));
    form->Regeneruj1->trigger();
    EXPECT_EQ(Column(*form, 3), before);
    // The whole table in stored order: its first row is the case with id 1.
    EXPECT_EQ(form->CurrentId, 1);
    EXPECT_EQ(form->IDEdit->text(), "1");
}

} // namespace
