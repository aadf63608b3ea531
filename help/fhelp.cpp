#include "help/fhelp.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "help/rtfreader.h"
#include "platform/colors.h"
#include "platform/commandguard.h"
#include "platform/programfiles.h"

namespace {

// Shown while the help file is missing; the blanks are part of the text.
const QString kBuiltInLines = QStringLiteral(
    " \n"
    "                 Nie widzę  w katalogu programu pliku pomocy - ''Temidor.rtf''.\n"
    "\n"
    "                                           Proszę dostarczyć mi ten plik!");

// Paragraph indents are given in points; the document lays out in dots at 96 per inch.
qreal pointsToDots(int points)
{
    return points * 96.0 / 72.0;
}

} // namespace

QString HelpFilePath(const QString &programDir)
{
    QString dir = programDir;
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + kHelpFileName;
}

TFhelp::TFhelp(const QString &helpFile, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), HelpFile(helpFile), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Fhelp"));
    setWindowTitle(QStringLiteral("Plik pomocy"));
    setToolTip(QStringLiteral("Klawisz <ESC> zamyka to okno"));
    setPalette([] {
        QPalette p;
        p.setColor(QPalette::Window, ColorToQColor(clBtnShadow));
        return p;
    }());
    setAutoFillBackground(true);
    resize(795, 415);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    auto *panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    RichEdit1 = new QTextEdit(Panel1);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    font.setBold(true);
    RichEdit1->setFont(font);
    RichEdit1->setReadOnly(true);
    // Read-only, yet the keys move through the text as in any viewer.
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setTabChangesFocus(true);
    // The window sees key presses before its controls.
    RichEdit1->installEventFilter(this);
    panelLayout->addWidget(RichEdit1);
    layout->addWidget(Panel1);

    showBuiltInLines();
}

void TFhelp::showBuiltInLines()
{
    RichEdit1->setPlainText(kBuiltInLines);
}

void TFhelp::FormShow()
{
    RichEdit1->setAcceptRichText(true);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setReadOnly(true);
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The current paragraph's indents, which a loaded file's own formatting
    // replaces. The right one is a margin of 25 points: an indent of the
    // whole client width less 25 would leave the paragraph no room at all.
    QTextCursor cursor = RichEdit1->textCursor();
    QTextBlockFormat indents = cursor.blockFormat();
    indents.setTextIndent(pointsToDots(25));
    indents.setLeftMargin(pointsToDots(15));
    indents.setRightMargin(pointsToDots(25));
    cursor.setBlockFormat(indents);

    if (!loadFailed_ && QFileInfo(HelpFile).isFile())
        loadHelpFile();
}

void TFhelp::loadHelpFile()
{
    bool loaded = false;
    RunGuarded(dialogs_, [&] {
        // Read into a document of its own, so a file that fails halfway
        // leaves the text shown before.
        auto *document = new QTextDocument(RichEdit1);
        try {
            LoadRtfFile(HelpFile, *document);
        } catch (...) {
            delete document;
            throw;
        }
        // The viewer's first document belongs to the text box, which frees it;
        // the ones read here belong to the viewer.
        QTextDocument *previous = RichEdit1->document();
        const bool ours = previous->parent() == RichEdit1;
        RichEdit1->setDocument(document);
        if (ours)
            delete previous;
        loaded = true;
    });
    if (!loaded) {
        loadFailed_ = true;
        return;
    }
    RichEdit1->moveCursor(QTextCursor::Start);
    RichEdit1->verticalScrollBar()->setValue(0);
}

void TFhelp::FormResize()
{
    FormShow();
}

void TFhelp::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        close();
}

void TFhelp::FormClose()
{
    setResult(QDialog::Accepted);
}

void TFhelp::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    shown_ = true;
    FormShow();
}

void TFhelp::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The first show sizes the window before showing it; FormShow reads the file then.
    if (shown_ && isVisible())
        FormResize();
}

void TFhelp::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        FormKeyDown(event->key());
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFhelp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == RichEdit1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            FormKeyDown(key->key());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFhelp::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}
