// Drives the installed program from inside, as a user at its window would.
//
// The installed executable has no test hook. Qt loads "generic" plugins named
// in QT_QPA_GENERIC_PLUGINS from QT_PLUGIN_PATH into any application; this one
// waits for the main window, then sends it real key events and types into the
// real file dialog. It reports what it saw as "DRIVER key=value" lines on
// standard output and ends the program with code 3 on anything unexpected.
//
//   temidordriver:create=NAME   new database NAME through Ctrl+N, then "&Koniec"
//   temidordriver:report        report the open database and the first line
//                               of the help that F1 shows, then "&Koniec"
#include <QApplication>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

void report(const QString &key, const QString &value)
{
    std::printf("DRIVER %s=%s\n", qPrintable(key), qPrintable(value));
    std::fflush(stdout);
}

[[noreturn]] void fail(const QString &why)
{
    report(QStringLiteral("failed"), why);
    std::_Exit(3);
}

QWidget *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        // Keys go to the active window, as the desktop makes a newly shown one.
        if (widget->objectName() == QLatin1String("Form1") && widget->isActiveWindow())
            return widget;
    return nullptr;
}

QString labelText(QWidget *window, const char *name)
{
    auto *label = window->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
}

QString iconSizes(const QIcon &icon)
{
    QStringList sides;
    for (const QSize &size : icon.availableSizes())
        sides << QString::number(size.width());
    return sides.join(QLatin1Char(','));
}

class Driver : public QObject {
public:
    explicit Driver(const QString &scenario) : scenario_(scenario)
    {
        QTimer::singleShot(30000, this, [] { fail(QStringLiteral("timeout")); });
        QTimer::singleShot(0, this, &Driver::waitForMainWindow);
    }

private:
    void waitForMainWindow()
    {
        if (QApplication::activeModalWidget())
            fail(QStringLiteral("unexpected dialog: ") + dialogText(QApplication::activeModalWidget()));
        QWidget *window = mainWindow();
        if (!window) {
            QTimer::singleShot(20, this, &Driver::waitForMainWindow);
            return;
        }
        report(QStringLiteral("icon"), iconSizes(window->windowIcon()));
        if (scenario_.startsWith(QLatin1String("create="))) {
            fileName_ = scenario_.mid(7);
            QTimer::singleShot(0, this, &Driver::fillSaveDialog);
            // The dialog runs modally inside this key press; fillSaveDialog answers it.
            QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
            if (!answered_)
                fail(QStringLiteral("no file dialog"));
        } else {
            QTimer::singleShot(0, this, &Driver::readHelp);
            // The help viewer is modal too; readHelp reads and closes it.
            QTest::keyClick(window, Qt::Key_F1);
            if (!answered_)
                fail(QStringLiteral("no help viewer"));
        }
        report(QStringLiteral("database"), labelText(window, "Label2"));
        report(QStringLiteral("records"), labelText(window, "LabelCount"));
        QTimer::singleShot(0, this, &Driver::end);
    }

    void end()
    {
        // Back in the main window once the dialog has gone. The offscreen
        // platform has no window manager to hand the activation back to the
        // main window, so the driver does what the desktop would.
        QWidget *window = mainWindow();
        if (!window) {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (widget->objectName() == QLatin1String("Form1") && widget->isVisible())
                    widget->activateWindow();
            QTimer::singleShot(20, this, &Driver::end);
            return;
        }
        // "&Koniec", the menu bar's command that ends the program.
        QTest::keyClick(window, Qt::Key_K, Qt::AltModifier);
    }

    void fillSaveDialog()
    {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            if (modal)
                fail(QStringLiteral("unexpected dialog: ") + dialogText(modal));
            QTimer::singleShot(20, this, &Driver::fillSaveDialog);
            return;
        }
        answered_ = true;
        report(QStringLiteral("dialog_dir"), dialog->directory().absolutePath());
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!edit)
            fail(QStringLiteral("file dialog without a name box"));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, fileName_);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void readHelp()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != QLatin1String("Fhelp")) {
            if (modal)
                fail(QStringLiteral("unexpected dialog: ") + dialogText(modal));
            QTimer::singleShot(20, this, &Driver::readHelp);
            return;
        }
        answered_ = true;
        auto *text = modal->findChild<QTextEdit *>(QStringLiteral("RichEdit1"));
        if (!text)
            fail(QStringLiteral("help viewer without its text"));
        QString first;
        for (const QString &line : text->toPlainText().split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty()) {
                first = line.trimmed();
                break;
            }
        report(QStringLiteral("help"), first);
        QTest::keyClick(modal, Qt::Key_Escape);
    }

    static QString dialogText(QWidget *dialog)
    {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        return box ? box->text() : dialog->metaObject()->className();
    }

    QString scenario_;
    QString fileName_;
    bool answered_ = false;
};

} // namespace

class TemidorDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "driver.json")

public:
    QObject *create(const QString &key, const QString &parameters) override
    {
        if (key.compare(QLatin1String("temidordriver"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new Driver(parameters);
    }
};

#include "driverplugin.moc"
