// The editor's print command: the case shown, unsaved edits included, is
// composed into the record print window's pages, which the window then shows.
#include <QComboBox>

#include "editor/form2.h"
#include "pages/fdruk.h"
#include "pages/recorddocument.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/screen.h"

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

    TRecordTexts texts;
    texts.Termin = Edit4->Text();
    texts.Klient = edKlient->Text();
    texts.Sprawa = Edit5->Text();
    texts.Opis = Memo2->Text();
    texts.Adres = Memo3->Text();
    texts.Stan = Memo4->Text();
    // A size given in pixels is turned into points at the screen's resolution.
    const QFont memoFont = Memo2->font();
    texts.BodySize = memoFont.pointSize() > 0 ? memoFont.pointSize()
                                              : int(Round(memoFont.pixelSize() * 72.0 / ScreenPixelsPerInch()));
    ComposeRecordDocument(pages, texts);

    printWindow_->SetDocumentClient(texts.Klient);
    dialogs_.ShowModal(*printWindow_);
}
