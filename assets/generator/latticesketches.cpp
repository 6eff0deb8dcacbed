// Sketches of the lattice-girder path: the input sketches of a middle and an
// end compartment (and their smaller copies for the printout), the push
// sketches and the pull sketches of the results and report windows.
//
// Every sketch is a row of lattice girders on H columns in elevation: the
// fire compartment with fires in its heated spans, fire walls on the column
// lines between it and the cold parts, and for an end compartment the gable
// on the left with nothing beyond it. Sizes follow the picture, so one
// drawing serves the window and its smaller print copy.

#include "drawkit.h"
#include "generator.h"
#include "latticesketches.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

using namespace drawkit;
using lattice::PullCase;

namespace {

// A row of frames in elevation.
struct Row {
    QVector<qreal> x; // column lines, left to right
    qreal ground = 0; // y of the column feet
    qreal top = 0; // y of the top chords
    qreal depth = 8; // girder depth
    int heatedFrom = 0, heatedTo = 0; // spans in fire: heatedFrom <= s < heatedTo
    int gap = -1; // a heated span drawn broken ("L1, L2, ..., Ln")
    bool stubLeft = false; // the cold part goes on beyond the left end
    bool stubRight = false; // ... and beyond the right end
    qreal stub = 30; // length of those continuations
    qreal member = 1.8; // column line width

    int spans() const { return int(x.size()) - 1; }
    qreal width(int s) const { return x[s + 1] - x[s]; }
    qreal middle(int s) const { return (x[s] + x[s + 1]) / 2; }
    qreal height() const { return ground - top; }
    bool heated(int s) const { return s >= heatedFrom && s < heatedTo; }
    // A fire wall stands on each column line between the compartment and a
    // cold part; the gable (column 0 of an end compartment) carries none.
    bool wall(int c) const { return (c == heatedFrom && c > 0) || (c == heatedTo && c < spans()); }
};

// Column lines from `left`, spans `unit` wide times the given shares.
QVector<qreal> columnLines(qreal left, qreal unit, const QVector<qreal>& shares)
{
    QVector<qreal> x{left};
    for (qreal share : shares)
        x.push_back(x.back() + share * unit);
    return x;
}

int panelsOf(const Row& r, int s)
{
    return qMax(4, qRound(r.width(s) / (r.depth * 1.25)));
}

// A column from its fixed foot to its head moved by `shift`: upright at the
// foot, bending towards the moved head.
QPainterPath column(qreal x, qreal ground, qreal top, qreal shift)
{
    QPainterPath path;
    path.moveTo(x, ground);
    path.quadTo(x, (ground + top) / 2, x + shift, top);
    return path;
}

// The row with the column heads moved by `shift` (one entry a column); with
// `hanging` the heated girders hang as chains between their columns.
// `fire` scales the flames (1 = about half the column height).
void drawRow(QPainter& p, const Row& r, const QVector<qreal>& shift, bool hanging, qreal fire)
{
    const qreal h = r.height();
    const qreal hatch = qBound(4.0, h * 0.08, 6.0);
    const qreal base = qBound(4.0, h * 0.08, 7.0);
    ground(p, r.x.first() - (r.stubLeft ? r.stub : base + 8), r.x.last() + (r.stubRight ? r.stub : base + 8),
        r.ground, hatch);

    // Fire walls behind the steel, fixed to their columns.
    const qreal wallWidth = qBound(5.0, h * 0.1, 9.0);
    for (int c = 0; c <= r.spans(); ++c) {
        if (!r.wall(c))
            continue;
        const qreal x = r.x[c], s = shift[c];
        QPolygonF band;
        band << QPointF(x - wallWidth / 2, r.ground) << QPointF(x + s - wallWidth / 2, r.top - 3)
             << QPointF(x + s + wallWidth / 2, r.top - 3) << QPointF(x + wallWidth / 2, r.ground);
        p.save();
        p.setPen(pen(kWallEdge, 0.8));
        p.setBrush(kWall);
        p.drawPolygon(band);
        p.restore();
    }

    for (int s = 0; s < r.spans(); ++s) {
        if (r.heated(s) && fire > 0)
            flames(p, QPointF(r.middle(s), r.ground), r.width(s) * 0.5, h * 0.5 * fire, 3u + unsigned(s));
    }

    p.save();
    p.setPen(pen(kInk, r.member));
    p.setBrush(Qt::NoBrush);
    for (int c = 0; c <= r.spans(); ++c)
        p.drawPath(column(r.x[c], r.ground, r.top, shift[c]));
    p.restore();

    const qreal chord = r.member * 0.8;
    for (int s = 0; s < r.spans(); ++s) {
        const qreal a = r.x[s] + shift[s], b = r.x[s + 1] + shift[s + 1];
        if (s == r.gap) {
            // The spans between L2 and Ln: chords dotted, the count left open.
            p.save();
            p.setPen(pen(kInk, chord, Qt::DotLine));
            p.drawLine(QPointF(a, r.top), QPointF(b, r.top));
            p.drawLine(QPointF(a, r.top + r.depth), QPointF(b, r.top + r.depth));
            p.restore();
        } else if (r.heated(s) && hanging) {
            hangingGirder(
                p, QPointF(a, r.top), QPointF(b, r.top), h * 0.48, r.depth * 0.8, panelsOf(r, s), chord);
        } else {
            latticeGirder(p, a, b, r.top, r.depth, panelsOf(r, s), chord);
        }
    }

    // The cold structure goes on beyond the picture.
    p.save();
    p.setPen(pen(kInk, chord, Qt::DashLine));
    if (r.stubLeft) {
        const qreal x = r.x.first() + shift.first();
        p.drawLine(QPointF(x, r.top), QPointF(x - r.stub, r.top));
        p.drawLine(QPointF(x, r.top + r.depth), QPointF(x - r.stub, r.top + r.depth));
    }
    if (r.stubRight) {
        const qreal x = r.x.last() + shift.last();
        p.drawLine(QPointF(x, r.top), QPointF(x + r.stub, r.top));
        p.drawLine(QPointF(x, r.top + r.depth), QPointF(x + r.stub, r.top + r.depth));
    }
    p.restore();

    for (int c = 0; c <= r.spans(); ++c)
        fixedBase(p, QPointF(r.x[c], r.ground), base);
}

void drawStraight(QPainter& p, const Row& r, qreal fire = 1.0)
{
    drawRow(p, r, QVector<qreal>(r.x.size(), 0.0), false, fire);
}

// ---------------------------------------------------------------- input sketches

// Frames with the heated spans marked L1, L2, ..., Ln under the row and the
// stiffness arrows K1 and K2 over it. Middle compartment: one cold span on
// each side, K1 over the left one and K2 over the right one. End
// compartment: the heated spans from the gable under K1, the cold part
// beyond them under K2.
} // namespace

void lattice::paintInput(QPainter& p, qreal w, qreal h, bool middle, qreal font, const QString& span)
{
    if (font <= 0)
        font = qBound(13.0, h * 0.12, 15.0);
    const qreal kArrowY = 3 + font * 0.6;
    Row r;
    r.top = kArrowY + font * 0.5 + 6;
    r.ground = h - 9 - font * 1.2 - 4;
    r.depth = qBound(5.0, h * 0.07, 9.0);
    r.member = qBound(1.4, h * 0.016, 2.0);
    const QVector<qreal> shares
        = middle ? QVector<qreal>{1, 1, 1, 0.6, 1, 1} : QVector<qreal>{1, 1, 0.6, 1, 1, 1};
    const qreal stubShare = 0.3;
    const qreal margin = 10;
    const qreal total = 5.6 + (middle ? 2 : 1) * stubShare;
    const qreal unit = (w - 2 * margin - (middle ? 0 : 8)) / total;
    r.stub = unit * stubShare * 0.8;
    r.stubLeft = middle;
    r.stubRight = true;
    r.x = columnLines(margin + (middle ? unit * stubShare : 8), unit, shares);
    r.heatedFrom = middle ? 1 : 0;
    r.heatedTo = r.heatedFrom + 4;
    r.gap = r.heatedFrom + 2;
    drawStraight(p, r, 0.9);

    // The spans in fire, marked under the ground line.
    const QString marks[4] = {span + QStringLiteral("_1"), span + QStringLiteral("_2"), QStringLiteral("…"),
        span + QStringLiteral("_n")};
    const qreal dimY = r.ground + 9;
    for (int i = 0; i < 4; ++i) {
        const int s = r.heatedFrom + i;
        dimensionH(p, r.x[s], r.x[s + 1], dimY, r.ground + 2, QString());
        p.setPen(kInk);
        label(p, QPointF(r.middle(s), dimY + 2), marks[i], font, Qt::AlignHCenter | Qt::AlignTop);
    }

    // The stiffnesses of the parts beside the fire walls.
    auto stiffness = [&](qreal x1, qreal x2, const QString& mark) {
        p.setPen(pen(kSteelBlue, 1.2));
        doubleArrow(p, QPointF(x1 + 3, kArrowY), QPointF(x2 - 3, kArrowY), 7);
        // The mark in a gap of the arrow.
        const qreal gap = labelWidth(mark, font) + font * 0.6;
        p.fillRect(QRectF((x1 + x2 - gap) / 2, kArrowY - font * 0.6, gap, font * 1.2), Qt::white);
        p.setPen(kSteelBlue);
        label(p, QPointF((x1 + x2) / 2, kArrowY), mark, font, Qt::AlignHCenter | Qt::AlignVCenter);
    };
    if (middle) {
        stiffness(r.x[0], r.x[1], QStringLiteral("K_1"));
        stiffness(r.x[5], r.x[6], QStringLiteral("K_2"));
    } else {
        stiffness(r.x[0], r.x[4], QStringLiteral("K_1"));
        stiffness(r.x[4], r.x[6], QStringLiteral("K_2"));
    }
}

// ---------------------------------------------------------------- push sketches

// Two spans in fire; the heated girders lengthen and push the columns at
// the compartment ends out (dashed): δ1 at the left end, δ2 at the right
// end. Middle compartment: a cold span on each side. End compartment: the
// gable on the left, δ1 at its column head, δ2 at the boundary with the
// cold part, which moves less.
void lattice::paintPush(QPainter& p, qreal w, qreal h, bool middle, qreal font)
{
    if (font <= 0)
        font = qBound(12.0, h * 0.13, 18.0);
    Row r;
    r.top = h * 0.26;
    r.ground = h - 9;
    r.depth = qBound(6.0, h * 0.07, 10.0);
    r.member = 2.0;
    const qreal stubShare = 0.4;
    const qreal leftRoom = middle ? 10 : 58;
    const qreal unit = (w - leftRoom - 12) / (4 + (middle ? 2 : 1) * stubShare);
    r.stub = unit * stubShare * 0.8;
    r.stubLeft = middle;
    r.stubRight = true;
    r.x = columnLines(leftRoom + (middle ? unit * stubShare : 0), unit, {1, 1, 1, 1});
    r.heatedFrom = middle ? 1 : 0;
    r.heatedTo = r.heatedFrom + 2;
    drawStraight(p, r);

    // Deformed shape of the compartment: the column heads move apart,
    // each end by its own displacement.
    // The heated girders bow up as they lengthen.
    const qreal push1 = r.height() * (middle ? 0.15 : 0.2);
    const qreal push2 = r.height() * (middle ? 0.15 : 0.08);
    const qreal bow = r.height() * 0.16;
    p.save();
    p.setPen(pen(kDeformed, 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    QPainterPath chord;
    for (int c = r.heatedFrom; c <= r.heatedTo; ++c) {
        const qreal t = qreal(c - r.heatedFrom) / (r.heatedTo - r.heatedFrom);
        const qreal shift = -push1 + (push1 + push2) * t;
        p.drawPath(column(r.x[c], r.ground, r.top, shift));
        const QPointF head(r.x[c] + shift, r.top);
        if (c == r.heatedFrom)
            chord.moveTo(head);
        else
            chord.quadTo(QPointF((chord.currentPosition().x() + head.x()) / 2, r.top - 2 * bow), head);
    }
    p.drawPath(chord);
    p.restore();

    // Displacements at the column heads, pointing outwards.
    const qreal ay = r.top + r.depth + font * 0.9;
    const qreal len = qMin(unit * 0.4, 46.0);
    p.setPen(pen(kInk, 1.6));
    const qreal left = r.x[r.heatedFrom], right = r.x[r.heatedTo];
    arrow(p, QPointF(left - 4, ay), QPointF(left - len, ay), 9);
    arrow(p, QPointF(right + 4, ay), QPointF(right + len, ay), 9);
    label(
        p, QPointF(left - len / 2 - 2, ay + 5), QStringLiteral("δ_1"), font, Qt::AlignHCenter | Qt::AlignTop);
    label(p, QPointF(right + len / 2 + 2, ay + 5), QStringLiteral("δ_2"), font,
        Qt::AlignHCenter | Qt::AlignTop);
}

// ---------------------------------------------------------------- pull sketches

// Two rows: above, the frames with the fire; below, the heated girders
// hanging as chains and pulling the column heads at the compartment ends
// in, with the pull force and the displacement marked by an arrow pointing
// into the compartment at each end held by a cold part. At the gable of an
// end compartment nothing holds the column head: it is pulled in as well.
void lattice::paintPull(QPainter& p, qreal w, qreal h, PullCase c, qreal font, bool oneRow)
{
    const bool middle = c == PullCase::MiddleSingle || c == PullCase::MiddleMulti;
    const bool multi = c == PullCase::MiddleMulti || c == PullCase::EndMulti;
    // Spans of the row and the heated ones among them: from <= s < to.
    struct Layout {
        int spans, from, to;
    };
    const Layout layout = c == PullCase::MiddleMulti ? Layout{5, 1, 4}
        : c == PullCase::MiddleSingle                ? Layout{5, 2, 3}
        : c == PullCase::EndSingle                   ? Layout{4, 0, 1}
                                                     : Layout{5, 0, 3};
    const int from = layout.from, to = layout.to;
    const QVector<qreal> shares(layout.spans, 1.0);
    if (font <= 0)
        font = qBound(13.0, h * 0.09, 16.0);
    const qreal stubShare = 0.35;
    const qreal margin = 12;
    const int spans = int(shares.size());
    const qreal unit = (w - 2 * margin - (middle ? 0 : 6)) / (spans + (middle ? 2 : 1) * stubShare);
    const qreal labelBand = font * 1.35 + 6;
    const int rows = oneRow ? 1 : 2;
    const qreal free = h - 4 - labelBand - 9 - (oneRow ? 0 : 6 + 8);
    const qreal height = qMin(free / rows, unit * 0.55);
    const qreal spare = free - rows * height;

    Row r;
    r.depth = qBound(5.0, height * 0.15, 9.0);
    r.member = qBound(1.4, height * 0.03, 2.0);
    r.stub = unit * stubShare * 0.8;
    r.stubLeft = middle;
    r.stubRight = true;
    r.x = columnLines(margin + (middle ? unit * stubShare : 6), unit, shares);
    r.heatedFrom = from;
    r.heatedTo = to;

    // Above: the frames in fire.
    if (!oneRow) {
        Row above = r;
        above.top = 6 + spare / 3;
        above.ground = above.top + height;
        drawStraight(p, above);
    }

    // Below: the heated girders hang; the cold parts lean in with the
    // column heads that hold the chains.
    Row below = r;
    below.ground = h - 9;
    below.top = below.ground - height;
    const qreal pull = height * 0.14;
    QVector<qreal> shift(r.x.size(), 0.0);
    for (int col = 0; col < shift.size(); ++col) {
        if (col <= from && (from > 0 || col == 0))
            shift[col] = pull;
        if (col >= to)
            shift[col] = -pull;
    }
    drawRow(p, below, shift, true, 0.45);

    // The pull at each end held by a cold part, pointing into the fire.
    auto mark = [&](int col, int inward, const QString& text) {
        const QPointF head(r.x[col] + shift[col], below.top - 4);
        const qreal len = qMin(unit * 0.38, 40.0);
        p.setPen(pen(kInk, 1.5));
        arrow(p, QPointF(head.x() + inward * 3, head.y()), QPointF(head.x() + inward * len, head.y()), 8);
        p.setPen(kInk);
        // The mark stands over the cold part, clear of the mark at the
        // other end.
        label(p, QPointF(head.x() - inward * 3, head.y() - 3), text, font,
            (inward > 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom);
    };
    if (middle) {
        mark(from, +1, multi ? QStringLiteral("F_1, δ_{1,max}") : QStringLiteral("F, δ_{max}"));
        mark(to, -1, multi ? QStringLiteral("F_2, δ_{2,max}") : QStringLiteral("F, δ_{max}"));
    } else {
        mark(to, -1, QStringLiteral("F, δ_{max}"));
    }
}

namespace {

using lattice::PullCase;

QImage inputSketch(int w, int h, bool middle)
{
    return picture(w, h, [=](QPainter& p) { lattice::paintInput(p, w, h, middle); });
}

QImage pushSketch(int w, int h, bool middle)
{
    return picture(w, h, [=](QPainter& p) { lattice::paintPush(p, w, h, middle); });
}

QImage pullSketch(int w, int h, PullCase c)
{
    return picture(w, h, [=](QPainter& p) { lattice::paintPull(p, w, h, c); });
}

} // namespace

REGISTER_PICTURE("Form11/Image1.png", [] { return inputSketch(801, 129, true); });
REGISTER_PICTURE("Form11/Image2.png", [] { return inputSketch(687, 109, false); });
REGISTER_PICTURE("Form13/Image5.png", [] { return inputSketch(608, 95, true); });
REGISTER_PICTURE("Form13/Image10.png", [] { return inputSketch(606, 81, false); });
REGISTER_PICTURE("Form12/Image1.png", [] { return pushSketch(583, 125, true); });
REGISTER_PICTURE("Form12/Image2.png", [] { return pushSketch(579, 125, false); });
REGISTER_PICTURE("Form12/Image6.png", [] { return pullSketch(785, 144, PullCase::MiddleMulti); });
REGISTER_PICTURE("Form12/Image7.png", [] { return pullSketch(805, 195, PullCase::MiddleSingle); });
REGISTER_PICTURE("Form12/Image8.png", [] { return pullSketch(581, 188, PullCase::EndSingle); });
REGISTER_PICTURE("Form12/Image9.png", [] { return pullSketch(807, 191, PullCase::EndMulti); });
REGISTER_PICTURE("Form13/Image6.png", [] { return pullSketch(1040, 183, PullCase::MiddleMulti); });
REGISTER_PICTURE("Form13/Image11.png", [] { return pullSketch(606, 114, PullCase::MiddleMulti); });
REGISTER_PICTURE("Form13/Image12.png", [] { return pullSketch(606, 139, PullCase::MiddleSingle); });
REGISTER_PICTURE("Form13/Image13.png", [] { return pullSketch(606, 186, PullCase::EndSingle); });
REGISTER_PICTURE("Form13/Image14.png", [] { return pullSketch(606, 137, PullCase::EndMulti); });
