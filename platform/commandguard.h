#pragma once
// Every user command (menu item, button, key, grid event) runs through the
// guard: an exception becomes an error box with its message and the program
// goes on. No exception may cross Qt's event loop.
#include <exception>
#include <QString>
#include <functional>
#include <utility>

#include "platform/dialogs.h"

class QCloseEvent;

void RunGuarded(Dialogs &dialogs, const std::function<void()> &command);

// The text of the error box for an error's message. The database layer's
// messages are English (and stay so in the layer); the user reads first a
// Polish sentence saying what happened and what to do, then the library's
// message. Any other message is shown as it is.
QString ErrorBoxText(const QString &message);

// A window's close request: query decides whether it may close (a failure
// keeps it open, so nothing typed is dropped), then close does the closing
// work. Accepts or ignores the event accordingly.
void RunGuardedClose(Dialogs &dialogs, QCloseEvent *event, const std::function<bool()> &query,
                     const std::function<void()> &close);

// A slot that runs command through the guard, for QObject::connect (the
// signal's arguments are dropped).
template <class F>
auto Guarded(Dialogs &dialogs, F command)
{
    return [&dialogs, command = std::move(command)]() { RunGuarded(dialogs, command); };
}
