// The program's own marks: the small logo of the start window, the emblem,
// the strip of partner marks and the two logo banners.

#include "drawkit.h"
#include "generator.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

using namespace drawkit;

namespace {

// The program's mark: a two-span steel portal frame whose middle column line
// carries a fire wall, with a fire in the left span. Drawn to fill `r`
// (about 3 : 2).
void mark(QPainter& p, const QRectF& r)
{
    const qreal w = r.width();
    const qreal h = r.height();
    const qreal member = qMax(1.6, h * 0.065);
    const qreal groundY = r.bottom() - member / 2;
    const qreal x0 = r.left() + member / 2;
    const qreal x2 = r.right() - member / 2;
    const qreal x1 = (x0 + x2) / 2;
    const qreal eave = r.top() + h * 0.42;
    const qreal ridge = r.top() + member / 2;

    // Fire wall in the middle frame line.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kWall);
    const qreal wall = w * 0.07;
    p.drawRect(QRectF(x1 - wall / 2, eave, wall, groundY - eave));
    p.restore();

    // Fire in the left compartment.
    flames(p, QPointF((x0 + x1) / 2, groundY), (x1 - x0) * 0.62, (groundY - eave) * 0.78, 5u);

    // The frame.
    p.save();
    QPen steel = pen(kSteelBlue, member);
    steel.setJoinStyle(Qt::MiterJoin);
    steel.setCapStyle(Qt::FlatCap);
    p.setPen(steel);
    QPolygonF outline;
    outline << QPointF(x0, groundY) << QPointF(x0, eave) << QPointF((x0 + x1) / 2, ridge)
            << QPointF(x1, eave) << QPointF((x1 + x2) / 2, ridge) << QPointF(x2, eave)
            << QPointF(x2, groundY);
    p.drawPolyline(outline);
    p.drawLine(QPointF(x1, eave), QPointF(x1, groundY));
    p.setPen(pen(kInk, qMax(1.0, member * 0.45)));
    p.drawLine(QPointF(r.left() - w * 0.04, groundY + member * 0.75),
               QPointF(r.right() + w * 0.04, groundY + member * 0.75));
    p.restore();
}

// ---------------------------------------------------------------- logo

QImage smallLogo()
{
    QImage image = canvas(125, 73);
    QPainter p;
    begin(p, image);
    mark(p, QRectF(30, 5, 65, 38));
    p.setPen(kSteelBlue);
    p.setFont(sans(22, true));
    anchoredText(p, QPointF(62.5, 71), QStringLiteral("QVR"), Qt::AlignHCenter | Qt::AlignBottom);
    p.end();
    return image;
}

QImage emblem()
{
    QImage image = canvas(616, 209);
    QPainter p;
    begin(p, image);
    // Frame of the emblem.
    p.setPen(pen(kSteelBlue, 3));
    p.drawRoundedRect(QRectF(6.5, 6.5, 603, 196), 14, 14);
    p.setPen(pen(kSteelBlue, 1));
    p.drawRoundedRect(QRectF(12.5, 12.5, 591, 184), 10, 10);

    mark(p, QRectF(40, 42, 210, 126));

    p.setPen(kSteelBlue);
    p.setFont(sans(92, true));
    anchoredText(p, QPointF(282, 118), QStringLiteral("QVR"), Qt::AlignLeft | Qt::AlignBottom);
    p.setPen(pen(kInk, 1.5));
    p.drawLine(QPointF(286, 130), QPointF(580, 130));
    p.setPen(kInk);
    p.setFont(sans(17, false, true));
    anchoredText(p, QPointF(286, 136), QStringLiteral("Fire walls and steel portal frames"),
                 Qt::AlignLeft | Qt::AlignTop);
    p.setFont(sans(17, false, true));
    anchoredText(p, QPointF(286, 160), QStringLiteral("Murs coupe-feu et portiques en acier"),
                 Qt::AlignLeft | Qt::AlignTop);
    p.setPen(kFlameOuter);
    p.setFont(sans(22, true, true));
    anchoredText(p, QPointF(580, 118), QStringLiteral("ZAVO"), Qt::AlignRight | Qt::AlignBottom);
    p.end();
    return image;
}

// ---------------------------------------------------------------- partners

// Four partner marks of our own: generic kinds of partner, no names.
void partnerSteel(QPainter& p, QPointF c)
{
    // Hexagon around an I section.
    QPolygonF hex;
    for (int i = 0; i < 6; ++i) {
        const qreal a = (60.0 * i + 30.0) * 3.14159265358979 / 180.0;
        hex << QPointF(c.x() + 24 * std::cos(a), c.y() + 24 * std::sin(a));
    }
    p.save();
    p.setPen(pen(kSteelBlue, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(hex);
    p.restore();
    sectionI(p, c, 26);
}

void partnerFire(QPainter& p, QPointF c)
{
    p.save();
    p.setPen(pen(kFlameOuter, 3));
    p.drawEllipse(c, 23, 23);
    p.restore();
    flames(p, QPointF(c.x(), c.y() + 13), 26, 30, 11u);
    p.save();
    p.setPen(pen(kInk, 2));
    p.drawLine(QPointF(c.x() - 15, c.y() + 14), QPointF(c.x() + 15, c.y() + 14));
    p.restore();
}

void partnerSchool(QPainter& p, QPointF c)
{
    // A pediment on three columns.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 66));
    QPolygonF roof;
    roof << QPointF(c.x() - 24, c.y() - 9) << QPointF(c.x(), c.y() - 24)
         << QPointF(c.x() + 24, c.y() - 9);
    p.drawPolygon(roof);
    for (int i = -1; i <= 1; ++i)
        p.drawRect(QRectF(c.x() + i * 15 - 3.5, c.y() - 6, 7, 22));
    p.drawRect(QRectF(c.x() - 25, c.y() + 18, 50, 5));
    p.restore();
}

void partnerOffice(QPainter& p, QPointF c)
{
    // Square with a triangulated truss.
    p.save();
    p.setPen(pen(QColor(40, 110, 70), 3));
    p.drawRect(QRectF(c.x() - 22, c.y() - 22, 44, 44));
    p.setPen(pen(QColor(40, 110, 70), 2));
    const qreal y1 = c.y() - 8, y2 = c.y() + 8;
    p.drawLine(QPointF(c.x() - 16, y1), QPointF(c.x() + 16, y1));
    p.drawLine(QPointF(c.x() - 16, y2), QPointF(c.x() + 16, y2));
    for (int i = 0; i < 4; ++i) {
        const qreal xa = c.x() - 16 + i * 8;
        p.drawLine(QPointF(xa, i % 2 ? y1 : y2), QPointF(xa + 8, i % 2 ? y2 : y1));
    }
    p.restore();
}

QImage partners()
{
    QImage image = canvas(568, 80);
    QPainter p;
    begin(p, image);
    using Draw = void (*)(QPainter&, QPointF);
    struct Partner {
        Draw draw;
        const char* line1;
        const char* line2;
    };
    const Partner all[4] = {{partnerSteel, "Steel", "research"},
                            {partnerFire, "Fire", "laboratory"},
                            {partnerSchool, "School of", "engineering"},
                            {partnerOffice, "Structural", "design office"}};
    const qreal cell = 568.0 / 4;
    for (int i = 0; i < 4; ++i) {
        const qreal left = i * cell;
        all[i].draw(p, QPointF(left + 34, 40));
        p.setPen(kInk);
        p.setFont(sans(13, true));
        anchoredText(p, QPointF(left + 64, 39), QString::fromLatin1(all[i].line1),
                     Qt::AlignLeft | Qt::AlignBottom);
        p.setFont(sans(12));
        anchoredText(p, QPointF(left + 64, 41), QString::fromLatin1(all[i].line2),
                     Qt::AlignLeft | Qt::AlignTop);
        if (i > 0) {
            p.setPen(pen(QColor(190, 190, 190), 1));
            p.drawLine(QPointF(left + 0.5, 12), QPointF(left + 0.5, 68));
        }
    }
    p.end();
    return image;
}

// ---------------------------------------------------------------- banners

// Logo banner of the input, results and report windows.
QImage banner()
{
    QImage image = canvas(933, 121);
    QPainter p;
    begin(p, image);
    mark(p, QRectF(22, 18, 130, 80));
    p.setPen(kSteelBlue);
    p.setFont(sans(64, true));
    anchoredText(p, QPointF(178, 84), QStringLiteral("QVR"), Qt::AlignLeft | Qt::AlignBottom);
    p.setPen(pen(kSteelBlue, 2));
    p.drawLine(QPointF(350, 30), QPointF(350, 92));
    p.setPen(kInk);
    p.setFont(sans(20, true));
    anchoredText(p, QPointF(372, 54), QStringLiteral("Steel warehouses in fire"),
                 Qt::AlignLeft | Qt::AlignBottom);
    p.setFont(sans(16, false, true));
    anchoredText(p, QPointF(372, 60), QStringLiteral("Push and pull of portal frames at fire walls"),
                 Qt::AlignLeft | Qt::AlignTop);
    p.setPen(kFlameOuter);
    p.setFont(sans(26, true, true));
    anchoredText(p, QPointF(910, 62), QStringLiteral("ZAVO"), Qt::AlignRight | Qt::AlignBottom);
    p.setPen(kDim);
    p.setFont(sans(14));
    anchoredText(p, QPointF(910, 66), QStringLiteral("version 1.2"), Qt::AlignRight | Qt::AlignTop);
    p.setPen(pen(kSteelBlue, 3));
    p.drawLine(QPointF(12, 111.5), QPointF(921, 111.5));
    p.setPen(pen(kFlameOuter, 3));
    p.drawLine(QPointF(12, 116.5), QPointF(300, 116.5));
    p.end();
    return image;
}

// Small banner at the top of every printed page.
QImage smallBanner()
{
    QImage image = canvas(443, 62);
    QPainter p;
    begin(p, image);
    mark(p, QRectF(10, 8, 66, 40));
    p.setPen(kSteelBlue);
    p.setFont(sans(34, true));
    anchoredText(p, QPointF(90, 48), QStringLiteral("QVR"), Qt::AlignLeft | Qt::AlignBottom);
    p.setPen(kInk);
    p.setFont(sans(12, true));
    anchoredText(p, QPointF(186, 28), QStringLiteral("Steel warehouses in fire"),
                 Qt::AlignLeft | Qt::AlignBottom);
    p.setFont(sans(11, false, true));
    anchoredText(p, QPointF(186, 31), QStringLiteral("Push and pull of portal frames"),
                 Qt::AlignLeft | Qt::AlignTop);
    p.setPen(kFlameOuter);
    p.setFont(sans(13, true, true));
    anchoredText(p, QPointF(434, 28), QStringLiteral("ZAVO"), Qt::AlignRight | Qt::AlignBottom);
    p.setPen(pen(kSteelBlue, 2));
    p.drawLine(QPointF(6, 56), QPointF(437, 56));
    p.end();
    return image;
}

} // namespace

REGISTER_PICTURE("FrmLanguage/Image4.png", smallLogo);
REGISTER_PICTURE("common/emblem.png", emblem);
REGISTER_PICTURE("common/partners.png", partners);
REGISTER_PICTURE("common/banner.png", banner);
REGISTER_PICTURE("common/small_banner.png", smallBanner);
