// The program installed into a temporary prefix and started from there, as a
// user starts it from the desktop's menu: it keeps its files in the user's
// data directory and writes nothing under the prefix.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "platform/programfiles.h"
#include "tests/support/tempdir.h"

// Readable failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The build, source and plugin directories come from macros defined when the tests are built;
// kPluginDir is what Run puts in QT_PLUGIN_PATH so the installed program can load the driver
// plugin.
const QString kBuildDir = QStringLiteral(TEMIDOR_BUILD_DIR);
const QString kSourceDir = QStringLiteral(TEMIDOR_SOURCE_DIR);
const QString kPluginDir = QStringLiteral(TEMIDOR_PLUGIN_DIR);

// Every file under dir with its size and time of last change.
std::map<std::string, std::string> Snapshot(const QString &dir)
{
    // Keys are full paths, and each value joins the size and the modification time to the
    // millisecond. Two snapshots therefore differ when any entry under the directory is added,
    // removed, resized or rewritten, including hidden entries and the directories themselves.
    std::map<std::string, std::string> files;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files[info.filePath().toStdString()] =
            (QString::number(info.size()) + QLatin1Char(' ') + info.lastModified().toString(Qt::ISODateWithMs))
                .toStdString();
    }
    return files;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so the checks on it fail on content
    // instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class InstalledProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test installs the build into its own fresh prefix. Standard output and standard
        // error are merged so that a failing install shows all of its output in the assertion
        // message, and ASSERT stops the test if cmake hangs past 60 s or fails.
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral("cmake"), {QStringLiteral("--install"), kBuildDir, QStringLiteral("--prefix"), prefix()});
        ASSERT_TRUE(install.waitForFinished(60000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
    }

    QString prefix() const { return dir.File("prefix"); }
    // The data directory is XDG_DATA_HOME, which Run sets to "dane", followed by the program's own
    // directory name.
    QString dataDir() const { return dir.File("dane/temidor"); }

    // Runs the installed program offscreen under the driver's scenario and
    // gives the driver's report.
    std::map<std::string, std::string> Run(const QString &scenario)
    {
        // The offscreen platform needs no display. HOME and XDG_DATA_HOME are moved under the test
        // directory so the run never reaches the real user's files. The text after
        // "temidordriver:" reaches the driver plugin as its scenario.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), dir.File("home"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.File("dane"));
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), kPluginDir);
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("temidordriver:") + scenario);
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(dir.Path());
        program.start(prefix() + QStringLiteral("/bin/temidor"), {});
        // EXPECT rather than ASSERT lets the report still be parsed. A driver failure ends the
        // program with code 3, and the DRIVER failed= line then appears in the exit-code message.
        EXPECT_TRUE(program.waitForFinished(60000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << out.toStdString() << program.readAllStandardError().toStdString();
        std::map<std::string, std::string> report;
        for (const QString &line : out.split(QLatin1Char('\n'))) {
            if (!line.startsWith(QLatin1String("DRIVER ")))
                continue;
            // The key lies between the 7-character "DRIVER " prefix and the first '=', and the
            // value is everything after it. "DRIVER database=sprawy.db3" gives key "database" and
            // value "sprawy.db3"; a value with its own '=' stays whole.
            const int eq = line.indexOf(QLatin1Char('='));
            report[line.mid(7, eq - 7).toStdString()] = line.mid(eq + 1).toStdString();
        }
        return report;
    }

    TestDir dir;
};

TEST_F(InstalledProgramTest, KeepsSettingsAndDatabasesInTheUsersDataDirectory)
{
    ASSERT_TRUE(QFileInfo(prefix() + QStringLiteral("/bin/temidor")).isExecutable());
    // The snapshot is taken before any run, so later comparisons show anything the program itself
    // wrote under the prefix.
    const auto installed = Snapshot(prefix());

    // First start: a new database through the window's command, then "&Koniec".
    auto created = Run(QStringLiteral("create=sprawy"));
    // operator[] on the map gives "" for a key the driver never printed, so an empty "failed"
    // means no failure was reported.
    EXPECT_EQ(created["failed"], "");
    EXPECT_EQ(created["icon"], "48,128,256");
    EXPECT_EQ(created["dialog_dir"], dataDir().toStdString());
    EXPECT_EQ(created["database"], "sprawy.db3");
    EXPECT_EQ(created["records"], "1");

    EXPECT_TRUE(QFileInfo(dataDir() + QStringLiteral("/sprawy.db3")).isFile());
    const QByteArray settings = ReadAll(dataDir() + QStringLiteral("/temidor.ini"));
    // The settings use CRLF line ends and hold the bare file name without a directory; the second
    // run depends on that name being looked up in the data directory.
    EXPECT_TRUE(settings.contains("[Plik]\r\nNazwa=sprawy.db3\r\n")) << settings.toStdString();
    EXPECT_EQ(QFileInfo(dataDir()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    // With XDG_DATA_HOME set, the default location under HOME must not be created.
    EXPECT_FALSE(QFileInfo::exists(dir.File("home/.local/share/temidor")));
    EXPECT_EQ(Snapshot(prefix()), installed) << "the program wrote under its installation";

    // Second start: the settings' bare name finds the database in the data directory.
    auto reopened = Run(QStringLiteral("report"));
    EXPECT_EQ(reopened["failed"], "");
    EXPECT_EQ(reopened["database"], "sprawy.db3");
    EXPECT_EQ(reopened["records"], "1");
    EXPECT_EQ(Snapshot(prefix()), installed);
}

TEST_F(InstalledProgramTest, F1ShowsTheInstalledHelpUnlessTheUserPutsHisOwnInTheDataDirectory)
{
    // The help path is resolved without running the program: the installed copy under share,
    // identical byte for byte to the source resource.
    const QString help = HelpFilePath(LocateProgramFiles(prefix() + QStringLiteral("/bin"), dir.File("dane")));
    EXPECT_EQ(help, prefix() + QStringLiteral("/share/temidor/Temidor.rtf"));
    EXPECT_EQ(ReadAll(help), ReadAll(kSourceDir + QStringLiteral("/resources/Temidor.rtf")));
    // This is the text shown in place of help when the file is not found, compared exactly, double
    // space included.
    const std::string missing = "Nie widzę  w katalogu programu pliku pomocy - ''Temidor.rtf''.";

    auto installedHelp = Run(QStringLiteral("report"));
    EXPECT_EQ(installedHelp["failed"], "");
    EXPECT_NE(installedHelp["help"], "");
    EXPECT_NE(installedHelp["help"], missing);

    QFile own(dataDir() + QStringLiteral("/Temidor.rtf"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    // A minimal RTF document whose single paragraph becomes the first non-blank help line the
    // driver reports.
    own.write("{\\rtf1\\ansi\\ansicpg1250 Pomoc naszego biura\\par}");
    own.close();
    auto ownHelp = Run(QStringLiteral("report"));
    EXPECT_EQ(ownHelp["failed"], "");
    EXPECT_EQ(ownHelp["help"], "Pomoc naszego biura");
}

TEST_F(InstalledProgramTest, InstallsTheMenuEntryMetainfoAndIcons)
{
    // These are the desktop menu entry, the metainfo file, the three bitmap icon sizes that the
    // first test also expects on the window, and the scalable icon.
    for (const char *path : {"share/applications/temidor.desktop", "share/metainfo/pl.temidor.Temidor.metainfo.xml",
                             "share/icons/hicolor/48x48/apps/temidor.png", "share/icons/hicolor/128x128/apps/temidor.png",
                             "share/icons/hicolor/256x256/apps/temidor.png", "share/icons/hicolor/scalable/apps/temidor.svg"})
        EXPECT_TRUE(QFileInfo(prefix() + QLatin1Char('/') + QLatin1String(path)).isFile()) << path;
}

} // namespace
