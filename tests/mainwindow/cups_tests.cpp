// Printing a case through the system's printing: the record print window
// prints on a CUPS queue whose backend keeps each job as a file, and the job
// is read back with poppler's tools.
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <set>

#include "platform/qtprinter.h"
#include "tests/support/capturequeue.h"
#include "tests/mainwindow/printfixture.h"

namespace {

const CaptureQueue kCapture(QStringLiteral("Temidor-Capture"), QStringLiteral("/tmp/temidor-capture"));
const QString &kQueue = kCapture.Queue;


} // namespace

TEST_F(PrintWindowTest, ThreePageCaseReachesTheCupsQueueAsThreePagesOfText)
{
    const QString failure = kCapture.SetUp();
    ASSERT_TRUE(failure.isEmpty()) << "the test print queue could not be set up (it needs root or sudo): "
                                   << failure.toStdString();
    QtPrinter system;
    ASSERT_TRUE(system.Printers().contains(kQueue)) << system.Printers().join(", ").toStdString();
    system.SetPrinterName(kQueue);
    Restart(system);
    const std::set<QString> before = kCapture.Jobs();

    FillCase(100); // three pages at 600 dpi and at the queue's 1200
    Print([this](TFDruk &w) {
        EXPECT_EQ(w.Pages1->PrinterName(), kQueue) << "the pages are composed for the queue's own page";
        EXPECT_EQ(w.lblPage->text(), "Strona 1 z 3");
        dialogs.ExpectPrint(ScriptedDialogs::PrintAnswer{});
        w.btnDruk->click();
    });
    Restart(printer);

    const QString job = kCapture.WaitForNewJob(before);
    ASSERT_FALSE(job.isEmpty()) << "no job reached " << kCapture.Directory.toStdString() << "; lpstat: "
                                << RunProgram(QStringLiteral("lpstat"), {QStringLiteral("-t")}).toStdString();

    const QString info = RunProgram(QStringLiteral("pdfinfo"), {job});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
    const QStringList pageTexts = RunProgram(QStringLiteral("pdftotext"), {job, QStringLiteral("-")}).split(QLatin1Char('\f'));
    ASSERT_GE(pageTexts.size(), 3);
    EXPECT_TRUE(pageTexts[0].contains(QString::fromUtf8("Wróblewska-Żak"))) << pageTexts[0].toStdString();
    EXPECT_TRUE(pageTexts[0].contains(QString::fromUtf8("Dane Szczegółowe Sprawy")));
    EXPECT_TRUE(pageTexts[2].contains(QStringLiteral("Strona 3")));
}
