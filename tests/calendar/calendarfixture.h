#pragma once
// Shared by the calendar tests: dates, Windows-1250 text from UTF-8 literals,
// and a shown calendar of the window's size on a fixed day.
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "calendar/calendar.h"
#include "platform/clock.h"
#include "platform/datetime.h"
#include "platform/qtext.h"

inline std::string cp(const char *utf8)
{
    return fromQString(QString::fromUtf8(utf8));
}

inline TDateTime date(int year, int month, int day)
{
    return EncodeDate(year, month, day);
}

// 12 December 2026, a Saturday, is today in every calendar test.
class CalendarTest : public ::testing::Test {
protected:
    std::unique_ptr<TCalendar> makeCalendar()
    {
        auto calendar = std::make_unique<TCalendar>();
        calendar->resize(407, 120);
        calendar->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(calendar.get()));
        calendar->OnChange = [this](TCalendar *) { ++changes; };
        return calendar;
    }

    // The date a calendar shows, as text.
    static std::string shown(const TCalendar &calendar)
    {
        return FormatDateTime("yyyy-mm-dd", calendar.SelectedDate());
    }

    ScopedFixedClock clock{2026, 12, 12, 10, 30};
    int changes = 0;
};
