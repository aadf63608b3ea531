#pragma once
// Number, date and time texts as the program reads them: with the Polish
// settings whatever the environment says (decimal comma, dates year first
// with "-" between, times with ":"). Dates and times are TDateTime values:
// days since 30 December 1899, the time of day as the fraction.
#include <string_view>

using TDateTime = double;

constexpr char DecimalSeparator = ',';
constexpr char DateSeparator = '-';
constexpr char TimeSeparator = ':';

// "3,25", " -1,5E-7 ", "+12": blanks around, a sign, digits with one
// decimal comma, an exponent. The whole text must be the number.
bool TryStrToFloat(std::string_view text, double &value);

// A time alone: "10:30", "10:30:15", "10:30:15,250", "7 PM", and (as the
// classic desktop parsing has it) a bare hour such as "10".
bool TryStrToTime(std::string_view text, TDateTime &value);

// A date, optionally followed by a time: "2024-03-05", "24-3-5" (a two-digit
// year falls within 50 years of the current one), "03-05" (month and day of
// the current year), "2024-03-05 10:30". A text that is only a time is read
// as that time on day 0. The whole text must be used.
bool TryStrToDateTime(std::string_view text, TDateTime &value);

bool TryEncodeDate(int year, int month, int day, TDateTime &value);
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime &value);
