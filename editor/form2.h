#pragma once
// TForm2: the record editor, a window that shows one case in eight fields.
// It holds no data beyond its controls and the change flag: the main window
// fills the fields, reads them back to add or save a case, and shows and
// closes the window. Closing only hides it; it lives as long as the program.
#include <QMainWindow>
#include <QSet>
#include <QSize>
#include <QPalette>

#include "platform/colors.h"
// The fields are the window's interface: whoever reads them needs them whole.
#include "platform/edits.h"
#include "platform/radiogroup.h"

class QAction;
class QEvent;
class QFrame;
class QLabel;
class QPushButton;
class QToolBar;
class Dialogs;
class TFDruk;

// The editor's colours and field font size. The main window owns them and
// keeps them in its settings file; the editor's commands write them back.
struct TEditorAppearance {
    TColor EditorPanelColor = clSilver;
    TColor EditorFieldColor = clWindow;
    TColor EditorLabelFontColor = clBlack;
    TColor EditorFieldFontColor = clBlack;
    int EditorFieldFontSize = 10; // points
};

// The main window's record commands, which the editor's buttons run.
class IRecordCommands {
public:
    virtual ~IRecordCommands() = default;
    virtual void Pierwszy1Click() = 0;
    virtual void Poprzedni1Click() = 0;
    virtual void Nastepny1Click() = 0;
    virtual void Ostatni1Click() = 0;
    virtual void Dodaj1Click() = 0;
    virtual void Zmiana1Click() = 0;
    virtual void Zniszcz1Click() = 0;
};

// What the editor uses of the main window; every member must be set and must
// outlive the editor. The four labels carry the editor's left, top, width and
// height as decimal text in both directions.
struct TEditorHost {
    IRecordCommands *Commands;
    QLabel *lblLewa, *lblTop, *lblSzer, *lblWys;
    QAction *Regeneruj1;
    TEditorAppearance *Appearance;
};

class TForm2 : public QMainWindow {
    Q_OBJECT

public:
    TForm2(const TEditorHost &host, Dialogs &dialogs, QWidget *parent = nullptr);
    ~TForm2() override;

    // Below this size the window's controls crowd and overlap.
    static constexpr QSize MinimumSize{600, 640};

    // Handlers.
    void FormCreate();
    void FormResize();
    bool FormCloseQuery(); // whether the window may close
    void FormClose();
    void Edit4KeyUp();
    void btnPierwszyClick();
    void btnPoprzedniClick();
    void btnNastepnyClick();
    void btnOstatniClick();
    void btnDodajClick();
    void btnZniszczClick();
    void btnZmianaClick();
    void btnCloseClick();
    void btnWymazujClick();
    void Radio2Click();
    void btnKodujClick();
    void btnRozkodujClick();
    // Composes the case shown into the record print window and shows it.
    void mnuDruk22Click();
    // The record print window, created after the editor at start-up.
    void SetPrintWindow(TFDruk *window);
    void mnuKolorFormyClick();
    void mnuKolorOkienClick();
    void mnuFontyOpisuClick();
    void mnuFontyEdycjiClick();
    void ApplyAppearance();
    // The memo the encryption commands work on, as Radio1 chooses.
    TMemo *SelectedMemo() const;

    // Set whenever a key is released in a case field or the password box;
    // cleared when the window closes and by the main window's record commands.
    bool RecordModified = false;

    // Panels, top to bottom.
    QFrame *pnlGorny = nullptr;
    QFrame *pnl1 = nullptr;
    QFrame *pnl2 = nullptr;
    QFrame *pnl22 = nullptr; // the caption strip at the top of pnl2
    QFrame *pnl3 = nullptr;
    QFrame *pnldolny = nullptr;
    QFrame *pnlKlawiszy = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QToolBar *ToolBar3 = nullptr;

    // Labels.
    QLabel *lbl11 = nullptr; // heading
    QLabel *lbl12 = nullptr;
    QLabel *lblklient = nullptr;
    QLabel *lblSprawa = nullptr;
    QLabel *lblKrypto1 = nullptr;
    QLabel *lblKrypto2 = nullptr;
    QLabel *Label1 = nullptr; // position text, written by the main window

    // The case fields.
    TMaskEdit *Edit4 = nullptr; // Termin
    TEdit *edKlient = nullptr;  // Klient
    TEdit *Edit5 = nullptr;     // Sprawa
    TEdit *edKrypto1 = nullptr; // Kryptonim1
    TEdit *edKrypto2 = nullptr; // Kryptonim2
    TMemo *Memo2 = nullptr;     // Opis
    TMemo *Memo3 = nullptr;     // Adres
    TMemo *Memo4 = nullptr;     // Stan

    // Encryption controls.
    TEdit *Edit11 = nullptr; // the password
    TRadioGroup *Radio1 = nullptr; // which memo the encryption works on
    TRadioGroup *Radio2 = nullptr; // whether the password shows
    QPushButton *btnKoduj = nullptr;
    QPushButton *btnRozkoduj = nullptr;

    // Buttons of the bottom panel, left to right.
    QPushButton *btnWymazuj = nullptr;
    QPushButton *btnPierwszy = nullptr;
    QPushButton *btnPoprzedni = nullptr;
    QPushButton *btnNastepny = nullptr;
    QPushButton *btnOstatni = nullptr;
    QPushButton *btnDodaj = nullptr;
    QPushButton *btnZniszcz = nullptr;
    QPushButton *btnZmiana = nullptr;
    QPushButton *btnClose = nullptr;

    // Menu.
    QAction *mnuDruk22 = nullptr;
    QAction *mnuKolorFormy = nullptr;
    QAction *mnuKolorOkien = nullptr;
    QAction *mnuFontyOpisu = nullptr;
    QAction *mnuFontyEdycji = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QObject *keysDownIn_ = nullptr; // the field the keys in keysDown_ were pressed in
    QSet<int> keysDown_;
    void createControls();
    void createTopPanel();
    void createMemoPanels();
    void createLowerPanel();
    void createButtonPanel();
    void createMenu();
    QPushButton *glyphButton(const char *name, int glyph, const QString &hint, void (TForm2::*handler)());
    QList<QWidget *> caseFields() const;
    void placePanels();
    void placeTopRow();
    void fitDateField();
    QList<QWidget *> panels() const;
    void setPanelColor(const QColor &color);
    void setFieldColor(const QColor &color);
    void setFieldFontColor(const QColor &color);
    void setFieldFontSize(int points);
    static void setColorRole(QWidget *widget, QPalette::ColorRole role, const QColor &color);

    TEditorHost host_;
    Dialogs &dialogs_;
    TFDruk *printWindow_ = nullptr;
};
