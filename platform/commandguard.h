#pragma once
// Every user command (menu item, button, key, grid event) runs through the
// guard: an exception becomes an error box with its message and the program
// goes on. No exception may cross Qt's event loop.
#include <exception>
#include <functional>
#include <utility>

#include "platform/dialogs.h"

void RunGuarded(Dialogs &dialogs, const std::function<void()> &command);

// A slot that runs command through the guard, for QObject::connect (the
// signal's arguments are dropped).
template <class F>
auto Guarded(Dialogs &dialogs, F command)
{
    return [&dialogs, command = std::move(command)]() { RunGuarded(dialogs, command); };
}
