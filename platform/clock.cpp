#include "platform/clock.h"

#include "platform/datetime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace {

const SystemClock systemClock;
const IClock *installed = nullptr;

} // namespace

TDateTime SystemClock::Now() const
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const int msec = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    TDateTime date = 0, time = 0;
    TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date);
    // A leap second is shown as the last second of its minute.
    TryEncodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec, msec < 0 ? 0 : msec, time);
    return date + time;
}

const IClock &CurrentClock()
{
    return installed ? *installed : systemClock;
}

const IClock *SetClock(const IClock *clock)
{
    const IClock *previous = installed;
    installed = clock;
    return previous;
}

TDateTime Now()
{
    return CurrentClock().Now();
}

TDateTime Today()
{
    // Days before 30 December 1899 are negative with a positive time part
    // counted away from zero, so the date is the integer part either way.
    return std::trunc(Now());
}

TDateTime TimeOfDay()
{
    // Through the parts, so that the fraction is the one the time encodes to,
    // not the remainder of a large day number.
    int hour = 0, minute = 0, second = 0, msec = 0;
    DecodeTime(Now(), hour, minute, second, msec);
    TDateTime time = 0;
    TryEncodeTime(hour, minute, second, msec, time);
    return time;
}

ScopedFixedClock::ScopedFixedClock(int year, int month, int day, int hour, int minute) : clock_(0), previous_(nullptr)
{
    TDateTime date = 0, time = 0;
    if (!TryEncodeDate(year, month, day, date) || !TryEncodeTime(hour, minute, 0, 0, time))
        throw std::invalid_argument("ScopedFixedClock: not a valid date and time");
    clock_.Set(date >= 0 ? date + time : date - time);
    previous_ = SetClock(&clock_);
}
