// The due dates of the list's cases and the hints built from them.
#include <gtest/gtest.h>

#include <vector>

#include "calendar/duedays.h"
#include "tests/calendar/calendarfixture.h"

namespace {

// Holds the three texts a case source passes to its visitor, in the order termin, klient, sprawa.
struct Case {
    std::string termin, klient, sprawa;
};

// The returned source keeps a reference to cases, so the vector must outlive every call of it;
// each call visits the cases in vector order.
TCaseSource sourceOf(const std::vector<Case> &cases)
{
    return [&cases](const TCaseVisitor &visit) {
        for (const Case &c : cases)
            visit(c.termin, c.klient, c.sprawa);
    };
}

} // namespace

TEST(DueDays, TerminTexts)
{
    struct Row {
        const char *termin;
        bool valid;
        int year = 0, month = 0, day = 0;
    };
    const Row rows[] = {
        {"2026-12-15", true, 2026, 12, 15}, {" 2026-12-15 ", true, 2026, 12, 15},
        {"2024-02-29", true, 2024, 2, 29},  {"2026/01/05", true, 2026, 1, 5},
        {"2026.01.05", true, 2026, 1, 5},   {"    -  -  ", false},
        {"2026-12-  ", false},              {"2026-1 -05", false},
        {"2023-02-29", false},              {"2026-13-01", false},
        {"2026-00-10", false},              {"0000-01-01", false},
        {"2026-12-15 10:00", false},        {"2026/12-15", false},
        {"", false},                        {"Pusty", false},
    };
    for (const Row &r : rows) {
        // The -1 starts show whether TryDueDate wrote anything: a rejected text must leave the
        // outputs untouched, which the else branch checks through y.
        int y = -1, m = -1, d = -1;
        EXPECT_EQ(TryDueDate(r.termin, y, m, d), r.valid) << r.termin;
        if (r.valid)
            EXPECT_EQ((std::array<int, 3>{y, m, d}), (std::array<int, 3>{r.year, r.month, r.day})) << r.termin;
        else
            EXPECT_EQ(y, -1) << r.termin;
    }
}

TEST(DueDays, HintsNameTheCasesOfEachDayOfTheMonth)
{
    // Only the rows due in the asked year and month count; an empty sprawa leaves the client
    // alone, an empty klient leaves the case alone, and with both empty the day reads "(bez
    // nazwy)".
    const std::vector<Case> cases = {
        {"2026-12-15", cp("Wróblewska-Żak"), cp("Zasiedzenie działki")},
        {"2026-11-15", "Listopadowy", cp("Inny miesiąc")},
        {"2025-12-15", "Zeszloroczny", "Inny rok"},
        {"2026-12-15", "Nowak", ""},
        {"2026-12-  ", "Niepełny", "Bez dnia"},
        {"2026-12-31", "", "Sprawa bez klienta"},
        {"2026-12-01", "", ""},
    };
    // Hints are indexed by day of the month, so index 31 exists and index 0 stays empty.
    const auto hints = DueDayHints(2026, 12, sourceOf(cases));
    EXPECT_EQ(toQString(hints[15]), QString::fromUtf8("Wróblewska-Żak – Zasiedzenie działki\nNowak"));
    EXPECT_EQ(hints[31], "Sprawa bez klienta");
    EXPECT_EQ(hints[1], "(bez nazwy)");
    for (int day : {0, 2, 14, 16, 30})
        EXPECT_EQ(hints[size_t(day)], "") << day;
    EXPECT_EQ(toQString(DueDayHints(2026, 11, sourceOf(cases))[15]), QString::fromUtf8("Listopadowy – Inny miesiąc"));
    EXPECT_EQ(DueDayHints(2026, 12, TCaseSource())[15], "");
}

TEST(DueDays, ABusyDayNamesTheFirstCasesAndCountsTheRest)
{
    std::vector<Case> cases;
    for (int i = 1; i <= kDueHintLines + 3; ++i)
        cases.push_back({"2026-12-07", "Klient " + std::to_string(i), "S"});
    const std::string hint = DueDayHints(2026, 12, sourceOf(cases))[7];
    std::vector<std::string> lines;
    // Splits on newlines; the start <= size bound keeps a trailing empty piece, so a hint ending
    // in a newline would add a line and fail the count below.
    for (size_t start = 0, end; start <= hint.size(); start = end + 1) {
        end = hint.find('\n', start);
        if (end == std::string::npos)
            end = hint.size();
        lines.push_back(hint.substr(start, end - start));
    }
    // kDueHintLines + 3 cases give kDueHintLines named lines plus one last line counting the three
    // left out.
    ASSERT_EQ(lines.size(), size_t(kDueHintLines + 1));
    EXPECT_EQ(lines.front(), "Klient 1 \x96 S");
    EXPECT_EQ(lines[size_t(kDueHintLines - 1)], "Klient " + std::to_string(kDueHintLines) + " \x96 S");
    EXPECT_EQ(toQString(lines.back()), QString::fromUtf8("… i jeszcze 3"));
}
