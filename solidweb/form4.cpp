#include "form4.h"

#include "core/captions.h"
#include "core/messages.h"
#include "core/translations.h"
#include "core/program_state.h"
#include "core/numbers.h"
#include "report/frame.h"
#include "report/model.h"
#include "report/printer.h"
#include "report/windowtexts.h"
#include "solidweb/form3.h"
#include "solidweb/form4print.h"
#include "solidweb/form5.h"
#include "solidweb/form6.h"
#include "solidweb/form7.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Captions read from the table when the window opens. The parallel-wall
// message is read from lines 50 and 51, the same lines as the results
// window's copy of it, so one table serves both windows (line 52 is the
// results window's design-guide button).
const CaptionList kForm4Captions = {
    {"Label45", 50, 2}, {"Label46", 53},    {"Label2", 54},     {"Label1", 55},
    {"Label5", 56},     {"Label7", 57},     {"Label6", 58},     {"Label8", 59},
    {"Label18", 64},    {"Label19", 65},    {"Label22", 66},    {"Label23", 67},
    {"Label24", 68},    {"Label3", 69},     {"Label27", 70},    {"Label28", 71},
    {"Label29", 72},    {"Label4", 73},     {"Label25", 74},    {"Label39(0)", 75},
    {"Label39(1)", 75}, {"Label40(0)", 76}, {"Label40(1)", 76}, {"Label41", 77},
    {"Label26", 78},    {"Label44", 79},    {"Command2", 80},   {"Command4", 81},
    {"Command3", 82},   {"Command1", 83},
};

QFont headingFont()
{
    QFont f = designFont("MS Sans Serif", 13.5, true, true);
    f.setUnderline(true);
    return f;
}

struct LabelRow {
    const char* name;
    int left, top, width, height;
    const char* text;
};

struct BoxRow {
    int number;
    int left, top, width;
};

QString count(double value)
{
    return formatGeneral(value);
}

} // namespace

Form4::Form4()
    : Window(kName, 15240, 10485)
{
    setWindowFlag(Qt::Dialog); // kept out of the taskbar where the desktop allows

    QFont title = designFont("MS Sans Serif", 24, true);
    title.setUnderline(true);
    auto* heading = makeLabel(this, "Label2", 4080, 60, 7095, 615, QStringLiteral("Rapport"), title);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    heading->setWordWrap(true); // the blanks that pad a table text do not push the title aside
    makeLine(this, "Line1", 120, 720, 15120, 720);
    makeLabel(this, "Label9", 120, 120, 1215, 375, QStringLiteral("QVR"));

    // Wrapping keeps the underline off the blanks that pad a table text.
    makeLabel(this, "Label1", 120, 840, 9015, 375, QStringLiteral("Données Introduites "), headingFont())
        ->setWordWrap(true);
    makeLabel(this, "Label3", 120, 3960, 9015, 375, QStringLiteral("Résultats intermédiares"), headingFont())
        ->setWordWrap(true);
    makeLabel(this, "Label4", 120, 5880, 9015, 375, QStringLiteral("Résultats"), headingFont())
        ->setWordWrap(true);

    const LabelRow labels[] = {
        // Beam and column.
        {"Label5", 120, 1320, 3135, 255, "Type de poutre"},
        {"Label7", 120, 1980, 3135, 255, "Inertie Ib"},
        {"Label12(0)", 1740, 2280, 255, 255, "cm"},
        {"Label6", 120, 2640, 3135, 255, "Type de colonne"},
        {"Label8", 120, 3300, 3135, 255, "Inertie Ic"},
        {"Label12(1)", 1740, 3600, 255, 255, "cm"},
        // Fire situation.
        {"Label10", 3480, 1320, 4095, 495, "Mur coupe feu parallèle au portique"},
        {"Label11", 3480, 1920, 4095, 495, "Incendie au milieu de l'entrepôt"},
        {"Label18", 3480, 2520, 15, 135, ""},
        {"Label19", 3720, 2520, 15, 135, ""},
        // L, H, f and the load.
        {"Label14", 7800, 1380, 255, 255, "L"},
        {"Label17(0)", 9420, 1380, 255, 255, "m"},
        {"Label15", 7800, 1800, 255, 255, "H"},
        {"Label17(1)", 9420, 1800, 255, 255, "m"},
        {"Label16", 7800, 2220, 255, 255, "f"},
        {"Label17(2)", 9420, 2220, 255, 255, "m"},
        {"Label29", 7800, 2760, 2535, 255, "Charge de calcul Q"},
        // Span counts.
        {"Label22", 10560, 1320, 3855, 495, "Nombre de cellules à gauche de la cellule en feu"},
        {"Label23", 10560, 2040, 3855, 495, "Nombre de cellules en feu"},
        {"Label24", 10560, 2760, 3855, 495, "Nombre de cellules à droite de la cellule en feu"},
        // Slope and coefficient.
        {"Label27", 120, 4440, 3015, 255, "Pente de la toiture"},
        {"Label30", 1380, 4740, 255, 255, "%"},
        {"Label28", 120, 5100, 3015, 255, "Coefficient Cp / Cth"},
        // alpha, Cg, Cd.
        {"Label32", 3720, 4440, 735, 255, "alpha"},
        {"Label33", 3720, 4860, 735, 255, "Cg"},
        {"Label34", 3720, 5280, 735, 255, "Cd"},
        // k, Kg, Kd, Kt.
        {"Label35", 7200, 4440, 495, 255, "k"},
        {"Label36", 7200, 4860, 495, 255, "Kg"},
        {"Label37", 7200, 4860 + 420, 495, 255, "Kd"},
        {"Label31", 9300, 4440, 495, 255, "N/m"},
        {"Label38", 10560, 4440, 495, 255, "Kt"},
        // Push phase.
        {"Label39(0)", 360, 6720, 2535, 255, "Déplacement gauche"},
        {"Label42(0)", 4140, 6720, 375, 255, "mm"},
        {"Label40(0)", 360, 7140, 2535, 255, "Déplacement droit"},
        {"Label42(1)", 4140, 7140, 375, 255, "mm"},
        // Pull phase.
        {"Label41", 7800, 6720, 2535, 255, "Force de traction"},
        {"Label43", 11820, 6720, 255, 255, "N"},
        {"Label39(1)", 7800, 7140, 2535, 255, "Déplacement gauche"},
        {"Label44", 7800, 7140, 2535, 255, "Déplacement"},
        {"Label42(3)", 11820, 7140, 375, 255, "mm"},
        {"Label40(1)", 7800, 7560, 2535, 255, "Déplacement droit"},
        {"Label42(2)", 11820, 7560, 375, 255, "mm"},
    };
    for (const LabelRow& r : labels) {
        QLabel* l = makeLabel(this, r.name, r.left, r.top, r.width, r.height, QString::fromUtf8(r.text));
        if (r.height > 255)
            l->setWordWrap(true);
    }
    // The raised "4" of cm4.
    for (const char* name : {"Label13(0)", "Label13(1)"}) {
        const int top = name[8] == '0' ? 2220 : 3540;
        makeLabel(this, name, 1995, top, 135, 195, QStringLiteral("4"), designFont("MS Sans Serif", 6.75));
    }

    const QFont phase = designFont("MS Sans Serif", 9.75, true, true);
    makeLabel(this, "Label25", 360, 6360, 3255, 255, QStringLiteral("Phase de poussée"), phase);
    makeLabel(this, "Label26", 7800, 6360, 3255, 255, QStringLiteral("Phase de traction"), phase);
    auto* parallel = makeLabel(this, "Label45", 360, 8040, 14535, 255,
                               QStringLiteral("         Nul besion de  calcul (voir Annexe 6)"), phase);
    parallel->hide();
    auto* steep = makeLabel(this, "Label46", 360, 8040, 14535, 255,
                            QStringLiteral("      Le code ne permet pas le calcul pour des pentes aussi importantes"),
                            phase);
    steep->hide();

    const BoxRow boxes[] = {
        {1, 120, 1560, 1815},    {2, 120, 2220, 1575},    {3, 120, 2880, 1815},
        {4, 120, 3540, 1575},    {5, 8100, 1320, 1215},   {6, 8100, 1740, 1215},
        {7, 8100, 2160, 1215},   {15, 7800, 3000, 1575},  {10, 14520, 1320, 615},
        {11, 14520, 2040, 615},  {12, 14520, 2760, 615},  {13, 120, 4680, 1215},
        {14, 120, 5340, 1215},   {16, 4500, 4380, 1335},  {17, 4500, 4800, 1335},
        {18, 4500, 5220, 1335},  {19, 7740, 4380, 1455},  {20, 7740, 4800, 1455},
        {21, 7740, 5220, 1455},  {22, 11100, 4380, 1455}, {23, 2880, 6660, 1215},
        {24, 2880, 7080, 1215},  {25, 10320, 6660, 1455}, {26, 10320, 7080, 1455},
        {27, 10320, 7500, 1455},
    };
    for (const BoxRow& b : boxes) {
        const QByteArray name = "Text" + QByteArray::number(b.number);
        auto* edit = make<QLineEdit>(this, name.constData(), b.left, b.top, b.width, 315);
        edit->setFont(designFont("MS Sans Serif", 9.75));
    }

    auto* print = makeButton(this, "Command1", 600, 8520, 2895, 495, QStringLiteral("Imprimer"));
    connect(print, &QPushButton::clicked, this, &Form4::Command1_Click);
    auto* sheet = makeButton(this, "Command4", 4320, 8520, 2895, 495,
                             QStringLiteral("Aperçu du Code de calcul"));
    connect(sheet, &QPushButton::clicked, this, &Form4::Command4_Click);
    auto* back = makeButton(this, "Command2", 8040, 8520, 2895, 495, QStringLiteral("Précédent"));
    connect(back, &QPushButton::clicked, this, &Form4::Command2_Click);
    auto* quit = makeButton(this, "Command3", 11760, 8520, 2895, 495, QStringLiteral("Quitter"));
    connect(quit, &QPushButton::clicked, this, &Form4::Command3_Click);

    lblPrintStatus = makeLabel(this, "lblPrintStatus", 120, 9060, 15000, 255, QString());
    lblPrintStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);

    makePicture(this, "Image1", 0, 9360, 15240, 1125, QStringLiteral("common/banner.png"), true);

    // Pictures the printout uses; never shown here. The method sheets are only
    // read when a report is printed.
    makePicture(this, "Image2", 0, 0, 6645, 930, QString::fromLatin1(kSmallBannerPicture), false)->hide();
    make<QLabel>(this, "Image3", 0, 0, 7275, 10890)->hide();
    make<QLabel>(this, "Image4", 0, 0, 7335, 11055)->hide();
}

QLineEdit* Form4::box(int number) const
{
    return findChild<QLineEdit*>(QStringLiteral("Text%1").arg(number));
}

QLabel* Form4::label(const char* name) const
{
    return findChild<QLabel*>(QString::fromLatin1(name));
}

QString Form4::load()
{
    for (const char* name : {"Label9", "Image2", "Label18", "Image4"})
        label(name)->hide();

    const LanguesRead read = readLanguesFor(lastLineOf(kForm4Captions), QStringLiteral("the report window"));
    if (!read.ok())
        return read.error;
    const Module1& m = module1();
    const double column = m.dblLanguageColumn;
    applyCaptions(read.table, kForm4Captions, column);
    if (m.intWallParallel == 1)
        label("Label10")->setText(read.table.text(60, column));
    else if (m.intWallPerpendicular == 1)
        label("Label10")->setText(read.table.text(61, column));
    if (m.intFireMiddle == 1)
        label("Label11")->setText(read.table.text(62, column));
    else if (m.intFireEnd == 1)
        label("Label11")->setText(read.table.text(63, column));

    const QString user = QStringLiteral("User");
    box(1)->setText(m.dblInertiaBeamUser != 0 ? user : m.strBeamSection);
    box(2)->setText(formatGeneral(m.dblInertiaBeamUser != 0 ? m.dblInertiaBeamUser : m.dblInertiaBeamTable));
    box(3)->setText(m.dblInertiaColumnUser != 0 ? user : m.strColumnSection);
    box(4)->setText(formatGeneral(m.dblInertiaColumnUser != 0 ? m.dblInertiaColumnUser
                                                              : m.dblInertiaColumnTable));
    box(5)->setText(formatGeneral(m.dblSpanLength));
    box(6)->setText(formatGeneral(m.dblPortalHeight));
    box(7)->setText(formatGeneral(m.dblRidgeRise));
    box(10)->setText(count(m.intSpansLeft));
    box(11)->setText(count(m.dblSpansFire));
    box(12)->setText(count(m.intSpansRight));

    const QString none = QStringLiteral("/");
    const SolidWebCase which = solidWebCase(m);
    if (which == SolidWebCase::Parallel) {
        label("Label45")->show();
        box(13)->setText(none);
        box(14)->setText(none);
        box(15)->setText(formatGeneral(m.dblRoofLoad));
        for (int n = 16; n <= 22; ++n)
            box(n)->setText(none);
        for (int n = 23; n <= 27; ++n)
            box(n)->hide();
        return {};
    }
    if (which == SolidWebCase::None)
        return {};
    if (which == SolidWebCase::Steep) {
        for (int n = 13; n <= 22; ++n)
            box(n)->setText(none);
        for (int n = 23; n <= 27; ++n)
            box(n)->hide();
        label("Label46")->show();
        return {};
    }

    // Computed case.
    box(13)->setText(formatRounded(m.dblRoofSlope, 3));
    // The coefficient of the compartment's position; when it is 0 the box
    // shows "/" only if the other one is 0 as well (a negative slope).
    const bool middle = m.intFireMiddle == 1;
    const double own = middle ? m.dblCp : m.dblCth;
    const double other = middle ? m.dblCth : m.dblCp;
    if (m.intFireMiddle == 1 || m.intFireEnd == 1) {
        if (own != 0)
            box(14)->setText(formatRounded(own, 3));
        else if (other == 0)
            box(14)->setText(none);
    }
    box(15)->setText(formatRounded(m.dblRoofLoad, 3));
    box(16)->setText(m.dblAlpha != 0 ? formatRounded(m.dblAlpha, 3) : none);
    box(17)->setText(m.dblCLeft != 0 ? formatRounded(m.dblCLeft, 3) : QStringLiteral("1"));
    box(18)->setText(m.dblCRight != 0 ? formatRounded(m.dblCRight, 3) : QStringLiteral("1"));
    // Stiffnesses are shown divided by 100 in both positions.
    box(19)->setText(formatRounded(m.dblStiffnessK / 100, 0));
    box(20)->setText(formatRounded(m.dblStiffnessLeft / 100, 0));
    box(21)->setText(formatRounded(m.dblStiffnessRight / 100, 0));
    if (m.intFireEnd == 1 && m.dblEquivalentStiffness != 0) {
        box(22)->setText(formatRounded(m.dblEquivalentStiffness / 100, 0));
    } else {
        box(22)->hide();
        label("Label38")->hide();
    }

    if (m.intFireMiddle == 1) {
        label("Label44")->hide();
        box(23)->setText(formatRounded(m.dblPushDisplacementLeft, 0));
        box(24)->setText(formatRounded(m.dblPushDisplacementRight, 0));
        box(25)->setText(formatRounded(m.dblPullForce, 0));
        box(26)->setText(formatRounded(m.dblPullDisplacementLeft, 0));
        box(27)->setText(formatRounded(m.dblPullDisplacementRight, 0));
    } else if (m.intFireEnd == 1) {
        box(23)->setText(formatRounded(m.dblPushDisplacementLeft, 0));
        box(24)->setText(formatRounded(m.dblPushDisplacementRight, 0));
        box(25)->setText(formatRounded(m.dblPullForce, 0));
        box(26)->setText(formatRounded(m.dblPullDisplacementLeft, 0));
        for (const char* name : {"Label39(1)", "Label40(1)", "Label42(2)"})
            label(name)->hide();
        box(27)->hide();
    }
    return {};
}

QString Form4::buildReport(ReportDocument* doc) const
{
    // The printout reads every caption and box as it stands now, shown or not.
    return buildSolidWebReport(collectControlTexts(*this), module1(), doc);
}

void Form4::Command1_Click()
{
    ReportDocument doc;
    const QString error = buildReport(&doc);
    if (!error.isEmpty()) {
        stopProgram(error);
        return;
    }
    const PrintOutcome outcome = printReport(doc, QStringLiteral("QVR-report"));
    lblPrintStatus->setStyleSheet(outcome.ok ? QString() : QStringLiteral("color: #b00000;"));
    lblPrintStatus->setText(printOutcomeMessage(outcome, module1().dblLanguageColumn));
}

void Form4::Command2_Click()
{
    close();
    openWindow<Form3>();
}

void Form4::Command3_Click()
{
    endProgram();
}

void Form4::Command4_Click()
{
    showMethodSheet<Form6, Form7, Form5>(module1().dblLanguageColumn);
}
