#pragma once
// TForm1: the main window. It owns the database connection and the result set
// of its last query, lists the cases of the open database in the grid G1 and
// carries every command of the main menu.
#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "editor/form2.h"
#include "grid/fajny.h"
#include "platform/colors.h"
#include "platform/dialogs.h"
#include "storage/casetable.h"
#include "storage/sqlitedatabase.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;
class TIniFile;

class TForm1 : public QMainWindow, public IRecordCommands {
    Q_OBJECT

public:
    // programDir: the directory of the executable, where the program keeps its
    // settings file, its databases and its help file.
    TForm1(const QString &programDir, Dialogs &dialogs, QWidget *parent = nullptr);
    ~TForm1() override;

    // The record editor, created right after this window (see CreateWindows).
    void SetEditor(TForm2 *form2) { Form2 = form2; }
    TEditorHost EditorHost();
    // The calendar window, created once at start (see CreateWindows).
    void SetCalendar(QWidget *calendarBrowser) { CalendarBrowser = calendarBrowser; }
    // Told after every load of the case list, successful or not.
    std::function<void()> OnCaseListLoaded;
    // The case list's header texts, from grid column 0 (their blanks are
    // part of them).
    static constexpr std::array<const char *, 10> CaseListHeaders = {
        "Nr", "ID", " Termin ", "  Klient   ", "   Sprawa    ", "Kryptonim1", "Kryptonim2", "Opis", "Adres", "Stan"};
    // Visits every case of the list as the grid holds it, with its Termin,
    // Klient and Sprawa texts.
    void ForEachListedCase(
        const std::function<void(std::string_view termin, std::string_view klient, std::string_view sprawa)> &visit)
        const;

    // Handlers.
    void FormCreate();
    void FormShow();
    // "&Drukowanie": the case list's print preview, from which it prints.
    void Drukowanie1Click();
    bool FormCloseQuery();
    void FormClose();
    void G1Click();
    void G1DblClick();
    void G1MouseUp();
    void IDEditChange();
    void Regeneruj1Click();
    void G1DrawCell(int col, int row, const QRect &rect, TGridDrawState state);
    void Finduj1Click();
    void FindujNastClick();
    void mnuSortuj2Click();
    void mnuSortuj3Click();
    void mnuSortuj4Click();
    void mnuFixedClick();
    void mnuFontyClick();
    void Nowa1Click();
    void OtwieramDB1Click();
    void Koniec1Click();
    void nmuKalendarzClick();
    void mnuFAQClick();
    void mnuAuthorClick();

    // Record commands (also the record editor's buttons).
    void PokazRekordu1Click();
    void Pierwszy1Click() override;
    void Poprzedni1Click() override;
    void Nastepny1Click() override;
    void Ostatni1Click() override;
    void Dodaj1Click() override;
    void Zmiana1Click() override;
    void Zniszcz1Click() override;

    // Routines the commands share.
    void LoadCaseList();
    void ReloadCaseList();
    void QuerySortedCases();
    void ApplyRowHeights();
    void LoadRecordIntoEditor();
    void ReplaceQuotes();
    void InsertRecord();
    int UpdateRecord();
    void SelectCurrentRow();

    // The settings file.
    void ReadSettings();
    void WriteSettings();
    QString SettingsFilePath() const;
    // The settings key "Nazwa" holds a bare name for a database in the program
    // directory and the full path of any other.
    QString DatabasePathFromSetting(const QString &name) const;
    QString DatabaseSetting() const;

    // State.
    QString ProgramDir;   // with a trailing separator
    // The help file F1 shows: beside the program by default; an installed
    // program's start-up points it at the user's or the installation's copy.
    QString HelpFile;
    QString DatabasePath; // the open database file; Label2 shows its name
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
    // The record editor's colours and field font size, kept here and saved
    // in the settings file.
    TEditorAppearance EditorAppearance;
    // The grid's header colour and font as the settings file holds them (a
    // system colour stays a system colour).
    TColor GridFixedColor = clSilver;
    TFontChoice GridFont{QStringLiteral("Arial"), 10, 1, clBlack};

    TForm2 *Form2 = nullptr;
    QWidget *CalendarBrowser = nullptr;

    // Every sort the window asks of G1: the kind detected, ascending.
    const TSortOptions DefaultSortOptions{};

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
    TFajny *G1 = nullptr;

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
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createMainMenu();
    QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut);
    void layOutCaseGrid();
    void hideDetailColumns();
    void markSortColumn();
    void sortBy(int sortMode);
    void showFound(int col, int row);
    void enableRegenerate();
    bool editorShown() const;
    void openChosenDatabase(const QString &path);
    void applyGridFont();
    void writeDatabaseSetting(TIniFile &ini) const;
    QSize mainWindowMinimum() const;
    void placeOnDesktop();
    bool requireDatabase();
    bool askToDropChanges();
    void moveToRow(int row);
    void showEditorPosition();
    CaseTable::CaseFields editorFields() const;

    Dialogs &dialogs_;
};
