// The record editor's controls, their placement and the creation handler.
#include "editor/form2.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/commandguard.h"
#include "platform/edits.h"
#include "platform/placement.h"
#include "platform/radiogroup.h"

namespace {

// Fixed panel heights; the three memo panels share what is left.
constexpr int kTopPanelHeight = 112;
constexpr int kLowerPanelHeight = 80;
constexpr int kButtonPanelHeight = 44;
// Tool bars are fixed at this height plus 4 for their frame in FormResize. kStripHeight sets the
// height of pnl22.
constexpr int kToolButtonHeight = 23;
constexpr int kStripHeight = 29;

// Rows of the top panel.
constexpr int kHeadingTop = 6;
// Y positions inside pnlGorny for the heading and the two field rows. Both the first placement in
// FormCreate and placeTopRow use them.
constexpr int kHeadingHeight = 28;
constexpr int kFirstRowTop = 40;
constexpr int kSecondRowTop = 74;

// Design bounds, kept when a geometry label holds no number.
constexpr int kDesignLeft = 402, kDesignTop = 111, kDesignWidth = 613, kDesignHeight = 659;

// The background is auto-filled so that the colour in the panel's palette is painted and not left
// to the parent.
QFrame *newPanel(const char *name, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    return panel;
}

QLabel *newLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QToolBar *newToolBar(const char *name, QWidget *parent)
{
    auto *bar = new QToolBar(parent);
    bar->setObjectName(QLatin1String(name));
    // A fixed tool bar, so the caption, code-name label and edit keep their place above the memo.
    bar->setMovable(false);
    return bar;
}

// A blank fixed-width widget, used as a gap because a tool bar takes widgets rather than layout
// spacing.
QWidget *spacer(int width, QWidget *parent)
{
    auto *gap = new QWidget(parent);
    gap->setFixedWidth(width);
    return gap;
}

// Trims the label text and parses it as a decimal integer. Empty or non-numeric text gives
// fallback: " 420 " gives 420, "" gives the fallback.
int integerCaption(const QLabel *label, int fallback)
{
    bool ok = false;
    const int value = label->text().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

enum Glyph { gFirst, gPrior, gNext, gLast, gAdd, gDelete, gSave };

// The navigation and record glyphs, drawn rather than shipped as pictures.
QIcon drawGlyph(int glyph)
{
    // 20×20 to match the icon size glyphButton sets. The transparent fill lets the button face
    // show around the shape.
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor navy(0, 0, 128);
    // Fills a triangle with its tip at (tipX, 10) and a vertical base at baseX from y 3 to 17. The
    // triangle points left when tipX < baseX (gPrior: 4 and 15) and right otherwise (gNext: 16 and
    // 5).
    auto triangle = [&](qreal tipX, qreal baseX) {
        QPainterPath path;
        path.moveTo(tipX, 10);
        path.lineTo(baseX, 3);
        path.lineTo(baseX, 17);
        path.closeSubpath();
        p.fillPath(path, navy);
    };
    switch (glyph) {
    // gFirst puts a bar at x 3–5.5 before a left-pointing triangle; gLast mirrors it with the bar
    // at x 14.5–17.
    case gFirst: p.fillRect(QRectF(3, 3, 2.5, 14), navy); triangle(6, 16); break;
    case gPrior: triangle(4, 15); break;
    case gNext: triangle(16, 5); break;
    case gLast: triangle(14, 4); p.fillRect(QRectF(14.5, 3, 2.5, 14), navy); break;
    case gAdd:
        p.fillRect(QRectF(8.5, 3, 3, 14), QColor(0, 128, 0));
        p.fillRect(QRectF(3, 8.5, 14, 3), QColor(0, 128, 0));
        break;
    case gDelete:
        // Delete draws a red cross and save a green tick, both with a round-capped 3-pixel pen
        // rather than filled shapes.
        p.setPen(QPen(QColor(192, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 5), QPointF(15, 15));
        p.drawLine(QPointF(15, 5), QPointF(5, 15));
        break;
    case gSave:
        p.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(4, 10), QPointF(8, 15), QPointF(16, 4)}));
        break;
    }
    return QIcon(pixmap);
}

} // namespace

// The order matters. Font and palette are set before the children exist so they inherit them, and
// the design geometry gives the controls a first size. FormCreate runs last because it reads the
// finished controls and the host's labels.
TForm2::TForm2(const TEditorHost &host, Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent, Qt::Tool), host_(host), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Edycja i druk"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);
    setColorRole(this, QPalette::Window, ColorToQColor(clSilver));
    setAutoFillBackground(true);
    setGeometry(kDesignLeft, kDesignTop, kDesignWidth, kDesignHeight);
    createControls();
    createMenu();
    FormCreate();
}

// The controls are children of the window, so Qt deletes them with it.
TForm2::~TForm2() = default;

void TForm2::createControls()
{
    // No layout for the client area: the panels are placed by FormResize,
    // so that their heights are exactly what its arithmetic says.
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    // Creation order does not decide the panels' positions; placePanels sets every panel's
    // geometry.
    pnlGorny = newPanel("pnlGorny", client);
    pnl1 = newPanel("pnl1", client);
    pnl2 = newPanel("pnl2", client);
    pnl3 = newPanel("pnl3", client);
    pnldolny = newPanel("pnldolny", client);
    pnlKlawiszy = newPanel("pnlKlawiszy", client);
    // The four builders fill the panels created just above. They must run before the filters
    // below, which reach the fields and Edit11 they create.
    createTopPanel();
    createMemoPanels();
    createLowerPanel();
    createButtonPanel();

    // The client's filter turns its resizes into FormResize. The field filters feed the key
    // tracking in eventFilter.
    client->installEventFilter(this);
    for (QWidget *field : caseFields())
        field->installEventFilter(this);
    Edit11->installEventFilter(this);
}

// pnlGorny has no layout. FormCreate and placeTopRow place its children by hand, and fitDateField
// runs last because it sizes Edit4 and the three labels just made.
void TForm2::createTopPanel()
{
    lbl11 = newLabel("lbl11", QStringLiteral("Dane Szczegółowe Sprawy"), pnlGorny);
    QFont heading(QStringLiteral("Arial"));
    heading.setPixelSize(21);
    heading.setBold(true);
    lbl11->setFont(heading);
    lbl11->setAlignment(Qt::AlignCenter);

    lbl12 = newLabel("lbl12", QStringLiteral("Termin sprawy:"), pnlGorny);
    Edit4 = new TMaskEdit(pnlGorny);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    lblklient = newLabel("lblklient", QStringLiteral("Klient:"), pnlGorny);
    edKlient = new TEdit(dialogs_, pnlGorny);
    edKlient->setObjectName(QStringLiteral("edKlient"));
    lblSprawa = newLabel("lblSprawa", QStringLiteral("Sprawa: "), pnlGorny);
    Edit5 = new TEdit(dialogs_, pnlGorny);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    for (QLabel *label : {lbl12, lblklient, lblSprawa})
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fitDateField();
}

void TForm2::createMemoPanels()
{
    // Each memo panel stacks its header above its memo with 2-pixel margins and no spacing.
    auto column = [](QWidget *panel) {
        auto *box = new QVBoxLayout(panel);
        box->setContentsMargins(2, 2, 2, 2);
        box->setSpacing(0);
        return box;
    };
    auto newMemo = [this](const char *name, QWidget *panel) {
        auto *memo = new TMemo(dialogs_, panel);
        memo->setObjectName(QLatin1String(name));
        return memo;
    };
    auto newCodeNameEdit = [this](const char *name, QWidget *bar) {
        auto *edit = new TEdit(dialogs_, bar);
        edit->setObjectName(QLatin1String(name));
        edit->setFixedWidth(170);
        return edit;
    };

    // The description and state panels alike: a tool bar with the caption and
    // the password's code name above the memo.
    auto memoWithCodeName = [&](QWidget *panel, const char *barName, const QString &caption, QToolBar *&bar,
                                const char *labelName, const QString &labelText, QLabel *&label,
                                const char *editName, TEdit *&edit, const char *memoName, TMemo *&memo) {
        // bar, label, edit and memo are references to the caller's member pointers, so these
        // assignments set ToolBar1, edKrypto1, Memo2 and so on directly.
        bar = newToolBar(barName, panel);
        bar->addWidget(new QLabel(caption, bar));
        bar->addWidget(spacer(30, bar));
        label = newLabel(labelName, labelText, bar);
        bar->addWidget(label);
        edit = newCodeNameEdit(editName, bar);
        bar->addWidget(edit);
        memo = newMemo(memoName, panel);
        QVBoxLayout *box = column(panel);
        box->addWidget(bar);
        // Stretch 1 gives the memo all the panel height the header does not use.
        box->addWidget(memo, 1);
    };

    memoWithCodeName(pnl1, "ToolBar1", QStringLiteral(" Opis sprawy: "), ToolBar1, "lblKrypto1",
                     QStringLiteral("Kryptonim hasła dla opisu sprawy:"), lblKrypto1, "edKrypto1", edKrypto1,
                     "Memo2", Memo2);

    // pnl2 has a plain caption strip instead of a tool bar, and no code-name field. FormResize
    // fixes the strip's height to kStripHeight.
    pnl22 = newPanel("pnl22", pnl2);
    auto *strip = new QHBoxLayout(pnl22);
    strip->setContentsMargins(6, 0, 6, 0);
    strip->addWidget(new QLabel(QStringLiteral("Adres klienta i dane pomocnicze:"), pnl22));
    strip->addStretch(1);
    Memo3 = newMemo("Memo3", pnl2);
    QVBoxLayout *box2 = column(pnl2);
    box2->addWidget(pnl22);
    box2->addWidget(Memo3, 1);

    memoWithCodeName(pnl3, "ToolBar3", QStringLiteral("Stan sprawy:"), ToolBar3, "lblKrypto2",
                     QStringLiteral("Kryptonim hasła dla stanu sprawy:"), lblKrypto2, "edKrypto2", edKrypto2,
                     "Memo4", Memo4);
}

void TForm2::createLowerPanel()
{
    auto *row = new QHBoxLayout(pnldolny);
    row->setContentsMargins(6, 2, 6, 4);
    row->setSpacing(8);
    Radio1 = new TRadioGroup(QStringLiteral("  Operacje kodowania dotyczą "),
                             {QStringLiteral("Opisu sprawy"), QStringLiteral("Stanu sprawy")}, pnldolny);
    Radio1->setObjectName(QStringLiteral("Radio1"));
    // Index 1 makes SelectedMemo return Memo4 until the user picks the first item.
    Radio1->SetItemIndex(1);
    Radio2 = new TRadioGroup(QStringLiteral("  Widoczność hasła  "),
                             {QStringLiteral("Hasło widoczne"), QStringLiteral("Hasło ukryte")}, pnldolny);
    Radio2->setObjectName(QStringLiteral("Radio2"));
    Radio2->SetItemIndex(0);
    // Like every other handler of the window, the click is run through RunGuarded or Guarded with
    // dialogs_.
    Radio2->OnClick = [this] { RunGuarded(dialogs_, [this] { Radio2Click(); }); };

    Edit11 = new TEdit(dialogs_, pnldolny);
    Edit11->setObjectName(QStringLiteral("Edit11"));
    Edit11->setFixedWidth(120);
    Edit11->SetText("zorbe");
    // The password box keeps these through every colour and font command.
    setColorRole(Edit11, QPalette::Base, ColorToQColor(clYellow));
    setColorRole(Edit11, QPalette::Text, ColorToQColor(clRed));
    QFont bold = Edit11->font();
    bold.setBold(true);
    Edit11->setFont(bold);

    // Encryption and printing come with their own commands; until then the
    // buttons are there but do nothing.
    btnKoduj = new QPushButton(QStringLiteral("&Koduj"), pnldolny);
    btnKoduj->setObjectName(QStringLiteral("btnKoduj"));
    btnRozkoduj = new QPushButton(QStringLiteral("&Rozkoduj"), pnldolny);
    btnRozkoduj->setObjectName(QStringLiteral("btnRozkoduj"));
    // btnKodujClick and btnRozkodujClick both act on SelectedMemo with the text of Edit11 as the
    // password.
    connect(btnKoduj, &QPushButton::clicked, this, Guarded(dialogs_, [this] { btnKodujClick(); }));
    connect(btnRozkoduj, &QPushButton::clicked, this, Guarded(dialogs_, [this] { btnRozkodujClick(); }));

    // The password over its two buttons, so that the panel fits a narrow window.
    auto *password = new QGridLayout;
    password->setHorizontalSpacing(6);
    password->setVerticalSpacing(6);
    password->addWidget(new QLabel(QStringLiteral("Hasło:"), pnldolny), 0, 0);
    password->addWidget(Edit11, 0, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(btnKoduj);
    buttons->addWidget(btnRozkoduj);
    password->addLayout(buttons, 1, 0, 1, 2);
    // The radio groups come first, then the password grid; the stretch keeps them packed at the
    // left.
    row->addWidget(Radio1);
    row->addWidget(Radio2);
    row->addLayout(password);
    row->addStretch(1);
}

// Builds a fixed 32×30 button on pnlKlawiszy with a drawn glyph and a tooltip. handler is a member
// pointer called through this. The button is not added to a layout here; createButtonPanel does
// that.
QPushButton *TForm2::glyphButton(const char *name, int glyph, const QString &hint, void (TForm2::*handler)())
{
    auto *button = new QPushButton(pnlKlawiszy);
    button->setObjectName(QLatin1String(name));
    button->setIcon(drawGlyph(glyph));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(32, 30);
    button->setToolTip(hint);
    connect(button, &QPushButton::clicked, this, Guarded(dialogs_, [this, handler] { (this->*handler)(); }));
    return button;
}

void TForm2::createButtonPanel()
{
    auto *row = new QHBoxLayout(pnlKlawiszy);
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(2);
    btnWymazuj = new QPushButton(QStringLiteral("Czyść"), pnlKlawiszy);
    btnWymazuj->setObjectName(QStringLiteral("btnWymazuj"));
    btnWymazuj->setToolTip(QStringLiteral("Czyści z tekstu wszystkie pola edycyjne"));
    connect(btnWymazuj, &QPushButton::clicked, this, Guarded(dialogs_, [this] { btnWymazujClick(); }));
    row->addWidget(btnWymazuj);
    // Sets btnWymazuj apart from the record buttons.
    row->addSpacing(12);

    btnPierwszy = glyphButton("btnPierwszy", gFirst, QStringLiteral("Na Pierwszy rekord"), &TForm2::btnPierwszyClick);
    btnPoprzedni = glyphButton("btnPoprzedni", gPrior, QStringLiteral("Poprzedni rekord"), &TForm2::btnPoprzedniClick);
    btnNastepny = glyphButton("btnNastepny", gNext, QStringLiteral("Następny rekord"), &TForm2::btnNastepnyClick);
    btnOstatni = glyphButton("btnOstatni", gLast, QStringLiteral("Na ostatni rekord"), &TForm2::btnOstatniClick);
    btnDodaj = glyphButton("btnDodaj", gAdd, QStringLiteral("Dodaje rekord"), &TForm2::btnDodajClick);
    btnZniszcz = glyphButton("btnZniszcz", gDelete, QStringLiteral("Usuwa zaznaczony rekord"), &TForm2::btnZniszczClick);
    btnZmiana = glyphButton("btnZmiana", gSave, QStringLiteral("Zatwierdza zmiany w tekście rekordu"),
                            &TForm2::btnZmianaClick);
    // Added in the same left-to-right order as the header lists them.
    for (QPushButton *button : {btnPierwszy, btnPoprzedni, btnNastepny, btnOstatni, btnDodaj, btnZniszcz, btnZmiana})
        row->addWidget(button);

    row->addSpacing(16);
    row->addWidget(new QLabel(QStringLiteral("Rekord:"), pnlKlawiszy));
    // "00" is only the starting text until the main window writes the position.
    Label1 = newLabel("Label1", QStringLiteral("00"), pnlKlawiszy);
    row->addWidget(Label1);
    // The stretch pushes btnClose to the right edge.
    row->addStretch(1);
    btnClose = new QPushButton(QStringLiteral("&Zamknij"), pnlKlawiszy);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, Guarded(dialogs_, [this] { btnCloseClick(); }));
    row->addWidget(btnClose);
}

void TForm2::createMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // A command directly on the menu bar, with no drop-down menu.
    mnuDruk22 = bar->addAction(QStringLiteral("&Drukowanie"));
    mnuDruk22->setObjectName(QStringLiteral("mnuDruk22"));
    connect(mnuDruk22, &QAction::triggered, this, Guarded(dialogs_, [this] { mnuDruk22Click(); }));

    QMenu *settings = bar->addMenu(QStringLiteral("&Ustawienia"));
    settings->setObjectName(QStringLiteral("mnuUstawienia"));
    // Adds one named action to the settings menu and connects it to the given member function
    // through Guarded.
    auto item = [this, settings](const char *name, const QString &caption, void (TForm2::*handler)()) {
        QAction *action = settings->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, Guarded(dialogs_, [this, handler] { (this->*handler)(); }));
        return action;
    };
    mnuKolorFormy = item("mnuKolorFormy", QStringLiteral("Kolor Formatki (planszy)"), &TForm2::mnuKolorFormyClick);
    mnuKolorOkien = item("mnuKolorOkien", QStringLiteral("Kolor okien edycji"), &TForm2::mnuKolorOkienClick);
    // The separator keeps the two colour commands apart from the two font commands.
    settings->addSeparator();
    mnuFontyOpisu = item("mnuFontyOpisu", QStringLiteral("Kolor fontów opisów"), &TForm2::mnuFontyOpisuClick);
    mnuFontyEdycji = item("mnuFontyEdycji", QStringLiteral("Kolor i rozmiar fontów pól edycji"),
                          &TForm2::mnuFontyEdycjiClick);
}

// The eight case fields that hold one record. Edit11 is not among them and gets its event filter
// separately in createControls.
QList<QWidget *> TForm2::caseFields() const
{
    return {Edit4, edKlient, Edit5, edKrypto1, edKrypto2, Memo2, Memo3, Memo4};
}

void TForm2::FormCreate()
{
    // The date box's mask admits its ten characters and nothing more.
    edKlient->SetMaxLength(40);
    // The limits are 40 characters for the client, 120 for the case and 20 for each code name.
    Edit5->SetMaxLength(120);
    edKrypto1->SetMaxLength(20);
    edKrypto2->SetMaxLength(20);

    // Whatever the labels say, the window lands on the screen at a size that
    // shows every control.
    setMinimumSize(MinimumSize);
    // Each host label gives one bound, and a label without a number gives the design value: an
    // empty lblSzer yields 613. The minimum size is set first and is also passed to
    // FitWindowBounds.
    PlaceWindow(*this, FitWindowBounds(integerCaption(host_.lblLewa, kDesignLeft),
                                       integerCaption(host_.lblTop, kDesignTop),
                                       integerCaption(host_.lblSzer, kDesignWidth),
                                       integerCaption(host_.lblWys, kDesignHeight), MinimumSize));

    // A first placement of the date row; the next resize places it for good.
    const int half = pnlGorny->width() / 2;
    Edit4->move(half, kFirstRowTop);
    lbl12->move(half - lbl12->width() - 10, kFirstRowTop);
    Edit5->setGeometry(lblSprawa->width() + 10, kSecondRowTop, pnlGorny->width() - lblSprawa->width() - 25,
                       Edit4->height());

    ApplyAppearance();
    update();
}

// Called from eventFilter on each resize of the client. placeTopRow must follow placePanels
// because it reads pnlGorny's new width.
void TForm2::FormResize()
{
    // A row of 23-pixel buttons inside the bar's frame.
    for (QToolBar *bar : {ToolBar1, ToolBar3})
        bar->setFixedHeight(kToolButtonHeight + 4);
    pnl22->setFixedHeight(kStripHeight);
    placePanels();
    placeTopRow();
}

void TForm2::placePanels()
{
    const QWidget *client = centralWidget();
    const int width = client->width();
    const int height = client->height();
    // Worked example for a client 640 high: free = 640 − 112 − 80 − 44 = 404, third = 134 and rest
    // = 136. The remainder of the division goes to pnl2.
    const int free = height - kTopPanelHeight - kLowerPanelHeight - kButtonPanelHeight;
    // A window lower than the fixed panels together leaves the memo panels
    // no room at all, rather than a negative height.
    const int third = std::max(0, free / 3);
    const int rest = std::max(0, free - 2 * third);

    pnlGorny->setGeometry(0, 0, width, kTopPanelHeight);
    pnl1->setGeometry(0, kTopPanelHeight, width, third);
    pnl2->setGeometry(0, kTopPanelHeight + third, width, rest);
    // The lower panels are laid from the bottom edge up. In the example pnlKlawiszy starts at 596,
    // pnldolny at 516 and pnl3 at 382, which is exactly where pnl2 ends (246 + 136).
    int bottom = height - kButtonPanelHeight;
    pnlKlawiszy->setGeometry(0, bottom, width, kButtonPanelHeight);
    bottom -= kLowerPanelHeight;
    pnldolny->setGeometry(0, bottom, width, kLowerPanelHeight);
    bottom -= third;
    pnl3->setGeometry(0, bottom, width, third);
}

void TForm2::placeTopRow()
{
    const int panelLeft = pnlGorny->x();
    const int panelWidth = pnlGorny->width();
    const int fieldHeight = Edit4->height();
    // The heading spans the full panel width, centred by the alignment set in createTopPanel.
    lbl11->setGeometry(0, kHeadingTop, panelWidth, kHeadingHeight);

    // First row: lbl12 at 20, Edit4 10 past it, lblklient 20 past Edit4, then edKlient filling to
    // 25 pixels from the right.
    lbl12->move(panelLeft + 20, kFirstRowTop);
    Edit4->move(lbl12->x() + lbl12->width() + 10, kFirstRowTop);

    lblSprawa->move(panelLeft + 20, kSecondRowTop);
    const int caseLeft = lblSprawa->x() + lblSprawa->width() + 10;
    // With a panel 600 wide and lblSprawa ending at 90, Edit5 starts at 100 and is 475 wide. It
    // takes Edit4's height so both rows match.
    Edit5->setGeometry(caseLeft, kSecondRowTop, panelWidth - caseLeft - 25, fieldHeight);

    lblklient->move(Edit4->x() + Edit4->width() + 20, kFirstRowTop);
    const int clientLeft = lblklient->x() + lblklient->width() + 10;
    edKlient->setGeometry(clientLeft, kFirstRowTop, panelWidth - clientLeft - 25, fieldHeight);
}

// The date box is as wide as a full date in the field font, and the labels of
// the top panel as high as the boxes they name.
void TForm2::fitDateField()
{
    // A line box's size hint is seventeen "x" plus its frame and margins.
    const QSize hint = Edit4->sizeHint();
    const QFontMetrics metrics = Edit4->fontMetrics();
    // chrome is what the hint adds beyond the text. A 140-pixel hint with a 7-pixel "x" gives 140
    // − 119 = 21, so the box is the width of "0000-00-00" plus 21 plus 8 spare.
    const int chrome = hint.width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    Edit4->resize(metrics.horizontalAdvance(QStringLiteral("0000-00-00")) + chrome + 8, hint.height());
    const int fieldHeight = hint.height();
    // The labels take the boxes' height, so their vertically centred text lines up with the text
    // in the boxes.
    for (QLabel *label : {lbl12, lblklient, lblSprawa})
        label->resize(label->sizeHint().width(), fieldHeight);
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    // Only resizes of the client drive FormResize; its other events fall through to the base
    // class.
    if (watched == centralWidget()) {
        if (event->type() == QEvent::Resize)
            RunGuarded(dialogs_, [this] { FormResize(); });
    } else if (event->type() == QEvent::KeyPress) {
        // Only a key pressed and released in the same field counts: the
        // release of the key that opened the window (F2 in the main window)
        // lands in the field that takes the focus, and changes nothing.
        const auto *key = static_cast<QKeyEvent *>(event);
        // A press in another field forgets the keys recorded so far, so keysDown_ only ever holds
        // keys pressed in keysDownIn_.
        if (watched != keysDownIn_) {
            keysDown_.clear();
            keysDownIn_ = watched;
        }
        keysDown_.insert(key->key());
    } else if (event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A key pressed elsewhere, such as F2 in the main window, is either not in the set or was
        // recorded for another object, so its release is ignored.
        if (watched == keysDownIn_ && keysDown_.contains(key->key())) {
            // An auto-repeat release leaves the key in the set, so Edit4KeyUp runs for each repeat
            // while the key is held. The final real release removes it.
            if (!key->isAutoRepeat())
                keysDown_.remove(key->key());
            RunGuarded(dialogs_, [this] { Edit4KeyUp(); });
        }
    }
    // The filter never consumes an event itself, so the fields still get every key and the client
    // still resizes.
    return QMainWindow::eventFilter(watched, event);
}
