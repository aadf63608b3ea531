#pragma once
// Edit controls that hold Windows-1250 text. The program reads and writes
// them as std::string of Windows-1250 bytes; Unicode exists only inside the
// widgets. A character the code page cannot hold never gets in: typing it or
// pasting text that contains it is refused with a message (see TEdit, TMemo),
// so what the user sees is always exactly what will be saved.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>
#include <string>
#include <vector>

class Dialogs;
class QValidator;

// A one-line edit box.
//
// MaxLength limits what the user can type or paste. A longer text given to
// SetText (a value stored by an older program) is kept whole, never cut at
// the limit: until the next SetText the user may edit it at that length but
// not lengthen it.
//
// A paste that holds an unencodable character is refused as a whole: taking
// only part of what the user copied would change the text behind their back.
class TEdit : public QLineEdit {
public:
    explicit TEdit(Dialogs &dialogs, QWidget *parent = nullptr);

    std::string Text() const;
    void SetText(const std::string &text);

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int characters);

    // '*' (or any character) hides the text behind that character; a null
    // character shows the text again.
    void SetPasswordChar(QChar ch);

protected:
    bool event(QEvent *event) override;

private:
    class Guard;
    Dialogs &dialogs_;
    Guard *guard_;
    int maxLength_ = 32767;
};

// A multi-line memo with a vertical scroll bar.
//
// What the program sets comes back byte for byte: Text() gives exactly the
// text of the last SetText (lone CR or LF, NUL, any byte) until the user
// edits the memo. After an edit Text() reads the widget, every line ending
// CR LF (paragraphs and Shift+Enter breaks alike).
//
// A line of many thousand characters (an encrypted note is one line of
// hexadecimal digits) would make the widget lay out the whole line at once,
// which takes minutes for megabytes. Such a line is shown in pieces, each
// piece a line of the widget: text with blanks is cut after a blank about
// every thousand characters, a run without blanks every 64 characters. The
// cuts are for the eye only: Text() leaves them out, also after edits.
class TMemo : public QPlainTextEdit {
public:
    explicit TMemo(Dialogs &dialogs, QWidget *parent = nullptr);

    std::string Text() const;
    void SetText(const std::string &text);
    void Clear() { SetText(std::string()); }

    // Lines longer than this are shown in pieces.
    static constexpr int LongLine = 4096;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void dropEvent(QDropEvent *event) override;

private:
    void contentsChanged(int position, int removed, int added);
    Dialogs &dialogs_;
    std::optional<std::string> exact_; // the text as set, until the user edits
    std::vector<int> cuts_;            // document positions of the display-only breaks, ascending
    bool setting_ = false;
};

// The date box: four, two and two digits with "-" between them. The text is
// always ten characters; a position without a digit is a blank, so an empty
// box gives "    -  -  " and a half-typed one "2024-  -  ". While the box has
// the focus the empty positions show as "x" so the user sees where digits go.
//
// Every edit, whatever its source (keys, paste, drop, the context menu, input
// methods), is turned into the mask's terms: typed or pasted digits overwrite
// the digit positions from the cursor on, skipping the separators; deleted
// positions become blank; other characters are ignored. An edit that brings
// no digit and removes nothing is refused. Because nothing but digits can get
// in, there is nothing to report about the code page here.
class TMaskEdit : public QLineEdit {
public:
    explicit TMaskEdit(QWidget *parent = nullptr);

    static const std::string EmptyText; // "    -  -  "

    std::string Text() const;
    // A stored text is shown position by position: a digit at a digit
    // position of the mask is kept, everything else (other separators,
    // letters, what lies beyond the tenth character) is left out, so
    // "2024/05/01" shows as "2024-05-01". A text that does not fit the mask
    // ("2024-05-01 rano", "pilne") is kept as it was: Text() gives it back
    // unchanged until the user edits the box, and the box's tool tip shows it.
    void SetText(const std::string &text);
    void Clear();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    class Mask;
    void showBlanksAs(QChar blank);
    Mask *mask_;
    std::optional<std::string> stored_; // a stored text that does not fit the mask
};
