// Temidor: a law office's register of cases.
#include <QApplication>
#include <QDir>

#include "mainwindow/form1.h"
#include "platform/dialogs.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Temidor"));

    // The windows are created once each, in a fixed order; only the main
    // window is shown. The program directory is that of the executable.
    QtDialogs dialogs;
    TForm1 form1(QDir(QApplication::applicationDirPath()).absolutePath() + QLatin1Char('/'), dialogs);
    dialogs.SetParent(&form1);

    form1.show();
    return app.exec();
}
