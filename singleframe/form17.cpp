#include "form17.h"

#include "calc.h"
#include "report.h"
#include "report/printer.h"
#include "core/messages.h"
#include "core/translations.h"
#include "core/program_state.h"
#include "core/numbers.h"
#include "shell/forms.h"
#include "shell/numberbox.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

const CaptionList kForm17Captions = {
    {"Command3", 160}, {"Command2", 161}, {"Command1", 162}, {"Label3", 163}, {"Label5", 164},
    {"Label7", 165},   {"Label9", 166},   {"Label10", 167},  {"Label11", 168},
};

namespace {

// The smaller copy of the sketch that the printout carries (Image4).
constexpr const char* kPrintedSketch = "Form17/Image4.png";

// A slanted stroke from one corner of its box to the other; the head of the
// arrow needs two of these, which the level and upright lines cannot draw.
class SlantLine : public QWidget {
public:
    SlantLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2)
        : QWidget(parent), falling((x2 - x1) * (y2 - y1) > 0)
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

QLineEdit* makeBox(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* box = make<QLineEdit>(parent, name, left, top, width, height);
    box->setFont(designFont("MS Sans Serif", 9.75));
    return box;
}

// A span or a height is a length: these boxes also refuse a negative number,
// whatever its sign character, since a negative L or H would give a negative
// ratio and so a "no risk" verdict for a frame that does not exist.
void installLengthBox(QLineEdit* box)
{
    installNumberBox(box, NumberKind::Length);
}

void setColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

} // namespace

Form17::Form17()
    : Window(kName, 15240, 11010)
{
    setWindowFlag(Qt::Dialog); // a dialog frame, kept out of the taskbar where the desktop allows

    Label12 = makeLabel(this, "Label12", 240, 120, 12000, 615, QString(),
                        designFont("MS Sans Serif", 18, true, true));
    makeLabel(this, "Label3", 360, 960, 3600, 375, QStringLiteral("Input Data"),
              designFont("MS Sans Serif", 13.5));

    makeLabel(this, "Label1", 600, 1620, 495, 300, QStringLiteral("L ="));
    Text1 = makeBox(this, "Text1", 1140, 1560, 1695, 375);
    makeLabel(this, "Label4(1)", 2940, 1620, 615, 300, QStringLiteral("[mm]"));
    makeLabel(this, "Label2", 600, 2220, 495, 300, QStringLiteral("H ="));
    Text2 = makeBox(this, "Text2", 1140, 2160, 1695, 375);
    makeLabel(this, "Label4(0)", 2940, 2220, 615, 300, QStringLiteral("[mm]"));

    const QFont warningFont = designFont("MS Sans Serif", 9.75, true);
    lblWarningL = makeLabel(this, "lblWarningL", 600, 2820, 3600, 300,
                            QStringLiteral("L > 30000 mm !"), warningFont);
    lblWarningH = makeLabel(this, "lblWarningH", 600, 3120, 3600, 300,
                            QStringLiteral("H > 12500 mm !"), warningFont);
    for (QLabel* w : {lblWarningL, lblWarningH}) {
        setColour(w, QColor(192, 0, 0));
        w->hide();
    }

    makePicture(this, "Image1", 4320, 720, 10800, 3600, QStringLiteral("Form17/Image1.png"), false);
    makeLine(this, "Line1", 240, 4440, 15000, 4440);

    Label5 = makeLabel(this, "Label5", 360, 4680, 3600, 375, QStringLiteral("Results"),
                       designFont("MS Sans Serif", 13.5));
    Label6 = makeLabel(this, "Label6", 600, 5460, 735, 300, QStringLiteral("H/L = "));
    Text3 = makeBox(this, "Text3", 1380, 5400, 1455, 375);
    Line2 = makeLine(this, "Line2", 3000, 5580, 4380, 5580);
    Line3 = new SlantLine(this, "Line3", 4200, 5460, 4380, 5580);
    Line4 = new SlantLine(this, "Line4", 4200, 5700, 4380, 5580);
    const QFont verdictFont = designFont("MS Sans Serif", 12, true);
    Label7 = makeLabel(this, "Label7", 4560, 5400, 7800, 375, QStringLiteral("Pas de risque"),
                       verdictFont);
    Label9 = makeLabel(this, "Label9", 4560, 5400, 7800, 375, QStringLiteral("attention risque"),
                       verdictFont);
    setColour(Label7, QColor(0, 112, 0));
    setColour(Label9, QColor(192, 0, 0));

    // Designed as "d =" in the Symbol font, which shows the letter as a Greek
    // delta; Symbol is not a font every desktop has, so the delta is written out.
    Label8 = makeLabel(this, "Label8", 600, 6300, 495, 300, QStringLiteral("\u03B4 ="));
    Text4 = makeBox(this, "Text4", 1140, 6240, 1695, 375);
    Label4_2 = makeLabel(this, "Label4(2)", 2940, 6300, 615, 300, QStringLiteral("[mm]"));
    Label10 = makeLabel(this, "Label10", 3720, 6300, 8400, 300,
                        QStringLiteral("Déplacement en tête de poteau"));
    Label11 = makeLabel(this, "Label11", 360, 6840, 8400, 300, QString());

    lblPrinted = makeLabel(this, "lblPrinted", 360, 7320, 11880, 600, QString());
    lblPrinted->setWordWrap(true);
    lblPrinted->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Image3 = makePicture(this, "Image3", 360, 7560, 6645, 930, QString::fromLatin1(kSmallBannerPicture), false);
    Image4 = makePicture(this, "Image4", 4320, 7560, 8970, 1470, QString::fromLatin1(kPrintedSketch), false);
    makePicture(this, "Image2", 600, 9120, 13995, 1815, QStringLiteral("common/banner.png"), true);

    Command3 = makeButton(this, "Command3", 12720, 6960, 1935, 495, QStringLiteral("PRINT"));
    auto* back = makeButton(this, "Command1", 12720, 7560, 1935, 495, QStringLiteral("Précédent"));
    auto* quit = makeButton(this, "Command2", 12720, 8160, 1935, 495, QStringLiteral("Quitter"));

    // The results are the window's answer, not inputs.
    installLengthBox(Text1);
    installLengthBox(Text2);
    connect(Text1, &QLineEdit::textChanged, this, &Form17::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &Form17::Text2_Change);
    connect(Command3, &QPushButton::clicked, this, &Form17::Command3_Click);
    connect(back, &QPushButton::clicked, this, &Form17::Command1_Click);
    connect(quit, &QPushButton::clicked, this, &Form17::Command2_Click);
}

QString Form17::load()
{
    const double column = module1().dblLanguageColumn;
    // The heading repeats the structure-type caption as that window shows it;
    // when it is closed, as it would show it now.
    if (auto* types = findWindow<Form10>()) {
        if (auto* check = types->findChild<QCheckBox*>(QStringLiteral("Check3")))
            Label12->setText(check->text());
    } else {
        QString error;
        const QHash<QString, QString> texts =
            closedWindowTexts(kForm10Captions, column, &error, QStringLiteral("the structure-type window"));
        if (!error.isEmpty())
            return error;
        Label12->setText(texts.value(QStringLiteral("Check3")));
    }

    Image3->hide();
    Image4->hide();
    Label11->hide();

    const LanguesRead read =
        readLanguesFor(lastLineOf(kForm17Captions), QStringLiteral("the single portal frame window"));
    if (!read.ok())
        return read.error;
    applyCaptions(read.table, kForm17Captions, column);

    Command3->setEnabled(false);
    for (QWidget* w : {Line2, Line3, Line4, static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6),
                       static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label9),
                       static_cast<QWidget*>(Label10), static_cast<QWidget*>(Label8),
                       static_cast<QWidget*>(Label4_2), static_cast<QWidget*>(Text3),
                       static_cast<QWidget*>(Text4)})
        w->hide();

    Module1& m = module1();
    m.dblSpanLength = 0;
    m.dblPortalHeight = 0;
    m.spanHeightFromSingleFrame = true;
    return {};
}

void Form17::Text1_Change()
{
    Module1& m = module1();
    m.dblSpanLength = parseTypedNumber(Text1->text()).value_or(0);
    m.spanHeightFromSingleFrame = true;
    lblWarningL->setVisible(spanAboveLimit(m.dblSpanLength));
    showCheck();
}

void Form17::Text2_Change()
{
    Module1& m = module1();
    m.dblPortalHeight = parseTypedNumber(Text2->text()).value_or(0);
    m.spanHeightFromSingleFrame = true;
    lblWarningH->setVisible(heightAboveLimit(m.dblPortalHeight));
    showCheck();
}

// After either box: with both values present, the ratio, the verdict and the
// displacement; with one missing (empty, 0, or a number not finished yet, such
// as a lone sign), no result at all, so neither the boxes nor a printout can
// show a result that no longer matches the inputs. The result labels keep
// their visibility.
void Form17::showCheck()
{
    const SingleFrameCheck check = checkSingleFrame(module1());
    if (!check.computed) {
        Text3->setText(QString());
        Text4->setText(QString());
        Command3->setEnabled(false);
        return;
    }
    for (QWidget* w : {Line2, Line3, Line4, static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6),
                       static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label10),
                       static_cast<QWidget*>(Label4_2), static_cast<QWidget*>(Text3),
                       static_cast<QWidget*>(Text4)})
        w->show();
    Command3->setEnabled(true);
    Text3->setText(ratioText(check));
    Label7->setVisible(!check.risk);
    Label9->setVisible(check.risk);
    Text4->setText(displacementText(check));
}

void Form17::Command1_Click()
{
    close();
    openWindow<Form10>();
}

void Form17::Command2_Click()
{
    endProgram();
}

QString Form17::buildReport(ReportDocument* doc) const
{
    const Module1& m = module1();
    IntroductionTexts intro;
    const QString error = readIntroductionTexts(m.dblLanguageColumn, m, &intro);
    if (!error.isEmpty())
        return error;
    auto caption = [this](const char* name) {
        auto* label = findChild<QLabel*>(QLatin1String(name));
        return label ? label->text() : QString();
    };
    SingleFrameReportTexts t;
    t.title = Label11->text();
    t.inputHeading = caption("Label3");
    t.resultsHeading = caption("Label5");
    t.structureType = intro.structureType(QStringLiteral("Check3"));
    if (auto* types = findWindow<Form10>())
        if (auto* check = types->findChild<QCheckBox*>(QStringLiteral("Check3")))
            t.structureType = check->text();
    t.ratio = Text3->text();
    t.verdict = checkSingleFrame(m).risk ? Label9->text() : Label7->text();
    t.displacement = Text4->text();
    t.displacementNote = Label10->text();
    t.banner = QString::fromLatin1(kSmallBannerPicture);
    t.sketch = QString::fromLatin1(kPrintedSketch);
    t.spanMm = m.dblSpanLength;
    t.heightMm = m.dblPortalHeight;
    *doc = buildSingleFrameReport(t, intro);
    return {};
}

void Form17::Command3_Click()
{
    ReportDocument doc;
    const QString error = buildReport(&doc);
    if (!error.isEmpty()) {
        stopProgram(error);
        return;
    }
    const PrintOutcome outcome = printReport(doc, QStringLiteral("QVR-single-frame-report"));
    lblPrinted->setStyleSheet(outcome.ok ? QString() : QStringLiteral("color: #b00000;"));
    lblPrinted->setText(printOutcomeMessage(outcome, module1().dblLanguageColumn));
}
