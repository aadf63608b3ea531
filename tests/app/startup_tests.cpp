// The program as main() starts it: its icon on every window, and the program
// directory of an installed program made on first start.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/startup.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempdir.h"

namespace {

// Every test gets its own TestDir and ScriptedDialogs, and TearDown calls VerifyAllShown once the
// test body ends, so each dialog scripted with Expect is checked against what startup actually
// showed.
class StartupTest : public ::testing::Test {
protected:
    void TearDown() override { dialogs.VerifyAllShown(); }

    TestDir dir;
    ScriptedDialogs dialogs;
};

// Lists only the width of each size the icon offers, in the order availableSizes gives them, so a
// comparison with {48, 128, 256} checks both the set of sizes and their order.
QList<int> IconSides(const QIcon &icon)
{
    QList<int> sides;
    for (const QSize &size : icon.availableSizes())
        sides << size.width();
    return sides;
}

// Pixel for pixel, whatever colour space the file declares.
bool SamePixels(const QImage &a, const QImage &b)
{
    // Compares the QRgb value of each pixel, so two images with different formats or colour spaces
    // still match when their colours agree; images of different sizes never match.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

TEST_F(StartupTest, EveryWindowShowsTheProgramsIconInItsThreeSizes)
{
    TProgramFiles files;
    files.ProgramDir = dir.Path();
    TWindows windows = StartTemidor(files, dialogs);
    // Made after StartTemidor, so its icon can only come from QApplication's window icon, which a
    // QWidget falls back to, not from an icon set on each window.
    QWidget later; // a window made after start, as the viewers and previews are

    const QList<int> drawn{48, 128, 256};
    ASSERT_EQ(IconSides(TemidorIcon()), drawn);
    for (QWidget *window : {static_cast<QWidget *>(windows.Form1.get()), static_cast<QWidget *>(windows.Form2.get()),
                            static_cast<QWidget *>(windows.finddlg.get()), &later}) {
        EXPECT_EQ(IconSides(window->windowIcon()), drawn) << window->objectName().toStdString();
        // Only the 48-pixel image is compared with the :/TEMIDOR48 resource; the two larger sizes
        // are checked by their side alone.
        EXPECT_TRUE(SamePixels(window->windowIcon().pixmap(48).toImage(), QPixmap(QStringLiteral(":/TEMIDOR48")).toImage()));
    }
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Temidor"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("temidor"));
}

TEST_F(StartupTest, AnInstalledProgramMakesItsDataDirectoryAndKeepsItsFilesThere)
{
    TProgramFiles files;
    // Neither dane nor dane/temidor exists yet, so startup has to make both levels; the check
    // below looks for the directory without the trailing slash.
    files.ProgramDir = dir.File("dane/temidor/");
    files.InstalledDataDir = dir.File("usr/share/temidor/");
    TWindows windows = StartTemidor(files, dialogs);

    EXPECT_TRUE(QFileInfo(dir.File("dane/temidor")).isDir());
    EXPECT_EQ(windows.Form1->ProgramDir, files.ProgramDir);
    // The settings file is looked for only after Form1 is closed.
    windows.Form1->close();
    EXPECT_TRUE(QFile::exists(dir.File("dane/temidor/temidor.ini")));
}

TEST_F(StartupTest, ADataDirectoryThatCannotBeMadeIsReportedAndTheProgramGoesOn)
{
    // An empty plain file named dane stands where the parent directory would go, so making
    // dane/temidor/ has to fail.
    QFile blocker(dir.File("dane"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TProgramFiles files;
    files.ProgramDir = dir.File("dane/temidor/");
    files.InstalledDataDir = dir.File("usr/share/temidor/");
    // The warning names the wanted directory between two fixed lines and is answered with OK;
    // startup must still return both forms.
    dialogs.Expect(TMsgDlgType::mtWarning, QStringLiteral("Nie mogę utworzyć katalogu danych programu:\n") +
                                               dir.File("dane/temidor/") +
                                               QStringLiteral("\nUstawienia i nowe bazy nie zostaną w nim zapisane."), TMsgDlgButtons::mbOK, TModalResult::mrOk);
    TWindows windows = StartTemidor(files, dialogs);
    EXPECT_TRUE(windows.Form1 && windows.Form2);
}

} // namespace
