#pragma once
// The benchmarks expect no box at all: any box means the measured work failed
// (a database that would not load, a question nobody can answer), so it ends
// the run with the box's text instead of timing a failure.
#include "platform/dialogs.h"

class AbortingDialogs : public Dialogs {
public:
    TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    bool ColorDialog(TColor &color) override;
    bool FontDialog(TFontChoice &font) override;
    bool OpenFileDialog(const TFileDialogRequest &request, QString &fileName) override;
    bool SaveFileDialog(const TFileDialogRequest &request, QString &fileName) override;
    bool PrintDialog(Printer &printer, TPrintDialogOptions &options) override;
    bool PrinterSetupDialog(Printer &printer) override;
    bool OpenPictureDialog(const TFileDialogRequest &request, QString &fileName) override;
    bool ShowModal(QDialog &dialog) override;
};
