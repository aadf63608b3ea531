#pragma once
// Tfinddlg: the find dialog, "Szukanie". It has no code of its own: the
// search command creates one for each search, shows it modally and reads its
// controls.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class Dialogs;
class TEdit;
class TRadioGroup;

class Tfinddlg : public QDialog {
    Q_OBJECT

public:
    Tfinddlg(Dialogs &dialogs, QWidget *parent = nullptr);

    QLabel *Label1;
    TEdit *Search;            // the phrase
    QCheckBox *chkLitery;     // "Uwzględnij wielkość liter"
    QCheckBox *chkSlowa;      // "Uwzględnij tylko całe wyrazy"
    TRadioGroup *RadioGroup1; // by records (0) or by columns (1)
    QPushButton *Button1;     // OK
    QPushButton *Button2;     // Anuluj
};
