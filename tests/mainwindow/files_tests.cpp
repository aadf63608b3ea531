// The database file commands and closing, through the real windows.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>

#include "platform/inifile.h"
#include "tests/mainwindow/fixture.h"

namespace {

using FilesTest = MainWindowTest;

// Pairs of description and pattern separated by '|'; the test checks it is passed unchanged.
const QString kFilter = QStringLiteral("Pliki bazowe (*.db; *.db3)|*.db;*.db3|Dowolne pliki (*.*)|*.*");

// The whole file, to compare it before and after a command. If the file cannot be opened, the
// check fails and the result is empty.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST_F(FilesTest, NewDatabaseHoldsTheSeedCase)
{
    Start();
    dialogs.ExpectSaveFile(dir.File("nowa.db3"));
    form().Nowa1->trigger();

    ASSERT_EQ(dialogs.FileRequests.size(), 1u);
    const TFileDialogRequest &request = dialogs.FileRequests[0];
    EXPECT_EQ(request.InitialDir, dir.Path());
    EXPECT_EQ(request.Filter, kFilter);
    // The dialog proposes "zerowa.db" even though ".db3" is the default extension and the file is
    // saved as nowa.db3.
    EXPECT_EQ(request.FileName, "zerowa.db");
    EXPECT_EQ(request.DefaultExt, ".db3");

    // The label shows only the file name, not its directory.
    EXPECT_EQ(form().Label2->text(), "nowa.db3");
    EXPECT_EQ(form().LabelCount->text(), "1");
    EXPECT_EQ(Column(3), std::vector<std::string>{"Pusty"});
    EXPECT_TRUE(form().Regeneruj1->isEnabled());

    // The seed row has id 1, the empty masked date and client "Pusty".
    SQLiteTablePtr row = OpenSQLiteDatabase(dir.NativeFile("nowa.db3"))->RunQuery("SELECT * FROM mecenas");
    ASSERT_EQ(row->NumRows(), 1);
    EXPECT_EQ(row->ValueInt64(0), 1);
    EXPECT_EQ(row->ValueTextByName("Termin"), "    -  -  ");
    EXPECT_EQ(row->ValueTextByName("Klient"), "Pusty");
    // The other columns hold NULL rather than empty strings, which ValueIsNull tells apart.
    for (const char *column : {"Sprawa", "Kryptonim1", "Kryptonim2", "Opis", "Adres", "Stan"})
        EXPECT_TRUE(row->ValueIsNull(row->ColumnIndex(column))) << column;
}

TEST_F(FilesTest, NewOnAnExistingFileLeavesItUntouchedAndListsIt)
{
    WriteCaseDatabase(dir.NativeFile("biuro.db"), {{"2024-05-01", "Nowak", "A", "", "", "", "", ""}});
    const QByteArray before = Bytes(dir.File("biuro.db"));
    Start();
    dialogs.ExpectSaveFile(dir.File("biuro.db"));
    // Picking an existing file in the save dialog gives this message.
    dialogs.Expect(TMsgDlgType::mtInformation, QStringLiteral("Plik taki już istnieje - proszę podaj inną nazwę!"),
                   TMsgDlgButtons::mbOK, TModalResult::mrOk);
    form().Nowa1->trigger();
    // Byte-for-byte equal: no table was created and no seed case was inserted.
    EXPECT_EQ(Bytes(dir.File("biuro.db")), before);
    // The existing file is opened as it is.
    EXPECT_EQ(Column(3), std::vector<std::string>{"Nowak"});
    EXPECT_EQ(form().Label2->text(), "biuro.db");
}

TEST_F(FilesTest, CancelledDialogsChangeNothing)
{
    StartWith({{"2024-05-01", "Nowak", "A", "", "", "", "", ""}});
    // std::nullopt answers the dialog as cancelled.
    dialogs.ExpectSaveFile(std::nullopt);
    form().Nowa1->trigger();
    dialogs.ExpectOpenFile(std::nullopt);
    form().OpenDB1->trigger();
    EXPECT_EQ(form().Label2->text(), "biuro.db");
    EXPECT_EQ(Column(3), std::vector<std::string>{"Nowak"});
    // Neither command left a new file behind.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList{"biuro.db"});
    // Both dialogs list the ".db3" files a new database gets.
    ASSERT_EQ(dialogs.FileRequests.size(), 2u);
    EXPECT_EQ(dialogs.FileRequests[1].Filter, kFilter);
    EXPECT_EQ(dialogs.FileRequests[1].InitialDir, dir.Path());
}

TEST_F(FilesTest, AFileOutsideTheProgramDirectoryIsTheOneOpenedAndRemembered)
{
    ASSERT_TRUE(QDir(dir.Path()).mkdir("archiwum"));
    WriteCaseDatabase(dir.NativeFile("archiwum/2019.db"), {{"2019-01-01", "Stary", "A", "", "", "", "", ""}});
    WriteCaseDatabase(dir.NativeFile("biuro.db"), {{"2024-05-01", "Nowak", "A", "", "", "", "", ""}});
    Start();
    dialogs.ExpectOpenFile(dir.File("archiwum/2019.db"));
    form().OpenDB1->trigger();
    EXPECT_EQ(form().Label2->text(), "2019.db");
    EXPECT_EQ(Column(3), std::vector<std::string>{"Stary"});
    // Opening must use the chosen path, not create an empty file of that name in the program
    // directory.
    EXPECT_FALSE(QFile::exists(dir.File("2019.db"))) << "no empty namesake in the program directory";

    form().close();
    // A file outside the program directory is remembered by its full native path.
    EXPECT_EQ(TIniFile(dir.NativeFile("temidor.ini")).ReadString("Plik", "Nazwa", ""),
              dir.NativeFile("archiwum/2019.db"));
    Start();
    EXPECT_EQ(Column(3), std::vector<std::string>{"Stary"});

    dialogs.ExpectOpenFile(dir.File("biuro.db"));
    form().OpenDB1->trigger();
    form().close();
    // A file in the program directory is remembered by its bare name.
    EXPECT_EQ(TIniFile(dir.NativeFile("temidor.ini")).ReadString("Plik", "Nazwa", ""), "biuro.db");
}

TEST_F(FilesTest, EveryFileCommandAndClosingAreRefusedWhileTheEditorIsShown)
{
    StartWith({{"2024-05-01", "Nowak", "A", "", "", "", "", ""}});
    editor().show();
    // The shared ending of three of the four messages.
    const QString tail = QStringLiteral(" \n\r              Proszę uprzednio zamknij to okno. ");
    const std::vector<std::pair<QAction *, QString>> refusals = {
        {form().Nowa1, QStringLiteral("Tworzę nowe bazy tylko przy zamkniętym oknie Edycja i druk") + tail},
        {form().OpenDB1, QStringLiteral("Otwieram bazy tylko przy zamkniętym oknie Edycja i druk") + tail},
        {form().Regeneruj1, QStringLiteral("Bazy regeneruję tylko przy zamkniętym oknie Edycja i druk") + tail},
        {form().Koniec1, QStringLiteral("Skarbie! jeżeli już masz dosyć obcowania ze mną \n\r      to uprzednio "
                                        "zamknij okno Edycji i druku.")}};
    form().show();
    // Each command is given its message, then VerifyAllShown checks that this command showed it
    // before the next one runs.
    for (const auto &[command, message] : refusals) {
        SCOPED_TRACE(command->objectName().toStdString());
        dialogs.Expect(TMsgDlgType::mtCustom, message, TMsgDlgButtons::mbOK, TModalResult::mrOk);
        command->trigger();
        dialogs.VerifyAllShown();
    }
    EXPECT_TRUE(form().isVisible());
    // No settings file means Koniec1 did not end the program.
    EXPECT_FALSE(QFile::exists(dir.File("temidor.ini")));
    EXPECT_EQ(form().Label2->text(), "biuro.db");
}

TEST_F(FilesTest, RegenerateKeepsTheListAndLoadsTheFirstStoredRecord)
{
    StartWith({{"2024-05-01", "Zieliński", "A", "", "", "", "", ""}, {"2024-05-02", "Adamski", "B", "", "", "", "", ""}});
    const auto before = Column(3);
    dialogs.Expect(TMsgDlgType::mtCustom, QStringLiteral("Plik bazowy  biuro.db  został zregenerowany."),
                   TMsgDlgButtons::mbOK, TModalResult::mrOk);
    form().Regeneruj1->trigger();
    EXPECT_EQ(Column(3), before);
    // The first inserted case has id 1, so the editor holds "Zieliński" whatever order the list
    // shows.
    EXPECT_EQ(form().CurrentId, 1);
    EXPECT_EQ(editor().edKlient->Text(), "Zieliński");
    // The record is loaded into the editor, but the editor stays hidden.
    EXPECT_FALSE(editor().isVisible());
}

TEST_F(FilesTest, RegenerateOfALockedDatabaseReportsTheLibrarysError)
{
    StartWith({{"2024-05-01", "Nowak", "A", "", "", "", "", ""}});
    SQLiteDatabasePtr other = OpenSQLiteDatabase(dir.NativeFile("biuro.db"));
    // The exclusive transaction on a second connection makes the window's VACUUM fail. The
    // expected message appends the library's error after "\n\r\n\r".
    other->RunStatement("BEGIN EXCLUSIVE");
    dialogs.Expect(TMsgDlgType::mtError,
                   QStringLiteral("Baza danych jest w tej chwili używana przez inny program. Spróbuj ponownie za "
                                  "chwilę.\n\r\n\rError executing SQL statement \"VACUUM\" : database is locked"),
                   TMsgDlgButtons::mbOK, TModalResult::mrOk);
    form().Regeneruj1->trigger();
    // Releases the lock so the file can be used again by the test that follows.
    other->RunStatement("ROLLBACK");
    EXPECT_EQ(Column(3), std::vector<std::string>{"Nowak"});
}

TEST_F(FilesTest, EndingTheProgramWritesTheSettings)
{
    Start();
    form().show();
    form().Koniec1->trigger();
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(QFile::exists(dir.File("temidor.ini")));
}

} // namespace

namespace {

TEST_F(FilesTest, RegenerateWithoutADatabaseSaysSoAndMakesNoFile)
{
    Start();
    editor().show();
    editor().close(); // closing the editor enables the command, database or not
    ASSERT_TRUE(form().Regeneruj1->isEnabled());
    dialogs.Expect(TMsgDlgType::mtCustom,
                   QStringLiteral("Nie jest otwarta żadna baza danych - najpierw otwórz lub utwórz bazę."),
                   TMsgDlgButtons::mbOK, TModalResult::mrOk);
    form().Regeneruj1->trigger();
    // Not even the database file or temidor.ini was created.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList());
}

TEST_F(FilesTest, RegenerateOfAnEmptyTableCompactsAndLoadsNothing)
{
    StartWith({{"2024-05-01", "Nowak", "A", "", "", "", "", ""}});
    // The rows are deleted through a second connection while the window still lists its case.
    OpenSQLiteDatabase(dir.NativeFile("biuro.db"))->RunStatement("DELETE FROM mecenas");
    // A value no load would leave behind, so the check below shows whether a record was loaded.
    form().CurrentId = 7;
    dialogs.Expect(TMsgDlgType::mtCustom, QStringLiteral("Plik bazowy  biuro.db  został zregenerowany."),
                   TMsgDlgButtons::mbOK, TModalResult::mrOk);
    form().Regeneruj1->trigger();
    EXPECT_EQ(form().CurrentId, 7) << "no record to load";
    EXPECT_EQ(editor().edKlient->Text(), "");
}

} // namespace

namespace {

TEST_F(FilesTest, APathWindows1250CannotHoldIsRememberedExactly)
{
    // A folder name that Windows-1250 cannot represent.
    const QString folder = QStringLiteral("Дела");
    ASSERT_TRUE(QDir(dir.Path()).mkdir(folder));
    const QString file = dir.File(folder + QStringLiteral("/2019.db"));
    // encodeName gives the path in the local 8-bit encoding that the file name argument takes.
    WriteCaseDatabase(QFile::encodeName(file).toStdString(), {{"2019-01-01", "Stary", "A", "", "", "", "", ""}});
    Start();
    dialogs.ExpectOpenFile(file);
    form().OpenDB1->trigger();
    form().close();
    {
        const TIniFile ini(dir.NativeFile("temidor.ini"));
        // An empty result proves the key exists with an empty value, since a missing key would
        // return the default "?".
        EXPECT_EQ(ini.ReadString("Plik", "Nazwa", "?"), "") << "no question marks an older version would open";
        // The full path goes into NazwaUtf8, and the next start opens the file from it.
        EXPECT_EQ(QString::fromUtf8(ini.ReadString("Plik", "NazwaUtf8", "").c_str()), file);
    }
    Start();
    EXPECT_EQ(Column(3), std::vector<std::string>{"Stary"});

    // A path that fits the code page again goes back into "Nazwa" alone.
    WriteCaseDatabase(dir.NativeFile("biuro.db"), {{"2024-05-01", "Nowak", "A", "", "", "", "", ""}});
    dialogs.ExpectOpenFile(dir.File("biuro.db"));
    form().OpenDB1->trigger();
    form().close();
    const TIniFile ini(dir.NativeFile("temidor.ini"));
    EXPECT_EQ(ini.ReadString("Plik", "Nazwa", ""), "biuro.db");
    // The default "?" again shows that NazwaUtf8 is present but emptied, not left holding the
    // earlier path.
    EXPECT_EQ(ini.ReadString("Plik", "NazwaUtf8", "?"), "");
    Start();
    EXPECT_EQ(Column(3), std::vector<std::string>{"Nowak"});
}

} // namespace
