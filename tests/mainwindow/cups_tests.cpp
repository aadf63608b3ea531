// Printing a case through the system's printing: the record print window
// prints on a CUPS queue whose backend keeps each job as a file, and the job
// is read back with poppler's tools.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <set>

#include "platform/qtprinter.h"
#include "tests/mainwindow/printfixture.h"

namespace {

const QString kQueue = QStringLiteral("Temidor-Capture");
const QString kCaptured = QStringLiteral("/tmp/temidor-capture");

QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

std::set<QString> capturedJobs()
{
    const QStringList names = QDir(kCaptured).entryList({QStringLiteral("job-*.pdf")}, QDir::Files);
    return {names.begin(), names.end()};
}

} // namespace

TEST_F(PrintWindowTest, ThreePageCaseReachesTheCupsQueueAsThreePagesOfText)
{
    int setup = 0;
    const QString output =
        run(QStringLiteral(TEMIDOR_SOURCE_DIR "/scripts/cups-test-queue.sh"), {kQueue, kCaptured}, &setup);
    ASSERT_EQ(setup, 0) << "the test print queue could not be set up (it needs root or sudo): "
                        << output.toStdString();
    QtPrinter system;
    ASSERT_TRUE(system.Printers().contains(kQueue)) << system.Printers().join(", ").toStdString();
    system.SetPrinterName(kQueue);
    Restart(system);
    const std::set<QString> before = capturedJobs();

    FillCase(100); // three pages at 600 dpi and at the queue's 1200
    Print([this](TFDruk &w) {
        EXPECT_EQ(w.Pages1->PrinterName(), kQueue) << "the pages are composed for the queue's own page";
        EXPECT_EQ(w.lblPage->text(), "Strona 1 z 3");
        dialogs.ExpectPrint(ScriptedDialogs::PrintAnswer{});
        w.btnDruk->click();
    });
    Restart(printer);

    // The scheduler hands the job to the backend on its own time.
    QString job;
    const bool arrived = QTest::qWaitFor(
        [&] {
            for (const QString &name : capturedJobs())
                if (!before.count(name))
                    job = kCaptured + QLatin1Char('/') + name;
            return !job.isEmpty();
        },
        60000);
    ASSERT_TRUE(arrived) << "no job reached " << kCaptured.toStdString() << "; lpstat: "
                         << run(QStringLiteral("lpstat"), {QStringLiteral("-t")}).toStdString();

    const QString info = run(QStringLiteral("pdfinfo"), {job});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
    const QStringList pageTexts = run(QStringLiteral("pdftotext"), {job, QStringLiteral("-")}).split(QLatin1Char('\f'));
    ASSERT_GE(pageTexts.size(), 3);
    EXPECT_TRUE(pageTexts[0].contains(QString::fromUtf8("Wróblewska-Żak"))) << pageTexts[0].toStdString();
    EXPECT_TRUE(pageTexts[0].contains(QString::fromUtf8("Dane Szczegółowe Sprawy")));
    EXPECT_TRUE(pageTexts[2].contains(QStringLiteral("Strona 3")));
}
