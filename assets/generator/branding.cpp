// The program's own marks: the small logo of the start window, the emblem,
// the strip of partner marks and the two logo banners.

#include "branding.h"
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
    outline << QPointF(x0, groundY) << QPointF(x0, eave) << QPointF((x0 + x1) / 2, ridge) << QPointF(x1, eave)
            << QPointF((x1 + x2) / 2, ridge) << QPointF(x2, eave) << QPointF(x2, groundY);
    p.drawPolyline(outline);
    p.drawLine(QPointF(x1, eave), QPointF(x1, groundY));
    p.setPen(pen(kInk, qMax(1.0, member * 0.45)));
    p.drawLine(QPointF(r.left() - w * 0.04, groundY + member * 0.75),
        QPointF(r.right() + w * 0.04, groundY + member * 0.75));
    p.restore();
}

// Text in `colour` and `font` placed against `at` as anchoredText does.
void words(QPainter& p, const QColor& colour, const QFont& font, QPointF at, const QString& text, int flags)
{
    p.setPen(colour);
    p.setFont(font);
    anchoredText(p, at, text, flags);
}

// ---------------------------------------------------------------- logo

QImage smallLogo()
{
    return picture(125, 73, [](QPainter& p) {
        mark(p, QRectF(30, 5, 65, 38));
        words(p, kSteelBlue, sans(22, true), QPointF(62.5, 71), QStringLiteral("QVR"),
            Qt::AlignHCenter | Qt::AlignBottom);
    });
}

// The emblem, drawn 616 x 209.
void paintEmblem(QPainter& p)
{
    // Frame of the emblem.
    p.setPen(pen(kSteelBlue, 3));
    p.drawRoundedRect(QRectF(6.5, 6.5, 603, 196), 14, 14);
    p.setPen(pen(kSteelBlue, 1));
    p.drawRoundedRect(QRectF(12.5, 12.5, 591, 184), 10, 10);

    mark(p, QRectF(40, 42, 210, 126));

    words(p, kSteelBlue, sans(92, true), QPointF(282, 118), QStringLiteral("QVR"),
        Qt::AlignLeft | Qt::AlignBottom);
    p.setPen(pen(kInk, 1.5));
    p.drawLine(QPointF(286, 130), QPointF(580, 130));
    const QFont motto = sans(17, false, true);
    words(p, kInk, motto, QPointF(286, 136), QStringLiteral("Fire walls and steel portal frames"),
        Qt::AlignLeft | Qt::AlignTop);
    words(p, kInk, motto, QPointF(286, 160), QStringLiteral("Murs coupe-feu et portiques en acier"),
        Qt::AlignLeft | Qt::AlignTop);
    words(p, kFlameOuter, sans(22, true, true), QPointF(580, 118), QStringLiteral("ZAVO"),
        Qt::AlignRight | Qt::AlignBottom);
}

QImage emblem()
{
    return picture(616, 209, paintEmblem);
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
    roof << QPointF(c.x() - 24, c.y() - 9) << QPointF(c.x(), c.y() - 24) << QPointF(c.x() + 24, c.y() - 9);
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

// The strip of the four partner marks, drawn 568 x 80.
void paintPartners(QPainter& p)
{
    using Draw = void (*)(QPainter&, QPointF);
    struct Partner {
        Draw draw;
        const char* line1;
        const char* line2;
    };
    const Partner all[4] = {{partnerSteel, "Steel", "research"}, {partnerFire, "Fire", "laboratory"},
        {partnerSchool, "School of", "engineering"}, {partnerOffice, "Structural", "design office"}};
    const qreal cell = 568.0 / 4;
    for (int i = 0; i < 4; ++i) {
        const qreal left = i * cell;
        all[i].draw(p, QPointF(left + 34, 40));
        // Words a size smaller than the marks' scale suggests: the last
        // cell's words keep clear of the strip's right edge, which some
        // windows place a few pixels past their own edge.
        words(p, kInk, sans(12, true), QPointF(left + 62, 39), QString::fromLatin1(all[i].line1),
            Qt::AlignLeft | Qt::AlignBottom);
        words(p, kInk, sans(11), QPointF(left + 62, 41), QString::fromLatin1(all[i].line2),
            Qt::AlignLeft | Qt::AlignTop);
        if (i > 0) {
            p.setPen(pen(QColor(190, 190, 190), 1));
            p.drawLine(QPointF(left + 0.5, 12), QPointF(left + 0.5, 68));
        }
    }
}

QImage partners()
{
    return picture(568, 80, paintPartners);
}

QImage sheetLogo()
{
    return picture(607, 272, paintSheetLogo);
}

// ---------------------------------------------------------------- banners

// A logo banner: the mark, "QVR", a title over a subtitle, "ZAVO" on the
// right and a rule along the bottom; the large banner adds a separator, the
// version and a second, red rule.
struct Banner {
    int width, height;
    QRectF mark;
    qreal qvrSize;
    QPointF qvr; // bottom left of "QVR"
    qreal titleSize, subtitleSize;
    QPointF title; // bottom left of the title; the subtitle starts 3 px below
    const char* subtitle;
    qreal zavoSize;
    QPointF zavo; // bottom right of "ZAVO"
    qreal rule, ruleY;
    bool large;
};

QImage drawBanner(const Banner& b)
{
    return picture(b.width, b.height, [&b](QPainter& p) {
        mark(p, b.mark);
        words(p, kSteelBlue, sans(b.qvrSize, true), b.qvr, QStringLiteral("QVR"),
            Qt::AlignLeft | Qt::AlignBottom);
        words(p, kInk, sans(b.titleSize, true), b.title, QStringLiteral("Steel warehouses in fire"),
            Qt::AlignLeft | Qt::AlignBottom);
        words(p, kInk, sans(b.subtitleSize, false, true), b.title + QPointF(0, b.large ? 6 : 3),
            QString::fromUtf8(b.subtitle), Qt::AlignLeft | Qt::AlignTop);
        words(p, kFlameOuter, sans(b.zavoSize, true, true), b.zavo, QStringLiteral("ZAVO"),
            Qt::AlignRight | Qt::AlignBottom);
        p.setPen(pen(kSteelBlue, b.rule));
        const qreal inset = b.large ? 12 : 6;
        p.drawLine(QPointF(inset, b.ruleY), QPointF(b.width - inset, b.ruleY));
        if (!b.large)
            return;
        p.setPen(pen(kSteelBlue, 2));
        p.drawLine(QPointF(350, 30), QPointF(350, 92));
        words(p, kDim, sans(14), b.zavo + QPointF(0, 4), QStringLiteral("version 1.2"),
            Qt::AlignRight | Qt::AlignTop);
        p.setPen(pen(kFlameOuter, 3));
        p.drawLine(QPointF(12, b.ruleY + 5), QPointF(300, b.ruleY + 5));
    });
}

// Logo banner of the input, results and report windows.
QImage banner()
{
    return drawBanner({933, 121, QRectF(22, 18, 130, 80), 64, QPointF(178, 84), 20, 16, QPointF(372, 54),
        "Push and pull of portal frames at fire walls", 26, QPointF(910, 62), 3, 111.5, true});
}

// Small banner at the top of every printed page.
QImage smallBanner()
{
    return drawBanner({443, 62, QRectF(10, 8, 66, 40), 34, QPointF(90, 48), 12, 11, QPointF(186, 28),
        "Push and pull of portal frames", 13, QPointF(434, 28), 2, 56, false});
}

} // namespace

void paintSheetLogo(QPainter& p)
{
    p.save();
    p.translate((607 - 568) / 2.0, 2);
    paintPartners(p);
    p.restore();
    p.save();
    const qreal scale = 0.9;
    p.translate((607 - 616 * scale) / 2, 272 - 209 * scale - 1);
    p.scale(scale, scale);
    paintEmblem(p);
    p.restore();
}

REGISTER_PICTURE("FrmLanguage/Image4.png", smallLogo);
REGISTER_PICTURE("common/emblem.png", emblem);
REGISTER_PICTURE("common/partners.png", partners);
REGISTER_PICTURE("common/banner.png", banner);
REGISTER_PICTURE("common/small_banner.png", smallBanner);
REGISTER_PICTURE("common/sheet_logo.png", sheetLogo);
