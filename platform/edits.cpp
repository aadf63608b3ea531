#include "platform/edits.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <utility>

#include "platform/cp1250.h"
#include "platform/dialogs.h"
#include "platform/qtext.h"

namespace {

// The first character of text that Windows-1250 cannot hold, as a whole
// character (both halves of a surrogate pair), or an empty string.
QString unencodableCharacter(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            return text.mid(i, 2);
        if (cp1250::fromUnicode(ch.unicode()) < 0)
            return QString(ch);
    }
    return QString();
}

void tellRefused(Dialogs &dialogs, const QString &character, bool pasted)
{
    const QString text =
        pasted ? QStringLiteral("Wklejany tekst zawiera znak „%1”, który nie mieści się w kodowaniu Windows-1250. "
                                "Tekst nie zostanie wklejony.")
                     .arg(character)
               : QStringLiteral("Znak „%1” nie mieści się w kodowaniu Windows-1250 i nie zostanie wpisany.").arg(character);
    dialogs.MessageDlg(text, TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK);
}

// A drop is still being negotiated with the drag source when the widget
// handles it; a modal box then would stall both sides, so it waits for the
// event loop.
void tellRefusedDrop(QWidget *widget, Dialogs &dialogs, const QString &character)
{
    QTimer::singleShot(0, widget, [&dialogs, character] { tellRefused(dialogs, character, true); });
}

// A key that would put its text into an edit box rather than run a shortcut
// (Ctrl with Alt is AltGr on some keyboards).
bool typesText(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    return !event->text().isEmpty() && (!(mods & Qt::ControlModifier) || (mods & Qt::AltModifier));
}

} // namespace

// ---------------------------------------------------------------- TEdit

// Refuses any change that would bring an unencodable character into the box
// and remembers the character, so that the event that caused the change can
// tell the user. Being the box's validator, it sees every kind of edit.
class TEdit::Guard : public QValidator {
public:
    explicit Guard(QObject *parent) : QValidator(parent) {}

    State validate(QString &input, int &) const override
    {
        const QString bad = unencodableCharacter(input);
        if (bad.isEmpty())
            return Acceptable;
        refused = bad;
        return Invalid;
    }

    mutable QString refused;
};

TEdit::TEdit(Dialogs &dialogs, QWidget *parent) : QLineEdit(parent), dialogs_(dialogs), guard_(new Guard(this))
{
    setValidator(guard_);
}

std::string TEdit::Text() const
{
    return fromQString(text());
}

void TEdit::SetText(const std::string &text)
{
    const QString shown = toQString(text);
    QLineEdit::setMaxLength(std::max(maxLength_, int(shown.size())));
    setText(shown);
}

void TEdit::SetMaxLength(int characters)
{
    maxLength_ = characters;
    QLineEdit::setMaxLength(std::max(characters, int(text().size())));
}

void TEdit::SetPasswordChar(QChar ch)
{
    if (ch.isNull()) {
        setEchoMode(QLineEdit::Normal);
        return;
    }
    // The style decides the echo character; the classic '*' has to be asked for.
    setStyleSheet(QStringLiteral("lineedit-password-character: %1").arg(ch.unicode()));
    setEchoMode(QLineEdit::Password);
}

bool TEdit::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::InputMethod && type != QEvent::ContextMenu &&
        type != QEvent::MouseButtonRelease && type != QEvent::Drop)
        return QLineEdit::event(event);

    // Only the key and input-method events type; the others (the context
    // menu, a middle click, a drop) can only paste.
    const bool pasted = type == QEvent::KeyPress ? static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)
                                                 : type != QEvent::InputMethod;
    guard_->refused.clear();
    const bool handled = QLineEdit::event(event);
    const QString refused = std::exchange(guard_->refused, QString());
    if (!refused.isEmpty()) {
        if (type == QEvent::Drop)
            tellRefusedDrop(this, dialogs_, refused);
        else
            tellRefused(dialogs_, refused, pasted);
    }
    return handled;
}

// ---------------------------------------------------------------- TMemo

TMemo::TMemo(Dialogs &dialogs, QWidget *parent) : QPlainTextEdit(parent), dialogs_(dialogs)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

std::string TMemo::Text() const
{
    // The raw text, not toPlainText(), which turns non-breaking spaces (a
    // Windows-1250 character like any other) into plain blanks. Paragraphs
    // and the line breaks of Shift+Enter both end a line of the stored text.
    QString text = document()->toRawText();
    const QString crlf = QStringLiteral("\r\n");
    text.replace(QChar::ParagraphSeparator, crlf);
    text.replace(QChar::LineSeparator, crlf);
    return fromQString(text);
}

void TMemo::SetText(const std::string &text)
{
    setPlainText(toQString(text));
}

void TMemo::keyPressEvent(QKeyEvent *event)
{
    if (typesText(event)) {
        const QString bad = unencodableCharacter(event->text());
        if (!bad.isEmpty()) {
            event->accept();
            tellRefused(dialogs_, bad, false);
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::inputMethodEvent(QInputMethodEvent *event)
{
    const QString bad = unencodableCharacter(event->commitString());
    if (!bad.isEmpty()) {
        // Drop the whole composition; a half-kept one would be a silent change.
        QInputMethodEvent cancel;
        QPlainTextEdit::inputMethodEvent(&cancel);
        event->accept();
        tellRefused(dialogs_, bad, false);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

// Every paste comes here: the paste key, the context menu, a middle click.
void TMemo::insertFromMimeData(const QMimeData *source)
{
    const QString bad = source && source->hasText() ? unencodableCharacter(source->text()) : QString();
    if (!bad.isEmpty()) {
        tellRefused(dialogs_, bad, true);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void TMemo::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    const QString bad = data && data->hasText() ? unencodableCharacter(data->text()) : QString();
    if (bad.isEmpty()) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
    // Takes away the drop caret the drag left behind.
    QDragLeaveEvent leave;
    QPlainTextEdit::dragLeaveEvent(&leave);
    tellRefusedDrop(this, dialogs_, bad);
}

// ---------------------------------------------------------------- TMaskEdit

namespace {

constexpr int kMaskLength = 10;

bool isSeparatorAt(int i)
{
    return i == 4 || i == 7;
}

bool isAsciiDigit(QChar ch)
{
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

QString emptyMask(QChar blank)
{
    QString text(kMaskLength, blank);
    text[4] = text[7] = QLatin1Char('-');
    return text;
}

} // namespace

const std::string TMaskEdit::EmptyText = "    -  -  ";

// Keeps the box's text in the mask's shape: a change that breaks the shape is
// read as "what was removed, what was put in, where" against the last text
// and redone in the mask's terms.
class TMaskEdit::Mask : public QValidator {
public:
    explicit Mask(QObject *parent) : QValidator(parent) {}

    QString shown = emptyMask(QLatin1Char(' ')); // the text as last accepted
    QChar blank = QLatin1Char(' ');

    static bool isBlank(QChar ch) { return ch == QLatin1Char(' ') || ch == QLatin1Char('x'); }

    static bool wellFormed(const QString &text)
    {
        if (text.size() != kMaskLength)
            return false;
        for (int i = 0; i < kMaskLength; ++i) {
            const QChar ch = text.at(i);
            if (isSeparatorAt(i) ? ch != QLatin1Char('-') : !(isAsciiDigit(ch) || isBlank(ch)))
                return false;
        }
        return true;
    }

    State validate(QString &input, int &pos) const override
    {
        if (wellFormed(input))
            return Acceptable;
        const QString before = wellFormed(shown) ? shown : emptyMask(blank);
        const int oldSize = int(before.size());
        const int newSize = int(input.size());

        // Every edit of a line box leaves the cursor right after what it put
        // in, so the text behind the cursor is what it left alone.
        int suffix = newSize - pos;
        if (suffix < 0 || suffix > oldSize || QStringView(before).last(suffix) != QStringView(input).last(suffix)) {
            suffix = 0;
            while (suffix < std::min(oldSize, newSize) &&
                   before.at(oldSize - 1 - suffix) == input.at(newSize - 1 - suffix))
                ++suffix;
        }
        int prefix = 0;
        const int prefixLimit = std::min(oldSize, newSize) - suffix;
        while (prefix < prefixLimit && before.at(prefix) == input.at(prefix))
            ++prefix;
        const int removedEnd = oldSize - suffix;
        const QString inserted = input.mid(prefix, newSize - suffix - prefix);

        const bool bringsDigits = std::any_of(inserted.begin(), inserted.end(), isAsciiDigit);
        if (!inserted.isEmpty() && !bringsDigits)
            return Invalid; // letters and the like: refused whole, the selection stays
        QString result = before;
        for (int i = prefix; i < removedEnd; ++i)
            if (!isSeparatorAt(i))
                result[i] = blank;
        int cursor = prefix;
        bool placed = false;
        for (QChar ch : inserted) {
            if (!isAsciiDigit(ch))
                continue;
            while (cursor < kMaskLength && isSeparatorAt(cursor))
                ++cursor;
            if (cursor >= kMaskLength)
                break;
            result[cursor++] = ch;
            placed = true;
        }
        if (!placed && removedEnd <= prefix)
            return Invalid; // a digit typed past the last position
        if (placed && cursor < kMaskLength && isSeparatorAt(cursor))
            ++cursor;
        input = result;
        pos = placed ? cursor : prefix;
        return Acceptable;
    }
};

TMaskEdit::TMaskEdit(QWidget *parent) : QLineEdit(parent), mask_(new Mask(this))
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { mask_->shown = text; });
    setValidator(mask_);
    setInputMethodHints(Qt::ImhDigitsOnly);
    setText(emptyMask(mask_->blank));
}

std::string TMaskEdit::Text() const
{
    QString shown = text();
    shown.replace(QLatin1Char('x'), QLatin1Char(' '));
    return fromQString(shown);
}

void TMaskEdit::SetText(const std::string &text)
{
    QString shown = emptyMask(mask_->blank);
    const int n = std::min<int>(kMaskLength, int(text.size()));
    for (int i = 0; i < n; ++i)
        if (!isSeparatorAt(i) && text[size_t(i)] >= '0' && text[size_t(i)] <= '9')
            shown[i] = QLatin1Char(text[size_t(i)]);
    setText(shown);
}

void TMaskEdit::Clear()
{
    SetText(std::string());
}

void TMaskEdit::showBlanksAs(QChar blank)
{
    mask_->blank = blank;
    QString shown = text();
    for (int i = 0; i < shown.size(); ++i)
        if (!isSeparatorAt(i) && Mask::isBlank(shown.at(i)))
            shown[i] = blank;
    if (shown == text())
        return;
    const int cursor = cursorPosition();
    setText(shown);
    setCursorPosition(cursor);
}

void TMaskEdit::focusInEvent(QFocusEvent *event)
{
    showBlanksAs(QLatin1Char('x'));
    QLineEdit::focusInEvent(event);
}

void TMaskEdit::focusOutEvent(QFocusEvent *event)
{
    // A context menu takes the focus only for a moment.
    if (event->reason() != Qt::PopupFocusReason)
        showBlanksAs(QLatin1Char(' '));
    QLineEdit::focusOutEvent(event);
}
