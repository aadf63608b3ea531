// The calendar command of the main window, and the calendar's due-day marks
// following the case list the window holds.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/clock.h"
#include "platform/datetime.h"
#include "platform/qtext.h"
#include "tests/mainwindow/fixture.h"

namespace {

using CaseTable::CaseFields;

class CalendarCommandTest : public MainWindowTest {
protected:
    TCalendarBrowser &calendar() { return *windows.CalendarBrowser; }

    void StartWithDecember()
    {
        StartWith({{"2026-12-15", "Nowak", "Spadek", "", "", "", "", ""},
                   {"2026-12-15", "Wr\xF3" "bel", "Najem lokalu", "", "", "", "", ""},
                   {"2026-12-03", "Adamski", "", "", "", "", "", ""},
                   {"2027-01-04", "Zieli\xF1ski", "Rozw\xF3" "d", "", "", "", "", ""},
                   {"    -  -  ", "Bez terminu", "Porada", "", "", "", "", ""}});
    }

    ScopedFixedClock clock{2026, 12, 12, 9, 0};
};

} // namespace

TEST_F(CalendarCommandTest, ShowsTheCalendarBesideTheMainWindowAndKeepsItsDate)
{
    StartWithDecember();
    ASSERT_TRUE(windows.CalendarBrowser);
    EXPECT_TRUE(form().nmuKalendarz->isEnabled());
    EXPECT_EQ(form().nmuKalendarz->text(), QStringLiteral("K&alendarz"));
    EXPECT_FALSE(calendar().isVisible());

    form().nmuKalendarz->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar()));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(calendar().windowTitle(), QString::fromUtf8("grudzień 12, 2026"));

    QTest::mouseClick(calendar().BitBtn3, Qt::LeftButton);
    calendar().close();
    clock.Set(EncodeDate(2027, 3, 1)); // a later day: the window keeps the date chosen
    form().nmuKalendarz->trigger();
    EXPECT_TRUE(calendar().isVisible());
    EXPECT_EQ(calendar().windowTitle(), QString::fromUtf8("styczeń 12, 2027"));
}

TEST_F(CalendarCommandTest, MarksTheDueDaysOfTheListAndFollowsItsReloads)
{
    StartWithDecember();
    form().nmuKalendarz->trigger();
    const TCalendar &grid = *calendar().Calendar1;
    EXPECT_EQ(toQString(grid.DayMark(15)), QString::fromUtf8("Nowak – Spadek\nWróbel – Najem lokalu"));
    EXPECT_EQ(grid.DayMark(3), "Adamski");
    for (int day : {4, 12, 16})
        EXPECT_EQ(grid.DayMark(day), "") << day;

    // Columns the user dragged about are still read as what they hold.
    form().G1->MoveColumn(2, 4);
    form().G1->MoveColumn(3, 2);
    calendar().CaseListChanged();
    EXPECT_EQ(grid.DayMark(3), "Adamski");

    // A case added to the file shows once the list is loaded again (here by
    // ordering it by date).
    {
        SQLiteDatabasePtr db = OpenSQLiteDatabase(dir.NativeFile("biuro.db"));
        CaseTable::InsertCase(*db, {"2026-12-22", "Kowalska", "Podzia\xB3 maj\xB9tku", "", "", "", "", ""});
    }
    EXPECT_EQ(grid.DayMark(22), "");
    form().mnuSortuj2->trigger();
    EXPECT_EQ(toQString(grid.DayMark(22)), QString::fromUtf8("Kowalska – Podział majątku"));

    // Another database: its cases replace the marks.
    WriteCaseDatabase(dir.NativeFile("inna.db"), {{"2026-12-24", "Wigilijny", "Pilne", "", "", "", "", ""}});
    dialogs.ExpectOpenFile(dir.File("inna.db"));
    form().OpenDB1->trigger();
    EXPECT_EQ(grid.DayMark(15), "");
    EXPECT_EQ(grid.DayMark(24), "Wigilijny \x96 Pilne");

    // A file that cannot be read empties the list and the marks with it.
    QFile broken(dir.File("zepsuta.db"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("to nie jest baza danych");
    broken.close();
    dialogs.ExpectOpenFile(dir.File("zepsuta.db"));
    dialogs.Expect(TMsgDlgType::mtWarning, QStringLiteral("Błąd podczas odczytu bazy danych!"), TMsgDlgButtons::mbOK,
                   TModalResult::mrOk);
    form().OpenDB1->trigger();
    EXPECT_EQ(grid.DayMark(24), "");
}

TEST_F(CalendarCommandTest, ClosingTheMainWindowEndsTheProgramWhileTheCalendarIsOpen)
{
    StartWithDecember();
    form().show();
    form().nmuKalendarz->trigger();
    ASSERT_TRUE(calendar().isVisible());
    // The program's own message loop, as main() runs it: it must end when the
    // main window closes, not wait for the calendar.
    QTimer closing, giveUp;
    closing.setSingleShot(true);
    giveUp.setSingleShot(true);
    QObject::connect(&closing, &QTimer::timeout, &form(), [this] { form().close(); });
    QObject::connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    closing.start(0);
    giveUp.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(giveUp.isActive());
}
