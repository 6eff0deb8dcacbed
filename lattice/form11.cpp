#include "form11.h"

#include "captions.h"
#include "form12.h"
#include "input.h"
#include "rules.h"

#include "core/numbers.h"
#include "core/program_state.h"
#include "core/translations.h"
#include "shell/controls.h"
#include "shell/designguide.h"
#include "shell/program.h"
#include "shell/structuretype.h"
#include "shell/numberbox.h"
#include "shell/valuebox.h"

#include <QByteArray>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using K = ControlKind;
const DesignFont kTitle = {"Arial Black", 18, true, true};

// The window as designed; controls in MS Sans Serif 8.25 pt unless given.
// The stiffness and span inputs, the chapter-6 message and the sketches wait
// hidden until a choice shows them.
const ControlTable kForm11Controls = {
    {"Label1(0)", K::Label, 2880, 120, 9495, 615, "Entrez les différents paramètres suivants", kTitle,
        kCentred | kWrap, kInWindow},

    // Span count and roof load
    {"Label1(1)", K::Label, 2160, 1560, 3135, 615, "Nombre de travées en feu", kStdFont, kWrap, kInWindow},
    {"Text1", K::Box, 5400, 1560, 735, 285, "", kStdFont, kPlain, kInWindow},
    {"Label8", K::Label, 2640, 1800, 1455, 375, "(Max. 6)", kStdFont, kPlain, kInWindow},
    {"lblCountWarning", K::Warning, 6240, 1500, 930, 630, "", kStdFont, kWrap | kMiddle, kInWindow},
    {"Label14(0)", K::Label, 2160, 2400, 2415, 495, "calcul (situation d'incendie) sur toiture", kStdFont,
        kWrap, kInWindow},
    {"Text2", K::Box, 5400, 2520, 735, 285, "", kStdFont, kPlain, kInWindow},

    // (the fire situation: buildFireSituation)
    {"Line9", K::Line, 0, 3360, 15270, 3360, "", kStdFont, kPlain, kInWindow},

    // Fire wall parallel to the frames: no calculation, chapter 6 of the guide
    {"Label4", K::Label, 5880, 3600, 4935, 615,
        "Nul besoin de calculs, référez vous au chapitre 6 du Design Guide", kStdFont, kWrap | kHidden,
        kInWindow},
    {"Command1", K::Button, 6960, 4080, 2655, 495, "Ouvrir le chaptire 6", kStdFont, kHidden, kInWindow},
    {"lblGuideFailure", K::Warning, 5880, 4680, 7320, 900, "", kStdFont, kWrap, kInWindow},

    // Stiffnesses of the cold parts
    {"Label2(0)", K::Label, 600, 3720, 1935, 375, "Rigidité équivalente K1", kStdFont, kHidden, kInWindow},
    {"Text4", K::Box, 2640, 3720, 2295, 285, "", kStdFont, kHidden, kInWindow},
    {"Label6(0)", K::Label, 5040, 3720, 615, 255, "N/m", kStdFont, kHidden, kInWindow},
    {"Label3(1)", K::Label, 600, 4200, 1935, 375, "Rigidité équivalente K2", kStdFont, kHidden, kInWindow},
    {"Text5", K::Box, 2640, 4200, 2295, 285, "", kStdFont, kHidden, kInWindow},
    {"Label6(1)", K::Label, 5040, 4200, 615, 255, "N/m", kStdFont, kHidden, kInWindow},

    // Sketches of the two positions, on each other
    {"Image1", K::PictureBox, 1080, 6120, 12015, 1935, "", kStdFont, kHidden, kInWindow},
    {"Image2", K::PictureBox, 1080, 6120, 10305, 1635, "", kStdFont, kHidden, kInWindow},
    {"Image3", K::Picture, 360, 8160, 13995, 1815, "common/banner.png", kStdFont, kPlain, kInWindow},

    // Navigation
    {"Command2", K::Button, 13320, 4920, 1575, 615, "Suivant", kStdFont, kDisabled, kInWindow},
    {"Command3", K::Button, 13320, 5760, 1575, 615, "Précédent", kStdFont, kPlain, kInWindow},
    {"Command4", K::Button, 13320, 6600, 1575, 615, "Quitter", kStdFont, kPlain, kInWindow},

    // Spans above the usual range, under the span rows
    {"lblSpanWarning", K::Warning, 600, 5640, 12600, 420, "", kStdFont, kWrap, kInWindow},
};

// The span rows: L1 to L3 on the first row, L4 to L6 on the second; each
// span is its caption, its box 600 twips to the right and its unit 1440 twips
// to the right of the caption.
constexpr int kSpanRowTop[2] = {4800, 5280};
constexpr int kSpanLeft[3] = {600, 3120, 5640};

QString spanBoxName(int index)
{
    return QStringLiteral("Text%1").arg(6 + index);
}

void buildSpanRows(QWidget* window, const QFont& font)
{
    for (int i = 0; i < kLatticeMaxSpans; ++i) {
        const int left = kSpanLeft[i % 3];
        const int top = kSpanRowTop[i / 3];
        const QByteArray caption = indexedName("Label5", i).toLatin1();
        const QByteArray box = spanBoxName(i).toLatin1();
        const QByteArray unit = indexedName("Label7", i).toLatin1();
        const QByteArray text = QStringLiteral("L%1").arg(i + 1).toLatin1();
        buildControls(window,
            {
                {caption.constData(), K::Label, left, top, 375, 255, text.constData(), kStdFont, kHidden,
                    kInWindow},
                {box.constData(), K::Box, left + 600, top, 615, 285, "", kStdFont, kHidden, kInWindow},
                {unit.constData(), K::Label, left + 1440, top, 735, 255, "mm", kStdFont, kHidden, kInWindow},
            },
            font);
    }
}

const char* const kMiddleSketch = "Form11/Image1.png";
const char* const kEndSketch = "Form11/Image2.png";

} // namespace

Form11::Form11()
    : Window(kName, 15270, 10260)
{
    setBorder(WindowBorder::FixedDialog);
    const QFont font = designFont("MS Sans Serif", 8.25);
    buildControls(this, kForm11Controls, font);
    buildFireSituation(this, 7200, 960, 2400, font);
    buildSpanRows(this, font);

    auto* title = control<QLabel>(this, "Label1(0)");
    title->setAutoFillBackground(true);
    title->setBackgroundRole(QPalette::Light);

    for (int i = 0; i < kLatticeMaxSpans; ++i) {
        spanCaptions[i] = control<QLabel>(this, indexedName("Label5", i));
        spanBoxes[i] = control<QLineEdit>(this, spanBoxName(i));
        spanUnits[i] = control<QLabel>(this, indexedName("Label7", i));
    }
    Text1 = control<QLineEdit>(this, "Text1");
    Check1 = control<QCheckBox>(this, "Check1");
    Check2 = control<QCheckBox>(this, "Check2");
    Command2 = control<QPushButton>(this, "Command2");

    // Handlers. Setting a box's text, ticking a box or choosing a button from
    // code runs the same handler at once, as a user's change does.
    bindValueBoxes(this, kForm11ValueBoxes, Command2, [this] {
        evaluateNext();
        showWarnings();
    });
    connect(Text1, &QLineEdit::textChanged, this, &Form11::Text1_Change); // after its binding
    connectFireSituation(this,
        {[this] { Check1_Click(); }, [this] { Check2_Click(); }, [this] { Option1_Click(); },
            [this] { Option2_Click(); }});
    onClicks(this,
        {{"Command1", &Form11::Command1_Click}, {"Command2", &Form11::Command2_Click},
            {"Command3", &Form11::Command3_Click}, {"Command4", &Form11::Command4_Click}});
}

QString Form11::load()
{
    // The inputs are what the boxes show: a window made anew shows none, so
    // none is given; one opened for a case ("Back") starts from that case's,
    // and its boxes and choices are set from them below.
    Module1& m = module1();
    takeLatticeInputs(m, ownCase ? figures : Module1{});
    m.intWallPerpendicular = 0;
    m.intWallParallel = 0;

    const double column = m.dblLanguageColumn;
    const LanguesRead read = loadCaptions(kForm11Captions, column);
    if (!read.ok())
        return read.error;
    // The K captions, kept for the report window.
    m.strCaptionK1 = captionText(read.table, captionOf(kForm11Captions, "Label2(0)"), column);
    m.strCaptionK2 = captionText(read.table, captionOf(kForm11Captions, "Label3(1)"), column);
    fitToWidth(control<QLabel>(this, "Label1(0)"), designFont(kTitle.family, kTitle.points, true, true));
    if (ownCase)
        refill(figures);
    return {};
}

// "Back" from the results window: the boxes and choices are set again from
// the case, in this order, each setting running its own handler. The
// position empties the stiffness boxes, which are still empty here; the
// stiffnesses set right after it are the case's.
void Form11::refill(const Module1& s)
{
    control<QLineEdit>(this, "Text2")->setText(formatGeneral(s.dblRoofLoad));
    Text1->setText(formatGeneral(s.intSpansInFire));
    if (s.intFireMiddle == 1) {
        control<QRadioButton>(this, "Option1")->setChecked(true);
        control<QLineEdit>(this, "Text4")->setText(formatGeneral(s.dblStiffnessK1));
        control<QLineEdit>(this, "Text5")->setText(formatGeneral(s.dblStiffnessK2));
    } else {
        control<QRadioButton>(this, "Option2")->setChecked(true);
        control<QLineEdit>(this, "Text5")->setText(formatGeneral(s.dblStiffnessK2));
    }
    Check1->setChecked(true);
    for (int i = 0; i < latticeSpanRowsFor(s.intSpansInFire); ++i)
        spanBoxes[i]->setText(formatGeneral(s.*kLatticeSpans[i]));
}

// ---------------------------------------------------------------------------
// Fire situation. The first wall box clicked in a visit locks the other one
// until the window closes; every later click on it does the same again,
// whatever its tick.

void Form11::Check1_Click()
{
    hideControls(this, {"Label4", "Command1"});
    Module1& m = module1();
    m.intWallPerpendicular = 1;
    m.intWallParallel = 0;
    Check2->setChecked(false); // never ticked here: nothing further runs
    evaluateNext();
    Check2->setEnabled(false);
}

void Form11::Check2_Click()
{
    Check1->setEnabled(false);
    Module1& m = module1();
    m.intWallParallel = 1;
    m.intWallPerpendicular = 0;
    Check1->setChecked(false); // never ticked here: nothing further runs
    hideControls(this, {"Label2(0)", "Label3(1)"});
    showControls(this, {"Label4", "Command1"});
    setSpanRowsShown(0);
    setStiffnessRowsShown(false, false);
    hideControls(this, {"Image1", "Image2"});
    Command2->setEnabled(false);
    showWarnings();
}

// Each position empties the stiffness boxes it asks for again (a box that
// held text runs its handler, which sets its stiffness to 0). The choice
// leaves "Suivant" disabled, also when a nested handler enabled it.
void Form11::Option1_Click()
{
    Command2->setEnabled(false);
    control<QLineEdit>(this, "Text4")->clear();
    control<QLineEdit>(this, "Text5")->clear();
    Command2->setEnabled(false);
    Module1& m = module1();
    // Not given, also where the box was empty already: an end case's K1,
    // derived by the calculation, shows in no box.
    m.dblStiffnessK1 = 0;
    m.dblStiffnessK2 = 0;
    m.intFireEnd = 0;
    m.intFireMiddle = 1;
    if (m.intWallParallel == 0)
        showPositionInputs(true);
}

// An end compartment asks for K2 alone: the calculation derives K1 from it.
void Form11::Option2_Click()
{
    Command2->setEnabled(false);
    control<QLineEdit>(this, "Text5")->clear();
    Module1& m = module1();
    m.dblStiffnessK2 = 0;
    m.intFireEnd = 1;
    m.intFireMiddle = 0;
    evaluateNext();
    if (m.intWallParallel == 0)
        showPositionInputs(false);
}

// The sketch of the position and its stiffness inputs; the record notes
// which sketch shows, for the report.
void Form11::showPositionInputs(bool middle)
{
    Module1& m = module1();
    auto* sketch = control<QLabel>(this, middle ? "Image1" : "Image2");
    setPicture(sketch, QString::fromLatin1(middle ? kMiddleSketch : kEndSketch), false);
    sketch->show();
    control<QLabel>(this, middle ? "Image2" : "Image1")->hide();
    m.intInputPictureMiddle = middle ? 1 : 0;
    m.intInputPictureEnd = middle ? 0 : 1;
    setStiffnessRowsShown(middle, true);
}

void Form11::setStiffnessRowsShown(bool k1, bool k2)
{
    setControlsShown(this, {"Label2(0)", "Text4", "Label6(0)"}, k1);
    setControlsShown(this, {"Label3(1)", "Text5", "Label6(1)"}, k2);
}

// ---------------------------------------------------------------------------
// Span count: only L1 to Ln ever hold values. Every change clears the spans
// beyond the new count, boxes and values; the rows of the count are shown
// unless the wall is parallel to the frames.

void Form11::Text1_Change()
{
    Module1& m = module1();
    // The count's binding has stored n, and 0 (with "Suivant" off) for a text
    // that is no count yet, such as a lone sign being typed: no earlier count
    // stays behind it.
    const int keep = qBound(0, int(m.intSpansInFire), kLatticeMaxSpans); // spans kept
    for (int i = keep; i < kLatticeMaxSpans; ++i) {
        spanBoxes[i]->clear();
        m.*kLatticeSpans[i] = 0;
    }

    setSpanRowsShown(0);
    evaluateNext();
    if (m.intWallParallel == 0)
        setSpanRowsShown(latticeSpanRowsFor(m.intSpansInFire));
    showWarnings();
}

void Form11::setSpanRowsShown(int rows)
{
    for (int i = 0; i < kLatticeMaxSpans; ++i)
        spanBoxes[i]->setVisible(i < rows);
    for (int i = 0; i < kLatticeMaxSpans; ++i) {
        spanCaptions[i]->setVisible(i < rows);
        spanUnits[i]->setVisible(i < rows);
    }
}

// ---------------------------------------------------------------------------

// "Suivant" only ever gets enabled here.
void Form11::evaluateNext()
{
    if (latticeNextAllowed(module1()))
        Command2->setEnabled(true);
}

// The warnings follow the record: a span above the usual range among the
// rows shown, a count above the maximum. The values count all the same.
void Form11::showWarnings()
{
    const Module1& m = module1();
    const double column = m.dblLanguageColumn;
    const QString spans = m.intWallParallel != 0 ? QString() : latticeSpanWarning(m, column);
    const QString count = latticeCountWarning(m, column);
    const std::pair<const char*, QString> warnings[]
        = {{"lblSpanWarning", spans}, {"lblCountWarning", count}};
    for (const auto& [name, text] : warnings) {
        auto* label = control<QLabel>(this, name);
        label->setText(text);
        label->setVisible(!text.isEmpty());
    }
}

// ---------------------------------------------------------------------------
// Navigation

void Form11::Command1_Click()
{
    openDesignGuide(languageColumn(), this, [this](const QString& failure) {
        // The chapter-6 message stays; why the guide did not open goes under the button.
        auto* why = control<QLabel>(this, "lblGuideFailure");
        showFittedText(why, failure);
        why->setVisible(!failure.isEmpty());
    });
}

void Form11::Command2_Click()
{
    close();
    openWindow<Form12>();
}

void Form11::Command3_Click()
{
    openStructureTypeWindow();
    close();
}

void Form11::Command4_Click()
{
    endProgram();
}
