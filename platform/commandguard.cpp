#include "platform/commandguard.h"

#include <QCloseEvent>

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

void RunGuardedClose(Dialogs &dialogs, QCloseEvent *event, const std::function<bool()> &query,
                     const std::function<void()> &close)
{
    bool mayClose = false;
    RunGuarded(dialogs, [&] { mayClose = query(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    RunGuarded(dialogs, close);
    event->accept();
}
