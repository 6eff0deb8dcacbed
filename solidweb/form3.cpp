#include "form3.h"

#include "core/captions.h"
#include "core/translations.h"
#include "core/program_state.h"
#include "core/numbers.h"
#include "core/results.h"
#include "shell/controls.h"
#include "shell/designguide.h"
#include "shell/program.h"
#include "solidweb/calc.h"
#include "solidweb/captions.h"
#include "solidweb/form2.h"
#include "solidweb/form4.h"
#include "solidweb/cases.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace {

using K = ControlKind;
const DesignFont kTitle = {"Arial Black", 18, true, true};
const DesignFont kHeading = {"MS Sans Serif", 12};
const DesignFont kBold = {"MS Sans Serif", 8.25, true};

// The window as designed; controls in MS Sans Serif 8.25 pt unless given.
// The two sketches lie on each other; a picture is read when it is shown.
const ControlTable kForm3Controls = {
    // The blanks that pad a table text do not push the wrapped title aside.
    {"Label1", K::Label, 4680, 360, 6495, 615, "Résultats des calculs", kTitle, kCentred | kWrap, kInWindow},
    {"Image2", K::PictureBox, 3720, 1560, 11640, 2880, "", kStdFont, kPlain, kInWindow},
    {"Image3", K::PictureBox, 3720, 1560, 11505, 2880, "", kStdFont, kPlain, kInWindow},
    // Frame around the result area, and the rule between push and pull; made
    // after the sketches, whose white reaches past the frame, so the frame
    // lies in front of them.
    {"Line4", K::Line, 240, 1320, 15000, 1320, "", kStdFont, kPlain, kInWindow},
    {"Line5", K::Line, 15000, 1320, 15000, 7800, "", kStdFont, kPlain, kInWindow},
    {"Line6", K::Line, 240, 7800, 15000, 7800, "", kStdFont, kPlain, kInWindow},
    {"Line7", K::Line, 240, 1320, 240, 7800, "", kStdFont, kPlain, kInWindow},
    {"Line1", K::Line, 480, 4560, 15000, 4560, "", kStdFont, kPlain, kInWindow},

    // Push phase
    {"Label2", K::Label, 480, 1560, 2175, 375, "Phase de Poussée", kHeading, kPlain, kInWindow},
    {"Line2", K::Line, 240, 1920, 3120, 1920, "", kStdFont, kPlain, kInWindow},
    {"Label4", K::Label, 360, 2160, 3255, 255, "Déplacements induits aux ", kBold, kPlain, kInWindow},
    {"Label15", K::Label, 360, 2400, 3015, 255, "extrémités du compartiment :", kBold, kPlain, kInWindow},
    {"Label5", K::Label, 360, 2880, 1095, 615, "à gauche", kStdFont, kWrap, kInWindow},
    {"Text1", K::Box, 1560, 2880, 1335, 375, "", kStdFont, kPlain, kInWindow},
    {"Label7(0)", K::Label, 3000, 3000, 375, 255, "[mm]", kStdFont, kPlain, kInWindow},
    {"Label6", K::Label, 360, 3600, 1095, 615, "à droite", kStdFont, kWrap, kInWindow},
    {"Text2", K::Box, 1560, 3600, 1335, 375, "", kStdFont, kPlain, kInWindow},
    {"Label7(1)", K::Label, 3000, 3720, 375, 255, "[mm]", kStdFont, kPlain, kInWindow},

    // Message area over the sketches, and the design-guide opener
    {"Label12", K::Label, 6240, 1680, 6975, 1335, "", kHeading, kWrap, kInWindow},
    {"Command4", K::Button, 8400, 3840, 2775, 615, "Ouvrir le chapitre 6", kStdFont, kPlain, kInWindow},

    // Pull phase
    {"Label3", K::Label, 600, 4680, 2055, 375, "Phase de Traction", kHeading, kPlain, kInWindow},
    {"Line3", K::Line, 360, 5040, 2880, 5040, "", kStdFont, kPlain, kInWindow},
    {"Label8", K::Label, 480, 5160, 6615, 255,
        "Force de traction horizontale aux extrémités du compartiment :", kBold, kPlain, kInWindow},
    {"Label9", K::Label, 1560, 5640, 135, 255, "F", kStdFont, kPlain, kInWindow},
    {"Text3", K::Box, 1800, 5520, 1095, 405, "", kStdFont, kPlain, kInWindow},
    {"Label10", K::Label, 3000, 5640, 375, 255, "[N]", kStdFont, kPlain, kInWindow},
    {"Label11", K::Label, 480, 6000, 5535, 255, "Déplacements maximums induits en tête de poteaux ", kBold,
        kPlain, kInWindow},
    {"Label16", K::Label, 600, 6240, 4335, 255, "(supports des éléments de compartimentage)", kStdFont,
        kPlain, kInWindow},
    {"Label13", K::Label, 1920, 6600, 1215, 255, "Partie gauche", kStdFont, kPlain, kInWindow},
    {"Text4", K::Box, 1200, 7200, 1815, 375, "", kStdFont, kPlain, kInWindow},
    {"Label7(2)", K::Label, 3120, 7320, 375, 255, "[mm]", kStdFont, kPlain, kInWindow},
    {"Label14", K::Label, 4800, 6600, 1455, 255, "Partie droite", kStdFont, kPlain, kInWindow},
    {"Text5", K::Box, 4080, 7200, 1935, 375, "", kStdFont, kPlain, kInWindow},
    {"Label7(3)", K::Label, 6120, 7320, 375, 255, "[mm]", kStdFont, kPlain, kInWindow},

    {"Command3", K::Button, 11880, 5520, 2055, 495, "Report", kStdFont, kPlain, kInWindow},
    {"Command2", K::Button, 11880, 6120, 2055, 495, "Back", kStdFont, kPlain, kInWindow},
    {"Command1", K::Button, 11880, 6720, 2055, 495, "Exit", kStdFont, kPlain, kInWindow},
    {"Image1", K::Picture, 720, 8040, 13995, 1815, "common/banner.png", kStdFont, kPlain, kInWindow},
};

// What every message hides.
const std::initializer_list<const char*> kResultArea = {"Image2", "Image3", "Text1", "Text2", "Text3",
    "Text4", "Text5", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7(0)", "Label7(1)", "Label7(2)",
    "Label7(3)", "Label8", "Label9", "Label10", "Label11", "Label13", "Label14", "Label15", "Label16"};

} // namespace

Form3::Form3()
    : Window(kName, 15270, 10395)
{
    setBorder(WindowBorder::FixedDialog);
    buildControls(this, kForm3Controls, designFont("MS Sans Serif", 8.25));
    Label12 = control<QLabel>(this, "Label12");
    Command4 = control<QPushButton>(this, "Command4");

    onClicks(this,
        {{"Command1", &Form3::Command1_Click}, {"Command2", &Form3::Command2_Click},
            {"Command3", &Form3::Command3_Click}, {"Command4", &Form3::Command4_Click}});
}

void Form3::showResult(const char* box, double value, bool defined)
{
    const double shown = defined ? value : std::numeric_limits<double>::quiet_NaN();
    noResult = noResult || !std::isfinite(shown);
    control<QLineEdit>(this, box)->setText(resultText(shown, 0));
}

// Computes the case it was given, or the one just typed (the record). Either
// way the record holds the figures of this run afterwards; the inputs of a
// case typed meanwhile stay as they are.
QString Form3::load()
{
    Module1& m = ownCase ? figures : module1();
    const double column = m.dblLanguageColumn;
    const LanguesRead read = loadCaptions(kForm3Captions, column);
    if (!read.ok())
        return read.error;
    const Langues& table = read.table;

    const SolidWebResultsView view = solidWebResultsView(m);
    if (view.lastLine != 0) {
        const QString missing = table.requireLines(view.lastLine, QString::fromUtf8(kForm3Captions.what));
        if (!missing.isEmpty())
            return missing;
    }
    for (const char* name : view.hidden)
        control(this, name)->hide();
    for (const char* name : view.shown)
        control(this, name)->show();
    if (!view.resultArea)
        setControlsShown(this, kResultArea, false);
    if (view.guideButton)
        Command4->setText(table.text(kForm3GuideButtonLine, column));
    Label12->setText(view.message(table, column));

    if (!view.boxes.empty()) {
        // The boxes are filled also when a message hides them.
        CalculateSolidWebResults(m);
        const bool defined = SolidWebResultsDefined(m);
        for (const SolidWebResultBox& box : view.boxes)
            showResult(box.control, m.*box.value, defined);
    }

    if (noResult && Label12->text().isEmpty()) {
        // The sketch would sit under the message; without results it shows nothing useful.
        hideControls(this, {"Image2", "Image3"});
        Label12->setText(noResultMessage(ResultPath::SolidWeb, column));
    } else if (view.sketch) {
        setPicture(control<QLabel>(this, view.sketch), QString::fromLatin1(view.sketchFile), false);
    }
    if (ownCase)
        takeSolidWebResults(module1(), m); // the last figures computed, as every run leaves them
    else
        figures = m; // the case shown, with its results
    return {};
}

void Form3::Command1_Click()
{
    endProgram();
}

// "Back": the input window is made anew with this window's case in its boxes.
void Form3::Command2_Click()
{
    if (!openWindowFor<Form2>(figures, false))
        return; // the program is stopping
    close();
    openWindow<Form2>();
}

void Form3::Command3_Click()
{
    const Module1 shown = figures; // this window goes with the close
    close();
    openWindowFor<Form4>(shown);
}

void Form3::Command4_Click()
{
    openDesignGuide(languageColumn(), this, [this](const QString& failure) {
        // Keep the chapter-6 message and add why the guide did not open, if it did not.
        const QString shown = Label12->text();
        const int cut = int(shown.indexOf(QLatin1Char('\n')));
        const QString chapter6 = cut < 0 ? shown : shown.left(cut);
        showFittedText(Label12, failure.isEmpty() ? chapter6 : chapter6 + QLatin1Char('\n') + failure);
    });
}
