/*
 * Implements the month grid, with date_ as the one source of truth. Every change decodes or
 * re-encodes date_ and then calls RebuildMonthGrid, which derives monthOffset_ and moves the
 * current cell onto the selected day. Cell text, selection, painting and tool tips all come from
 * date_, monthOffset_ and startOfWeek_ through DayCellText, so no per-cell text is stored. Date
 * changes end in changed(), which fires OnChange; changing the week start or the current-date flag
 * only redraws.
 */
#include "calendar/calendar.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPolygon>
#include <QResizeEvent>
#include <QToolTip>
#include <algorithm>

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/datetime.h"
#include "platform/qtext.h"

namespace {

constexpr int kDays = 7;
constexpr int kWeeks = 6;

} // namespace

TCalendar::TCalendar(QWidget *parent) : TStringGrid(parent)
{
    // Six week rows are enough for every month: the earliest start (offset -5) puts day 31 in row
    // 6.
    SetColCount(kDays);
    SetRowCount(kWeeks + 1);
    SetFixedCols(0);
    SetFixedRows(1);
    SetScrollBars(TScrollStyle::ssNone);
    SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goDrawFocusSelected);
    date_ = Today();
    RebuildMonthGrid();
}

int TCalendar::Year() const
{
    int y = 0, m = 0, d = 0;
    DecodeDate(date_, y, m, d);
    return y;
}

int TCalendar::Month() const
{
    int y = 0, m = 0, d = 0;
    DecodeDate(date_, y, m, d);
    return m;
}

int TCalendar::Day() const
{
    int y = 0, m = 0, d = 0;
    DecodeDate(date_, y, m, d);
    return d;
}

int TCalendar::monthLength() const
{
    int y = 0, m = 0, d = 0;
    DecodeDate(date_, y, m, d);
    return DaysInAMonth(y, m);
}

void TCalendar::changed()
{
    if (OnChange)
        OnChange(this);
}

void TCalendar::SetSelectedDate(TDateTime date)
{
    int y = 0, m = 0, d = 0;
    if (!DecodeDate(date, y, m, d))
        return;
    date_ = date;
    RebuildMonthGrid();
    changed();
}

void TCalendar::SetDatePart(int index, int value)
{
    if (value < 1)
        return;
    // parts[0] is unused, so that index matches the 1, 2 or 3 passed by SetYear, SetMonth and
    // SetDay. The day limit uses the current month, before the clamp below.
    int parts[4] = {0, 0, 0, 0}; // [1] year, [2] month, [3] day
    DecodeDate(date_, parts[1], parts[2], parts[3]);
    if ((index == 1 && value > 9999) || (index == 2 && value > 12) || (index == 3 && value > monthLength()))
        return;
    if (value == parts[index])
        return;
    parts[index] = value;
    // 31 January set to February, or 29 February to a common year: the day
    // that does not exist becomes the month's last, rather than an error.
    parts[3] = std::min(parts[3], DaysInAMonth(parts[1], parts[2]));
    TDateTime date = 0;
    if (!TryEncodeDate(parts[1], parts[2], parts[3], date))
        return;
    date_ = date;
    useCurrentDate_ = false;
    RebuildMonthGrid();
    changed();
}

void TCalendar::ShiftMonth(int delta)
{
    int y = 0, m = 0, d = 0;
    DecodeDate(date_, y, m, d);
    TDateTime edge = 0;
    // The edge is day 1 when stepping back and the last day when stepping forward, so one day of
    // delta lands in the adjacent month. For example, 31 January 2024 plus 1 is 1 February, and
    // the day kept is min(31, 29) = 29. SetSelectedDate fires OnChange but leaves UseCurrentDate
    // unchanged.
    TryEncodeDate(y, m, delta <= 0 ? 1 : DaysInAMonth(y, m), edge);
    int ny = 0, nm = 0, nd = 0;
    // Before January of the year 1 or after December 9999 there is nothing to show.
    if (!DecodeDate(edge + delta, ny, nm, nd))
        return;
    TDateTime date = 0;
    if (TryEncodeDate(ny, nm, std::min(d, DaysInAMonth(ny, nm)), date))
        SetSelectedDate(date);
}

void TCalendar::ShiftYear(int delta)
{
    if (IsLeapYear(Year()) && Month() == 2 && Day() == 29)
        SetDay(28);
    SetYear(Year() + delta);
}

void TCalendar::SetStartOfWeek(TDayOfWeek value)
{
    if (value < 0 || value > 6 || value == startOfWeek_)
        return;
    startOfWeek_ = value;
    RebuildMonthGrid();
}

void TCalendar::SetUseCurrentDate(bool value)
{
    if (value == useCurrentDate_)
        return;
    useCurrentDate_ = value;
    if (value) {
        date_ = Today();
        RebuildMonthGrid();
    }
}

std::string TCalendar::DayCellText(int col, int row) const
{
    if (col < 0 || col >= kDays || row < 0 || row > kWeeks)
        return {};
    if (row == 0)
        return ShortDayName((col + startOfWeek_) % kDays + 1);
    // Days count across each row and then down from monthOffset_. Values below 1 or past the
    // month's end belong to neighbouring months and are shown empty.
    const int day = monthOffset_ + col + (row - 1) * kDays;
    if (day < 1 || day > monthLength())
        return {};
    return std::to_string(day);
}

void TCalendar::RebuildMonthGrid()
{
    // The destructor clears updating_ on any exit. This means SelectCell's read-only check is
    // skipped only while MoveCurrent below runs.
    struct UpdatingScope {
        bool &flag;
        ~UpdatingScope() { flag = false; }
    } scope{updating_};
    updating_ = true;

    int y = 0, m = 0, d = 0;
    DecodeDate(date_, y, m, d);
    TDateTime first = 0;
    TryEncodeDate(y, m, 1, first);
    // a is one more than the column of day 1, except that column 6 gives 0, so monthOffset_ is 1
    // minus that column. For example, day 1 in column 3 gives a = 4 and offset -2; with d = 10, k
    // = 12 places the current cell at column 5, row 2.
    const int a = (DayOfWeek(first) - startOfWeek_ + kDays) % kDays;
    monthOffset_ = a == 0 ? -5 : 2 - a;
    const int k = d - monthOffset_;
    MoveCurrent(k % kDays, k / kDays + 1, false, false);
    InvalidateGrid();
}

void TCalendar::SetDayMarks(int year, int month, const std::array<std::string, 32> &hints)
{
    markYear_ = year;
    markMonth_ = month;
    marks_ = hints;
    InvalidateGrid();
}

void TCalendar::ClearDayMarks()
{
    markYear_ = markMonth_ = 0;
    marks_ = {};
    InvalidateGrid();
}

std::string TCalendar::DayMark(int day) const
{
    // Marks apply to one month only; while any other month is shown, every day reads as unmarked.
    // Index 0 of marks_ is never read.
    if (day < 1 || day > 31 || markYear_ != Year() || markMonth_ != Month())
        return {};
    return marks_[size_t(day)];
}

QColor TCalendar::MarkColor()
{
    return QColor(220, 0, 0);
}

void TCalendar::DrawCell(QPainter &p, int col, int row, const QRect &rect, TGridDrawState state)
{
    const std::string text = DayCellText(col, row);
    const bool marked = row > 0 && !text.empty() && !DayMark(std::stoi(text)).empty();
    if (marked) {
        QFont bold = p.font();
        bold.setBold(true);
        p.setFont(bold);
    }
    const QFontMetrics metrics = p.fontMetrics();
    const int width = metrics.horizontalAdvance(toQString(text));
    const int height = metrics.height();
    TextRect(p, rect, rect.left() + (rect.width() - width) / 2, rect.top() + (rect.height() - height) / 2, text);
    if (marked) {
        // A triangle in the top right corner, visible on the selected day too.
        const int size = std::max(4, std::min(rect.width(), rect.height()) / 3);
        // QRect::right() is one pixel inside the cell's edge, hence the + 1. The triangle's side
        // is a third of the cell's shorter side, and at least 4 pixels.
        const QPoint corner(rect.right() + 1, rect.top());
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(MarkColor());
        p.drawPolygon(QPolygon({corner - QPoint(size, 0), corner, corner + QPoint(0, size)}));
        p.restore();
    }
    if (OnDrawCell)
        OnDrawCell(col, row, rect, state);
}

bool TCalendar::SelectCell(int col, int row)
{
    // Empty cells are never selectable. ReadOnly blocks only selections made while no rebuild is
    // running.
    if (DayCellText(col, row).empty() || (!updating_ && readOnly_))
        return false;
    return TStringGrid::SelectCell(col, row);
}

void TCalendar::Click()
{
    TStringGrid::Click();
    // The clicked day becomes the selection through SetDay, which fires OnChange. Clicking the day
    // already selected changes nothing.
    const std::string text = DayCellText(Col(), Row());
    if (!text.empty())
        SetDay(std::stoi(text));
}

void TCalendar::resizeEvent(QResizeEvent *event)
{
    TStringGrid::resizeEvent(event);
    // The seven columns and rows fill the control.
    const QSize client = contentsRect().size();
    SetDefaultColWidth((client.width() - 6 * GridLineWidth()) / kDays);
    SetDefaultRowHeight((client.height() - 6 * GridLineWidth()) / kDays);
}

bool TCalendar::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return TStringGrid::viewportEvent(event);
    auto *help = static_cast<QHelpEvent *>(event);
    int col = -1, row = -1;
    MouseToCell(help->pos().x(), help->pos().y(), col, row);
    // Header cells and points outside the grid give no text and therefore no hint. The event is
    // consumed either way, and passing CellRect lets the tip close once the pointer leaves that
    // cell.
    const std::string text = row > 0 ? DayCellText(col, row) : std::string();
    const std::string hint = text.empty() ? std::string() : DayMark(std::stoi(text));
    if (hint.empty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), toQString(hint), viewport(), CellRect(col, row));
    }
    return true;
}
