#pragma once
// Where the program keeps its files.
//
// Run from its build tree, the program directory is the directory of the
// executable: the settings file, new databases and the help file all live
// there. Installed (the executable in a bin/ directory beside a share/temidor/
// directory, as `cmake --install` and the Debian package lay it out), the
// settings file and new databases go to the user's data directory,
// $XDG_DATA_HOME/temidor (by default ~/.local/share/temidor), and the help
// file comes from the user's data directory if they put one there, else from
// share/temidor/ of the installation.
#include <QString>

struct TProgramFiles {
    // Settings file and new databases; with a trailing separator.
    QString ProgramDir;
    // share/temidor/ of the installation, with a trailing separator; empty
    // when the program runs from its build tree.
    QString InstalledDataDir;

    bool Installed() const { return !InstalledDataDir.isEmpty(); }
};

// The help file's name, in the program directory or the installation's.
extern const QString kHelpFileName;

// The user's data directory for all programs: $XDG_DATA_HOME when it holds an
// absolute path (a relative one is ignored, as the desktop's rules say), else
// `home`/.local/share. No trailing separator.
QString UserDataHome(const QString &xdgDataHome, const QString &home);
// The same from this process's environment.
QString UserDataHome();

// Where the files of a program whose executable lies in `executableDir` are.
TProgramFiles LocateProgramFiles(const QString &executableDir, const QString &userDataHome);
// The same for the running program.
TProgramFiles LocateProgramFiles();

// Makes the program directory when it is missing, readable by its owner only
// (cases are confidential), together with any missing directories above it.
// False when it is not there afterwards.
bool MakeProgramDir(const TProgramFiles &files);

// The help file to show: the one in the program directory when it exists,
// else the installation's (which may be missing too: the viewer then says so).
QString HelpFilePath(const TProgramFiles &files);
// The same for the running program.
QString HelpFilePath();
