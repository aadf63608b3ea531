// The Windows-1250 edit controls, driven by key events and the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "platform/edits.h"
#include "tests/support/scripteddialogs.h"

namespace {

// "zażółć gęślą jaźń" as the program holds it and as the user types it.
const std::string kPolish = "za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1";
const QString kPolishTyped = QStringLiteral("zażółć gęślą jaźń");

// Types text character by character, as a keyboard with those keys would.
void type(QWidget *widget, const QString &text)
{
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void paste(QWidget *widget, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

// ---------------------------------------------------------------- TMaskEdit

TEST(MaskEditTest, StoredTextsReadIntoTheMask)
{
    const struct {
        std::string stored, text;
    } cases[] = {
        {"", "    -  -  "},
        {"    -  -  ", "    -  -  "},
        {"2024-05-01", "2024-05-01"},
        {"2024-  -  ", "2024-  -  "},
        {"2024-  -07", "2024-  -07"},
        {"2024/05/01", "2024-05-01"},
        {"2024.05.01 12:3", "2024-05-01"}, // fifteen characters, the widest an older field held
        {"ab12-3x-56", "  12-3 -56"},
        {"2024", "2024-  -  "},
    };
    TMaskEdit edit;
    for (const auto &c : cases) {
        edit.SetText(c.stored);
        EXPECT_EQ(edit.Text(), c.text) << "stored \"" << c.stored << '"';
    }
    edit.Clear();
    EXPECT_EQ(edit.Text(), TMaskEdit::EmptyText);
}

TEST(MaskEditTest, EditsKeepTheMask)
{
    auto typeDigits = [](const char *digits) { return [digits](TMaskEdit &e) { QTest::keyClicks(&e, digits); }; };
    auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        return [k, mods](TMaskEdit &e) { QTest::keyClick(&e, k, mods); };
    };
    const struct {
        const char *what;
        std::string start;
        int cursor;
        std::function<void(TMaskEdit &)> edit;
        std::string text;
    } cases[] = {
        {"typing a whole date", "", 0, typeDigits("20240501"), "2024-05-01"},
        {"typing the year only", "", 0, typeDigits("2024"), "2024-  -  "},
        {"typing before a separator", "", 4, typeDigits("9"), "    -9 -  "},
        {"typing overwrites", "2024-05-01", 5, typeDigits("1"), "2024-15-01"},
        {"a digit past the end", "2024-05-01", 10, typeDigits("7"), "2024-05-01"},
        {"letters", "2024-05-01", 0, typeDigits("ab"), "2024-05-01"},
        {"backspace at the end", "2024-05-01", 10, key(Qt::Key_Backspace), "2024-05-0 "},
        {"backspace over a separator",
         "2024-05-01", 5,
         [](TMaskEdit &e) {
             QTest::keyClick(&e, Qt::Key_Backspace);
             QTest::keyClick(&e, Qt::Key_Backspace);
         },
         "202 -05-01"},
        {"delete", "2024-05-01", 0, key(Qt::Key_Delete), " 024-05-01"},
        {"select all and delete",
         "2024-05-01", 0,
         [](TMaskEdit &e) {
             e.selectAll();
             QTest::keyClick(&e, Qt::Key_Delete);
         },
         "    -  -  "},
        {"a digit over a selection",
         "2024-05-01", 0,
         [](TMaskEdit &e) {
             e.setSelection(5, 2);
             QTest::keyClicks(&e, "1");
         },
         "2024-1 -01"},
        {"a letter over a selection",
         "2024-05-01", 0,
         [](TMaskEdit &e) {
             e.selectAll();
             QTest::keyClicks(&e, "a");
         },
         "2024-05-01"},
        {"pasting a date", "", 0, [](TMaskEdit &e) { paste(&e, QStringLiteral("2024-05-01")); }, "2024-05-01"},
        {"pasting from the middle", "2024-05-01", 5, [](TMaskEdit &e) { paste(&e, QStringLiteral("1231")); },
         "2024-12-31"},
        {"pasting no digits", "2024-05-01", 0, [](TMaskEdit &e) { paste(&e, QStringLiteral("jutro")); }, "2024-05-01"},
        {"clearing as a line box", "2024-05-01", 0, [](TMaskEdit &e) { e.QLineEdit::clear(); }, "    -  -  "},
    };
    for (const auto &c : cases) {
        TMaskEdit edit;
        edit.SetText(c.start);
        edit.setCursorPosition(c.cursor);
        c.edit(edit);
        EXPECT_EQ(edit.Text(), c.text) << c.what;
    }
}

TEST(MaskEditTest, EmptyPositionsShowAsXWhileFocused)
{
    TMaskEdit edit;
    edit.SetText("2024-05");
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &in);
    EXPECT_EQ(edit.displayText(), "2024-05-xx");
    EXPECT_EQ(edit.Text(), "2024-05-  ");

    edit.setCursorPosition(8);
    QTest::keyClicks(&edit, "3");
    EXPECT_EQ(edit.displayText(), "2024-05-3x");
    EXPECT_EQ(edit.Text(), "2024-05-3 ");

    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &out);
    EXPECT_EQ(edit.displayText(), "2024-05-3 ");
}

// ---------------------------------------------------------------- TMemo

TEST(MemoTest, LinesComeBackWithCrLf)
{
    const struct {
        std::string stored, text;
    } cases[] = {
        {"", ""},
        {"jedna linia", "jedna linia"},
        {"a\r\nb", "a\r\nb"},
        {"\r\n", "\r\n"},
        {"a\r\n\r\nb\r\n", "a\r\n\r\nb\r\n"},
        {"kwota 1\xA0" "000 z\xB3", "kwota 1\xA0" "000 z\xB3"}, // a non-breaking space is kept as it is
        {kPolish + "\r\n" + kPolish, kPolish + "\r\n" + kPolish},
        {"a\nb", "a\r\nb"},
        {"a\rb", "a\r\nb"},
    };
    ScriptedDialogs dialogs;
    TMemo memo(dialogs);
    for (const auto &c : cases) {
        memo.SetText(c.stored);
        EXPECT_EQ(memo.Text(), c.text) << '"' << c.stored << '"';
    }
}

TEST(MemoTest, TypedLineBreaksBecomeCrLf)
{
    ScriptedDialogs dialogs;
    TMemo memo(dialogs);
    QTest::keyClicks(&memo, "ab");
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, "c");
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier); // a line break inside the paragraph
    QTest::keyClicks(&memo, "d");
    EXPECT_EQ(memo.Text(), "ab\r\nc\r\nd");
    memo.Clear();
    EXPECT_EQ(memo.Text(), "");
}

// ---------------------------------------------------------------- unencodable characters

const QString kTypedRefusal =
    QStringLiteral("Znak „%1” nie mieści się w kodowaniu Windows-1250 i nie zostanie wpisany.");
const QString kPastedRefusal = QStringLiteral(
    "Wklejany tekst zawiera znak „%1”, który nie mieści się w kodowaniu Windows-1250. Tekst nie zostanie wklejony.");

// The same checks for the one-line box and the memo.
struct TextBox {
    const char *kind;
    std::function<std::unique_ptr<QWidget>(Dialogs &)> create;
    std::function<std::string(QWidget *)> text;
    std::function<void(QWidget *, const std::string &)> setText;
};

const TextBox kBoxes[] = {
    {"TEdit", [](Dialogs &d) { return std::make_unique<TEdit>(d); },
     [](QWidget *w) { return static_cast<TEdit *>(w)->Text(); },
     [](QWidget *w, const std::string &t) {
         static_cast<TEdit *>(w)->SetText(t);
         static_cast<TEdit *>(w)->end(false);
     }},
    {"TMemo", [](Dialogs &d) { return std::make_unique<TMemo>(d); },
     [](QWidget *w) { return static_cast<TMemo *>(w)->Text(); },
     [](QWidget *w, const std::string &t) {
         static_cast<TMemo *>(w)->SetText(t);
         static_cast<TMemo *>(w)->moveCursor(QTextCursor::End);
     }},
};

TEST(UnencodableTest, TypedOrPastedCharacterIsRefusedWithAMessage)
{
    const struct {
        QString input;
        QString named;
        bool pasted;
    } cases[] = {
        {QStringLiteral("Ж"), QStringLiteral("Ж"), false},
        {QStringLiteral("→"), QStringLiteral("→"), false},
        {QStringLiteral("do → od"), QStringLiteral("→"), true},
        {QStringLiteral("ok 😀 Ж"), QStringLiteral("😀"), true}, // named whole, not half a surrogate pair
    };
    for (const TextBox &box : kBoxes) {
        for (const auto &c : cases) {
            ScriptedDialogs dialogs;
            std::unique_ptr<QWidget> widget = box.create(dialogs);
            box.setText(widget.get(), "abc");
            dialogs.Expect(TMsgDlgType::mtWarning, (c.pasted ? kPastedRefusal : kTypedRefusal).arg(c.named),
                           TMsgDlgButtons::mbOK, TModalResult::mrOk);
            if (c.pasted)
                paste(widget.get(), c.input);
            else
                type(widget.get(), c.input);
            EXPECT_EQ(box.text(widget.get()), "abc") << box.kind << " " << c.input.toStdString();
            dialogs.VerifyAllShown();
        }
    }
}

TEST(UnencodableTest, PolishLettersAndTheEuroSignGoIn)
{
    for (const TextBox &box : kBoxes) {
        ScriptedDialogs dialogs;
        std::unique_ptr<QWidget> widget = box.create(dialogs);
        box.setText(widget.get(), "");
        type(widget.get(), kPolishTyped);
        paste(widget.get(), QStringLiteral(" €"));
        EXPECT_EQ(box.text(widget.get()), kPolish + " \x80") << box.kind;
        EXPECT_TRUE(dialogs.Shown.empty()) << box.kind;
    }
}

// ---------------------------------------------------------------- TEdit

TEST(EditTest, MaxLengthLimitsTypingButNeverCutsAStoredText)
{
    ScriptedDialogs dialogs;
    TEdit edit(dialogs);
    edit.SetMaxLength(5);
    QTest::keyClicks(&edit, "abcdefg");
    EXPECT_EQ(edit.Text(), "abcde");

    edit.SetText("Kowalski-Nowak");
    EXPECT_EQ(edit.Text(), "Kowalski-Nowak");
    edit.end(false);
    QTest::keyClicks(&edit, "x");
    EXPECT_EQ(edit.Text(), "Kowalski-Nowak");
    EXPECT_EQ(edit.MaxLength(), 5);

    edit.SetText("");
    QTest::keyClicks(&edit, "abcdefg");
    EXPECT_EQ(edit.Text(), "abcde");
}

} // namespace
