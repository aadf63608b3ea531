// The whole list as a PDF file and the page on show through the system's
// printing, read back with poppler's tools.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QToolButton>

#include "grid/pokazuj.h"
#include "gridfixture.h"
#include "platform/screen.h"
#include "tests/support/capturequeue.h"
#include "tests/support/recordingprinter.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempdir.h"

namespace {

int pdfPages(const QString &file)
{
    // Runs pdfinfo on the file and reads its "Pages:" line; the result is -1 when no such line is
    // found.
    const QString info = RunProgram(QStringLiteral("pdfinfo"), {file});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList pdfPageTexts(const QString &file)
{
    // With "-" as the output, pdftotext writes to standard output and ends each page with a form
    // feed, so splitting leaves an empty piece after the last page, which is then dropped.
    QStringList pages = RunProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Two bands (four columns of 300 pixels on a 776-pixel page) of two pages
// each; column 1 names the clients, column 3 their cases.
std::unique_ptr<TFajny> twoBandList(int rows)
{
    // Row 0 stays empty as the header row. At 300 pixels per column only two columns fit the page
    // width, so columns 1 and 3 fall into different bands.
    auto grid = makeGrid(4, rows);
    grid->SetDefaultColWidth(300);
    grid->PrintOptions().PageTitle = "Wykaz spraw";
    for (int r = 1; r < rows; ++r) {
        grid->SetCells(1, r, cp("Wróblewska ") + std::to_string(r));
        grid->SetCells(3, r, "Sprawa " + std::to_string(r));
    }
    return grid;
}

} // namespace

TEST(FajnyPdf, EveryPageOfEveryBandWithTextKept)
{
    ScopedScreenPixelsPerInch ppi(96);
    RecordingPrinter printer;
    TestDir dir;
    auto grid = twoBandList(80);
    grid->SetPrinter(&printer);
    const int pages = grid->CountPages();
    ASSERT_EQ(pages, 4);
    const QString file = dir.File(QStringLiteral("lista.pdf"));
    // SaveToPdf returns the number of pages written, here the same 4 as CountPages.
    EXPECT_EQ(grid->SaveToPdf(file), 4);
    EXPECT_EQ(pdfPages(file), 4);
    const QStringList texts = pdfPageTexts(file);
    ASSERT_EQ(texts.size(), 4);
    // Band 1's pages come first, then band 2's; the label gives the page number within the band
    // first, then the band.
    const char *labels[] = {"Strona 1-1", "Strona 2-1", "Strona 1-2", "Strona 2-2"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(texts[i].contains(QString::fromLatin1(labels[i]))) << texts[i].toStdString();
        EXPECT_TRUE(texts[i].contains(QStringLiteral("Wykaz spraw")));
    }
    EXPECT_TRUE(texts[0].contains(QString::fromUtf8("Wróblewska 1")));
    // The third page belongs to band 2, which holds column 3 but not column 1, so it shows the
    // case names and none of the client names.
    EXPECT_FALSE(texts[2].contains(QString::fromUtf8("Wróblewska")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("Sprawa 1")));
    EXPECT_TRUE(texts[3].contains(QStringLiteral("Sprawa 79")));
    // The page is the printer's: A4 in points.
    EXPECT_TRUE(RunProgram(QStringLiteral("pdfinfo"), {file}).contains(QStringLiteral("(A4)")));
}

TEST(FajnyPdf, ThePdfButtonSavesTheWholeList)
{
    ScopedScreenPixelsPerInch ppi(96);
    RecordingPrinter printer;
    ScriptedDialogs dialogs;
    TestDir dir;
    auto grid = twoBandList(80);
    grid->SetPrinter(&printer);
    grid->SetDialogs(&dialogs);
    const QString file = dir.File(QStringLiteral("wykaz.pdf"));
    // Preview opens the TPokazuj window modally, so the checks run inside this handler: it queues
    // the file answer and the information message, then presses the PDF button.
    dialogs.ExpectModal([&](QDialog &dialog) {
        auto &window = static_cast<TPokazuj &>(dialog);
        window.show();
        dialogs.ExpectSaveFile(file);
        dialogs.Expect(TMsgDlgType::mtInformation,
                       QStringLiteral("Lista zapisana do pliku „%1” (stron: 4).").arg(file), TMsgDlgButtons::mbOK,
                       TModalResult::mrOk);
        window.btnpdf->click();
        return true;
    });
    grid->Preview();
    dialogs.VerifyAllShown();
    ASSERT_FALSE(dialogs.FileRequests.empty());
    EXPECT_EQ(dialogs.FileRequests.back().DefaultExt, QStringLiteral(".pdf"));
    EXPECT_EQ(pdfPages(file), 4);
}

// The callback receives the page number and the total before each page and returns true to go on;
// page 2 gets false, so saving stops, returns 0 and removes the partial file.
TEST(FajnyPdf, StoppingHalfWayLeavesNoFile)
{
    ScopedScreenPixelsPerInch ppi(96);
    TestDir dir;
    auto grid = twoBandList(80);
    const QString file = dir.File(QStringLiteral("lista.pdf"));
    std::vector<std::pair<int, int>> heard;
    EXPECT_EQ(grid->SaveToPdf(file,
                              [&](int page, int pages) {
                                  heard.emplace_back(page, pages);
                                  return page < 2;
                              }),
              0);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}}));
    EXPECT_FALSE(QFileInfo::exists(file));
}
