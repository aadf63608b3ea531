#pragma once
// Edit controls that hold Windows-1250 text. The program reads and writes
// them as std::string of Windows-1250 bytes; Unicode exists only inside the
// widgets. A character the code page cannot hold never gets in: typing it or
// pasting text that contains it is refused with a message (see TEdit, TMemo),
// so what the user sees is always exactly what will be saved.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>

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

// A multi-line memo with a vertical scroll bar. Text() gives CR LF line ends
// whatever the widget uses inside; SetText takes CR LF, and a lone CR or LF
// (texts from elsewhere) also breaks the line, so it comes back as CR LF.
class TMemo : public QPlainTextEdit {
public:
    explicit TMemo(Dialogs &dialogs, QWidget *parent = nullptr);

    std::string Text() const;
    void SetText(const std::string &text);
    void Clear() { clear(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void dropEvent(QDropEvent *event) override;

private:
    Dialogs &dialogs_;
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
    // A stored text is read position by position: a digit at a digit position
    // of the mask is kept, everything else (other separators, letters, what
    // lies beyond the tenth character) is dropped. "2024/05/01" and
    // "2024.05.01" from older databases thus read as "2024-05-01".
    void SetText(const std::string &text);
    void Clear();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    class Mask;
    void showBlanksAs(QChar blank);
    Mask *mask_;
};
