#include "form13.h"

#include "cases.h"
#include "captions.h"
#include "form12.h"
#include "form14.h"
#include "form15.h"
#include "form16.h"
#include "report.h"

#include "core/numbers.h"
#include "core/program_state.h"
#include "core/results.h"
#include "report/windowtexts.h"
#include "shell/controls.h"
#include "shell/sheetwindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using K = ControlKind;
const DesignFont kTitle = {"MS Sans Serif", 24, true, false, true};
const DesignFont kHeading = {"MS Sans Serif", 13.5, true, true, true};
const DesignFont kPhase = {"MS Sans Serif", 12};
const DesignFont kSubheading = {"MS Sans Serif", 8.25, true};
const DesignFont kForce = {"MS Sans Serif", 9.75, true};
const DesignFont kIndex = {"MS Sans Serif", 8.25};
const DesignFont kGreek = {"MS Sans Serif", 9.75, true, true};
const DesignFont kButton = {"MS Sans Serif", 8.25};

// The window as designed; labels in MS Sans Serif 9.75 pt unless given. The
// Greek labels show δ, δ1 and δ2 themselves. Pictures that lie on each other
// are read when their case shows them; those of the printout are never shown.
const ControlTable kForm13Controls = {
    {"Label2(1)", K::Label, 120, 60, 8175, 615, "Rapport", kTitle, kCentred | kWrap, kInWindow},
    {"Image4", K::Picture, 8475, 15, 6645, 930, "common/small_banner.png", kStdFont, kPlain, kInWindow},

    // Inputs
    {"Label1", K::Label, 240, 720, 4500, 375, "Données Introduites ", kHeading, kWrap, kInWindow},
    {"Label3(0)", K::Label, 360, 1110, 8640, 255,
        "Portiques métalliques formé de poutres en treillis et de poteaux en profilé H", kStdFont, kPlain,
        kInWindow},
    {"Label5(0)", K::Label, 360, 1440, 4200, 255, "Nombre de travées en feu", kStdFont, kPlain, kInWindow},
    {"Text1(0)", K::Box, 4680, 1380, 1215, 315, "", kStdFont, kPlain, kInWindow},
    {"Label19(1)", K::Label, 360, 1800, 4200, 255, "Charge totale pondérée", kStdFont, kPlain, kInWindow},
    {"Text4(0)", K::Box, 4680, 1740, 1815, 315, "", kStdFont, kPlain, kInWindow},
    {"Label20(1)", K::Label, 6600, 1800, 495, 255, "N/m", kStdFont, kPlain, kInWindow},
    {"Label6(0)", K::Label, 360, 2160, 8640, 255, "Mur coupe feu Parral ou perpend aux portiques", kStdFont,
        kPlain, kInWindow},
    {"Label7(0)", K::Label, 360, 2460, 8640, 255, "Milieu ou extrémité", kStdFont, kPlain, kInWindow},
    {"Line1", K::Line, 9120, 1080, 9120, 2760, "", kStdFont, kPlain, kInWindow},
    {"Label8(0)", K::Label, 9360, 1200, 3135, 255, "K1", kStdFont, kPlain, kInWindow},
    {"Text4(1)", K::Box, 12600, 1140, 1575, 315, "", kStdFont, kPlain, kInWindow},
    {"Label6(2)", K::Label, 14280, 1200, 495, 255, "N/m", kStdFont, kPlain, kInWindow},
    {"Label9(0)", K::Label, 9360, 1620, 3135, 255, "K2", kStdFont, kPlain, kInWindow},
    {"Text5(0)", K::Box, 12600, 1560, 1575, 315, "", kStdFont, kPlain, kInWindow},
    {"Label6(1)", K::Label, 14280, 1620, 495, 255, "N/m", kStdFont, kPlain, kInWindow},
    {"Label3(2)", K::Label, 9360, 2040, 3135, 255, "Kt  (= K1 * K2 / (K1 + K2))", kStdFont, kPlain,
        kInWindow},
    {"Text5(1)", K::Box, 12600, 1980, 1575, 315, "", kStdFont, kPlain, kInWindow},
    {"Label6(3)", K::Label, 14280, 2040, 495, 255, "N/m", kStdFont, kPlain, kInWindow},
    {"Line2", K::Line, 120, 3330, 15120, 3330, "", kStdFont, kPlain, kInWindow},

    // Results: push phase, with its sketch to the right
    {"Label4(0)", K::Label, 240, 3420, 4500, 375, "Résultats", kHeading, kWrap, kInWindow},
    {"Image1(1)", K::PictureBox, 6120, 3420, 8745, 1875, "", kStdFont, kPlain, kInWindow},
    {"Image2(1)", K::PictureBox, 6120, 3420, 8685, 1875, "", kStdFont, kPlain, kInWindow},
    {"Label2(0)", K::Label, 360, 3840, 5400, 375, "Phase de Poussée", kPhase, kPlain, kInWindow},
    {"Label4(1)", K::Label, 360, 4260, 5655, 255, "Déplacements induits aux ", kSubheading, kPlain,
        kInWindow},
    {"Label5(7)", K::Label, 720, 4620, 375, 255, "δ1", kGreek, kPlain, kInWindow},
    {"Text1(1)", K::Box, 1200, 4560, 1455, 315, "", kStdFont, kPlain, kInWindow},
    {"Label7(7)", K::Label, 2760, 4620, 495, 255, "[mm]", kIndex, kPlain, kInWindow},
    {"Label6(5)", K::Label, 720, 4980, 375, 255, "δ2", kGreek, kPlain, kInWindow},
    {"Text2(1)", K::Box, 1200, 4920, 1455, 315, "", kStdFont, kPlain, kInWindow},
    {"Label7(8)", K::Label, 2760, 4980, 495, 255, "[mm]", kIndex, kPlain, kInWindow},
    {"Line3", K::Line, 120, 5400, 15120, 5400, "", kStdFont, kPlain, kInWindow},

    // Pull phase: forces on the left, displacements on the right
    {"Label3(1)", K::Label, 360, 5460, 5400, 375, "Phase de Traction", kPhase, kPlain, kInWindow},
    {"Label8(1)", K::Label, 360, 5880, 7455, 255,
        "Force de traction horizontale aux extrémités du compartiment :", kSubheading, kPlain, kInWindow},
    {"Label9(2)", K::Label, 600, 6240, 255, 375, "F", kForce, kPlain, kInWindow},
    {"Label12(0)", K::Label, 735, 6360, 255, 255, "1", kIndex, kPlain, kInWindow},
    {"Text3(1)", K::Box, 1200, 6240, 1815, 315, "", kStdFont, kPlain, kInWindow},
    {"Label10(0)", K::Label, 3120, 6300, 495, 255, "[N]", kIndex, kPlain, kInWindow},
    {"Label9(1)", K::Label, 600, 6660, 255, 375, "F", kForce, kPlain, kInWindow},
    {"Label12(1)", K::Label, 735, 6780, 255, 255, "2", kIndex, kPlain, kInWindow},
    {"Text6(0)", K::Box, 1200, 6660, 1815, 315, "", kStdFont, kPlain, kInWindow},
    {"Label10(1)", K::Label, 3120, 6720, 495, 255, "[N]", kIndex, kPlain, kInWindow},
    {"Label11", K::Label, 7920, 5880, 7200, 255, "Déplacements maximums induits en tête de poteaux ",
        kSubheading, kPlain, kInWindow},
    {"Label13", K::Label, 8160, 6300, 375, 255, "δ", kGreek, kPlain, kInWindow},
    {"Label5(8)", K::Label, 8160, 6300, 375, 255, "δ1", kGreek, kPlain, kInWindow},
    {"Text4(2)", K::Box, 8640, 6240, 1815, 315, "", kStdFont, kPlain, kInWindow},
    {"Label7(9)", K::Label, 10560, 6300, 495, 255, "[mm]", kIndex, kPlain, kInWindow},
    {"Label6(6)", K::Label, 8160, 6720, 375, 255, "δ2", kGreek, kPlain, kInWindow},
    {"Text5(3)", K::Box, 8640, 6660, 1815, 315, "", kStdFont, kPlain, kInWindow},
    {"Label7(10)", K::Label, 10560, 6720, 495, 255, "[mm]", kIndex, kPlain, kInWindow},

    // The pull sketch of the case, under the pull block; the middle sketch
    // for two or more spans is wider than the window.
    {"Image6", K::PictureBox, 0, 7080, 15600, 2745, "", kStdFont, kPlain, kInWindow},
    {"Image7", K::PictureBox, 240, 7080, 12075, 2925, "", kStdFont, kPlain, kInWindow},
    {"Image8", K::PictureBox, 240, 7080, 8715, 2820, "", kStdFont, kPlain, kInWindow},
    {"Image9", K::PictureBox, 240, 7080, 11625, 2625, "", kStdFont, kPlain, kInWindow},
    {"lblMessage", K::Label, 360, 7200, 14520, 615, "", kPhase, kWrap | kHidden, kInWindow},

    {"Command1", K::Button, 240, 10200, 2175, 495, "Imprimer", kButton, kPlain, kInWindow},
    {"Command4", K::Button, 2520, 10200, 2655, 495, "Aperçu du Code de calcul", kButton, kPlain, kInWindow},
    {"Command2", K::Button, 5280, 10200, 2175, 495, "Précédent", kButton, kPlain, kInWindow},
    {"Command3", K::Button, 7560, 10200, 2175, 495, "Quitter", kButton, kPlain, kInWindow},
    {"lblPrintStatus", K::Label, 9840, 10140, 5280, 615, "", kIndex, kWrap, kInWindow},

    // Pictures of the printout, never shown here
    {"Image5", K::PictureBox, 0, 0, 9120, 1425, "", kStdFont, kHidden, kInWindow},
    {"Image10", K::PictureBox, 0, 0, 9090, 1215, "", kStdFont, kHidden, kInWindow},
    {"Image11", K::PictureBox, 0, 0, 9090, 1710, "", kStdFont, kHidden, kInWindow},
    {"Image12", K::PictureBox, 0, 0, 9090, 2085, "", kStdFont, kHidden, kInWindow},
    {"Image13", K::PictureBox, 0, 0, 9090, 2790, "", kStdFont, kHidden, kInWindow},
    {"Image14", K::PictureBox, 0, 0, 9090, 2055, "", kStdFont, kHidden, kInWindow},
    {"Image16", K::PictureBox, 0, 0, 10800, 11895, "", kStdFont, kHidden, kInWindow},
    {"Image15", K::PictureBox, 0, 0, 11250, 11400, "", kStdFont, kHidden, kInWindow},
};

// The six span rows: label, box and unit side by side.
struct SpanRow {
    const char* label;
    const char* box;
    const char* unit;
    const char* text;
    double Module1::*span;
};
const SpanRow kSpanRows[] = {
    {"Label5(1)", "Text6(1)", "Label7(1)", "L1", &Module1::dblSpanL1},
    {"Label5(2)", "Text6(2)", "Label7(2)", "L2", &Module1::dblSpanL2},
    {"Label5(3)", "Text6(3)", "Label7(3)", "L3", &Module1::dblSpanL3},
    {"Label5(4)", "Text6(4)", "Label7(4)", "L4", &Module1::dblSpanL4},
    {"Label5(5)", "Text6(5)", "Label7(5)", "L5", &Module1::dblSpanL5},
    {"Label5(6)", "Text6(6)", "Label7(6)", "L6", &Module1::dblSpanL6},
};
constexpr int kSpanRowTop = 2880;
constexpr int kSpanRowStep = 2460;

} // namespace

Form13::Form13()
    : ReportWindow(kName, 15240, 10845, "QVR-lattice-report")
{
    setBorder(WindowBorder::FixedDialog);
    const QFont font = designFont("MS Sans Serif", 9.75);
    buildControls(this, kForm13Controls, font);
    int left = 360;
    for (const SpanRow& r : kSpanRows) {
        buildControls(this,
            {
                {r.label, K::Label, left, kSpanRowTop + 60, 375, 255, r.text, kStdFont, kPlain, kInWindow},
                {r.box, K::Box, left + 420, kSpanRowTop, 1455, 315, "", kStdFont, kPlain, kInWindow},
                {r.unit, K::Label, left + 1980, kSpanRowTop + 60, 375, 255, "mm", kStdFont, kPlain,
                    kInWindow},
            },
            font);
        left += kSpanRowStep;
    }
    lblMessage = control<QLabel>(this, "lblMessage");
    setWarningStyle(lblMessage);
    control<QLabel>(this, "lblPrintStatus")->setTextInteractionFlags(Qt::TextSelectableByMouse);

    connectReportButtons();
}

QString Form13::load()
{
    const Module1& m = figures;

    hideControls(this, {"Image5", "Image10", "Image11", "Image12", "Image13", "Image14", "Image15"});
    // Own captions, and those the closed results, structure-type and input
    // windows would show: read from the table, nothing of those windows runs.
    QHash<QString, QString> texts;
    const QString error = latticeReportWindowTexts(m.dblLanguageColumn, m, &texts);
    if (!error.isEmpty())
        return error;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        setControlText(control(this, it.key()), it.value());

    const LatticeLayout layout = latticeReportLayout(m);
    for (const char* name : kForm13HiddenAtStart)
        control(this, name)->hide();
    for (const char* name : layout.hidden)
        control(this, name)->hide();
    for (const char* name : layout.shown)
        control(this, name)->show();

    const int rows = latticeSpanRows(m);
    int row = 0;
    for (const SpanRow& r : kSpanRows) {
        ++row;
        control<QLineEdit>(this, r.box)->setText(formatGeneral(m.*r.span));
        for (const char* name : {r.label, r.box, r.unit})
            control(this, name)->setVisible(row <= rows);
    }

    control<QLineEdit>(this, "Text1(0)")->setText(formatGeneral(m.intSpansInFire));
    control<QLineEdit>(this, "Text4(0)")->setText(formatGeneral(m.dblRoofLoad));
    control<QLineEdit>(this, "Text4(1)")->setText(formatGeneral(m.dblStiffnessK1));
    control<QLineEdit>(this, "Text5(0)")->setText(formatGeneral(m.dblStiffnessK2));

    // The case the results came from decides, as it did for the results
    // window: without results each box shows "/" and the sketches, which
    // would promise results, stay hidden.
    const bool results = latticeHasResults(m);
    for (const LatticeResultBox& box : layout.boxes)
        control<QLineEdit>(this, box.control)
            ->setText(results ? resultText(m.*box.value, 0) : QStringLiteral("/"));
    hideControls(this, {"Image1(1)", "Image2(1)", "Image6", "Image7", "Image8", "Image9"});
    if (results) {
        showSketch(layout.pushSketch);
        showSketch(layout.pullSketch);
    } else {
        lblMessage->setText(noResultMessage(ResultPath::Lattice, m.dblLanguageColumn));
        lblMessage->show();
    }
    return {};
}

void Form13::showSketch(const char* name)
{
    if (!name)
        return;
    // The results window's sketches, but a larger one of the middle
    // compartment with two or more spans; the end one of two or more spans is
    // stretched to its box.
    const bool own = qstrcmp(name, "Image6") == 0;
    const bool stretched = qstrcmp(name, "Image9") == 0;
    QString file = QString::fromLatin1(name);
    file.remove(QStringLiteral("(1)"));
    auto* sketch = control<QLabel>(this, name);
    setPicture(sketch, QStringLiteral("%1/%2.png").arg(own ? "Form13" : "Form12", file), stretched);
    sketch->show();
}

QString Form13::buildReport(ReportDocument* doc) const
{
    const Module1& m = figures;
    LatticeReportTexts fromTable;
    const QString error = readLatticeReportTexts(m, &fromTable);
    if (!error.isEmpty())
        return error;
    ControlTexts texts = collectControlTexts(*this);
    // The Greek labels stand for the letters of the symbol face ("d1" shows
    // as δ1); on paper, in the report's face, they read as those letters, as
    // the pull lines do.
    for (const char* name : {"Label5(7)", "Label6(5)"})
        texts[QString::fromLatin1(name)].replace(QChar(0x03B4), QLatin1Char('d'));
    // The printout keeps its text clear of the sketches by the heights this
    // window's table gives their boxes.
    PictureHeights heights;
    for (const Control& c : kForm13Controls)
        if (c.kind == K::PictureBox)
            heights.insert(QString::fromLatin1(c.name), c.height);
    *doc = buildLatticeReport(texts, fromTable, heights, m);
    return {};
}

// Every press prints a complete new document from the texts as they stand.
