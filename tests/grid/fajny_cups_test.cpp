// The page on show through the system's printing: printed on a CUPS queue
// whose backend keeps each job as a file, read back with poppler's tools.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <set>

#include "gridfixture.h"
#include "platform/qtprinter.h"
#include "tests/support/capturequeue.h"
#include "platform/screen.h"
#include "tests/support/picturelog.h"

namespace {

// A queue and directory of their own, so that other printing tests running
// at the same time never take this test's job or hand it theirs.
const CaptureQueue kCapture(QStringLiteral("Temidor-Capture-Grid"), QStringLiteral("/tmp/temidor-capture-grid"));
const QString &kQueue = kCapture.Queue;


} // namespace

TEST(FajnyCups, ThePageOnShowArrivesAsOnePageOfText)
{
    const QString failure = kCapture.SetUp();
    ASSERT_TRUE(failure.isEmpty()) << "the test print queue could not be set up (it needs root or sudo): "
                                   << failure.toStdString();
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

    const std::set<QString> before = kCapture.Jobs();
    grid->Print();
    const QString job = kCapture.WaitForNewJob(before);
    ASSERT_FALSE(job.isEmpty()) << "no job reached " << kCapture.Directory.toStdString() << "; lpstat: "
                                << RunProgram(QStringLiteral("lpstat"), {QStringLiteral("-t")}).toStdString();

    const QString info = RunProgram(QStringLiteral("pdfinfo"), {job});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    const QString text = RunProgram(QStringLiteral("pdftotext"), {job, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QString::fromUtf8("Wykaz spraw klientów"))) << text.toStdString();
    EXPECT_TRUE(text.contains(client)) << client.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Strona 2")));
}
