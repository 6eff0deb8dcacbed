/*
 * Implements the drawing helpers. canvas and begin give a white RGB32 image and an antialiased
 * painter whose default pen is 1 px ink. Every font comes from family(), which reads one
 * process-wide hinting setting when the font is made. A PaperText switches that setting to no
 * hinting and restores it when it is destroyed, so only fonts created while it lives get paper
 * advances. Text helpers place strings against a point, and label() splits subscript marks into
 * runs of one font. Most structural helpers save and restore the painter; arrow, doubleArrow and
 * anchoredText draw with the caller's pen and font.
 */
#include "drawkit.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <cmath>

namespace drawkit {

QImage canvas(int w, int h)
{
    // RGB32 has no alpha channel, so the white fill is the final background.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void begin(QPainter& p, QImage& image)
{
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Callers that set no pen draw with this one; because it is solid, its caps are square.
    p.setPen(pen(kInk, 1.0));
    p.setBrush(Qt::NoBrush);
}

namespace {
// This function-local static is the single hinting setting shared by all fonts made after it
// changes. It is full hinting until a PaperText alters it.
QFont::HintingPreference& hintingNow()
{
    static QFont::HintingPreference hinting = QFont::PreferFullHinting;
    return hinting;
}
} // namespace

// The previous value is saved so that nested PaperTexts, destroyed in reverse order, bring back
// each earlier setting in turn.
PaperText::PaperText()
    : m_before(hintingNow())
{
    hintingNow() = QFont::PreferNoHinting;
}

PaperText::~PaperText()
{
    hintingNow() = m_before;
}

QFont::HintingPreference textHinting()
{
    return hintingNow();
}

// The pixel size is rounded and kept at least 1. For example, 0.4 becomes 1 and 13.5 becomes 14.
// Hinting is fixed when the font is made, so a font made before a PaperText keeps full hinting.
static QFont family(const char* name, qreal pixelSize, bool bold, bool italic)
{
    QFont font(QString::fromLatin1(name));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(textHinting());
    return font;
}

QFont sans(qreal pixelSize, bool bold, bool italic)
{
    return family("DejaVu Sans", pixelSize, bold, italic);
}

QFont serif(qreal pixelSize, bool bold, bool italic)
{
    // family() set the SansSerif hint, so it is replaced here.
    QFont font = family("DejaVu Serif", pixelSize, bold, italic);
    font.setStyleHint(QFont::Serif);
    return font;
}

QPen pen(const QColor& colour, qreal width, Qt::PenStyle style)
{
    // Non-solid styles keep flat caps, which end exactly at the points. Solid lines get square
    // caps, which reach half the pen width past each end.
    QPen result(colour, width, style, Qt::FlatCap, Qt::MiterJoin);
    if (style == Qt::SolidLine)
        result.setCapStyle(Qt::SquareCap);
    return result;
}

void centredText(QPainter& p, QPointF at, const QString& text)
{
    anchoredText(p, at, text, Qt::AlignCenter);
}

void anchoredText(QPainter& p, QPointF at, const QString& text, int flags)
{
    const qreal big = 2000;
    // A 4000 px square is centred on `at`, and only the edges named in `flags` are moved onto
    // `at`. With no horizontal flag the box stays centred, so AlignHCenter centres on at.x(). For
    // example, AlignLeft|AlignBottom at (282, 118) puts the box's left edge at 282 and its bottom
    // at 118.
    QRectF box(at.x() - big, at.y() - big, 2 * big, 2 * big);
    if (flags & Qt::AlignLeft)
        box.moveLeft(at.x());
    else if (flags & Qt::AlignRight)
        box.moveRight(at.x());
    if (flags & Qt::AlignTop)
        box.moveTop(at.y());
    else if (flags & Qt::AlignBottom)
        box.moveBottom(at.y());
    p.drawText(box, flags, text);
}

namespace {
// One piece of a label: text in one font.
struct Piece {
    QString text;
    QFont font;
    // Offset added to the baseline when this piece is drawn; 0 for normal text.
    qreal drop; // below the baseline
};

QVector<Piece> labelPieces(const QString& text, qreal size)
{
    QVector<Piece> pieces;
    auto add = [&pieces, size](QChar c, bool sub) {
        // A letter below U+0250 is italic unless it is a subscript. Greek such as δ stays upright.
        // A run continues while the drop and the slant match. For "L_1" at size 10, the pieces are
        // an italic "L" at 10 px and an upright "1" at 7.2 px (7 after rounding), 2.2 px lower.
        const bool latin = c.isLetter() && c.unicode() < 0x0250;
        const bool italic = latin && !sub;
        const qreal px = sub ? size * 0.72 : size;
        const qreal drop = sub ? size * 0.22 : 0;
        if (!pieces.isEmpty() && pieces.back().drop == drop && pieces.back().font.italic() == italic)
            pieces.back().text += c;
        else
            pieces.push_back({QString(c), sans(px, false, italic), drop});
    };
    for (int i = 0; i < text.size(); ++i) {
        // A '_' that is the last character is drawn as itself.
        if (text.at(i) != QLatin1Char('_') || i + 1 >= text.size()) {
            add(text.at(i), false);
            continue;
        }
        ++i;
        if (text.at(i) == QLatin1Char('{')) {
            // The loop stops on '}', and the outer ++i then skips it. With no closing brace, the
            // subscript runs to the end of the text. "_{}" adds nothing.
            for (++i; i < text.size() && text.at(i) != QLatin1Char('}'); ++i)
                add(text.at(i), true);
        } else {
            add(text.at(i), true);
        }
    }
    return pieces;
}
} // namespace

// Sums the same piece advances as label(), so it equals the width label() returns.
qreal labelWidth(const QString& text, qreal size)
{
    qreal w = 0;
    for (const Piece& piece : labelPieces(text, size))
        w += QFontMetricsF(piece.font).horizontalAdvance(piece.text);
    return w;
}

qreal label(QPainter& p, QPointF at, const QString& text, qreal size, int flags)
{
    const QVector<Piece> pieces = labelPieces(text, size);
    qreal width = 0, drop = 0;
    for (const Piece& piece : pieces) {
        width += QFontMetricsF(piece.font).horizontalAdvance(piece.text);
        // The bottom of a piece is its drop plus half its font's descent. The lowest one is what
        // AlignBottom puts on at.y().
        drop = qMax(drop, piece.drop + QFontMetricsF(piece.font).descent() * 0.5);
    }
    // Cap height is taken from the full-size upright font, whatever the pieces are.
    const qreal cap = QFontMetricsF(sans(size)).capHeight();
    qreal x = at.x(), baseline = at.y();
    if (flags & Qt::AlignHCenter)
        x -= width / 2;
    else if (flags & Qt::AlignRight)
        x -= width;
    // With no vertical flag, at.y() is the baseline. AlignTop and AlignVCenter lower the baseline
    // by the full cap height or by half of it.
    if (flags & Qt::AlignTop)
        baseline += cap;
    else if (flags & Qt::AlignVCenter)
        baseline += cap / 2;
    else if (flags & Qt::AlignBottom)
        baseline -= drop;
    // The fonts set per piece are undone by the restore.
    p.save();
    for (const Piece& piece : pieces) {
        p.setFont(piece.font);
        p.drawText(QPointF(x, baseline + piece.drop), piece.text);
        x += QFontMetricsF(piece.font).horizontalAdvance(piece.text);
    }
    p.restore();
    return width;
}

// Draws a triangle with its tip at `to`, its base `size` back along the line and a half-width of
// 0.38·size. It is filled with the current pen's colour. Equal points give no direction, so
// nothing is drawn.
static void head(QPainter& p, QPointF from, QPointF to, qreal size)
{
    const qreal dx = to.x() - from.x();
    const qreal dy = to.y() - from.y();
    const qreal len = std::hypot(dx, dy);
    if (len <= 0)
        return;
    const qreal ux = dx / len, uy = dy / len;
    const QPointF back(to.x() - ux * size, to.y() - uy * size);
    const qreal half = size * 0.38;
    QPolygonF tri;
    tri << to << QPointF(back.x() - uy * half, back.y() + ux * half)
        << QPointF(back.x() + uy * half, back.y() - ux * half);
    const QColor colour = p.pen().color();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(tri);
    p.restore();
}

void arrow(QPainter& p, QPointF from, QPointF to, qreal size)
{
    const qreal dx = to.x() - from.x();
    const qreal dy = to.y() - from.y();
    const qreal len = std::hypot(dx, dy);
    // The shaft stops 0.6·size short of the tip, inside the head, so its cap cannot stick out past
    // the point. With size 7 it stops 4.2 px before `to`. A line no longer than `size` shrinks to
    // a point and only the head shows.
    const QPointF stop
        = len > size ? QPointF(to.x() - dx / len * size * 0.6, to.y() - dy / len * size * 0.6) : from;
    p.drawLine(from, stop);
    head(p, from, to, size);
}

void doubleArrow(QPainter& p, QPointF a, QPointF b, qreal size)
{
    const qreal dx = b.x() - a.x();
    const qreal dy = b.y() - a.y();
    const qreal len = std::hypot(dx, dy);
    // A line no longer than two heads is drawn whole. Otherwise both ends are trimmed by 0.6·size.
    // With a length of 100 and a size of 6, k is 0.036, so each end loses 3.6 px.
    if (len <= 2 * size) {
        p.drawLine(a, b);
    } else {
        const qreal k = size * 0.6 / len;
        p.drawLine(QPointF(a.x() + dx * k, a.y() + dy * k), QPointF(b.x() - dx * k, b.y() - dy * k));
    }
    head(p, b, a, size);
    head(p, a, b, size);
}

void dimensionH(QPainter& p, qreal x1, qreal x2, qreal y, qreal fromY, const QString& label, bool below)
{
    p.save();
    p.setPen(pen(kDim, 0.8));
    // Extension lines start 2 px off the measured feature and run 3 px past the dimension line,
    // toward whichever side y lies. With fromY 100 and y 80 they go from 98 to 77.
    const qreal gap = y > fromY ? 2 : -2;
    const qreal over = y > fromY ? 3 : -3;
    p.drawLine(QPointF(x1, fromY + gap), QPointF(x1, y + over));
    p.drawLine(QPointF(x2, fromY + gap), QPointF(x2, y + over));
    doubleArrow(p, QPointF(x1, y), QPointF(x2, y), 6);
    p.setPen(kInk);
    anchoredText(p, QPointF((x1 + x2) / 2, below ? y + 1 : y - 1), label,
        Qt::AlignHCenter | (below ? Qt::AlignTop : Qt::AlignBottom));
    p.restore();
}

void dimensionV(QPainter& p, qreal y1, qreal y2, qreal x, qreal fromX, const QString& label, bool right)
{
    dimensionV2(p, y1, y2, x, fromX, fromX, label, right);
}

// The sign of gap and over comes from fromX1 only and is used for both extension lines.
void dimensionV2(
    QPainter& p, qreal y1, qreal y2, qreal x, qreal fromX1, qreal fromX2, const QString& label, bool right)
{
    p.save();
    p.setPen(pen(kDim, 0.8));
    const qreal gap = x > fromX1 ? 2 : -2;
    const qreal over = x > fromX1 ? 3 : -3;
    p.drawLine(QPointF(fromX1 + gap, y1), QPointF(x + over, y1));
    p.drawLine(QPointF(fromX2 + gap, y2), QPointF(x + over, y2));
    doubleArrow(p, QPointF(x, y1), QPointF(x, y2), 6);
    p.setPen(kInk);
    anchoredText(p, QPointF(right ? x + 4 : x - 4, (y1 + y2) / 2), label,
        Qt::AlignVCenter | (right ? Qt::AlignLeft : Qt::AlignRight));
    p.restore();
}

void ground(QPainter& p, qreal x1, qreal x2, qreal y, qreal hatch)
{
    p.save();
    p.setPen(pen(kGround, 1.0));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    p.setPen(pen(kGround, 0.7));
    // Hatches start one step in from x1 and continue through x2. Each one slants down and to the
    // left by 0.8·hatch, starting 1 px under the line.
    for (qreal x = x1 + hatch; x <= x2; x += hatch)
        p.drawLine(QPointF(x, y + 1), QPointF(x - hatch * 0.8, y + hatch * 0.8 + 1));
    p.restore();
}

void fixedBase(QPainter& p, QPointF at, qreal half)
{
    p.save();
    p.setPen(pen(kInk, 1.6));
    p.drawLine(QPointF(at.x() - half, at.y()), QPointF(at.x() + half, at.y()));
    p.setPen(pen(kGround, 0.7));
    // With half at 6 the step is 2.4, giving hatches at -3.6, -1.2, 1.2, 3.6 and 6.0 from the
    // centre. The 0.1 lets the one at the right end survive rounding.
    const qreal step = half / 2.5;
    for (qreal x = at.x() - half + step; x <= at.x() + half + 0.1; x += step)
        p.drawLine(QPointF(x, at.y() + 1), QPointF(x - step, at.y() + step + 1));
    p.restore();
}

// A rolled section of two flanges `flange` long and `tf` thick joined by a
// web `tw` thick, `depth` deep over the flanges, filled in ink; `turned`
// lays it on its side (flanges upright).
static void plateSection(QPainter& p, QPointF c, qreal flange, qreal depth, qreal tf, qreal tw, bool turned)
{
    // The three overlapping rectangles are merged into one outline by simplified(), so the fill
    // has no seams. QTransform applies the rotation before the translation, so `turned` spins the
    // shape about c.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(QRectF(-flange / 2, -depth / 2, flange, tf));
    path.addRect(QRectF(-flange / 2, depth / 2 - tf, flange, tf));
    path.addRect(QRectF(-tw / 2, -depth / 2, tw, depth));
    QTransform place;
    place.translate(c.x(), c.y());
    if (turned)
        place.rotate(90);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(place.map(path.simplified()));
    p.restore();
}

void sectionH(QPainter& p, QPointF c, qreal size)
{
    // Flange width equals depth, and the shape is turned so the flanges stand upright like an H.
    // Thicknesses have pixel minimums so small details stay visible. At size 20, tf is 3.4 and tw
    // is 2.2.
    plateSection(p, c, size, size, qMax(1.6, size * 0.17), qMax(1.2, size * 0.11), true);
}

void sectionI(QPainter& p, QPointF c, qreal size)
{
    plateSection(p, c, size * 0.55, size, qMax(1.5, size * 0.12), qMax(1.2, size * 0.08), false);
}

void leader(QPainter& p, QPointF detail, QPointF member)
{
    p.save();
    p.setPen(pen(kDim, 0.7, Qt::DashLine));
    p.drawLine(detail, member);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(member, 1.8, 1.8);
    p.restore();
}

void detail(QPainter& p, QPointF c, qreal size, QPointF member, bool column)
{
    const qreal half = column ? size / 2 : size * 0.275;
    if (column)
        sectionH(p, c, size);
    else
        sectionI(p, c, size);
    const qreal side = member.x() < c.x() ? -1 : 1;
    leader(p, QPointF(c.x() + side * (half + 2), c.y()), member);
}

void fireWall(QPainter& p, qreal x, qreal groundY, qreal topY, qreal width)
{
    p.save();
    p.setPen(pen(kWallEdge, 0.8));
    p.setBrush(kWall);
    // The band's height is groundY - topY, which is positive when topY is above the ground in
    // image coordinates.
    p.drawRect(QRectF(x - width / 2, topY, width, groundY - topY));
    p.restore();
}

QVector<qreal> duoPitchFrame(
    QPainter& p, QPointF base, qreal span, qreal height, qreal rise, int spans, qreal memberWidth)
{
    QVector<qreal> feet;
    p.save();
    p.setPen(pen(kInk, memberWidth));
    const qreal eave = base.y() - height;
    // There are spans + 1 columns, and their x positions are returned left to right.
    for (int i = 0; i <= spans; ++i) {
        const qreal x = base.x() + i * span;
        feet.push_back(x);
        p.drawLine(QPointF(x, base.y()), QPointF(x, eave));
    }
    QPolygonF roof;
    // Each span adds its left eave and its mid-span ridge, and one final eave closes the line. For
    // 2 spans of 100 from x 0 the points are 0, 50 (ridge), 100, 150 (ridge) and 200.
    for (int i = 0; i < spans; ++i) {
        const qreal x = base.x() + i * span;
        roof << QPointF(x, eave) << QPointF(x + span / 2, eave - rise);
    }
    roof << QPointF(base.x() + spans * span, eave);
    p.drawPolyline(roof);
    p.restore();
    return feet;
}

QVector<qreal> portal(QPainter& p, QPointF base, qreal span, qreal height, qreal rise, int spans,
    qreal memberWidth, qreal baseHalf)
{
    // The bases are drawn after the frame, so each plate covers its column's foot.
    const QVector<qreal> feet = duoPitchFrame(p, base, span, height, rise, spans, memberWidth);
    for (qreal x : feet)
        fixedBase(p, QPointF(x, base.y()), baseHalf);
    return feet;
}

void latticeGirder(QPainter& p, qreal x1, qreal x2, qreal top, qreal depth, int panels, qreal chordWidth)
{
    p.save();
    p.setPen(pen(kInk, chordWidth));
    const qreal bottom = top + depth;
    p.drawLine(QPointF(x1, top), QPointF(x2, top));
    p.drawLine(QPointF(x1, bottom), QPointF(x2, bottom));
    // Web members are 0.55 of the chord width, but never thinner than 0.7 px.
    p.setPen(pen(kInk, qMax(0.7, chordWidth * 0.55)));
    const qreal step = (x2 - x1) / panels;
    for (int i = 0; i <= panels; ++i) {
        const qreal x = x1 + i * step;
        p.drawLine(QPointF(x, top), QPointF(x, bottom));
        if (i < panels) {
            // Diagonals fall towards mid-span, as in a Pratt girder.
            const bool leftHalf = (i + 0.5) * step < (x2 - x1) / 2;
            if (leftHalf)
                p.drawLine(QPointF(x, top), QPointF(x + step, bottom));
            else
                p.drawLine(QPointF(x, bottom), QPointF(x + step, top));
        }
    }
    p.restore();
}

void latticeFrames(QPainter& p, const QVector<qreal>& columns, qreal groundY, qreal top, qreal depth,
    int panelsPerSpan, qreal memberWidth, qreal baseHalf)
{
    p.save();
    p.setPen(pen(kInk, memberWidth));
    for (qreal x : columns)
        p.drawLine(QPointF(x, groundY), QPointF(x, top));
    p.restore();
    // Fewer than two columns give no girders, only columns and bases.
    for (int i = 0; i + 1 < columns.size(); ++i)
        latticeGirder(p, columns[i], columns[i + 1], top, depth, panelsPerSpan, memberWidth * 0.8);
    for (qreal x : columns)
        fixedBase(p, QPointF(x, groundY), baseHalf);
}

void hangingGirder(QPainter& p, QPointF a, QPointF b, qreal sag, qreal depth, int panels, qreal chordWidth)
{
    // Top chord on a parabola through a and b; the bottom chord follows it
    // `depth` away along the normal.
    auto top = [&](qreal t) {
        // The straight line from a to b gets the parabola 4·sag·t(1−t) added, which is 0 at both
        // ends and sag at t = 0.5. bottom() offsets along (−ty, tx), the normal of the derivative.
        // For a = (0, 0), b = (100, 0) and sag 10, mid-span has its top at (50, 10) and its bottom
        // at (50, 10 + depth).
        return QPointF(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t + sag * 4 * t * (1 - t));
    };
    auto bottom = [&](qreal t) {
        const qreal tx = b.x() - a.x();
        const qreal ty = b.y() - a.y() + sag * 4 * (1 - 2 * t);
        const qreal len = std::hypot(tx, ty);
        return top(t) + QPointF(-ty / len * depth, tx / len * depth);
    };
    // Each chord is sampled 6 times per panel so it looks smooth. The verticals and diagonals use
    // the exact panel points, so they meet the chords.
    const int samples = panels * 6;
    QPolygonF upper, lower;
    for (int i = 0; i <= samples; ++i) {
        upper << top(qreal(i) / samples);
        lower << bottom(qreal(i) / samples);
    }
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(kInk, chordWidth));
    p.drawPolyline(upper);
    p.drawPolyline(lower);
    p.setPen(pen(kInk, qMax(0.7, chordWidth * 0.55)));
    for (int i = 0; i <= panels; ++i) {
        const qreal t = qreal(i) / panels;
        p.drawLine(top(t), bottom(t));
        if (i == panels)
            break;
        const qreal next = qreal(i + 1) / panels;
        // Same mid-panel test as latticeGirder: the diagonals flip direction at mid-span.
        if ((i + 0.5) / panels < 0.5)
            p.drawLine(top(t), bottom(next));
        else
            p.drawLine(bottom(t), top(next));
    }
    p.restore();
}

namespace {
// Small deterministic generator for the flame shapes.
struct Lcg {
    unsigned state;
    qreal next()
    {
        // Unsigned arithmetic wraps modulo 2^32. The result uses bits 8 to 23, scaled to [0, 1].
        state = state * 1664525u + 1013904223u;
        return ((state >> 8) & 0xFFFF) / 65535.0;
    }
};

// The path rises from the left end of the base to a tip at (x + lean, y − h) and comes back down
// to the right end. The base lies on y.
QPainterPath tongue(qreal x, qreal y, qreal w, qreal h, qreal lean)
{
    QPainterPath path;
    path.moveTo(x - w / 2, y);
    path.cubicTo(x - w / 2, y - h * 0.45, x - w * 0.05 + lean * 0.3, y - h * 0.6, x + lean, y - h);
    path.cubicTo(x + w * 0.15 + lean * 0.3, y - h * 0.55, x + w / 2, y - h * 0.4, x + w / 2, y);
    path.closeSubpath();
    return path;
}
} // namespace

void flames(QPainter& p, QPointF base, qreal width, qreal height, unsigned seed)
{
    // The seed is mixed before the first step, and the same seed always gives the same fire. count
    // is width / max(8, 0.45·height), but at least 3. For width 26 and height 30 that is 26 /
    // 13.5, which rounds to 2 and is raised to 3, giving a step of about 8.67.
    Lcg rnd{seed * 2654435761u + 12345u};
    const int count = qMax(3, qRound(width / qMax(8.0, height * 0.45)));
    const qreal step = width / count;
    struct Tongue {
        qreal x, w, h, lean;
    };
    QVector<Tongue> tongues;
    for (int i = 0; i < count; ++i) {
        const qreal centre = base.x() - width / 2 + (i + 0.5) * step;
        // mid is 1 for a central tongue and smaller toward the ends. With 3 tongues, the outer
        // ones get 0.633, so their height factor is 0.82 against 1.0 at the centre, before the
        // random 0.75–1 factor.
        const qreal mid = 1.0 - std::fabs((i + 0.5) / count - 0.5) * 1.1;
        Tongue t;
        t.x = centre + (rnd.next() - 0.5) * step * 0.4;
        // Widths of 1.5 to 2 steps make neighbouring tongues overlap, so the fire has no gaps.
        t.w = step * (1.5 + rnd.next() * 0.5);
        t.h = height * (0.5 + 0.5 * mid) * (0.75 + rnd.next() * 0.25);
        t.lean = (rnd.next() - 0.5) * step * 0.8;
        tongues.push_back(t);
    }
    p.save();
    p.setPen(Qt::NoPen);
    const QColor colours[3] = {kFlameOuter, kFlameMiddle, kFlameInner};
    const qreal scale[3] = {1.0, 0.72, 0.42};
    // The layers are painted outer to inner. Each tongue is scaled about its base, so the brighter
    // cores stay on the base line inside the outer colour.
    for (int layer = 0; layer < 3; ++layer) {
        p.setBrush(colours[layer]);
        for (const Tongue& t : tongues)
            p.drawPath(tongue(t.x, base.y(), t.w * scale[layer], t.h * scale[layer], t.lean * scale[layer]));
    }
    p.restore();
}

QImage toPalette(const QImage& image)
{
    QVector<QRgb> table;
    auto add = [&table](const QColor& c) {
        const QRgb rgb = c.rgb();
        // Duplicate colours are skipped. The table holds at most 24 + 50 + 18 = 92 entries, well
        // within 256.
        if (!table.contains(rgb))
            table.push_back(rgb);
    };
    for (int i = 0; i < 24; ++i) {
        // Integer division gives 255 for i = 0 and exactly 0 for i = 23.
        const int v = 255 - i * 255 / 23;
        add(QColor(v, v, v));
    }
    const QColor base[] = {
        kInk, kDim, kGround, kWall, kWallEdge, kFlameOuter, kFlameMiddle, kFlameInner, kSteelBlue, kDeformed};
    const qreal blends[] = {0.0, 0.2, 0.4, 0.6, 0.8};
    for (const QColor& c : base) {
        for (qreal k : blends) {
            add(QColor::fromRgbF(float(c.redF() + (1 - c.redF()) * k),
                float(c.greenF() + (1 - c.greenF()) * k), float(c.blueF() + (1 - c.blueF()) * k)));
        }
    }
    // Blends between neighbouring flame colours and with the wall grey.
    const QColor pairs[][2] = {{kFlameOuter, kFlameMiddle}, {kFlameMiddle, kFlameInner}, {kWall, kInk},
        {kWall, kFlameOuter}, {kWall, kFlameMiddle}, {kInk, kFlameOuter}};
    for (const auto& pair : pairs) {
        for (qreal k : {0.25, 0.5, 0.75}) {
            add(QColor::fromRgbF(float(pair[0].redF() * (1 - k) + pair[1].redF() * k),
                float(pair[0].greenF() * (1 - k) + pair[1].greenF() * k),
                float(pair[0].blueF() * (1 - k) + pair[1].blueF() * k)));
        }
    }
    // The pixels are mapped onto the fixed table with ThresholdDither, so flat areas do not get
    // dither patterns.
    return image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

} // namespace drawkit
