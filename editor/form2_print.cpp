// The editor's print command: the case shown, unsaved edits included, is
// composed into the record print window's pages, which the window then shows.
#include <QComboBox>

#include "editor/form2.h"
#include "pages/fdruk.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/qtext.h"
#include "platform/screen.h"

namespace {

std::string text(const char *utf8)
{
    return fromQString(QString::fromUtf8(utf8));
}

} // namespace

void TForm2::SetPrintWindow(TFDruk *window)
{
    printWindow_ = window;
}

void TForm2::mnuDruk22Click()
{
    if (!printWindow_)
        return;
    TPages &pages = *printWindow_->Pages1;
    pages.SetZoom(50);
    printWindow_->ComboBox1->setCurrentIndex(4);
    pages.StartDocument();
    int width = 0, height = 0;
    pages.GetPageSizeMM(width, height);
    const int half = width / 2;
    pages.SetMarginsMM(20, 25, 20, 15);

    TPageFontSpec title = pages.Font();
    title.Name = QStringLiteral("Arial");
    title.Size = 20;
    title.Bold = true;
    title.Italic = title.Underline = title.StrikeOut = false;
    title.Color = Qt::black;
    pages.SetFont(title);
    pages.WriteTextAt(text("Dane Szczegółowe Sprawy"), half - 40);

    // The body takes the description's size; a size given in pixels is
    // turned into points at the screen's resolution.
    const QFont memoFont = Memo2->font();
    const int bodySize = memoFont.pointSize() > 0
                             ? memoFont.pointSize()
                             : int(Round(memoFont.pixelSize() * 72.0 / ScreenPixelsPerInch()));
    pages.SetFontSize(bodySize);
    pages.SkipLines(3);
    pages.WriteTextAt(text("Termin sprawy:  ") + Edit4->Text() + text("     Klient:  ") + edKlient->Text(), 55);
    pages.SkipLines(2);
    pages.WriteTextAt(text("Sprawa:   ") + Edit5->Text(), 20);
    pages.SkipLines(2);
    pages.WriteTextAt(text("Opis sprawy: "), 20);
    pages.SkipLines(1);
    pages.NewLine();
    pages.WriteText(Memo2->Text());
    pages.SkipLines(2);
    pages.WriteTextAt(text("Adres klienta i dane pomocnicze: "), 20);
    pages.SkipLines(3);
    pages.WriteText(Memo3->Text());
    pages.SkipLines(2);
    pages.WriteTextAt(text("Stan sprawy: "), 20);
    pages.SkipLines(2);
    pages.WriteText(Memo4->Text());
    pages.SetFontSize((bodySize / 4) * 3);
    pages.AddFooterLine(text("Strona <<pagenumber>>"), half - 10);
    pages.FinishDocument();

    printWindow_->SetDocumentClient(edKlient->Text());
    dialogs_.ShowModal(*printWindow_);
}
