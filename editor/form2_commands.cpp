// The record editor's commands: closing, clearing, the record buttons and the
// colour and font settings.
#include <QAction>
#include <QCloseEvent>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QToolBar>

#include "editor/form2.h"
#include "platform/commandguard.h"
#include "platform/dialogs.h"
#include "platform/edits.h"
#include "platform/radiogroup.h"

namespace {

const QString kUnsavedQuestion = QStringLiteral("W rekordzie dokonano zmian. Czy chcesz je zapisać? ");
const std::string kDefaultPassword = "zorbe";

// Packs a Qt font and colour into a TFontChoice for the font dialog; Style is a bit set of 1 bold,
// 2 italic, 4 underline and 8 strike-out, so a bold italic font gives 3.
TFontChoice fontChoice(const QFont &font, const QColor &color)
{
    TFontChoice choice;
    choice.Name = font.family();
    // The window's fonts are sized in pixels; the dialog speaks points.
    choice.Size = QFontInfo(font).pointSize();
    choice.Style = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
                   (font.strikeOut() ? 8 : 0);
    choice.Color = QColorToColor(color);
    return choice;
}

} // namespace

void TForm2::closeEvent(QCloseEvent *event)
{
    // FormCloseQuery and FormClose are handed to RunGuardedClose as the two steps of closing,
    // together with the editor's dialogs.
    RunGuardedClose(dialogs_, event, [this] { return FormCloseQuery(); }, [this] { FormClose(); });
}

bool TForm2::FormCloseQuery()
{
    // An unmodified record closes without a question.
    if (!RecordModified)
        return true;
    // Yes keeps the window open: the user saves with the record commands,
    // which close it themselves.
    if (dialogs_.MessageDlg(kUnsavedQuestion, TMsgDlgType::mtConfirmation, TMsgDlgButtons::mbYesNo) ==
        TModalResult::mrYes)
        return false;
    // No discards the edits and lets the close go ahead.
    RecordModified = false;
    return true;
}

void TForm2::FormClose()
{
    // The window's position and size are written into the host's labels as text before the window
    // is hidden.
    host_.lblLewa->setText(QString::number(x()));
    host_.lblTop->setText(QString::number(y()));
    host_.lblSzer->setText(QString::number(width()));
    host_.lblWys->setText(QString::number(height()));
    FormResize();
    host_.Regeneruj1->setEnabled(true);
    // Edit11 goes back to kDefaultPassword each time the window closes.
    Edit11->SetText(kDefaultPassword);
    RecordModified = false;
    // Hidden rather than deleted, so the object and its fields remain for the next time it is
    // shown.
    hide();
}

void TForm2::Edit4KeyUp()
{
    // Sets the flag without checking whether the text changed.
    RecordModified = true;
}

void TForm2::btnPierwszyClick()
{
    // Each record button only forwards to the host's Commands, so the buttons act exactly like the
    // host's own commands.
    host_.Commands->Pierwszy1Click();
}

void TForm2::btnPoprzedniClick()
{
    host_.Commands->Poprzedni1Click();
}

void TForm2::btnNastepnyClick()
{
    host_.Commands->Nastepny1Click();
}

void TForm2::btnOstatniClick()
{
    host_.Commands->Ostatni1Click();
}

void TForm2::btnDodajClick()
{
    host_.Commands->Dodaj1Click();
}

void TForm2::btnZniszczClick()
{
    host_.Commands->Zniszcz1Click();
}

void TForm2::btnZmianaClick()
{
    host_.Commands->Zmiana1Click();
}

void TForm2::btnCloseClick()
{
    // Goes through closeEvent, so unsaved changes are asked about as for any other close.
    close();
}

void TForm2::btnWymazujClick()
{
    // Empties the record's fields; Edit11 is not touched.
    Edit4->Clear();
    for (TEdit *edit : {edKlient, Edit5, edKrypto1, edKrypto2})
        edit->SetText(std::string());
    for (TMemo *memo : {Memo2, Memo3, Memo4})
        memo->Clear();
}

void TForm2::Radio2Click()
{
    // Item 1 masks the text with '*'; any other item passes a null QChar.
    Edit11->SetPasswordChar(Radio2->ItemIndex() == 1 ? QLatin1Char('*') : QChar());
}

void TForm2::mnuKolorFormyClick()
{
    // The dialog opens on pnlGorny's current background; a cancelled dialog changes nothing.
    TColor color = QColorToColor(pnlGorny->palette().color(QPalette::Window));
    if (!dialogs_.ColorDialog(color))
        return;
    setPanelColor(ColorToQColor(color));
    // Kept in the host's Appearance, from which ApplyAppearance sets it again.
    host_.Appearance->EditorPanelColor = color;
}

void TForm2::mnuKolorOkienClick()
{
    // The dialog opens on Memo2's field background, Memo2 standing for all the case fields.
    TColor color = QColorToColor(Memo2->palette().color(QPalette::Base));
    if (!dialogs_.ColorDialog(color))
        return;
    setFieldColor(ColorToQColor(color));
    host_.Appearance->EditorFieldColor = color;
}

void TForm2::mnuFontyOpisuClick()
{
    // The dialog opens on the caption font and its colour, both taken from pnlGorny.
    TFontChoice font = fontChoice(pnlGorny->font(), pnlGorny->palette().color(QPalette::WindowText));
    if (!dialogs_.FontDialog(font))
        return;
    // Only the colour is taken; the face and size of the captions stay.
    const QColor color = ColorToQColor(font.Color);
    // Each of these widgets has only its WindowText role changed.
    for (QWidget *widget : std::initializer_list<QWidget *>{pnlGorny, pnldolny, pnlKlawiszy, pnl22, ToolBar1,
                                                             ToolBar3, lbl11})
        setColorRole(widget, QPalette::WindowText, color);
    host_.Appearance->EditorLabelFontColor = font.Color;
}

void TForm2::mnuFontyEdycjiClick()
{
    // Opens on Memo2's font and text colour, Memo2 standing for all the case fields.
    TFontChoice font = fontChoice(Memo2->font(), Memo2->palette().color(QPalette::Text));
    if (!dialogs_.FontDialog(font))
        return;
    // Colour and size only: the face and style of the fields stay.
    setFieldFontColor(ColorToQColor(font.Color));
    host_.Appearance->EditorFieldFontColor = font.Color;
    setFieldFontSize(font.Size);
    host_.Appearance->EditorFieldFontSize = font.Size;
}

void TForm2::ApplyAppearance()
{
    // Puts every stored appearance value onto the window at once, in the same palette roles the
    // menu commands use.
    const TEditorAppearance &appearance = *host_.Appearance;
    setPanelColor(ColorToQColor(appearance.EditorPanelColor));
    setFieldColor(ColorToQColor(appearance.EditorFieldColor));
    // The labels and radio groups inside the panels take their panel's colour.
    const QColor labelColor = ColorToQColor(appearance.EditorLabelFontColor);
    for (QWidget *widget : panels())
        setColorRole(widget, QPalette::WindowText, labelColor);
    setColorRole(lbl11, QPalette::WindowText, labelColor);
    setFieldFontColor(ColorToQColor(appearance.EditorFieldFontColor));
    setFieldFontSize(appearance.EditorFieldFontSize);
}

QList<QWidget *> TForm2::panels() const
{
    // The six panels that take the panel colour and, in ApplyAppearance, the caption colour.
    return {pnlGorny, pnldolny, pnlKlawiszy, pnl1, pnl2, pnl3};
}

void TForm2::setPanelColor(const QColor &color)
{
    for (QWidget *panel : panels())
        setColorRole(panel, QPalette::Window, color);
}

void TForm2::setFieldColor(const QColor &color)
{
    for (QWidget *field : caseFields())
        setColorRole(field, QPalette::Base, color);
}

void TForm2::setFieldFontColor(const QColor &color)
{
    for (QWidget *field : caseFields())
        setColorRole(field, QPalette::Text, color);
}

void TForm2::setFieldFontSize(int points)
{
    // A size no font can have (a damaged settings file) leaves the fields as they are.
    if (points < 1)
        return;
    // Each field keeps its own face and style; only the point size changes. fitDateField and
    // placeTopRow run once, after every field has its new size.
    for (QWidget *field : caseFields()) {
        QFont font = field->font();
        font.setPointSize(points);
        field->setFont(font);
    }
    fitDateField();
    placeTopRow();
}

void TForm2::setColorRole(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    // Copies the widget's palette and changes one role, so the other roles it had stay as they
    // were.
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}
