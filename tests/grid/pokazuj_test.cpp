/*
 * Tests the print preview window TPokazuj that the grid's Preview opens: its state on opening, how
 * the option lists choose what the edits change, live and deferred redraws of the page image, zoom
 * steps, printing, the missing-printer error, page setup and the logo picture. PreviewFixture
 * gives each test a shown 4-column grid that prints to a recording printer, with every box
 * answered by scripted dialogs. preview queues a handler for the modal window, runs the test's
 * actions on it as a user would, then closes it. tableLeft finds the red header row in the
 * rendered page image, which is how margins and pages are observed.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include "grid/pokazuj.h"
#include "gridfixture.h"
#include "platform/clock.h"
#include "platform/edits.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "tests/support/picturelog.h"
#include "tests/support/recordingprinter.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempdir.h"

namespace {

// The case list's look in the preview: a white grid with red headers, so
// that where the table starts shows in the page image.
struct PreviewFixture {
    ScopedScreenPixelsPerInch ppi{96};
    ScopedFixedClock clock{2026, 12, 12, 9, 30};
    RecordingPrinter printer;
    ScriptedDialogs dialogs;
    // Declared last, the grid is destroyed first, before the printer and dialogs it was given.
    std::unique_ptr<TFajny> grid;

    explicit PreviewFixture(Printer *use = nullptr)
    {
        grid = makeGrid(4, 120);
        grid->SetColor(Qt::white);
        grid->SetFixedColor(Qt::red);
        // A printer passed in, such as TNoPrinter, takes the place of the recording one.
        grid->SetPrinter(use ? use : &printer);
        grid->SetDialogs(&dialogs);
        // 119 data rows in column 1, enough that portrait and landscape give different page
        // counts.
        for (int r = 1; r < grid->RowCount(); ++r)
            grid->SetCells(1, r, "Kowalski " + std::to_string(r));
        grid->PrintOptions().PageTitle = "Sprawy";
    }

    // Runs the preview; act works the shown window as a user would.
    void preview(const std::function<void(TPokazuj &)> &act)
    {
        // Queued before Preview, because Preview opens the window as a modal dialog that the
        // scripted dialogs answer from their queue.
        dialogs.ExpectModal([&](QDialog &dialog) {
            auto &window = static_cast<TPokazuj &>(dialog);
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
            act(window);
            window.btnClose->click();
            return true;
        });
        grid->Preview();
        // Fails the test if any queued box, such as an expected error, never appeared.
        dialogs.VerifyAllShown();
    }
};

// The left edge of the header row in the page image on show.
int tableLeft(const TPokazuj &window)
{
    const QImage &image = window.PrintImage;
    // Scans rows from the top, left half only, and returns the x of the first red pixel in the
    // topmost row that has one, or -1 when the page shows no table.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() / 2; ++x)
            if (image.pixelColor(x, y) == Qt::red)
                return x;
    return -1;
}

void type(QLineEdit *edit, const char *text)
{
    // Selecting all first makes the typed text replace the content; keys arrive one by one, so
    // "20" passes through "2" on the way.
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(text));
}

} // namespace

TEST(Pokazuj, TheWindowAsItOpens)
{
    PreviewFixture f;
    f.preview([&](TPokazuj &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Podgląd i druk"));
        EXPECT_EQ(w.Header->text(), QStringLiteral("Sprawy"));
        EXPECT_EQ(w.Headers->currentRow(), 0);
        EXPECT_EQ(w.Margins->currentRow(), 0);
        // The page count in the label comes from the grid's own CountPages.
        EXPECT_EQ(w.lblpages->text(), QStringLiteral("strona z ") + QString::number(f.grid->CountPages()));
        EXPECT_EQ(w.EditPage->text(), QStringLiteral("1"));
        EXPECT_FALSE(w.ckborders->isChecked()); // no frames in the settings
        // On opening, the preview shows the page image at its natural size.
        EXPECT_EQ(w.PrintImage.size(), f.grid->PageImageSize());
        EXPECT_EQ(w.PreviewImage->size(), w.PrintImage.size());
        EXPECT_EQ(w.btnpdf->toolTip(), QStringLiteral("Zapisuje całą listę do pliku PDF"));
        // The picture button stays off until the logo item, row 4 of Headers, is chosen.
        EXPECT_FALSE(w.btnpic->isEnabled());
    });
}

TEST(Pokazuj, AMarginMovesTheTableAtOnceOnlyWhenLive)
{
    for (bool live : {true, false}) {
        PreviewFixture f;
        f.preview([&](TPokazuj &w) {
            // With live off, the option still changes at once, but the page image keeps its old
            // layout until btnShow redraws it.
            w.cklive->setChecked(live);
            // With no margin, the red header starts at x 0.
            EXPECT_EQ(tableLeft(w), 0);
            w.Margins->setCurrentRow(2); // "Margines Lewy"
            ASSERT_EQ(w.Margins->currentItem()->text(), QStringLiteral("Margines Lewy"));
            type(w.Margin, "20");
            EXPECT_EQ(f.grid->PrintOptions().MarginLeft, 20);
            EXPECT_EQ(tableLeft(w), live ? 20 : 0) << "live " << live;
            w.btnShow->click();
            EXPECT_EQ(tableLeft(w), 20);
        });
    }
}

TEST(Pokazuj, TheListsChooseWhatTheEditsChange)
{
    PreviewFixture f;
    f.preview([&](TPokazuj &w) {
        w.Headers->setCurrentRow(1);
        // Row 1 of Headers puts the page footer into the edit, and typing then replaces it.
        EXPECT_EQ(w.Header->text(), QStringLiteral("date|time|page"));
        type(w.Header, "page");
        EXPECT_EQ(f.grid->PrintOptions().PageFooter, "page");
        w.Headers->setCurrentRow(4);
        EXPECT_TRUE(w.btnpic->isEnabled());
        w.Headers->setCurrentRow(3);
        EXPECT_FALSE(w.btnpic->isEnabled());
        EXPECT_EQ(w.Header->text(), QStringLiteral("h:nn"));

        w.Margins->setCurrentRow(6);
        EXPECT_EQ(w.Margin->text(), QString::number(f.grid->PrintOptions().HeaderSize));
        const int size = f.grid->PrintOptions().HeaderSize;
        // The up-down step goes straight to the chosen option.
        w.UpDown1->Step(1);
        EXPECT_EQ(f.grid->PrintOptions().HeaderSize, size + 1);

        w.ckborders->setChecked(true);
        EXPECT_EQ(f.grid->PrintOptions().BorderStyle, bsSingle);

        // Not a number: the conversion error, and nothing changes.
        f.dialogs.Expect(TMsgDlgType::mtError, QStringLiteral("'x' is not a valid integer value"),
                         TMsgDlgButtons::mbOK, TModalResult::mrOk);
        // The error box has to be queued before typing, since it appears on that keystroke;
        // HeaderSize keeps size + 1.
        type(w.Margin, "x");
        EXPECT_EQ(f.grid->PrintOptions().HeaderSize, size + 1);

        // A page beyond the last shows the background only.
        type(w.EditPage, "999");
        EXPECT_EQ(f.grid->PrintOptions().PreviewPage, 999);
        // A page past the last one has no red pixel, so tableLeft gives -1.
        EXPECT_EQ(tableLeft(w), -1);
    });
}

TEST(Pokazuj, ZoomSteps)
{
    PreviewFixture f;
    f.preview([&](TPokazuj &w) {
        const int natural = w.PrintImage.width();
        // In fit-to-window the image width equals the scroll area's viewport width, which is
        // smaller than the natural page.
        w.btnfull->click();
        const int fitted = w.PreviewImage->width();
        EXPECT_EQ(fitted, w.ScrollBox1->viewport()->width());
        EXPECT_LT(fitted, natural);
        std::vector<int> widths;
        // Each click on the image zooms in one step; the loop stops after six clicks or once the
        // natural width is reached.
        for (int i = 0; i < 6 && (widths.empty() || widths.back() != natural); ++i) {
            w.PreviewImageClick();
            widths.push_back(w.PreviewImage->width());
        }
        int expected = fitted;
        for (size_t i = 0; i + 1 < widths.size(); ++i) {
            // Each step divides the last width by 0.8 and rounds, with the final step capped at
            // the natural width. For a fitted 400 and a natural 800: 500, 625, 781, then 800.
            expected = int(Round(double(expected) / natural / 0.8 * natural));
            EXPECT_EQ(widths[i], expected);
        }
        EXPECT_EQ(widths.back(), natural);
        // Another click at natural width does not zoom further.
        w.PreviewImageClick();
        EXPECT_EQ(w.PreviewImage->width(), natural);
    });
}

TEST(Pokazuj, PrintingFromTheFittedViewPrintsTheNaturalPage)
{
    PreviewFixture f;
    f.preview([&](TPokazuj &w) {
        w.btnfull->click();
        w.btnprint->click();
    });
    ASSERT_EQ(f.printer.Jobs.size(), 1u);
    ASSERT_EQ(f.printer.Jobs[0].Pages.size(), 1u);
    const QPicture &page = f.printer.Jobs[0].Pages[0];
    EXPECT_TRUE(PictureText(page).contains(QStringLiteral("Sprawy")));
    EXPECT_TRUE(PictureText(page).contains(QStringLiteral("Kowalski 1")));
    for (const PictureItem &item : PictureTexts(page))
        EXPECT_NEAR(item.scale, 4660.0 / f.grid->PageImageSize().width(), 1e-9) << item.text.toStdString();
}

TEST(Pokazuj, PrintingWithoutAPrinter)
{
    TNoPrinter none;
    PreviewFixture f(&none);
    f.preview([&](TPokazuj &w) {
        EXPECT_EQ(w.PrintImage.size(), QSize(4961 / 6, 7016 / 6)); // laid out on A4 all the same
        f.dialogs.Expect(TMsgDlgType::mtError, QStringLiteral("Drukarka nie jest podłączona!"), TMsgDlgButtons::mbOK,
                         TModalResult::mrOk);
        // With no printer, printing raises the expected error box and produces no job.
        w.btnprint->click();
    });
}

TEST(Pokazuj, LandscapeFromThePrinterSetUpCountsThePagesAgain)
{
    PreviewFixture f;
    f.preview([&](TPokazuj &w) {
        const QString portrait = w.lblpages->text();
        // The scripted setup answers with no printer name and landscape orientation.
        f.dialogs.ExpectPrinterSetup(ScriptedDialogs::PrinterSetupAnswer{QString(), poLandscape});
        w.btnsetup->click();
        EXPECT_EQ(f.grid->PrintOptions().Orientation, poLandscape);
        EXPECT_EQ(f.grid->PageImageSize(), QSize(6816 / 6, 4660 / 6));
        const int pages = f.grid->CountPages();
        EXPECT_EQ(w.lblpages->text(), QStringLiteral("strona z ") + QString::number(pages));
        EXPECT_NE(w.lblpages->text(), portrait);
        EXPECT_EQ(w.PrintImage.size(), f.grid->PageImageSize()); // refreshed, being live
        // A cancelled setup (nullopt) leaves landscape in place.
        f.dialogs.ExpectPrinterSetup(std::nullopt);
        w.btnsetup->click();
        EXPECT_EQ(f.grid->PrintOptions().Orientation, poLandscape);
    });
}

TEST(Pokazuj, ThePictureButtonSetsTheLogoOnlyForTheLogoItem)
{
    PreviewFixture f;
    TestDir dir;
    const QString logo = dir.File(QStringLiteral("logo.bmp"));
    QImage picture(30, 40, QImage::Format_RGB888);
    picture.fill(Qt::blue);
    // A 30 by 40 blue bitmap in a temporary directory serves as the logo; (29, 39) is its last
    // pixel.
    ASSERT_TRUE(picture.save(logo));
    f.preview([&](TPokazuj &w) {
        w.Headers->setCurrentRow(4);
        ASSERT_TRUE(w.btnpic->isEnabled());
        f.dialogs.ExpectOpenPicture(logo);
        w.btnpic->click();
        EXPECT_EQ(f.grid->PrintOptions().Logo, logo);
        EXPECT_EQ(w.Header->text(), logo);
        ASSERT_FALSE(f.dialogs.FileRequests.empty());
        // The open dialog is asked only for bitmaps, under a title naming the logo.
        EXPECT_EQ(f.dialogs.FileRequests.back().Filter, QStringLiteral("Pliki - Bitmapy (*.BMP)|*.bmp"));
        EXPECT_EQ(f.dialogs.FileRequests.back().Title, QStringLiteral("Otwarcie obrazu dla Logo"));
        // The logo stands at the top left of the page, in its own size.
        EXPECT_EQ(w.PrintImage.pixelColor(5, 5), QColor(Qt::blue));
        EXPECT_EQ(w.PrintImage.pixelColor(29, 39), QColor(Qt::blue));

        // Chosen while another item is selected: nothing changes.
        f.grid->PrintOptions().Logo.clear();
        w.Headers->setCurrentRow(0);
        f.dialogs.ExpectOpenPicture(logo);
        // Calling the handler directly gets past the disabled button, so this checks that the
        // handler itself looks at the selected item.
        w.btnpicClick(); // as the button would, were it enabled
        EXPECT_TRUE(f.grid->PrintOptions().Logo.isEmpty());
        EXPECT_EQ(w.Header->text(), QStringLiteral("Sprawy"));
    });
}
