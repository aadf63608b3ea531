#include "platform/commandguard.h"

#include "platform/qtext.h"

void RunGuarded(Dialogs &dialogs, const std::function<void()> &command)
{
    try {
        command();
    } catch (const std::exception &e) {
        dialogs.ShowError(messageToQString(e.what()));
    } catch (...) {
        dialogs.ShowError(QStringLiteral("Nieznany błąd programu."));
    }
}
