// The method sheets of the solid-web path: one landscape page in French
// (Form6) and one in English (Form7), and the same two pages turned a quarter
// turn as portrait pictures for the last page of the printed report (Form4).
//
// Each sheet is laid out in a logical space whose width is the landscape
// width of the French or English sheet; the painter scales it to the picture.
// Formulas are typeset by formula.h.

#include "drawkit.h"
#include "formula.h"
#include "generator.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Colours

const QColor kInk(0, 0, 0);
// kCaseBand fills the case title bands; kRule draws the dimension lines, braces, table lines and
// sheet separators; kWall outlines the fire walls; kArrow colours the displacement and pull arrows
// and their labels.
const QColor kHeading(20, 50, 120);
const QColor kCaseBand(214, 226, 245);
const QColor kRule(120, 130, 150);
const QColor kSteel(40, 40, 40);
const QColor kWall(150, 150, 150);
const QColor kArrow(190, 20, 20);

// ---------------------------------------------------------------------------
// Sketch pieces (arrows, flames and the ground come from the drawing kit)

void drawArrow(QPainter& p, QPointF from, QPointF to, qreal head, const QColor& color, qreal width = 1.6)
{
    // Save and restore keep the arrow's pen from leaking into the caller's painter state.
    p.save();
    p.setPen(drawkit::pen(color, width));
    drawkit::arrow(p, from, to, head);
    p.restore();
}

// A row of duo-pitch spans. Spans [fireFrom, fireTo) are heated; walls lists
// the column lines that carry a fire wall; sag draws the heated rafters
// sagging (pull phase).
struct FrameRow {
    // Logical sheet units. The ground line is the bottom edge, the ridges touch the top edge, and
    // columns stand at spans + 1 evenly spaced lines across the width.
    QRectF box; // ground at bottom, ridges at top
    int spans = 4;
    int fireFrom = 1;
    int fireTo = 2;
    std::vector<int> walls;
    bool sag = false;
    // With 0.72 the columns fill the lower 72 % of the box, and the rafters rise through the
    // remaining 28 % to the ridge.
    qreal columnShare = 0.72; // column height as a share of the box height

    // Column lines run from 0 to spans, and columnX(spans) is box.right(). Example: a width of 600
    // and 6 spans give spanWidth 100, so columnX(2) is left + 200.
    qreal spanWidth() const { return box.width() / spans; }
    qreal columnX(int i) const { return box.left() + i * spanWidth(); }
    qreal headY() const { return box.bottom() - box.height() * columnShare; }
};

// Drawn back to front: fire walls, then flames, then the steel, then the ground. Each wall is a
// 6-unit strip centred on its column line, from 2 units above the head down to the ground.
void drawFrameRow(QPainter& p, const FrameRow& f)
{
    const qreal ground = f.box.bottom();
    const qreal head = f.headY();
    const qreal ridge = f.box.top();
    // fire walls first, behind the steel
    p.save();
    for (int w : f.walls) {
        const qreal x = f.columnX(w);
        const QRectF wall(x - 3, head - 2, 6, ground - head + 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(wall);
        p.setPen(QPen(kWall, 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawRect(wall);
        // Clipping to the wall keeps the hatch inside it. Each line rises 6 over the 6-unit width,
        // so the hatch runs at 45° with a 5-unit pitch. Starting 6 above the top covers the upper
        // corner.
        p.setClipRect(wall);
        for (qreal y = wall.top() - 6; y < wall.bottom(); y += 5)
            p.drawLine(QPointF(wall.left(), y + 6), QPointF(wall.right(), y));
        p.setClipping(false);
    }
    p.restore();
    // One flame per heated span. It sits just right of mid-span, spans 42 % of the span width and
    // reaches 55 % of the column height. The span index goes as the last argument.
    for (int s = f.fireFrom; s < f.fireTo; ++s) {
        const qreal cx = f.columnX(s) + f.spanWidth() / 2;
        const qreal h = (ground - head) * 0.55;
        drawkit::flames(p, QPointF(cx + f.spanWidth() * 0.02, ground), f.spanWidth() * 0.42, h, unsigned(s));
    }
    p.save();
    p.setPen(QPen(kSteel, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // spans + 1 columns, so inner columns are shared by neighbouring spans.
    for (int i = 0; i <= f.spans; ++i)
        p.drawLine(QPointF(f.columnX(i), ground), QPointF(f.columnX(i), head));
    for (int s = 0; s < f.spans; ++s) {
        const qreal x0 = f.columnX(s), x1 = f.columnX(s + 1), xm = (x0 + x1) / 2;
        const bool heated = s >= f.fireFrom && s < f.fireTo;
        // A quadratic curve reaches halfway to its control point at mid-span. With the control
        // point 75 % down the column, the heated rafter's lowest point hangs 37.5 % of the column
        // height below the heads.
        if (heated && f.sag) {
            QPainterPath cable;
            cable.moveTo(x0, head);
            cable.quadTo(xm, head + (ground - head) * 0.75, x1, head);
            p.drawPath(cable);
        } else {
            // Cold spans, and every span when sag is off, keep the duo-pitch outline: both heads
            // up to a ridge at mid-span.
            p.drawPolyline(QPolygonF({QPointF(x0, head), QPointF(xm, ridge), QPointF(x1, head)}));
        }
    }
    p.restore();
    // The ground runs 6 units beyond the box on each side, so it passes under the outer columns.
    drawkit::ground(p, f.box.left() - 6, f.box.right() + 6, ground, 6);
}

// Horizontal dimension line with a label (formula) centred above or below it.
void drawDimensionH(
    QPainter& p, qreal x0, qreal x1, qreal y, const QString& label, qreal size, bool labelBelow)
{
    p.save();
    p.setPen(QPen(kRule, 0.8));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.drawLine(QPointF(x0, y - 3), QPointF(x0, y + 3));
    p.drawLine(QPointF(x1, y - 3), QPointF(x1, y + 3));
    p.restore();
    // Label placement: below the line, its top sits 2 units under the line (baseline at y + 2 +
    // ascent); above the line, its bottom sits 2 units over it (baseline at y − 2 − descent).
    formula::BoxPtr b = formula::layout(label, size);
    const qreal bx = (x0 + x1) / 2 - b->width / 2;
    b->draw(p, bx, labelBelow ? y + 2 + b->ascent : y - 2 - b->descent);
}

void drawDimensionV(
    QPainter& p, qreal x, qreal y0, qreal y1, const QString& label, qreal size, bool labelLeft)
{
    p.save();
    p.setPen(QPen(kRule, 0.8));
    p.drawLine(QPointF(x, y0), QPointF(x, y1));
    p.drawLine(QPointF(x - 3, y0), QPointF(x + 3, y0));
    p.drawLine(QPointF(x - 3, y1), QPointF(x + 3, y1));
    p.restore();
    formula::BoxPtr b = formula::layout(label, size);
    // A baseline at the midpoint plus (ascent − descent) / 2 centres the label's box vertically on
    // the dimension.
    const qreal by = (y0 + y1) / 2 + (b->ascent - b->descent) / 2;
    b->draw(p, labelLeft ? x - 3 - b->width : x + 3, by);
}

// A brace under a run of spans, with a label below.
void drawUnderBrace(QPainter& p, qreal x0, qreal x1, qreal y, const QString& label, qreal size)
{
    p.save();
    p.setPen(QPen(kRule, 0.8));
    // The brace has depth d. Its middle point drops a further d, to y + 2d, and the label's top
    // sits 1 unit under that point.
    const qreal d = 3;
    const qreal xm = (x0 + x1) / 2;
    QPainterPath path;
    path.moveTo(x0, y);
    path.quadTo(x0, y + d, x0 + d, y + d);
    path.lineTo(xm - d, y + d);
    path.quadTo(xm, y + d, xm, y + 2 * d);
    path.quadTo(xm, y + d, xm + d, y + d);
    path.lineTo(x1 - d, y + d);
    path.quadTo(x1, y + d, x1, y);
    p.drawPath(path);
    p.restore();
    formula::BoxPtr b = formula::layout(label, size);
    b->draw(p, xm - b->width / 2, y + 2 * d + 1 + b->ascent);
}

// ---------------------------------------------------------------------------
// Sheet texts

struct SheetTexts {
    // Holds every text of one sheet. Headings, case titles, phase names, notes and the
    // external-wall name go through formula::text as plain text. Span labels, formulas, laws and
    // legend lines go through the formula layout, so they use its markup.
    QString title;
    QString subtitle;
    QString case1;
    QString case2;
    QString push;
    QString pull;
    QString interpolation;
    QString heated; // label under the heated spans
    QString cold; // label under a cold part
    QString cold1, cold2;
    QString facade; // external wall, end case
    QString fireWall;
    // case 1
    QString push1; // displacement formula
    QString push1Note;
    QString stiffness1;
    QString stiffness1Note;
    QString force1;
    QString pullDisp1;
    QString pullDisp1Note;
    // case 2
    QString push2a, push2b;
    QString push2Note;
    QString push2Note2;
    QString equivalent;
    QString k2;
    QString k1;
    QString force2;
    QString pullDisp2;
    QString cpNote;
    // shared
    QString stiffnessHeading;
    QString kDef;
    QString alphaDef;
    QString cDef, cNote;
    QString legendHeading;
    QStringList legend;
    QString frameHeading;
    // Index 0, 1 and 2 belong to the slopes 0, 5 and 10 % printed in the slope table's header row.
    QString cpValues[3];
    QString cthValues[3];
    QString cpLaw;
    QString cthLaw;
};

// French texts, with decimal commas. The laws agree with the tables: Cp at p = 5 is 1,19 − 0,006·5
// = 1,16, and at p = 10 it is 1,16 − 0,012·5 = 1,10. Cth at p = 5 is 0,010 + 0,0002·5 = 0,011, and
// at p = 10 it is 0,011 + 0,0008·5 = 0,015.
SheetTexts frenchTexts()
{
    SheetTexts t;
    t.title = QStringLiteral("Fiche de méthode : portiques en profilés à âme pleine");
    t.subtitle = QStringLiteral("Mur coupe-feu perpendiculaire aux portiques");
    t.case1 = QStringLiteral("Cas 1 : cellule en feu au milieu de l'entrepôt");
    t.case2 = QStringLiteral("Cas 2 : cellule en feu à une extrémité de l'entrepôt");
    t.push = QStringLiteral("Phase de Poussée");
    t.pull = QStringLiteral("Phase de Traction");
    t.interpolation = QStringLiteral("interpolation linéaire");
    t.heated = QStringLiteral("\\text{cellule en feu : }n\\text{ travées}");
    t.cold = QStringLiteral("\\text{partie froide : }m\\text{ travées}");
    t.cold1 = QStringLiteral("\\text{partie froide 1 : }m_1");
    t.cold2 = QStringLiteral("\\text{partie froide 2 : }m_2");
    t.facade = QStringLiteral("façade");
    t.fireWall = QStringLiteral("mur CF");
    t.push1 = QStringLiteral("δ_i = \\frac{n·C_p·q·l}{K_i}\\quad\\text{(}i = 1, 2\\text{)}");
    t.push1Note = QStringLiteral("\\text{si }n > 2\\text{, on prend }n = 2");
    t.stiffness1 = QStringLiteral("K_i = c_i·k");
    t.stiffness1Note = QStringLiteral("\\text{rigidité de la partie froide }i\\text{, }c_i = c(m_i)");
    t.force1 = QStringLiteral("F = n·C_p·q·l");
    t.pullDisp1 = QStringLiteral("δ_{i,\\mathrm{max}} = \\frac{F}{K_i}");
    t.pullDisp1Note = QStringLiteral("déplacement maximal en tête de poteau");
    t.push2a = QStringLiteral("δ_1 = \\frac{n·K_t·C_{\\mathrm{th}}·l}{K_1}");
    t.push2b = QStringLiteral("δ_2 = \\frac{n·K_t·C_{\\mathrm{th}}·l}{K_2}");
    t.push2Note = QStringLiteral("δ_1\\text{ : en façade}");
    t.push2Note2 = QStringLiteral("δ_2\\text{ : au mur coupe-feu}");
    t.equivalent = QStringLiteral("K_t = \\frac{K_1·K_2}{K_1 + K_2}");
    t.k2 = QStringLiteral("K_2 = c(m)·k");
    t.k1 = QStringLiteral("K_1 = \\cases{0,065·k & \\text{si }n = 1 \\\\ 0,13·k & \\text{si }n = 2 \\\\ "
                          "0,13·c(m)·k & \\text{si }n ≥ 3}");
    t.force2 = QStringLiteral("F = \\cases{0,5·C_p·q·l & \\text{si }n = 1 \\\\ C_p·q·l & \\text{si }n ≥ 2}");
    t.pullDisp2 = QStringLiteral("δ_{\\mathrm{max}} = \\frac{F}{K_2}");
    t.cpNote = QStringLiteral("C_p\\text{ : tableau du cas 1}");
    t.stiffnessHeading = QStringLiteral("Rigidités (communes aux deux cas)");
    t.kDef = QStringLiteral("k = \\frac{12·α·E·I_c}{\\left(1 + 2α\\right)·\\left(h + f\\right)^3}");
    t.alphaDef
        = QStringLiteral("α = \\left(1 - \\frac{f}{0,6·h}\\right)·\\frac{\\left(h + f\\right)·I_b}{l·I_c}");
    t.cDef = QStringLiteral("c\\text{(}m\\text{)} = 1 + \\sum_{i=2}^{m}\\frac{i·\\left(1 + "
                            "2α\\right)}{2·\\left(1 + 2·i·α\\right)}");
    t.cNote = QStringLiteral("c(1) = 1");
    t.legendHeading = QStringLiteral("Légende");
    t.legend = QStringList{
        QStringLiteral("l\\text{ : portée d'un portique (m)}"),
        QStringLiteral("h\\text{ : hauteur des poteaux (m)}"),
        QStringLiteral("f\\text{ : hauteur du faîtage (m)}"),
        QStringLiteral("p\\text{ : pente de toiture, 200·}f\\text{ / }l\\text{ (%)}"),
        QStringLiteral("q\\text{ : charge de calcul sur toiture en situation d'incendie (N/m)}"),
        QStringLiteral("n\\text{, }m\\text{ : nombres de travées (cellule en feu, partie froide)}"),
        QStringLiteral("I_b\\text{, }I_c\\text{ : inerties de la traverse et du poteau (cm⁴)}"),
        QStringLiteral("E\\text{ : module d'élasticité de l'acier, 210 000 N/mm²}"),
        QStringLiteral("k\\text{ : rigidité latérale d'un portique (N/m)}"),
        QStringLiteral("K\\text{ : rigidité latérale d'une partie de l'entrepôt (N/m)}"),
        QStringLiteral("F\\text{ : force de traction horizontale (N)}"),
        QStringLiteral("δ\\text{ : déplacement en tête de poteau (m ; résultats en mm)}"),
    };
    t.frameHeading = QStringLiteral("Portique à deux travées");
    t.cpValues[0] = QStringLiteral("1,19");
    t.cpValues[1] = QStringLiteral("1,16");
    t.cpValues[2] = QStringLiteral("1,10");
    t.cthValues[0] = QStringLiteral("0,010");
    t.cthValues[1] = QStringLiteral("0,011");
    t.cthValues[2] = QStringLiteral("0,015");
    t.cpLaw = QStringLiteral("C_p = \\cases{1,19 - 0,006·p & \\text{si }0 ≤ p ≤ 5 \\\\ 1,16 - 0,012·\\left(p "
                             "- 5\\right) & \\text{si }5 < p ≤ 10}");
    t.cthLaw = QStringLiteral("C_{\\mathrm{th}} = \\cases{0,010 + 0,0002·p & \\text{si }0 ≤ p ≤ 5 \\\\ 0,011 "
                              "+ 0,0008·\\left(p - 5\\right) & \\text{si }5 < p ≤ 10}");
    return t;
}

// English texts, with the same fields and decimal points. Here the external-wall name holds a line
// break; drawCase2 splits it into two right-aligned lines, while the French name stays on one
// line.
SheetTexts englishTexts()
{
    SheetTexts t;
    t.title = QStringLiteral("Method sheet: portal frames of solid-web sections");
    t.subtitle = QStringLiteral("Fire wall perpendicular to the frames");
    t.case1 = QStringLiteral("Case 1: fire compartment in the middle of the warehouse");
    t.case2 = QStringLiteral("Case 2: fire compartment at an end of the warehouse");
    t.push = QStringLiteral("Push phase");
    t.pull = QStringLiteral("Pull phase");
    t.interpolation = QStringLiteral("linear interpolation");
    t.heated = QStringLiteral("\\text{fire compartment: }n\\text{ spans}");
    t.cold = QStringLiteral("\\text{cold part: }m\\text{ spans}");
    t.cold1 = QStringLiteral("\\text{cold part 1: }m_1");
    t.cold2 = QStringLiteral("\\text{cold part 2: }m_2");
    t.facade = QStringLiteral("external\nwall");
    t.fireWall = QStringLiteral("fire wall");
    t.push1 = QStringLiteral("δ_i = \\frac{n·C_p·q·l}{K_i}\\quad\\text{(}i = 1, 2\\text{)}");
    t.push1Note = QStringLiteral("\\text{if }n > 2\\text{, take }n = 2");
    t.stiffness1 = QStringLiteral("K_i = c_i·k");
    t.stiffness1Note = QStringLiteral("\\text{stiffness of cold part }i\\text{, }c_i = c(m_i)");
    t.force1 = QStringLiteral("F = n·C_p·q·l");
    t.pullDisp1 = QStringLiteral("δ_{i,\\mathrm{max}} = \\frac{F}{K_i}");
    t.pullDisp1Note = QStringLiteral("maximum column-head displacement");
    t.push2a = QStringLiteral("δ_1 = \\frac{n·K_t·C_{\\mathrm{th}}·l}{K_1}");
    t.push2b = QStringLiteral("δ_2 = \\frac{n·K_t·C_{\\mathrm{th}}·l}{K_2}");
    t.push2Note = QStringLiteral("δ_1\\text{: at the external wall}");
    t.push2Note2 = QStringLiteral("δ_2\\text{: at the fire wall}");
    t.equivalent = QStringLiteral("K_t = \\frac{K_1·K_2}{K_1 + K_2}");
    t.k2 = QStringLiteral("K_2 = c(m)·k");
    t.k1 = QStringLiteral("K_1 = \\cases{0.065·k & \\text{if }n = 1 \\\\ 0.13·k & \\text{if }n = 2 \\\\ "
                          "0.13·c(m)·k & \\text{if }n ≥ 3}");
    t.force2 = QStringLiteral("F = \\cases{0.5·C_p·q·l & \\text{if }n = 1 \\\\ C_p·q·l & \\text{if }n ≥ 2}");
    t.pullDisp2 = QStringLiteral("δ_{\\mathrm{max}} = \\frac{F}{K_2}");
    t.cpNote = QStringLiteral("C_p\\text{: table of case 1}");
    t.stiffnessHeading = QStringLiteral("Stiffnesses (both cases)");
    t.kDef = QStringLiteral("k = \\frac{12·α·E·I_c}{\\left(1 + 2α\\right)·\\left(h + f\\right)^3}");
    t.alphaDef
        = QStringLiteral("α = \\left(1 - \\frac{f}{0.6·h}\\right)·\\frac{\\left(h + f\\right)·I_b}{l·I_c}");
    t.cDef = QStringLiteral("c\\text{(}m\\text{)} = 1 + \\sum_{i=2}^{m}\\frac{i·\\left(1 + "
                            "2α\\right)}{2·\\left(1 + 2·i·α\\right)}");
    t.cNote = QStringLiteral("c(1) = 1");
    t.legendHeading = QStringLiteral("Legend");
    t.legend = QStringList{
        QStringLiteral("l\\text{: span of a frame (m)}"),
        QStringLiteral("h\\text{: height of the columns (m)}"),
        QStringLiteral("f\\text{: rise of the ridge (m)}"),
        QStringLiteral("p\\text{: roof slope, 200·}f\\text{ / }l\\text{ (%)}"),
        QStringLiteral("q\\text{: design roof load in the fire situation (N/m)}"),
        QStringLiteral("n\\text{, }m\\text{: numbers of spans (fire compartment, cold part)}"),
        QStringLiteral("I_b\\text{, }I_c\\text{: second moments of area of rafter and column (cm⁴)}"),
        QStringLiteral("E\\text{: modulus of elasticity of steel, 210 000 N/mm²}"),
        QStringLiteral("k\\text{: lateral stiffness of one frame (N/m)}"),
        QStringLiteral("K\\text{: lateral stiffness of a part of the warehouse (N/m)}"),
        QStringLiteral("F\\text{: horizontal pull force (N)}"),
        QStringLiteral("δ\\text{: column-head displacement (m; results in mm)}"),
    };
    t.frameHeading = QStringLiteral("Two-span frame");
    t.cpValues[0] = QStringLiteral("1.19");
    t.cpValues[1] = QStringLiteral("1.16");
    t.cpValues[2] = QStringLiteral("1.10");
    t.cthValues[0] = QStringLiteral("0.010");
    t.cthValues[1] = QStringLiteral("0.011");
    t.cthValues[2] = QStringLiteral("0.015");
    t.cpLaw = QStringLiteral("C_p = \\cases{1.19 - 0.006·p & \\text{if }0 ≤ p ≤ 5 \\\\ 1.16 - 0.012·\\left(p "
                             "- 5\\right) & \\text{if }5 < p ≤ 10}");
    t.cthLaw = QStringLiteral("C_{\\mathrm{th}} = \\cases{0.010 + 0.0002·p & \\text{if }0 ≤ p ≤ 5 \\\\ 0.011 "
                              "+ 0.0008·\\left(p - 5\\right) & \\text{if }5 < p ≤ 10}");
    return t;
}

// ---------------------------------------------------------------------------
// Sheet layout. Every sheet is laid out kSheetWidth units wide; its height
// follows from the picture's proportions (about 590 to 645 units).

constexpr qreal kSheetWidth = 962;
// Font sizes in sheet units. They scale with the painter, like everything else on the sheet.
constexpr qreal kMath = 14.5; // formulas
constexpr qreal kSmall = 11.5; // notes, labels, legend
constexpr qreal kLaw = 11.5; // interpolation laws
const QColor kNote(60, 60, 60);

// A heading with a rule under it; returns the y below it.
qreal drawHeading(QPainter& p, const QString& text, qreal x, qreal y, qreal width)
{
    // Baseline 13 below y, rule at 16.5 below y. The pen goes back to kInk so later text is black.
    p.setPen(kHeading);
    formula::text(p, text, formula::textFont(13.5, true, true), x, y + 13);
    p.setPen(QPen(kHeading, 0.9));
    p.drawLine(QPointF(x, y + 16.5), QPointF(x + width, y + 16.5));
    p.setPen(kInk);
    return y + 20;
}

qreal drawCaseBand(QPainter& p, const QString& text, qreal x, qreal y, qreal width)
{
    // A fixed 21-unit band, with the title baseline 15.5 down and inset 6.
    const QRectF band(x, y, width, 21);
    p.fillRect(band, kCaseBand);
    p.setPen(kHeading);
    formula::text(p, text, formula::textFont(14.5, true), x + 6, y + 15.5);
    p.setPen(kInk);
    return y + 21;
}

void drawNote(QPainter& p, const QString& text, qreal x, qreal y)
{
    p.setPen(kNote);
    formula::text(p, text, formula::textFont(kSmall, false, true), x, y);
    p.setPen(kInk);
}

// The table of a slope coefficient at 0, 5 and 10 %; returns its frame.
QRectF drawSlopeTable(QPainter& p, const QString& symbol, const QString values[3], qreal x, qreal y)
{
    // The frame is 34 + 3·42 = 160 units wide and 36 high. The top row holds p and the slopes, the
    // bottom row holds the symbol and the values, and values are centred in their columns.
    const QFont font = formula::textFont(kSmall);
    const qreal firstCol = 34, col = 42, row = 18;
    const QRectF frame(x, y, firstCol + 3 * col, 2 * row);
    p.save();
    p.setPen(QPen(kRule, 0.8));
    p.drawRect(frame);
    p.drawLine(QPointF(x, y + row), QPointF(frame.right(), y + row));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(x + firstCol + i * col, y), QPointF(x + firstCol + i * col, frame.bottom()));
    p.restore();
    p.setPen(kInk);
    formula::draw(p, QStringLiteral("p"), kMath, x + 5, y + row - 5);
    const char* const slopes[3] = {"0 %", "5 %", "10 %"};
    for (int i = 0; i < 3; ++i) {
        const qreal cx = x + firstCol + i * col + col / 2;
        formula::text(p, QString::fromLatin1(slopes[i]), font, cx, y + row - 5, Qt::AlignHCenter);
        formula::text(p, values[i], formula::mathFont(kSmall, false), cx, y + 2 * row - 5, Qt::AlignHCenter);
    }
    formula::draw(p, symbol, kMath, x + 5, y + 2 * row - 5);
    return frame;
}

// The slope table with its interpolation law beside it; returns the y below.
qreal drawSlopeBlock(QPainter& p, const SheetTexts& t, const QString& symbol, const QString values[3],
    const QString& law, qreal x, qreal y)
{
    // The table is indented 6, and the interpolation note sits 13 below it. The law is centred
    // vertically on the table plus the note line. For a table at y, with its bottom at y + 36, mid
    // is y + 26.5. The lower of the note line and the law's bottom is returned.
    const QRectF table = drawSlopeTable(p, symbol, values, x + 6, y);
    drawNote(p, t.interpolation, x + 6, table.bottom() + 13);
    formula::BoxPtr l = formula::layout(law, kLaw);
    const qreal mid = (table.top() + table.bottom() + 17) / 2;
    l->draw(p, table.right() + 10, mid + (l->ascent - l->descent) / 2);
    return qMax(table.bottom() + 17, mid + (l->ascent + l->descent) / 2);
}

// The push sketch: returns the frame row it drew (for the arrows).
FrameRow pushSketch(qreal x, qreal y, qreal w, qreal height, int fireFrom, int fireTo)
{
    // Only fills in the row; the caller draws it. A 46-unit inset on each side leaves room for the
    // outward head arrows and the external-wall label. Walls stand on both boundary columns of the
    // compartment.
    FrameRow row;
    row.box = QRectF(x + 46, y + 8, w - 92, height);
    row.spans = 6;
    row.fireFrom = fireFrom;
    row.fireTo = fireTo;
    row.walls = {fireFrom, fireTo};
    return row;
}

// Arrow at a column head with its label under it (inside the span).
void drawHeadArrow(QPainter& p, const FrameRow& row, int column, int direction, const QString& label)
{
    // The arrow starts 3 units off the column and ends 30 units out. Its label's outer edge lines
    // up with the arrow tip: the left edge when pointing left, the right edge when pointing right.
    // The label hangs 4 units under the head.
    const qreal head = row.headY();
    const qreal x = row.columnX(column);
    const qreal len = 30;
    drawArrow(p, QPointF(x + direction * 3, head), QPointF(x + direction * len, head), 7, kArrow, 1.8);
    formula::BoxPtr b = formula::layout(label, kMath);
    p.setPen(kArrow);
    const qreal lx = direction < 0 ? x - len : x + len - b->width;
    b->draw(p, lx, head + 4 + b->ascent);
    p.setPen(kInk);
}

// The pull sketch: the heated rafters sag and pull the column heads inwards.
FrameRow pullSketch(QPainter& p, qreal x, qreal y, qreal width, int fireFrom, int fireTo)
{
    // Unlike pushSketch, this one draws at once. It has a fixed 38-unit height and the given
    // width, offset 12 right and 22 down from the heading.
    FrameRow row;
    row.box = QRectF(x + 12, y + 22, width, 38);
    row.spans = 6;
    row.fireFrom = fireFrom;
    row.fireTo = fireTo;
    row.walls = {fireFrom, fireTo};
    row.sag = true;
    drawFrameRow(p, row);
    return row;
}

// The pull at a column head, pointing into the fire compartment (inward = +1
// when the compartment lies to the right of the column).
void drawPullArrow(QPainter& p, const FrameRow& row, int column, int inward)
{
    // The arrow runs 9 units above the column head, from 2 to 24 units inward. F is centred on it
    // at 13 units, with its baseline 4 above.
    const qreal head = row.headY() - 9;
    const qreal x = row.columnX(column);
    drawArrow(p, QPointF(x + inward * 2, head), QPointF(x + inward * 24, head), 6, kArrow, 1.5);
    formula::BoxPtr b = formula::layout(QStringLiteral("F"), kSmall + 1);
    p.setPen(kArrow);
    b->draw(p, x + inward * 13 - b->width / 2, head - 4);
    p.setPen(kInk);
}

// The push half stacks downward: each helper returns the y under what it drew. The pull half is
// anchored at bottom − 82, whatever the push half reached, so the push content must end above that
// line. The compartment takes spans 2 and 3 of six.
void drawCase1(QPainter& p, const SheetTexts& t, qreal x, qreal y, qreal w, qreal bottom, qreal sketchHeight)
{
    y = drawCaseBand(p, t.case1, x, y, w) + 4;
    y = drawHeading(p, t.push, x, y, w);

    // two cold spans, the two heated spans, two cold spans
    const FrameRow row = pushSketch(x, y, w, sketchHeight, 2, 4);
    drawFrameRow(p, row);
    // Push arrows point out of the compartment: δ1 leftward at column 2, δ2 rightward at column 4.
    drawHeadArrow(p, row, 2, -1, QStringLiteral("δ_1"));
    drawHeadArrow(p, row, 4, +1, QStringLiteral("δ_2"));
    const qreal braceY = row.box.bottom() + 5;
    drawUnderBrace(p, row.columnX(0), row.columnX(2), braceY, t.cold1, kSmall);
    drawUnderBrace(p, row.columnX(2), row.columnX(4), braceY, t.heated, kSmall);
    drawUnderBrace(p, row.columnX(4), row.columnX(6), braceY, t.cold2, kSmall);
    // 28 units below the brace line clear the brace's 6-unit depth and its label.
    y = braceY + 28;

    qreal fw = 0;
    // drawTop returns the formula's bottom and reports its width. The note goes 24 units to its
    // right, about midway down the formula.
    const qreal fb = formula::drawTop(p, t.push1, kMath, x + 6, y, &fw);
    formula::BoxPtr note = formula::layout(t.push1Note, kSmall);
    note->draw(p, x + 6 + fw + 24, (y + fb) / 2 + 4);
    y = fb + 6;
    y = drawSlopeBlock(p, t, QStringLiteral("C_p"), t.cpValues, t.cpLaw, x, y) + 4;
    qreal kw = 0;
    formula::BoxPtr k = formula::layout(t.stiffness1, kMath);
    k->draw(p, x + 6, y + k->ascent);
    kw = k->width;
    // The note shares the stiffness formula's baseline, 14 units after it.
    formula::draw(p, t.stiffness1Note, kSmall, x + 6 + kw + 14, y + k->ascent);

    y = bottom - 82;
    y = drawHeading(p, t.pull, x, y, w);
    // The pull sketch is 168 wide. Its arrows point into the compartment: rightward at column 2,
    // leftward at column 4.
    const FrameRow pull = pullSketch(p, x, y, 168, 2, 4);
    drawPullArrow(p, pull, 2, +1);
    drawPullArrow(p, pull, 4, -1);
    // Formulas start at 212, clear of the sketch, which ends at 12 + 168 = 180.
    const qreal fx = x + 212;
    formula::BoxPtr force = formula::layout(t.force1, kMath);
    formula::BoxPtr disp = formula::layout(t.pullDisp1, kMath);
    // A shared baseline below the taller of the two ascents keeps both formulas level and below
    // the heading.
    const qreal base = y + 8 + qMax(force->ascent, disp->ascent);
    force->draw(p, fx, base);
    disp->draw(p, fx + force->width + 30, base);
    drawNote(p, t.pullDisp1Note, fx, base + disp->descent + 16);
}

// The same layout as case 1, with the compartment in spans 0 and 1 at the gable and the cold part
// in spans 2 to 5. The compartment brace carries K1 and the cold brace carries K2.
void drawCase2(QPainter& p, const SheetTexts& t, qreal x, qreal y, qreal w, qreal bottom, qreal sketchHeight)
{
    y = drawCaseBand(p, t.case2, x, y, w) + 4;
    y = drawHeading(p, t.push, x, y, w);

    // the fire compartment against the external wall, the cold part beside it
    const FrameRow row = pushSketch(x, y, w, sketchHeight, 0, 2);
    drawFrameRow(p, row);
    // δ1 points out at the gable column 0 and δ2 out at column 2, the compartment's inner end.
    drawHeadArrow(p, row, 0, -1, QStringLiteral("δ_1"));
    drawHeadArrow(p, row, 2, +1, QStringLiteral("δ_2"));
    // the external wall's name, right-aligned beside the gable column
    const QStringList facade = t.facade.split(QLatin1Char('\n'));
    const QFontMetricsF noteMetrics(formula::textFont(kSmall, false, true));
    for (int i = 0; i < facade.size(); ++i) {
        // Lines stack upward, the last one lowest, 12 units apart. With two lines, i = 0 sits at
        // bottom − 16 and i = 1 at bottom − 4. Measuring in drawNote's font right-aligns them 5
        // units left of column 0.
        const qreal lineY = row.box.bottom() - 4 - qreal((facade.size() - 1 - i) * 12);
        drawNote(p, facade[i], row.columnX(0) - 5 - noteMetrics.horizontalAdvance(facade[i]), lineY);
    }
    const qreal braceY = row.box.bottom() + 5;
    drawUnderBrace(p, row.columnX(0), row.columnX(2), braceY,
        t.heated + QStringLiteral(" \\text{(}K_1\\text{)}"), kSmall);
    drawUnderBrace(
        p, row.columnX(2), row.columnX(6), braceY, t.cold + QStringLiteral(" \\text{(}K_2\\text{)}"), kSmall);
    y = braceY + 28;

    formula::BoxPtr a = formula::layout(t.push2a, kMath);
    formula::BoxPtr b = formula::layout(t.push2b, kMath);
    a->draw(p, x + 6, y + a->ascent);
    b->draw(p, x + 6 + a->width + 18, y + a->ascent);
    // Both notes start 22 units after δ2. One sits 6 above the shared baseline and one 10 below
    // it.
    const qreal nx = x + 6 + a->width + 18 + b->width + 22;
    formula::draw(p, t.push2Note, kSmall, nx, y + a->ascent - 6);
    formula::draw(p, t.push2Note2, kSmall, nx, y + a->ascent + 10);
    // y advances by the height of δ1's box plus 6.
    y += a->ascent + a->descent + 6;
    y = drawSlopeBlock(p, t, QStringLiteral("C_{\\mathrm{th}}"), t.cthValues, t.cthLaw, x, y) + 2;

    // Kt over K2 on the left, K1 by cases on the right
    formula::BoxPtr kt = formula::layout(t.equivalent, kMath);
    formula::BoxPtr k2 = formula::layout(t.k2, kMath);
    formula::BoxPtr k1 = formula::layout(t.k1, kMath);
    // The K1 cases start 30 units past the wider of the Kt and K2 formulas.
    const qreal k1x = x + 6 + qMax(kt->width, k2->width) + 30;
    const qreal ktBase = y + 2 + kt->ascent;
    kt->draw(p, x + 6, ktBase);
    k2->draw(p, x + 6, ktBase + kt->descent + 6 + k2->ascent);
    const qreal leftHeight = kt->ascent + kt->descent + 6 + k2->ascent + k2->descent;
    // K1 is centred vertically on the height of the stacked Kt and K2 pair, 6-unit gap included.
    k1->draw(p, k1x, y + 2 + (leftHeight - k1->ascent - k1->descent) / 2 + k1->ascent);

    y = bottom - 82;
    y = drawHeading(p, t.pull, x, y, w);
    // The sketch is 138 wide. Only column 2, the compartment's inner end, gets a pull arrow,
    // pointing left into the compartment.
    const FrameRow pull = pullSketch(p, x, y, 138, 0, 2);
    drawPullArrow(p, pull, 2, -1);
    const qreal fx = x + 160;
    formula::BoxPtr force = formula::layout(t.force2, kMath);
    formula::BoxPtr disp = formula::layout(t.pullDisp2, kMath);
    const qreal fbase = y + 8 + qMax(force->ascent, disp->ascent);
    force->draw(p, fx, fbase);
    disp->draw(p, fx + force->width + 18, fbase);
    // The Cp note sits 14 below the force formula's descent.
    formula::draw(p, t.cpNote, kSmall, fx, fbase + force->descent + 14);
}

void drawStiffnesses(QPainter& p, const SheetTexts& t, qreal x, qreal y, qreal w)
{
    // k, α and c(m) stack with 7-unit gaps. The c(1) note shares c's row, 10 units after it and 4
    // below its baseline.
    y = drawHeading(p, t.stiffnessHeading, x, y, w) + 2;
    y = formula::drawTop(p, t.kDef, kMath, x + 4, y) + 7;
    y = formula::drawTop(p, t.alphaDef, kMath, x + 4, y) + 7;
    formula::BoxPtr c = formula::layout(t.cDef, kMath);
    c->draw(p, x + 4, y + c->ascent);
    formula::draw(p, t.cNote, kSmall, x + 4 + c->width + 10, y + c->ascent + 4);
}

void drawLegend(QPainter& p, const SheetTexts& t, qreal x, qreal y, qreal w, qreal bottom)
{
    y = drawHeading(p, t.legendHeading, x, y, w);
    // Spreads the legend lines evenly over the room left. With 150 units and 12 lines the step is
    // 12.5. The first baseline sits step − 3 below the heading.
    const qreal step = (bottom - y) / qreal(t.legend.size());
    y += step - 3;
    for (const QString& line : t.legend) {
        formula::draw(p, line, kSmall, x + 2, y);
        y += step;
    }
}

void drawTwoSpanFrame(QPainter& p, const SheetTexts& t, qreal x, qreal y, qreal w, qreal bottom)
{
    y = drawHeading(p, t.frameHeading, x, y, w);
    FrameRow frame;
    // Inset 30 on the left and 26 on the right. The 40 units below the box hold the span
    // dimensions. fireFrom = fireTo leaves every span cold and unflamed, with no walls and no sag.
    frame.box = QRectF(x + 30, y + 14, w - 56, bottom - y - 40);
    frame.spans = 2;
    frame.fireFrom = 0;
    frame.fireTo = 0;
    frame.columnShare = 0.72;
    drawFrameRow(p, frame);
    const qreal ground = frame.box.bottom();
    const qreal head = frame.headY();
    const qreal ridge = frame.box.top();
    const qreal sw = frame.spanWidth();
    // h measures column head to ground, 14 units left of the frame. f measures ridge to head, 14
    // units right of the last column.
    drawDimensionV(p, frame.box.left() - 14, head, ground, QStringLiteral("h"), kMath, true);
    drawDimensionV(p, frame.columnX(2) + 14, ridge, head, QStringLiteral("f"), kMath, false);
    p.save();
    p.setPen(QPen(kRule, 0.6, Qt::DashLine));
    // Dashed lines carry the ridge level from just right of the second span's peak, and the head
    // level from the last column, out to the f dimension.
    p.drawLine(QPointF(frame.columnX(1) + sw / 2 + 4, ridge), QPointF(frame.columnX(2) + 18, ridge));
    p.drawLine(QPointF(frame.columnX(2) + 4, head), QPointF(frame.columnX(2) + 18, head));
    p.restore();
    // Both spans are dimensioned l, 12 units below the ground, with labels underneath.
    drawDimensionH(p, frame.columnX(0), frame.columnX(1), ground + 12, QStringLiteral("l"), kMath, true);
    drawDimensionH(p, frame.columnX(1), frame.columnX(2), ground + 12, QStringLiteral("l"), kMath, true);
    // section labels on a rafter and on the columns
    formula::draw(p, QStringLiteral("I_b"), kMath, frame.columnX(0) + 1, head - 0.45 * (head - ridge));
    formula::draw(p, QStringLiteral("I_c"), kMath, frame.columnX(0) + 5, head + (ground - head) * 0.6);
    formula::draw(p, QStringLiteral("I_c"), kMath, frame.columnX(1) + 5, head + (ground - head) * 0.6);
}

// Draws the whole sheet kSheetWidth wide and h high.
void drawSheet(QPainter& p, const SheetTexts& t, qreal h)
{
    // Title left and subtitle right-aligned share baseline 21, over a rule at 27. The two case
    // columns fill the space above split, and the stiffnesses, legend and frame share the band
    // below it.
    const qreal w = kSheetWidth;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRectF(0, 0, w, h), Qt::white);
    p.setPen(kInk);

    const qreal margin = 8;
    p.setPen(kHeading);
    formula::text(p, t.title, formula::textFont(17, true), margin, 21);
    formula::text(p, t.subtitle, formula::textFont(13.5, false, true), w - margin, 21, Qt::AlignRight);
    p.setPen(QPen(kHeading, 1.2));
    p.drawLine(QPointF(margin, 27), QPointF(w - margin, 27));
    p.setPen(kInk);

    // a taller sheet (the portrait copies) gives the room to the sketches
    const qreal extra = qMax<qreal>(0, h - 605);
    const qreal bandHeight = 182 + extra * 0.3;
    const qreal sketchHeight = 56 + extra * 0.4;
    const qreal top = 33;
    const qreal split = h - bandHeight;
    const qreal colGap = 16;
    // (962 − 16 − 16) / 2 = 465 units per case column.
    const qreal colW = (w - 2 * margin - colGap) / 2;
    drawCase1(p, t, margin, top, colW, split - 8, sketchHeight);
    drawCase2(p, t, margin + colW + colGap, top, colW, split - 8, sketchHeight);
    p.setPen(QPen(kRule, 0.8));
    p.drawLine(QPointF(margin + colW + colGap / 2, top), QPointF(margin + colW + colGap / 2, split - 8));
    p.drawLine(QPointF(margin, split - 4), QPointF(w - margin, split - 4));
    p.setPen(kInk);

    const qreal stiffW = 320;
    const qreal frameW = 236;
    // 962 − 16 − 320 − 236 − 28 = 362 units for the legend between the two fixed blocks.
    const qreal legendW = w - 2 * margin - stiffW - frameW - 2 * 14;
    drawStiffnesses(p, t, margin, split, stiffW);
    drawLegend(p, t, margin + stiffW + 14, split, legendW, h - 4);
    drawTwoSpanFrame(p, t, w - margin - frameW, split, frameW, h - 6);
}

// The landscape sheet, scaled to the picture's width.
QImage landscapeSheet(const SheetTexts& t, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // One uniform scale fits the sheet width to the pixels, and the logical height follows.
    // English 892 × 572: scale ≈ 0.927, giving a sheet ≈ 616.9 units high, so extra ≈ 11.9.
    const qreal scale = width / kSheetWidth;
    p.scale(scale, scale);
    drawSheet(p, t, height / scale);
    return image;
}

// The landscape sheet turned a quarter turn (its top towards the left edge)
// into a portrait picture. The sheet is drawn upright at the turned size and
// the finished pixels are turned, which keeps the small text crisp.
QImage portraitSheet(const SheetTexts& t, int width, int height)
{
    // Width and height swap here: a 485 × 726 portrait draws a 726 × 485 upright sheet. Turning by
    // −90° then puts the sheet's top on the left edge, 485 wide and 726 tall.
    const QImage upright = landscapeSheet(t, height, width);
    return upright.transformed(QTransform().rotate(-90));
}

QImage frenchSheet()
{
    return landscapeSheet(frenchTexts(), 962, 605);
}
QImage englishSheet()
{
    return landscapeSheet(englishTexts(), 892, 572);
}
QImage frenchSheetPortrait()
{
    return portraitSheet(frenchTexts(), 485, 726);
}
QImage englishSheetPortrait()
{
    return portraitSheet(englishTexts(), 489, 737);
}

// The same portrait sheet recorded as painter commands, in the pixel space of
// the portrait picture: the printer replays it into the picture's place, as
// sharp as the printer can print.
QPicture portraitSheetDrawing(const SheetTexts& t, int width, int height)
{
    // forPaper lives until the function returns, so it spans the whole recording.
    const drawkit::PaperText forPaper;
    QPicture drawing;
    QPainter p(&drawing);
    p.fillRect(QRect(0, 0, width, height), Qt::white);
    // Translate, then rotate: a sheet point (x, y) lands at (y, height − x). The sheet's top edge
    // runs up the picture's left edge, and the sheet's left end sits at the bottom.
    p.translate(0, height); // the sheet's top towards the left edge
    p.rotate(-90);
    // The scale fits the sheet width to the picture height. The logical sheet height, width /
    // scale, matches what portraitSheet gets for the same size.
    const qreal scale = height / kSheetWidth;
    p.scale(scale, scale);
    drawSheet(p, t, width / scale);
    p.end();
    // The bounding rectangle is set to the whole picture, so the recording's frame is the full 485
    // × 726 or 489 × 737 page.
    drawing.setBoundingRect(QRect(0, 0, width, height));
    return drawing;
}
QPicture frenchSheetPrint()
{
    return portraitSheetDrawing(frenchTexts(), 485, 726);
}
QPicture englishSheetPrint()
{
    return portraitSheetDrawing(englishTexts(), 489, 737);
}

} // namespace

// Paths are relative to the output folder. Each portrait picture and its print drawing share one
// size, 485 × 726 in French and 489 × 737 in English.
REGISTER_PICTURE("Form6/Image1.png", frenchSheet);
REGISTER_PICTURE("Form7/Image1.png", englishSheet);
REGISTER_PICTURE("Form4/Image3.png", frenchSheetPortrait);
REGISTER_PICTURE("Form4/Image4.png", englishSheetPortrait);
REGISTER_DRAWING("Form4/Image3@print.pic", frenchSheetPrint);
REGISTER_DRAWING("Form4/Image4@print.pic", englishSheetPrint);
