/*
 * Gives the pixels per inch used to convert sizes. This is either the value fixed in
 * fixedPixelsPerInch or the primary screen's logical DPI rounded to an integer.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {

int fixedPixelsPerInch = 0;

} // namespace

int ScreenPixelsPerInch()
{
    if (fixedPixelsPerInch > 0)
        return fixedPixelsPerInch;
    // primaryScreen is asked only under a QGuiApplication; a plain core application gets 96.
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    if (!screen)
        return 96;
    const int dpi = int(std::lround(screen->logicalDotsPerInch()));
    return dpi > 0 ? dpi : 96;
}

int SetScreenPixelsPerInch(int pixelsPerInch)
{
    const int previous = fixedPixelsPerInch;
    fixedPixelsPerInch = pixelsPerInch > 0 ? pixelsPerInch : 0;
    return previous;
}
