#pragma once
// The program as main() starts it, in one routine that the tests run too.
#include <QIcon>

#include "mainwindow/windows.h"
#include "platform/programfiles.h"

class Dialogs;
class Printer;

// The program's icon in the sizes drawn for it (48, 128 and 256 pixels).
QIcon TemidorIcon();

// Names the application and gives it its icon (every window shows it, those
// made later included), makes the program directory of an installed program
// (a warning when that fails; the program goes on) and creates the windows.
TWindows StartTemidor(const TProgramFiles &files, Dialogs &dialogs, Printer *printer = nullptr);
