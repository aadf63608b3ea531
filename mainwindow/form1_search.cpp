// Finding a phrase in the case list, choosing the list's order, and the
// list's own painting of its data cells.
#include <QAction>
#include <QCheckBox>
#include <QPainter>

#include "mainwindow/finddlg.h"
#include "mainwindow/form1.h"
#include "platform/canvas.h"
#include "platform/edits.h"
#include "platform/qtext.h"
#include "platform/radiogroup.h"

namespace {

const QString kSortRefused =
    QStringLiteral("Sortuję tylko przy zamkniętym oknie Edycja i druk \n\r           Proszę uprzednio zamknij to okno. ");
constexpr int kTerminColumn = 2;
constexpr int kFirstDetailColumn = 5; // the hidden ones: code names, description, address, state
constexpr int kKlientColumn = 3;

} // namespace

void TForm1::showFound(int col, int row)
{
    // Each move runs the grid's click handling, so the found row becomes the
    // current record. A phrase found in a hidden column (code names,
    // description, address, state) makes the row current at its date: moving
    // into the hidden cell would scroll the list sideways past "Termin".
    // The search goes on from the cell found, which the grid remembers.
    G1->SetCol(col < kFirstDetailColumn ? col : kTerminColumn);
    G1->SetRow(row);
    G1->setFocus();
}

void TForm1::Finduj1Click()
{
    struct HideAgain {
        TForm1 *form;
        ~HideAgain() { form->hideDetailColumns(); }
    } hideAgain{this};

    Tfinddlg finddlg(dialogs_, this);
    if (!dialogs_.ShowModal(finddlg))
        return;
    G1->SetKeyType(finddlg.chkLitery->isChecked() ? soStringCaseSensitive : soString);
    G1->SetSearchSubstring(!finddlg.chkSlowa->isChecked());
    SearchByRows = finddlg.RadioGroup1->ItemIndex() == 0;
    const std::string phrase = finddlg.Search->Text();
    int col = -1, row = -1;
    if (G1->FindFirst(phrase, SearchByRows, col, row)) {
        showFound(col, row);
        FindujNast->setEnabled(true);
    } else {
        FindujNast->setEnabled(false);
        G1->setFocus();
        dialogs_.ShowMessage(QStringLiteral("Frazy   \"") + toQString(phrase) + QStringLiteral("\"   nie znalazłem"));
    }
}

void TForm1::FindujNastClick()
{
    int col = -1, row = -1;
    if (G1->FindNext(col, row)) {
        showFound(col, row);
        return;
    }
    FindujNast->setEnabled(false);
    G1->setFocus();
    dialogs_.ShowMessage(QStringLiteral("Takiej frazy już nie znalazłem"));
    hideDetailColumns();
}

void TForm1::sortBy(int sortMode)
{
    if (editorShown()) {
        dialogs_.MessageDlg(kSortRefused, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK);
        return;
    }
    SortMode = sortMode;
    markSortColumn(); // also ascending
    ReloadCaseList();
    ApplyRowHeights();
}

void TForm1::mnuSortuj2Click()
{
    sortBy(2);
}

void TForm1::mnuSortuj3Click()
{
    sortBy(3);
}

void TForm1::mnuSortuj4Click()
{
    sortBy(4);
}

void TForm1::G1DrawCell(int col, int row, const QRect &rect, TGridDrawState)
{
    QPainter *canvas = G1->Canvas();
    if (!canvas)
        return;
    if (col == kKlientColumn) {
        canvas->setBrush(ColorToQColor(clYellow));
        canvas->setPen(ColorToQColor(clRed));
    }
    if (col > 0 && row > 0)
        TextRect(*canvas, rect, rect.left(), rect.top(), G1->Cells(col, row));
}
