// The scripted dialogs are as strict as a person at the screen: every
// surprise in kind, order, text or buttons fails the test that meets it.
#include <QDialog>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/recordingprinter.h"
#include "tests/support/scripteddialogs.h"

namespace {

// The default text of Ask, and the text most expectations script, so a box matches unless a case
// changes it.
const QString kQuestion = QStringLiteral("Zapisać?");

// The defaults show a yes/no confirmation of kQuestion. Each case below varies one argument to
// cause exactly one mismatch.
TModalResult Ask(Dialogs &dialogs, TMsgDlgButtons buttons = TMsgDlgButtons::mbYesNo,
                 TMsgDlgType type = TMsgDlgType::mtConfirmation, const QString &text = kQuestion)
{
    return dialogs.MessageDlg(text, type, buttons);
}

// The failures the script reports while run drives it, to its destruction.
std::string FailuresOf(const std::function<void(ScriptedDialogs &)> &script,
                       const std::function<void(ScriptedDialogs &)> &run)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // Created inside the scope so its destructor, and with it VerifyAllShown, runs while the
        // fake reporter still intercepts. Failures land in results instead of failing this test.
        ScriptedDialogs dialogs;
        script(dialogs);
        run(dialogs);
    }
    // Messages are joined with newlines so a case can look for its phrase with find. An empty
    // string means the script met no surprise.
    std::string failures;
    for (int i = 0; i < results.size(); ++i)
        failures += std::string(results.GetTestPartResult(i).message()) + "\n";
    return failures;
}

} // namespace

// One expectation of each kind, used in order. An answer changes the value passed in, a nullopt
// leaves it, and Shown keeps every dialog in call order.
TEST(ScriptedDialogsTest, AnswersEveryKindInOrderAndRecordsIt)
{
    ScriptedDialogs dialogs;
    dialogs.Expect(TMsgDlgType::mtConfirmation, kQuestion, TMsgDlgButtons::mbYesNoCancel, TModalResult::mrCancel);
    dialogs.ExpectColor(clRed);
    dialogs.ExpectFont(std::nullopt);
    dialogs.ExpectOpenFile(QStringLiteral("/tmp/a.db"));
    dialogs.ExpectSaveFile(std::nullopt);
    // The fill renames the dialog, and the check on Shown[5].Text shows that ShowModal records the
    // name after Fill ran.
    dialogs.ExpectModal([](QDialog &dialog) {
        dialog.setObjectName(QStringLiteral("wypelniony"));
        return true;
    });

    EXPECT_EQ(Ask(dialogs, TMsgDlgButtons::mbYesNoCancel), TModalResult::mrCancel);
    // clBlack is the preset the program passes. ColorPresets must hold it, not the scripted clRed.
    TColor color = clBlack;
    EXPECT_TRUE(dialogs.ColorDialog(color));
    EXPECT_EQ(color, clRed);
    TFontChoice font;
    font.Name = QStringLiteral("Arial");
    EXPECT_FALSE(dialogs.FontDialog(font));
    EXPECT_EQ(font.Name, "Arial");
    // The path is preset so the cancelled save dialog can be seen leaving it unchanged.
    QString path = QStringLiteral("bez zmian");
    EXPECT_TRUE(dialogs.OpenFileDialog({}, path));
    EXPECT_EQ(path, "/tmp/a.db");
    path = QStringLiteral("bez zmian");
    EXPECT_FALSE(dialogs.SaveFileDialog({}, path));
    EXPECT_EQ(path, "bez zmian");
    QDialog modal;
    EXPECT_TRUE(dialogs.ShowModal(modal));

    std::vector<std::string> kinds;
    for (const ShownDialog &shown : dialogs.Shown)
        kinds.push_back(shown.Kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"message", "colour", "font", "open file", "save file", "modal"}));
    EXPECT_EQ(dialogs.Shown[0].Text, kQuestion);
    EXPECT_EQ(dialogs.Shown[0].Buttons, TMsgDlgButtons::mbYesNoCancel);
    EXPECT_EQ(dialogs.Shown[0].Answer, TModalResult::mrCancel);
    EXPECT_EQ(dialogs.Shown[5].Text, "wypelniony");
    EXPECT_EQ(dialogs.ColorPresets, std::vector<TColor>{clBlack});
}

// Each case runs its script and driver on a fresh ScriptedDialogs through FailuresOf, and must
// report a message containing its phrase.
TEST(ScriptedDialogsTest, EverySurpriseFailsTheTest)
{
    const struct {
        const char *name;
        std::function<void(ScriptedDialogs &)> script;
        std::function<void(ScriptedDialogs &)> run;
        const char *failure;
    } cases[] = {
        {"a box nobody expected", [](ScriptedDialogs &) {}, [](ScriptedDialogs &d) { Ask(d); },
         "unexpected message dialog"},
        {"a colour dialog nobody expected", [](ScriptedDialogs &) {},
         [](ScriptedDialogs &d) {
             TColor c = clRed;
             d.ColorDialog(c);
         },
         "unexpected colour dialog"},
        {"a box before the colour dialog expected first",
         [](ScriptedDialogs &d) {
             d.ExpectColor(std::nullopt);
             // The colour expectation is queued first, so the box finds colour at the front.
             // Neither is taken, and both are also reported as never shown at destruction.
             d.Expect(TMsgDlgType::mtConfirmation, kQuestion, TMsgDlgButtons::mbYesNo, TModalResult::mrYes);
         },
         [](ScriptedDialogs &d) { Ask(d); },
         "while the script expected colour dialog"},
        {"a save dialog where an open dialog was expected",
         [](ScriptedDialogs &d) { d.ExpectOpenFile(std::nullopt); },
         [](ScriptedDialogs &d) {
             QString path;
             d.SaveFileDialog({}, path);
         },
         "while the script expected open file dialog"},
        {"other buttons",
         [](ScriptedDialogs &d) {
             d.Expect(TMsgDlgType::mtConfirmation, kQuestion, TMsgDlgButtons::mbYesNo, TModalResult::mrNo);
         },
         [](ScriptedDialogs &d) { Ask(d, TMsgDlgButtons::mbYesNoCancel); }, "buttons of"},
        {"another icon kind",
         [](ScriptedDialogs &d) {
             d.Expect(TMsgDlgType::mtConfirmation, kQuestion, TMsgDlgButtons::mbYesNo, TModalResult::mrNo);
         },
         [](ScriptedDialogs &d) { Ask(d, TMsgDlgButtons::mbYesNo, TMsgDlgType::mtWarning); }, "icon kind of"},
        {"another text",
         [](ScriptedDialogs &d) {
             d.Expect(TMsgDlgType::mtConfirmation, kQuestion, TMsgDlgButtons::mbYesNo, TModalResult::mrNo);
         },
         [](ScriptedDialogs &d) {
             // Only the trailing space differs. The text EXPECT_EQ prints both strings, so the
             // phrase with the space is found among the failures.
             Ask(d, TMsgDlgButtons::mbYesNo, TMsgDlgType::mtConfirmation, QStringLiteral("Zapisać? "));
         },
         "Zapisać? "},
        {"an answer the box does not offer",
         [](ScriptedDialogs &) {},
         [](ScriptedDialogs &d) {
             // Expect reports the answer at once. MessageDlg then rejects it again for the mbYesNo
             // box and answers mrNo instead.
             d.Expect(TMsgDlgType::mtConfirmation, kQuestion, TMsgDlgButtons::mbYesNo, TModalResult::mrCancel);
             Ask(d);
         },
         "the script answers mrCancel to a box with mbYesNo"},
        {"an expectation left unused",
         [](ScriptedDialogs &) {},
         [](ScriptedDialogs &d) { d.ExpectModal([](QDialog &) { return true; }); },
         "expected modal dialog never shown"},
    };
    for (const auto &c : cases)
        EXPECT_NE(FailuresOf(c.script, c.run).find(c.failure), std::string::npos) << c.name;
    // A box scripted exactly as shown must leave the reporter empty, which proves the cases above
    // fail for their surprise alone.
    EXPECT_EQ(FailuresOf(
                  [](ScriptedDialogs &d) {
                      d.Expect(TMsgDlgType::mtConfirmation, kQuestion, TMsgDlgButtons::mbYesNo, TModalResult::mrNo);
                  },
                  [](ScriptedDialogs &d) { Ask(d); }),
              "")
        << "the script met exactly";
}

TEST(ScriptedDialogsTest, AnUnforeseenBoxIsAnsweredAsClosingItWould)
{
    const std::pair<TMsgDlgButtons, TModalResult> cases[] = {{TMsgDlgButtons::mbOK, TModalResult::mrOk},
                                                             {TMsgDlgButtons::mbYesNo, TModalResult::mrNo},
                                                             {TMsgDlgButtons::mbYesNoCancel, TModalResult::mrCancel}};
    for (const auto &[buttons, closed] : cases) {
        ScriptedDialogs dialogs;
        TModalResult answer = TModalResult::mrNone;
        // With an empty queue each box is unexpected. EXPECT_NONFATAL_FAILURE absorbs that failure
        // while the assignment keeps the answer for the comparison below.
        EXPECT_NONFATAL_FAILURE(answer = Ask(dialogs, buttons), "unexpected message dialog");
        EXPECT_EQ(answer, closed);
    }
}

TEST(ScriptedDialogsTest, PrintDialogsChooseAmongInstalledPrintersAndOfferedPages)
{
    // The first printer is A4Name. A second printer with the same metrics lets the set-up dialog
    // change the printer.
    RecordingPrinter printer;
    TPrinterMetrics other = printer.Metrics();
    printer.AddPrinter(QStringLiteral("Druga"), other);
    ScriptedDialogs dialogs;
    dialogs.ExpectPrinterSetup(ScriptedDialogs::PrinterSetupAnswer{QStringLiteral("Druga"), poLandscape});
    // An empty Printer keeps the one the set-up chose. Pages 2..3 fit within MaxPage 3 and give
    // FromPage 2 and ToPage 3, and 2 copies reach the printer.
    dialogs.ExpectPrint(ScriptedDialogs::PrintAnswer{QString(), TPrintRange::prPageNums, 2, 3, 2});
    dialogs.ExpectOpenPicture(std::nullopt);
    EXPECT_TRUE(dialogs.PrinterSetupDialog(printer));
    EXPECT_EQ(printer.PrinterName(), "Druga");
    EXPECT_EQ(printer.Orientation(), poLandscape);
    TPrintDialogOptions options;
    // MaxPage 3 bounds the pages the script may choose.
    options.MaxPage = options.ToPage = 3;
    EXPECT_TRUE(dialogs.PrintDialog(printer, options));
    EXPECT_EQ(options.FromPage, 2);
    EXPECT_EQ(options.ToPage, 3);
    EXPECT_EQ(printer.Copies(), 2);
    QString picture;
    EXPECT_FALSE(dialogs.OpenPictureDialog({}, picture));

    const std::string failures = FailuresOf(
        [](ScriptedDialogs &d) {
            // The uninstalled printer makes the first PrintDialog return false. The second
            // PrintDialog asks for pages 1..5 against MaxPage 3 and reports "outside 1..3".
            d.ExpectPrint(ScriptedDialogs::PrintAnswer{QStringLiteral("Nieznana"), TPrintRange::prAllPages, 0, 0, 1});
            d.ExpectPrint(ScriptedDialogs::PrintAnswer{QString(), TPrintRange::prPageNums, 1, 5, 1});
        },
        [&](ScriptedDialogs &d) {
            TPrintDialogOptions three;
            three.MaxPage = three.ToPage = 3;
            EXPECT_FALSE(d.PrintDialog(printer, three));
            d.PrintDialog(printer, three);
        });
    EXPECT_NE(failures.find("not installed"), std::string::npos) << failures;
    EXPECT_NE(failures.find("outside 1..3"), std::string::npos) << failures;
}
