#pragma once
// TFhelp: the help viewer. It shows the rich-text help file, read by the
// program's own RTF reader, or four lines asking for the file when it is
// missing. Esc closes it; every resize reads the file again from its top.
#include <QDialog>
#include <QString>

class Dialogs;
class QFrame;
class QTextEdit;

// The help file in a program directory. Which directory, the user's or the
// installation's, is chosen by HelpFilePath of platform/programfiles.h.
QString HelpFilePath(const QString &programDir);

class TFhelp : public QDialog {
    Q_OBJECT

public:
    TFhelp(const QString &helpFile, Dialogs &dialogs, QWidget *parent = nullptr);

    // Handlers.
    void FormShow();
    void FormResize();
    void FormKeyDown(int key);
    void FormClose();

    QString HelpFile;
    QFrame *Panel1 = nullptr;
    QTextEdit *RichEdit1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showBuiltInLines();
    void loadHelpFile();

    Dialogs &dialogs_;
    bool shown_ = false;
    // A file that failed to load is not tried again by this window: its error
    // box is shown once, not on every step of a resize.
    bool loadFailed_ = false;
};
