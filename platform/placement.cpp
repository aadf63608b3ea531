/*
 * Fits wanted window bounds into a screen's available area, each axis on its own by fitAxis. The
 * desktop overload picks a screen and then hands over to the overload that takes the area.
 */
#include "platform/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// One axis: a length between least and the area's, a start inside the area.
std::pair<int, int> fitAxis(int start, int length, int least, int areaStart, int areaLength)
{
    // The minimum wins over the area, so a window wider than the screen keeps its least width.
    length = std::max(least, std::min(length, areaLength));
    // A window longer than the area starts where the area starts.
    start = std::max(areaStart, std::min(start, areaStart + areaLength - length));
    // E.g. start 900, length 300 in an area from 0 of length 1024: the start becomes min(900, 724)
    // = 724.
    return {start, length};
}

} // namespace

QRect FitWindowBounds(int left, int top, int width, int height, const QSize &minimum, const QRect &available)
{
    const auto [x, w] = fitAxis(left, width, minimum.width(), available.x(), available.width());
    const auto [y, h] = fitAxis(top, height, minimum.height(), available.y(), available.height());
    return QRect(x, y, w, h);
}

QRect FitWindowBounds(int left, int top, int width, int height, const QSize &minimum)
{
    // Counted in 64 bits so that left plus half the width cannot overflow; a negative width counts
    // as 0.
    const int64_t cx = int64_t(left) + std::max(width, 0) / 2;
    const int64_t cy = int64_t(top) + std::max(height, 0) / 2;
    QScreen *screen = nullptr;
    if (cx > INT32_MIN && cx < INT32_MAX && cy > INT32_MIN && cy < INT32_MAX)
        screen = QGuiApplication::screenAt(QPoint(int(cx), int(cy)));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // 1024 x 768 at the origin when no screen is known at all.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return FitWindowBounds(left, top, width, height, minimum, available);
}

void PlaceWindow(QWidget &window, const QRect &bounds)
{
    window.move(bounds.topLeft());
    window.resize(bounds.size());
}
