// Finding a phrase and ordering the list, through the real windows; and how
// the list presents itself.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "mainwindow/finddlg.h"
#include "platform/edits.h"
#include "platform/radiogroup.h"
#include "tests/mainwindow/fixture.h"

namespace {

using CaseTable::CaseFields;

class SearchTest : public MainWindowTest {
protected:
    // Listed by client: Adamski (id 2), Bednarek (id 3), Celiński (id 1).
    void StartWithThree()
    {
        // Each row holds eight fields, and field k lands in grid column k+2, so the sixth field
        // "testament notarialny" sits in column 7 and the last one in column 9. Ids follow the
        // insertion order (Celiński 1, Adamski 2, Bednarek 3). The default order is by client, so
        // the rows read Adamski, Bednarek, Celiński.
        StartWith({{"2024-05-03", "Celi\xF1ski", "Spadek", "", "", "testament notarialny", "", ""},
                   {"2024-05-01", "Adamski", "Najem lokalu", "", "", "", "ul. Lipowa 3", ""},
                   {"2023-11-30", "Bednarek", "Rozw\xF3" "d", "", "", "", "", "wyrok: lokalu nie ma"}});
    }

    // The user fills the find dialog and presses OK.
    void ExpectFind(const std::string &phrase, bool byColumns = false, bool matchCase = false, bool wholeCells = false)
    {
        // The handler runs when the next modal dialog opens. Returning true stands for OK;
        // returning false stands for a cancel, as the cancel and centring tests rely on.
        dialogs.ExpectModal([=](QDialog &dialog) {
            // Relies on the next modal dialog being the find dialog; Search, chkLitery, chkSlowa
            // and RadioGroup1 are its phrase field and option controls.
            auto &find = static_cast<Tfinddlg &>(dialog);
            EXPECT_EQ(find.windowTitle(), "Szukanie");
            find.Search->SetText(phrase);
            find.chkLitery->setChecked(matchCase);
            find.chkSlowa->setChecked(wholeCells);
            // Radio index 0 searches row by row; index 1 searches column by column.
            find.RadioGroup1->SetItemIndex(byColumns ? 1 : 0);
            return true;
        });
    }

    // The user has dragged the hidden columns open (the grid lets columns
    // be sized); every search must hide them again.
    void UncoverDetailColumns()
    {
        // Widens columns 5 to 9 inclusive (five columns) to 40, so the hiding check below has
        // something to undo.
        for (int col = 5; col < 10; ++col)
            form().G1->SetColWidths(col, 40);
    }

    void ExpectDetailColumnsHidden()
    {
        // Each of the five detail columns must be back at width zero.
        for (int col = 5; col < 10; ++col)
            EXPECT_EQ(form().G1->ColWidths(col), 0) << "column " << col;
    }
};

// The phrase is only in Celiński's description in column 7 and is written in lower case there, so
// it is found only because "match case" is off. Celiński is third in client order, so the current
// row is 3, its id is 1, and Label1 shows the row number.
TEST_F(SearchTest, APhraseOnlyInADescriptionIsFoundAndItsCaseBecomesCurrent)
{
    StartWithThree();
    form().show();
    // The window must be exposed before the viewport and CellRect give real geometry for the
    // visibility check below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    UncoverDetailColumns();
    ExpectFind("TESTAMENT");
    form().Finduj1->trigger();
    EXPECT_EQ(form().CurrentRow, 3);
    EXPECT_EQ(form().IDEdit->text(), "1");
    EXPECT_EQ(form().Label1->text(), "3");
    EXPECT_TRUE(form().FindujNast->isEnabled());
    ExpectDetailColumnsHidden();
    // The list still shows its first columns, the date of the found case among them.
    EXPECT_EQ(form().G1->LeftCol(), form().G1->FixedCols());
    EXPECT_EQ(form().G1->Col(), 2);
    // The date cell (column 2) of the found row 3 must lie inside the visible viewport.
    EXPECT_TRUE(form().G1->viewport()->rect().contains(form().G1->CellRect(2, 3)));
}

TEST_F(SearchTest, RowWiseAndColumnWiseOrderAndFindNext)
{
    StartWithThree();
    // "lokalu" stands in row 1 column 4 (Sprawa) and row 2 column 9 (Stan).
    ExpectFind("lokalu");
    form().Finduj1->trigger();
    EXPECT_EQ(form().CurrentRow, 1);
    // Find-next continues after the current match, so it reaches the second occurrence in row 2,
    // column 9.
    form().FindujNast->trigger();
    EXPECT_EQ(form().CurrentRow, 2);
    UncoverDetailColumns();
    // Only two occurrences exist, so the third attempt shows this message, disables find-next and
    // still hides the widened columns.
    dialogs.Expect(TMsgDlgType::mtCustom, QStringLiteral("Takiej frazy już nie znalazłem"), TMsgDlgButtons::mbOK,
                   TModalResult::mrOk);
    form().FindujNast->trigger();
    EXPECT_FALSE(form().FindujNast->isEnabled());
    ExpectDetailColumnsHidden();

    // "na" stands in "Najem lokalu" (column 4, row 1) and in "Bednarek"
    // (column 3, row 2): row by row finds the first, column by column the second.
    ExpectFind("na");
    form().Finduj1->trigger();
    // The position is compared as a (column, row) pair so that a failure reports both numbers.
    EXPECT_EQ(std::make_pair(form().G1->Col(), form().CurrentRow), std::make_pair(4, 1));
    ExpectFind("na", true);
    form().Finduj1->trigger();
    EXPECT_EQ(std::make_pair(form().G1->Col(), form().CurrentRow), std::make_pair(3, 2));
}

// The window is moved to the corner so that a dialog centred on the main window would fail this
// check.
TEST_F(SearchTest, TheFindDialogStandsInTheMiddleOfTheScreen)
{
    StartWithThree();
    form().move(0, 0); // far from the middle
    const QRect screen = form().screen()->availableGeometry();
    QRect placed;
    dialogs.ExpectModal([&](QDialog &dialog) {
        placed = QRect(dialog.pos(), dialog.size());
        // Returning false cancels the dialog; only its geometry is captured.
        return false;
    });
    form().Finduj1->trigger();
    // A tolerance of one pixel allows for rounding when the difference in size is odd.
    EXPECT_LE(std::abs(placed.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(placed.center().y() - screen.center().y()), 1);
}

TEST_F(SearchTest, MatchingOptionsOfTheFindDialog)
{
    StartWithThree();
    // "adamski" matches "Adamski" only without match case; "Adam" fails with whole cells because
    // the cell holds more text.
    const std::vector<std::tuple<std::string, bool, bool, bool>> cases = {
        // phrase, match case, whole cells, found
        {"adamski", false, false, true},
        {"adamski", true, false, false},
        {"Adam", false, true, false},
        {"Adamski", false, true, true},
    };
    for (const auto &[phrase, matchCase, wholeCells, found] : cases) {
        // Labels any failure with the phrase and its options, e.g. "adamski case".
        SCOPED_TRACE(phrase + (matchCase ? " case" : "") + (wholeCells ? " whole" : ""));
        ExpectFind(phrase, false, matchCase, wholeCells);
        // Only a miss shows a message, and that message echoes the phrase between quotes padded by
        // three spaces.
        if (!found)
            dialogs.Expect(TMsgDlgType::mtCustom,
                           QStringLiteral("Frazy   \"") + QString::fromStdString(phrase) +
                               QStringLiteral("\"   nie znalazłem"),
                           TMsgDlgButtons::mbOK, TModalResult::mrOk);
        form().Finduj1->trigger();
        // Confirms that every expected dialog was actually shown before the next case is queued.
        dialogs.VerifyAllShown();
        EXPECT_EQ(form().FindujNast->isEnabled(), found);
    }
}

// The user moves to row 2 and widens the detail columns, then cancels the find dialog.
TEST_F(SearchTest, CancellingTheFindDialogChangesNothing)
{
    StartWithThree();
    form().G1->SetRow(2);
    UncoverDetailColumns();
    dialogs.ExpectModal([](QDialog &) { return false; });
    form().Finduj1->trigger();
    // A cancel keeps the current row and leaves find-next enabled, yet the detail columns are
    // still hidden again.
    EXPECT_EQ(form().CurrentRow, 2);
    EXPECT_TRUE(form().FindujNast->isEnabled());
    ExpectDetailColumnsHidden();
}

// Starts in mode 3 (client) with the mark on column 3.
TEST_F(SearchTest, SortCommandsReorderTheListAndMarkTheColumn)
{
    StartWithThree();
    EXPECT_EQ(form().G1->SortColumn(), 3);
    // Mode 2 is by date: Bednarek 2023-11-30, then Adamski 2024-05-01, then Celiński 2024-05-03.
    // Mode 4 is by matter: "Najem", "Rozwód", "Spadek". Mode 3 is by client.
    const std::vector<std::tuple<QAction *, int, std::vector<std::string>>> orders = {
        {form().mnuSortuj2, 2, {"Bednarek", "Adamski", "Celi\xF1ski"}},
        {form().mnuSortuj4, 4, {"Adamski", "Bednarek", "Celi\xF1ski"}},
        {form().mnuSortuj3, 3, {"Adamski", "Bednarek", "Celi\xF1ski"}},
    };
    for (const auto &[command, mode, clients] : orders) {
        SCOPED_TRACE(mode);
        command->trigger();
        EXPECT_EQ(form().SortMode, mode);
        EXPECT_EQ(Column(3), clients);
        EXPECT_EQ(form().G1->SortColumn(), mode);
        // Every sort command sorts ascending and marks its column with a glyph.
        EXPECT_EQ(form().G1->SortDirection(), sdAscending);
        EXPECT_EQ(form().G1->SortSymbol(), sgGlyph);
    }
}

TEST_F(SearchTest, SortingIsInByteOrderOfTheStoredText)
{
    // Windows-1250 bytes: capitals before small letters, "Ł" (0xA3) after both.
    StartWith({{"2024-05-01", "\xA3ukasz", "b", "", "", "", "", ""},
               {"2024-05-02", "adamski", "B", "", "", "", "", ""},
               {"2024-05-03", "Zieli\xF1ski", "\xA3", "", "", "", "", ""},
               {"2024-05-04", "Adamski", "a", "", "", "", "", ""}});
    form().mnuSortuj3->trigger();
    // Ordered by bytes, "Adamski" and "Zieliński" come before "adamski", and the name starting
    // with 0xA3 comes last.
    EXPECT_EQ(Column(3), (std::vector<std::string>{"Adamski", "Zieli\xF1ski", "adamski", "\xA3ukasz"}));
    form().mnuSortuj4->trigger();
    // A capital "B" precedes a small "a", and 0xA3 follows both.
    EXPECT_EQ(Column(4), (std::vector<std::string>{"B", "a", "b", "\xA3"}));
}

TEST_F(SearchTest, SortingWithoutADatabaseReportsTheReadErrorAndMakesNoFile)
{
    // Start() loads no database.
    Start();
    dialogs.Expect(TMsgDlgType::mtWarning, QStringLiteral("Błąd podczas odczytu bazy danych!"), TMsgDlgButtons::mbOK,
                   TModalResult::mrOk);
    // With no database, sorting shows the read warning, but it still records mode 4 and moves the
    // mark.
    form().mnuSortuj4->trigger();
    EXPECT_EQ(form().SortMode, 4);
    EXPECT_EQ(form().G1->SortColumn(), 4);
    // Nothing, not even an empty database, may be created in the test directory.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList());
}

// With the editor window open, a sort shows the information message and returns early.
TEST_F(SearchTest, SortIsRefusedWhileTheEditorIsShown)
{
    StartWithThree();
    editor().show();
    dialogs.Expect(TMsgDlgType::mtInformation,
                   QStringLiteral("Sortuję tylko przy zamkniętym oknie Edycja i druk \n\r           Proszę uprzednio "
                                  "zamknij to okno. "),
                   TMsgDlgButtons::mbOK, TModalResult::mrOk);
    form().mnuSortuj2->trigger();
    // The mode stays at the default 3, and the client order is unchanged.
    EXPECT_EQ(form().SortMode, 3);
    EXPECT_EQ(Column(3), (std::vector<std::string>{"Adamski", "Bednarek", "Celi\xF1ski"}));
}

TEST_F(SearchTest, TheSortMarkFollowsTheSavedOrderAtStartUp)
{
    WriteCaseDatabase(dir.NativeFile("biuro.db"), {{"2024-05-01", "Nowak", "A", "", "", "", "", ""},
                                                   {"2024-05-02", "Kowal", "B", "", "", "", "", ""}});
    for (int mode : {2, 3, 4}) {
        SCOPED_TRACE(mode);
        // The settings file is rewritten before each Start(), so each start reads a different Sort
        // value.
        QFile ini(dir.File("temidor.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QByteArray("[Plik]\nNazwa=biuro.db\nSort=") + QByteArray::number(mode) + "\n");
        ini.close();
        Start();
        EXPECT_EQ(form().G1->SortColumn(), mode);
        // The mark is only a display: header clicks must not sort.
        EXPECT_FALSE(form().G1->SortOnClick());
    }
}

TEST_F(SearchTest, AHeaderClickDoesNotReorderTheList)
{
    StartWithThree();
    form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    form().G1->setFocus();
    const auto before = Column(3);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        // Row 0 is the header, so this clicks the header of column 4 with each mouse button in
        // turn.
        QTest::mouseClick(form().G1->viewport(), button, Qt::NoModifier, form().G1->CellRect(4, 0).center());
        EXPECT_EQ(Column(3), before);
    }
}

TEST_F(SearchTest, ClientsArePaintedRedOnYellowInEveryRow)
{
    StartWithThree();
    form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    // Selecting row 2 makes the check cover the selected row as well as the others.
    form().G1->SetRow(2);
    // The viewport is rendered into an image, so colours are read from actual painting rather than
    // from settings.
    QImage image(form().G1->viewport()->size(), QImage::Format_RGB32);
    form().G1->viewport()->render(&image);
    const QColor yellow(255, 255, 0);
    // Pixels of red text: strongly red, little green or blue (antialiased edges aside).
    auto redPixels = [&image](const QRect &cell) {
        int red = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor c(image.pixel(x, y));
                // The comparison yields a bool, which adds 0 or 1 to the count.
                red += c.red() > 200 && c.green() < 90 && c.blue() < 90;
            }
        return red;
    };
    for (int row = 1; row <= 3; ++row) {
        const QRect klient = form().G1->CellRect(3, row);
        // Bottom right of the cell: past the text, inside the fill.
        EXPECT_EQ(QColor(image.pixel(klient.right() - 3, klient.bottom() - 3)), yellow) << "row " << row;
        EXPECT_GT(redPixels(klient), 10) << "the client's name in red, row " << row;
        const QRect sprawa = form().G1->CellRect(4, row);
        // The neighbouring matter column must be neither filled yellow nor contain any red text.
        EXPECT_NE(QColor(image.pixel(sprawa.right() - 3, sprawa.bottom() - 3)), yellow) << "row " << row;
        EXPECT_EQ(redPixels(sprawa), 0) << "row " << row;
    }
}

} // namespace

// The list's texts are held once, by the result set of the last load that the
// grid refers to; a reload lets go of that list before it reads the next.
TEST_F(SearchTest, AReloadReplacesEditedAndLoadedCellsAndLetsTheOldListGo)
{
    StartWithThree();
    // A weak_ptr watches the result set's lifetime without keeping it alive.
    std::weak_ptr<ISQLiteTable> oldList = form().CurrentTable;
    TStringGrid &grid = *form().G1;
    // A cell written after the load holds its own text; the rest still show
    // the loaded texts.
    grid.SetCells(3, 1, "Zmieniony");
    // Clears Celiński's description (row 3, column 7).
    grid.SetCells(7, 3, "");
    EXPECT_EQ(Column(3), (std::vector<std::string>{"Zmieniony", "Bednarek", "Celi\xF1ski"}));
    // Row 2 (Bednarek) had no description when loaded; its state text in column 9 is still the
    // loaded one.
    EXPECT_EQ(grid.Cells(7, 2), "");
    EXPECT_EQ(grid.Cells(9, 2), "wyrok: lokalu nie ma");

    // Sorting by matter reloads the list from the database.
    form().mnuSortuj4->trigger();
    // After the reload nothing owns the old result set any more.
    EXPECT_TRUE(oldList.expired());
    EXPECT_EQ(Column(3), (std::vector<std::string>{"Adamski", "Bednarek", "Celi\xF1ski"}));
    // The cleared description and the renamed client come back from the database, so the edits did
    // not survive the reload.
    EXPECT_EQ(Column(7), (std::vector<std::string>{"", "", "testament notarialny"}));
    EXPECT_EQ(Column(9), (std::vector<std::string>{"", "wyrok: lokalu nie ma", ""}));
    // Column 0 numbers the rows 1 to 3; column 1 holds the ids in the new order.
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"2", "3", "1"}));

    // The new list is the one the grid and the window hold.
    std::weak_ptr<ISQLiteTable> newList = form().CurrentTable;
    // After the window drops its pointer, the grid's reference alone keeps the new set alive, and
    // cells still read from it.
    form().CurrentTable.reset();
    EXPECT_FALSE(newList.expired());
    EXPECT_EQ(grid.Cells(4, 3), "Spadek");
}
