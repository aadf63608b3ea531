// TStringGrid: the in-place editor. Its text goes into the cell on every
// change, as the toolkit's does, so the cell always shows what was typed.
#include "platform/stringgrid.h"

#include "platform/qtext.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

// Refuses what Windows-1250 cannot hold, so nothing is silently replaced on
// its way into a cell.
class Cp1250Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        // A null result from firstUnencodable means that every character can be encoded. Otherwise
        // the input is Invalid, and the line edit refuses the keystroke that produced it.
        return firstUnencodable(input).isNull() ? Acceptable : Invalid;
    }
};

bool hasLineBreak(const std::string &text)
{
    // Both carriage return and line feed count as line breaks.
    return text.find_first_of("\r\n") != std::string::npos;
}

} // namespace

bool TStringGrid::CanEditShow() const
{
    // Requires goEditing on and goRowSelect off, and a current cell that is not fixed and lies
    // within both counts.
    return (options_ & (goEditing | goRowSelect)) == goEditing && curCol_ >= fixedCols_ && curRow_ >= fixedRows_ &&
           curCol_ < colCount_ && curRow_ < rowCount_;
}

std::string TStringGrid::GetEditText(int col, int row) const
{
    return Cells(col, row);
}

void TStringGrid::SetEditText(int col, int row, const std::string &text)
{
    SetCells(col, row, text);
}

void TStringGrid::SetEditorMode(bool on)
{
    if (on)
        showEditor();
    else
        hideEditor();
}

void TStringGrid::showEditor()
{
    if (!CanEditShow())
        return;
    if (!editor_) {
        // The editor is made once, on first use, as a child of the viewport. The event filter
        // sends its navigation keys through eventFilter.
        editor_ = new QLineEdit(viewport());
        editor_->setObjectName(QStringLiteral("InplaceEdit"));
        editor_->setFrame(false);
        editor_->setValidator(new Cp1250Validator(editor_));
        editor_->installEventFilter(this);
        editor_->hide();
        QObject::connect(editor_, &QLineEdit::textChanged, this, [this](const QString &text) {
            // Each change is written into the current cell, except while showEditor is loading the
            // text, or once editor mode is off, as during hiding.
            if (!loadingEditor_ && editorMode_)
                SetEditText(curCol_, curRow_, fromQString(text));
        });
    }
    // The text at opening is kept so that Escape can put it back.
    editorOriginal_ = GetEditText(curCol_, curRow_);
    loadingEditor_ = true;
    editor_->setText(toQString(editorOriginal_));
    loadingEditor_ = false;
    // A line edit cannot hold line ends; editing such a text would lose them.
    editor_->setReadOnly(hasLineBreak(editorOriginal_));
    editor_->setFont(font());
    editor_->selectAll();
    // Editor mode must be on before placeEditor, which does nothing without it.
    editorMode_ = true;
    placeEditor();
    // Focus is taken only when placeEditor could show the editor; a cell scrolled out of view
    // leaves it hidden.
    if (editor_->isVisible())
        editor_->setFocus(Qt::OtherFocusReason);
}

void TStringGrid::hideEditor()
{
    if (!editorMode_)
        return;
    // The mode is cleared first, so anything the hiding triggers no longer writes into the cell.
    editorMode_ = false;
    if (editor_ && editor_->isVisible()) {
        const bool hadFocus = editor_->hasFocus();
        // Focus returns to the grid before the editor hides, so that it does not pass elsewhere.
        // hidingEditor_ keeps focusInEvent from opening the editor again.
        hidingEditor_ = true;
        if (hadFocus)
            setFocus(Qt::OtherFocusReason);
        editor_->hide();
        hidingEditor_ = false;
    }
    InvalidateCell(curCol_, curRow_);
}

void TStringGrid::placeEditor()
{
    if (!editor_ || !editorMode_)
        return;
    const QRect cell = CellRect(curCol_, curRow_);
    // Editor mode stays on while the cell is out of view. A later call after scrolling shows the
    // editor again over the cell.
    if (cell.isEmpty()) {
        // Scrolled out of view: it comes back with its cell.
        if (editor_->isVisible()) {
            hidingEditor_ = true;
            if (editor_->hasFocus())
                setFocus(Qt::OtherFocusReason);
            editor_->hide();
            hidingEditor_ = false;
        }
        return;
    }
    editor_->setGeometry(cell);
    if (!editor_->isVisible()) {
        // Showing the editor again takes focus only if the grid held it.
        const bool gridFocused = hasFocus();
        editor_->show();
        if (gridFocused)
            editor_->setFocus(Qt::OtherFocusReason);
    }
}

bool TStringGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (editor_ && watched == editor_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        const bool forwardEdges = options_ & goAlwaysShowEditor;
        bool toGrid = false;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            toGrid = true;
            break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            toGrid = options_ & goTabs;
            break;
        case Qt::Key_Home:
        case Qt::Key_End:
            toGrid = ctrl;
            break;
        case Qt::Key_Left:
            // Left and Right go to the grid only with goAlwaysShowEditor, no selection, and the
            // cursor at the matching end of the text. Example: with the cursor at 0, Left moves to
            // the previous cell; otherwise it moves within the text.
            toGrid = forwardEdges && editor_->cursorPosition() == 0 && !editor_->hasSelectedText();
            break;
        case Qt::Key_Right:
            toGrid = forwardEdges && editor_->cursorPosition() == editor_->text().size() &&
                     !editor_->hasSelectedText();
            break;
        default:
            break;
        }
        if (toGrid) {
            // Through the grid's own key handling, so a derived grid sees these
            // keys whether or not the editor is open.
            key->accept();
            keyPressEvent(key);
            // When keyPressEvent ignores the key, as Return does with goAlwaysShowEditor, this
            // returns false and the editor handles the key itself.
            return key->isAccepted();
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}
