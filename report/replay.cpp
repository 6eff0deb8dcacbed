/*
 * Replays a recorded QPicture onto another painter, scaled and moved into a given rectangle, by
 * playing it into a paint device whose engine hands each command straight to that painter.
 * drawRecordedPicture builds the mapping from the picture's bounds to the place, composed with the
 * painter's own transform, and wraps the painter in a ForwardingDevice sized to those bounds at 96
 * dpi. ForwardingEngine copies each state change and drawing call onto the target, and breaks text
 * into words through drawWords. The target's state is saved before the replay and restored after
 * it.
 */
#include "replay.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>

// Draws each space-separated word at the x offset of the advance of everything before it, so the
// spacing of the run follows `metrics`; spaces are never drawn. For "ab  cd", "ab" goes at 0 and
// "cd" at the advance of "ab  ". An empty string draws nothing.
void drawWords(QPainter& painter, const QFontMetricsF& metrics, QPointF baselineStart, const QString& text)
{
    const qsizetype n = text.size();
    qsizetype start = 0;
    while (start < n) {
        while (start < n && text.at(start) == QLatin1Char(' '))
            ++start;
        qsizetype end = start;
        while (end < n && text.at(end) != QLatin1Char(' '))
            ++end;
        // Trailing spaces leave end equal to start, so no empty word is drawn.
        if (end > start)
            painter.drawText(baselineStart + QPointF(metrics.horizontalAdvance(text.left(start)), 0),
                text.mid(start, end - start));
        start = end;
    }
}

namespace {

// A paint engine that hands every command it gets to another painter, after
// the transformation that maps the picture onto its place there.
class ForwardingEngine : public QPaintEngine {
public:
    ForwardingEngine(QPainter& onto, const QTransform& mapping)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , target(onto)
        , place(mapping)
    {
    }

    // The target painter is already active and belongs to the caller, so beginning and ending the
    // replay do nothing to it.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& s) override
    {
        // The transform is set on every update, whatever is dirty, so the target always has the
        // picture's current transform followed by the placement.
        const DirtyFlags dirty = s.state();
        if (dirty & DirtyPen)
            target.setPen(s.pen());
        if (dirty & DirtyBrush)
            target.setBrush(s.brush());
        if (dirty & DirtyBrushOrigin)
            target.setBrushOrigin(s.brushOrigin());
        if (dirty & DirtyFont)
            target.setFont(s.font());
        if (dirty & DirtyHints)
            target.setRenderHints(s.renderHints());
        if (dirty & DirtyOpacity)
            target.setOpacity(s.opacity());
        if (dirty & DirtyBackground)
            target.setBackground(s.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            target.setBackgroundMode(s.backgroundMode());
        // A clip is given in the coordinates of the transformation in effect.
        target.setTransform(s.transform() * place);
        if (dirty & DirtyClipRegion)
            target.setClipRegion(s.clipRegion(), s.clipOperation());
        if (dirty & DirtyClipPath)
            target.setClipPath(s.clipPath(), s.clipOperation());
        if (dirty & DirtyClipEnabled)
            target.setClipping(s.isClipEnabled());
    }

    void drawRects(const QRectF* rects, int count) override { target.drawRects(rects, count); }
    void drawLines(const QLineF* lines, int count) override { target.drawLines(lines, count); }
    void drawEllipse(const QRectF& r) override { target.drawEllipse(r); }
    void drawPath(const QPainterPath& path) override { target.drawPath(path); }
    void drawPoints(const QPointF* points, int count) override { target.drawPoints(points, count); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        // A polyline is an open line drawn without fill; the other modes map onto Qt's two fill
        // rules.
        if (mode == PolylineMode)
            target.drawPolyline(points, count);
        else
            target.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override
    {
        target.drawPixmap(r, pixmap, source);
    }
    void drawImage(
        const QRectF& r, const QImage& image, const QRectF& source, Qt::ImageConversionFlags flags) override
    {
        target.drawImage(r, image, source, flags);
    }

    // Text goes on as words, which keeps it text on the page. The words of a
    // run are placed by the advances of the device that paints them, unhinted
    // as the drawing was laid out for paper.
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        QFont font = item.font();
        // The device's own hinting would shift advances away from the paper layout.
        font.setHintingPreference(QFont::PreferNoHinting);
        target.setFont(font);
        drawWords(target, QFontMetricsF(font, target.device()), p, item.text());
    }

private:
    QPainter& target;
    QTransform place;
};

class ForwardingDevice : public QPaintDevice {
public:
    ForwardingDevice(QPainter& target, const QTransform& place, QSize bounds)
        : engine(target, place)
        , size(bounds)
    {
    }
    QPaintEngine* paintEngine() const override { return &engine; }

protected:
    // Pixel sizes are the picture's bounds; millimetres follow from 96 dpi, so 960 pixels give 254
    // mm.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmWidthMM:
            return qRound(size.width() * 25.4 / 96);
        case PdmHeightMM:
            return qRound(size.height() * 25.4 / 96);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96; // as the picture was recorded
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // paintEngine() is const but must return a usable engine, hence mutable.
    mutable ForwardingEngine engine;
    QSize size;
};

} // namespace

void drawRecordedPicture(QPainter& painter, const QPicture& picture, const QRectF& place)
{
    const QRect bounds = picture.boundingRect();
    // An empty picture draws nothing and leaves the painter untouched.
    if (bounds.isEmpty())
        return;
    // The engine sets pen, font, transform and clip directly on the target, so its state must be
    // put back afterwards.
    painter.save();
    // Applied left to right: bounds to origin, scale to the place's size, move to the place, then
    // the painter's own transform. With bounds (10,20,100×50) and place (0,0,200×100), the corner
    // (110,70) goes to (100,50) and then to (200,100).
    const QTransform onPlace = QTransform::fromTranslate(-bounds.x(), -bounds.y())
        * QTransform::fromScale(place.width() / bounds.width(), place.height() / bounds.height())
        * QTransform::fromTranslate(place.x(), place.y()) * painter.transform();
    ForwardingDevice device(painter, onPlace, bounds.size());
    QPainter replay(&device);
    replay.drawPicture(QPointF(0, 0), picture);
    // The replay ends before the restore, so every forwarded command lands while the replay's
    // state is still in effect.
    replay.end();
    painter.restore();
}
