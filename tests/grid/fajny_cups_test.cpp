// The page on show through the system's printing: printed on a CUPS queue
// whose backend keeps each job as a file, read back with poppler's tools.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QPicture>
#include <QProcess>
#include <QRegularExpression>
#include <set>

#include "gridfixture.h"
#include "platform/qtprinter.h"
#include "platform/screen.h"
#include "tests/support/picturelog.h"

namespace {

// A queue and directory of their own, so that other printing tests running
// at the same time never take this test's job or hand it theirs.
const QString kQueue = QStringLiteral("Temidor-Capture-Grid");
const QString kCaptured = QStringLiteral("/tmp/temidor-capture-grid");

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

TEST(FajnyCups, ThePageOnShowArrivesAsOnePageOfText)
{
    int setup = 0;
    const QString output =
        run(QStringLiteral(TEMIDOR_SOURCE_DIR "/scripts/cups-test-queue.sh"), {kQueue, kCaptured}, &setup);
    ASSERT_EQ(setup, 0) << "the test print queue could not be set up (it needs root or sudo): "
                        << output.toStdString();
    ScopedScreenPixelsPerInch ppi(96);
    QtPrinter system;
    ASSERT_TRUE(system.Printers().contains(kQueue)) << system.Printers().join(", ").toStdString();
    system.SetPrinterName(kQueue);

    auto grid = makeGrid(4, 300);
    grid->SetDefaultColWidth(150);
    grid->SetPrinter(&system);
    grid->PrintOptions().PageTitle = cp("Wykaz spraw klientów");
    for (int r = 1; r < grid->RowCount(); ++r)
        grid->SetCells(1, r, cp("Żółkiewski ") + std::to_string(r));
    ASSERT_GE(grid->CountPages(), 3);

    // The page on show is the second: its first client is the one to find.
    grid->PrintOptions().PreviewPage = 2;
    QPicture shown;
    QPainter p(&shown);
    grid->DrawPreviewPage(p);
    p.end();
    QString client;
    for (const PictureItem &item : PictureTexts(shown))
        if (client.isEmpty() && item.text.startsWith(QString::fromUtf8("Żółkiewski")))
            client = item.text;
    ASSERT_FALSE(client.isEmpty());
    grid->PrintOptions().PreviewPage = 1; // changed after the page was drawn: not what prints

    const std::set<QString> before = capturedJobs();
    grid->Print();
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
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    const QString text = run(QStringLiteral("pdftotext"), {job, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QString::fromUtf8("Wykaz spraw klientów"))) << text.toStdString();
    EXPECT_TRUE(text.contains(client)) << client.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Strona 2")));
}
