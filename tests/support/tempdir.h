#pragma once
// A fresh temporary directory for one test, removed with everything in it.
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <string>

class TestDir {
public:
    TestDir() { dir_.setAutoRemove(true); }
    // With a trailing separator, as the program keeps its own directory.
    QString Path() const { return dir_.path() + QLatin1Char('/'); }
    QString File(const QString &name) const { return dir_.filePath(name); }
    std::string NativeFile(const QString &name) const { return QFile::encodeName(File(name)).toStdString(); }

private:
    QTemporaryDir dir_;
};
