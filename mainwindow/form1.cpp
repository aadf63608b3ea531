#include "mainwindow/form1.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <array>
#include <deque>

#include "help/fhelp.h"
#include "platform/commandguard.h"
#include "platform/dialogs.h"
#include "platform/qtext.h"
#include "storage/casetable.h"

namespace {

constexpr int kColumnCount = int(TForm1::CaseListHeaders.size());
constexpr int kFirstDetailColumn = 5;
constexpr int kNrWidth = 38;

const QString kReadError = QStringLiteral("Błąd podczas odczytu bazy danych!");


} // namespace

TForm1::TForm1(const QString &programDir, Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), ProgramDir(programDir), dialogs_(dialogs)
{
    if (!ProgramDir.endsWith(QLatin1Char('/')))
        ProgramDir += QLatin1Char('/');
    HelpFile = HelpFilePath(ProgramDir);
    setObjectName(QStringLiteral("Form1"));
    createControls();
    createMainMenu();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    setWindowTitle(QStringLiteral("\"Temidor\" wer. 1.7"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);
    setPalette([] {
        QPalette p;
        p.setColor(QPalette::Window, ColorToQColor(clSilver));
        return p;
    }());
    setAutoFillBackground(true);
    setGeometry(428, 605, 688, 309);

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    PanelTop = new QWidget(central);
    PanelTop->setObjectName(QStringLiteral("PanelTop"));
    PanelTop->setFixedHeight(32);
    auto *top = new QHBoxLayout(PanelTop);
    top->setContentsMargins(8, 0, 8, 0);
    const QString maroon = QStringLiteral("color: #800000; font-weight: bold;");
    auto staticText = [this](const QString &text) { return new QLabel(text, PanelTop); };
    auto valueLabel = [&](const char *name, const QString &text) {
        auto *label = new QLabel(text, PanelTop);
        label->setObjectName(QLatin1String(name));
        label->setStyleSheet(maroon);
        return label;
    };
    Label2 = valueLabel("Label2", QStringLiteral("brak"));
    LabelCount = valueLabel("LabelCount", QStringLiteral("00"));
    top->addWidget(staticText(QStringLiteral("Otwarty plik:")));
    top->addWidget(Label2);
    top->addSpacing(24);
    top->addWidget(staticText(QStringLiteral("Rekordów:")));
    top->addWidget(LabelCount);
    top->addStretch(1);

    // State holders that live on the panel but are never shown.
    auto hiddenLabel = [this](const char *name, const QString &text) {
        auto *label = new QLabel(text, PanelTop);
        label->setObjectName(QLatin1String(name));
        label->hide();
        return label;
    };
    Label1 = hiddenLabel("Label1", QStringLiteral("0"));
    IDEdit = new QLineEdit(QStringLiteral("11"), PanelTop);
    IDEdit->setObjectName(QStringLiteral("IDEdit"));
    IDEdit->setReadOnly(true);
    IDEdit->hide();
    connect(IDEdit, &QLineEdit::textChanged, this, Guarded(dialogs_, [this] { IDEditChange(); }));
    lblLewa = hiddenLabel("lblLewa", QStringLiteral("10"));
    lblTop = hiddenLabel("lblTop", QStringLiteral("10"));
    lblSzer = hiddenLabel("lblSzer", QStringLiteral("602"));
    lblWys = hiddenLabel("lblWys", QStringLiteral("673"));
    column->addWidget(PanelTop);

    Panel1 = new QWidget(central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *gridBox = new QVBoxLayout(Panel1);
    gridBox->setContentsMargins(0, 0, 0, 0);
    G1 = new TFajny(Panel1);
    G1->setObjectName(QStringLiteral("G1"));
    G1->SetDefaultRowHeight(28);
    G1->SetFixedColor(ColorToQColor(GridFixedColor));
    applyGridFont();
    G1->SetGridLineWidth(2);
    G1->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRowSizing | goColSizing |
                   goRowMoving | goColMoving | goRowSelect);
    G1->SetScrollBars(TScrollStyle::ssVertical);
    G1->SetKeyType(soString);
    G1->SetKeyPos(1);
    G1->SetKeyLen(2147483647);
    G1->SetUseFixed(hfNot);
    G1->SetSearchSubstring(true);
    G1->SetSavedFixedRows(1);
    G1->SetSavedFixedCols(1);
    G1->SetCaseSensitive(false);
    G1->SetAlignmentHorz(taCenter);
    G1->SetAlignmentVert(taMiddle);
    G1->SetSortSymbol(sgGlyph);
    G1->SetSortColumn(2);
    G1->SetSortOnClick(true);
    G1->SetFooterColor(ColorToQColor(clMaroon));
    G1->SetProportionalScrollBars(true);
    G1->PrintOptions().HeaderSize = 10;
    G1->PrintOptions().FooterSize = 7;
    G1->SetDialogs(&dialogs_);
    G1->SetRowCount(1); // an empty list shows its header row only
    G1->OnClick = [this] { RunGuarded(dialogs_, [this] { G1Click(); }); };
    G1->OnDblClick = [this] { RunGuarded(dialogs_, [this] { G1DblClick(); }); };
    G1->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        RunGuarded(dialogs_, [this] { G1MouseUp(); });
    };
    // Painting must not raise: a failure here would repeat on every paint.
    G1->OnDrawCell = [this](int col, int row, const QRect &rect, TGridDrawState state) {
        G1DrawCell(col, row, rect, state);
    };
    gridBox->addWidget(G1);
    column->addWidget(Panel1, 1);
}

QAction *TForm1::addMenuItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    if (menu)
        menu->addAction(action);
    else
        menuBar()->addAction(action);
    return action;
}

void TForm1::createMainMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto submenu = [bar](const char *name, const QString &caption) {
        QMenu *menu = bar->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    const QKeySequence none;

    QMenu *baza = submenu("Baza1", QStringLiteral("&Baza"));
    Nowa1 = addMenuItem(baza, "Nowa1", QStringLiteral("Nowa Baza"), QKeySequence(Qt::CTRL | Qt::Key_N));
    OpenDB1 = addMenuItem(baza, "OpenDB1", QStringLiteral("Otwórz bazę"), QKeySequence(Qt::CTRL | Qt::Key_O));
    baza->addSeparator();
    Regeneruj1 = addMenuItem(baza, "Regeneruj1", QStringLiteral("Regeneruj (odśwież) bazę"),
                             QKeySequence(Qt::CTRL | Qt::Key_R));

    QMenu *edycja = submenu("Edycja1", QStringLiteral("&Edycja"));
    PokazRekordu1 = addMenuItem(edycja, "PokazRekordu1", QStringLiteral("&Edycja aktualnego rekordu"),
                                QKeySequence(Qt::Key_F2));
    edycja->addSeparator();
    Pierwszy1 = addMenuItem(edycja, "Pierwszy1", QStringLiteral("&Pierwszy rekord"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Poprzedni1 = addMenuItem(edycja, "Poprzedni1", QStringLiteral("P&oprzedni rekord"), none);
    Nastepny1 = addMenuItem(edycja, "Nastepny1", QStringLiteral("&Następny rekord"), none);
    Ostatni1 = addMenuItem(edycja, "Ostatni1", QStringLiteral("O&statni rekord"), none);
    edycja->addSeparator();
    Dodaj1 = addMenuItem(edycja, "Dodaj1", QStringLiteral("&Dodaj nowy rekord"), QKeySequence(Qt::CTRL | Qt::Key_D));
    Zmiana1 = addMenuItem(edycja, "Zmiana1", QStringLiteral("&Zapisz zmiany w rekordzie"), QKeySequence(Qt::Key_Insert));
    edycja->addSeparator();
    Zniszcz1 = addMenuItem(edycja, "Zniszcz1", QStringLiteral("Zniszcz wybrany re&kord"),
                           QKeySequence(Qt::CTRL | Qt::Key_Delete));

    QMenu *szukaj = submenu("Szukaj1", QStringLiteral("&Szukaj"));
    Finduj1 = addMenuItem(szukaj, "Finduj1", QStringLiteral("Znajdź &frazę"), QKeySequence(Qt::CTRL | Qt::Key_F));
    FindujNast = addMenuItem(szukaj, "FindujNast", QStringLiteral("Znajdź następną"), QKeySequence(Qt::Key_F3));

    Drukowanie1 = addMenuItem(nullptr, "Drukowanie1", QStringLiteral("&Drukowanie"), none);

    QMenu *ustawienia = submenu("Ustawienia1", QStringLiteral("&Ustawienia"));
    mnuSortuj2 = addMenuItem(ustawienia, "mnuSortuj2", QStringLiteral("Sortuj według terminu"),
                             QKeySequence(Qt::SHIFT | Qt::Key_F1));
    mnuSortuj3 = addMenuItem(ustawienia, "mnuSortuj3", QStringLiteral("Sortuj według Klienta"),
                             QKeySequence(Qt::SHIFT | Qt::Key_F2));
    mnuSortuj4 = addMenuItem(ustawienia, "mnuSortuj4", QStringLiteral("Sortuj według sprawy"),
                             QKeySequence(Qt::SHIFT | Qt::Key_F3));
    ustawienia->addSeparator();
    mnuFixed = addMenuItem(ustawienia, "mnuFixed", QStringLiteral("Kolor tytułów kolumn bazy"),
                           QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuFonty = addMenuItem(ustawienia, "mnuFonty", QStringLiteral("Fonty pola bazy"), QKeySequence(Qt::CTRL | Qt::Key_B));

    nmuKalendarz = addMenuItem(nullptr, "nmuKalendarz", QStringLiteral("K&alendarz"), none);

    QMenu *pomoc = submenu("Pomoc1", QStringLiteral("Po&moc"));
    mnuFAQ = addMenuItem(pomoc, "mnuFAQ", QStringLiteral("Wskazówki merytoryczne"), QKeySequence(Qt::Key_F1));
    mnuAuthor = addMenuItem(pomoc, "mnuAuthor", QStringLiteral("Autor"), none);

    Koniec1 = addMenuItem(nullptr, "Koniec1", QStringLiteral("&Koniec"), none);

    auto handle = [this](QAction *action, void (TForm1::*handler)()) {
        connect(action, &QAction::triggered, this, Guarded(dialogs_, [this, handler] { (this->*handler)(); }));
    };
    handle(Regeneruj1, &TForm1::Regeneruj1Click);
    Regeneruj1->setEnabled(false);
    handle(PokazRekordu1, &TForm1::PokazRekordu1Click);
    handle(Pierwszy1, &TForm1::Pierwszy1Click);
    handle(Poprzedni1, &TForm1::Poprzedni1Click);
    handle(Nastepny1, &TForm1::Nastepny1Click);
    handle(Ostatni1, &TForm1::Ostatni1Click);
    handle(Dodaj1, &TForm1::Dodaj1Click);
    handle(Zmiana1, &TForm1::Zmiana1Click);
    handle(Zniszcz1, &TForm1::Zniszcz1Click);
    handle(mnuFixed, &TForm1::mnuFixedClick);
    handle(Finduj1, &TForm1::Finduj1Click);
    handle(FindujNast, &TForm1::FindujNastClick);
    handle(mnuSortuj2, &TForm1::mnuSortuj2Click);
    handle(mnuSortuj3, &TForm1::mnuSortuj3Click);
    handle(mnuSortuj4, &TForm1::mnuSortuj4Click);
    handle(Nowa1, &TForm1::Nowa1Click);
    handle(OpenDB1, &TForm1::OtwieramDB1Click);
    handle(Koniec1, &TForm1::Koniec1Click);
    handle(mnuFonty, &TForm1::mnuFontyClick);
    handle(nmuKalendarz, &TForm1::nmuKalendarzClick);
    handle(mnuFAQ, &TForm1::mnuFAQClick);
    handle(mnuAuthor, &TForm1::mnuAuthorClick);
    handle(Drukowanie1, &TForm1::Drukowanie1Click);
}

void TForm1::FormCreate()
{
    G1->SetFixedCols(2);
    TerminWidth = 76;
    KlientWidth = 156;
    SprawaWidth = 480;
    RowHeight = 22;
    // lblLewa, lblTop, lblSzer and lblWys are hidden from their creation.
    EditorAppearance = TEditorAppearance();
    SortMode = 3;
    markSortColumn();
    DatabasePath = ProgramDir + Label2->text();
    // Reading the settings names the last database (and sets DatabasePath).
    if (QFileInfo(SettingsFilePath()).isFile())
        ReadSettings();
    placeOnDesktop();
    SearchByRows = true;
    G1->SetUseFixed(hfNot); // searches leave out the header, "Nr" and ID
    Database.reset();
    layOutCaseGrid();
    G1->InvalidateGrid();
    if (QFileInfo(DatabasePath).isFile())
        LoadCaseList();
}

TEditorHost TForm1::EditorHost()
{
    return TEditorHost{this, lblLewa, lblTop, lblSzer, lblWys, Regeneruj1, &EditorAppearance};
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        RunGuarded(dialogs_, [this] { FormShow(); });
}

void TForm1::FormShow()
{
    ApplyRowHeights();
}

void TForm1::Drukowanie1Click()
{
    G1->Preview();
}

void TForm1::layOutCaseGrid()
{
    G1->ClearAll();
    G1->SetFixedRows(1);
    G1->SetColCount(kColumnCount);
    for (int col = 0; col < kColumnCount; ++col)
        G1->SetCells(col, 0, CaseListHeaders[size_t(col)]);
    G1->SetColWidths(0, kNrWidth);
    G1->SetColWidths(1, 0);
    G1->SetColWidths(2, TerminWidth);
    G1->SetColWidths(3, KlientWidth);
    G1->SetColWidths(4, SprawaWidth);
    hideDetailColumns();
}

void TForm1::hideDetailColumns()
{
    G1->HideColumns(kFirstDetailColumn, G1->ColCount() - 1);
}

void TForm1::markSortColumn()
{
    // The list's order is always the list query's; whenever the mark moves
    // (at start, on every load, on a sort command) the rows are empty or
    // about to be replaced by a new query, so sorting them with the grid
    // would be wasted work on a long list. The mark is what is left of it:
    // the column and the ascending glyph.
    G1->SetSortDirection(DefaultSortOptions.Direction);
    G1->SetSortColumn(SortMode);
}

void TForm1::enableRegenerate()
{
    Regeneruj1->setEnabled(QFileInfo(DatabasePath).isFile());
}

void TForm1::LoadCaseList()
{
    try {
        layOutCaseGrid();
        // Drop the old connection first: if the new file fails to open, no
        // command may go on working on a database the window no longer names.
        Database.reset();
        // SQLite would create a missing file; an empty stray file would then
        // be "opened" with an error at every later start.
        if (!QFileInfo(DatabasePath).isFile())
            throw ESQLiteException("No database file");
        Database = OpenSQLiteDatabase(nativeFileName(DatabasePath));
        QuerySortedCases();
        if (!CurrentTable)
            throw ESQLiteException("No list query for this sort order");
        CurrentTable->GoFirst();
        const int32_t total = CurrentTable->TotalRows();
        LabelCount->setText(QString::number(total));
        G1->SetRowCount(total + 1);
        // The order is the list query's; a header click must not change it.
        G1->SetSortOnClick(false);
        ISQLiteTable &table = *CurrentTable;
        // Each column is found by its name once, not once per row.
        std::array<int, CaseTable::ColumnNames.size()> columns{};
        if (!table.AtEnd())
            for (size_t i = 0; i < columns.size(); ++i)
                columns[i] = table.ColumnIndex(CaseTable::ColumnNames[i]);
        // The list's texts stay where the result set holds them: the grid
        // refers to them and keeps the result set alive while it does, so the
        // process holds the text of the list once.
        G1->ShareTexts(CurrentTable);
        // The texts the result set does not hold as text (the running numbers,
        // the ids) are made here, side by side rather than one allocation
        // each, and shared the same way; a deque never moves what it holds.
        auto madeTexts = std::make_shared<std::deque<std::string>>();
        G1->ShareTexts(madeTexts);
        const auto share = [&](int col, int row, std::string text) {
            madeTexts->push_back(std::move(text));
            G1->SetCellsShared(col, row, madeTexts->back());
        };
        for (int row = 1; !table.AtEnd(); ++row) {
            share(0, row, std::to_string(row));
            for (size_t i = 0; i < columns.size(); ++i) {
                if (const std::string *text = table.ValueTextRef(columns[i]))
                    G1->SetCellsShared(int(i) + 1, row, *text);
                else
                    share(int(i) + 1, row, table.ValueText(columns[i]));
            }
            table.GoNext();
        }
        // One scheduled repaint covers every row written above.
        G1->InvalidateGrid();
        ApplyRowHeights();
    } catch (const std::exception &) {
        dialogs_.MessageDlg(kReadError, TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK);
        hideDetailColumns();
    }
    enableRegenerate();
    if (OnCaseListLoaded)
        OnCaseListLoaded();
}

void TForm1::ReloadCaseList()
{
    LoadCaseList();
    G1Click();
}

void TForm1::QuerySortedCases()
{
    const std::string sql = CaseTable::ListQuery(SortMode);
    // The last list goes before the new one is read, so that a reload never
    // holds two lists at once.
    CurrentTable.reset();
    if (sql.empty())
        return;
    CurrentTable = Database->RunQuery(sql);
    markSortColumn();
}

void TForm1::ApplyRowHeights()
{
    // Every row, the header included and the rows of every later load too:
    // the grid's default height is the list's row height from now on.
    G1->SetDefaultRowHeight(RowHeight);
    G1->InvalidateGrid();
}

void TForm1::G1Click()
{
    CurrentRow = G1->Row();
    IDEdit->setText(toQString(G1->Cells(1, CurrentRow)));
    Label1->setText(QString::number(CurrentRow));
    showEditorPosition();
}

void TForm1::showEditorPosition()
{
    if (Form2)
        Form2->Label1->setText(Label1->text() + QStringLiteral(" z ") + LabelCount->text());
}

void TForm1::G1DblClick()
{
    PokazRekordu1Click();
}

void TForm1::G1MouseUp()
{
    TerminWidth = G1->ColWidths(2);
    KlientWidth = G1->ColWidths(3);
    SprawaWidth = G1->ColWidths(4);
}

void TForm1::IDEditChange()
{
    G1->InvalidateGrid();
    showEditorPosition();
}

