// The database file commands of the main window: new, open and compact a
// database file, and ending the program. All of them, closing included, are
// refused while the record editor is shown.
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "mainwindow/form1.h"
#include "platform/commandguard.h"
#include "platform/qtext.h"

namespace {

const QString kRefusalTail = QStringLiteral(" \n\r              Proszę uprzednio zamknij to okno. ");
const QString kNewRefused = QStringLiteral("Tworzę nowe bazy tylko przy zamkniętym oknie Edycja i druk") + kRefusalTail;
const QString kOpenRefused = QStringLiteral("Otwieram bazy tylko przy zamkniętym oknie Edycja i druk") + kRefusalTail;
const QString kRegenerateRefused = QStringLiteral("Bazy regeneruję tylko przy zamkniętym oknie Edycja i druk") + kRefusalTail;
const QString kCloseRefused =
    QStringLiteral("Skarbie! jeżeli już masz dosyć obcowania ze mną \n\r      to uprzednio zamknij okno Edycji i druku.");
const QString kFileExists = QStringLiteral("Plik taki już istnieje - proszę podaj inną nazwę!");
// A new database gets ".db3", so the base-file choice lists both kinds.
const QString kDatabaseFilter = QStringLiteral("Pliki bazowe (*.db; *.db3)|*.db;*.db3|Dowolne pliki (*.*)|*.*");

} // namespace

bool TForm1::editorShown() const
{
    return Form2 && Form2->isVisible();
}

void TForm1::openChosenDatabase(const QString &path)
{
    // The chosen file is the one opened, wherever it is.
    DatabasePath = QFileInfo(path).absoluteFilePath();
    Label2->setText(QFileInfo(path).fileName());
    LoadCaseList();
}

QString TForm1::DatabasePathFromSetting(const QString &name) const
{
    return QFileInfo(name).isAbsolute() ? name : ProgramDir + name;
}

QString TForm1::DatabaseSetting() const
{
    // Earlier versions kept only names of files in the program directory;
    // those stay bare names, so an older version still finds them.
    const QFileInfo file(DatabasePath);
    return QDir(file.absolutePath()) == QDir(ProgramDir) ? file.fileName() : file.absoluteFilePath();
}

void TForm1::Nowa1Click()
{
    if (editorShown()) {
        dialogs_.ShowMessage(kNewRefused);
        return;
    }
    QString path;
    if (!dialogs_.SaveFileDialog({ProgramDir, kDatabaseFilter, QStringLiteral("zerowa.db"), QStringLiteral(".db3")},
                                 path))
        return;
    if (QFileInfo::exists(path)) {
        dialogs_.MessageDlg(kFileExists, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK);
    } else {
        SQLiteDatabasePtr created = OpenSQLiteDatabase(nativeFileName(path));
        CaseTable::CreateWithSeedRow(*created, Form2 ? Form2->Edit4->Text() : TMaskEdit::EmptyText);
    }
    openChosenDatabase(path);
}

void TForm1::OtwieramDB1Click()
{
    if (editorShown()) {
        dialogs_.ShowMessage(kOpenRefused);
        return;
    }
    QString path;
    if (!dialogs_.OpenFileDialog({ProgramDir, kDatabaseFilter, QString(), QString()}, path))
        return;
    openChosenDatabase(path);
}

void TForm1::Regeneruj1Click()
{
    if (editorShown()) {
        dialogs_.ShowMessage(kRegenerateRefused);
        return;
    }
    if (!requireDatabase())
        return;
    Database->RunStatement(CaseTable::VacuumStatement);
    CurrentTable = Database->RunQuery(CaseTable::WholeTableQuery);
    // An empty table has no first record to load; compacting it still succeeded.
    if (!CurrentTable->AtEnd())
        LoadRecordIntoEditor();
    dialogs_.ShowMessage(QStringLiteral("Plik bazowy  ") + Label2->text() + QStringLiteral("  został zregenerowany."));
}

void TForm1::Koniec1Click()
{
    close();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    RunGuardedClose(dialogs_, event, [this] { return FormCloseQuery(); }, [this] { FormClose(); });
}

bool TForm1::FormCloseQuery()
{
    if (editorShown()) {
        dialogs_.ShowMessage(kCloseRefused);
        return false;
    }
    return true;
}

void TForm1::FormClose()
{
    if (editorShown())
        Form2->close();
    WriteSettings();
}
