// The record commands through the real windows on a real database file.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "tests/mainwindow/fixture.h"

namespace {

using CaseTable::CaseFields;

// The trailing space belongs to the prompt's text, so every scripted expectation must keep it.
const QString kUnsaved = QStringLiteral("W rekordzie dokonano zmian. Czy chcesz je zapisać? ");
const QString kNoDatabase = QStringLiteral("Nie jest otwarta żadna baza danych - najpierw otwórz lub utwórz bazę.");

// Every test here works on biuro.db in the program directory, opened through StartWith or
// StartWithThree.
class RecordsTest : public MainWindowTest {
protected:
    // Three cases listed by client: Adamski (id 2), Bednarek (id 3), Celiński (id 1).
    void StartWithThree()
    {
        // The Rozwód literal is split after \xF3 because a hex escape swallows every following hex
        // digit: written together, \xF3d would be one escape too large for a char.
        StartWith({{"2024-05-01", "Celi\xF1ski", "Spadek", "k1", "", "opis\r\nlinia 2", "Warszawa", "w toku"},
                   {"2024-05-02", "Adamski", "Rozw\xF3" "d", "", "k2", "", "", ""},
                   {"2024-05-03", "Bednarek", "Najem", "", "", "", "", ""}});
    }

    // The row of the case with this id, read straight from the file.
    SQLiteTablePtr Stored(int id)
    {
        // A second connection to the same file, so checks see what is on disk rather than the
        // window's own state; an id that is gone gives a result with no rows.
        SQLiteDatabasePtr db = OpenSQLiteDatabase(dir.NativeFile("biuro.db"));
        return db->RunQuery(CaseTable::RecordQuery(id));
    }

    int StoredCount()
    {
        // Counts every stored case, whatever the list shows.
        return int(OpenSQLiteDatabase(dir.NativeFile("biuro.db"))->QueryInteger("SELECT count(*) FROM mecenas"));
    }

    void ShowRow(int row)
    {
        // The row is selected first because the show command opens the record of the grid's
        // current row; the assertion stops the test if the editor did not open.
        form().G1->SetRow(row);
        form().PokazRekordu1->trigger();
        ASSERT_TRUE(editor().isVisible());
    }
};

TEST_F(RecordsTest, ShowingARecordFillsTheEditor)
{
    StartWithThree();
    // Row 3 is Celiński, so the current id becomes 1 and the editor's label reads row 3 of 3.
    ShowRow(3);
    EXPECT_EQ(form().CurrentId, 1);
    EXPECT_EQ(form().IDEdit->text(), "1");
    EXPECT_EQ(editor().Edit4->Text(), "2024-05-01");
    EXPECT_EQ(editor().edKlient->Text(), "Celi\xF1ski");
    EXPECT_EQ(editor().Edit5->Text(), "Spadek");
    EXPECT_EQ(editor().edKrypto1->Text(), "k1");
    EXPECT_EQ(editor().Memo2->Text(), "opis\r\nlinia 2");
    EXPECT_EQ(editor().Memo3->Text(), "Warszawa");
    EXPECT_EQ(editor().Memo4->Text(), "w toku");
    EXPECT_EQ(editor().Label1->text(), "3 z 3");
    // Filling the editor from the record must not count as an edit.
    EXPECT_FALSE(editor().RecordModified);
}

TEST_F(RecordsTest, DoubleClickOpensTheRecord)
{
    StartWithThree();
    form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    // Row 2 of the client-sorted list is Bednarek.
    const QRect cell = form().G1->CellRect(3, 2);
    // A real double click: the first click selects the row, the second reports it.
    QTest::mouseClick(form().G1->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(form().G1->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_TRUE(editor().isVisible());
    EXPECT_EQ(editor().edKlient->Text(), "Bednarek");
}

TEST_F(RecordsTest, AddStoresTheEditorsFieldsAsANewCase)
{
    StartWithThree();
    // Row 1 is Adamski, id 2; the new case gets id 4, the next after the three stored.
    ShowRow(1);
    // A client called Stan is a column name; a double quote becomes two apostrophes.
    editor().edKlient->SetText("Stan");
    editor().Edit5->SetText("Sprawa \"pilna\"");
    editor().Memo4->SetText("ok; 'bez zmian'\r\nkoniec");
    editor().RecordModified = true;
    dialogs.Expect(TMsgDlgType::mtCustom, QStringLiteral("Rekord dodany do bazy. "), TMsgDlgButtons::mbOK,
                   TModalResult::mrOk);
    form().Dodaj1->trigger();

    EXPECT_EQ(form().CurrentId, 4);
    EXPECT_EQ(form().LabelCount->text(), "4");
    EXPECT_FALSE(editor().isVisible());
    EXPECT_FALSE(editor().RecordModified);
    // Each double quote is replaced by two apostrophes in the editor itself, and that text is what
    // gets stored.
    EXPECT_EQ(editor().Edit5->Text(), "Sprawa ''pilna''");
    SQLiteTablePtr added = Stored(4);
    EXPECT_EQ(added->ValueTextByName("Klient"), "Stan");
    EXPECT_EQ(added->ValueTextByName("Sprawa"), "Sprawa ''pilna''");
    EXPECT_EQ(added->ValueTextByName("Stan"), "ok; 'bez zmian'\r\nkoniec");
    // Fields nobody edited are copied from the shown record, so the Termin is Adamski's date.
    EXPECT_EQ(added->ValueTextByName("Termin"), "2024-05-02");
    EXPECT_EQ(Stored(2)->ValueTextByName("Klient"), "Adamski") << "the shown record stays unchanged";
}

TEST_F(RecordsTest, AddWithTheEditorClosedIsRefusedButQuotesAreReplaced)
{
    StartWithThree();
    // The editor has not been shown in this test.
    editor().edKlient->SetText("\"X\"");
    dialogs.Expect(TMsgDlgType::mtCustom,
                   QStringLiteral("Dodaję rekordy tylko przy otwartym oknie Podglądu i edycji rekordu\n\r\n\r"
                                  "       Proszę otwórz to okno i powtórz operację dodawania"),
                   TMsgDlgButtons::mbOK, TModalResult::mrOk);
    form().Dodaj1->trigger();
    EXPECT_EQ(StoredCount(), 3);
    // Refused, yet the quote replacement already ran on the hidden editor's field, turning each
    // double quote into two apostrophes.
    EXPECT_EQ(editor().edKlient->Text(), "''X''");
}

TEST_F(RecordsTest, SaveWritesTheRecordShownAndReloads)
{
    StartWithThree();
    // Row 2 is Bednarek, id 3, so the check reads Stored(3) while the message names record 2, the
    // row number.
    ShowRow(2);
    editor().edKlient->SetText("Bednarek-Nowak \"senior\"");
    editor().Memo2->SetText("nowy opis\r\n");
    dialogs.Expect(TMsgDlgType::mtCustom, QStringLiteral("Zmiany w rekordzie 2 zostały zapisane."),
                   TMsgDlgButtons::mbOK, TModalResult::mrOk);
    form().Zmiana1->trigger();
    EXPECT_FALSE(editor().isVisible());
    SQLiteTablePtr saved = Stored(3);
    EXPECT_EQ(saved->ValueTextByName("Klient"), "Bednarek-Nowak ''senior''");
    EXPECT_EQ(saved->ValueTextByName("Opis"), "nowy opis\r\n");
    // The reloaded list shows the new name, still on row 2.
    EXPECT_EQ(form().G1->Cells(3, 2), "Bednarek-Nowak ''senior''");
}

TEST_F(RecordsTest, SaveWithTheEditorClosedWritesNothing)
{
    StartWithThree();
    ShowRow(1);
    editor().RecordModified = false;
    // No change is pending, so closing brings up no unsaved-change prompt.
    editor().close();
    editor().btnWymazujClick(); // the hidden editor now holds empty fields
    dialogs.Expect(TMsgDlgType::mtCustom,
                   QStringLiteral("Zapisuję zmiany tylko przy otwartym oknie Podglądu i edycji rekordu\n\r\n\r"
                                  "       Proszę otwórz to okno i powtórz operację zapisu"),
                   TMsgDlgButtons::mbOK, TModalResult::mrOk);
    form().show();
    // The window must be active for the key to reach the grid; Insert there leads to the save
    // command, which refuses because the editor is closed.
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    QTest::keyClick(form().G1, Qt::Key_Insert);
    // The cleared fields were not written over Adamski.
    EXPECT_EQ(Stored(2)->ValueTextByName("Klient"), "Adamski");
}

TEST_F(RecordsTest, SavingARecordDeletedMeanwhileReportsAnError)
{
    StartWithThree();
    ShowRow(1);
    // The delete goes through a separate connection, as another program would, while the editor
    // still shows id 2.
    OpenSQLiteDatabase(dir.NativeFile("biuro.db"))->RunStatement("DELETE FROM mecenas WHERE ID=2");
    dialogs.Expect(TMsgDlgType::mtError,
                   QStringLiteral("Zmian nie zapisano: tego rekordu nie ma już w bazie.\n\r"
                                  "Dane pozostają w oknie edycji - możesz je dodać jako nowy rekord."),
                   TMsgDlgButtons::mbOK, TModalResult::mrOk);
    form().Zmiana1->trigger();
    EXPECT_TRUE(editor().isVisible()) << "nothing typed may be lost";
    // Only the outside delete took effect; the failed save did not insert the record again.
    EXPECT_EQ(StoredCount(), 2);
}

TEST_F(RecordsTest, DeleteAsksAboutTheRecordInTheEditorAndDeletesIt)
{
    StartWithThree();
    ShowRow(1);           // Adamski, id 2, in the editor
    form().G1->SetRow(3); // the user clicks another row meanwhile
    // The question names the client, followed by two spaces, taken from the record in the editor
    // rather than from the selected row 3.
    dialogs.Expect(TMsgDlgType::mtConfirmation, QStringLiteral("Zniszczyć rekord Adamski  jesteś tego pewny ?"),
                   TMsgDlgButtons::mbYesNoCancel, TModalResult::mrYes);
    form().Zniszcz1->trigger();
    EXPECT_EQ(StoredCount(), 2);
    // Asking for id 2 now returns no rows.
    EXPECT_EQ(Stored(2)->NumRows(), 0);
    EXPECT_EQ(Column(3), (std::vector<std::string>{"Bednarek", "Celi\xF1ski"}));
    EXPECT_FALSE(editor().isVisible());
}

TEST_F(RecordsTest, DeleteAnsweredNoOrCancelKeepsTheRecordButReloadsAndCloses)
{
    StartWithThree();
    for (TModalResult answer : {TModalResult::mrNo, TModalResult::mrCancel}) {
        // With no record in the editor the question names the selected row's client, Bednarek.
        form().G1->SetRow(2);
        dialogs.Expect(TMsgDlgType::mtConfirmation, QStringLiteral("Zniszczyć rekord Bednarek  jesteś tego pewny ?"),
                       TMsgDlgButtons::mbYesNoCancel, answer);
        form().Zniszcz1->trigger();
        // Both answers keep all three cases, and the editor ends closed either way.
        EXPECT_EQ(StoredCount(), 3);
        EXPECT_FALSE(editor().isVisible());
    }
}

TEST_F(RecordsTest, TheLastRecordIsNeverDeleted)
{
    StartWith({{"2024-05-01", "Jedyny", "A", "", "", "", "", ""}});
    // With a single case left the delete command does nothing; no answer is scripted for a
    // question.
    form().G1->SetRow(1);
    form().Zniszcz1->trigger(); // no question at all
    EXPECT_EQ(StoredCount(), 1);
}

TEST_F(RecordsTest, NavigationStopsAtBothEnds)
{
    StartWithThree();
    ShowRow(1);
    // Previous on row 1 stays there.
    form().Poprzedni1->trigger();
    EXPECT_EQ(form().CurrentRow, 1);
    form().Nastepny1->trigger();
    EXPECT_EQ(form().CurrentRow, 2);
    EXPECT_EQ(editor().edKlient->Text(), "Bednarek");
    form().Ostatni1->trigger();
    EXPECT_EQ(form().CurrentRow, 3);
    EXPECT_EQ(form().Label1->text(), "3");
    // Next on the last row (Celiński, id 1) stays there as well.
    form().Nastepny1->trigger();
    EXPECT_EQ(form().CurrentRow, 3);
    EXPECT_EQ(form().CurrentId, 1);
    form().Pierwszy1->trigger();
    EXPECT_EQ(form().CurrentId, 2);
    // First goes to Adamski, id 2, and the editor shows row 1 of 3.
    EXPECT_EQ(editor().Label1->text(), "1 z 3");
}

TEST_F(RecordsTest, PreviousBeforeAnyRowWasCurrentGoesToTheFirstRow)
{
    StartWithThree();
    // Label1 "0" means no row is current yet.
    ASSERT_EQ(form().Label1->text(), "0");
    form().Poprzedni1->trigger();
    EXPECT_EQ(form().CurrentRow, 1);
    EXPECT_EQ(editor().edKlient->Text(), "Adamski");
}

TEST_F(RecordsTest, UnsavedChangePromptYesMovesNothingNoDropsTheChange)
{
    StartWithThree();
    ShowRow(2);
    editor().edKlient->SetText("zmieniony");
    editor().RecordModified = true;

    // Yes to the save question leaves the editor on the changed record, unmoved and unsaved, so
    // the change can still be stored.
    dialogs.Expect(TMsgDlgType::mtConfirmation, kUnsaved, TMsgDlgButtons::mbYesNo, TModalResult::mrYes);
    form().Nastepny1->trigger();
    EXPECT_EQ(form().CurrentRow, 2);
    EXPECT_EQ(editor().edKlient->Text(), "zmieniony");
    EXPECT_TRUE(editor().RecordModified);

    // No discards the change and moves on to row 3; the stored client of id 3, Bednarek, is
    // untouched.
    dialogs.Expect(TMsgDlgType::mtConfirmation, kUnsaved, TMsgDlgButtons::mbYesNo, TModalResult::mrNo);
    form().Nastepny1->trigger();
    EXPECT_EQ(form().CurrentRow, 3);
    EXPECT_FALSE(editor().RecordModified);
    EXPECT_EQ(Stored(3)->ValueTextByName("Klient"), "Bednarek");
}

TEST_F(RecordsTest, NavigationScrollsTheListToKeepTheRowInView)
{
    std::vector<CaseFields> many;
    // The names Klient 100 to Klient 139 all have the same width, so sorting by client keeps their
    // numeric order.
    for (int i = 0; i < 40; ++i)
        many.push_back({"2024-01-01", "Klient " + std::to_string(100 + i), "S", "", "", "", "", ""});
    StartWith(many);
    // Shown so the grid has a real height in which to count visible rows.
    form().show();
    form().Ostatni1->trigger();
    const int visible = form().G1->VisibleRowCount();
    ASSERT_LT(visible, 40);
    // Scrolled so the last row sits at the bottom: with 15 visible rows the top row is 40 + 1 − 15
    // = 26, showing rows 26 to 40.
    EXPECT_EQ(form().G1->TopRow(), 40 + 1 - visible);
    form().Pierwszy1->trigger();
    form().Nastepny1->trigger();
    // Row 2 is already in view from the top, so the list does not scroll.
    EXPECT_EQ(form().G1->TopRow(), 1);
}

TEST_F(RecordsTest, RecordCommandsWithoutADatabaseSaySoAndTouchNoFile)
{
    Start();
    // The editor is open so Add and Save meet the missing database rather than the closed-editor
    // refusal.
    editor().show();
    for (QAction *command : {form().PokazRekordu1, form().Pierwszy1, form().Ostatni1, form().Dodaj1, form().Zmiana1}) {
        SCOPED_TRACE(command->objectName().toStdString());
        dialogs.Expect(TMsgDlgType::mtCustom, kNoDatabase, TMsgDlgButtons::mbOK, TModalResult::mrOk);
        command->trigger();
        dialogs.VerifyAllShown();
    }
    // No file at all may appear in the program directory, neither a database nor anything else.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList());
}

} // namespace

namespace {

TEST_F(RecordsTest, AFailedAddIsRolledBackAndTheNextAddWorks)
{
    StartWithThree();
    // The trigger makes every insert into mecenas fail with the message zablokowane, which the
    // error dialog repeats after the insert statement.
    OpenSQLiteDatabase(dir.NativeFile("biuro.db"))
        ->RunStatement("CREATE TRIGGER blokada BEFORE INSERT ON mecenas BEGIN SELECT RAISE(ABORT, 'zablokowane'); END");
    ShowRow(1);
    dialogs.Expect(TMsgDlgType::mtError,
                   QStringLiteral("Operacja na bazie danych nie powiodła się.\n\r\n\rError executing SQL statement \"") +
                       QString::fromLatin1(CaseTable::InsertStatement) + QStringLiteral("\" : zablokowane"),
                   TMsgDlgButtons::mbOK, TModalResult::mrOk);
    form().Dodaj1->trigger();
    dialogs.VerifyAllShown();
    EXPECT_TRUE(editor().isVisible()) << "a failed add keeps what was typed";
    // The failed add left no transaction open on the window's connection.
    EXPECT_FALSE(form().Database->TransactionActive());

    // Once the trigger is dropped, the same add succeeds, giving four cases.
    OpenSQLiteDatabase(dir.NativeFile("biuro.db"))->RunStatement("DROP TRIGGER blokada");
    dialogs.Expect(TMsgDlgType::mtCustom, QStringLiteral("Rekord dodany do bazy. "), TMsgDlgButtons::mbOK,
                   TModalResult::mrOk);
    form().Dodaj1->trigger();
    EXPECT_EQ(StoredCount(), 4);
}

} // namespace

namespace {

TEST_F(RecordsTest, SavingKeepsWhatNobodyEditedByteForByte)
{
    // Texts no mask or memo would write this way: a date with a note, lone
    // line breaks, a NUL; and a double quote the save turns into two apostrophes.
    const std::string opis = std::string("linia\nlinia\r\0koniec", 19);
    StartWith({{"2024-05-01 rano", "Nowak", "A", "", "", opis, "adres\n", "pilne \"dzisiaj\""},
               {"pilne", "Zaremba", "B", "", "", "", "", ""}});
    ShowRow(1);
    // Row 1 is Nowak, id 1, saved without any edit.
    dialogs.Expect(TMsgDlgType::mtCustom, QStringLiteral("Zmiany w rekordzie 1 zostały zapisane."),
                   TMsgDlgButtons::mbOK, TModalResult::mrOk);
    form().Zmiana1->trigger();
    SQLiteTablePtr saved = Stored(1);
    EXPECT_EQ(saved->ValueTextByName("Termin"), "2024-05-01 rano");
    // Read as a stream so the bytes after the NUL are compared too.
    EXPECT_EQ(saved->ValueStreamText(saved->ColumnIndex("Opis")), opis);
    EXPECT_EQ(saved->ValueTextByName("Adres"), "adres\n");
    EXPECT_EQ(saved->ValueTextByName("Stan"), "pilne ''dzisiaj''");

    ShowRow(2);
    editor().Edit4->setFocus();
    // Focus and cursor at the start so the typed digits fill the date mask from its first place.
    editor().Edit4->setCursorPosition(0);
    // The eight digits fill the mask's places, giving 2025-01-02 for Zaremba, row 2 and id 2.
    QTest::keyClicks(editor().Edit4, "20250102");
    dialogs.Expect(TMsgDlgType::mtCustom, QStringLiteral("Zmiany w rekordzie 2 zostały zapisane."),
                   TMsgDlgButtons::mbOK, TModalResult::mrOk);
    form().Zmiana1->trigger();
    EXPECT_EQ(Stored(2)->ValueTextByName("Termin"), "2025-01-02") << "a date the user typed is saved as typed";
}

TEST_F(RecordsTest, UnsavedChangePromptAtTheFirstAndLastRowMovesNothing)
{
    const struct {
        int row;
        QAction *TForm1::*command;
    } cases[] = {{1, &TForm1::Poprzedni1}, {3, &TForm1::Nastepny1}};
    StartWithThree();
    for (const auto &c : cases) {
        ShowRow(c.row);
        const int id = form().CurrentId;
        for (TModalResult answer : {TModalResult::mrYes, TModalResult::mrNo}) {
            // Set on every pass because answering No clears it.
            editor().RecordModified = true;
            dialogs.Expect(TMsgDlgType::mtConfirmation, kUnsaved, TMsgDlgButtons::mbYesNo, answer);
            (form().*c.command)->trigger();
            dialogs.VerifyAllShown();
            EXPECT_EQ(form().CurrentRow, c.row);
            EXPECT_EQ(form().CurrentId, id);
            EXPECT_EQ(editor().RecordModified, answer == TModalResult::mrYes) << "No drops the change";
        }
    }
}

TEST_F(RecordsTest, AfterAReloadTheCurrentRowsRecordIsTheCurrentOne)
{
    StartWithThree();
    ShowRow(3); // Celiński, id 1
    // Adding stores Aaron as a new case, id 4, with the rest of Celiński's fields.
    editor().edKlient->SetText("Aaron");
    dialogs.Expect(TMsgDlgType::mtCustom, QStringLiteral("Rekord dodany do bazy. "), TMsgDlgButtons::mbOK,
                   TModalResult::mrOk);
    form().Dodaj1->trigger();
    // Aaron sorts first, so row 3 now holds Bednarek (id 3).
    ASSERT_EQ(form().G1->Cells(3, 3), "Bednarek");
    // The current row stays 3, and its new occupant's id becomes the current one.
    EXPECT_EQ(form().IDEdit->text(), "3");
    EXPECT_EQ(form().Label1->text(), "3");
    EXPECT_EQ(form().CurrentRow, 3);
    // The editor's label counts the added case: row 3 of 4.
    EXPECT_EQ(editor().Label1->text(), "3 z 4");
}

} // namespace

namespace {

TEST_F(RecordsTest, ATableThatDoesNotFitTheProgramIsExplainedInPolishAndTheTextStays)
{
    // A table made elsewhere, with a column the program does not fill.
    {
        SQLiteDatabasePtr db = OpenSQLiteDatabase(dir.NativeFile("obca.db"));
        db->RunStatement("CREATE TABLE mecenas (ID INTEGER PRIMARY KEY, Termin TEXT, Klient TEXT, Sprawa TEXT, "
                         "Kryptonim1 TEXT, Kryptonim2 TEXT, Opis BLOB, Adres BLOB, Stan BLOB, Pilnosc TEXT NOT NULL)");
        db->RunStatement("INSERT INTO mecenas VALUES (1, '2024-05-01', 'Nowak', 'A', '', '', x'6F', x'61', x'73', 'tak')");
    }
    Start();
    Open("obca.db");
    // The only case is on row 1.
    ShowRow(1);
    editor().edKlient->SetText("Nowy klient");
    dialogs.Expect(TMsgDlgType::mtError,
                   QStringLiteral("Tabeli mecenas w tym pliku brakuje kolumny, której program potrzebuje (albo tabela "
                                  "ma inną budowę). Otwórz bazę utworzoną przez program.\n\r\n\r"
                                  "Error executing SQL statement \"") +
                       QString::fromLatin1(CaseTable::InsertStatement) +
                       QStringLiteral("\" : NOT NULL constraint failed: mecenas.Pilnosc"),
                   TMsgDlgButtons::mbOK, TModalResult::mrOk);
    form().Dodaj1->trigger();
    dialogs.VerifyAllShown();
    // The failed add leaves the editor open with the client that was typed.
    EXPECT_TRUE(editor().isVisible());
    EXPECT_EQ(editor().edKlient->Text(), "Nowy klient");
}

} // namespace
