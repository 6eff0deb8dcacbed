#include "form3.h"

#include "core/captions.h"
#include "core/messages.h"
#include "core/translations.h"
#include "core/program_state.h"
#include "core/numbers.h"
#include "core/results.h"
#include "shell/designguide.h"
#include "solidweb/calc.h"
#include "solidweb/form2.h"
#include "solidweb/form4.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

const CaptionList kForm3Captions = {
    {"Label1", 35},   {"Label2", 36},   {"Label3", 37},   {"Label4", 38},   {"Label15", 39},
    {"Label5", 40},   {"Label6", 41},   {"Label8", 42},   {"Label11", 43},  {"Label16", 44},
    {"Label13", 45},  {"Label14", 46},  {"Command1", 47}, {"Command2", 48}, {"Command3", 49},
};

constexpr int kLayoutMessage = 158;   // and 159
constexpr int kParallelMessage = 50;  // and 51
constexpr int kGuideButton = 52;
constexpr int kSteepRoofMessage = 53;

const char* const kSteepEndTwoSpans =
    "Le guide de calcul ne prend pas en compte de telles valeurs de pente de toiture.";

// "Back" drives the input window through its own controls, so that each
// setting runs that control's handler as if the user had made it.
void setBox(QWidget* form, const char* name, const QString& text)
{
    if (auto* box = form->findChild<QLineEdit*>(QLatin1String(name)))
        box->setText(text);
}

// A list set to a text that is none of its entries keeps what it shows and runs nothing.
void pickEntry(QWidget* form, const char* name, const QString& text)
{
    auto* list = form->findChild<QComboBox*>(QLatin1String(name));
    if (!list)
        return;
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        list->setCurrentIndex(index);
}

void tick(QWidget* form, const char* name)
{
    if (auto* box = form->findChild<QAbstractButton*>(QLatin1String(name)))
        box->setChecked(true);
}

} // namespace

Form3::Form3()
    : Window(kName, 15270, 10395)
{
    setWindowFlag(Qt::Dialog); // kept out of the taskbar where the desktop allows
    const QFont normal = designFont("MS Sans Serif", 8.25);
    const QFont bold = designFont("MS Sans Serif", 8.25, true);
    const QFont heading = designFont("MS Sans Serif", 12);

    auto* title = makeLabel(this, "Label1", 4680, 360, 6495, 615,
                            QStringLiteral("Résultats des calculs"),
                            designFont("Arial Black", 18, true, true));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setWordWrap(true); // the blanks that pad a table text do not push the title aside

    // Frame around the result area, and the rule between push and pull.
    makeLine(this, "Line4", 240, 1320, 15000, 1320);
    makeLine(this, "Line5", 15000, 1320, 15000, 7800);
    makeLine(this, "Line6", 240, 7800, 15000, 7800);
    makeLine(this, "Line7", 240, 1320, 240, 7800);
    makeLine(this, "Line1", 480, 4560, 15000, 4560);

    // The two sketches lie on each other; a picture is read when it is shown.
    Image2 = make<QLabel>(this, "Image2", 3720, 1560, 11640, 2880);
    Image3 = make<QLabel>(this, "Image3", 3720, 1560, 11505, 2880);

    auto* push = makeLabel(this, "Label2", 480, 1560, 2175, 375,
                           QStringLiteral("Phase de Poussée"), heading);
    Line2 = makeLine(this, "Line2", 240, 1920, 3120, 1920);
    auto* push1 = makeLabel(this, "Label4", 360, 2160, 3255, 255,
                            QStringLiteral("Déplacements induits aux "), bold);
    auto* push2 = makeLabel(this, "Label15", 360, 2400, 3015, 255,
                            QStringLiteral("extrémités du compartiment :"), bold);
    auto* left = makeLabel(this, "Label5", 360, 2880, 1095, 615, QStringLiteral("à gauche"), normal);
    left->setWordWrap(true);
    Text1 = make<QLineEdit>(this, "Text1", 1560, 2880, 1335, 375);
    auto* unit0 = makeLabel(this, "Label7(0)", 3000, 3000, 375, 255, QStringLiteral("[mm]"), normal);
    auto* right = makeLabel(this, "Label6", 360, 3600, 1095, 615, QStringLiteral("à droite"), normal);
    right->setWordWrap(true);
    Text2 = make<QLineEdit>(this, "Text2", 1560, 3600, 1335, 375);
    auto* unit1 = makeLabel(this, "Label7(1)", 3000, 3720, 375, 255, QStringLiteral("[mm]"), normal);

    Label12 = makeLabel(this, "Label12", 6240, 1680, 6975, 1335, QString(), heading);
    Label12->setWordWrap(true);
    Command4 = makeButton(this, "Command4", 8400, 3840, 2775, 615,
                          QStringLiteral("Ouvrir le chapitre 6"));

    auto* pull = makeLabel(this, "Label3", 600, 4680, 2055, 375,
                           QStringLiteral("Phase de Traction"), heading);
    Line3 = makeLine(this, "Line3", 360, 5040, 2880, 5040);
    auto* force = makeLabel(this, "Label8", 480, 5160, 6615, 255,
                            QStringLiteral("Force de traction horizontale aux extrémités du compartiment :"),
                            bold);
    auto* symbol = makeLabel(this, "Label9", 1560, 5640, 135, 255, QStringLiteral("F"), normal);
    Text3 = make<QLineEdit>(this, "Text3", 1800, 5520, 1095, 405);
    auto* newton = makeLabel(this, "Label10", 3000, 5640, 375, 255, QStringLiteral("[N]"), normal);
    auto* pullHeading = makeLabel(this, "Label11", 480, 6000, 5535, 255,
                                  QStringLiteral("Déplacements maximums induits en tête de poteaux "),
                                  bold);
    auto* pullHeading2 = makeLabel(this, "Label16", 600, 6240, 4335, 255,
                                   QStringLiteral("(supports des éléments de compartimentage)"), normal);
    auto* leftPart = makeLabel(this, "Label13", 1920, 6600, 1215, 255,
                               QStringLiteral("Partie gauche"), normal);
    Text4 = make<QLineEdit>(this, "Text4", 1200, 7200, 1815, 375);
    auto* unit2 = makeLabel(this, "Label7(2)", 3120, 7320, 375, 255, QStringLiteral("[mm]"), normal);
    auto* rightPart = makeLabel(this, "Label14", 4800, 6600, 1455, 255,
                                QStringLiteral("Partie droite"), normal);
    Text5 = make<QLineEdit>(this, "Text5", 4080, 7200, 1935, 375);
    auto* unit3 = makeLabel(this, "Label7(3)", 6120, 7320, 375, 255, QStringLiteral("[mm]"), normal);
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5})
        box->setFont(normal);

    Command3 = makeButton(this, "Command3", 11880, 5520, 2055, 495, QStringLiteral("Report"));
    auto* back = makeButton(this, "Command2", 11880, 6120, 2055, 495, QStringLiteral("Back"));
    auto* exit = makeButton(this, "Command1", 11880, 6720, 2055, 495, QStringLiteral("Exit"));

    makePicture(this, "Image1", 720, 8040, 13995, 1815, QStringLiteral("common/banner.png"), false);

    resultArea = {Image2, Image3, Text1,  Text2,    Text3,       Text4,        Text5,
                  push,   pull,   push1,  left,     right,       unit0,        unit1,
                  unit2,  unit3,  force,  symbol,   newton,      pullHeading,  leftPart,
                  rightPart, push2, pullHeading2};

    connect(exit, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(back, &QPushButton::clicked, this, &Form3::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form3::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form3::Command4_Click);
}

void Form3::hideResultArea()
{
    for (QWidget* w : resultArea)
        w->hide();
}

void Form3::showResult(QLineEdit* box, double value, bool defined)
{
    if (!defined || !std::isfinite(value)) {
        box->setText(QStringLiteral("/"));
        noResult = true;
        return;
    }
    box->setText(formatRounded(value, 0));
}

QString Form3::load()
{
    Module1& m = module1();
    const double column = m.dblLanguageColumn;
    const QString forWhat = QStringLiteral("the solid-web results window");
    const LanguesRead read = readLanguesFor(lastLineOf(kForm3Captions), forWhat);
    if (!read.ok())
        return read.error;
    const Langues& table = read.table;
    applyCaptions(table, kForm3Captions, column);

    // The compartment layout must fit the position before anything else counts.
    const bool endWithBothSides = m.intFireEnd == 1 && m.intSpansLeft != 0 && m.intSpansRight != 0;
    const bool middleWithoutSide = m.intFireMiddle == 1 && (m.intSpansLeft == 0 || m.intSpansRight == 0);
    if (endWithBothSides || middleWithoutSide) {
        const QString missing = table.requireLines(kLayoutMessage + 1, forWhat);
        if (!missing.isEmpty())
            return missing;
        Line2->hide();
        Line3->hide();
        Label12->setText(table.joined(kLayoutMessage, 2, column));
        hideResultArea();
        Command3->hide();
        Command4->hide();
        return {};
    }

    if (m.intWallParallel == 1) {
        const QString missing = table.requireLines(kGuideButton, forWhat);
        if (!missing.isEmpty())
            return missing;
        Line2->hide();
        Line3->hide();
        Command4->show();
        Label12->setText(table.joined(kParallelMessage, 2, column));
        Command4->setText(table.text(kGuideButton, column));
        hideResultArea();
        return {};
    }

    Command4->hide();
    const bool steep = m.dblRoofSlope > 10;
    if (steep) {
        const QString missing = table.requireLines(kSteepRoofMessage, forWhat);
        if (!missing.isEmpty())
            return missing;
    }
    QLabel* sketch = nullptr;
    if (m.intFireMiddle == 1) {
        sketch = Image2;
        Image2->show();
        Image3->hide();
        if (steep) {
            Line2->hide();
            Line3->hide();
            Label12->setText(table.text(kSteepRoofMessage, column));
            hideResultArea();
        }
        CalculateSolidWebResults(m);
        const bool defined = SolidWebResultsDefined(m);
        showResult(Text1, m.dblPushDisplacementLeft, defined);
        showResult(Text2, m.dblPushDisplacementRight, defined);
        showResult(Text3, m.dblPullForce, defined);
        showResult(Text4, m.dblPullDisplacementLeft, defined);
        showResult(Text5, m.dblPullDisplacementRight, defined);
    } else if (m.intFireEnd == 1) {
        sketch = Image3;
        Image3->show();
        for (const char* name : {"Image2", "Text5", "Label14", "Label13", "Label7(3)"})
            findChild<QWidget*>(QLatin1String(name))->hide();
        if (steep) {
            Label12->setText(m.intSpansFire == 2 ? QString::fromUtf8(kSteepEndTwoSpans)
                                                 : table.text(kSteepRoofMessage, column));
            hideResultArea();
        }
        CalculateSolidWebResults(m);
        const bool defined = SolidWebResultsDefined(m);
        showResult(Text1, m.dblPushDisplacementLeft, defined);
        showResult(Text2, m.dblPushDisplacementRight, defined);
        showResult(Text3, m.dblPullForce, defined);
        showResult(Text4, m.dblPullDisplacementLeft, defined);
    }

    if (noResult && Label12->text().isEmpty()) {
        // The sketch would sit under the message; without results it shows nothing useful.
        Image2->hide();
        Image3->hide();
        Label12->setText(message(MessageId::NoResult, column));
    } else if (sketch && sketch->isVisibleTo(this)) {
        setPicture(sketch, sketch == Image2 ? QStringLiteral("Form3/Image2.png")
                                            : QStringLiteral("Form3/Image3.png"),
                   false);
    }
    return {};
}

void Form3::Command1_Click()
{
    endProgram();
}

void Form3::Command2_Click()
{
    // Every value put back is the one the record holds now; the input window's
    // handlers rewrite the record as they run, so keep a copy to read from.
    const Module1 m = module1();
    Form2* form = openWindow<Form2>(false);
    if (!form)
        return; // the program is stopping

    pickEntry(form, "cboType", m.strColumnType);
    if (m.dblInertiaColumnUser != 0) {
        setBox(form, "txtProfile(0)", m.strColumnH);
        setBox(form, "txtProfile(1)", m.strColumnB);
        setBox(form, "txtProfile(2)", m.strColumnTf);
        setBox(form, "txtProfile(3)", m.strColumnTw);
        setBox(form, "txtProfile(4)", m.strColumnR);
        setBox(form, "Text2", formatGeneral(m.dblInertiaColumnUser));
    } else {
        pickEntry(form, "cboProfile", m.strColumnSection);
    }

    pickEntry(form, "cboTypeBeam", m.strBeamType);
    if (m.dblInertiaBeamUser != 0) {
        setBox(form, "txtProfile(9)", m.strBeamH);
        setBox(form, "txtProfile(8)", m.strBeamB);
        setBox(form, "txtProfile(6)", m.strBeamTf);
        setBox(form, "txtProfile(7)", m.strBeamTw);
        setBox(form, "txtProfile(5)", m.strBeamR);
        setBox(form, "Text9", formatGeneral(m.dblInertiaBeamUser));
    } else {
        pickEntry(form, "cboProfileBeam", m.strBeamSection);
    }

    setBox(form, "Text7", formatGeneral(m.dblRoofLoad));
    tick(form, m.intWallPerpendicular == 1 ? "Check1" : "Check2");
    tick(form, m.intFireMiddle == 1 ? "Option1" : "Option2");
    setBox(form, "txtLenght", formatGeneral(m.dblSpanLength * 1000));
    setBox(form, "txtHeight", m.strHeightText);
    setBox(form, "Text1", formatGeneral(m.dblRidgeRise * 1000));
    setBox(form, "Text5", formatGeneral(m.intSpansLeft));
    // The count as typed, not the one the calculation capped.
    setBox(form, "Text4", formatGeneral(m.intSpansFireTyped));
    setBox(form, "Text6", formatGeneral(m.intSpansRight));

    close();
    openWindow<Form2>();
}

void Form3::Command3_Click()
{
    close();
    openWindow<Form4>();
}

void Form3::Command4_Click()
{
    const QString failure = openDesignGuide(module1().dblLanguageColumn);
    if (failure.isEmpty())
        return;
    // Keep the chapter-6 message and add why the guide did not open.
    const QString shown = Label12->text();
    const int cut = shown.indexOf(QLatin1Char('\n'));
    Label12->setText((cut < 0 ? shown : shown.left(cut)) + QLatin1Char('\n') + failure);
}
