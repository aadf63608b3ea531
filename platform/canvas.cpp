/*
 * QPainter helpers for Windows-1250 byte texts, lines, transparent bitmaps and stretched
 * recordings. Texts become QStrings byte by byte through cp1250::toUnicode, with control bytes
 * drawn as blanks. TTextMeasure keeps a table of 256 widths in 1/64 units, and JustifiedTextOut
 * uses it to place each word. PageFont turns off kerning and shaping, so the widths in that table
 * add up to what Qt draws. Clipping helpers save the painter, intersect the clip and restore it,
 * so a caller's clip and state survive the call.
 */
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/cp1250.h"
#include "platform/numbers.h"

QString DrawnText(std::string_view text)
{
    // One QChar per byte, so the length is known before the loop.
    QString out(qsizetype(text.size()), Qt::Uninitialized);
    QChar *dst = out.data();
    for (unsigned char c : text)
        *dst++ = c < 0x20 ? QChar(u' ') : QChar(cp1250::toUnicode(c));
    return out;
}

QString DisplayText(const std::string &text, int maxWidth)
{
    // Every character but the soft hyphen is at least a pixel wide, so no more
    // than this many can show; a description of several kilobytes in a narrow
    // cell then costs no more than a short one.
    const int limit = std::max(0, maxWidth) + 1;
    QString out;
    out.reserve(qsizetype(std::min<size_t>(text.size(), size_t(limit) + 8)));
    int counted = 0;
    for (unsigned char byte : text) {
        if (counted >= limit)
            break;
        if (byte != 0xAD)
            ++counted;
        out += byte < 0x20 ? QChar(u' ') : QChar(cp1250::toUnicode(byte));
    }
    return out;
}

void TextRect(QPainter &p, const QRect &rect, int x, int y, const std::string &text)
{
    // The background is filled even when nothing is written.
    p.fillRect(rect, p.brush());
    // Pixels from x to the rectangle's inclusive right edge: with left 0, right 99 and x 10, this
    // is 90.
    const int width = rect.right() - x + 1;
    if (text.empty() || width <= 0 || y > rect.bottom())
        return;
    const QString shown = DisplayText(text, width);
    if (x >= rect.left() && y >= rect.top()) {
        // Drawing into a rectangle clips to it only when the text overflows.
        p.drawText(QRect(x, y, width, rect.bottom() - y + 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   shown);
    } else {
        // When the text starts left of or above the rectangle, a rectangle anchored at (x, y)
        // would reach outside it, so the text is drawn at its baseline under an explicit clip
        // instead.
        p.save();
        p.setClipRect(rect, Qt::IntersectClip);
        p.drawText(QPoint(x, y + p.fontMetrics().ascent()), shown);
        p.restore();
    }
}

void TextOut(QPainter &p, int x, int y, const QString &text)
{
    if (!text.isEmpty())
        p.drawText(QPoint(x, y + QFontMetrics(p.font()).ascent()), text);
}

void TextOut(QPainter &p, int x, int y, const QString &text, int ascent)
{
    if (!text.isEmpty())
        p.drawText(QPoint(x, y + ascent), text);
}

void ClippedTextOut(QPainter &p, const QRect &clip, int x, int y, const QString &text)
{
    if (text.isEmpty() || clip.isEmpty())
        return;
    p.save();
    p.setClipRect(clip, Qt::IntersectClip);
    TextOut(p, x, y, text);
    p.restore();
}

void JustifiedTextOut(QPainter &p, const TTextMeasure &measure, int x, int y, std::string_view text, int width)
{
    const int blanks = int(std::count(text.begin(), text.end(), ' '));
    const int extra = width - measure.TextWidth(text);
    if (blanks == 0 || extra <= 0) {
        TextOut(p, x, y, DrawnText(text), measure.Ascent());
        return;
    }
    // Words go out one by one, each placed after the natural width of all
    // that precedes it and the widening of the blanks passed.
    const int share = extra / blanks;
    const int rest = extra % blanks;
    int passed = 0;
    size_t start = 0;
    while (true) {
        const size_t blank = text.find(' ', start);
        const std::string_view word = text.substr(start, blank == std::string_view::npos ? text.npos : blank - start);
        const int shift = passed * share + std::min(passed, rest);
        // Each word's offset is measured from the whole prefix, so rounding errors do not add up
        // from word to word.
        TextOut(p, x + measure.TextWidth(text.substr(0, start)) + shift, y, DrawnText(word), measure.Ascent());
        if (blank == std::string_view::npos)
            break;
        ++passed;
        start = blank + 1;
    }
}

int DrawTextRect(QPainter &p, const QRect &rect, const QString &text, int flags)
{
    int qtFlags = 0;
    // Centring wins when both dtCenter and dtRight are set.
    qtFlags |= (flags & dtCenter) ? Qt::AlignHCenter : (flags & dtRight) ? Qt::AlignRight : Qt::AlignLeft;
    if (flags & dtSingleLine) {
        qtFlags |= Qt::TextSingleLine;
        qtFlags |= (flags & dtVCenter) ? Qt::AlignVCenter : (flags & dtBottom) ? Qt::AlignBottom : Qt::AlignTop;
    } else {
        // Text on several lines is always top-aligned; the vertical flags are ignored.
        qtFlags |= Qt::AlignTop;
        if (flags & dtWordBreak)
            qtFlags |= Qt::TextWordWrap;
    }
    QRect bounds;
    p.save();
    p.setClipRect(rect, Qt::IntersectClip);
    p.drawText(rect, qtFlags, text, &bounds);
    p.restore();
    // The height comes from Qt's bounding rectangle and can exceed the clipped rectangle.
    return bounds.height();
}

QFont PageFont(const QString &family, int points, int dpi, bool bold, bool italic, bool underline)
{
    QFont font(family);
    // At 96 dpi, 10 points gives 1000 / 72, about 13 pixels; the lower bound keeps 0 points from
    // giving 0.
    font.setPixelSize(std::max(1, MulDiv(points, dpi, 72)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

TTextMetric GetTextMetrics(const QFont &font)
{
    const QFontMetrics fm(font);
    TTextMetric tm;
    tm.tmAscent = fm.ascent();
    tm.tmDescent = fm.descent();
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    // The em height is the font's pixel size when it was given as one.
    const int em = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96 / 72.0);
    tm.tmInternalLeading = std::max(0, tm.tmHeight - em);
    tm.tmExternalLeading = std::max(0, fm.leading());
    tm.tmAveCharWidth = fm.averageCharWidth();
    return tm;
}

TTextMeasure::TTextMeasure(const QFont &font)
    : font_(font)
{
    const QFontMetricsF fm(font);
    // An advance of 5.5 pixels is stored as 352.
    auto units = [](qreal width) { return int(std::lround(width * 64)); };
    const int blank = units(fm.horizontalAdvance(QChar(u' ')));
    for (int c = 0; c < 256; ++c)
        widths_[c] = c < 0x20 ? blank : units(fm.horizontalAdvance(QChar(cp1250::toUnicode(static_cast<unsigned char>(c)))));
    height_ = QFontMetrics(font).height();
    ascent_ = QFontMetrics(font).ascent();
}

int TTextMeasure::TextWidth(std::string_view text) const
{
    int64_t width = 0;
    for (unsigned char c : text)
        width += widths_[c];
    // Adding 32 before the shift rounds to the nearest pixel: 352 becomes 6.
    return int((width + 32) >> 6);
}

int TTextMeasure::FitCount(std::string_view text, int maxExtent) const
{
    // A prefix fits while its rounded width is not above the extent.
    const int64_t limit = int64_t(maxExtent) * 64 + 31;
    int64_t width = 0;
    int count = 0;
    for (unsigned char c : text) {
        width += widths_[c];
        if (width > limit)
            break;
        ++count;
    }
    return count;
}

QImage TransparentCopy(const QImage &source, QRgb transparent)
{
    if (source.isNull())
        return {};
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // Only the colour is compared; alpha is ignored on both sides.
    const QRgb key = transparent & RGB_MASK;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
    }
    return image;
}

void DrawTransparent(QPainter &p, const QRect &clip, int x, int y, const QImage &image)
{
    if (image.isNull())
        return;
    p.save();
    p.setClipRect(clip, Qt::IntersectClip);
    p.drawImage(x, y, image);
    p.restore();
}

void PenLine(QPainter &p, QPoint from, QPoint to)
{
    const QPen pen = p.pen();
    const int w = std::max(1, pen.width());
    if (from.y() == to.y()) {
        // A band of w units centred on the line, from the start point up to
        // the end point.
        const int left = from.x() <= to.x() ? from.x() : to.x() + 1;
        p.fillRect(QRect(left, from.y() - w / 2, std::abs(to.x() - from.x()), w), pen.color());
    } else if (from.x() == to.x()) {
        const int top = from.y() <= to.y() ? from.y() : to.y() + 1;
        p.fillRect(QRect(from.x() - w / 2, top, w, std::abs(to.y() - from.y())), pen.color());
    } else {
        QPen flat = pen;
        // Flat caps keep a sloped line from reaching past its end points.
        flat.setCapStyle(Qt::FlatCap);
        p.save();
        p.setPen(flat);
        p.drawLine(from, to);
        p.restore();
    }
}

void StretchPicture(QPainter &p, const QPicture &picture, QSize pictureSize, const QRectF &target)
{
    if (pictureSize.isEmpty())
        return;
    QPaintDevice *device = p.device();
    // Without a device, the picture's own resolution is used, so the correction factor is 1.
    const qreal dpiX = device ? device->logicalDpiX() : picture.logicalDpiX();
    const qreal dpiY = device ? device->logicalDpiY() : picture.logicalDpiY();
    p.save();
    p.translate(target.topLeft());
    // Stretch 0.1 with picture dpi 96 and device dpi 600 gives 0.016; replaying at 600 / 96
    // restores 0.1.
    p.scale(target.width() / pictureSize.width() * picture.logicalDpiX() / dpiX,
            target.height() / pictureSize.height() * picture.logicalDpiY() / dpiY);
    p.drawPicture(0, 0, picture);
    p.restore();
}
