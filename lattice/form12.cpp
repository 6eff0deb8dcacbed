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
    {"Label1", K::Label, 5160, 480, 6495, 615, "Résultats des calculs", kTitle, kCentred},

    // Push phase
    {"Label2", K::Label, 600, 600, 2175, 375, "Phase de Poussée", kHeading},
    {"Line2", K::Line, 360, 1080, 3240, 1080},
    {"Label4", K::Label, 120, 1440, 5295, 255, "Déplacements induits aux ", kBold},
    {"Label5(0)", K::Label, 1080, 2040, 255, 255, "δ1", kGreek},
    {"Text1", K::Box, 1680, 2040, 1935, 375},
    {"Label7(0)", K::Label, 3840, 2160, 375, 255, "[mm]"},
    {"Label6(0)", K::Label, 1080, 2640, 375, 255, "δ2", kGreek},
    {"Text2", K::Box, 1680, 2640, 1935, 375},
    {"Label7(1)", K::Label, 3840, 2640, 375, 255, "[mm]"},
    {"Image1", K::PictureBox, 6120, 1320, 8745, 1875, nullptr, {}, kHidden},
    {"Image2", K::PictureBox, 6120, 1320, 8685, 1875, nullptr, {}, kHidden},
    // Where the sketches would be: why there are no results.
    {"lblNoResult", K::Label, 6120, 1320, 8745, 1875, nullptr, kHeading, kWrap | kHidden},
    {"Line1", K::Line, 0, 3240, 19080, 3240},

    // Pull phase
    {"Label3", K::Label, 240, 3360, 2055, 375, "Phase de Traction", kHeading},
    {"Line3", K::Line, 0, 3840, 2520, 3840},
    {"Label8", K::Label, 120, 3960, 10815, 255,
        "Force de traction horizontale aux extrémités du compartiment :", kBold},
    {"Label9(0)", K::Label, 1320, 4320, 255, 375, "F", kLetter},
    {"Label12(0)", K::Label, 1440, 4440, 375, 255, "1", {}, kHidden},
    {"Text3", K::Box, 1680, 4320, 2055, 405},
    {"Label10(0)", K::Label, 3960, 4440, 375, 255, "[N]"},
    {"Label9(1)", K::Label, 6840, 4320, 255, 375, "F", kLetter, kHidden},
    {"Label12(1)", K::Label, 6960, 4440, 375, 255, "2", {}, kHidden},
    {"Text6", K::Box, 7320, 4320, 1935, 375, nullptr, {}, kHidden},
    {"Label10(1)", K::Label, 9360, 4440, 375, 255, "[N]", {}, kHidden},
    {"Label11", K::Label, 120, 5040, 10095, 255, "Déplacements maximums induits en tête de poteaux ", kBold},
    {"Label16", K::Label, 240, 5280, 4335, 255, "(supports des éléments de compartimentage)"},
    {"Label13", K::Label, 360, 5760, 255, 375, "δ", kGreek},
    {"Label5(1)", K::Label, 360, 5760, 255, 255, "δ1", kGreek, kHidden},
    {"Text4", K::Box, 960, 5640, 3615, 375},
    {"Label7(2)", K::Label, 4920, 5760, 375, 255, "[mm]"},
    {"Label6(1)", K::Label, 5640, 5760, 375, 255, "δ2", kGreek, kHidden},
    {"Text5", K::Box, 6240, 5640, 3615, 375, nullptr, {}, kHidden},
    {"Label7(3)", K::Label, 10200, 5760, 375, 255, "[mm]", {}, kHidden},
    {"Image6", K::PictureBox, 120, 6600, 11775, 2160, nullptr, {}, kHidden},
    {"Image7", K::PictureBox, 240, 6120, 12075, 2925, nullptr, {}, kHidden},
    {"Image8", K::PictureBox, 120, 6120, 8715, 2820, nullptr, {}, kHidden},
    {"Image9", K::PictureBox, 120, 6120, 11625, 2625, nullptr, {}, kHidden},
    {"Line4", K::Line, 0, 840, 0, 9120},

    {"Image3", K::Picture, 840, 9000, 13995, 1815, "common/banner.png"},
    {"Command3", K::Button, 12720, 6360, 2055, 495, "Report"},
    {"Command2", K::Button, 12720, 6960, 2055, 495, "Back"},
    {"Command1", K::Button, 12720, 7560, 2055, 495, "Exit"},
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
    setWindowFlag(Qt::Dialog); // kept out of the taskbar where the desktop allows
    buildControls(this, kForm12Controls, designFont("MS Sans Serif", 8.25));
    auto* title = control<QLabel>(this, "Label1");
    QPalette palette = title->palette();
    palette.setColor(QPalette::Window, kTitleBackground);
    title->setPalette(palette);
    title->setAutoFillBackground(true);

    connect(control<QPushButton>(this, "Command1"), &QPushButton::clicked, this, &Form12::Command1_Click);
    connect(control<QPushButton>(this, "Command2"), &QPushButton::clicked, this, &Form12::Command2_Click);
    connect(control<QPushButton>(this, "Command3"), &QPushButton::clicked, this, &Form12::Command3_Click);
}

// The fill: captions, the calculation, then the controls and boxes of the
// case. The boxes show the results rounded; the record keeps them unrounded.
QString Form12::load()
{
    Module1& m = module1();
    const double column = m.dblLanguageColumn;
    const LanguesRead read = loadCaptions(kForm12CaptionTable, column);
    if (!read.ok())
        return read.error;
    fitToWidth(control<QLabel>(this, "Label1"), designFont(kTitle.family, kTitle.points, true, true));

    CalculateLatticeResults(m);

    const LatticeLayout layout = latticeResultsLayout(latticeCase(m));
    for (const char* name : layout.shown)
        control(this, name)->show();
    for (const char* name : layout.hidden)
        control(this, name)->hide();
    // One value that is not a number makes every figure of the case
    // meaningless: each box shows "/", and the sketches, which would promise
    // results, stay hidden.
    const bool results = layout.resultsFinite(m);
    for (const LatticeResultBox& box : layout.boxes)
        control<QLineEdit>(this, box.control)
            ->setText(results ? resultText(m.*box.value, 0) : QStringLiteral("/"));

    if (results) {
        showSketch(this, layout.pushSketch);
        showSketch(this, layout.pullSketch);
    } else {
        auto* message = control<QLabel>(this, "lblNoResult");
        message->setText(noResultMessage(column));
        message->show();
    }
    return {};
}

void Form12::Command1_Click()
{
    endProgram();
}

// The input window refills itself from the record as it stands now, and
// shows before this window closes.
void Form12::Command2_Click()
{
    if (!openRefilled<Form11>())
        return; // the program is stopping
    openWindow<Form11>();
    close();
}

void Form12::Command3_Click()
{
    close();
    openWindow<Form13>();
}
