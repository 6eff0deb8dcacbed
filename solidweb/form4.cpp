#include "form4.h"

#include "core/captions.h"
#include "core/messages.h"
#include "core/translations.h"
#include "core/program_state.h"
#include "core/numbers.h"
#include "core/results.h"
#include "report/frame.h"
#include "report/model.h"
#include "report/printer.h"
#include "report/windowtexts.h"
#include "shell/controls.h"
#include "solidweb/calc.h"
#include "solidweb/captions.h"
#include "solidweb/form3.h"
#include "solidweb/report.h"
#include "solidweb/form5.h"
#include "solidweb/form6.h"
#include "solidweb/form7.h"
#include "solidweb/cases.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using K = ControlKind;
const DesignFont kTitle = {"MS Sans Serif", 24, true, false, true};
const DesignFont kBlock = {"MS Sans Serif", 13.5, true, true, true};
const DesignFont kPhase = {"MS Sans Serif", 9.75, true, true};
const DesignFont kExponent = {"MS Sans Serif", 6.75};
const DesignFont kValue = {"MS Sans Serif", 9.75};
const DesignFont kStatus = {"MS Sans Serif", 8.25};

// The window as designed; labels in MS Sans Serif 9.75 pt. Labels more than
// one line high wrap.
const ControlTable kForm4Controls = {
    {"Label2", K::Label, 4080, 60, 7095, 615, "Rapport", kTitle, kCentred | kWrap, kInWindow},
    {"Line1", K::Line, 120, 720, 15120, 720, "", kStdFont, kPlain, kInWindow},
    {"Label9", K::Label, 120, 120, 1215, 375, "QVR", kStdFont, kPlain, kInWindow},
    {"Label1", K::Label, 120, 840, 9015, 375, "Données Introduites ", kBlock, kWrap, kInWindow},
    {"Label3", K::Label, 120, 3960, 9015, 375, "Résultats intermédiares", kBlock, kWrap, kInWindow},
    {"Label4", K::Label, 120, 5880, 9015, 375, "Résultats", kBlock, kWrap, kInWindow},

    // Beam and column
    {"Label5", K::Label, 120, 1320, 3135, 255, "Type de poutre", kStdFont, kPlain, kInWindow},
    {"Label7", K::Label, 120, 1980, 3135, 255, "Inertie Ib", kStdFont, kPlain, kInWindow},
    {"Label12(0)", K::Label, 1740, 2280, 255, 255, "cm", kStdFont, kPlain, kInWindow},
    {"Label6", K::Label, 120, 2640, 3135, 255, "Type de colonne", kStdFont, kPlain, kInWindow},
    {"Label8", K::Label, 120, 3300, 3135, 255, "Inertie Ic", kStdFont, kPlain, kInWindow},
    {"Label12(1)", K::Label, 1740, 3600, 255, 255, "cm", kStdFont, kPlain, kInWindow},
    // Fire situation
    {"Label10", K::Label, 3480, 1320, 4095, 495, "Mur coupe feu parallèle au portique", kStdFont, kWrap,
        kInWindow},
    {"Label11", K::Label, 3480, 1920, 4095, 495, "Incendie au milieu de l'entrepôt", kStdFont, kWrap,
        kInWindow},
    {"Label18", K::Label, 3480, 2520, 15, 135, "", kStdFont, kPlain, kInWindow},
    {"Label19", K::Label, 3720, 2520, 15, 135, "", kStdFont, kPlain, kInWindow},
    // L, H, f and the load
    {"Label14", K::Label, 7800, 1380, 255, 255, "L", kStdFont, kPlain, kInWindow},
    {"Label17(0)", K::Label, 9420, 1380, 255, 255, "m", kStdFont, kPlain, kInWindow},
    {"Label15", K::Label, 7800, 1800, 255, 255, "H", kStdFont, kPlain, kInWindow},
    {"Label17(1)", K::Label, 9420, 1800, 255, 255, "m", kStdFont, kPlain, kInWindow},
    {"Label16", K::Label, 7800, 2220, 255, 255, "f", kStdFont, kPlain, kInWindow},
    {"Label17(2)", K::Label, 9420, 2220, 255, 255, "m", kStdFont, kPlain, kInWindow},
    {"Label29", K::Label, 7800, 2760, 2535, 255, "Charge de calcul Q", kStdFont, kPlain, kInWindow},
    // Span counts
    {"Label22", K::Label, 10560, 1320, 3855, 495, "Nombre de cellules à gauche de la cellule en feu",
        kStdFont, kWrap, kInWindow},
    {"Label23", K::Label, 10560, 2040, 3855, 495, "Nombre de cellules en feu", kStdFont, kWrap, kInWindow},
    {"Label24", K::Label, 10560, 2760, 3855, 495, "Nombre de cellules à droite de la cellule en feu",
        kStdFont, kWrap, kInWindow},
    // Slope and coefficient
    {"Label27", K::Label, 120, 4440, 3015, 255, "Pente de la toiture", kStdFont, kPlain, kInWindow},
    {"Label30", K::Label, 1380, 4740, 255, 255, "%", kStdFont, kPlain, kInWindow},
    {"Label28", K::Label, 120, 5100, 3015, 255, "Coefficient Cp / Cth", kStdFont, kPlain, kInWindow},
    // alpha, Cg, Cd
    {"Label32", K::Label, 3720, 4440, 735, 255, "alpha", kStdFont, kPlain, kInWindow},
    {"Label33", K::Label, 3720, 4860, 735, 255, "Cg", kStdFont, kPlain, kInWindow},
    {"Label34", K::Label, 3720, 5280, 735, 255, "Cd", kStdFont, kPlain, kInWindow},
    // k, Kg, Kd, Kt
    {"Label35", K::Label, 7200, 4440, 495, 255, "k", kStdFont, kPlain, kInWindow},
    {"Label36", K::Label, 7200, 4860, 495, 255, "Kg", kStdFont, kPlain, kInWindow},
    {"Label37", K::Label, 7200, 5280, 495, 255, "Kd", kStdFont, kPlain, kInWindow},
    {"Label31", K::Label, 9300, 4440, 495, 255, "N/m", kStdFont, kPlain, kInWindow},
    {"Label38", K::Label, 10560, 4440, 495, 255, "Kt", kStdFont, kPlain, kInWindow},
    // Push phase
    {"Label39(0)", K::Label, 360, 6720, 2535, 255, "Déplacement gauche", kStdFont, kPlain, kInWindow},
    {"Label42(0)", K::Label, 4140, 6720, 375, 255, "mm", kStdFont, kPlain, kInWindow},
    {"Label40(0)", K::Label, 360, 7140, 2535, 255, "Déplacement droit", kStdFont, kPlain, kInWindow},
    {"Label42(1)", K::Label, 4140, 7140, 375, 255, "mm", kStdFont, kPlain, kInWindow},
    // Pull phase; an end compartment's one displacement stands beside Label44
    {"Label41", K::Label, 7800, 6720, 2535, 255, "Force de traction", kStdFont, kPlain, kInWindow},
    {"Label43", K::Label, 11820, 6720, 255, 255, "N", kStdFont, kPlain, kInWindow},
    {"Label39(1)", K::Label, 7800, 7140, 2535, 255, "Déplacement gauche", kStdFont, kPlain, kInWindow},
    {"Label44", K::Label, 7800, 7140, 2535, 255, "Déplacement", kStdFont, kPlain, kInWindow},
    {"Label42(3)", K::Label, 11820, 7140, 375, 255, "mm", kStdFont, kPlain, kInWindow},
    {"Label40(1)", K::Label, 7800, 7560, 2535, 255, "Déplacement droit", kStdFont, kPlain, kInWindow},
    {"Label42(2)", K::Label, 11820, 7560, 375, 255, "mm", kStdFont, kPlain, kInWindow},
    // The raised "4" of cm4
    {"Label13(0)", K::Label, 1995, 2220, 135, 195, "4", kExponent, kPlain, kInWindow},
    {"Label13(1)", K::Label, 1995, 3540, 135, 195, "4", kExponent, kPlain, kInWindow},

    {"Label25", K::Label, 360, 6360, 3255, 255, "Phase de poussée", kPhase, kPlain, kInWindow},
    {"Label26", K::Label, 7800, 6360, 3255, 255, "Phase de traction", kPhase, kPlain, kInWindow},
    {"Label45", K::Label, 360, 8040, 14535, 255, "         Nul besion de  calcul (voir Annexe 6)", kPhase,
        kHidden, kInWindow},
    {"Label46", K::Label, 360, 8040, 14535, 255,
        "      Le code ne permet pas le calcul pour des pentes aussi importantes", kPhase, kHidden,
        kInWindow},
    // Said when a figure of the computed case is not a finite number.
    {"lblNoResult", K::Label, 360, 8040, 14535, 255, "", kPhase, kHidden, kInWindow},

    // Boxes, each beside its label
    {"Text1", K::Box, 120, 1560, 1815, 315, "", kValue, kPlain, kInWindow},
    {"Text2", K::Box, 120, 2220, 1575, 315, "", kValue, kPlain, kInWindow},
    {"Text3", K::Box, 120, 2880, 1815, 315, "", kValue, kPlain, kInWindow},
    {"Text4", K::Box, 120, 3540, 1575, 315, "", kValue, kPlain, kInWindow},
    {"Text5", K::Box, 8100, 1320, 1215, 315, "", kValue, kPlain, kInWindow},
    {"Text6", K::Box, 8100, 1740, 1215, 315, "", kValue, kPlain, kInWindow},
    {"Text7", K::Box, 8100, 2160, 1215, 315, "", kValue, kPlain, kInWindow},
    {"Text15", K::Box, 7800, 3000, 1575, 315, "", kValue, kPlain, kInWindow},
    {"Text10", K::Box, 14520, 1320, 615, 315, "", kValue, kPlain, kInWindow},
    {"Text11", K::Box, 14520, 2040, 615, 315, "", kValue, kPlain, kInWindow},
    {"Text12", K::Box, 14520, 2760, 615, 315, "", kValue, kPlain, kInWindow},
    {"Text13", K::Box, 120, 4680, 1215, 315, "", kValue, kPlain, kInWindow},
    {"Text14", K::Box, 120, 5340, 1215, 315, "", kValue, kPlain, kInWindow},
    {"Text16", K::Box, 4500, 4380, 1335, 315, "", kValue, kPlain, kInWindow},
    {"Text17", K::Box, 4500, 4800, 1335, 315, "", kValue, kPlain, kInWindow},
    {"Text18", K::Box, 4500, 5220, 1335, 315, "", kValue, kPlain, kInWindow},
    {"Text19", K::Box, 7740, 4380, 1455, 315, "", kValue, kPlain, kInWindow},
    {"Text20", K::Box, 7740, 4800, 1455, 315, "", kValue, kPlain, kInWindow},
    {"Text21", K::Box, 7740, 5220, 1455, 315, "", kValue, kPlain, kInWindow},
    {"Text22", K::Box, 11100, 4380, 1455, 315, "", kValue, kPlain, kInWindow},
    {"Text23", K::Box, 2880, 6660, 1215, 315, "", kValue, kPlain, kInWindow},
    {"Text24", K::Box, 2880, 7080, 1215, 315, "", kValue, kPlain, kInWindow},
    {"Text25", K::Box, 10320, 6660, 1455, 315, "", kValue, kPlain, kInWindow},
    {"Text26", K::Box, 10320, 7080, 1455, 315, "", kValue, kPlain, kInWindow},
    {"Text27", K::Box, 10320, 7500, 1455, 315, "", kValue, kPlain, kInWindow},

    {"Command1", K::Button, 600, 8400, 2895, 465, "Imprimer", kStdFont, kPlain, kInWindow},
    {"Command4", K::Button, 4320, 8400, 2895, 465, "Aperçu du Code de calcul", kStdFont, kPlain, kInWindow},
    {"Command2", K::Button, 8040, 8400, 2895, 465, "Précédent", kStdFont, kPlain, kInWindow},
    {"Command3", K::Button, 11760, 8400, 2895, 465, "Quitter", kStdFont, kPlain, kInWindow},
    // Where the last printout went, or why it failed: two lines, as a
    // refusal and the PDF written instead take.
    {"lblPrintStatus", K::Label, 120, 8880, 15000, 465, "", kStatus, kWrap, kInWindow},
    // The banner is lower than its box is wide for: it keeps its proportions.
    {"Image1", K::Fitted, 0, 9360, 15240, 1125, "common/banner.png", kStdFont, kPlain, kInWindow},

    // Pictures the printout uses; never shown here. The method sheets are only
    // read when a report is printed.
    {"Image2", K::Picture, 0, 0, 6645, 930, kSmallBannerPicture, kStdFont, kHidden, kInWindow},
    {"Image3", K::PictureBox, 0, 0, 7275, 10890, "", kStdFont, kHidden, kInWindow},
    {"Image4", K::PictureBox, 0, 0, 7335, 11055, "", kStdFont, kHidden, kInWindow},
};

} // namespace

Form4::Form4()
    : ReportWindow(kName, 15240, 10485, "QVR-report")
{
    setBorder(WindowBorder::FixedDialog);
    buildControls(this, kForm4Controls, designFont("MS Sans Serif", 9.75));
    control<QLabel>(this, "lblPrintStatus")->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connectReportButtons();
}

void Form4::set(const char* box, const QString& text)
{
    control<QLineEdit>(this, box)->setText(text);
}

QString Form4::load()
{
    // Label18 and Label19 show nothing: one pixel wide, they would show a
    // sliver of the caption they take from the table.
    hideControls(this, {"Label9", "Image2", "Label18", "Label19", "Image4"});

    const Module1& m = figures;
    const FirePosition position = firePosition(m);
    const double column = m.dblLanguageColumn;
    const LanguesRead read = loadCaptions(kForm4Captions, column);
    if (!read.ok())
        return read.error;
    auto* wall = control<QLabel>(this, "Label10");
    if (m.intWallParallel == 1)
        wall->setText(read.table.text(kForm4WallParallelLine, column));
    else if (m.intWallPerpendicular == 1)
        wall->setText(read.table.text(kForm4WallPerpendicularLine, column));
    auto* place = control<QLabel>(this, "Label11");
    if (position == FirePosition::Middle)
        place->setText(read.table.text(kForm4FireMiddleLine, column));
    else if (position == FirePosition::End)
        place->setText(read.table.text(kForm4FireEndLine, column));

    const QString user = QStringLiteral("User");
    set("Text1", m.dblInertiaBeamUser != 0 ? user : m.strBeamSection);
    set("Text2", formatGeneral(m.dblInertiaBeamUser != 0 ? m.dblInertiaBeamUser : m.dblInertiaBeamTable));
    set("Text3", m.dblInertiaColumnUser != 0 ? user : m.strColumnSection);
    set("Text4",
        formatGeneral(m.dblInertiaColumnUser != 0 ? m.dblInertiaColumnUser : m.dblInertiaColumnTable));
    set("Text5", formatGeneral(m.dblSpanLength));
    set("Text6", formatGeneral(m.dblPortalHeight));
    set("Text7", formatGeneral(m.dblRidgeRise));
    set("Text10", formatGeneral(m.intSpansLeft));
    set("Text11", formatGeneral(m.dblSpansFire));
    set("Text12", formatGeneral(m.intSpansRight));

    const QString none = QStringLiteral("/");
    const SolidWebCase which = solidWebCase(m);
    if (which == SolidWebCase::None)
        return {};
    // Label44 stands where Label39(1) does: each position keeps its own
    // pull-displacement labels, whatever the case.
    if (position == FirePosition::Middle)
        hideControls(this, {"Label44"});
    else if (position == FirePosition::End)
        hideControls(this, {"Label39(1)", "Label40(1)", "Label42(2)"});
    if (which != SolidWebCase::Computed) {
        // No results: "/" for what the case does not compute; the parallel
        // case shows the load as typed.
        for (const char* box :
            {"Text13", "Text14", "Text16", "Text17", "Text18", "Text19", "Text20", "Text21", "Text22"})
            set(box, none);
        set("Text15", which == SolidWebCase::Parallel ? formatGeneral(m.dblRoofLoad) : none);
        hideControls(this, {"Text23", "Text24", "Text25", "Text26", "Text27"});
        showControls(this, {which == SolidWebCase::Parallel ? "Label45" : "Label46"});
        return {};
    }

    // A value that is not a finite number shows "/", and every figure of a
    // run without results (SolidWebResultsDefined) does: the message place
    // then says so, as the results window does.
    bool noResult = !SolidWebResultsDefined(m);
    auto result = [&noResult](double value, int decimals) {
        const QString text = resultText(value, decimals);
        noResult = noResult || text == QLatin1String("/");
        return text;
    };
    // Outside the method the stiffnesses are left over from an earlier run.
    const bool inMethod = SolidWebSpansInMethod(m);
    auto part = [&](double value, int decimals) { return inMethod ? result(value, decimals) : none; };

    set("Text13", result(m.dblRoofSlope, 3));
    // The coefficient of the compartment's position; when it is 0 the box
    // shows "/" only if the other one is 0 as well (a negative slope).
    const double own = position == FirePosition::Middle ? m.dblCp : m.dblCth;
    const double other = position == FirePosition::Middle ? m.dblCth : m.dblCp;
    if (position != FirePosition::None) {
        if (own != 0)
            set("Text14", result(own, 3));
        else if (other == 0)
            set("Text14", none);
    }
    set("Text15", result(m.dblRoofLoad, 3));
    set("Text16", m.dblAlpha != 0 ? part(m.dblAlpha, 3) : none);
    set("Text17", m.dblCLeft != 0 ? part(m.dblCLeft, 3) : QStringLiteral("1"));
    set("Text18", m.dblCRight != 0 ? part(m.dblCRight, 3) : QStringLiteral("1"));
    // Shown in N/m: an end compartment stores its stiffnesses 100 times over.
    const double scale = position == FirePosition::End ? 100 : 1;
    set("Text19", part(m.dblStiffnessK / scale, 0));
    set("Text20", part(m.dblStiffnessLeft / scale, 0));
    set("Text21", part(m.dblStiffnessRight / scale, 0));
    if (m.intFireEnd == 1 && m.dblEquivalentStiffness != 0) {
        set("Text22", part(m.dblEquivalentStiffness / scale, 0));
    } else {
        // Hidden, but an end compartment's printout still has its Kt line:
        // there it says that there is no value rather than leaving a blank.
        set("Text22", none);
        hideControls(this, {"Text22", "Label38"});
    }

    if (position != FirePosition::None) {
        const auto figure = [&](double value) { return noResult ? none : result(value, 0); };
        set("Text23", figure(m.dblPushDisplacementLeft));
        set("Text24", figure(m.dblPushDisplacementRight));
        set("Text25", figure(m.dblPullForce));
        set("Text26", figure(m.dblPullDisplacementLeft));
        if (position == FirePosition::Middle)
            set("Text27", figure(m.dblPullDisplacementRight));
        else
            hideControls(this, {"Text27"});
    }
    if (noResult) {
        auto* message = control<QLabel>(this, "lblNoResult");
        message->setText(noResultMessage(ResultPath::SolidWeb, column));
        message->show();
    }
    return {};
}

QString Form4::buildReport(ReportDocument* doc) const
{
    const Module1& m = figures;
    SolidWebReportTexts texts;
    const QString error = readSolidWebReportTexts(m, &texts);
    if (!error.isEmpty())
        return error;
    // The printout reads every caption and box as it stands now, shown or not.
    *doc = buildSolidWebReport(collectControlTexts(*this), texts, m);
    return {};
}
