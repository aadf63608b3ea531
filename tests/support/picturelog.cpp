/*
 * Records drawing instead of painting it. ReadPicture replays a QPicture through a QPainter on
 * LogDevice, whose LogEngine appends one PictureItem per primitive to the caller's vector, in
 * device coordinates. updateState keeps the current transform, pen, brush and font, so each item
 * is stamped with the state in force when it was drawn. Polygons and paths are sorted into lines,
 * rectangles or bounding boxes. PictureTexts and PictureText filter and join that list.
 */
#include "tests/support/picturelog.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

namespace {

class LogEngine : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating any itself, so the engine applies the
    // transform on its own. items_ refers to the caller's vector, which must outlive the engine.
    explicit LogEngine(std::vector<PictureItem> &items) : QPaintEngine(QPaintEngine::AllFeatures), items_(items) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the parts flagged dirty are replaced; the rest keep their earlier values, so state
    // builds up across calls.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyTransform)
            transform_ = state.transform();
        if (state.state() & DirtyPen)
            pen_ = state.pen();
        if (state.state() & DirtyBrush)
            brush_ = state.brush();
        if (state.state() & DirtyFont)
            font_ = state.font();
    }
    void drawTextItem(const QPointF &p, const QTextItem &ti) override
    {
        PictureItem item;
        item.kind = PictureItem::Text;
        item.text = ti.text();
        item.point = transform_.map(p);
        item.font = ti.font();
        // m11 is the horizontal scale factor alone; rotation or shear is not taken into account.
        item.scale = transform_.m11();
        item.color = pen_.color();
        items_.push_back(item);
    }
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            PictureItem item;
            item.kind = PictureItem::Rect;
            item.rect = transform_.mapRect(rects[i]);
            item.scale = transform_.m11();
            // A rectangle is a filled area, so its colour comes from the brush, not the pen.
            item.color = brush_.color();
            items_.push_back(item);
        }
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            PictureItem item;
            item.kind = PictureItem::Line;
            item.point = transform_.map(lines[i].p1());
            item.end = transform_.map(lines[i].p2());
            item.scale = transform_.m11();
            item.color = pen_.color();
            // The width is scaled like the coordinates, e.g. a pen of width 2 under a scale of 0.5
            // is logged as 1.
            item.penWidth = pen_.widthF() * transform_.m11();
            items_.push_back(item);
        }
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        // A two-point polygon is a segment, so it is logged as a Line with the pen rather than as
        // a shape.
        if (count == 2) {
            const QLineF line(points[0], points[1]);
            drawLines(&line, 1);
            return;
        }
        shape(QPolygonF(QList<QPointF>(points, points + count)));
    }
    // The path is flattened to its fill polygon, so a curved path ends up as Other with its
    // bounding box.
    void drawPath(const QPainterPath &path) override { shape(path.toFillPolygon()); }
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override
    {
        PictureItem item;
        item.kind = PictureItem::Image;
        item.rect = transform_.mapRect(r);
        items_.push_back(item);
    }
    void drawImage(const QRectF &r, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        PictureItem item;
        item.kind = PictureItem::Image;
        item.rect = transform_.mapRect(r);
        items_.push_back(item);
    }

private:
    // A filled axis-parallel rectangle is a Rect, anything else Other.
    void shape(const QPolygonF &polygon)
    {
        const QRectF bounds = polygon.boundingRect();
        // A closed rectangle may repeat its first corner, hence 4 or 5 points. Every point must
        // then sit on a vertical and a horizontal edge of the bounds; e.g.
        // (0,0),(10,0),(10,5),(0,5) passes, while a triangle fails on its count.
        bool rectangular = polygon.size() >= 4 && polygon.size() <= 5;
        for (const QPointF &p : polygon)
            rectangular = rectangular && (p.x() == bounds.left() || p.x() == bounds.right()) &&
                          (p.y() == bounds.top() || p.y() == bounds.bottom());
        if (rectangular) {
            // The bounds are still untransformed; drawRects maps them itself, so they are not
            // transformed twice.
            drawRects(&bounds, 1);
            return;
        }
        PictureItem item;
        item.kind = PictureItem::Other;
        // Other keeps only the area of the mapped polygon, with no colour.
        item.rect = transform_.map(polygon).boundingRect();
        items_.push_back(item);
    }

    std::vector<PictureItem> &items_;
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
    QFont font_;
};

class LogDevice : public QPaintDevice {
public:
    explicit LogDevice(std::vector<PictureItem> &items) : engine_(items) {}
    QPaintEngine *paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            // At 2^20 pixels a side, the device is far larger than any recorded page.
            return 1 << 20;
        case PdmWidthMM:
        case PdmHeightMM:
            // Millimetres at 96 pixels per inch: pixels × 25.4 / 96, written as × 254 / 960 in
            // integers.
            return (1 << 20) * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // Matching a QPicture's own resolution keeps drawPicture from rescaling, so
            // coordinates stay in the recording's units.
            return QPicture().logicalDpiX();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    // Mutable because paintEngine is const but must hand out a non-const engine.
    mutable LogEngine engine_;
};

} // namespace

std::vector<PictureItem> ReadPicture(const QPicture &picture)
{
    std::vector<PictureItem> items;
    LogDevice device(items);
    QPainter painter(&device);
    painter.drawPicture(0, 0, picture);
    // Ending the painter here finishes the replay while the device, and the engine it owns, still
    // exist.
    painter.end();
    return items;
}

std::vector<PictureItem> PictureTexts(const QPicture &picture)
{
    std::vector<PictureItem> texts;
    for (PictureItem &item : ReadPicture(picture))
        if (item.kind == PictureItem::Text)
            texts.push_back(std::move(item));
    return texts;
}

QString PictureText(const QPicture &picture)
{
    QStringList parts;
    for (const PictureItem &item : PictureTexts(picture))
        parts << item.text;
    // Texts are joined with single blanks in drawing order, e.g. "Razem" and "12,50" give "Razem
    // 12,50".
    return parts.join(QLatin1Char(' '));
}
