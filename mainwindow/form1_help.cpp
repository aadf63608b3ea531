// The help menu: the help viewer and the author box.
#include "help/fhelp.h"
#include "mainwindow/form1.h"

void TForm1::mnuFAQClick()
{
    // A fresh viewer for each use, gone when it closes.
    TFhelp help(HelpFile, dialogs_, this);
    dialogs_.ShowModal(help);
}

void TForm1::mnuAuthorClick()
{
    dialogs_.MessageDlg(QStringLiteral("Temidor – zespół autorów programu\nhttps://temidor.example.org"),
                        TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK);
}
