/*
 * Parses the "Termin" texts of cases and builds the calendar's per-day hints for one month.
 * TryDueDate trims blanks, checks the fixed yyyy-mm-dd shape with one repeated separator, and
 * rejects dates that do not exist. DueDayHints walks every case through the source, keeps the
 * cases that fall in the asked month, and joins up to kDueHintLines lines per day. It then appends
 * a count of the cases left out. Slot 0 of the returned array stays empty because days start at 1.
 */
#include "calendar/duedays.h"

#include "platform/datetime.h"

namespace {

// Reads count decimal digits from position from. The caller must keep the range inside s;
// TryDueDate does this by checking the size of 10 before any call.
bool digits(std::string_view s, size_t from, size_t count, int &value)
{
    value = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        value = value * 10 + (s[i] - '0');
    }
    return true;
}

bool separator(char c)
{
    return c == '-' || c == '/' || c == '.';
}

} // namespace

bool TryDueDate(std::string_view termin, int &year, int &month, int &day)
{
    while (!termin.empty() && termin.front() == ' ')
        termin.remove_prefix(1);
    while (!termin.empty() && termin.back() == ' ')
        termin.remove_suffix(1);
    int y = 0, m = 0, d = 0;
    // The same separator must stand at positions 4 and 7, so "2000/01-01"-style mixes fail while
    // "yyyy.mm.dd" passes.
    if (termin.size() != 10 || !separator(termin[4]) || termin[7] != termin[4] || !digits(termin, 0, 4, y) ||
        !digits(termin, 5, 2, m) || !digits(termin, 8, 2, d))
        return false;
    // A month of 13, a day 0, or a day 31 in a 30-day month fails here, so a half-typed or
    // impossible date marks no day.
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > DaysInAMonth(y, m))
        return false;
    year = y;
    month = m;
    day = d;
    return true;
}

std::array<std::string, 32> DueDayHints(int year, int month, const TCaseSource &source)
{
    std::array<std::string, 32> hints;
    std::array<int, 32> counts{};
    if (!source)
        return hints;
    source([&](std::string_view termin, std::string_view klient, std::string_view sprawa) {
        int y = 0, m = 0, d = 0;
        if (!TryDueDate(termin, y, m, d) || y != year || m != month)
            return;
        // Counting continues past the limit so the tail can report the rest. With 15 cases on one
        // day, 12 lines are written and the suffix says 3.
        if (++counts[size_t(d)] > kDueHintLines)
            return;
        std::string &hint = hints[size_t(d)];
        if (!hint.empty())
            hint += '\n';
        std::string line(klient);
        if (!sprawa.empty()) {
            if (!line.empty())
                line += " \x96 "; // en dash in Windows-1250
            line += sprawa;
        }
        // A case with neither client nor title still marks its day.
        hint += line.empty() ? std::string("(bez nazwy)") : line;
    });
    // Starts at 1 because TryDueDate never yields day 0.
    for (size_t d = 1; d < hints.size(); ++d)
        if (counts[d] > kDueHintLines)
            hints[d] += "\n\x85 i jeszcze " + std::to_string(counts[d] - kDueHintLines); // ellipsis
    return hints;
}
