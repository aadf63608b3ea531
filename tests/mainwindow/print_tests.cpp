// Printing a case: the record document as the editor composes it, the record
// print window's page label, scale box, arrows, printing and PDF saving.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "platform/clock.h"
#include "platform/numbers.h"
#include <QRegularExpression>
#include "tests/mainwindow/printfixture.h"

namespace {

// Millimetres to dots at 600 dpi, rounded to nearest: 25 mm gives 15000 / 25.4 = 590.55, so 591.
int mm600(double mm)
{
    return int(std::lround(mm * 600 / 25.4));
}

// Returns the first line whose text starts with prefix (rfind from position 0 can only match
// there), or nullptr; the pointer points into lines and is valid only while that vector lives.
const DrawnLine *find(const std::vector<DrawnLine> &lines, const std::string &prefix)
{
    for (const DrawnLine &line : lines)
        if (line.text.rfind(prefix, 0) == 0)
            return &line;
    return nullptr;
}

} // namespace

TEST_F(PrintWindowTest, RecordDocumentPlacesTitleLabelsTextsAndTheFooterOnTheLastPage)
{
    // 150 lines of description fill three pages.
    FillCase(150);
    Print([](TFDruk &w) { EXPECT_EQ(w.lblPage->text(), "Strona 1 z 3"); });
    ASSERT_EQ(pages().PageCount(), 3);

    const std::vector<DrawnLine> first = Lines(pages().Page(0));
    ASSERT_GE(first.size(), 5u);
    EXPECT_EQ(first[0].text, W("Dane Szczegółowe Sprawy"));
    EXPECT_EQ(first[0].x, mm600(65)) << "40 mm left of the centre of an A4 page";
    EXPECT_EQ(first[0].top, mm600(25));
    const std::vector<PictureItem> items = PictureTexts(pages().Page(0));
    EXPECT_EQ(items[0].font.family(), "Arial");
    EXPECT_EQ(items[0].font.pixelSize(), 167) << "20 points at 600 dpi";
    EXPECT_TRUE(items[0].font.bold());
    // 10 × 600 / 72 = 83.3, rounded to 83 pixels.
    EXPECT_EQ(items[1].font.pixelSize(), 83) << "the body takes the description's 10 points";
    EXPECT_TRUE(items[1].font.bold());

    const struct {
        const char *text;
        int xmm;
    } labels[] = {
        {"Termin sprawy:  2024-05-01     Klient:  Wróblewska-Żak", 55},
        {"Sprawa:   O zapłatę", 20},
        {"Opis sprawy:", 20},
    };
    // Each label must lie below the one before, starting from the title, so the loop checks their
    // order down the page and not only that they exist.
    int previousTop = first[0].top;
    for (const auto &label : labels) {
        const DrawnLine *line = find(first, W(label.text));
        ASSERT_TRUE(line) << label.text;
        // The first label line is indented to 55 mm; the others start at the 20 mm margin, like
        // the body.
        EXPECT_EQ(line->x, mm600(label.xmm)) << label.text;
        EXPECT_GT(line->top, previousTop) << label.text;
        previousTop = line->top;
    }
    const DrawnLine *body = find(first, W("Powódka"));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->x, mm600(20));

    for (int page = 0; page < 3; ++page) {
        const std::vector<DrawnLine> lines = Lines(pages().Page(page));
        const DrawnLine *footer = find(lines, "Strona");
        if (page < 2) {
            EXPECT_FALSE(footer) << "the footer is added after the body: page " << page + 1 << " has none";
            continue;
        }
        ASSERT_TRUE(footer);
        EXPECT_EQ(footer->text, "Strona 3");
        EXPECT_EQ(footer->x, mm600(95));
        // 7016 is the A4 height of 297 mm at 600 dpi (7015.7 rounded), so the footer's top sits 15
        // mm, 354 dots, above the bottom edge.
        EXPECT_EQ(footer->top, 7016 - mm600(15));
        EXPECT_TRUE(find(lines, W("Stan sprawy:")));
        EXPECT_TRUE(find(lines, W("W toku")));
        EXPECT_TRUE(find(lines, W("90-001 Łódź")));
        EXPECT_EQ(PictureTexts(pages().Page(page)).back().font.pixelSize(), 50) << "10 points give a 6-point footer";
    }
}

TEST_F(PrintWindowTest, TheSameCaseComposesTheSameEachTime)
{
    // Composing the same case twice must give the same pages; if the second print added to the
    // first's pages, the page count and so the vectors would differ.
    FillCase(150);
    Print();
    std::vector<std::vector<std::string>> firstTime;
    for (int page = 0; page < pages().PageCount(); ++page)
        firstTime.push_back(Texts(pages().Page(page)));
    Print();
    std::vector<std::vector<std::string>> secondTime;
    for (int page = 0; page < pages().PageCount(); ++page)
        secondTime.push_back(Texts(pages().Page(page)));
    EXPECT_EQ(firstTime, secondTime);
}

TEST_F(PrintWindowTest, BodyAndFooterFollowTheDescriptionFontSize)
{
    FillCase(5);
    QFont font = editor().Memo2->font();
    font.setPointSize(14);
    editor().Memo2->setFont(font);
    Print();
    const std::vector<PictureItem> items = PictureTexts(pages().Page(0));
    // 14 × 600 / 72 = 116.7, rounded to 117 pixels.
    EXPECT_EQ(items[1].font.pixelSize(), 117) << "14 points at 600 dpi";
    // With integer division the default 10 points give 10 / 4 = 2, times 3 = 6 points, the 50
    // pixels of the first test.
    EXPECT_EQ(items.back().font.pixelSize(), MulDiv(9, 600, 72)) << "14 div 4 times 3 is 9 points";
}

TEST_F(PrintWindowTest, ScaleBoxIsLeftAloneByTheMouseAndReappliedByChoosingAgain)
{
    FillCase(150);
    Print([](TFDruk &w) {
        // The window opens at 50%, and the box shows the same.
        EXPECT_EQ(w.Pages1->Zoom(), 50);
        EXPECT_EQ(w.ComboBox1->currentText(), "50%");
        // A click on the page changes the zoom to 60 without touching the box's text.
        QTest::mousePress(w.Pages1->PageBox(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
        QTest::mouseRelease(w.Pages1->PageBox(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
        EXPECT_EQ(w.Pages1->Zoom(), 60);
        EXPECT_EQ(w.ComboBox1->currentText(), "50%") << "the box keeps the scale chosen in it";
        // activated is emitted directly because setCurrentIndex alone does not emit it in Qt;
        // choosing the entry already shown (index 4, 50%) must still reapply its scale.
        w.ComboBox1->activated(4);
        EXPECT_EQ(w.Pages1->Zoom(), 50);
        w.ComboBox1->setCurrentIndex(0);
        w.ComboBox1->activated(0);
        EXPECT_EQ(w.Pages1->Zoom(), 200);
    });
}

TEST_F(PrintWindowTest, ArrowButtonsPageAndAtTheEndsOnlyScrollToTheTop)
{
    FillCase(150);
    Print([](TFDruk &w) {
        // Index 0 is 200%, large enough for the page to scroll both ways.
        w.ComboBox1->setCurrentIndex(0);
        w.ComboBox1->activated(0);
        w.Pages1->SetVertPosition(300);
        w.Pages1->SetHorzPosition(50);
        // On page 1 Previous cannot page back; it only scrolls to the top and left edges.
        w.btnPoprzednia->click();
        EXPECT_EQ(w.Pages1->PreviewPage(), 1);
        EXPECT_EQ(w.Pages1->VertPosition(), 0);
        EXPECT_EQ(w.Pages1->HorzPosition(), 0);
        w.btnNastepna->click();
        w.btnNastepna->click();
        EXPECT_EQ(w.lblPage->text(), "Strona 3 z 3");
        // On the last page Next likewise stays put and only resets the vertical scroll.
        w.Pages1->SetVertPosition(300);
        w.btnNastepna->click();
        EXPECT_EQ(w.Pages1->PreviewPage(), 3);
        EXPECT_EQ(w.Pages1->VertPosition(), 0);
    });
}

TEST_F(PrintWindowTest, PrintingTheChosenPagesClosesTheWindow)
{
    FillCase(150);
    Print([this](TFDruk &w) {
        // The scripted dialog answers with pages 2 to 3, after which the window must close.
        dialogs.ExpectPrint(ScriptedDialogs::PrintAnswer{QString(), TPrintRange::prPageNums, 2, 3, 1});
        w.btnDruk->click();
        EXPECT_FALSE(w.isVisible()) << "a successful print closes the window";
    });
    ASSERT_EQ(dialogs.PrintRequests.size(), 1u);
    const TPrintDialogOptions &offered = dialogs.PrintRequests[0];
    // The dialog is offered the full range 1 to 3, preselected, with the selection choice enabled.
    EXPECT_EQ(offered.MinPage, 1);
    EXPECT_EQ(offered.MaxPage, 3);
    EXPECT_EQ(offered.FromPage, 1);
    EXPECT_EQ(offered.ToPage, 3);
    EXPECT_TRUE(offered.SelectionEnabled);
    ASSERT_EQ(printer.Jobs.size(), 1u);
    // Two pages were printed; the second, being page 3, carries the footer.
    ASSERT_EQ(printer.Jobs[0].Pages.size(), 2u);
    EXPECT_TRUE(find(Lines(printer.Jobs[0].Pages[1]), "Strona 3"));
}

TEST_F(PrintWindowTest, WithoutAPrinterTheErrorIsShownAndTheWindowStays)
{
    TNoPrinter none;
    // Restart rebuilds every window, so FillCase must come after it to reach the new editor.
    Restart(none);
    FillCase(5);
    Print([this](TFDruk &w) {
        // The print dialog gets a default answer; the missing printer then raises the error
        // scripted next.
        dialogs.ExpectPrint(ScriptedDialogs::PrintAnswer{});
        dialogs.Expect(TMsgDlgType::mtError, "No printer driver is currently installed.", TMsgDlgButtons::mbOK,
                       TModalResult::mrOk);
        w.btnDruk->click();
        EXPECT_TRUE(w.isVisible());
    });
    Restart(printer); // before the printer of this test goes
}

TEST_F(PrintWindowTest, PdfHoldsEveryPageWithItsTextAndOffersTheClientsName)
{
    // The fixed day appears in the suggested file name.
    ScopedFixedClock day(2026, 12, 12);
    FillCase(150);
    editor().edKlient->SetText(W("Wróblewska-Żak / \"Sp. z o.o.\""));
    const QString path = dir.File(QStringLiteral("sprawa.pdf"));
    Print([&](TFDruk &w) {
        dialogs.ExpectSaveFile(path);
        w.btnPdf->click();
    });
    ASSERT_EQ(dialogs.FileRequests.size(), 1u);
    // The slash and each double quote of the client's name become underscores, and the day is
    // appended before the extension.
    EXPECT_EQ(dialogs.FileRequests[0].FileName, QString::fromUtf8("Wróblewska-Żak _ _Sp. z o.o._ 2026-12-12.pdf"));
    EXPECT_EQ(dialogs.FileRequests[0].DefaultExt, ".pdf");
    ASSERT_TRUE(QFile::exists(path));

    // The PDF is read back with the command-line tools pdfinfo and pdftotext; the test stops here
    // if pdftotext is not installed.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "poppler-utils are needed to read the PDF back";
    QProcess info;
    info.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {path});
    ASSERT_TRUE(info.waitForFinished());
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(facts.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << facts.toStdString();
    EXPECT_TRUE(facts.contains(QStringLiteral("(A4)"))) << facts.toStdString();
    QProcess text;
    text.start(pdftotext, {path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so splitting on it gives one text per page.
    const QStringList pagesText = content.split(QLatin1Char('\f'));
    ASSERT_GE(pagesText.size(), 3);
    EXPECT_TRUE(pagesText[0].contains(QString::fromUtf8("Dane Szczegółowe Sprawy")));
    EXPECT_TRUE(pagesText[0].contains(QString::fromUtf8("Klient: Wróblewska-Żak"))) << pagesText[0].toStdString();
    EXPECT_TRUE(pagesText[2].contains(QStringLiteral("Strona 3")));
}
