#pragma once
// TCalendar: a month grid on TStringGrid. Row 0 names the weekdays, rows 1..6
// hold the days of the selected month; the user picks a day by clicking it or
// moving onto it with the keys. Days can carry a mark (bold with a coloured
// corner) and a hint shown when the pointer rests on them.
#include <array>
#include <functional>
#include <string>

#include "platform/locale.h"
#include "platform/stringgrid.h"

// 0 = Sunday, 1 = Monday, ... 6 = Saturday.
using TDayOfWeek = int;

class TCalendar : public TStringGrid {
public:
    explicit TCalendar(QWidget *parent = nullptr);

    // The selected date (a TDateTime; its day is what counts). Setting it
    // rebuilds the grid and fires OnChange. A value outside the years
    // 1..9999 is ignored.
    TDateTime SelectedDate() const { return date_; }
    void SetSelectedDate(TDateTime date);

    // Parts of the selected date. A value below 1, a month above 12, a year
    // above 9999 or a day beyond the month's length is ignored, and so is the
    // current value; any other rebuilds the date, turns UseCurrentDate off,
    // rebuilds the grid and fires OnChange once. When the new month or year
    // lacks the day (31 January to February, 29 February to a common year),
    // the day becomes the month's last.
    int Year() const;
    int Month() const;
    int Day() const;
    void SetYear(int value) { SetDatePart(1, value); }
    void SetMonth(int value) { SetDatePart(2, value); }
    void SetDay(int value) { SetDatePart(3, value); }

    // The weekday of column 0; changing it redraws without OnChange.
    TDayOfWeek StartOfWeek() const { return startOfWeek_; }
    void SetStartOfWeek(TDayOfWeek value);
    // Turning it on selects today (from the clock) without OnChange.
    bool UseCurrentDate() const { return useCurrentDate_; }
    void SetUseCurrentDate(bool value);
    // The user cannot select cells; the program still sets the date.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

    // Month steps keep the day where the new month has it, else its last day.
    void ShowPreviousMonth() { ShiftMonth(-1); }
    void ShowNextMonth() { ShiftMonth(1); }
    // Year steps: 29 February first becomes the 28th (its own OnChange).
    void ShowPreviousYear() { ShiftYear(-1); }
    void ShowNextYear() { ShiftYear(1); }

    // The text of a cell: the weekday abbreviation in row 0, the day number
    // in rows 1..6 for days of the month, empty elsewhere.
    std::string DayCellText(int col, int row) const;
    // The day number shown in column 0 of row 1 (1 or less).
    int MonthOffset() const { return monthOffset_; }
    // True while the grid is being rebuilt.
    bool Updating() const { return updating_; }

    // Marks days of one month: hints[d] (Windows-1250, lines separated by
    // "\n") non-empty marks day d. Shown only while that month is shown.
    void SetDayMarks(int year, int month, const std::array<std::string, 32> &hints);
    void ClearDayMarks();
    // The hint of a day of the shown month; empty when it carries no mark.
    std::string DayMark(int day) const;
    // The colour of the mark drawn in a marked day's corner.
    static QColor MarkColor();

    std::function<void(TCalendar *sender)> OnChange;

    void RebuildMonthGrid();

protected:
    void DrawCell(QPainter &p, int col, int row, const QRect &rect, TGridDrawState state) override;
    bool SelectCell(int col, int row) override;
    void Click() override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void SetDatePart(int index, int value);
    void ShiftMonth(int delta);
    void ShiftYear(int delta);
    void changed();
    int monthLength() const;

    TDateTime date_ = 0;
    TDayOfWeek startOfWeek_ = 0;
    bool useCurrentDate_ = true;
    bool readOnly_ = false;
    int monthOffset_ = 1;
    bool updating_ = false;

    int markYear_ = 0;
    int markMonth_ = 0;
    std::array<std::string, 32> marks_;
};
