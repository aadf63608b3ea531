#pragma once
// A CUPS queue of the tests' own whose backend keeps each job as a PDF file
// (scripts/cups-test-queue.sh), and poppler's tools to read a job back.
#include <QString>
#include <QStringList>
#include <set>

class CaptureQueue {
public:
    // Each test program uses a queue and directory of its own, so that
    // printing tests running at the same time never take each other's jobs.
    CaptureQueue(QString queue, QString directory) : Queue(std::move(queue)), Directory(std::move(directory)) {}

    // Sets the queue up (as root, or through sudo -n); empty on success, else
    // what the script printed.
    QString SetUp() const;
    // The jobs kept so far, by file name.
    std::set<QString> Jobs() const;
    // Waits up to a minute for a job that is not among before; its full path,
    // or empty when none came.
    QString WaitForNewJob(const std::set<QString> &before) const;

    const QString Queue;
    const QString Directory;
};

// Runs a program to its end and gives what it printed (both channels);
// exitCode, when given, receives its exit code (-1 when it crashed).
QString RunProgram(const QString &program, const QStringList &arguments, int *exitCode = nullptr);
