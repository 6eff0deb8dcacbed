#include "form17.h"

#include "calc.h"
#include "input.h"
#include "report.h"
#include "report/printer.h"
#include "core/messages.h"
#include "core/translations.h"
#include "core/program_state.h"
#include "core/numbers.h"
#include "core/results.h"
#include "report/frame.h"
#include "shell/controls.h"
#include "shell/program.h"
#include "shell/structuretype.h"
#include "shell/numberbox.h"
#include "shell/valuebox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

// The smaller copy of the sketch that the printout carries (Image4).
constexpr const char* kPrintedSketch = "Form17/Image4.png";

// A slanted stroke from one corner of its box to the other; the head of the
// arrow needs two of these, which the level and upright lines cannot draw.
class SlantLine : public QWidget {
public:
    SlantLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2)
        : QWidget(parent)
        , falling((x2 - x1) * (y2 - y1) > 0)
    {
        setObjectName(QLatin1String(name));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(tw(std::min(x1, x2)), tw(std::min(y1, y2)), std::max(1, tw(std::abs(x2 - x1))) + 1,
            std::max(1, tw(std::abs(y2 - y1))) + 1);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        const int r = width() - 1, b = height() - 1;
        if (falling)
            p.drawLine(0, 0, r, b);
        else
            p.drawLine(0, b, r, 0);
    }

private:
    bool falling;
};

using K = ControlKind;
const DesignFont kHeading = {"MS Sans Serif", 13.5};
const DesignFont kVerdict = {"MS Sans Serif", 12, true};
const DesignFont kWarning = {"MS Sans Serif", 9.75, true};

// The window as designed; controls in MS Sans Serif 9.75 pt. The arrow from
// the ratio to the verdict is Line2 with the slanted strokes Line3 and Line4.
const ControlTable kForm17Controls = {
    {"Label12", K::Label, 240, 120, 12000, 615, "", {"MS Sans Serif", 18, true, true}, kPlain, kInWindow},
    {"Label3", K::Label, 360, 960, 3600, 375, "Input Data", kHeading, kPlain, kInWindow},
    {"Label1", K::Label, 600, 1620, 495, 300, "L =", kStdFont, kPlain, kInWindow},
    {"Text1", K::Box, 1140, 1560, 1695, 375, "", kStdFont, kPlain, kInWindow},
    {"Label4(1)", K::Label, 2940, 1620, 615, 300, "[mm]", kStdFont, kPlain, kInWindow},
    {"Label2", K::Label, 600, 2220, 495, 300, "H =", kStdFont, kPlain, kInWindow},
    {"Text2", K::Box, 1140, 2160, 1695, 375, "", kStdFont, kPlain, kInWindow},
    {"Label4(0)", K::Label, 2940, 2220, 615, 300, "[mm]", kStdFont, kPlain, kInWindow},
    // Notes beside the inputs: the method covers L up to 30 m, H up to 12.5 m.
    {"lblWarningL", K::Warning, 600, 2820, 3600, 300, "L > 30000 mm !", kWarning, kPlain, kInWindow},
    {"lblWarningH", K::Warning, 600, 3120, 3600, 300, "H > 12500 mm !", kWarning, kPlain, kInWindow},
    {"Image1", K::Picture, 4320, 720, 10800, 3600, "Form17/Image1.png", kStdFont, kPlain, kInWindow},
    {"Line1", K::Line, 240, 4440, 15000, 4440, "", kStdFont, kPlain, kInWindow},

    {"Label5", K::Label, 360, 4680, 3600, 375, "Results", kHeading, kPlain, kInWindow},
    {"Label6", K::Label, 600, 5460, 735, 300, "H/L = ", kStdFont, kPlain, kInWindow},
    {"Text3", K::Box, 1380, 5400, 1455, 375, "", kStdFont, kPlain, kInWindow},
    {"Line2", K::Line, 3000, 5580, 4380, 5580, "", kStdFont, kPlain, kInWindow},
    {"Label7", K::Label, 4560, 5400, 7800, 375, "Pas de risque", kVerdict, kPlain, kInWindow},
    {"Label9", K::Label, 4560, 5400, 7800, 375, "attention risque", kVerdict, kPlain, kInWindow},
    // Designed as "d =" in the Symbol font, which shows the letter as a Greek
    // delta; Symbol is not a font every desktop has, so the delta is written out.
    {"Label8", K::Label, 600, 6300, 495, 300, "\u03B4 =", kStdFont, kPlain, kInWindow},
    {"Text4", K::Box, 1140, 6240, 1695, 375, "", kStdFont, kPlain, kInWindow},
    {"Label4(2)", K::Label, 2940, 6300, 615, 300, "[mm]", kStdFont, kPlain, kInWindow},
    {"Label10", K::Label, 3720, 6300, 8400, 300, "Déplacement en tête de poteau", kStdFont, kPlain,
        kInWindow},
    {"Label11", K::Label, 360, 6840, 8400, 300, "", kStdFont, kPlain, kInWindow},
    // Said when a figure is not a finite number.
    {"lblNoResult", K::Label, 600, 6720, 11880, 300, "", kStdFont, kHidden, kInWindow},
    // Where the last printout went, or why it failed.
    {"lblPrinted", K::Label, 360, 7320, 11880, 600, "", kStdFont, kWrap, kInWindow},

    // The small banner and the smaller sketch are the printout's.
    {"Image3", K::Picture, 360, 7560, 6645, 930, kSmallBannerPicture, kStdFont, kPlain, kInWindow},
    {"Image4", K::Picture, 4320, 7560, 8970, 1470, kPrintedSketch, kStdFont, kPlain, kInWindow},
    {"Image2", K::Stretched, 600, 9120, 13995, 1815, "common/banner.png", kStdFont, kPlain, kInWindow},
    {"Command3", K::Button, 12720, 6960, 1935, 495, "PRINT", kStdFont, kPlain, kInWindow},
    {"Command1", K::Button, 12720, 7560, 1935, 495, "Précédent", kStdFont, kPlain, kInWindow},
    {"Command2", K::Button, 12720, 8160, 1935, 495, "Quitter", kStdFont, kPlain, kInWindow},
};

} // namespace

Form17::Form17()
    : Window(kName, 15240, 11010)
{
    setBorder(WindowBorder::FixedDialog);
    buildControls(this, kForm17Controls, designFont("MS Sans Serif", 9.75));
    // The two strokes of the arrow's head.
    new SlantLine(this, "Line3", 4200, 5460, 4380, 5580);
    new SlantLine(this, "Line4", 4200, 5700, 4380, 5580);
    QPalette green = palette();
    green.setColor(QPalette::WindowText, QColor(0, 112, 0));
    control<QLabel>(this, "Label7")->setPalette(green);
    setWarningStyle(control<QLabel>(this, "Label9"));
    setWarningStyle(control<QLabel>(this, "lblNoResult"));
    control<QLabel>(this, "lblPrinted")->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Command3 = control<QPushButton>(this, "Command3");
    bindValueBoxes(this, kForm17ValueBoxes, Command3, [this] { showCheck(); });
    onClicks(this,
        {{"Command3", &Form17::Command3_Click}, {"Command1", &Form17::Command1_Click},
            {"Command2", &Form17::Command2_Click}});
}

QString Form17::load()
{
    // The window keeps the record as it opened (`figures`): its language,
    // and the scope notes read in it, serve what it shows and prints,
    // whatever language is chosen while it stays open.
    const double column = figures.dblLanguageColumn;
    // The heading repeats the structure-type caption as that window shows it;
    // when it is closed, as it would show it now.
    QString error;
    const QString heading = windowText(kForm10Captions, "Check3", column, &error);
    if (!error.isEmpty())
        return error;
    control<QLabel>(this, "Label12")->setText(heading);

    hideControls(this, {"Image3", "Image4", "Label11"});
    const LanguesRead read = loadCaptions(kForm17Captions, column);
    if (!read.ok())
        return read.error;

    Command3->setEnabled(false);
    hideControls(this,
        {"Line2", "Line3", "Line4", "Label5", "Label6", "Label7", "Label9", "Label10", "Label8", "Label4(2)",
            "Text3", "Text4"});

    Module1& m = module1();
    m.dblSpanLength = 0;
    m.dblPortalHeight = 0;
    return {};
}

// Whether one of the two boxes counts as emptied: empty, or holding a number
// not finished yet (such as a lone sign), by the rule of its binding.
bool Form17::aBoxIsEmptied() const
{
    for (const ValueBinding& binding : kForm17ValueBoxes)
        if (binding.outcome(control<QLineEdit>(this, binding.box())->text())
            == ValueBinding::Outcome::Emptied)
            return true;
    return false;
}

// After either box. With both values present: the ratio, the verdict and the
// displacement, or, when these are no numbers, "/" in both boxes, no verdict
// and the message. With one missing, "PRINT" is disabled: an emptied box also
// clears both figures, while a box that reads as 0 leaves the result area as
// it was, which is then no longer the boxes' and must not be printed beside
// them. The result labels keep their visibility.
void Form17::showCheck()
{
    // What was said of a printout speaks of the inputs before this change.
    forgetPrintStatus(control<QLabel>(this, "lblPrinted"));
    const SingleFrameCheck check = checkSingleFrame(typedInputs());
    auto* ratio = control<QLineEdit>(this, "Text3");
    auto* displacement = control<QLineEdit>(this, "Text4");
    if (!check.computed) {
        Command3->setEnabled(false);
        if (aBoxIsEmptied()) {
            ratio->setText(QString());
            displacement->setText(QString());
            showNoResult(false);
        }
        return;
    }
    showControls(this, {"Label5", "Label6", "Label8", "Label10", "Label4(2)", "Text3", "Text4"});
    // The arrow leads from the ratio to its verdict; without one it would
    // point at nothing.
    setControlsShown(this, {"Line2", "Line3", "Line4"}, check.verdict);
    Command3->setEnabled(true);
    ratio->setText(ratioText(check));
    setControlsShown(this, {"Label7"}, check.verdict && !check.risk);
    setControlsShown(this, {"Label9"}, check.risk);
    displacement->setText(displacementText(check));
    showNoResult(check.noResult());
}

SingleFrameInputs Form17::typedInputs() const
{
    return singleFrameInputs(
        control<QLineEdit>(this, "Text1")->text(), control<QLineEdit>(this, "Text2")->text());
}

void Form17::showNoResult(bool shown)
{
    auto* message = control<QLabel>(this, "lblNoResult");
    message->setText(shown ? noResultMessage(ResultPath::SingleFrame, figures.dblLanguageColumn) : QString());
    message->setVisible(shown);
}

void Form17::Command1_Click()
{
    close();
    openStructureTypeWindow();
}

void Form17::Command2_Click()
{
    endProgram();
}

QString Form17::buildReport(ReportDocument* doc) const
{
    const Module1& m = figures;
    IntroductionTexts intro;
    const QString error = readIntroductionTexts(m.dblLanguageColumn, m, &intro);
    if (!error.isEmpty())
        return error;
    auto caption = [this](const char* name) { return controlText(control(this, name)); };
    SingleFrameReportTexts t;
    t.title = caption("Label11");
    t.inputHeading = caption("Label3");
    t.resultsHeading = caption("Label5");
    t.structureType = intro.structureType(QStringLiteral("Check3"));
    // The structure-type window's caption as it shows it, when it shows it
    // in the language of this window.
    auto* types = structureTypeWindow();
    if (types && module1().dblLanguageColumn == m.dblLanguageColumn)
        t.structureType = controlText(control(types, "Check3"));
    // The figures, the verdict and the message as the window shows them.
    t.ratio = caption("Text3");
    for (const char* verdict : {"Label9", "Label7"})
        if (!control(this, verdict)->isHidden())
            t.verdict = caption(verdict);
    if (!control(this, "lblNoResult")->isHidden())
        t.noResult = caption("lblNoResult");
    t.displacement = caption("Text4");
    t.displacementNote = caption("Label10");
    t.banner = QString::fromLatin1(kSmallBannerPicture);
    t.sketch = QString::fromLatin1(kPrintedSketch);
    // L and H as the boxes hold them, like every other figure printed.
    const SingleFrameInputs typed = typedInputs();
    t.spanMm = typed.spanMm;
    t.heightMm = typed.heightMm;
    *doc = buildSingleFrameReport(t, intro);
    return {};
}

void Form17::Command3_Click()
{
    printFromWindow(control<QLabel>(this, "lblPrinted"), QStringLiteral("QVR-single-frame-report"),
        figures.dblLanguageColumn, [this](ReportDocument* doc) { return buildReport(doc); });
}
