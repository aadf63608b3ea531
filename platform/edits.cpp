#include "platform/edits.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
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

namespace {

bool isBlankChar(QChar ch)
{
    return ch == QLatin1Char(' ') || ch == QLatin1Char('\t');
}

// The widget's text for a stored text: one '\n' for each line break (CR LF,
// a lone CR or a lone LF) and the display-only cuts of long lines, whose
// offsets in the result go to cuts. A cut is a line separator inside a
// paragraph of the widget, or a new paragraph about every thousand
// characters: the widget lays out a paragraph as a whole when it comes into
// view, and many short paragraphs cost it time of their own.
QString shownText(const QString &text, std::vector<int> &cuts)
{
    constexpr int kPiece = 1024; // text with blanks: cut after the last blank of a piece
    constexpr int kRun = 64;     // a run without blanks: cut every kRun characters
    QString out;
    out.reserve(text.size() + text.size() / kRun + 1);
    const qsizetype n = text.size();
    qsizetype i = 0;
    qsizetype paragraph = 0; // where the widget's current paragraph starts in out
    auto cut = [&] {
        cuts.push_back(int(out.size()));
        if (out.size() - paragraph >= kPiece) {
            out.append(QChar(QChar::ParagraphSeparator));
            paragraph = out.size();
        } else {
            out.append(QChar(QChar::LineSeparator));
        }
    };
    for (;;) {
        qsizetype end = i;
        while (end < n && text.at(end) != QLatin1Char('\r') && text.at(end) != QLatin1Char('\n'))
            ++end;
        // One line of text is [i, end).
        if (end - i <= TMemo::LongLine) {
            out.append(QStringView(text).mid(i, end - i));
        } else {
            qsizetype from = i;
            while (end - from > kPiece) {
                qsizetype at = from + kPiece;
                while (at > from && !isBlankChar(text.at(at - 1)))
                    --at;
                if (at == from) // no blank in the piece: part of a run without blanks
                    at = from + kRun;
                out.append(QStringView(text).mid(from, at - from));
                cut();
                from = at;
            }
            out.append(QStringView(text).mid(from, end - from));
        }
        if (end >= n)
            break;
        out.append(QLatin1Char('\n'));
        paragraph = out.size();
        i = end + (text.at(end) == QLatin1Char('\r') && end + 1 < n && text.at(end + 1) == QLatin1Char('\n') ? 2 : 1);
    }
    return out;
}

bool hasLongLine(const QString &text)
{
    qsizetype line = 0;
    for (QChar ch : text) {
        line = (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) ? 0 : line + 1;
        if (line > TMemo::LongLine)
            return true;
    }
    return false;
}

} // namespace

TMemo::TMemo(Dialogs &dialogs, QWidget *parent) : QPlainTextEdit(parent), dialogs_(dialogs)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(document(), &QTextDocument::contentsChange, this, &TMemo::contentsChanged);
}

void TMemo::contentsChanged(int position, int removed, int added)
{
    if (setting_)
        return;
    exact_.reset();
    // Cuts inside the removed text go with it; those behind it move.
    const auto first = std::lower_bound(cuts_.begin(), cuts_.end(), position);
    const auto last = std::lower_bound(first, cuts_.end(), position + removed);
    const auto kept = cuts_.erase(first, last);
    for (auto it = kept; it != cuts_.end(); ++it)
        *it += added - removed;
}

std::string TMemo::Text() const
{
    if (exact_)
        return *exact_;
    // The raw text, not toPlainText(), which turns non-breaking spaces (a
    // Windows-1250 character like any other) into plain blanks. Paragraphs
    // and the line breaks of Shift+Enter both end a line of the stored text.
    const QString raw = document()->toRawText();
    QString text;
    text.reserve(raw.size() + raw.size() / 16);
    auto cut = cuts_.begin();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar ch = raw.at(i);
        if (cut != cuts_.end() && *cut == i) {
            ++cut;
            continue;
        }
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator)
            text.append(QLatin1String("\r\n"));
        else
            text.append(ch);
    }
    return fromQString(text);
}

void TMemo::SetText(const std::string &text)
{
    std::vector<int> cuts;
    const QString shown = shownText(toQString(text), cuts);
    setting_ = true;
    setPlainText(shown);
    setting_ = false;
    cuts_ = std::move(cuts);
    exact_ = text;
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
    // Backspace at the start of a piece of a long line, or Delete at its
    // end, means the character across the cut, as with a wrapped line.
    const bool back = event->matches(QKeySequence::Backspace) || event->key() == Qt::Key_Backspace;
    const bool forward = event->matches(QKeySequence::Delete);
    if ((back || forward) && !textCursor().hasSelection() && !cuts_.empty()) {
        const int at = textCursor().position();
        const int cutPosition = back ? at - 1 : at;
        if (std::binary_search(cuts_.begin(), cuts_.end(), cutPosition)) {
            QTextCursor cursor = textCursor();
            cursor.setPosition(back ? cutPosition : at + 1);
            if (back ? cursor.position() > 0 : !cursor.atEnd()) {
                back ? cursor.deletePreviousChar() : cursor.deleteChar();
                setTextCursor(cursor);
            }
            event->accept();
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

// Every paste comes here: the paste key, the context menu, a middle click, a drop.
void TMemo::insertFromMimeData(const QMimeData *source)
{
    const QString pasted = source && source->hasText() ? source->text() : QString();
    const QString bad = unencodableCharacter(pasted);
    if (!bad.isEmpty()) {
        tellRefused(dialogs_, bad, true);
        return;
    }
    if (!hasLongLine(pasted)) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // A long line is pasted in pieces, as SetText shows it.
    std::vector<int> cuts;
    const QString shown = shownText(pasted, cuts);
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int at = cursor.position();
    cursor.insertText(shown);
    cursor.endEditBlock();
    for (int cut : cuts)
        cuts_.insert(std::upper_bound(cuts_.begin(), cuts_.end(), at + cut), at + cut);
    setTextCursor(cursor);
    ensureCursorVisible();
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
    // Only the user's edits (not the program's setText) replace a stored text.
    connect(this, &QLineEdit::textEdited, this, [this] {
        stored_.reset();
        setToolTip(QString());
    });
    setValidator(mask_);
    setInputMethodHints(Qt::ImhDigitsOnly);
    setText(emptyMask(mask_->blank));
}

std::string TMaskEdit::Text() const
{
    if (stored_)
        return *stored_;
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
    // Kept aside only when the box would give back something else.
    stored_.reset();
    if (Text() == text) {
        setToolTip(QString());
    } else {
        stored_ = text;
        setToolTip(QStringLiteral("Zapisany termin: „%1”").arg(toQString(text)));
    }
}

void TMaskEdit::Clear()
{
    SetText(EmptyText);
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
