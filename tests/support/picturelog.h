#pragma once
// Reads a recording back as a list of what it draws: texts with their
// baseline point, font and colour; filled rectangles; lines; images. Tests
// assert on the list instead of on pixels.
#include <QColor>
#include <QFont>
#include <QPicture>
#include <QRectF>
#include <QString>
#include <vector>

struct PictureItem {
    enum Kind { Text, Rect, Line, Image, Other };
    Kind kind = Other;
    QString text;       // Text
    QPointF point;      // Text: the baseline start; Line: the start
    QPointF end;        // Line: the end
    QRectF rect;        // Rect and Image: the area, in the replay's units
    QFont font;         // Text
    qreal scale = 1;    // the replay's horizontal scale at the item
    QColor color;       // Text: the pen; Rect: the brush; Line: the pen
    qreal penWidth = 0; // Line
};

// Every item of picture replayed at 96 dpi (a recording's own resolution),
// so that the coordinates are the recording's units.
std::vector<PictureItem> ReadPicture(const QPicture &picture);
// The texts only, in drawing order.
std::vector<PictureItem> PictureTexts(const QPicture &picture);
// All texts joined with blanks, for "contains" checks.
QString PictureText(const QPicture &picture);
