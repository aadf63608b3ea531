// TPokazuj, "Podgląd i druk": layout of the window and its handlers.
#include "grid/pokazuj.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "grid/fajny.h"
#include "platform/colors.h"
#include "platform/commandguard.h"
#include "platform/dialogs.h"
#include "platform/edits.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/qtext.h"
#include "resources/resources.h"

namespace {

// Creates a tool button owned by parent at a fixed position inside the panel, with no layout
// involved. The icon comes from the Qt resource path ":/" followed by the given name. A flat
// button uses auto-raise, so its frame shows only while the mouse is over it.
QToolButton *iconButton(QWidget *parent, const char *name, const char *icon, const QRect &bounds, bool flat,
                        const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(bounds);
    // A name with no matching resource gives a null pixmap, and the button then shows no icon
    // instead of failing.
    button->setIcon(QIcon(QPixmap(QStringLiteral(":/") + QLatin1String(icon))));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(flat);
    button->setToolTip(hint);
    return button;
}

// Builds a frameless list at fixed bounds, tinted through the palette's Base colour, with one row
// per text in the given order. The row index is what marginSetting, headerSetting and kLogoItem
// rely on.
QListWidget *listBox(QWidget *parent, const char *name, const QRect &bounds, const QColor &color,
                     const QStringList &items)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(bounds);
    list->setFrameShape(QFrame::NoFrame);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, color);
    list->setPalette(palette);
    for (const QString &text : items) {
        auto *item = new QListWidgetItem(text, list);
        // Every row is 16 pixels high and as wide as the list, so the eight Margins rows and five
        // Headers rows fit their fixed heights.
        item->setSizeHint(QSize(bounds.width(), 16));
    }
    return list;
}

// The setting a Margins item edits.
int &marginSetting(TPrintOptions &o, int item)
{
    // The cases follow the order of the Margins rows built in the constructor. Index 7, and any
    // index past 6, lands on FooterSize, so callers check for a negative row before calling. The
    // result is a reference, so the same call both reads and assigns.
    switch (item) {
    case 0: return o.MarginTop;
    case 1: return o.PageTitleMargin;
    case 2: return o.MarginLeft;
    case 3: return o.MarginRight;
    case 4: return o.MarginBottom;
    case 5: return o.Leftpadding;
    case 6: return o.HeaderSize;
    default: return o.FooterSize;
    }
}

// The text setting a Headers item edits (item 4, the logo, is a file name).
std::string &headerSetting(TPrintOptions &o, int item)
{
    // Rows 0 to 2 map directly. The default covers row 3 and every other index, so the logo row
    // must be handled before this is called, as HeadersClick and HeaderChange do.
    switch (item) {
    case 0: return o.PageTitle;
    case 1: return o.PageFooter;
    case 2: return o.DateFormat;
    default: return o.TimeFormat;
    }
}

// Index of "Logo (obraz)" in the Headers list. That row edits the QString Logo instead of a
// std::string setting.
constexpr int kLogoItem = 4;

} // namespace

// ---- Spin buttons and the picture -----------------------------------------------------

TUpDown::TUpDown(QWidget *parent, QLineEdit *associate, int min, int max, int position)
    : QWidget(parent), associate_(associate), min_(min), max_(max), position_(position)
{
    // Stacks an up button (+1) and a down button (-1) with no margins or spacing, so together they
    // fill the widget's height.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int delta : {1, -1}) {
        auto *button = new QToolButton(this);
        button->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
        button->setObjectName(delta > 0 ? QStringLiteral("up") : QStringLiteral("down"));
        // Auto-repeat emits clicked again and again while a button is held, so holding it keeps
        // stepping.
        button->setAutoRepeat(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(button, &QToolButton::clicked, this, [this, delta] { Step(delta); });
        column->addWidget(button);
    }
}

void TUpDown::Step(int delta)
{
    // Starts from the edit's current text, not from position_, so a typed value counts. Text that
    // is not a number falls back to the last position. For example, with max 1000, "998" plus 1
    // gives 999, and "abc" with position_ 5 gives 6. Setting the text fires textChanged, which
    // runs the dialog's change handler.
    position_ = std::clamp(StrToIntDef(fromQString(associate_->text()), position_) + delta, min_, max_);
    associate_->setText(QString::number(position_));
}

void TPreviewImage::mousePressEvent(QMouseEvent *event)
{
    // QLabel handles the press first. OnClick runs only for the left button, and only when a
    // handler has been set.
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && OnClick)
        OnClick();
}

// ---- The window -------------------------------------------------------------------------

TPokazuj::TPokazuj(Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), dialogs_(dialogs)
{
    // Called before any icon below is loaded from its resource path.
    initTemidorResources();
    setObjectName(QStringLiteral("Pokazuj"));
    setWindowTitle(QStringLiteral("Podgląd i druk"));
    // Only a starting geometry: FormShow later moves the window to the top-left of the primary
    // screen's available area.
    setGeometry(230, 92, 780, 560);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorToQColor(clBtnShadow));
    setPalette(palette);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);

    // The 162-pixel panel on the left holds every control at absolute positions. The scroll area
    // gets stretch 1 and takes all remaining width.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedWidth(162);
    row->addWidget(Panel1);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::StyledPanel);
    ScrollBox1->setFrameShadow(QFrame::Sunken);
    ScrollBox1->setBackgroundRole(QPalette::Window);
    ScrollBox1->setMinimumSize(602, 521);
    row->addWidget(ScrollBox1, 1);
    PreviewImage = new TPreviewImage(ScrollBox1);
    PreviewImage->setObjectName(QStringLiteral("PreviewImage"));
    PreviewImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox1->setWidget(PreviewImage);
    // The scroll area never resizes the label. showImage sizes the label to its image, so a large
    // preview scrolls instead of shrinking.
    ScrollBox1->setWidgetResizable(false);

    Header = new TEdit(dialogs_, Panel1);
    Header->setObjectName(QStringLiteral("Header"));
    Header->setGeometry(7, 18, 114, 24);
    Header->setText(QStringLiteral("Szanowny"));
    btnpic = iconButton(Panel1, "btnpic", "PICTURE", QRect(130, 18, 25, 25), true,
                        QStringLiteral("Załadowuje obraz jako Logo"));
    // Stays disabled until HeadersClick selects the logo row.
    btnpic->setEnabled(false);
    Headers = listBox(Panel1, "Headers", QRect(7, 63, 146, 90), QColor(206, 250, 253),
                      {QStringLiteral("Tekst nagłówka"), QStringLiteral("Tekst stopki"), QStringLiteral("Format daty"),
                       QStringLiteral("Format czasu"), QStringLiteral("Logo (obraz)")});

    Margin = new QLineEdit(QStringLiteral("0"), Panel1);
    Margin->setObjectName(QStringLiteral("Margin"));
    Margin->setGeometry(8, 164, 38, 24);
    Margin->setFrame(false);
    Margin->setToolTip(QStringLiteral("Aktualna wartosc wybranej niżej pozycji"));
    // Spins the selected margin setting within 0 to 1000.
    UpDown1 = new TUpDown(Panel1, Margin, 0, 1000, 0);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(46, 164, 15, 24);
    ckborders = new QCheckBox(QStringLiteral("Ramki"), Panel1);
    ckborders->setObjectName(QStringLiteral("ckborders"));
    ckborders->setGeometry(74, 174, 79, 14);
    ckborders->setChecked(true);
    ckborders->setToolTip(QStringLiteral("Ramki widoczne / niewidoczne"));
    Margins = listBox(Panel1, "Margins", QRect(7, 205, 148, 140), QColor(255, 255, 200),
                      {QStringLiteral("Margines Górny"), QStringLiteral("Margines Nagłówka"),
                       QStringLiteral("Margines Lewy"), QStringLiteral("Margines Prawy"),
                       QStringLiteral("Margines Dolny"), QStringLiteral("Znaki w ramkach"),
                       QStringLiteral("Rozmiar Nagłówka"), QStringLiteral("Rozmiar Stopki")});
    cklive = new QCheckBox(QStringLiteral("Aktualizuj stronę"), Panel1);
    cklive->setObjectName(QStringLiteral("cklive"));
    cklive->setGeometry(7, 362, 138, 14);
    cklive->setChecked(true);
    cklive->setToolTip(QStringLiteral("zawsze aktualny wygląd strony"));

    EditPage = new QLineEdit(QStringLiteral("1"), Panel1);
    EditPage->setObjectName(QStringLiteral("EditPage"));
    EditPage->setGeometry(8, 388, 38, 24);
    EditPage->setFrame(false);
    EditPage->setToolTip(QStringLiteral("Aktualnie widoczna strona bazy"));
    // Spins the preview page within 1 to 1000, starting at 1.
    UpDown2 = new TUpDown(Panel1, EditPage, 1, 1000, 1);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    UpDown2->setGeometry(46, 388, 15, 24);
    lblpages = new QLabel(QStringLiteral("strona"), Panel1);
    lblpages->setObjectName(QStringLiteral("lblpages"));
    lblpages->setGeometry(70, 392, 75, 16);

    btnShow = iconButton(Panel1, "btnShow", "ZOOM", QRect(12, 429, 25, 25), false,
                         QStringLiteral("Pokaż w naturalnym rozmiarze"));
    btnfull = iconButton(Panel1, "btnfull", "FULLPAGE", QRect(45, 429, 25, 25), true,
                         QStringLiteral("Podgląd całej strony"));
    btnsetup = iconButton(Panel1, "btnsetup", "PRINTERSETUP", QRect(79, 429, 25, 25), true,
                          QStringLiteral("Ustawienie drukarki"));
    btnprint = iconButton(Panel1, "btnprint", "PRINTER", QRect(114, 429, 25, 25), true, QStringLiteral("Druk"));
    btnClose = new QPushButton(QStringLiteral("&Zamknij"), Panel1);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(32, 480, 97, 28);
    btnClose->setToolTip(QStringLiteral("Zamyka to okno"));
    btnClose->setAutoDefault(false);
    // Beside the close button, the one free place of the panel's grid.
    btnpdf = iconButton(Panel1, "btnpdf", "PDFFILE", QRect(134, 481, 25, 25), true,
                        QStringLiteral("Zapisuje całą listę do pliku PDF"));

    // Connects a signal to a member handler through guarded, so whatever the handler throws is
    // reported through RunGuarded. Signal arguments are dropped; each handler reads the widget
    // state itself.
    auto on = [this](auto *sender, auto signal, void (TPokazuj::*handler)()) {
        connect(sender, signal, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    // setText calls in FormShow, HeadersClick and MarginsClick fire these connections too. The
    // value just shown is then written back, and a live preview is redrawn.
    on(Header, &QLineEdit::textChanged, &TPokazuj::HeaderChange);
    on(Headers, &QListWidget::currentRowChanged, &TPokazuj::HeadersClick);
    on(Margin, &QLineEdit::textChanged, &TPokazuj::SpinMarginChange);
    on(Margins, &QListWidget::currentRowChanged, &TPokazuj::MarginsClick);
    on(EditPage, &QLineEdit::textChanged, &TPokazuj::SpinPageChange);
    on(ckborders, &QCheckBox::toggled, &TPokazuj::ckbordersClick);
    on(cklive, &QCheckBox::toggled, &TPokazuj::ckliveClick);
    on(btnpic, &QToolButton::clicked, &TPokazuj::btnpicClick);
    on(btnShow, &QToolButton::clicked, &TPokazuj::Refresh);
    on(btnfull, &QToolButton::clicked, &TPokazuj::btnfullClick);
    on(btnsetup, &QToolButton::clicked, &TPokazuj::btnsetupClick);
    on(btnprint, &QToolButton::clicked, &TPokazuj::btnprintClick);
    on(btnpdf, &QToolButton::clicked, &TPokazuj::btnpdfClick);
    on(btnClose, &QPushButton::clicked, &TPokazuj::btnCloseClick);
    PreviewImage->OnClick = [this] { guarded([this] { PreviewImageClick(); }); };
}

// The one route by which every handler runs, so failures are reported through dialogs_.
void TPokazuj::guarded(const std::function<void()> &handler)
{
    RunGuarded(dialogs_, handler);
}

void TPokazuj::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only a show requested by the program reloads the controls, so restoring the window
    // does not reset the page or the selected rows.
    if (!event->spontaneous())
        guarded([this] { FormShow(); });
}

void TPokazuj::showImage(const QImage &image)
{
    // The label is resized as well, because the scroll area does not resize its widget.
    PreviewImage->setPixmap(QPixmap::fromImage(image));
    PreviewImage->resize(image.size());
}

void TPokazuj::Refresh()
{
    // Without a grid there is nothing to render, and the current picture stays.
    if (!grid_)
        return;
    // PrintImage keeps the unscaled rendering. The fit and zoom views are always resampled from
    // it, never from a picture already shrunk.
    PrintImage = grid_->RenderPreviewImage();
    showImage(PrintImage);
}

void TPokazuj::refreshIfLive()
{
    if (cklive->isChecked())
        Refresh();
}

void TPokazuj::FormShow()
{
    // The move happens even without a grid. A null primary screen skips it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());
    if (!grid_)
        return;
    TPrintOptions &o = grid_->PrintOptions();
    // Set before the first Headers row is chosen, so HeaderChange may run with no row selected and
    // write nothing.
    Header->setText(toQString(o.PageTitle));
    Headers->setCurrentRow(0);
    Margin->setText(QString::number(o.MarginTop));
    Margins->setCurrentRow(0);
    lblpages->setText(QStringLiteral("strona z ") + QString::number(grid_->CountPages()));
    // Resets the preview to page 1 to match the EditPage text set next.
    o.PreviewPage = 1;
    EditPage->setText(QStringLiteral("1"));
    ckborders->setChecked(o.BorderStyle == bsSingle);
}

void TPokazuj::HeadersClick()
{
    const int item = Headers->currentRow();
    if (item < 0 || !grid_)
        return;
    // Disabled first, so leaving the logo row always disables the button again.
    btnpic->setEnabled(false);
    TPrintOptions &o = grid_->PrintOptions();
    // The logo row shows the file name held as a QString; the other rows convert their std::string
    // setting.
    Header->setText(item == kLogoItem ? o.Logo : toQString(headerSetting(o, item)));
    if (item == kLogoItem)
        btnpic->setEnabled(true);
}

void TPokazuj::HeaderChange()
{
    const int item = Headers->currentRow();
    if (item < 0 || !grid_)
        return;
    TPrintOptions &o = grid_->PrintOptions();
    if (item == kLogoItem)
        o.Logo = Header->text();
    else
        headerSetting(o, item) = Header->Text();
    refreshIfLive();
}

void TPokazuj::MarginsClick()
{
    const int item = Margins->currentRow();
    if (item >= 0 && grid_)
        Margin->setText(QString::number(marginSetting(grid_->PrintOptions(), item)));
}

void TPokazuj::SpinMarginChange()
{
    const int value = StrToInt(fromQString(Margin->text()));
    const int item = Margins->currentRow();
    // Each change, typed or spun, goes straight into the selected margin setting.
    if (item >= 0 && grid_)
        marginSetting(grid_->PrintOptions(), item) = value;
    refreshIfLive();
}

void TPokazuj::SpinPageChange()
{
    const int value = StrToInt(fromQString(EditPage->text()));
    if (grid_)
        grid_->PrintOptions().PreviewPage = value;
    refreshIfLive();
}

void TPokazuj::ckbordersClick()
{
    if (grid_)
        grid_->PrintOptions().BorderStyle = ckborders->isChecked() ? bsSingle : bsNone;
    refreshIfLive();
}

void TPokazuj::ckliveClick()
{
    // Switching live updating on redraws at once, so the preview catches up with changes made
    // while it was off. Switching it off leaves the picture as it is.
    if (cklive->isChecked())
        Refresh();
}

void TPokazuj::btnsetupClick()
{
    if (!grid_ || !grid_->GridPrinter())
        return;
    Printer &printer = *grid_->GridPrinter();
    if (!dialogs_.PrinterSetupDialog(printer))
        return;
    // Only after the setup dialog is accepted is its orientation copied into the print options.
    // The page count is then recounted under the new orientation.
    grid_->PrintOptions().Orientation = printer.Orientation();
    lblpages->setText(QStringLiteral("strona z ") + QString::number(grid_->CountPages()));
    refreshIfLive();
}

void TPokazuj::btnpicClick()
{
    TFileDialogRequest request;
    request.Filter = QStringLiteral("Pliki - Bitmapy (*.BMP)|*.bmp");
    request.Title = QStringLiteral("Otwarcie obrazu dla Logo");
    QString fileName;
    // The logo is taken only if the logo row is still selected when the dialog closes.
    if (!dialogs_.OpenPictureDialog(request, fileName) || Headers->currentRow() != kLogoItem || !grid_)
        return;
    Header->setText(fileName);
    grid_->PrintOptions().Logo = fileName;
}

void TPokazuj::btnprintClick()
{
    if (grid_)
        grid_->Print();
}

void TPokazuj::showResampled(int width)
{
    // The height keeps the aspect ratio: a 1000×1414 PrintImage shown 500 wide becomes 500×707.
    // Each side is at least 1 pixel.
    const int height = int(Round(width * (double(PrintImage.height()) / PrintImage.width())));
    QImage resampled(std::max(1, width), std::max(1, height), QImage::Format_RGB888);
    // The source is converted to the same RGB888 format as the target before resampling.
    TFajny::ResampleBitmap(PrintImage.convertToFormat(QImage::Format_RGB888), resampled);
    showImage(resampled);
}

void TPokazuj::btnfullClick()
{
    // Fits the whole page to the width of the visible viewport.
    if (!PrintImage.isNull())
        showResampled(ScrollBox1->viewport()->width());
}

void TPokazuj::PreviewImageClick()
{
    if (PrintImage.isNull())
        return;
    const int shown = PreviewImage->width();
    const int natural = PrintImage.width();
    // Each click enlarges by a quarter until the width passes 80% of natural, then shows the
    // natural size. With a natural width of 1000: 500, 625, 781, 976, then 1000.
    if (shown > Round(natural * 0.8)) {
        showImage(PrintImage);
        return;
    }
    // This equals shown / 0.8, rounded.
    showResampled(int(Round((double(shown) / natural / 0.8) * natural)));
}

void TPokazuj::btnpdfClick()
{
    if (!grid_)
        return;
    TFileDialogRequest request;
    request.Filter = QStringLiteral("Dokumenty PDF (*.pdf)|*.pdf");
    request.DefaultExt = QStringLiteral(".pdf");
    request.FileName = QStringLiteral("lista.pdf");
    QString fileName;
    if (!dialogs_.SaveFileDialog(request, fileName))
        return;
    // A long list takes a while: the pages written so far show, and the
    // user may stop (the unfinished file is removed).
    QProgressDialog progress(QStringLiteral("Zapisywanie listy do pliku PDF…"), QStringLiteral("Anuluj"), 0, 1, this);
    progress.setObjectName(QStringLiteral("PdfProgress"));
    progress.setWindowModality(Qt::WindowModal);
    // The progress window appears only if saving takes longer than half a second. It blocks just
    // this window.
    progress.setMinimumDuration(500);
    // The callback is told the page just written and the total. It returns false once the user
    // cancels, asking SaveToPdf to stop.
    const int pages = grid_->SaveToPdf(fileName, [&progress](int page, int total) {
        progress.setMaximum(total);
        progress.setValue(page);
        return !progress.wasCanceled();
    });
    // Hides the progress window before the result message appears.
    progress.reset();
    // A result of 0 pages ends quietly, with no message.
    if (pages == 0)
        return;
    dialogs_.MessageDlg(QStringLiteral("Lista zapisana do pliku „%1” (stron: %2).").arg(fileName).arg(pages),
                        TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK);
}

void TPokazuj::btnCloseClick()
{
    // Closes the dialog with an accepted result.
    accept();
}
