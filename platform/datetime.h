#pragma once
// Dates as the program shows them: their parts, the Polish month and weekday
// names and formatting with the classic patterns ("d-mmm-yyyy", "h:nn",
// "mmmm d, yyyy"). Texts are Windows-1250 bytes like every text of the program.
#include <string>
#include <string_view>

#include "platform/locale.h"
#include "platform/numbers.h"

bool IsLeapYear(int year);
// 28 to 31; 0 for a month outside 1..12.
int DaysInAMonth(int year, int month);

// The date part of value as year, month and day. Values outside the years
// 1..9999 give false and leave the parts alone.
bool DecodeDate(TDateTime value, int &year, int &month, int &day);
// The time part of value, rounded to the millisecond.
void DecodeTime(TDateTime value, int &hour, int &minute, int &second, int &msec);
// 1 = Sunday ... 7 = Saturday, the classic numbering.
int DayOfWeek(TDateTime value);

// Like TryEncodeDate, raising EConvertError for a date that does not exist.
TDateTime EncodeDate(int year, int month, int day);

// Polish names: months 1..12 in the nominative ("grudzień") and abbreviated
// ("gru"); weekdays 1 = Sunday ... 7 = Saturday, full ("niedziela") and
// abbreviated ("niedz."). Out-of-range numbers give an empty text.
std::string LongMonthName(int month);
std::string ShortMonthName(int month);
std::string LongDayName(int weekday);
std::string ShortDayName(int weekday);

// Formats value with a pattern in the classic notation:
//   d, dd          day without and with a leading zero
//   ddd, dddd      abbreviated and full weekday name
//   m, mm          month without and with a leading zero (minutes right after h or hh)
//   mmm, mmmm      abbreviated and full month name
//   yy, yyyy       two- and four-digit year
//   h, hh          hour, n, nn minutes, s, ss seconds, z, zzz milliseconds
//   "..." '...'    literal text
//   / and :        the date and time separators ("-" and ":")
// Any other character is copied.
std::string FormatDateTime(std::string_view pattern, TDateTime value);
