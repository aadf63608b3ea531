#pragma once
// The days on which cases of the open list are due ("Termin"), for the marks
// of the calendar. The list is read where the main window holds it; nothing
// here queries or writes the database.
#include <array>
#include <functional>
#include <string>
#include <string_view>

// Called once for each case of the list with its "Termin", "Klient" and
// "Sprawa" texts (Windows-1250).
using TCaseVisitor = std::function<void(std::string_view termin, std::string_view klient, std::string_view sprawa)>;
// Visits every case of the list as it is now.
using TCaseSource = std::function<void(const TCaseVisitor &visit)>;

// The date of a "Termin" text as the editor's date field writes it: four,
// two and two digits with "-" (or "/" or ".") between, blanks around allowed.
// False for a date not (or not wholly) filled in and for one that does not exist.
bool TryDueDate(std::string_view termin, int &year, int &month, int &day);

// At most this many cases are named in one day's hint; the rest are counted.
constexpr int kDueHintLines = 12;

// For each day 1..31 of the month, the hint naming the cases due that day:
// one line "Klient – Sprawa" per case in the order of the list (the client
// alone when the case has no title, "(bez nazwy)" when it has neither), lines separated by "\n"; empty for a day
// on which nothing is due.
std::array<std::string, 32> DueDayHints(int year, int month, const TCaseSource &source);
