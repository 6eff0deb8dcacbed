// The method sheet of the lattice-girder path: one page in two columns,
// the push phase on the left (the displacement at the compartment ends, the
// approximations of an end compartment, figures a and b) and the pull phase
// on the right (the pull force, the column-head displacement and the three
// further cases, each with its sketch).
//
// The French sheet is laid out 704 units wide, the English one 750; the
// painter scales the layout to the picture, so the window copies and the
// printed copies (and sharper copies for printing) come from one drawing.
// Text is at least 13.5 units high, which keeps the printed sheets as
// legible as the body text of the report.

#include "branding.h"
#include "drawkit.h"
#include "formula.h"
#include "generator.h"
#include "latticesheets.h"
#include "latticesketches.h"

#include <QStringList>

#include <cstdio>
#include <functional>

namespace {

const QColor kInk(0, 0, 0);
const QColor kHeading(20, 50, 120);
const QColor kRule(120, 130, 150);
const QColor kNote(60, 60, 60);

constexpr qreal kText = 13.5; // running text
constexpr qreal kMath = 15.5; // formulas set apart
constexpr qreal kInline = 14.5; // formulas in the running text
constexpr qreal kTitle = 15; // column headings
constexpr qreal kMargin = 10;
constexpr qreal kColumnGap = 18;

struct Texts {
    qreal width; // layout width
    QRectF logo; // where the window puts its logo picture
    QString push; // heading of the left column
    QString pushFormula;
    QStringList pushLegend;
    QString ktFormula;
    QString kLegend;
    QString software;
    QString figureA, figureAText, figureACases;
    QString figureB, figureBText;
    QString pull; // heading of the right column
    QString single, force, forceLegend1, forceLegend2;
    QString displacementIntro, displacement, displacementLegend;
    QString endSingle, endSingleFormula;
    QString endMulti, endMultiFormula;
    QString middleMulti, middleMultiFormula1, middleMultiFormula2;
};

// The texts of the sheet in French or English, and its layout width.
Texts texts(lattice::Language language)
{
    const bool french = language == lattice::Language::French;
    auto tr = [french](const char* inFrench, const char* inEnglish) {
        return QString::fromUtf8(french ? inFrench : inEnglish);
    };
    Texts t;
    t.width = french ? 704 : 750;
    t.logo = french ? QRectF(8, 560, 343, 176) : QRectF(7, 554, 366, 173);
    t.push = tr("1  Phase de poussée : déplacement à l'extrémité du compartiment",
        "1  Expansion phase: Displacement at the fire compartment ends");
    t.pushFormula
        = tr("δ_i = 0,009·\\frac{K_t}{K_i}·\\left(ℓ_1 + … + ℓ_n\\right)\\quad\\text{(}i = 1, 2\\text{)}",
            "δ_i = 0.009·\\frac{K_t}{K_i}·\\left(ℓ_1 + … + ℓ_n\\right)\\quad\\text{(}i = 1, 2\\text{)}");
    t.pushLegend = QStringList{
        tr("$ℓ_i$ : longueur de la travée chauffée $i$ [m]", "$ℓ_i$: length of heated span $i$ [m]"),
        tr("$n$ : nombre de travées en feu", "$n$: number of spans in fire")};
    t.ktFormula = tr("$K_t = K_1·K_2 / \\left(K_1 + K_2\\right)$ [N/m]",
        "$K_t = K_1·K_2 / \\left(K_1 + K_2\\right)$ [N/m]");
    t.kLegend
        = tr("$K_1$, $K_2$ : rigidités latérales équivalentes des ossatures métalliques pour $δ_1$ et $δ_2$",
            "$K_1$, $K_2$: equivalent lateral stiffnesses of the steel frameworks for $δ_1$ and $δ_2$");
    t.software = tr("Les rigidités des parties froides sont à déterminer avec un logiciel courant de calcul "
                    "de structures.",
        "The stiffnesses of the cold parts are to be determined with standard structural analysis software.");
    t.figureA
        = tr("a) Compartiment à une extrémité du bâtiment", "a) Fire compartment at one end of the building");
    t.figureAText = tr("$K_2$ : rigidité latérale de la partie froide ; $K_1$, celle du compartiment en feu, "
                       "est approchée :",
        "$K_2$: lateral stiffness of the cold part; $K_1$, that of the fire compartment, is approximated:");
    t.figureACases = tr("\\cases{n = 1 : & K_1 = 0,2·K_2 \\\\ & δ_1 = 0,0075·ℓ\\text{ ;  }δ_2 = 0,0015·ℓ "
                        "\\\\ n ≥ 2 : & K_1 = 0,3·K_2 \\\\ & δ_1 = 0,007·\\left(ℓ_1 + … + ℓ_n\\right) \\\\ & "
                        "δ_2 = 0,002·\\left(ℓ_1 + … + ℓ_n\\right)}",
        "\\cases{n = 1: & K_1 = 0.2·K_2 \\\\ & δ_1 = 0.0075·ℓ\\text{;  }δ_2 = 0.0015·ℓ \\\\ n ≥ 2: & K_1 = "
        "0.3·K_2 \\\\ & δ_1 = 0.007·\\left(ℓ_1 + … + ℓ_n\\right) \\\\ & δ_2 = 0.002·\\left(ℓ_1 + … + "
        "ℓ_n\\right)}");
    t.figureB
        = tr("b) Compartiment au milieu du bâtiment", "b) Fire compartment in the middle of the building");
    t.figureBText = tr("$K_1$ et $K_2$ : rigidités latérales des parties froides",
        "$K_1$ and $K_2$: lateral stiffnesses of the cold parts");
    t.pull = tr(
        "2  Phase de traction : stabilité de la partie froide et déplacement à l'extrémité du compartiment",
        "2  Collapsing phase: Stability of cold parts of the structure and displacement at the fire "
        "compartment ends");
    t.single = tr("Une seule travée chauffée au milieu du bâtiment : force de traction horizontale",
        "A single heated span in the middle of the building: horizontal pull force");
    t.force = tr("F = c_p·q·ℓ", "F = c_p·q·ℓ");
    t.forceLegend1 = tr("$q$ : charge linéique sur la toiture en situation d'incendie [N/m]",
        "$q$: line load on the roof in the fire situation [N/m]");
    t.forceLegend2 = tr("$ℓ$ : portée [m] ;  $c_p = 1,45$", "$ℓ$: span [m];  $c_p = 1.45$");
    t.displacementIntro = tr("Déplacement maximal en tête de poteau :", "Maximum column-head displacement:");
    t.displacement = tr("δ_{\\mathrm{max},i} = \\frac{F}{K_i}", "δ_{\\mathrm{max},i} = \\frac{F}{K_i}");
    t.displacementLegend = tr("$K_i$ : rigidité latérale de la partie froide considérée",
        "$K_i$: lateral stiffness of the cold part considered");
    t.endSingle = tr("Compartiment d'extrémité, une travée chauffée :", "End compartment, one heated span:");
    t.endSingleFormula = tr("F = 0,87·q·ℓ\\quad\\quad δ_{\\mathrm{max}} = \\frac{F}{K}",
        "F = 0.87·q·ℓ\\quad\\quad δ_{\\mathrm{max}} = \\frac{F}{K}");
    t.endMulti
        = tr("Compartiment d'extrémité, $n$ travées chauffées :", "End compartment, $n$ heated spans:");
    t.endMultiFormula = tr("F = 1,45·q·ℓ_n\\quad\\quad δ_{\\mathrm{max}} = \\frac{F}{K}",
        "F = 1.45·q·ℓ_n\\quad\\quad δ_{\\mathrm{max}} = \\frac{F}{K}");
    t.middleMulti
        = tr("Compartiment au milieu, $n$ travées chauffées :", "Middle compartment, $n$ heated spans:");
    t.middleMultiFormula1 = tr("F_1 = 1,45·q·ℓ_1\\quad\\quad δ_{1,\\mathrm{max}} = \\frac{F_1}{K_1}",
        "F_1 = 1.45·q·ℓ_1\\quad\\quad δ_{1,\\mathrm{max}} = \\frac{F_1}{K_1}");
    t.middleMultiFormula2 = tr("F_2 = 1,45·q·ℓ_n\\quad\\quad δ_{2,\\mathrm{max}} = \\frac{F_2}{K_2}",
        "F_2 = 1.45·q·ℓ_n\\quad\\quad δ_{2,\\mathrm{max}} = \\frac{F_2}{K_2}");
    return t;
}

// Writes one column from top to bottom.
class Column {
public:
    Column(QPainter& p, qreal x, qreal y, qreal width)
        : m_p(p)
        , m_x(x)
        , m_y(y)
        , m_width(width)
    {
    }

    qreal y() const { return m_y; }
    void skip(qreal space) { m_y += space; }

    void heading(const QString& text)
    {
        m_p.setPen(kHeading);
        m_y = formula::paragraph(
            &m_p, text, formula::textFont(kTitle, true), kTitle, m_x, m_y, m_width, kTitle * 1.3);
        m_p.setPen(QPen(kHeading, 1.0));
        m_p.drawLine(QPointF(m_x, m_y + 3), QPointF(m_x + m_width, m_y + 3));
        m_p.setPen(kInk);
        m_y += 9;
    }

    void subheading(const QString& text)
    {
        m_p.setPen(kHeading);
        m_y = formula::paragraph(
            &m_p, text, formula::textFont(kText, true, true), kInline, m_x, m_y, m_width, kText);
        m_p.setPen(kInk);
        m_y += 3;
    }

    // Running text; lines after the first are indented by `hanging`.
    void text(const QString& source, qreal hanging = 0, bool note = false)
    {
        m_p.setPen(note ? kNote : kInk);
        m_y = formula::paragraph(
            &m_p, source, formula::textFont(kText, false, note), kInline, m_x, m_y, m_width, hanging);
        m_p.setPen(kInk);
        m_y += 2;
    }

    // A formula set apart, `indent` from the column's left edge.
    void display(const QString& source, qreal indent = 12, qreal size = kMath)
    {
        formula::BoxPtr box = formula::layout(source, size);
        if (indent + box->width > m_width + 0.5)
            std::fprintf(stderr, "picgen: a formula of the lattice method sheet is %.0f too wide\n",
                indent + box->width - m_width);
        m_y += 3;
        box->draw(m_p, m_x + indent, m_y + box->ascent);
        m_y += box->ascent + box->descent + 5;
    }

    // A sketch drawn by `paint(painter, width, height)` across the column.
    void figure(qreal height, const std::function<void(QPainter&, qreal, qreal)>& paint)
    {
        m_p.save();
        m_p.translate(m_x, m_y);
        paint(m_p, m_width, height);
        m_p.restore();
        m_y += height + 2;
    }

private:
    QPainter& m_p;
    qreal m_x, m_y, m_width;
};

// The logo picture fitted into its corner, centred, as drawSheet draws it
// on a printed sheet; a window stretches its own picture over the whole
// corner instead.
QRectF fittedLogo(const Texts& t)
{
    const qreal scale = qMin(t.logo.width() / 607, t.logo.height() / 272);
    QRectF place(0, 0, 607 * scale, 272 * scale);
    place.moveCenter(t.logo.center());
    return place;
}

// `logoTop`: the top of the logo below the column's text.
void drawPush(QPainter& p, const Texts& t, qreal x, qreal y, qreal width, qreal logoTop)
{
    Column c(p, x, y, width);
    c.heading(t.push);
    c.display(t.pushFormula, 6);
    for (const QString& line : t.pushLegend)
        c.text(line, 12);
    c.text(t.ktFormula, 12);
    c.text(t.kLegend, 12);
    c.text(t.software, 0, true);
    c.skip(6);

    auto input = [](bool middle) {
        return [middle](QPainter& painter, qreal w, qreal h) {
            lattice::paintInput(painter, w, h, middle, kText, QStringLiteral("ℓ"));
        };
    };
    c.subheading(t.figureA);
    c.figure(62, input(false));
    c.text(t.figureAText, 12);
    c.display(t.figureACases, 0, kInline);
    c.skip(4);

    c.subheading(t.figureB);
    c.figure(62, input(true));
    c.text(t.figureBText, 12);
    if (c.y() > logoTop - 4)
        std::fprintf(stderr, "picgen: the push column of the lattice method sheet runs %.0f into the logo\n",
            c.y() - logoTop + 4);
}

void drawPull(QPainter& p, const Texts& t, qreal x, qreal y, qreal width, qreal bottom)
{
    using lattice::PullCase;
    auto sketch = [](PullCase which) {
        return [which](QPainter& painter, qreal w, qreal h) {
            lattice::paintPull(painter, w, h, which, kText, true);
        };
    };
    Column c(p, x, y, width);
    c.heading(t.pull);
    c.subheading(t.single);
    c.figure(66, sketch(PullCase::MiddleSingle));
    c.display(t.force);
    c.text(t.forceLegend1, 12);
    c.text(t.forceLegend2, 12);
    c.text(t.displacementIntro);
    c.display(t.displacement);
    c.text(t.displacementLegend, 12);
    c.skip(6);

    // The further cases, each with its sketch and its formulas.
    const struct {
        const QString& title;
        PullCase which;
        QStringList formulas;
    } cases[] = {
        {t.endSingle, PullCase::EndSingle, {t.endSingleFormula}},
        {t.endMulti, PullCase::EndMulti, {t.endMultiFormula}},
        {t.middleMulti, PullCase::MiddleMulti, {t.middleMultiFormula1, t.middleMultiFormula2}},
    };
    for (const auto& pull : cases) {
        c.subheading(pull.title);
        c.figure(66, sketch(pull.which));
        for (const QString& f : pull.formulas)
            c.display(f);
    }
    if (c.y() > bottom)
        std::fprintf(stderr, "picgen: the pull column of the lattice method sheet runs %.0f off the page\n",
            c.y() - bottom);
}

// The whole sheet, t.width wide and `height` high in layout units.
void drawSheet(QPainter& p, const Texts& t, qreal height, bool logo)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRectF(0, 0, t.width, height), Qt::white);
    p.setPen(kInk);
    const qreal columnWidth = (t.width - 2 * kMargin - kColumnGap) / 2;
    const qreal top = 8;
    drawPush(p, t, kMargin, top, columnWidth, logo ? fittedLogo(t).top() : t.logo.top());
    drawPull(p, t, kMargin + columnWidth + kColumnGap, top, columnWidth, height - 4);
    p.setPen(QPen(kRule, 0.8));
    const qreal split = kMargin + columnWidth + kColumnGap / 2;
    p.drawLine(QPointF(split, top), QPointF(split, height - 8));
    if (logo) {
        // The picture the windows lay over this corner, fitted into it.
        const qreal scale = qMin(t.logo.width() / 607, t.logo.height() / 272);
        p.save();
        p.translate(t.logo.center() - QPointF(607 * scale / 2, 272 * scale / 2));
        p.scale(scale, scale);
        paintSheetLogo(p);
        p.restore();
    }
}

} // namespace

QPicture lattice::methodSheetDrawing(Language language, int w, int h)
{
    const drawkit::PaperText forPaper;
    const Texts t = texts(language);
    QPicture drawing;
    QPainter p(&drawing);
    p.fillRect(QRect(0, 0, w, h), Qt::white);
    const qreal toPixels = w / t.width;
    p.scale(toPixels, toPixels);
    drawSheet(p, t, h / toPixels, true);
    p.end();
    drawing.setBoundingRect(QRect(0, 0, w, h));
    return drawing;
}

QImage lattice::methodSheet(Language language, int w, int h, qreal scale, bool logo)
{
    const Texts t = texts(language);
    QImage image(qRound(w * scale), qRound(h * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const qreal toPixels = w * scale / t.width;
    p.scale(toPixels, toPixels);
    drawSheet(p, t, h * scale / toPixels, logo);
    p.end();
    return image;
}

namespace {

using lattice::Language;

QImage frenchScreen()
{
    return lattice::methodSheet(Language::French, 704, 784);
}
QImage englishScreen()
{
    return lattice::methodSheet(Language::English, 867, 878);
}
QImage frenchPrinted()
{
    return lattice::methodSheet(Language::French, 720, 793, 1.0, true);
}
QImage englishPrinted()
{
    return lattice::methodSheet(Language::English, 750, 760, 1.0, true);
}
// The printer replays these in place of the two pictures above, so the sheet
// prints sharp at the same size.
QPicture frenchPrintedDrawing()
{
    return lattice::methodSheetDrawing(Language::French, 720, 793);
}
QPicture englishPrintedDrawing()
{
    return lattice::methodSheetDrawing(Language::English, 750, 760);
}

} // namespace

REGISTER_PICTURE("Form16/Image1.png", frenchScreen);
REGISTER_PICTURE("Form14/Picture.png", englishScreen);
REGISTER_PICTURE("Form13/Image16.png", frenchPrinted);
REGISTER_PICTURE("Form13/Image15.png", englishPrinted);
REGISTER_DRAWING("Form13/Image16@print.pic", frenchPrintedDrawing);
REGISTER_DRAWING("Form13/Image15@print.pic", englishPrintedDrawing);
