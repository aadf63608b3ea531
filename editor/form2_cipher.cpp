// The encryption commands of the record editor: the description or the state
// memo becomes hexadecimal text under the password in Edit11, and back.
#include "editor/form2.h"
#include "editor/security.h"
#include "platform/dialogs.h"

namespace {

const QString kEmptyPassword = QStringLiteral("Wpisz hasło - bez hasła nie koduję ani nie rozkodowuję tekstu.");
const QString kNotEncrypted =
    QStringLiteral("Ten tekst nie jest tekstem zakodowanym (ma nieparzystą liczbę znaków) - nie rozkodowuję go.");

} // namespace

TMemo *TForm2::SelectedMemo() const
{
    return Radio1->ItemIndex() == 0 ? Memo2 : Memo4;
}

void TForm2::btnKodujClick()
{
    const std::string password = Edit11->Text();
    if (password.empty()) {
        dialogs_.ShowMessage(kEmptyPassword);
        return;
    }
    const TSecurity security(TSecurity::EditorMultiplier, TSecurity::EditorIncrement);
    TMemo *memo = SelectedMemo();
    memo->SetText(security.EncodeToHex(memo->Text(), PasswordKey(password)));
}

void TForm2::btnRozkodujClick()
{
    const std::string password = Edit11->Text();
    if (password.empty()) {
        dialogs_.ShowMessage(kEmptyPassword);
        return;
    }
    TMemo *memo = SelectedMemo();
    const std::string text = memo->Text();
    // Every encrypted text has two digits per byte; decoding an odd-length
    // text would turn the user's plain text into rubbish without a word.
    if (text.size() % 2 != 0) {
        dialogs_.ShowMessage(kNotEncrypted);
        return;
    }
    const TSecurity security(TSecurity::EditorMultiplier, TSecurity::EditorIncrement);
    memo->SetText(security.DecodeFromHex(text, PasswordKey(password)));
}
