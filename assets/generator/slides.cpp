// The 18 frames of the start window's slide show: a wire model of a steel
// warehouse, two spans wide and five frames long, with a fire wall in its
// middle frame line and a fire in the front compartment. From frame to frame
// the heated frames bow, sag and at last hang as chains; the wall and the
// rear frames stay straight.
//
// The start window stretches each 1761 x 647 picture into a box of
// 601 x 337 pixels, so the model is drawn in that box's proportions and
// scaled to the picture: once stretched it looks undistorted.

#include "drawkit.h"
#include "generator.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QVector3D>

#include <cmath>

using namespace drawkit;

namespace {

constexpr int kWidth = 1761;
constexpr int kHeight = 647;
constexpr qreal kBoxWidth = 601; // shown size of the slide box
constexpr qreal kBoxHeight = 337;

// Warehouse geometry in metres: x along the length, y across, z up.
constexpr qreal kBay = 10.0; // frame spacing
constexpr int kFrames = 5; // frame lines x = 0, 10, ..., 40
constexpr int kWallFrame = 2; // the fire wall stands in the middle frame line
constexpr qreal kSpan = 15.0; // two spans across
constexpr qreal kEaves = 7.0;
constexpr qreal kRise = 1.6;
constexpr qreal kChainDepth = 5.2;

constexpr qreal kPi = 3.14159265358979323846;

constexpr qreal kScale = 10.8; // logical pixels per metre

// Oblique projection into the logical box: the frames are seen face on and
// the length of the warehouse recedes to the upper right.
QPointF project(qreal x, qreal y, qreal z)
{
    return {18 + (y + 0.55 * x) * kScale, 325 - (z + 0.5 * x) * kScale};
}

QPointF project(const QVector3D& v)
{
    return project(v.x(), v.y(), v.z());
}

// Deformation of the heated frames at one step of the show.
struct Stage {
    qreal bow; // upward bow of the rafters and outward push of the outer column heads (m)
    qreal chain; // 0 straight ... 1 hanging as a chain
    qreal fire; // flame size, 0 ... 1
};

Stage stage(int step)
{
    static const qreal bow[18] = {0, 0, 0, 0.35, 0.7, 1.05, 1.35, 1.5, 1.2, 0.8, 0.4, 0.1, 0, 0, 0, 0, 0, 0};
    static const qreal chain[18]
        = {0, 0, 0, 0, 0, 0, 0, 0, 0.12, 0.25, 0.38, 0.5, 0.62, 0.73, 0.83, 0.91, 0.97, 1.0};
    static const qreal fire[18] = {0.25, 0.45, 0.65, 0.8, 0.9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.95, 0.9};
    return {bow[step], chain[step], fire[step]};
}

// One frame line, as the points of its members in 3-D.
struct Frame {
    QVector<QVector3D> columns[3]; // foot ... head, 9 points each
    QVector<QVector3D> rafters[2]; // left head ... right head, 25 points each
};

Frame frameAt(qreal x, const Stage& s, bool heated)
{
    const qreal bow = heated ? s.bow : 0;
    const qreal k = heated ? s.chain : 0;
    Frame f;
    // Column heads: pushed out by the bow, pulled in by the chain.
    const qreal dy[3] = {-0.35 * bow + 2.0 * k, 0.0, 0.35 * bow - 2.0 * k};
    const qreal headZ = kEaves - 0.7 * k;
    QVector3D heads[3];
    for (int c = 0; c < 3; ++c) {
        const qreal y0 = c * kSpan;
        for (int i = 0; i <= 8; ++i) {
            const qreal t = i / 8.0;
            // Fixed foot, bent column: lateral shift grows with t squared.
            const qreal y = y0 + dy[c] * t * t;
            f.columns[c].push_back(QVector3D(float(x), float(y), float(t * headZ)));
        }
        heads[c] = f.columns[c].last();
    }
    for (int span = 0; span < 2; ++span) {
        const QVector3D a = heads[span];
        const QVector3D b = heads[span + 1];
        for (int i = 0; i <= 24; ++i) {
            const qreal u = i / 24.0;
            const qreal y = a.y() + (b.y() - a.y()) * u;
            const qreal straight = headZ + kRise * (1 - std::fabs(2 * u - 1));
            const qreal bowed = straight + bow * 0.9 * std::sin(kPi * u);
            const qreal hanging = headZ - kChainDepth * 4 * u * (1 - u);
            f.rafters[span].push_back(QVector3D(float(x), float(y), float((1 - k) * bowed + k * hanging)));
        }
    }
    return f;
}

QPolygonF projected(const QVector<QVector3D>& points)
{
    QPolygonF poly;
    for (const QVector3D& v : points)
        poly << project(v);
    return poly;
}

void drawFrame(QPainter& p, const Frame& f, const QColor& colour)
{
    p.save();
    p.setPen(pen(colour, 1.9));
    for (const auto& column : f.columns)
        p.drawPolyline(projected(column));
    for (const auto& rafter : f.rafters)
        p.drawPolyline(projected(rafter));
    p.restore();
}

// Longitudinal members between two frame lines: eaves, valley and ridges,
// and two purlins on each rafter.
void drawLinks(QPainter& p, const Frame& a, const Frame& b)
{
    p.save();
    p.setPen(pen(kDim, 0.9));
    for (int c = 0; c < 3; ++c)
        p.drawLine(project(a.columns[c].last()), project(b.columns[c].last()));
    for (int span = 0; span < 2; ++span) {
        for (int i : {6, 12, 18})
            p.drawLine(project(a.rafters[span][i]), project(b.rafters[span][i]));
    }
    p.restore();
}

void drawWall(QPainter& p)
{
    const qreal x = kWallFrame * kBay;
    QPolygonF outline;
    outline << project(x, 0, 0) << project(x, 0, kEaves) << project(x, kSpan / 2, kEaves + kRise)
            << project(x, kSpan, kEaves) << project(x, 1.5 * kSpan, kEaves + kRise)
            << project(x, 2 * kSpan, kEaves) << project(x, 2 * kSpan, 0);
    p.save();
    p.setPen(pen(kWallEdge, 1.0));
    QColor fill = kWall;
    fill.setAlpha(225); // the rear frames show faintly through
    p.setBrush(fill);
    p.drawPolygon(outline);
    // Block courses of the masonry wall.
    p.setPen(pen(QColor(150, 150, 154), 0.6));
    for (qreal z = 1.0; z < kEaves; z += 1.0)
        p.drawLine(project(x, 0, z), project(x, 2 * kSpan, z));
    p.restore();
}

void drawFloor(QPainter& p)
{
    const qreal length = (kFrames - 1) * kBay;
    QPolygonF floor;
    floor << project(0, 0, 0) << project(length, 0, 0) << project(length, 2 * kSpan, 0)
          << project(0, 2 * kSpan, 0);
    p.save();
    p.setPen(pen(kGround, 0.8));
    p.setBrush(QColor(238, 238, 238));
    p.drawPolygon(floor);
    p.setPen(pen(QColor(200, 200, 200), 0.6));
    for (int i = 1; i < kFrames - 1; ++i)
        p.drawLine(project(i * kBay, 0, 0), project(i * kBay, 2 * kSpan, 0));
    p.drawLine(project(0, kSpan, 0), project(length, kSpan, 0));
    p.restore();
}

// Flames whose seat lies between the frame lines xFrom (included) and xTo.
void drawFire(QPainter& p, int step, qreal size, qreal xFrom, qreal xTo)
{
    struct Seat {
        qreal x, y, width, height;
    };
    // Seats of the fire on the floor of the front compartment, back to front.
    const Seat seats[] = {{17, 22, 5.5, 3.6}, {15, 7, 5.0, 3.4}, {12, 15, 6.5, 4.6}, {7, 24, 5.0, 3.6},
        {6, 10, 6.5, 4.8}, {3, 18, 4.5, 3.2}};
    unsigned seed = 3;
    for (const Seat& s : seats) {
        ++seed;
        if (s.x < xFrom || s.x >= xTo)
            continue;
        const QPointF base = project(s.x, s.y, 0);
        const qreal w = s.width * kScale * (0.55 + 0.45 * size);
        const qreal h = s.height * kScale * size;
        flames(p, base, w, h, seed * 31u + unsigned(step) * 7u);
    }
}

QImage slide(int step)
{
    QImage image = canvas(kWidth, kHeight);
    QPainter p;
    begin(p, image);
    p.scale(kWidth / kBoxWidth, kHeight / kBoxHeight);
    const Stage s = stage(step);

    drawFloor(p);
    QVector<Frame> frames;
    for (int i = 0; i < kFrames; ++i)
        frames.push_back(frameAt(i * kBay, s, i < kWallFrame));

    // Rear compartment first, then the wall, then the compartment in fire.
    for (int i = kFrames - 1; i > kWallFrame; --i) {
        drawLinks(p, frames[i - 1], frames[i]);
        drawFrame(p, frames[i], kInk);
    }
    drawWall(p);
    drawFrame(p, frames[kWallFrame], kInk);
    const QColor heated = step >= 3 ? kDeformed : kInk;
    for (int i = kWallFrame - 1; i >= 0; --i) {
        drawLinks(p, frames[i], frames[i + 1]);
        drawFire(p, step, s.fire, i * kBay, (i + 1) * kBay);
        drawFrame(p, frames[i], heated);
    }
    p.end();
    return toPalette(image);
}

template <int Step> QImage slideStep()
{
    return slide(Step);
}

} // namespace

REGISTER_PICTURE("FrmLanguage/Image5.png", slideStep<0>);
REGISTER_PICTURE("FrmLanguage/Image6.png", slideStep<1>);
REGISTER_PICTURE("FrmLanguage/Image7.png", slideStep<2>);
REGISTER_PICTURE("FrmLanguage/Image8.png", slideStep<3>);
REGISTER_PICTURE("FrmLanguage/Image9.png", slideStep<4>);
REGISTER_PICTURE("FrmLanguage/Image10.png", slideStep<5>);
REGISTER_PICTURE("FrmLanguage/Image11.png", slideStep<6>);
REGISTER_PICTURE("FrmLanguage/Image12.png", slideStep<7>);
REGISTER_PICTURE("FrmLanguage/Image13.png", slideStep<8>);
REGISTER_PICTURE("FrmLanguage/Image14.png", slideStep<9>);
REGISTER_PICTURE("FrmLanguage/Image15.png", slideStep<10>);
REGISTER_PICTURE("FrmLanguage/Image16.png", slideStep<11>);
REGISTER_PICTURE("FrmLanguage/Image17.png", slideStep<12>);
REGISTER_PICTURE("FrmLanguage/Image18.png", slideStep<13>);
REGISTER_PICTURE("FrmLanguage/Image19.png", slideStep<14>);
REGISTER_PICTURE("FrmLanguage/Image20.png", slideStep<15>);
REGISTER_PICTURE("FrmLanguage/Image21.png", slideStep<16>);
REGISTER_PICTURE("FrmLanguage/Image22.png", slideStep<17>);
