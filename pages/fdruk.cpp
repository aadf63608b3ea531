/*
 * Builds the print preview dialog: a TPages view fills the window above a fixed 41-pixel panel of
 * buttons, a page label and a scale box, all placed at fixed pixel positions. Every handler is
 * wrapped with Guarded or RunGuarded around dialogs_. Each activation of the window resets the
 * scale to 50%. Paging, printing through the print dialog and saving a PDF all act on Pages1,
 * whose page count bounds the print range and enables saving.
 */
#include "pages/fdruk.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/clock.h"
#include "platform/datetime.h"
#include "platform/colors.h"
#include "platform/commandguard.h"
#include "platform/dialogs.h"
#include "platform/qtext.h"
#include "platform/waitcursor.h"

namespace {

// Listed in the same order as the scale box's items: item i of ComboBox1 applies kZooms[i], so the
// two lists must change together.
const int kZooms[] = {200, 150, 100, 75, 50, 25};

// A pixel size rather than a point size keeps the text the same height whatever the screen's
// resolution.
QFont arialBold(int pixels)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// Without autofill the palette's Window colour is not painted behind a child widget.
void setBackground(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

// An 18 x 18 arrow for the page buttons.
QIcon arrow(bool left)
{
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    // The tip sits at x 4 (left) or x 14 (right) and the base spans y 2 to 16, so both arrows
    // centre on row 9.
    const QPolygon shape = left ? QPolygon({QPoint(4, 9), QPoint(13, 2), QPoint(13, 16)})
                                : QPolygon({QPoint(14, 9), QPoint(5, 2), QPoint(5, 16)});
    p.drawPolygon(shape);
    return QIcon(pixmap);
}

} // namespace

TFDruk::TFDruk(Printer &printer, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent)
    , printer_(printer)
    , dialogs_(dialogs)
{
    setObjectName(QStringLiteral("FDruk"));
    setWindowTitle(QStringLiteral("Podgląd i druk rekordu"));
    setGeometry(445, 170, 638, 684);
    setBackground(this, ColorToQColor(clSilver));
    setFont(arialBold(16));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Pages1 and the panel are children of the dialog, so Qt deletes them with it and the default
    // destructor needs nothing more.
    Pages1 = new TPages(printer_, this);
    Pages1->setObjectName(QStringLiteral("Pages1"));
    Pages1->SetColor(QColor(128, 128, 128)); // grey
    TPageFontSpec font = Pages1->Font();
    font.Name = QStringLiteral("Courier New");
    font.Size = 12; // 16 pixels on a 96-ppi screen
    Pages1->SetFont(font);
    Pages1->horizontalScrollBar()->setSingleStep(10);
    Pages1->verticalScrollBar()->setSingleStep(10);
    Pages1->OnPreviewPageChanged = [this] { Pages1PreviewPageChanged(); };
    Pages1->OnZoomChanged = [this](int zoom, TZoomStatus status) { Pages1ZoomChanged(zoom, status); };
    layout->addWidget(Pages1, 1);
    createPanel();
    layout->addWidget(Panel1);

    // Collate and PrintRange are set only here; btnDrukClick sets the range, copies and limits
    // again before each print.
    PrintDialog1.Collate = true;
    PrintDialog1.Copies = 1;
    PrintDialog1.PageNumbersEnabled = true;
    PrintDialog1.PrintRange = TPrintRange::prPageNums;
    PrintDialog1.MinPage = 1;
}

TFDruk::~TFDruk() = default;

void TFDruk::createPanel()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(41);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setBackground(Panel1, ColorToQColor(clSilver));
    Panel1->setFont(arialBold(13));

    // Every button sits at y 8 with height 25 in the 41-pixel panel; only x and width differ.
    auto button = [this](const char *name, const QString &caption, const QString &hint, int x, int width) {
        auto *b = new QPushButton(caption, Panel1);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        b->setGeometry(x, 8, width, 25);
        return b;
    };
    btnDruk = button("btnDruk", QStringLiteral("&Druk"), QStringLiteral("Rozpoczyna druk"), 32, 75);
    connect(btnDruk, &QPushButton::clicked, this, Guarded(dialogs_, [this] { btnDrukClick(); }));

    lblPage = new QLabel(Panel1);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lblPage->setGeometry(132, 12, 90, 17);

    btnPoprzednia = button("btnPoprzednia", QString(), QStringLiteral("Poprzednia strona"), 224, 25);
    btnPoprzednia->setIcon(arrow(true));
    btnNastepna = button("btnNastepna", QString(), QStringLiteral("Następna strona"), 254, 25);
    btnNastepna->setIcon(arrow(false));
    // Both arrow buttons share one handler, which tells them apart by the button pointer it is
    // passed.
    for (QPushButton *b : {btnPoprzednia, btnNastepna})
        connect(b, &QPushButton::clicked, this, Guarded(dialogs_, [this, b] { btnPoprzedniaClick(b); }));

    StaticText1 = new QLabel(QStringLiteral("Rozmiar:"), Panel1);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(312, 12, 62, 17);

    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setToolTip(QStringLiteral("Ustawia skalę podglądu"));
    ComboBox1->addItems({QStringLiteral("200%"), QStringLiteral("150%"), QStringLiteral("100%"), QStringLiteral("75%"),
                         QStringLiteral("50%"), QStringLiteral("25%")});
    ComboBox1->setGeometry(376, 9, 80, 23);
    // Choosing the item already shown applies its scale again.
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, Guarded(dialogs_, [this] { ComboBox1Change(); }));

    btnZamknij = button("btnZamknij", QStringLiteral("&Zamknij"), QStringLiteral("Zamyka to okno"), 472, 75);
    connect(btnZamknij, &QPushButton::clicked, this, Guarded(dialogs_, [this] { btnZamknijClick(); }));
    btnPdf = button("btnPdf", QStringLiteral("PDF"), QStringLiteral("Zapisuje dokument do pliku PDF"), 556, 60);
    connect(btnPdf, &QPushButton::clicked, this, Guarded(dialogs_, [this] { btnPdfClick(); }));
}

// Runs on every activation, not only the first show, so returning to this window from another one
// also resets the scale; the event then goes on to QDialog as usual.
bool TFDruk::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        RunGuarded(dialogs_, [this] { FormActivate(); });
    return QDialog::event(event);
}

void TFDruk::FormActivate()
{
    // 50 is kZooms[4], matching index 4 set next; setCurrentIndex does not emit activated, so
    // ComboBox1Change does not run again.
    Pages1->SetZoom(50);
    ComboBox1->setCurrentIndex(4);
}

void TFDruk::ComboBox1Change()
{
    const int index = ComboBox1->currentIndex();
    // Bounds the index to kZooms' six entries; currentIndex is -1 when nothing is selected.
    if (index < 0 || index > 5)
        return;
    Pages1->SetZoom(kZooms[index]);
    // repaint paints at once rather than queuing, so the new scale shows on both the view and its
    // page box before the handler returns.
    Pages1->viewport()->repaint();
    Pages1->PageBox()->repaint();
}

void TFDruk::Pages1ZoomChanged(int, TZoomStatus)
{
    // The scale box keeps showing the scale chosen in it last.
}

void TFDruk::Pages1PreviewPageChanged()
{
    // For example, PreviewPage 2 with PageCount 5 shows "Strona 2 z 5".
    lblPage->setText(QStringLiteral("Strona %1 z %2").arg(Pages1->PreviewPage()).arg(Pages1->PageCount()));
}

void TFDruk::btnPoprzedniaClick(QPushButton *sender)
{
    // The page change and the scroll back to the top-left corner are made while redraw is
    // suspended, and show as one update afterwards.
    Pages1->SuspendRedraw();
    Pages1->SetPreviewPage(Pages1->PreviewPage() + (sender == btnPoprzednia ? -1 : 1));
    Pages1->SetHorzPosition(0);
    Pages1->SetVertPosition(0);
    Pages1->ResumeRedraw();
    Pages1->viewport()->update();
    Pages1->PageBox()->update();
}

void TFDruk::btnDrukClick()
{
    // The range is reset every time to the whole document, e.g. pages 1 to 5 of a 5-page case,
    // with one copy.
    PrintDialog1.PageNumbersEnabled = true;
    PrintDialog1.SelectionEnabled = true;
    PrintDialog1.MinPage = 1;
    PrintDialog1.MaxPage = Pages1->PageCount();
    PrintDialog1.FromPage = 1;
    PrintDialog1.ToPage = Pages1->PageCount();
    PrintDialog1.Copies = 1;
    // Cancelling the print dialog leaves the preview open; only a finished print closes it.
    if (!dialogs_.PrintDialog(printer_, PrintDialog1))
        return;
    {
        // The wait cursor lives in this block only, so it is gone before the window closes.
        const TWaitCursor wait;
        Pages1->PrintPages(PrintDialog1.FromPage, PrintDialog1.ToPage);
    }
    close();
}

void TFDruk::btnZamknijClick()
{
    close();
}

QString TFDruk::PdfFileName() const
{
    // simplified trims the ends and collapses inner whitespace; control characters and the
    // characters in forbidden then become underscores. For example, " Firma A/B. " becomes "Firma
    // A_B." and then "Firma A_B".
    QString name = toQString(client_).simplified();
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar &ch : name)
        if (ch < QChar(0x20) || forbidden.contains(ch))
            ch = QLatin1Char('_');
    // Windows drops trailing dots and spaces from file names, so they are removed here.
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    // A client name that is empty, or nothing but dots, falls back to this word.
    if (name.isEmpty())
        name = QStringLiteral("Sprawa");
    return name + QLatin1Char(' ') + toQString(FormatDateTime("yyyy-mm-dd", Today())) +
           QStringLiteral(".pdf");
}

void TFDruk::btnPdfClick()
{
    // With no pages there is nothing to save, and SaveToPdf would throw.
    if (Pages1->PageCount() == 0)
        return;
    TFileDialogRequest request;
    request.Filter = QStringLiteral("Dokumenty PDF (*.pdf)|*.pdf");
    request.FileName = PdfFileName();
    request.DefaultExt = QStringLiteral(".pdf");
    QString fileName;
    if (!dialogs_.SaveFileDialog(request, fileName))
        return;
    // The user is asked only when the file already exists; any answer but Yes cancels without
    // writing.
    if (QFile::exists(fileName) &&
        dialogs_.MessageDlg(QStringLiteral("Plik ") + fileName + QStringLiteral(" już istnieje.\nZastąpić go?"),
                            TMsgDlgType::mtConfirmation, TMsgDlgButtons::mbYesNo) != TModalResult::mrYes)
        return;
    const TWaitCursor wait;
    // The PDF's title carries the client name set by SetDocumentClient, unconverted from client_.
    Pages1->SaveToPdf(fileName, QStringLiteral("Dane Szczegółowe Sprawy - ") + toQString(client_));
}
