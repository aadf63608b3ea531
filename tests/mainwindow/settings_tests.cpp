// The settings file: what the main window reads at start and writes at close.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QLabel>
#include <QTextStream>

#include "platform/inifile.h"
#include "tests/mainwindow/fixture.h"

namespace {

using SettingsTest = MainWindowTest;

// An ASSERT in a void helper ends only this function on failure, so the calling test carries on.
// The file is closed when the QFile goes out of scope.
void WriteText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Section and key names of the file, in file order ("Form1/Left", ...).
std::vector<std::string> KeysOf(const QString &path)
{
    // Uses EXPECT rather than ASSERT because the function returns a value; a file that fails to
    // open yields an empty list.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<std::string> keys;
    std::string section;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        // "[Form1]" loses its first and last characters and becomes "Form1"; trimmed() has already
        // dropped any CR.
        if (line.startsWith('['))
            section = line.mid(1, line.size() - 2).toStdString();
        else if (line.contains('='))
            keys.push_back(section + "/" + line.left(line.indexOf('=')).toStdString());
    }
    return keys;
}

// The first close, with no settings file present, writes all 24 keys in this fixed order and these
// sections.
TEST_F(SettingsTest, FirstCloseWritesAllKeysInTheirSections)
{
    Start();
    form().close();
    const std::vector<std::string> expected = {
        "Form1/Left",      "Form1/Top",        "Form1/Width",     "Form1/Height",      "Form1/WysRow",
        "Form2/Left",      "Form2/Top",        "Form2/Width",     "Form2/Height",      "Kolor/Planszy",
        "Kolor/Okien",     "Kolor/FontOpisu",  "Kolor/FontFormy", "Kolor/FixedColor",  "Fonty/ASize",
        "Fonty/Nazwa",     "Fonty/Size",       "Fonty/Kolor",     "Fonty/FontStyle",   "Plik/Nazwa",
        "Plik/Sort",       "Kolumny/Termin",   "Kolumny/Klient",  "Kolumny/Sprawa"};
    EXPECT_EQ(KeysOf(dir.File("temidor.ini")), expected);

    const TIniFile ini(dir.NativeFile("temidor.ini"));
    // "brak" is written when no database is open.
    EXPECT_EQ(ini.ReadString("Plik", "Nazwa", "?"), "brak");
    EXPECT_EQ(ini.ReadInteger("Form2", "Width", 0), 602);
    EXPECT_EQ(ini.ReadInteger("Form2", "Height", 0), 673);
    // A negative number here is a stored system colour, compared only as written.
    EXPECT_EQ(ini.ReadInteger("Kolor", "Okien", 0), -2147483643);
    EXPECT_EQ(ini.ReadInteger("Form1", "WysRow", 0), 22);
}

// The file name starts with a capital letter, lines end in CR LF, and the database name holds
// non-ASCII bytes. All of it must be read at start and written back at close.
TEST_F(SettingsTest, ValuesSurviveARestartIncludingSystemColours)
{
    // Written by an earlier version: capitalised name, CR LF, Windows-1250 name.
    WriteText(dir.File("Temidor.ini"),
              "[Form1]\r\nLeft=50\r\nTop=60\r\nWidth=700\r\nHeight=400\r\nWysRow=30\r\n"
              "[Form2]\r\nLeft=11\r\nTop=12\r\nWidth=500\r\nHeight=600\r\n"
              "[Kolor]\r\nPlanszy=255\r\nOkien=-2147483643\r\nFontOpisu=65280\r\nFontFormy=16711680\r\n"
              "FixedColor=-2147483633\r\n"
              "[Fonty]\r\nASize=12\r\nNazwa=Courier New\r\nSize=11\r\nKolor=128\r\nFontStyle=3\r\n"
              "[Plik]\r\nNazwa=\xBF\xF3\xB3w.db\r\nSort=2\r\n"
              "[Kolumny]\r\nTermin=90\r\nKlient=200\r\nSprawa=300\r\n");
    Start();
    // The name's bytes are decoded for display.
    EXPECT_EQ(form().Label2->text(), QStringLiteral("żółw.db"));
    EXPECT_EQ(form().SortMode, 2);
    EXPECT_EQ(form().RowHeight, 30);
    EXPECT_EQ(form().lblLewa->text(), "11");
    // lblLewa and lblWys show the editor's left edge and height; the stored height of 600 has
    // grown to 640.
    EXPECT_EQ(form().lblWys->text(), "640");
    EXPECT_EQ(form().EditorAppearance.EditorPanelColor, 255);
    EXPECT_EQ(form().EditorAppearance.EditorFieldColor, clWindow);
    EXPECT_EQ(form().EditorAppearance.EditorFieldFontSize, 12);
    EXPECT_EQ(form().GridFixedColor, clBtnFace);
    EXPECT_EQ(form().G1->font().family(), "Courier New");
    EXPECT_TRUE(form().G1->font().bold());
    EXPECT_TRUE(form().G1->font().italic());
    EXPECT_EQ(form().G1->ColWidths(3), 200);
    EXPECT_EQ(form().geometry(), QRect(50, 60, 700, 400));
    // The stored 500 by 600 rises to the editor minimum of 600 by 640, while the position stays at
    // (11, 12).
    EXPECT_EQ(editor().geometry(), QRect(11, 12, 600, 640)) << "grown to the size that shows every control";

    form().close();
    // Settings go back into the file that was found, so no lower-case file appears.
    EXPECT_FALSE(QFile::exists(dir.File("temidor.ini"))) << "the file of the earlier version is the one written";
    const TIniFile ini(dir.NativeFile("Temidor.ini"));
    const std::vector<std::tuple<const char *, const char *, int>> integers = {
        {"Form1", "WysRow", 30},        {"Form2", "Width", 600},         {"Kolor", "Planszy", 255},
        {"Kolor", "Okien", -2147483643}, {"Kolor", "FixedColor", -2147483633}, {"Fonty", "ASize", 12},
        {"Fonty", "Size", 11},           {"Fonty", "Kolor", 128},         {"Fonty", "FontStyle", 3},
        {"Plik", "Sort", 2},             {"Kolumny", "Termin", 90},       {"Kolumny", "Sprawa", 300},
        {"Form1", "Left", 50},           {"Form1", "Top", 60},            {"Form1", "Width", 700},
        {"Form1", "Height", 400}};
    // Form2 Width reads back as 600, the grown value, not the stored 500.
    for (const auto &[section, key, value] : integers)
        EXPECT_EQ(ini.ReadInteger(section, key, 0), value) << section << "/" << key;
    // The database name is written back as the same bytes that were read.
    EXPECT_EQ(ini.ReadString("Plik", "Nazwa", ""), "\xBF\xF3\xB3w.db");
    EXPECT_EQ(ini.ReadString("Fonty", "Nazwa", ""), "Courier New");
}

TEST_F(SettingsTest, TextThatIsNotANumberAndMissingKeysFallBackToDefaults)
{
    // "trzy" and "12a" are not numbers, and WysRow is empty.
    WriteText(dir.File("temidor.ini"), "[Plik]\nSort=trzy\n[Form1]\nWysRow=\n[Kolumny]\nKlient=12a\n");
    Start();
    // Each bad value takes its default: Sort 3, row height 22, client width 156. "12a" does not
    // give a partial 12.
    EXPECT_EQ(form().SortMode, 3);
    EXPECT_EQ(form().RowHeight, 22);
    EXPECT_EQ(form().KlientWidth, 156);
    EXPECT_EQ(form().lblSzer->text(), "600") << "the default 454 grows to the editor's minimum";
    EXPECT_EQ(form().lblWys->text(), "714");
    EXPECT_EQ(form().GridFixedColor, clBtnFace);
    // No database name leaves Label2 empty.
    EXPECT_EQ(form().Label2->text(), "");
}

TEST_F(SettingsTest, DatabaseThatNoLongerExistsShowsItsNameAndAnEmptyList)
{
    WriteText(dir.File("temidor.ini"), "[Plik]\nNazwa=stara.db\n");
    Start();
    EXPECT_EQ(form().Label2->text(), "stara.db");
    // Only the header row remains.
    EXPECT_EQ(form().G1->RowCount(), 1);
    EXPECT_FALSE(form().Regeneruj1->isEnabled());
    // A missing database is not created by starting the program.
    EXPECT_FALSE(QFile::exists(dir.File("stara.db")));
}

TEST_F(SettingsTest, NamedDatabaseIsLoadedAtStart)
{
    WriteCaseDatabase(dir.NativeFile("biuro.db"), {{"2024-05-01", "Nowak", "A", "", "", "", "", ""}});
    WriteText(dir.File("temidor.ini"), "[Plik]\nNazwa=biuro.db\nSort=4\n");
    Start();
    EXPECT_EQ(form().LabelCount->text(), "1");
    EXPECT_EQ(Column(3), std::vector<std::string>{"Nowak"});
    EXPECT_TRUE(form().Regeneruj1->isEnabled());
}

TEST_F(SettingsTest, GridFontCommandSetsRowHeightFromPointSize)
{
    StartWith({{"2024-05-01", "Nowak", "A", "", "", "", "", ""}, {"2024-05-02", "Kowal", "B", "", "", "", "", ""}});
    form().show();
    // The font dialog answers with Arial at 14 points, style 1, in red.
    dialogs.ExpectFont(TFontChoice{QStringLiteral("Arial"), 14, 1, clRed});
    form().mnuFonty->trigger();
    // A point size of 14 gives a row height of 26 on every row, the header (row 0) included.
    EXPECT_EQ(form().RowHeight, 26);
    for (int row = 0; row < form().G1->RowCount(); ++row)
        EXPECT_EQ(form().G1->RowHeights(row), 26);
    EXPECT_EQ(form().G1->font().pointSize(), 14);

    // A cancelled font dialog leaves the row height as it was.
    dialogs.ExpectFont(std::nullopt);
    form().mnuFonty->trigger();
    EXPECT_EQ(form().RowHeight, 26);

    form().G1->SetColWidths(3, 250);
    form().close();
    const TIniFile ini(dir.NativeFile("temidor.ini"));
    // Close writes the new height, size and colour, and the client column width set just above.
    EXPECT_EQ(ini.ReadInteger("Form1", "WysRow", 0), 26);
    EXPECT_EQ(ini.ReadInteger("Fonty", "Size", 0), 14);
    EXPECT_EQ(ini.ReadInteger("Fonty", "Kolor", 0), clRed);
    EXPECT_EQ(ini.ReadInteger("Kolumny", "Klient", 0), 250);
}

TEST_F(SettingsTest, EveryRowHasTheSettingsRowHeightAfterEveryReload)
{
    WriteCaseDatabase(dir.NativeFile("biuro.db"), {{"2024-05-01", "Nowak", "A", "", "", "", "", ""},
                                                   {"2024-05-02", "Kowal", "B", "", "", "", "", ""}});
    WriteText(dir.File("temidor.ini"), "[Form1]\nWysRow=31\n[Plik]\nNazwa=biuro.db\n");
    Start();
    form().show();
    auto expectRowHeights = [&](const char *after) {
        // ASSERT inside a void lambda ends only the lambda; more than two rows means the header
        // plus at least two cases.
        ASSERT_GT(form().G1->RowCount(), 2) << after;
        for (int row = 0; row < form().G1->RowCount(); ++row)
            EXPECT_EQ(form().G1->RowHeights(row), 31) << after << ", row " << row;
    };
    expectRowHeights("start");
    form().G1->SetRow(1);
    // Shows row 1's record in the editor, which the add command below saves as a new record.
    form().PokazRekordu1->trigger();
    dialogs.Expect(TMsgDlgType::mtCustom, QStringLiteral("Rekord dodany do bazy. "), TMsgDlgButtons::mbOK,
                   TModalResult::mrOk);
    form().Dodaj1->trigger();
    expectRowHeights("add");
    // The open-file dialog answers with the same database, so the reopen reloads it.
    dialogs.ExpectOpenFile(dir.File("biuro.db"));
    form().OpenDB1->trigger();
    expectRowHeights("open");
    form().mnuSortuj2->trigger();
    expectRowHeights("sort");
}

TEST_F(SettingsTest, HeaderColourCommand)
{
    Start();
    // After a cancelled colour dialog, the header colour is clSilver.
    dialogs.ExpectColor(std::nullopt);
    form().mnuFixed->trigger();
    EXPECT_EQ(form().GridFixedColor, clSilver);

    dialogs.ExpectColor(clYellow);
    form().mnuFixed->trigger();
    // Each dialog was offered clSilver as its starting colour, including the second call, made
    // after a cancel.
    EXPECT_EQ(dialogs.ColorPresets, (std::vector<TColor>{clSilver, clSilver}));
    EXPECT_EQ(form().GridFixedColor, clYellow);
    // The grid paints the header cells in the chosen yellow.
    EXPECT_EQ(form().G1->FixedColor(), QColor(255, 255, 0));
}

} // namespace

namespace {

// The editor is moved, resized and recoloured, then both windows are closed so that their settings
// are written.
TEST_F(SettingsTest, EditorGeometryAndColoursSurviveARestart)
{
    Start();
    editor().show();
    editor().move(120, 80);
    editor().resize(640, 700);
    dialogs.ExpectColor(clAqua);
    editor().mnuKolorFormy->trigger();
    editor().close();
    form().close();

    // A new main window is built, reading only the file written at the close above.
    Start(); // the program again, from its settings file
    // lblSzer shows the editor's saved width.
    EXPECT_EQ(form().lblSzer->text(), "640");
    EXPECT_EQ(editor().width(), 640);
    EXPECT_EQ(editor().height(), 700);
    EXPECT_EQ(editor().pos(), QPoint(120, 80));
    EXPECT_EQ(form().EditorAppearance.EditorPanelColor, clAqua);
    // The panel colour is applied to the editor's top panel, not only stored.
    EXPECT_EQ(editor().pnlGorny->palette().color(QPalette::Window), QColor(0, 255, 255));
}

} // namespace

namespace {

TEST_F(SettingsTest, WindowsLandOnTheScreenLargeEnoughWhateverTheBounds)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Five cases: off to the right, far negative, a negative or zero size, a huge size, and the
    // extremes of int, where Left plus Width passes the int range.
    const char *bounds[] = {"Left=3000\nTop=10\nWidth=700\nHeight=400\n",
                            "Left=-99999\nTop=-99999\nWidth=700\nHeight=400\n",
                            "Left=10\nTop=10\nWidth=-10\nHeight=0\n",
                            "Left=0\nTop=0\nWidth=999999999\nHeight=999999999\n",
                            "Left=2147483647\nTop=-2147483648\nWidth=2147483647\nHeight=1\n"};
    for (const char *b : bounds) {
        SCOPED_TRACE(b);
        // Both windows receive the same bounds.
        WriteText(dir.File("temidor.ini"), QByteArray("[Form1]\n") + b + "[Form2]\n" + b);
        Start();
        form().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
        for (QWidget *window : {static_cast<QWidget *>(&form()), static_cast<QWidget *>(&editor())}) {
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            const QRect placed(window->pos(), window->size());
            // Each window must lie fully inside the available screen area and keep at least its
            // minimum size.
            EXPECT_TRUE(screen.contains(placed)) << window->objectName().toStdString();
            EXPECT_GE(window->width(), window->minimumWidth());
            EXPECT_GE(window->height(), window->minimumHeight());
        }
        EXPECT_GE(editor().minimumWidth(), 600);
        EXPECT_GE(editor().minimumHeight(), 640);
        // The main window must be at least as wide as its menu bar asks for.
        EXPECT_GE(form().width(), form().menuBar()->sizeHint().width()) << "the whole menu is visible";
        EXPECT_TRUE(editor().close());
        EXPECT_TRUE(form().close()) << "the program can be ended";
        const TIniFile ini(dir.NativeFile("temidor.ini"));
        // The Form2 bounds written at close must also fit on the screen, so the saved values match
        // the placement actually used.
        EXPECT_TRUE(screen.contains(QRect(int(ini.ReadInteger("Form2", "Left", 0)), int(ini.ReadInteger("Form2", "Top", 0)),
                                          int(ini.ReadInteger("Form2", "Width", 0)),
                                          int(ini.ReadInteger("Form2", "Height", 0)))))
            << "the bounds written back are the ones used";
    }
}

// Each case writes a file holding one key, starts and closes the program, then reads the key back.
// Values inside the range are kept (WysRow 8, Size 72, FontStyle 15, Sprawa 0); values outside it,
// such as FontStyle 16 or Size 400, become the default.
TEST_F(SettingsTest, ValuesOutOfRangeAreReplacedByTheirDefaults)
{
    const struct {
        const char *section, *key, *value;
        int expected;
    } cases[] = {
        {"Form1", "WysRow", "-30", 22},        {"Form1", "WysRow", "100000", 22},  {"Form1", "WysRow", "8", 8},
        {"Fonty", "Size", "400", 10},          {"Fonty", "Size", "0", 10},         {"Fonty", "Size", "72", 72},
        {"Fonty", "FontStyle", "-1", 0},       {"Fonty", "FontStyle", "16", 0},    {"Fonty", "FontStyle", "15", 15},
        {"Fonty", "ASize", "-4", 10},          {"Kolumny", "Klient", "999999999", 156},
        {"Kolumny", "Termin", "-5", 76},       {"Kolumny", "Sprawa", "0", 0},      {"Kolor", "Planszy", "16777216", clSilver},
        {"Kolor", "FixedColor", "-1", clBtnFace}, {"Kolor", "Okien", "-2147483633", clBtnFace},
    };
    for (const auto &c : cases) {
        const std::string where = std::string(c.section) + "/" + c.key + "=" + c.value;
        WriteText(dir.File("temidor.ini"), QByteArray("[") + c.section + "]\n" + c.key + "=" + c.value + "\n");
        Start();
        form().close();
        // The default of 12345 makes a key that was never written show up as a failure rather than
        // as a match.
        EXPECT_EQ(TIniFile(dir.NativeFile("temidor.ini")).ReadInteger(c.section, c.key, 12345), c.expected) << where;
    }
}

} // namespace

namespace {

TEST_F(SettingsTest, ASettingsFileThatCannotBeWrittenIsNamedInPolishAndTheProgramEnds)
{
    // A directory takes the settings file's name, so the write at close must fail.
    ASSERT_TRUE(QDir(dir.Path()).mkdir("temidor.ini")); // a directory where the file should go
    Start();
    // The error message names the native path and lists the settings lost for this session.
    dialogs.Expect(TMsgDlgType::mtError,
                   QStringLiteral("Nie mogę zapisać pliku ustawień „") +
                       QDir::toNativeSeparators(dir.File("temidor.ini")) +
                       QStringLiteral("”.\n\rUstawienia z tej sesji (położenie i wielkość okien, kolory, czcionki, "
                                      "szerokości kolumn, wysokość wierszy, otwarta baza i porządek listy) zostały "
                                      "utracone."),
                   TMsgDlgButtons::mbOK, TModalResult::mrOk);
    // Closing still ends the program after the error.
    EXPECT_TRUE(form().close());
    // Checking Hidden too means no hidden temporary file from the failed write may remain.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden), QStringList()) << "no temporary file left";
}

} // namespace
