// Temidor: a law office's register of cases.
#include <QApplication>
#include <QDir>

#include "mainwindow/windows.h"
#include "platform/dialogs.h"
#include "platform/qtprinter.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Temidor"));
    // Qt's standard dialogs (files, colours) speak Polish like the rest.
    LoadPolishTranslations();

    // The program directory, where the settings file and the databases live,
    // is the directory of the executable.
    QtDialogs dialogs;
    QtPrinter printer;
    TWindows windows =
        CreateWindows(QDir(QApplication::applicationDirPath()).absolutePath() + QLatin1Char('/'), dialogs, &printer);
    dialogs.SetParent(windows.Form1.get());

    windows.Form1->show();
    return app.exec();
}
