#include "platform/dialogs.h"

#include <QApplication>
#include <QMessageBox>

TModalResult QtDialogs::MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (type) {
    case TMsgDlgType::mtWarning: icon = QMessageBox::Warning; break;
    case TMsgDlgType::mtError: icon = QMessageBox::Critical; break;
    case TMsgDlgType::mtInformation: icon = QMessageBox::Information; break;
    case TMsgDlgType::mtConfirmation: icon = QMessageBox::Question; break;
    case TMsgDlgType::mtCustom: break;
    }
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    if (buttons == TMsgDlgButtons::mbYesNo)
        standard = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == TMsgDlgButtons::mbYesNoCancel)
        standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;

    QMessageBox box(icon, QApplication::applicationName(), text, standard, parent_);
    box.setButtonText(QMessageBox::Yes, QStringLiteral("&Tak"));
    box.setButtonText(QMessageBox::No, QStringLiteral("&Nie"));
    box.setButtonText(QMessageBox::Cancel, QStringLiteral("Anuluj"));
    switch (box.exec()) {
    case QMessageBox::Yes: return TModalResult::mrYes;
    case QMessageBox::No: return TModalResult::mrNo;
    case QMessageBox::Cancel: return TModalResult::mrCancel;
    case QMessageBox::Ok: return TModalResult::mrOk;
    default:
        return buttons == TMsgDlgButtons::mbOK      ? TModalResult::mrOk
               : buttons == TMsgDlgButtons::mbYesNo ? TModalResult::mrNo
                                                    : TModalResult::mrCancel;
    }
}
