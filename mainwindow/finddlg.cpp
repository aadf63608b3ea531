/*
 * Builds the search dialog with fixed pixel geometry: a phrase edit, case and whole-word check
 * boxes, a two-choice radio group and OK/Anuluj buttons that accept or reject. The search starts
 * on records and the focus starts in the phrase edit. Last, the constructor centres the dialog in
 * the available area of the parent's screen, or of the primary screen when there is no parent.
 */
#include "mainwindow/finddlg.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPushButton>

#include "platform/colors.h"
#include "platform/edits.h"
#include "platform/radiogroup.h"

Tfinddlg::Tfinddlg(Dialogs &dialogs, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("finddlg"));
    setWindowTitle(QStringLiteral("Szukanie"));
    // A dialog frame with the system menu only: no help, minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The size is fixed because every control below is placed by pixel geometry rather than by a
    // layout, so resizing would only add empty space.
    setFixedSize(282, 204);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, ColorToQColor(clSilver));
    setPalette(silver);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);

    Label1 = new QLabel(QStringLiteral("Szukana fraza:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 8, 258, 18);
    Search = new TEdit(dialogs, this);
    Search->setObjectName(QStringLiteral("Search"));
    Search->setGeometry(12, 28, 258, 24);
    chkLitery = new QCheckBox(QStringLiteral("Uwzględnij wielkość liter"), this);
    chkLitery->setObjectName(QStringLiteral("chkLitery"));
    chkLitery->setGeometry(12, 58, 258, 20);
    chkSlowa = new QCheckBox(QStringLiteral("Uwzględnij tylko całe wyrazy"), this);
    chkSlowa->setObjectName(QStringLiteral("chkSlowa"));
    chkSlowa->setGeometry(12, 80, 258, 20);
    RadioGroup1 = new TRadioGroup(QString(),
                                  {QStringLiteral("Szukaj kolejno rekordami"), QStringLiteral("Szukaj kolejno kolumnami")},
                                  this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(12, 102, 258, 62);
    // Item 0 is the search by records, so a new dialog starts there.
    RadioGroup1->SetItemIndex(0);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(60, 170, 75, 26);
    // As the default button, OK takes Enter pressed in the phrase edit.
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Anuluj"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(147, 170, 75, 26);
    // Escape rejects a QDialog on its own.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    Search->setFocus();

    // Centred on the screen (the main window's), not over the main window;
    // a dialog moved before it is shown keeps its place.
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the position is left to the window system.
    if (screen) {
        const QRect area = screen->availableGeometry();
        // For an available area of 1920×1040 at 0,0: x = (1920−282)/2 = 819 and y = (1040−204)/2 =
        // 418.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}
