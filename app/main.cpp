// Temidor: a law office's register of cases.
#include <QApplication>

#include "app/startup.h"
#include "platform/dialogs.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    TWindows windows = StartTemidor(LocateProgramFiles(), dialogs);
    dialogs.SetParent(windows.Form1.get());

    windows.Form1->show();
    return app.exec();
}
