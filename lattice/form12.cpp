#include "form12.h"

#include "calc.h"
#include "captions.h"
#include "cases.h"
#include "form11.h"
#include "form13.h"

#include "core/program_state.h"
#include "core/results.h"
#include "core/translations.h"
#include "shell/controls.h"
#include "shell/program.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using K = ControlKind;
const DesignFont kTitle = {"Arial Black", 18, true, true};
const DesignFont kHeading = {"MS Sans Serif", 12};
const DesignFont kBold = {"MS Sans Serif", 8.25, true};
const DesignFont kLetter = {"MS Sans Serif", 9.75, true};
// The Greek labels: the design's symbol font shows them as δ, δ1 and δ2.
const DesignFont kGreek = {"Symbol", 9.75, true, true};

// The window as designed; controls in MS Sans Serif 8.25 pt unless given.
// Every case starts from these controls; the fill shows those of its case.
// The sketches are read only when their case shows them.
const ControlTable kForm12Controls = {
    {"Label1", K::Label, 5160, 480, 6495, 615, "Résultats des calculs", kTitle, kCentred | kWrap, kInWindow},

    // Push phase
    {"Label2", K::Label, 600, 600, 2175, 375, "Phase de Poussée", kHeading, kPlain, kInWindow},
    {"Line2", K::Line, 360, 1080, 3240, 1080, "", kStdFont, kPlain, kInWindow},
    {"Label4", K::Label, 120, 1440, 5295, 255, "Déplacements induits aux ", kBold, kPlain, kInWindow},
    {"Label5(0)", K::Label, 1080, 2040, 255, 255, "δ1", kGreek, kPlain, kInWindow},
    {"Text1", K::Box, 1680, 2040, 1935, 375, "", kStdFont, kPlain, kInWindow},
    {"Label7(0)", K::Label, 3840, 2160, 375, 255, "[mm]", kStdFont, kPlain, kInWindow},
    {"Label6(0)", K::Label, 1080, 2640, 375, 255, "δ2", kGreek, kPlain, kInWindow},
    {"Text2", K::Box, 1680, 2640, 1935, 375, "", kStdFont, kPlain, kInWindow},
    {"Label7(1)", K::Label, 3840, 2640, 375, 255, "[mm]", kStdFont, kPlain, kInWindow},
    {"Image1", K::PictureBox, 6120, 1320, 8745, 1875, "", kStdFont, kHidden, kInWindow},
    {"Image2", K::PictureBox, 6120, 1320, 8685, 1875, "", kStdFont, kHidden, kInWindow},
    // Where the sketches would be: why there are no results.
    {"lblNoResult", K::Label, 6120, 1320, 8745, 1875, "", kHeading, kWrap | kHidden, kInWindow},
    {"Line1", K::Line, 0, 3240, 19080, 3240, "", kStdFont, kPlain, kInWindow},

    // Pull phase
    {"Label3", K::Label, 240, 3360, 2055, 375, "Phase de Traction", kHeading, kPlain, kInWindow},
    {"Line3", K::Line, 0, 3840, 2520, 3840, "", kStdFont, kPlain, kInWindow},
    {"Label8", K::Label, 120, 3960, 10815, 255,
        "Force de traction horizontale aux extrémités du compartiment :", kBold, kPlain, kInWindow},
    {"Label9(0)", K::Label, 1320, 4320, 255, 375, "F", kLetter, kPlain, kInWindow},
    {"Label12(0)", K::Label, 1440, 4440, 375, 255, "1", kStdFont, kHidden, kInWindow},
    {"Text3", K::Box, 1680, 4320, 2055, 405, "", kStdFont, kPlain, kInWindow},
    {"Label10(0)", K::Label, 3960, 4440, 375, 255, "[N]", kStdFont, kPlain, kInWindow},
    {"Label9(1)", K::Label, 6840, 4320, 255, 375, "F", kLetter, kHidden, kInWindow},
    {"Label12(1)", K::Label, 6960, 4440, 375, 255, "2", kStdFont, kHidden, kInWindow},
    {"Text6", K::Box, 7320, 4320, 1935, 375, "", kStdFont, kHidden, kInWindow},
    {"Label10(1)", K::Label, 9360, 4440, 375, 255, "[N]", kStdFont, kHidden, kInWindow},
    {"Label11", K::Label, 120, 5040, 10095, 255, "Déplacements maximums induits en tête de poteaux ", kBold,
        kPlain, kInWindow},
    {"Label16", K::Label, 240, 5280, 4335, 255, "(supports des éléments de compartimentage)", kStdFont,
        kPlain, kInWindow},
    {"Label13", K::Label, 360, 5760, 255, 375, "δ", kGreek, kPlain, kInWindow},
    {"Label5(1)", K::Label, 360, 5760, 255, 255, "δ1", kGreek, kHidden, kInWindow},
    {"Text4", K::Box, 960, 5640, 3615, 375, "", kStdFont, kPlain, kInWindow},
    {"Label7(2)", K::Label, 4920, 5760, 375, 255, "[mm]", kStdFont, kPlain, kInWindow},
    {"Label6(1)", K::Label, 5640, 5760, 375, 255, "δ2", kGreek, kHidden, kInWindow},
    {"Text5", K::Box, 6240, 5640, 3615, 375, "", kStdFont, kHidden, kInWindow},
    {"Label7(3)", K::Label, 10200, 5760, 375, 255, "[mm]", kStdFont, kHidden, kInWindow},
    {"Image6", K::PictureBox, 120, 6600, 11775, 2160, "", kStdFont, kHidden, kInWindow},
    {"Image7", K::PictureBox, 240, 6120, 12075, 2925, "", kStdFont, kHidden, kInWindow},
    {"Image8", K::PictureBox, 120, 6120, 8715, 2820, "", kStdFont, kHidden, kInWindow},
    {"Image9", K::PictureBox, 120, 6120, 11625, 2625, "", kStdFont, kHidden, kInWindow},
    {"Line4", K::Line, 0, 840, 0, 9120, "", kStdFont, kPlain, kInWindow},

    {"Image3", K::Picture, 840, 9000, 13995, 1815, "common/banner.png", kStdFont, kPlain, kInWindow},
    {"Command3", K::Button, 12720, 6360, 2055, 495, "Report", kStdFont, kPlain, kInWindow},
    {"Command2", K::Button, 12720, 6960, 2055, 495, "Back", kStdFont, kPlain, kInWindow},
    {"Command1", K::Button, 12720, 7560, 2055, 495, "Exit", kStdFont, kPlain, kInWindow},
};

// The title stands on the colour of inactive title-bar text.
const QColor kTitleBackground(212, 208, 200);

void showSketch(QWidget* window, const char* name)
{
    if (!name)
        return;
    auto* sketch = control<QLabel>(window, name);
    // The end pull sketch of two or more spans is stretched to its box.
    const bool stretched = qstrcmp(name, "Image9") == 0;
    setPicture(sketch, QStringLiteral("Form12/%1.png").arg(QLatin1String(name)), stretched);
    sketch->show();
}

} // namespace

Form12::Form12()
    : Window(kName, 15240, 11010)
{
    setBorder(WindowBorder::FixedDialog);
    buildControls(this, kForm12Controls, designFont("MS Sans Serif", 8.25));
    auto* title = control<QLabel>(this, "Label1");
    QPalette palette = title->palette();
    palette.setColor(QPalette::Window, kTitleBackground);
    title->setPalette(palette);
    title->setAutoFillBackground(true);

    onClicks(this,
        {{"Command1", &Form12::Command1_Click}, {"Command2", &Form12::Command2_Click},
            {"Command3", &Form12::Command3_Click}});
}

// The fill: captions, the calculation, then the controls and boxes of the
// case. The boxes show the results rounded; the case keeps them unrounded.
// The case is the one this window was given, or the one just typed (the
// record). Either way the record holds the figures of this run afterwards;
// the inputs of a case typed meanwhile stay as they are.
QString Form12::load()
{
    Module1& m = ownCase ? figures : module1();
    const LanguesRead read = loadCaptions(kForm12Captions, m.dblLanguageColumn);
    if (!read.ok())
        return read.error;
    fitToWidth(control<QLabel>(this, "Label1"), designFont(kTitle.family, kTitle.points, true, true));

    CalculateLatticeResults(m);

    const LatticeLayout layout = latticeResultsLayout(latticeCase(m));
    for (const char* name : layout.shown)
        control(this, name)->show();
    for (const char* name : layout.hidden)
        control(this, name)->hide();
    // One value of the case that is not a number makes every figure of it
    // meaningless: each box shows "/", and the sketches, which would promise
    // results, stay hidden. The report window and its printout decide alike.
    const bool results = latticeHasResults(m);
    for (const LatticeResultBox& box : layout.boxes)
        control<QLineEdit>(this, box.control)
            ->setText(results ? resultText(m.*box.value, 0) : QStringLiteral("/"));

    if (results) {
        showSketch(this, layout.pushSketch);
        showSketch(this, layout.pullSketch);
    } else {
        auto* message = control<QLabel>(this, "lblNoResult");
        message->setText(noResultMessage(ResultPath::Lattice, m.dblLanguageColumn));
        message->show();
    }
    if (ownCase)
        takeLatticeResults(module1(), m); // the last figures computed, as every run leaves them
    else
        figures = m; // the case shown, with its results
    return {};
}

// "Back": the input window is made anew with this window's case in its
// boxes, and shows before this window closes.
void Form12::Command2_Click()
{
    if (openWindowFor<Form11>(figures, false)) {
        openWindow<Form11>();
        close();
    }
}

// "Report": this window closes before the report window opens.
void Form12::Command3_Click()
{
    const Module1 shown = figures; // this window goes with the close
    close();
    openWindowFor<Form13>(shown);
}

// "Exit"
void Form12::Command1_Click()
{
    endProgram();
}
