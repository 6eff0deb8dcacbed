// Frame sketches: the structure-type window, the solid-web input and
// results windows and the single portal frame window.

#include "drawkit.h"
#include "generator.h"

#include <QPainterPath>

using namespace drawkit;

namespace {

// ---------------------------------------------------------------- Form10

// Single duo-pitch frame (H column, I rafter) and single lattice-girder
// frame (H column).
QImage structureSingle()
{
    return picture(752, 94, [](QPainter& p) {
        const qreal groundY = 84;
        // Duo-pitch portal of rolled sections.
        ground(p, 70, 290, groundY);
        portal(p, QPointF(110, groundY), 150, 48, 16, 1, 2.0);
        detail(p, QPointF(58, 52), 20, QPointF(110, 56), true);
        detail(p, QPointF(322, 28), 22, QPointF(223, 29), false);
        // Portal with a lattice girder on H columns.
        ground(p, 430, 700, groundY);
        latticeFrames(p, {480, 660}, groundY, 22, 13, 10, 2.0);
        detail(p, QPointF(710, 56), 20, QPointF(660, 60), true);
    });
}

// Two-span duo-pitch frame with the H column and I rafter details.
QImage structureSolidWeb()
{
    return picture(618, 107, [](QPainter& p) {
        const qreal groundY = 96;
        ground(p, 100, 520, groundY);
        portal(p, QPointF(130, groundY), 180, 54, 20, 2, 2.0);
        detail(p, QPointF(70, 62), 24, QPointF(130, 66), true);
        detail(p, QPointF(560, 36), 26, QPointF(445, 32), false);
    });
}

// Two spans of lattice girders on three H columns, with the H column detail.
QImage structureLattice()
{
    return picture(590, 99, [](QPainter& p) {
        const qreal groundY = 88;
        ground(p, 90, 500, groundY);
        latticeFrames(p, {120, 295, 470}, groundY, 22, 14, 10, 2.0);
        detail(p, QPointF(62, 58), 24, QPointF(120, 62), true);
    });
}

// ---------------------------------------------------------------- Form2

// Two-span duo-pitch frame marked Ic, Ib, L, H and f.
QImage solidWebInputSketch()
{
    return picture(415, 108, [](QPainter& p) {
        const qreal groundY = 76;
        const qreal x0 = 78, span = 136, height = 40, rise = 20;
        const qreal eave = groundY - height;
        ground(p, x0 - 20, x0 + 2 * span + 20, groundY);
        const QVector<qreal> feet = portal(p, QPointF(x0, groundY), span, height, rise, 2, 2.0);

        p.setFont(sans(12, false, true));
        for (int i = 0; i < 2; ++i)
            dimensionH(p, feet[i], feet[i + 1], 90, groundY + 6, QStringLiteral("L"), true);
        dimensionV(p, eave, groundY, x0 - 30, x0 - 4, QStringLiteral("H"));
        // Ridge rise of the right span.
        const qreal ridgeX = feet[1] + span / 2;
        dimensionV2(p, eave - rise, eave, feet[2] + 30, ridgeX + 4, feet[2] + 2, QStringLiteral("f"), true);

        p.setPen(kInk);
        label(p, QPointF(x0 + 6, groundY - 14), QStringLiteral("I_c"), 13);
        label(p, QPointF(x0 + span * 0.22 - 4, eave - rise * 0.44 - 6), QStringLiteral("I_b"), 13);
    });
}

// ---------------------------------------------------------------- Form3

struct PushCase {
    int width;
    qreal firstFoot;
    int fireSpan; // 0-based span in fire
    bool wallLeft; // fire wall at the left end of the fire span (else the gable)
};

// Frames in elevation with the fire compartment, its walls, the deformed
// shape of the push phase and the displacements δ1 and δ2.
QImage pushSketch(const PushCase& c)
{
    return picture(c.width, 192, [&c](QPainter& p) {
        const int spans = 4;
        const qreal span = 150, height = 90, rise = 26;
        const qreal groundY = 172;
        const qreal eave = groundY - height;
        const qreal x0 = c.firstFoot;
        const qreal left = x0 + c.fireSpan * span;
        const qreal right = left + span;

        ground(p, x0 - 30, x0 + spans * span + 30, groundY, 6);
        if (c.wallLeft)
            fireWall(p, left, groundY, eave - 4, 9);
        fireWall(p, right, groundY, eave - 4, 9);
        flames(p, QPointF((left + right) / 2, groundY), span * 0.72, 52, 7u + c.fireSpan);
        portal(p, QPointF(x0, groundY), span, height, rise, spans, 2.4, 7);

        // Deformed shape: the heated rafter lengthens and pushes both column heads out.
        const qreal push = 13;
        p.save();
        p.setPen(pen(kDeformed, 1.5, Qt::DashLine));
        QPainterPath shape;
        shape.moveTo(left, groundY);
        shape.quadTo(left, eave + height * 0.35, left - push, eave);
        shape.lineTo((left + right) / 2, eave - rise - 9);
        shape.lineTo(right + push, eave);
        shape.quadTo(right, eave + height * 0.35, right, groundY);
        p.drawPath(shape);
        p.restore();

        // Displacement arrows at the column heads.
        p.setPen(pen(kInk, 1.6));
        const qreal ay = eave + 14;
        arrow(p, QPointF(left - 4, ay), QPointF(left - 44, ay), 9);
        arrow(p, QPointF(right + 4, ay), QPointF(right + 44, ay), 9);
        label(p, QPointF(left - 26, ay + 24), QStringLiteral("δ_1"), 18, Qt::AlignHCenter);
        label(p, QPointF(right + 26, ay + 24), QStringLiteral("δ_2"), 18, Qt::AlignHCenter);
    });
}

QImage pushMiddle()
{
    return pushSketch({776, 88, 1, true});
}

QImage pushEnd()
{
    return pushSketch({767, 120, 0, false});
}

// ---------------------------------------------------------------- Form17

// Single duo-pitch frame of rolled sections (I column and I rafter) and a
// single lattice-girder frame (H column), each with L and H, side by side;
// the layout follows the picture size (window sketch and its print copy).
QImage singleFrames(int w, int h)
{
    QImage image = canvas(w, h);
    QPainter p;
    begin(p, image);
    const qreal font = qBound(10.0, h * 0.085, 16.0);
    const qreal cell = w / 2.0;
    // Frames no taller than about 0.45 L, centred in the height.
    const qreal rise = qMin((h - font * 2.3 - qMax(6.0, h * 0.1)) * 0.35, cell * 0.56 * 0.12);
    const qreal room = h - font * 2.3 - qMax(6.0, h * 0.1);
    const qreal used = qMin(room, rise + cell * 0.56 * 0.45);
    const qreal top = qMax(6.0, h * 0.1) + (room - used) / 2;
    const qreal groundY = h - font * 2.3 - (room - used) / 2;
    const qreal dimY = groundY + font * 0.8;
    const qreal member = qBound(1.8, h * 0.018, 3.0);
    const qreal base = qBound(5.0, h * 0.04, 8.0);
    const qreal hatch = qBound(4.0, h * 0.035, 6.0);

    // Duo-pitch frame in the left half.
    {
        const qreal a = cell * 0.24, b = cell * 0.80;
        const qreal eave = top + rise;
        const qreal detail = qBound(14.0, (groundY - eave) * 0.42, 32.0);
        ground(p, a - cell * 0.1, b + cell * 0.08, groundY, hatch);
        portal(p, QPointF(a, groundY), b - a, groundY - eave, rise, 1, member, base);
        p.setFont(sans(font, false, true));
        dimensionH(p, a, b, dimY, groundY + 4, QStringLiteral("L"), true);
        dimensionV(p, eave, groundY, a - cell * 0.1, a - 4, QStringLiteral("H"));
        const qreal columnMid = (eave + groundY) / 2;
        sectionI(p, QPointF(a + cell * 0.08 + detail * 0.3, columnMid), detail);
        leader(p, QPointF(a + cell * 0.08, columnMid), QPointF(a, columnMid));
        const QPointF rafter((a + b) / 2 + (b - a) * 0.3, top + rise * 0.6);
        const QPointF rafterDetail(b + cell * 0.1, top + detail * 0.5);
        sectionI(p, rafterDetail, detail);
        leader(p, QPointF(rafterDetail.x() - detail * 0.4, rafterDetail.y()), rafter);
    }

    // Lattice-girder frame in the right half.
    {
        const qreal c = cell * 1.18, d = cell * 1.76;
        const qreal depth = qBound(10.0, (groundY - top) * 0.14, 24.0);
        const qreal chord = top + qMin((groundY - top) * 0.2, 20.0);
        const qreal detail = qBound(14.0, (groundY - chord) * 0.38, 30.0);
        ground(p, c - cell * 0.08, d + cell * 0.1, groundY, hatch);
        latticeFrames(p, {c, d}, groundY, chord, depth, 10, member, base);
        p.setFont(sans(font, false, true));
        dimensionH(p, c, d, dimY, groundY + 4, QStringLiteral("L"), true);
        dimensionV(p, chord, groundY, d + cell * 0.1, d + 4, QStringLiteral("H"), true);
        const qreal columnMid = (chord + depth + groundY) / 2;
        sectionH(p, QPointF(c + cell * 0.08 + detail * 0.55, columnMid), detail);
        leader(p, QPointF(c + cell * 0.08, columnMid), QPointF(c, columnMid));
    }
    p.end();
    return image;
}

QImage singleFramesLarge()
{
    return singleFrames(720, 240);
}

QImage singleFramesSmall()
{
    return singleFrames(598, 98);
}

} // namespace

REGISTER_PICTURE("Form10/Image3.png", structureSingle);
REGISTER_PICTURE("Form10/Image1.png", structureSolidWeb);
REGISTER_PICTURE("Form10/Image2.png", structureLattice);
REGISTER_PICTURE("Form2/Image1.png", solidWebInputSketch);
REGISTER_PICTURE("Form3/Image2.png", pushMiddle);
REGISTER_PICTURE("Form3/Image3.png", pushEnd);
REGISTER_PICTURE("Form17/Image1.png", singleFramesLarge);
REGISTER_PICTURE("Form17/Image4.png", singleFramesSmall);
