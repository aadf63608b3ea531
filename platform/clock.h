#pragma once
// Today's date and the time of day come from one replaceable clock, so that
// everything that shows or stores a date (the calendar, printed footers, the
// two-digit-year window of date parsing) can be tested on a fixed day.
#include "platform/locale.h"

class IClock {
public:
    virtual ~IClock() = default;
    // The local date and time as a TDateTime (whole days and the fraction).
    virtual TDateTime Now() const = 0;
};

// The system's local time.
class SystemClock : public IClock {
public:
    TDateTime Now() const override;
};

// A clock that stands still at the moment it was given.
class FixedClock : public IClock {
public:
    explicit FixedClock(TDateTime now) : now_(now) {}
    TDateTime Now() const override { return now_; }
    void Set(TDateTime now) { now_ = now; }

private:
    TDateTime now_;
};

// The clock the program reads; the system clock unless one was installed.
const IClock &CurrentClock();
// Installs clock (not owned; nullptr goes back to the system clock) and gives
// back the clock installed before.
const IClock *SetClock(const IClock *clock);

// Read from the current clock: date and time, the date alone (midnight), the
// time of day alone (the fraction of a day).
TDateTime Now();
TDateTime Today();
TDateTime TimeOfDay();

// Installs a fixed clock for the lifetime of the object and then restores the
// clock that was installed before.
class ScopedFixedClock {
public:
    explicit ScopedFixedClock(TDateTime now) : clock_(now), previous_(SetClock(&clock_)) {}
    // Year, month and day at the given time of day (hours, minutes).
    ScopedFixedClock(int year, int month, int day, int hour = 0, int minute = 0);
    ~ScopedFixedClock() { SetClock(previous_); }
    ScopedFixedClock(const ScopedFixedClock &) = delete;
    ScopedFixedClock &operator=(const ScopedFixedClock &) = delete;

    void Set(TDateTime now) { clock_.Set(now); }

private:
    FixedClock clock_;
    const IClock *previous_;
};
