#pragma once
// The screen's pixels per inch, through which sizes given in points or
// millimetres become screen pixels. Tests fix it (96) so that what they
// measure does not depend on the machine's display.

// The fixed value when one is set, otherwise the primary screen's logical
// dots per inch (96 when there is no screen).
int ScreenPixelsPerInch();
// Fixes the value; 0 goes back to the screen's own. Gives back the value set before.
int SetScreenPixelsPerInch(int pixelsPerInch);

// Fixes the screen's pixels per inch for the lifetime of the object.
class ScopedScreenPixelsPerInch {
public:
    explicit ScopedScreenPixelsPerInch(int pixelsPerInch) : previous_(SetScreenPixelsPerInch(pixelsPerInch)) {}
    ~ScopedScreenPixelsPerInch() { SetScreenPixelsPerInch(previous_); }
    ScopedScreenPixelsPerInch(const ScopedScreenPixelsPerInch &) = delete;
    ScopedScreenPixelsPerInch &operator=(const ScopedScreenPixelsPerInch &) = delete;

private:
    int previous_;
};
