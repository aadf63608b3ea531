#pragma once
// Where a window may stand: the settings file can hold any bounds (another
// screen's, a typing error, zero or negative sizes), and a window off the
// desktop or too small to show its controls cannot be used or closed.
#include <QRect>
#include <QSize>

class QWidget;

// The bounds a window is given for the wanted ones: at least minimum in
// size, no larger than the available area (unless the minimum is larger),
// and wholly inside it, moved as little as possible. Left and top are the
// window's position, width and height its size; any int is taken.
QRect FitWindowBounds(int left, int top, int width, int height, const QSize &minimum, const QRect &available);

// The same on this desktop: the available area of the screen under the
// centre of the wanted bounds, or of the primary screen when none is.
QRect FitWindowBounds(int left, int top, int width, int height, const QSize &minimum);

// Puts a top-level window at bounds: left and top for its frame, width and
// height for the window without it, as the settings file holds them.
void PlaceWindow(QWidget &window, const QRect &bounds);
