/*
 * Runs the tests' queue setup script and watches the capture directory for files named job-*.pdf.
 * A caller takes a Jobs snapshot before printing and passes it to WaitForNewJob, which polls the
 * directory until a name outside that snapshot appears. SetUp reports success as an empty string.
 */
#include "tests/support/capturequeue.h"

#include <QDir>
#include <QProcess>
#include <QTest>

QString RunProgram(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits at most a minute; whatever was printed by then is read back either way.
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

QString CaptureQueue::SetUp() const
{
    int exitCode = 0;
    const QString output =
        RunProgram(QStringLiteral(TEMIDOR_SOURCE_DIR "/scripts/cups-test-queue.sh"), {Queue, Directory}, &exitCode);
    // For example, a script printing "denied" and exiting with 1 gives "denied (exit code 1)".
    return exitCode == 0 ? QString() : output + QStringLiteral(" (exit code ") + QString::number(exitCode) + ')';
}

std::set<QString> CaptureQueue::Jobs() const
{
    const QStringList names = QDir(Directory).entryList({QStringLiteral("job-*.pdf")}, QDir::Files);
    return {names.begin(), names.end()};
}

QString CaptureQueue::WaitForNewJob(const std::set<QString> &before) const
{
    // The scheduler hands the job to the backend on its own time.
    QString job;
    // qWaitFor keeps processing events between polls and gives false once 60000 ms pass without
    // the condition holding.
    const bool arrived = QTest::qWaitFor(
        [&] {
            // Jobs is an ordered set, so when several new files appear, the one that sorts last by
            // name is kept.
            for (const QString &name : Jobs())
                if (!before.count(name))
                    job = Directory + QLatin1Char('/') + name;
            return !job.isEmpty();
        },
        60000);
    return arrived ? job : QString();
}
