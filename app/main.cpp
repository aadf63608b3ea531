// Temidor: a law office's register of cases.
#include <QApplication>

#include "app/startup.h"
#include "platform/dialogs.h"
#include "platform/qtprinter.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Qt's standard dialogs (files, colours) speak Polish like the rest.
    LoadPolishTranslations();
    QtDialogs dialogs;
    QtPrinter printer;
    TWindows windows = StartTemidor(LocateProgramFiles(), dialogs, &printer);
    dialogs.SetParent(windows.Form1.get());

    windows.Form1->show();
    return app.exec();
}
