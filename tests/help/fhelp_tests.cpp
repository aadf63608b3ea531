// The help viewer as the user reaches it: F1 in the main window, with and
// without the help file, Esc, a fresh viewer on every F1, and the author box.
#include <QAction>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "help/fhelp.h"
#include "mainwindow/windows.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempdir.h"

namespace {

// The text shown when the help file cannot be read, compared character for character, spaces and
// line breaks included.
const QString kBuiltInLines = QStringLiteral(
    " \n"
    "                 Nie widzę  w katalogu programu pliku pomocy - ''Temidor.rtf''.\n"
    "\n"
    "                                           Proszę dostarczyć mi ten plik!");

class HelpViewerTest : public ::testing::Test {
protected:
    // The temporary directory serves as the program directory, which is where the viewer looks for
    // Temidor.rtf.
    void SetUp() override { windows = CreateWindows(dir.Path(), dialogs); }

    // Fails if any queued box never appeared.
    void TearDown() override { dialogs.VerifyAllShown(); }

    void WriteHelpFile(const QByteArray &rtf)
    {
        // Truncating makes a second write replace the whole file; the QFile closes at the end of
        // scope, so the text is on disk before the viewer reads it.
        QFile file(dir.File(QStringLiteral("Temidor.rtf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(rtf);
    }

    // Presses F1 in the shown main window; inspect runs on the viewer as the
    // user sees it and leaves it closed or open.
    // boxesInside expects the boxes the viewer shows while it opens (they come
    // after the viewer itself in the dialog queue).
    void PressF1(const std::function<void(TFhelp &)> &inspect, const std::function<void()> &boxesInside = {})
    {
        TForm1 &form = *windows.Form1;
        form.show();
        form.activateWindow();
        // F1 has to reach an active main window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // Queued before the key press, since F1 opens the viewer modally; if the dialog is of
        // another type, the test fails and the handler answers false.
        dialogs.ExpectModal([&](QDialog &dialog) {
            auto *help = qobject_cast<TFhelp *>(&dialog);
            EXPECT_NE(help, nullptr);
            if (!help)
                return false;
            EXPECT_EQ(help->windowTitle(), "Plik pomocy");
            EXPECT_EQ(help->HelpFile, dir.File(QStringLiteral("Temidor.rtf")));
            help->show();
            inspect(*help);
            // The scripted modal result is whether the viewer ended Accepted, as Esc leaves it.
            return help->result() == QDialog::Accepted;
        });
        if (boxesInside)
            boxesInside();
        QTest::keyClick(&form, Qt::Key_F1);
        dialogs.VerifyAllShown();
    }

    static void PressEsc(TFhelp &help)
    {
        // Esc sent to the read-only text box must close the whole viewer.
        QTest::keyClick(help.RichEdit1, Qt::Key_Escape);
        EXPECT_FALSE(help.isVisible());
        EXPECT_EQ(help.result(), QDialog::Accepted);
    }

    TestDir dir;
    ScriptedDialogs dialogs;
    // Declared last, the windows are destroyed before the dialogs and the temporary directory they
    // use.
    TWindows windows;
};

TEST_F(HelpViewerTest, F1ShowsTheHelpFileFormattedAndEscClosesIt)
{
    WriteHelpFile("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"
                  "\\f0\\fs32\\b Pomoc\\b0\\fs24\\par Zak\\'b3adki i \\u380?\\'bfaby}");
    ASSERT_TRUE(windows.Form1->mnuFAQ->isEnabled());
    PressF1([](TFhelp &help) {
        QTextDocument *text = help.RichEdit1->document();
        EXPECT_EQ(text->toPlainText(), QString::fromUtf8("Pomoc\nZakładki i żżaby"));
        const QTextCharFormat heading = text->begin().begin().fragment().charFormat();
        EXPECT_EQ(heading.fontWeight(), QFont::Bold);
        // RTF gives font sizes in half points, so fs32 yields the 16-point heading.
        EXPECT_EQ(heading.fontPointSize(), 16);
        EXPECT_TRUE(help.RichEdit1->isReadOnly());
        PressEsc(help);
    });
}

TEST_F(HelpViewerTest, WithoutTheFileTheViewerAsksForIt)
{
    PressF1([](TFhelp &help) {
        EXPECT_EQ(help.RichEdit1->toPlainText(), kBuiltInLines);
        // A resize looks for the file again and finds none.
        help.resize(500, 300);
        EXPECT_EQ(help.RichEdit1->toPlainText(), kBuiltInLines);
        // The current paragraph's indents in points (at 96 dots per inch); the
        // right one a margin, not the box's width less 25.
        const QTextBlockFormat first = help.RichEdit1->document()->begin().blockFormat();
        // 25 points at 96 dots per inch is about 33.3 pixels, and 15 points is exactly 20.
        EXPECT_DOUBLE_EQ(first.textIndent(), 25 * 96 / 72.0);
        EXPECT_DOUBLE_EQ(first.leftMargin(), 15 * 96 / 72.0);
        EXPECT_DOUBLE_EQ(first.rightMargin(), 25 * 96 / 72.0);
        PressEsc(help);
    });
}

TEST_F(HelpViewerTest, ABrokenFileIsReportedOnceAndTheViewerStillOpens)
{
    // The 17-byte file ends with one group still open, so the error cites byte 17.
    WriteHelpFile("{\\rtf1 {\\b Pomoc}");
    PressF1(
        [](TFhelp &help) {
            EXPECT_EQ(help.RichEdit1->toPlainText(), kBuiltInLines);
            // Resizing does not raise the same box again.
            help.resize(600, 300);
            help.resize(700, 350);
            EXPECT_EQ(help.RichEdit1->toPlainText(), kBuiltInLines);
            PressEsc(help);
        },
        [this] {
            dialogs.Expect(TMsgDlgType::mtError,
                           QStringLiteral("Plik „Temidor.rtf”: Niepoprawny plik RTF (bajt 17): plik kończy się przed "
                                          "zamknięciem 1 grupy (brak nawiasu „}”); plik jest ucięty."),
                           TMsgDlgButtons::mbOK, TModalResult::mrOk);
        });
}

TEST_F(HelpViewerTest, ResizingReadsTheFileAgainFromItsTopAndEachF1OpensAFreshViewer)
{
    // Two hundred paragraphs make the text long enough to scroll.
    QByteArray longText = "{\\rtf1 ";
    for (int i = 0; i < 200; ++i)
        longText += "Akapit " + QByteArray::number(i) + "\\par ";
    WriteHelpFile(longText + "}");

    QPointer<TFhelp> first;
    PressF1([&](TFhelp &help) {
        first = &help;
        QScrollBar *bar = help.RichEdit1->verticalScrollBar();
        bar->setValue(bar->maximum());
        ASSERT_GT(bar->value(), 0);
        // The file is rewritten while the viewer is open; the next resize reads the new text and
        // scrolls back to the top.
        WriteHelpFile("{\\rtf1 Nowa tre\\'9c\\'e6}");
        help.resize(600, 300);
        EXPECT_EQ(help.RichEdit1->toPlainText(), QString::fromUtf8("Nowa treść"));
        EXPECT_EQ(bar->value(), 0);
        help.resize(650, 300); // stays open until closed by the user
    });
    // QPointer becomes null once the viewer is deleted, so the viewer is gone after the first F1
    // handling ends.
    EXPECT_TRUE(first.isNull()) << "the viewer outlived its use";

    PressF1([&](TFhelp &help) {
        // The fresh viewer has its own starting size, not the last size the first viewer had.
        EXPECT_EQ(help.size(), QSize(795, 415));
        EXPECT_EQ(help.RichEdit1->toPlainText(), QString::fromUtf8("Nowa treść"));
        PressEsc(help);
    });
}

TEST_F(HelpViewerTest, KeysMoveThroughTheText)
{
    QByteArray longText = "{\\rtf1 ";
    for (int i = 0; i < 200; ++i)
        longText += "Akapit\\par ";
    WriteHelpFile(longText + "}");
    PressF1([](TFhelp &help) {
        QScrollBar *bar = help.RichEdit1->verticalScrollBar();
        QTest::keyClick(help.RichEdit1, Qt::Key_PageDown);
        // Two PageDown presses must scroll the text away from the top.
        QTest::keyClick(help.RichEdit1, Qt::Key_PageDown);
        const int down = bar->value();
        EXPECT_GT(down, 0);
        // The cursor is brought into view, up to the document's margin.
        const int margin = int(help.RichEdit1->document()->documentMargin());
        QTest::keyClick(help.RichEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_GE(bar->value(), bar->maximum() - margin);
        QTest::keyClick(help.RichEdit1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_LE(bar->value(), margin);
        EXPECT_TRUE(help.RichEdit1->isReadOnly());
        PressEsc(help);
    });
}

TEST_F(HelpViewerTest, AuthorBoxNamesTheAuthorsAndTheirAddress)
{
    ASSERT_TRUE(windows.Form1->mnuAuthor->isEnabled());
    dialogs.Expect(TMsgDlgType::mtInformation,
                   QStringLiteral("Temidor – zespół autorów programu\nhttps://temidor.example.org"), TMsgDlgButtons::mbOK, TModalResult::mrOk);
    // The author box is a single information message with an OK button.
    windows.Form1->mnuAuthor->trigger();
}

TEST(HelpFile, LivesInTheProgramDirectory)
{
    EXPECT_EQ(HelpFilePath(QStringLiteral("/opt/temidor/")), "/opt/temidor/Temidor.rtf");
    // The directory joins to the same path with or without a trailing separator.
    EXPECT_EQ(HelpFilePath(QStringLiteral("/opt/temidor")), "/opt/temidor/Temidor.rtf");
}

} // namespace
