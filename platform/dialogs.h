#pragma once
// Every modal interaction of the program goes through Dialogs, so that windows
// can be driven by tests without a screen or a person: QtDialogs shows Qt's
// boxes, the test suite installs a scripted implementation.
#include <QString>
#include <QStringList>

#include "platform/colors.h"
#include "platform/printer.h"

class QDialog;
class QWidget;

// A font as the settings file and the font dialog hold it.
struct TFontChoice {
    QString Name;
    int Size = 10;  // points
    int Style = 0;  // bits: 1 bold, 2 italic, 4 underline, 8 strike-out
    TColor Color = clBlack;
};

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum class TMsgDlgButtons { mbOK, mbYesNo, mbYesNoCancel };
enum class TModalResult { mrNone, mrOk, mrCancel, mrYes, mrNo };

// How an open or save dialog starts. Filter is in the classic form
// "Description|pattern|Description|pattern"; DefaultExt (".db3") is added by a
// save dialog to a typed name that has no extension.
struct TFileDialogRequest {
    QString InitialDir;
    QString Filter;
    QString FileName;
    QString DefaultExt;
    // The dialog's caption; empty: the usual "Otwórz" or "Zapisz jako".
    QString Title = {};
};

// The print dialog's settings, preset by the program and changed by the user:
// the range of pages offered and chosen, copies and collating.
enum class TPrintRange { prAllPages, prSelection, prPageNums };
struct TPrintDialogOptions {
    int MinPage = 1, MaxPage = 1;
    int FromPage = 1, ToPage = 1;
    int Copies = 1;
    bool Collate = true;
    bool PageNumbersEnabled = true; // the page-range choice is offered
    bool SelectionEnabled = false;  // the selection choice is offered
    TPrintRange PrintRange = TPrintRange::prAllPages;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message box; mtCustom is the plain box with no icon. Gives the
    // button the user pressed (closing the box counts as Cancel, or as No
    // when there is no Cancel, or OK for a box with only OK).
    virtual TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) = 0;

    // The colour dialog (solid colours only) preset with color; on OK gives
    // true and the chosen colour in color, on Cancel false and color unchanged.
    virtual bool ColorDialog(TColor &color) = 0;
    // The font dialog (face, size, style and colour) preset with font; on OK
    // gives true and the choice in font, on Cancel false and font unchanged.
    virtual bool FontDialog(TFontChoice &font) = 0;

    // The open and save file dialogs: true and the chosen file's full path in
    // fileName on OK, false on Cancel.
    virtual bool OpenFileDialog(const TFileDialogRequest &request, QString &fileName) = 0;
    virtual bool SaveFileDialog(const TFileDialogRequest &request, QString &fileName) = 0;

    // The print dialog: the printer among the installed ones, the pages and the
    // copies. On OK the chosen printer and copies are set on printer and the
    // choice is in options (with "all pages" the preset range stays); false
    // and nothing changed on Cancel.
    virtual bool PrintDialog(Printer &printer, TPrintDialogOptions &options) = 0;
    // The printer set-up: the printer and the orientation, set on printer on OK.
    virtual bool PrinterSetupDialog(Printer &printer) = 0;
    // The open dialog for a picture file, as OpenFileDialog.
    virtual bool OpenPictureDialog(const TFileDialogRequest &request, QString &fileName) = 0;

    // Shows one of the program's own dialogs modally; true when the user
    // closed it with OK (QDialog::Accepted).
    virtual bool ShowModal(QDialog &dialog) = 0;

    // Shorthands for the common boxes.
    void ShowMessage(const QString &text) { MessageDlg(text, TMsgDlgType::mtCustom, TMsgDlgButtons::mbOK); }
    void ShowError(const QString &text) { MessageDlg(text, TMsgDlgType::mtError, TMsgDlgButtons::mbOK); }
};

// Qt's name filters for a classic "Description|pattern|Description|pattern"
// filter, one per pair: "Description (patterns)" with the patterns, separated
// by ";" in the classic form, written so that Qt matches what Windows would:
// letters in either case, and "*.*" for every file, names without a dot too.
// A file dialog shows only the description (QFileDialog::HideNameFilterDetails).
QStringList QtNameFilters(const QString &classicFilter);

// Loads Qt's own Polish texts (buttons and labels of the standard dialogs)
// into the application; false when the translation files are not installed.
bool LoadPolishTranslations();

// The real boxes, owned by (centred on) the given parent window.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget *parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget *parent) { parent_ = parent; }
    TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    bool ColorDialog(TColor &color) override;
    bool FontDialog(TFontChoice &font) override;
    bool OpenFileDialog(const TFileDialogRequest &request, QString &fileName) override;
    bool SaveFileDialog(const TFileDialogRequest &request, QString &fileName) override;
    bool PrintDialog(Printer &printer, TPrintDialogOptions &options) override;
    bool PrinterSetupDialog(Printer &printer) override;
    bool OpenPictureDialog(const TFileDialogRequest &request, QString &fileName) override;
    bool ShowModal(QDialog &dialog) override;

private:
    bool fileDialog(bool save, const TFileDialogRequest &request, QString &fileName);
    QWidget *parent_;
};
