/*
 * Sets up the application and hands back its windows. It names the application and gives every
 * window an icon built from three embedded sizes. For an installed program it makes the data
 * directory, warning in Polish but carrying on if that fails. The help file path is set on Form1
 * and copied to Fhelp.
 */
#include "app/startup.h"

#include <QApplication>
#include <QDir>

#include "platform/dialogs.h"
#include "resources/resources.h"

QIcon TemidorIcon()
{
    // Registers the embedded resources so the ":/" names below can be found.
    initTemidorResources();
    QIcon icon;
    for (const char *name : {":/TEMIDOR48", ":/TEMIDOR128", ":/TEMIDOR256"})
        icon.addFile(QLatin1String(name));
    return icon;
}

TWindows StartTemidor(const TProgramFiles &files, Dialogs &dialogs, Printer *printer)
{
    QApplication::setApplicationName(QStringLiteral("Temidor"));
    // Lets the desktop match the windows to the menu entry (and its icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("temidor"));
    QApplication::setWindowIcon(TemidorIcon());

    // Only an installed program needs its own data directory; when creating it fails, the box
    // warns and start-up continues with the same ProgramDir.
    if (files.Installed() && !MakeProgramDir(files))
        dialogs.MessageDlg(QStringLiteral("Nie mogę utworzyć katalogu danych programu:\n") +
                               QDir::toNativeSeparators(files.ProgramDir) +
                               QStringLiteral("\nUstawienia i nowe bazy nie zostaną w nim zapisane."),
                           TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK);
    TWindows windows = CreateWindows(files.ProgramDir, dialogs, printer);
    windows.Form1->HelpFile = HelpFilePath(files);
    windows.Fhelp->HelpFile = windows.Form1->HelpFile;
    return windows;
}
