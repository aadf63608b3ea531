// The Windows-1250 edit controls, driven by key events and the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QTextBlock>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "platform/edits.h"
#include "tests/support/scripteddialogs.h"

namespace {

// "zażółć gęślą jaźń" as the program holds it and as the user types it.
const std::string kPolish = "za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1";
// The same letters as kPolish, in Unicode; typing this must store exactly the kPolish bytes.
const QString kPolishTyped = QStringLiteral("zażółć gęślą jaźń");

// Types text character by character, as a keyboard with those keys would.
void type(QWidget *widget, const QString &text)
{
    // Each QChar goes out as its own key event with no key code, so only the event's text reaches
    // the widget.
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Goes through the widget's own Ctrl+V handling, so its paste checks run; the shared application
// clipboard is overwritten each time.
void paste(QWidget *widget, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

// ---------------------------------------------------------------- TMaskEdit

TEST(MaskEditTest, StoredTextsShowInTheMaskAndComeBackUnchanged)
{
    // Stored texts map onto the mask position by position: digits stay, other characters turn
    // blank, separator positions always show '-', and anything past ten characters is dropped;
    // e.g. "1.05.2024" puts its '.' at 1 as a blank and its '2' at 7 under a separator, giving "1
    // 05-20-4 ".
    const struct {
        std::string stored, shown;
    } cases[] = {
        {"", "    -  -  "},
        {"    -  -  ", "    -  -  "},
        {"2024-05-01", "2024-05-01"},
        {"2024-  -  ", "2024-  -  "},
        {"2024-  -07", "2024-  -07"},
        {"2024/05/01", "2024-05-01"},
        {"2024.05.01 12:3", "2024-05-01"}, // fifteen characters, the widest an older field held
        {"2024-05-01 rano", "2024-05-01"},
        {"ab12-3x-56", "  12-3 -56"},
        {"2024", "2024-  -  "},
        {"pilne", "    -  -  "},
        {"1.05.2024", "1 05-20-4 "},
    };
    // One edit serves every row, so each SetText must replace both the shown text and the tooltip
    // left by the row before.
    TMaskEdit edit;
    for (const auto &c : cases) {
        edit.SetText(c.stored);
        EXPECT_EQ(edit.displayText().toStdString(), c.shown) << "stored \"" << c.stored << '"';
        EXPECT_EQ(edit.Text(), c.stored) << "a date nobody edited is saved as it was stored";
        // A tooltip is set exactly when the mask could not show the stored text as it is, and the
        // next SetText that fits clears it.
        EXPECT_EQ(edit.toolTip().isEmpty(), c.stored == c.shown) << c.stored;
    }
    // Clear stores TMaskEdit::EmptyText rather than keeping the text last stored.
    edit.Clear();
    EXPECT_EQ(edit.Text(), TMaskEdit::EmptyText);
}

TEST(MaskEditTest, AnEditReplacesAStoredTextThatDidNotFit)
{
    TMaskEdit edit;
    edit.SetText("2024-05-01 rano");
    // Position 9 is the last day digit; typing there is an edit, so from then on Text returns the
    // masked text and the " rano" tail is gone.
    edit.setCursorPosition(9);
    QTest::keyClicks(&edit, "2");
    EXPECT_EQ(edit.Text(), "2024-05-02");
    EXPECT_TRUE(edit.toolTip().isEmpty());

    // Focus alone, the blanks shown as "x" and back, is no edit.
    edit.SetText("pilne");
    // A focus round trip swaps the blanks for 'x' and back; that display change must not count as
    // an edit, or "pilne" would be saved as the blank mask.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &in);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &out);
    EXPECT_EQ(edit.Text(), "pilne");
}

TEST(MaskEditTest, EditsKeepTheMask)
{
    // Both helpers return closures, so each row below carries its edit as a std::function run
    // later on a fresh edit.
    auto typeDigits = [](const char *digits) { return [digits](TMaskEdit &e) { QTest::keyClicks(&e, digits); }; };
    auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        return [k, mods](TMaskEdit &e) { QTest::keyClick(&e, k, mods); };
    };
    // Cursor positions count characters of the ten-character mask; typing overwrites rather than
    // inserts, skips a separator (typing at 4 lands at 5), and ignores letters and digits past the
    // end.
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
             // Two presses from 5 blank only position 3: one of them only steps over the separator
             // at 4.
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
             // The selection covers positions 5 and 6: the digit fills the first and the rest of
             // the selection is blanked.
             e.setSelection(5, 2);
             QTest::keyClicks(&e, "1");
         },
         "2024-1 -01"},
        {"a letter over a selection",
         "2024-05-01", 0,
         [](TMaskEdit &e) {
             // A letter is refused before the selection is removed, so nothing is blanked.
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
    // A fresh edit per row keeps cursor, selection and tooltip from leaking between rows.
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
    edit.SetText("2024-05-  ");
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &in);
    // The 'x' marks are display only; Text still holds blanks.
    EXPECT_EQ(edit.displayText(), "2024-05-xx");
    EXPECT_EQ(edit.Text(), "2024-05-  ");

    edit.setCursorPosition(8);
    QTest::keyClicks(&edit, "3");
    EXPECT_EQ(edit.displayText(), "2024-05-3x");
    EXPECT_EQ(edit.Text(), "2024-05-3 ");

    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &out);
    // Leaving focus turns the remaining 'x' back into a blank.
    EXPECT_EQ(edit.displayText(), "2024-05-3 ");
}

// ---------------------------------------------------------------- TMemo

// A text of every byte value, in an order that puts CR and LF alone and NUL
// between letters.
std::string EveryByte()
{
    std::string bytes;
    for (int i = 255; i >= 0; --i)
        bytes += char(i);
    // The tail adds a CR before a letter, LF after a letter, LF then CR, and a NUL between
    // letters, each of which a line-end conversion would alter.
    return bytes + "\r" + "x\n" + "y\n\r" + std::string(1, '\0') + "z";
}

// A run of hexadecimal digits without blanks, as the cipher writes it.
std::string HexRun(size_t length)
{
    std::string hex;
    for (size_t i = 0; i < length; ++i)
        hex += "0123456789ABCDEF"[(i * 7 + i / 5) % 16];
    return hex;
}

std::string ProseLine(size_t length)
{
    // Repeats a phrase with spaces until at least length characters, so the result may run past
    // length; unlike HexRun it has spaces to break at.
    std::string line;
    while (line.size() < length)
        line += "sprawa o zap\xB3" "at\xEA ";
    return line;
}

TEST(MemoTest, WhatTheProgramSetsComesBackByteForByte)
{
    const std::string cases[] = {
        "",
        "jedna linia",
        "a\r\nb",
        "\r\n",
        "a\r\n\r\nb\r\n",
        "kwota 1\xA0" "000 z\xB3", // a non-breaking space is kept as it is
        kPolish + "\r\n" + kPolish,
        "a\nb",
        "a\rb",
        "\n\r\r\n\n",
        std::string("przed\0po", 8),
        EveryByte(),
        HexRun(3 * TMemo::LongLine) + "\r\n" + ProseLine(3 * TMemo::LongLine) + "\n" + HexRun(TMemo::LongLine + 1),
    };
    ScriptedDialogs dialogs;
    TMemo memo(dialogs);
    for (const std::string &stored : cases) {
        // Each SetText replaces the whole content, and Text must not add or drop any byte, CR, LF
        // or NUL included.
        memo.SetText(stored);
        EXPECT_EQ(memo.Text(), stored) << '"' << stored.substr(0, 40) << '"';
    }
    // The long lines are shown in pieces: the digits in lines of 64.
    const QString shown = memo.document()->toRawText();
    EXPECT_EQ(shown.left(64), QString::fromLatin1(HexRun(64).c_str()));
    EXPECT_EQ(shown.at(64), QChar(QChar::LineSeparator));
}

TEST(MemoTest, AfterAnEditLinesEndCrLfAndTheCutsOfLongLinesStayOut)
{
    ScriptedDialogs dialogs;
    TMemo memo(dialogs);
    memo.SetText("a\nb\rc");
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, "d");
    // After any edit the whole text is written with CR LF, so the lone LF and lone CR set before
    // become CR LF too.
    EXPECT_EQ(memo.Text(), "a\r\nb\r\ncd");

    const std::string hex = HexRun(3 * TMemo::LongLine);
    memo.SetText(hex + "\r\nkoniec");
    QTextCursor cursor = memo.textCursor();
    // Shown positions count the display separator: 64 digits plus the separator put the second
    // piece at 65.
    cursor.setPosition(65); // the start of the second piece, behind the cut
    memo.setTextCursor(cursor);
    QTest::keyClick(&memo, Qt::Key_Backspace);
    std::string expected = hex.substr(0, 63) + hex.substr(64) + "\r\nkoniec";
    EXPECT_TRUE(memo.Text() == expected) << "Backspace takes the character before the cut";

    cursor.setPosition(63); // now 63 digits, then the cut
    memo.setTextCursor(cursor);
    QTest::keyClick(&memo, Qt::Key_Delete);
    expected.erase(63, 1);
    // The cut stays at 63 after the Backspace, so Delete there removes the next stored digit, not
    // the separator.
    EXPECT_TRUE(memo.Text() == expected) << "Delete takes the character after the cut";

    // A selection across cuts typed over, and a long line pasted.
    cursor.setPosition(10);
    cursor.setPosition(200, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
    QTest::keyClicks(&memo, "Z");
    const std::string pasted = HexRun(2 * TMemo::LongLine);
    paste(&memo, QString::fromLatin1(pasted.c_str()));
    // Positions 10 to 200 cover 190 shown characters, three of them separators, so 187 stored
    // characters go.
    const int removed = 200 - 10 - 3; // three cuts lay in the selection
    expected = expected.substr(0, 10) + "Z" + pasted + expected.substr(10 + removed);
    EXPECT_TRUE(memo.Text() == expected);
    // The separator lies 64 characters after the pasted text begins, at 75, not 64 after the start
    // of the line.
    EXPECT_EQ(memo.document()->toRawText().at(11 + 64), QChar(QChar::LineSeparator)) << "pasted in pieces too";
}

TEST(MemoTest, TypedLineBreaksBecomeCrLf)
{
    ScriptedDialogs dialogs;
    TMemo memo(dialogs);
    QTest::keyClicks(&memo, "ab");
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, "c");
    // Both Return and Shift+Return come out of Text as CR LF.
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier); // a line break inside the paragraph
    QTest::keyClicks(&memo, "d");
    EXPECT_EQ(memo.Text(), "ab\r\nc\r\nd");
    memo.Clear();
    EXPECT_EQ(memo.Text(), "");
}

// ---------------------------------------------------------------- unencodable characters

const QString kTypedRefusal =
    QStringLiteral("Znak „%1” nie mieści się w kodowaniu Windows-1250 i nie zostanie wpisany.");
// Both messages name the refused character through %1.
const QString kPastedRefusal = QStringLiteral(
    "Wklejany tekst zawiera znak „%1”, który nie mieści się w kodowaniu Windows-1250. Tekst nie zostanie wklejony.");

// The same checks for the one-line box and the memo.
struct TextBox {
    // Names the box in failure messages.
    const char *kind;
    // Boxes take Dialogs because a refusal is reported through it.
    std::function<std::unique_ptr<QWidget>(Dialogs &)> create;
    std::function<std::string(QWidget *)> text;
    std::function<void(QWidget *, const std::string &)> setText;
};

const TextBox kBoxes[] = {
    {"TEdit", [](Dialogs &d) { return std::make_unique<TEdit>(d); },
     [](QWidget *w) { return static_cast<TEdit *>(w)->Text(); },
     [](QWidget *w, const std::string &t) {
         static_cast<TEdit *>(w)->SetText(t);
         // Puts the cursor at the end without selecting, so typed or pasted input follows the
         // existing text.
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
        // A fresh Dialogs and widget per case, so each round expects one message and nothing
        // earlier is counted.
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
            // A pasted text is refused whole even when only one character fails, so "abc" stays
            // unchanged; for the emoji the message names both surrogates together.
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
        // The pasted euro sign is stored as byte 0x80 and no message appears.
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
    // The limit stops typing after five characters.
    EXPECT_EQ(edit.Text(), "abcde");

    edit.SetText("Kowalski-Nowak");
    EXPECT_EQ(edit.Text(), "Kowalski-Nowak");
    edit.end(false);
    QTest::keyClicks(&edit, "x");
    // A stored text longer than the limit is kept whole, but typing at its end adds nothing.
    EXPECT_EQ(edit.Text(), "Kowalski-Nowak");
    EXPECT_EQ(edit.MaxLength(), 5);

    edit.SetText("");
    QTest::keyClicks(&edit, "abcdefg");
    // Setting a text does not change the limit, so typing is cut at five again.
    EXPECT_EQ(edit.Text(), "abcde");
}

} // namespace
