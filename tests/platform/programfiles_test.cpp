// Where the program keeps its files: the build tree against an installation,
// the user's data directory, the program directory made on first start and
// the help file's place.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/programfiles.h"
#include "tests/support/tempdir.h"

namespace {

// Creates the path together with any missing parents. A failure ends only this helper, since
// ASSERT returns from the function it is in, not from the test.
void MakeDirs(const QString &path)
{
    ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
}

// Creates an empty file, or empties an existing one; the QFile closes it on return.
void Touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(ProgramFilesTest, UserDataHomeFollowsTheDesktopRules)
{
    struct Case {
        const char *xdg;
        const char *expected;
    };
    // UserDataHome takes the XDG_DATA_HOME value and a home directory. An absolute value is used
    // with its trailing slash dropped; an empty or relative value falls back to .local/share under
    // home.
    const Case cases[] = {
        {"/srv/dane/", "/srv/dane"},                 // an absolute setting wins
        {"", "/home/mecenas/.local/share"},         // unset: the default under home
        {"dane/lokalne", "/home/mecenas/.local/share"}, // relative: ignored
    };
    for (const Case &c : cases)
        EXPECT_EQ(UserDataHome(QString::fromUtf8(c.xdg), QStringLiteral("/home/mecenas")).toStdString(), c.expected)
            << "XDG_DATA_HOME=" << c.xdg;
}

TEST(ProgramFilesTest, OnlyBinBesideShareTemidorCountsAsAnInstallation)
{
    TestDir dir;
    const QString data = dir.File("dane");
    MakeDirs(dir.File("usr/bin"));
    MakeDirs(dir.File("usr/share/temidor"));
    MakeDirs(dir.File("build/app"));
    MakeDirs(dir.File("bare/bin"));            // no share/temidor beside it
    MakeDirs(dir.File("other/app"));           // share/temidor, but not a bin/ directory
    MakeDirs(dir.File("other/share/temidor"));

    // A directory named bin counts as an installation only when the program's directory exists
    // under share beside it. ProgramDir then moves to the program's directory under the user data
    // home, and InstalledDataDir points at the shared files, ending in a slash.
    const TProgramFiles installed = LocateProgramFiles(dir.File("usr/bin"), data);
    EXPECT_TRUE(installed.Installed());
    EXPECT_EQ(installed.ProgramDir, data + QStringLiteral("/temidor/"));
    EXPECT_EQ(installed.InstalledDataDir, dir.File("usr/share/temidor/"));

    // Each of these fails one condition: the name is not bin, there is no share directory, or
    // share exists beside a directory that is not bin. All count as a build tree, whose own
    // directory plus a slash is ProgramDir.
    for (const char *buildDir : {"build/app", "bare/bin", "other/app"}) {
        const TProgramFiles files = LocateProgramFiles(dir.File(QString::fromUtf8(buildDir)), data);
        EXPECT_FALSE(files.Installed()) << buildDir;
        EXPECT_EQ(files.ProgramDir, dir.File(QString::fromUtf8(buildDir)) + QLatin1Char('/')) << buildDir;
    }
}

TEST(ProgramFilesTest, TheProgramDirectoryIsMadeForItsOwnerOnly)
{
    TestDir dir;
    TProgramFiles files;
    files.ProgramDir = dir.File("home/.local/share/temidor/");
    // The permission check masks the owner bits together with group and other read. The result
    // must equal the owner bits alone: read, write and execute for the owner, and no read for
    // anyone else.
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    MakeDirs(dir.File("home"));

    ASSERT_TRUE(MakeProgramDir(files));
    // Only home existed before, so MakeProgramDir had to create all three levels, and each of them
    // gets the owner-only rights, not just the last one.
    for (const char *made : {"home/.local", "home/.local/share", "home/.local/share/temidor"}) {
        const QFileInfo info(dir.File(QString::fromUtf8(made)));
        EXPECT_TRUE(info.isDir()) << made;
        EXPECT_EQ(info.permissions() & (ownerOnly | QFile::ReadGroup | QFile::ReadOther), ownerOnly) << made;
    }
    // An existing directory is taken as it is, with what it holds.
    Touch(files.ProgramDir + QStringLiteral("temidor.ini"));
    // A second call on a directory that already exists succeeds and keeps the files in it.
    EXPECT_TRUE(MakeProgramDir(files));
    EXPECT_TRUE(QFile::exists(files.ProgramDir + QStringLiteral("temidor.ini")));
}

TEST(ProgramFilesTest, AProgramDirectoryThatCannotBeMadeIsReported)
{
    TestDir dir;
    Touch(dir.File("plik"));
    // A regular file blocks the directory chain, whether it stands where the data home should be
    // or one level above it. Both cases must return false rather than throw.
    for (const char *dataHome : {"plik", "plik/share"}) { // a file where a directory should be
        TProgramFiles files;
        files.ProgramDir = dir.File(QString::fromUtf8(dataHome)) + QStringLiteral("/temidor/");
        EXPECT_FALSE(MakeProgramDir(files)) << dataHome;
    }
    // A ProgramDir that names the file itself is refused too, since it exists but is not a
    // directory.
    TProgramFiles inFile;
    inFile.ProgramDir = dir.File("plik") + QLatin1Char('/');
    EXPECT_FALSE(MakeProgramDir(inFile));
}

TEST(ProgramFilesTest, TheHelpFileIsTheUsersOwnCopyElseTheInstallations)
{
    TestDir dir;
    MakeDirs(dir.File("usr/bin"));
    MakeDirs(dir.File("usr/share/temidor"));
    MakeDirs(dir.File("build/app"));
    MakeDirs(dir.File("dane/temidor"));
    // Both use the same data home, but only the installation looks into it for the user's copy.
    const TProgramFiles installed = LocateProgramFiles(dir.File("usr/bin"), dir.File("dane"));
    const TProgramFiles buildTree = LocateProgramFiles(dir.File("build/app"), dir.File("dane"));

    // The path is returned whether the file exists or not. A build tree names the file beside its
    // executable, and an installation without a user copy names the shared data directory.
    EXPECT_EQ(HelpFilePath(buildTree), dir.File("build/app/Temidor.rtf"));
    EXPECT_EQ(HelpFilePath(installed), dir.File("usr/share/temidor/Temidor.rtf"));
    Touch(dir.File("dane/temidor/Temidor.rtf"));
    // Once the user's own copy exists, the installation prefers it.
    EXPECT_EQ(HelpFilePath(installed), dir.File("dane/temidor/Temidor.rtf"));
    // The build tree never looks into the user's data directory.
    EXPECT_EQ(HelpFilePath(buildTree), dir.File("build/app/Temidor.rtf"));
}

TEST(ProgramFilesTest, TheRunningProgramFromItsBuildTreeKeepsItsFilesBesideTheExecutable)
{
    // With no arguments, LocateProgramFiles starts from the running test binary, which sits in the
    // build tree. Comparing the two paths as QDir objects keeps ProgramDir's trailing slash from
    // mattering.
    const TProgramFiles files = LocateProgramFiles();
    EXPECT_FALSE(files.Installed());
    EXPECT_EQ(QDir(files.ProgramDir), QDir(QCoreApplication::applicationDirPath()));
    EXPECT_EQ(HelpFilePath(), files.ProgramDir + QStringLiteral("Temidor.rtf"));
}

} // namespace
