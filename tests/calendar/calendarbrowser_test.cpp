// The calendar window: its layout, its buttons and caption, and the due-day
// marks it takes from the case list.
#include <QPushButton>
#include <QTest>
#include <vector>

#include "calendar/calendarbrowser.h"
#include "tests/calendar/calendarfixture.h"
#include "tests/support/scripteddialogs.h"

namespace {

class CalendarBrowserTest : public CalendarTest {
protected:
    std::unique_ptr<TCalendarBrowser> makeBrowser()
    {
        auto browser = std::make_unique<TCalendarBrowser>(dialogs);
        browser->SetCaseSource([this](const TCaseVisitor &visit) {
            ++reads;
            for (const auto &[termin, klient, sprawa] : list)
                visit(termin, klient, sprawa);
        });
        return browser;
    }
    QString caption(const TCalendarBrowser &browser) { return browser.windowTitle(); }

    ScriptedDialogs dialogs;
    std::vector<std::array<std::string, 3>> list;
    int reads = 0;
};

} // namespace

TEST_F(CalendarBrowserTest, WindowLayout)
{
    auto browser = makeBrowser();
    EXPECT_EQ(caption(*browser), QString::fromUtf8("grudzień 12, 2026"));
    EXPECT_EQ(browser->size(), QSize(407, 161));
    EXPECT_EQ(browser->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(browser->font().pixelSize(), 11);
    EXPECT_EQ(browser->windowModality(), Qt::NonModal);
    EXPECT_EQ(browser->Calendar1->geometry(), QRect(0, 0, 407, 120));
    EXPECT_EQ(browser->Calendar1->StartOfWeek(), 0);
    EXPECT_FALSE(browser->Calendar1->UseCurrentDate());
    struct Button {
        QPushButton *button;
        const char *caption;
        QRect place;
        Qt::LayoutDirection imageSide; // left to right: the image before the caption
    };
    const Button buttons[] = {
        {browser->BitBtn1, "Rok", {32, 130, 74, 25}, Qt::LeftToRight},
        {browser->BitBtn2, "Miesiąc", {120, 130, 75, 25}, Qt::LeftToRight},
        {browser->BitBtn3, "Miesiąc", {209, 130, 75, 25}, Qt::RightToLeft},
        {browser->BitBtn4, "Rok", {298, 130, 76, 25}, Qt::RightToLeft},
    };
    for (const Button &b : buttons) {
        EXPECT_EQ(b.button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(b.button->geometry(), b.place) << b.button->objectName().toStdString();
        EXPECT_EQ(b.button->layoutDirection(), b.imageSide) << b.button->objectName().toStdString();
        const QImage image = b.button->icon().pixmap(20, 20).toImage();
        ASSERT_EQ(image.size(), QSize(20, 20)) << b.button->objectName().toStdString();
        EXPECT_TRUE(image.hasAlphaChannel());
    }
    // The images point back for the first two buttons and on for the others:
    // a left-pointing arrow has its tip (leftmost ink) at mid-height.
    auto tipRow = [](QPushButton *button) {
        const QImage image = button->icon().pixmap(20, 20).toImage();
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y)
                if (qAlpha(image.pixel(x, y)) > 0)
                    return y;
        return -1;
    };
    EXPECT_EQ(tipRow(browser->BitBtn2), 9);
    EXPECT_NE(tipRow(browser->BitBtn3), 9);
}

TEST_F(CalendarBrowserTest, EachButtonStepsTheDateAndTheCaptionFollows)
{
    auto browser = makeBrowser();
    browser->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browser.get()));
    const std::pair<QPushButton *, const char *> steps[] = {
        {browser->BitBtn1, "grudzień 12, 2025"}, {browser->BitBtn2, "listopad 12, 2025"},
        {browser->BitBtn3, "grudzień 12, 2025"}, {browser->BitBtn4, "grudzień 12, 2026"},
        {browser->BitBtn3, "styczeń 12, 2027"},  {browser->BitBtn2, "grudzień 12, 2026"},
    };
    for (const auto &[button, expected] : steps) {
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(caption(*browser), QString::fromUtf8(expected)) << button->objectName().toStdString();
    }
    // Choosing a day in the grid renames the window too.
    const TCalendar &grid = *browser->Calendar1;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(3, 5).center());
    EXPECT_EQ(caption(*browser), QString::fromUtf8("grudzień 30, 2026"));
    // From 29 February the year steps keep February.
    browser->Calendar1->SetSelectedDate(date(2024, 2, 29));
    QTest::mouseClick(browser->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(caption(*browser), QString::fromUtf8("luty 28, 2025"));
}

TEST_F(CalendarBrowserTest, DueDaysOfTheShownMonthAreMarkedAndFollowTheList)
{
    list = {{"2026-12-15", "Nowak", "Spadek"},
            {"2026-12-15", cp("Wróbel"), "Najem"},
            {"2027-01-04", "Zieli\xF1ski", "Rozw\xF3" "d"},
            {"2026-12-  ", "Bez terminu", ""}};
    auto browser = makeBrowser();
    // Hidden, the window does not read the list.
    browser->CaseListChanged();
    EXPECT_EQ(reads, 0);
    browser->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browser.get()));
    EXPECT_EQ(reads, 1);
    TCalendar &calendar = *browser->Calendar1;
    EXPECT_EQ(toQString(calendar.DayMark(15)), QString::fromUtf8("Nowak – Spadek\nWróbel – Najem"));
    for (int day = 1; day <= 31; ++day) {
        if (day != 15) {
            EXPECT_EQ(calendar.DayMark(day), "") << day;
        }
    }

    // Choosing another day of the month does not read the list again.
    calendar.SetDay(20);
    EXPECT_EQ(reads, 1);
    QTest::mouseClick(browser->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(toQString(calendar.DayMark(4)), QString::fromUtf8("Zieliński – Rozwód"));
    EXPECT_EQ(calendar.DayMark(15), "");

    // The list is loaded again with other cases: the marks follow at once.
    list = {{"2027-01-15", "Nowy", "Klient"}};
    browser->CaseListChanged();
    EXPECT_EQ(calendar.DayMark(4), "");
    EXPECT_EQ(calendar.DayMark(15), "Nowy \x96 Klient");

    // While hidden it waits; shown again, it catches up.
    browser->hide();
    list.clear();
    browser->CaseListChanged();
    const int before = reads;
    EXPECT_EQ(calendar.DayMark(15), "Nowy \x96 Klient");
    browser->show();
    EXPECT_EQ(reads, before + 1);
    EXPECT_EQ(calendar.DayMark(15), "");
}
