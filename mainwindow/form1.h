#pragma once
// TForm1: the main window. It owns the database connection and the result set
// of its last query, lists the cases of the open database in the grid G1 and
// carries every command of the main menu.
#include <QMainWindow>
#include <QString>
#include <cstdint>

#include "platform/colors.h"
#include "storage/sqlitedatabase.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;
class Dialogs;
class TStringGrid;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // programDir: the directory of the executable, where the program keeps its
    // settings file, its databases and its help file.
    TForm1(const QString &programDir, Dialogs &dialogs, QWidget *parent = nullptr);
    ~TForm1() override;

    // Handlers.
    void FormCreate();
    void FormShow();
    void G1Click();
    void G1DblClick();
    void G1MouseUp();
    void IDEditChange();
    void Regeneruj1Click();

    // Routines the commands share.
    void LoadCaseList();
    void ReloadCaseList();
    void QuerySortedCases();
    void ApplyRowHeights();
    void LoadRecordIntoEditor();

    // State.
    QString ProgramDir;   // with a trailing separator
    QString DatabasePath; // ProgramDir + the caption of Label2
    SQLiteDatabasePtr Database;
    SQLiteTablePtr CurrentTable;
    int32_t CurrentId = 0;
    int32_t CurrentRow = 0;
    int SortMode = 3;
    bool SearchByRows = true;
    int RowHeight = 22;
    int TerminWidth = 76;
    int KlientWidth = 156;
    int SprawaWidth = 480;
    TColor EditorPanelColor = clSilver;
    TColor EditorFieldColor = clWindow;
    TColor EditorLabelFontColor = clBlack;
    TColor EditorFieldFontColor = clBlack;
    int EditorFieldFontSize = 10;

    // Controls.
    QWidget *PanelTop = nullptr;
    QLabel *Label2 = nullptr;     // name of the open database file
    QLabel *LabelCount = nullptr; // number of records
    QLabel *Label1 = nullptr;     // hidden: CurrentRow as text
    QLineEdit *IDEdit = nullptr;  // hidden: ID of the current grid row
    QLabel *lblLewa = nullptr;    // hidden: the record editor's bounds
    QLabel *lblTop = nullptr;
    QLabel *lblSzer = nullptr;
    QLabel *lblWys = nullptr;
    QWidget *Panel1 = nullptr;
    TStringGrid *G1 = nullptr;

    // Menu items, named as the commands they carry.
    QAction *Nowa1 = nullptr, *OpenDB1 = nullptr, *Regeneruj1 = nullptr;
    QAction *PokazRekordu1 = nullptr, *Pierwszy1 = nullptr, *Poprzedni1 = nullptr, *Nastepny1 = nullptr,
            *Ostatni1 = nullptr, *Dodaj1 = nullptr, *Zmiana1 = nullptr, *Zniszcz1 = nullptr;
    QAction *Finduj1 = nullptr, *FindujNast = nullptr;
    QAction *Drukowanie1 = nullptr;
    QAction *mnuSortuj2 = nullptr, *mnuSortuj3 = nullptr, *mnuSortuj4 = nullptr, *mnuFixed = nullptr,
            *mnuFonty = nullptr;
    QAction *nmuKalendarz = nullptr;
    QAction *mnuFAQ = nullptr, *mnuAuthor = nullptr;
    QAction *Koniec1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void createMainMenu();
    QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut);
    void layOutCaseGrid();
    void hideDetailColumns();
    void enableRegenerate();

    Dialogs &dialogs_;
};
