// The record commands of the main window: show the current case in the
// record editor, move through the list, add, save and delete cases.
#include <QLabel>
#include <QLineEdit>

#include "mainwindow/form1.h"
#include "platform/numbers.h"
#include "platform/qtext.h"
#include "platform/stringgrid.h"

namespace {

// Shown by requireDatabase, which every record command calls before it touches Database.
const QString kNoDatabase = QStringLiteral("Nie jest otwarta żadna baza danych - najpierw otwórz lub utwórz bazę.");
const QString kUnsavedChanges = QStringLiteral("W rekordzie dokonano zmian. Czy chcesz je zapisać? ");
const QString kAddNeedsEditor = QStringLiteral(
    "Dodaję rekordy tylko przy otwartym oknie Podglądu i edycji rekordu\n\r\n\r"
    "       Proszę otwórz to okno i powtórz operację dodawania");
const QString kSaveNeedsEditor = QStringLiteral(
    "Zapisuję zmiany tylko przy otwartym oknie Podglądu i edycji rekordu\n\r\n\r"
    "       Proszę otwórz to okno i powtórz operację zapisu");
const QString kRecordGone = QStringLiteral(
    "Zmian nie zapisano: tego rekordu nie ma już w bazie.\n\r"
    "Dane pozostają w oknie edycji - możesz je dodać jako nowy rekord.");

// Turns each double quote into two single quotes and copies every other character unchanged, so
// `a"b` becomes `a''b`: the text grows by one character per quote.
std::string doubledQuotes(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '"')
            out += "''";
        else
            out += c;
    }
    return out;
}

} // namespace

// Returns true when a database is open; otherwise it tells the user and returns false, and the
// calling command stops there.
bool TForm1::requireDatabase()
{
    if (Database)
        return true;
    dialogs_.ShowMessage(kNoDatabase);
    return false;
}

// G1Click runs first, so IDEdit holds the ID of the grid's current row; that record is then
// queried, loaded into the editor and the editor brought to the front.
void TForm1::PokazRekordu1Click()
{
    if (!requireDatabase())
        return;
    G1Click();
    CurrentId = StrToInt(fromQString(IDEdit->text()));
    CurrentTable = Database->RunQuery(CaseTable::RecordQuery(CurrentId));
    LoadRecordIntoEditor();
    Form2->show();
    Form2->raise();
    Form2->activateWindow();

    // Keep the current row in view: as the last visible row when it lies
    // below the first screenful, else scroll to the top.
    const int visible = G1->VisibleRowCount();
    // With 10 visible rows and CurrentRow 25 the top row becomes 16, so rows 16 to 25 show; with
    // CurrentRow 5 it becomes 1.
    G1->SetTopRow(visible < CurrentRow ? CurrentRow + 1 - visible : 1);
}

// Reads the row CurrentTable is on, with columns found by name, so the table must not be at its
// end. CurrentId and IDEdit are set even without an editor; the one-line fields take text or
// empty, the three memos their stream text.
void TForm1::LoadRecordIntoEditor()
{
    ISQLiteTable &table = *CurrentTable;
    CurrentId = int32_t(table.ValueInt64(table.ColumnIndex("ID")));
    IDEdit->setText(QString::number(CurrentId));
    if (!Form2)
        return;
    Form2->Edit4->SetText(table.ValueTextOrEmpty(table.ColumnIndex("Termin")));
    Form2->edKlient->SetText(table.ValueTextOrEmpty(table.ColumnIndex("Klient")));
    Form2->Edit5->SetText(table.ValueTextOrEmpty(table.ColumnIndex("Sprawa")));
    Form2->edKrypto1->SetText(table.ValueTextOrEmpty(table.ColumnIndex("Kryptonim1")));
    Form2->edKrypto2->SetText(table.ValueTextOrEmpty(table.ColumnIndex("Kryptonim2")));
    Form2->Memo2->SetText(table.ValueStreamText(table.ColumnIndex("Opis")));
    Form2->Memo3->SetText(table.ValueStreamText(table.ColumnIndex("Adres")));
    Form2->Memo4->SetText(table.ValueStreamText(table.ColumnIndex("Stan")));
}

// Returns true when the move may go on. Answering Yes to "save?" returns false, so the command
// stops and the changes stay in the editor to be saved; No forgets them.
bool TForm1::askToDropChanges()
{
    if (!Form2->RecordModified)
        return true;
    if (dialogs_.MessageDlg(kUnsavedChanges, TMsgDlgType::mtConfirmation, TMsgDlgButtons::mbYesNo) ==
        TModalResult::mrYes)
        return false;
    Form2->RecordModified = false;
    return true;
}

// Row 0 becomes 1, and row 50 in a grid of 31 rows becomes 30. With only the header row nothing
// happens.
void TForm1::moveToRow(int row)
{
    // Only data rows can be moved to, whatever Label1 held before.
    const int lastRow = G1->RowCount() - 1;
    if (lastRow < 1)
        return;
    CurrentRow = std::clamp(row, 1, lastRow);
    Label1->setText(QString::number(CurrentRow));
    SelectCurrentRow();
    IDEdit->setText(toQString(G1->Cells(1, CurrentRow)));
    // Reloads the record of the new row into the editor and shows it.
    PokazRekordu1Click();
}

// Label1 is kept in step with CurrentRow, which Poprzedni and Nastepny read back from it.
void TForm1::SelectCurrentRow()
{
    Label1->setText(QString::number(CurrentRow));
    G1->SetRow(CurrentRow);
    G1Click();
}

void TForm1::Pierwszy1Click()
{
    if (!requireDatabase() || !askToDropChanges())
        return;
    moveToRow(1);
}

void TForm1::Poprzedni1Click()
{
    if (!requireDatabase() || !askToDropChanges())
        return;
    const int current = StrToInt(fromQString(Label1->text()));
    // Already on the first data row: nothing to move to.
    if (current == 1)
        return;
    moveToRow(current - 1);
}

void TForm1::Nastepny1Click()
{
    if (!requireDatabase() || !askToDropChanges())
        return;
    const int current = StrToInt(fromQString(Label1->text()));
    // Already on the last data row: nothing to move to.
    if (current == G1->RowCount() - 1)
        return;
    moveToRow(current + 1);
}

void TForm1::Ostatni1Click()
{
    if (!requireDatabase() || !askToDropChanges())
        return;
    moveToRow(G1->RowCount() - 1);
}

// Edit4, the Termin field, is left as it is; the other seven fields have their quotes doubled in
// place, so the editor shows the changed text.
void TForm1::ReplaceQuotes()
{
    for (TEdit *edit : {Form2->edKlient, Form2->Edit5, Form2->edKrypto1, Form2->edKrypto2})
        edit->SetText(doubledQuotes(edit->Text()));
    for (TMemo *memo : {Form2->Memo2, Form2->Memo3, Form2->Memo4}) {
        const std::string text = doubledQuotes(memo->Text());
        memo->Clear();
        memo->SetText(text);
    }
}

CaseTable::CaseFields TForm1::editorFields() const
{
    // In the list's column order: Termin, Klient, Sprawa, the two code names, Opis, Adres, Stan.
    return CaseTable::CaseFields{Form2->Edit4->Text(),     Form2->edKlient->Text(),  Form2->Edit5->Text(),
                                 Form2->edKrypto1->Text(), Form2->edKrypto2->Text(), Form2->Memo2->Text(),
                                 Form2->Memo3->Text(),     Form2->Memo4->Text()};
}

void TForm1::InsertRecord()
{
    CaseTable::InsertCase(*Database, editorFields());
}

int TForm1::UpdateRecord()
{
    // Updates the record CurrentId names, not necessarily the grid's current row; Zmiana1Click
    // reads 0 as that record being gone.
    return CaseTable::UpdateCase(*Database, CurrentId, editorFields());
}

void TForm1::Dodaj1Click()
{
    // Quotes are doubled before the editor check, so a refused add still leaves the fields
    // changed.
    ReplaceQuotes();
    if (!Form2->isVisible()) {
        dialogs_.ShowMessage(kAddNeedsEditor);
        return;
    }
    if (!requireDatabase())
        return;
    InsertRecord();
    // The new record's ID, taken before the list is reloaded.
    CurrentId = int32_t(Database->LastRowId());
    ReloadCaseList();
    dialogs_.ShowMessage(QStringLiteral("Rekord dodany do bazy. "));
    Form2->RecordModified = false;
    Form2->close();
}

void TForm1::Zmiana1Click()
{
    ReplaceQuotes();
    // The hidden editor holds stale or cleared fields; writing them would
    // overwrite the record with them.
    if (!Form2->isVisible()) {
        dialogs_.ShowMessage(kSaveNeedsEditor);
        return;
    }
    if (!requireDatabase())
        return;
    if (UpdateRecord() == 0) {
        dialogs_.MessageDlg(kRecordGone, TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
        return;
    }
    // The number shown is the grid row, not the record's ID.
    dialogs_.ShowMessage(QStringLiteral("Zmiany w rekordzie ") + QString::number(G1->Row()) +
                         QStringLiteral(" zostały zapisane."));
    ReloadCaseList();
    Form2->RecordModified = false;
    Form2->close();
}

void TForm1::Zniszcz1Click()
{
    // With one record, none, or a count that is not a number (read as 0), nothing is deleted.
    if (StrToIntDef(fromQString(LabelCount->text()), 0) <= 1)
        return;
    if (!requireDatabase())
        return;
    // A hidden editor is first filled from the grid's current row, so CurrentId and the name below
    // refer to it.
    if (!Form2->isVisible())
        PokazRekordu1Click();

    // Name the record that will be deleted: CurrentId, the one in the editor,
    // which need not be the grid's current row any more.
    std::string client = Form2->edKlient->Text();
    const std::string id = std::to_string(CurrentId);
    // Column 1 holds IDs and column 3 the client; when the ID is not listed, the editor's client
    // name is used.
    for (int row = G1->FixedRows(); row < G1->RowCount(); ++row)
        if (G1->Cells(1, row) == id) {
            client = G1->Cells(3, row);
            break;
        }
    const TModalResult answer =
        dialogs_.MessageDlg(QStringLiteral("Zniszczyć rekord ") + toQString(client) +
                                QStringLiteral("  jesteś tego pewny ?"),
                            TMsgDlgType::mtConfirmation, TMsgDlgButtons::mbYesNoCancel);
    // Only Yes deletes; No and Cancel still reload the list and close the editor.
    if (answer == TModalResult::mrYes)
        Database->RunStatement(CaseTable::DeleteStatement(CurrentId));
    ReloadCaseList();
    Form2->RecordModified = false;
    Form2->close();
}
