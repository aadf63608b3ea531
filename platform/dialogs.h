#pragma once
// Every modal interaction of the program goes through Dialogs, so that windows
// can be driven by tests without a screen or a person: QtDialogs shows Qt's
// boxes, the test suite installs a scripted implementation.
#include <QString>

class QWidget;

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum class TMsgDlgButtons { mbOK, mbYesNo, mbYesNoCancel };
enum class TModalResult { mrNone, mrOk, mrCancel, mrYes, mrNo };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message box; mtCustom is the plain box with no icon. Gives the
    // button the user pressed (closing the box counts as Cancel, or as No
    // when there is no Cancel, or OK for a box with only OK).
    virtual TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) = 0;

    // Shorthands for the common boxes.
    void ShowMessage(const QString &text) { MessageDlg(text, TMsgDlgType::mtCustom, TMsgDlgButtons::mbOK); }
    void ShowError(const QString &text) { MessageDlg(text, TMsgDlgType::mtError, TMsgDlgButtons::mbOK); }
};

// The real boxes, owned by (centred on) the given parent window.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget *parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget *parent) { parent_ = parent; }
    TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) override;

private:
    QWidget *parent_;
};
