/*
 * Finds the program's directories from where the executable lies and the user's data home, makes
 * the program directory for its owner alone, and picks the help file. Each finding function has an
 * overload taking the paths, which holds the logic, and one that reads them from the running
 * process and passes them on.
 */
#include "platform/programfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

const QString kHelpFileName = QStringLiteral("Temidor.rtf");

namespace {

QString withSeparator(const QString &dir)
{
    // The trailing separator lets callers append a file name directly, as HelpFilePath does with
    // kHelpFileName.
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

} // namespace

QString UserDataHome(const QString &xdgDataHome, const QString &home)
{
    if (!xdgDataHome.isEmpty() && QDir::isAbsolutePath(xdgDataHome))
        return QDir::cleanPath(xdgDataHome);
    return QDir::cleanPath(home + QStringLiteral("/.local/share"));
}

QString UserDataHome()
{
    return UserDataHome(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
}

TProgramFiles LocateProgramFiles(const QString &executableDir, const QString &userDataHome)
{
    const QString exeDir = QDir::cleanPath(QDir(executableDir).absolutePath());
    const QString shareDir = QDir::cleanPath(exeDir + QStringLiteral("/../share/temidor"));
    TProgramFiles files;
    // Both checks are needed: e.g. /usr/bin beside an existing /usr/share/temidor gives ProgramDir
    // <user data home>/temidor/ and InstalledDataDir /usr/share/temidor/.
    if (QFileInfo(exeDir).fileName() == QLatin1String("bin") && QFileInfo(shareDir).isDir()) {
        files.ProgramDir = withSeparator(QDir::cleanPath(userDataHome + QStringLiteral("/temidor")));
        files.InstalledDataDir = withSeparator(shareDir);
    } else {
        files.ProgramDir = withSeparator(exeDir);
    }
    return files;
}

TProgramFiles LocateProgramFiles()
{
    return LocateProgramFiles(QCoreApplication::applicationDirPath(), UserDataHome());
}

bool MakeProgramDir(const TProgramFiles &files)
{
    const QString target = QDir::cleanPath(files.ProgramDir);
    if (QFileInfo(target).isDir())
        return true;
    // Made one level at a time, so that every directory made here is the
    // owner's alone (QDir::mkpath would leave them open to everybody).
    QStringList missing;
    QString dir = target;
    // Collects the missing directories from the target upwards, outermost first; at the root the
    // parent equals the directory itself, which ends the walk.
    while (!QFileInfo::exists(dir)) {
        missing.prepend(dir);
        const QString parent = QFileInfo(dir).path();
        if (parent == dir)
            break;
        dir = parent;
    }
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for (const QString &path : missing)
        if (!QDir().mkdir(path, ownerOnly) && !QFileInfo(path).isDir())
            return false;
    return QFileInfo(target).isDir();
}

QString HelpFilePath(const TProgramFiles &files)
{
    const QString own = files.ProgramDir + kHelpFileName;
    // Run from the build tree, the program directory's file is given even when it does not exist.
    if (!files.Installed() || QFileInfo(own).isFile())
        return own;
    return files.InstalledDataDir + kHelpFileName;
}

QString HelpFilePath()
{
    return HelpFilePath(LocateProgramFiles());
}
