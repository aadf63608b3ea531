// TCalendar: the month grid, its date parts and steps, selection and drawing.
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>
#include <array>

#include "tests/calendar/calendarfixture.h"

// The fixture's clock gives 12 December 2026 as today; the grid is 7 by 7 with one fixed heading
// row and no fixed column.
TEST_F(CalendarTest, StartsOnTodayFromTheClock)
{
    auto calendar = makeCalendar();
    EXPECT_EQ(calendar->SelectedDate(), date(2026, 12, 12));
    EXPECT_EQ(calendar->Year(), 2026);
    EXPECT_EQ(calendar->Month(), 12);
    EXPECT_EQ(calendar->Day(), 12);
    EXPECT_TRUE(calendar->UseCurrentDate());
    EXPECT_FALSE(calendar->ReadOnly());
    EXPECT_EQ(calendar->GridLineWidth(), 1);
    EXPECT_EQ(calendar->ColCount(), 7);
    EXPECT_EQ(calendar->RowCount(), 7);
    EXPECT_EQ(calendar->FixedRows(), 1);
    EXPECT_EQ(calendar->FixedCols(), 0);
    EXPECT_FALSE(calendar->Options() & goRangeSelect);
    // December 2026 begins on a Tuesday: the 12th is the Saturday of row 2.
    EXPECT_EQ(calendar->Col(), 6);
    EXPECT_EQ(calendar->Row(), 2);
    // With goRangeSelect off the selection is the single cell of the selected day.
    EXPECT_EQ(calendar->Selection(), (TGridRect{6, 2, 6, 2}));
}

// In every case monthOffset equals 1 - firstCol: for February 2000 the 1st is in column 2, so the
// offset is -1.
TEST_F(CalendarTest, MonthsAreLaidOutFromTheirFirstWeekday)
{
    struct Case {
        int year, month, startOfWeek;
        int monthOffset, firstCol, length;
    };
    // 2000 is divisible by 400 and so leap, 1900 only by 100 and so common; November 2026 moves
    // from column 0 to column 6 when Monday comes first.
    const Case cases[] = {
        {2000, 2, 0, -1, 2, 29}, // leap: divisible by 400
        {1900, 2, 0, -3, 4, 28}, // common: divisible by 100
        {2024, 2, 0, -3, 4, 29},
        {2026, 8, 0, -5, 6, 31}, // begins on a Saturday: the last column, six rows
        {2026, 11, 0, 1, 0, 30}, // begins on a Sunday: the first column
        {2026, 11, 1, -5, 6, 30}, // the same with Monday first
        {2026, 8, 1, -4, 5, 31},
    };
    auto calendar = makeCalendar();
    for (const Case &c : cases) {
        const std::string name = std::to_string(c.year) + "-" + std::to_string(c.month) + " from " +
                                 std::to_string(c.startOfWeek);
        calendar->SetStartOfWeek(c.startOfWeek);
        calendar->SetSelectedDate(date(c.year, c.month, 1));
        EXPECT_EQ(calendar->MonthOffset(), c.monthOffset) << name;
        EXPECT_EQ(calendar->DayCellText(c.firstCol, 1), "1") << name;
        EXPECT_EQ(DaysInAMonth(c.year, c.month), c.length) << name;
        // Every cell holds the day that follows the previous one, and only
        // the days of the month are there.
        int expected = 1 - c.firstCol;
        int days = 0;
        // Rows 1 to 6 give 42 cells, enough for August 2026: its 1st in column 6 puts the 31st at
        // cell 36, past the 35 of five rows.
        for (int row = 1; row <= 6; ++row)
            for (int col = 0; col < 7; ++col, ++expected) {
                const bool inMonth = expected >= 1 && expected <= c.length;
                EXPECT_EQ(calendar->DayCellText(col, row), inMonth ? std::to_string(expected) : "")
                    << name << " cell " << col << "," << row;
                days += inMonth;
            }
        EXPECT_EQ(days, c.length) << name;
        // Selecting the 1st moves the cursor to its cell in row 1.
        EXPECT_EQ(calendar->Col(), c.firstCol) << name;
        EXPECT_EQ(calendar->Row(), 1) << name;
    }
}

// The expected headings pass through cp before the comparison, as DayCellText returns its texts in
// that form.
TEST_F(CalendarTest, HeadingNamesTheWeekdaysFromStartOfWeek)
{
    auto calendar = makeCalendar();
    const char *sundayFirst[] = {"niedz.", "pon.", "wt.", "śr.", "czw.", "pt.", "sob."};
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(calendar->DayCellText(col, 0), cp(sundayFirst[col])) << col;
    calendar->SetStartOfWeek(1);
    EXPECT_EQ(calendar->DayCellText(0, 0), cp("pon."));
    EXPECT_EQ(calendar->DayCellText(6, 0), cp("niedz."));
    // 7 is refused and StartOfWeek keeps the 1 set above; no heading change counts in changes.
    calendar->SetStartOfWeek(7); // not a weekday
    EXPECT_EQ(calendar->StartOfWeek(), 1);
    EXPECT_EQ(changes, 0);
}

// A step into a shorter month puts the day on that month's last: 31 January 2026 gives 28
// February, in 2024 the 29th; each step counts exactly one change.
TEST_F(CalendarTest, MonthStepsKeepTheDayWhereTheMonthHasIt)
{
    struct Case {
        TDateTime from;
        int delta;
        const char *expected;
    };
    const Case cases[] = {
        {date(2026, 1, 31), 1, "2026-02-28"},  {date(2024, 1, 31), 1, "2024-02-29"},
        {date(2026, 3, 31), -1, "2026-02-28"}, {date(2024, 3, 31), -1, "2024-02-29"},
        {date(2026, 12, 15), 1, "2027-01-15"}, {date(2026, 1, 15), -1, "2025-12-15"},
        {date(2026, 5, 31), 1, "2026-06-30"},  {date(2026, 7, 31), -1, "2026-06-30"},
    };
    auto calendar = makeCalendar();
    for (const Case &c : cases) {
        calendar->SetSelectedDate(c.from);
        changes = 0;
        if (c.delta < 0)
            calendar->ShowPreviousMonth();
        else
            calendar->ShowNextMonth();
        EXPECT_EQ(shown(*calendar), c.expected) << FormatDateTime("yyyy-mm-dd", c.from) << " " << c.delta;
        EXPECT_EQ(changes, 1) << c.expected;
    }
    // Nothing lies before the first month of the year 1 or after the last of 9999.
    calendar->SetSelectedDate(date(1, 1, 10));
    changes = 0;
    // Neither step moves the date; the one change counted is the SetSelectedDate between them.
    calendar->ShowPreviousMonth();
    calendar->SetSelectedDate(date(9999, 12, 10));
    calendar->ShowNextMonth();
    EXPECT_EQ(shown(*calendar), "9999-12-10");
    EXPECT_EQ(changes, 1); // only the SelectedDate set
}

// A year step from 29 February lands on the 28th and counts two changes; from any other day it
// keeps the day and counts one, so 28 February 2023 goes to 28 February 2024, not to the 29th.
TEST_F(CalendarTest, YearStepsFrom29FebruaryGoToThe28thWithTwoChanges)
{
    struct Case {
        TDateTime from;
        bool next;
        const char *expected;
        int changes;
    };
    const Case cases[] = {
        {date(2024, 2, 29), true, "2025-02-28", 2},  {date(2024, 2, 29), false, "2023-02-28", 2},
        {date(2025, 2, 28), true, "2026-02-28", 1},  {date(2026, 12, 12), false, "2025-12-12", 1},
        {date(2023, 2, 28), true, "2024-02-28", 1},
    };
    auto calendar = makeCalendar();
    for (const Case &c : cases) {
        calendar->SetSelectedDate(c.from);
        changes = 0;
        if (c.next)
            calendar->ShowNextYear();
        else
            calendar->ShowPreviousYear();
        EXPECT_EQ(shown(*calendar), c.expected);
        EXPECT_EQ(changes, c.changes) << c.expected;
    }
}

TEST_F(CalendarTest, DateParts)
{
    auto calendar = makeCalendar();
    // Ignored: below 1, a month above 12, a day beyond the month, the value
    // already there. No change and no event.
    const std::pair<int, int> ignored[] = {{2, 13}, {2, 0}, {3, 0}, {3, 32}, {1, 0}, {1, 10000}, {1, 2026}, {2, 12},
                                           {3, 12}};
    // Part 1 is the year, 2 the month, 3 the day, as in the cases further down.
    for (const auto &[part, value] : ignored) {
        if (part == 1)
            calendar->SetYear(value);
        else if (part == 2)
            calendar->SetMonth(value);
        else
            calendar->SetDay(value);
        EXPECT_EQ(shown(*calendar), "2026-12-12") << part << " " << value;
    }
    EXPECT_EQ(changes, 0);
    // The ignored sets leave today's date in use.
    EXPECT_TRUE(calendar->UseCurrentDate());

    calendar->SetSelectedDate(date(2024, 2, 1));
    // The date stays on the 1st; the walk below starts from there.
    calendar->SetDay(30); // February 2024 has 29 days
    EXPECT_EQ(shown(*calendar), "2024-02-01");

    struct Case {
        int part, value;
        const char *expected;
        int changes;
    };
    // Traced in order: day 29 gives 2024-02-29, leap 2028 keeps it, common 2027 clamps it to the
    // 28th, day 31 of February is refused with no change, month 1 keeps the 28th, day 31 is then
    // allowed, and month 4 clamps it to 30 April.
    const Case cases[] = {
        {3, 29, "2024-02-29", 1}, {1, 2028, "2028-02-29", 1},
        {1, 2027, "2027-02-28", 1}, // 29 February of a common year is its 28th
        {3, 31, "2027-02-28", 0},   // beyond February: ignored
        {2, 1, "2027-01-28", 1},    {3, 31, "2027-01-31", 1},
        {2, 4, "2027-04-30", 1},    // 31 April does not exist either
    };
    for (const Case &c : cases) {
        changes = 0;
        if (c.part == 1)
            calendar->SetYear(c.value);
        else if (c.part == 2)
            calendar->SetMonth(c.value);
        else
            calendar->SetDay(c.value);
        EXPECT_EQ(shown(*calendar), c.expected);
        EXPECT_EQ(changes, c.changes) << c.expected;
    }
    EXPECT_FALSE(calendar->UseCurrentDate());
    // The cursor follows the last set: its cell shows 30.
    EXPECT_EQ(calendar->DayCellText(calendar->Col(), calendar->Row()), "30");
}

// Turning UseCurrentDate on reads the clock once; setting it again while on reads nothing, and
// neither that nor a new StartOfWeek counts as a change.
TEST_F(CalendarTest, UseCurrentDateAndStartOfWeekRedrawWithoutAChange)
{
    auto calendar = makeCalendar();
    calendar->SetMonth(3); // turns UseCurrentDate off
    changes = 0;
    clock.Set(date(2027, 7, 4));
    calendar->SetUseCurrentDate(true);
    EXPECT_EQ(shown(*calendar), "2027-07-04");
    EXPECT_EQ(calendar->DayCellText(calendar->Col(), calendar->Row()), "4");
    calendar->SetUseCurrentDate(true); // already on: today is not read again
    clock.Set(date(2027, 7, 5));
    calendar->SetUseCurrentDate(true);
    EXPECT_EQ(shown(*calendar), "2027-07-04");
    calendar->SetStartOfWeek(3);
    // With Wednesday first the grid is laid out anew and the cursor still sits on the 4th.
    EXPECT_EQ(calendar->DayCellText(calendar->Col(), calendar->Row()), "4");
    calendar->SetSelectedDate(3000000); // after the year 9999: ignored
    EXPECT_EQ(shown(*calendar), "2027-07-04");
    EXPECT_EQ(changes, 0);
}

TEST_F(CalendarTest, OnlyDaysOfTheMonthCanBeSelected)
{
    auto calendar = makeCalendar();
    // In August 2026 the 1st is in column 6 of row 1 and the 31st in column 1 of row 6, so column
    // 2 of row 1 and column 3 of row 6 are empty cells.
    calendar->SetSelectedDate(date(2026, 8, 12)); // August 2026: 1st in column 6 of row 1
    changes = 0;
    auto click = [&](int col, int row) {
        QTest::mouseClick(calendar->viewport(), Qt::LeftButton, {}, calendar->CellRect(col, row).center());
    };
    click(2, 1); // before the 1st
    EXPECT_EQ(shown(*calendar), "2026-08-12");
    click(3, 6); // after the 31st
    EXPECT_EQ(shown(*calendar), "2026-08-12");
    EXPECT_EQ(changes, 0);
    click(1, 6);
    EXPECT_EQ(shown(*calendar), "2026-08-31");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(calendar->Col(), 1);
    EXPECT_EQ(calendar->Row(), 6);
    // The keys move only onto days: right of the 31st is empty.
    QTest::keyClick(calendar.get(), Qt::Key_Right);
    EXPECT_EQ(shown(*calendar), "2026-08-31");
    // Up moves one week back, from the 31st to the 24th.
    QTest::keyClick(calendar.get(), Qt::Key_Up);
    EXPECT_EQ(shown(*calendar), "2026-08-24");
    EXPECT_EQ(changes, 2);

    // ReadOnly stops the mouse and the keys from choosing a day, but not the program's own steps.
    calendar->SetReadOnly(true);
    click(3, 2);
    QTest::keyClick(calendar.get(), Qt::Key_Left);
    EXPECT_EQ(shown(*calendar), "2026-08-24");
    // The program still moves the date, and the grid with it.
    calendar->ShowNextMonth();
    EXPECT_EQ(shown(*calendar), "2026-09-24");
    EXPECT_EQ(calendar->DayCellText(calendar->Col(), calendar->Row()), "24");
}

TEST_F(CalendarTest, CellsFillTheControlAndTextsAreCentred)
{
    auto calendar = makeCalendar();
    const QSize client = calendar->contentsRect().size();
    for (int lineWidth : {1, 3}) {
        calendar->SetGridLineWidth(lineWidth);
        // The height differs with each line width, so each pass is a real size change.
        calendar->resize(407, 121 + lineWidth); // any size change recomputes
        const QSize now = calendar->contentsRect().size();
        // Six grid lines lie between seven columns or rows, and the rest of the client area is
        // split evenly, the remainder dropped.
        EXPECT_EQ(calendar->DefaultColWidth(), (now.width() - 6 * lineWidth) / 7) << lineWidth;
        EXPECT_EQ(calendar->DefaultRowHeight(), (now.height() - 6 * lineWidth) / 7) << lineWidth;
    }
    calendar->SetGridLineWidth(1);
    calendar->resize(407, 120);
    // Going back to width 1 and 407 by 120 restores the starting client size, so the cells lie as
    // in the first December layout.
    ASSERT_EQ(calendar->contentsRect().size(), client);

    // The 30th (column 3 of row 5 in December 2026) is not selected: black on white.
    const QRect cell = calendar->CellRect(3, 5);
    ASSERT_EQ(calendar->DayCellText(3, 5), "30");
    // Pixels darker than grey 128 count as ink, and their bounding box is built up one pixel at a
    // time.
    const QImage image = calendar->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect ink;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    const QFontMetrics metrics(calendar->font());
    const int width = metrics.horizontalAdvance(QStringLiteral("30"));
    // The text's box, centred in the cell by the font's advance and height; the ink may stray one
    // pixel from it, and its centre at most two pixels from the cell's.
    const QRect text(cell.left() + (cell.width() - width) / 2, cell.top() + (cell.height() - metrics.height()) / 2,
                     width, metrics.height());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(text.adjusted(-1, -1, 1, 1).contains(ink)) << "text drawn at " << ink.x() << "," << ink.y();
    EXPECT_LE(std::abs(ink.center().x() - cell.center().x()), 2);
}

TEST_F(CalendarTest, MarkedDaysAreBoldWithAColouredCornerAndAHint)
{
    auto calendar = makeCalendar();
    auto image = [&] { return calendar->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // Reads the pixel one in from the top right corner of the cell, where a marked day shows
    // MarkColor.
    auto cornerColour = [&](const QImage &shot, int col, int row) {
        const QRect cell = calendar->CellRect(col, row);
        return QColor(shot.pixel(cell.right() - 1, cell.top() + 1));
    };
    // Bold is measured as more dark pixels in the same cell than before the marks were set.
    auto ink = [&](const QImage &shot, int col, int row) {
        const QRect cell = calendar->CellRect(col, row);
        int dark = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                dark += qGray(shot.pixel(x, y)) < 128;
        return dark;
    };
    // The 15th is column 2 of row 3, the 16th column 3 of row 3.
    const QImage before = image();
    // Indexed by day number, so 32 entries reach the 31st; empty entries leave their days
    // unmarked.
    std::array<std::string, 32> hints;
    hints[15] = "Nowak \x96 Spadek";
    calendar->SetDayMarks(2026, 12, hints);
    EXPECT_EQ(calendar->DayMark(15), hints[15]);
    EXPECT_EQ(calendar->DayMark(16), "");
    QImage shot = image();
    EXPECT_EQ(cornerColour(shot, 2, 3), TCalendar::MarkColor());
    EXPECT_NE(cornerColour(shot, 3, 3), TCalendar::MarkColor());
    EXPECT_GT(ink(shot, 2, 3), ink(before, 2, 3)); // bold
    EXPECT_EQ(ink(shot, 3, 3), ink(before, 3, 3));

    // Pointing at the day shows its hint; at another day, nothing.
    auto pointAt = [&](int col, int row) {
        // mouseMove puts the pointer on the cell, and the ToolTip help event sent to the viewport
        // asks for the hint at that point.
        const QPoint pos = calendar->CellRect(col, row).center();
        QTest::mouseMove(calendar->viewport(), pos);
        QHelpEvent help(QEvent::ToolTip, pos, calendar->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(calendar->viewport(), &help);
    };
    pointAt(2, 3);
    ASSERT_TRUE(QToolTip::isVisible());
    // The hint is kept in the form DayMark returns, while the tooltip is compared as a QString
    // built from UTF-8.
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Nowak – Spadek"));
    pointAt(3, 3);
    // The tooltip is waited for to close rather than checked at once.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));

    // Another month shows no marks of December.
    calendar->ShowNextMonth();
    EXPECT_EQ(calendar->DayMark(15), "");
    shot = image();
    for (int row = 1; row <= 6; ++row)
        for (int col = 0; col < 7; ++col)
            EXPECT_NE(cornerColour(shot, col, row), TCalendar::MarkColor()) << col << "," << row;
    calendar->ShowPreviousMonth();
    EXPECT_EQ(calendar->DayMark(15), hints[15]);
    calendar->ClearDayMarks();
    EXPECT_EQ(calendar->DayMark(15), "");
}
