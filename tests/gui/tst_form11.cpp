// The lattice input window driven headless by control name: opening and its
// resets, texts (also those it supplies while closed), the wall lock, the
// position buttons, the span count, the value boxes, warnings, refusals, the
// Next rule, a later visit and navigation.

#include "tests/support/testsupport.h"

#include "core/program_state.h"
#include "core/translations.h"
#include "lattice/captions.h"
#include "lattice/form11.h"
#include "shell/designguide.h"
#include "shell/forms.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <cstdlib>

namespace {

// The controls of the window that a case shows or hides.
const char* const kInputs[] = {"Label2(0)", "Text4", "Label6(0)", "Label3(1)", "Text5", "Label6(1)", "Label4",
    "Command1", "Image1", "Image2"};

QStringList shownInputs(QWidget* form)
{
    QStringList out;
    for (const char* name : kInputs)
        if (shown(form, name))
            out << QLatin1String(name);
    return out;
}

// The span boxes shown, "Text6" onwards.
int spanRowsShown(QWidget* form)
{
    int rows = 0;
    for (int i = 0; i < 6; ++i) {
        const QByteArray box = QStringLiteral("Text%1").arg(6 + i).toLatin1();
        const QByteArray caption = QStringLiteral("Label5(%1)").arg(i).toLatin1();
        const QByteArray unit = QStringLiteral("Label7(%1)").arg(i).toLatin1();
        const bool row = shown(form, box.constData());
        if (row != shown(form, caption.constData()) || row != shown(form, unit.constData()))
            return -1; // a row only partly shown
        rows += row;
    }
    return rows;
}

double span(int i)
{
    const double Module1::*const spans[] = {&Module1::dblSpanL1, &Module1::dblSpanL2, &Module1::dblSpanL3,
        &Module1::dblSpanL4, &Module1::dblSpanL5, &Module1::dblSpanL6};
    return module1().*spans[i];
}

} // namespace

class TestForm11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opening();
    void texts_data();
    void texts();
    void closedWindowTexts();
    void wallLock_data();
    void wallLock();
    void positions();
    void spanCount_data();
    void spanCount();
    void loweringAndRaising();
    void valueBoxes();
    void refusals_data();
    void refusals();
    void warnings_data();
    void warnings();
    void nextRule_data();
    void nextRule();
    void laterVisit();
    void designGuide();
    void failingOpener_data();
    void failingOpener();
    void openerLeftAloneAtQuit_data();
    void openerLeftAloneAtQuit();
    void navigation_data();
    void navigation();
    void fromTheStartWindow_data();
    void fromTheStartWindow();

private:
    QWidget* open(double column = 1);
    std::unique_ptr<TestFolder> folder;
    QWidget* form = nullptr;
};

void TestForm11::initTestCase()
{
    pinTestLocale();
    installTestHooks();
}

void TestForm11::init()
{
    folder = std::make_unique<TestFolder>();
}

void TestForm11::cleanup()
{
    QCOMPARE(closeEverything(), QStringList());
    setDesignGuideLauncher({});
    form = nullptr;
    folder.reset();
}

// As the structure-type window opens it.
QWidget* TestForm11::open(double column)
{
    module1().dblLanguageColumn = column;
    form = openWindow<Form11>();
    return form;
}

// ---------------------------------------------------------------------------

void TestForm11::opening()
{
    Module1& m = module1();
    m.intWallPerpendicular = 1;
    m.intWallParallel = 1;
    m.intFireEnd = 1;
    m.dblRoofLoad = 5000;
    m.dblSpanL2 = 25000;
    QVERIFY(open());
    QCOMPARE(m.intWallPerpendicular, Integer(0));
    QCOMPARE(m.intWallParallel, Integer(0));
    // The inputs are what the empty boxes and choices show: none is given.
    QCOMPARE(m.intFireEnd, Integer(0));
    QCOMPARE(m.dblRoofLoad, 0.0);
    QCOMPARE(m.dblSpanL2, 0.0);

    for (const char* name : {"Label1(0)", "Label1(1)", "Text1", "Label8", "Label14(0)", "Text2", "Check1",
             "Check2", "Option1", "Option2", "Image3", "Command2", "Command3", "Command4"})
        QVERIFY2(shown(form, name), name);
    QCOMPARE(shownInputs(form), QStringList());
    QCOMPARE(spanRowsShown(form), 0);
    QVERIFY(!shown(form, "lblSpanWarning"));
    QVERIFY(!shown(form, "lblCountWarning"));
    QVERIFY(!control<QPushButton>(form, "Command2")->isEnabled());
    QVERIFY(control<QCheckBox>(form, "Check1")->isEnabled());
    QVERIFY(control<QCheckBox>(form, "Check2")->isEnabled());
    QVERIFY(!control<QRadioButton>(form, "Option1")->isChecked());
    QVERIFY(!control<QRadioButton>(form, "Option2")->isChecked());
    QCOMPARE(control<QLabel>(form, "Label8")->text(), QStringLiteral("(Max. 6)"));
}

void TestForm11::texts_data()
{
    QTest::addColumn<double>("column");
    QTest::newRow("French") << 1.0;
    QTest::newRow("English") << 61.0;
}

// Every caption is its line's text as the table holds it; the K captions are
// also kept for the report.
void TestForm11::texts()
{
    QFETCH(double, column);
    QVERIFY(open(column));
    auto textOf = [this](const char* name) -> QString {
        QWidget* w = control<QWidget>(form, name);
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        return qobject_cast<QAbstractButton*>(w)->text();
    };
    QCOMPARE(textOf("Label1(1)"), table().text(128, column));
    QCOMPARE(textOf("Label14(0)"), table().text(129, column));
    QCOMPARE(textOf("Check1"), table().text(132, column));
    QCOMPARE(textOf("Option2"), table().text(134, column));
    QCOMPARE(textOf("Label4"), table().joined(135, 2, column));
    QCOMPARE(textOf("Command2"), table().text(140, column));
    QCOMPARE(textOf("Command4"), table().text(142, column));
    QCOMPARE(module1().strCaptionK1, table().text(138, column));
    QCOMPARE(module1().strCaptionK2, table().text(139, column));
    QCOMPARE(textOf("Label2(0)"), module1().strCaptionK1);
    QCOMPARE(textOf("Label3(1)"), module1().strCaptionK2);
    QVERIFY(table().text(140, column) != table().text(140, 62 - column)); // the columns differ
}

// What the report takes from this window while it is closed: the texts it
// would show now, without a window and without the opening's resets.
void TestForm11::closedWindowTexts()
{
    Module1& m = module1();
    m.dblLanguageColumn = 61;
    m.intWallPerpendicular = 1;
    QString error;
    const QHash<QString, QString> texts = ::closedWindowTexts(kForm11Captions, 61, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!openWindowByName(QStringLiteral("Form11")));
    QCOMPARE(m.intWallPerpendicular, Integer(1));
    QCOMPARE(texts.value("Label1(1)"), table().text(128, 61));
    QCOMPARE(texts.value("Check1"), table().text(132, 61));
    QCOMPARE(texts.value("Option1"), table().text(133, 61));
    QCOMPARE(texts.value("Option2"), table().text(134, 61));
    QCOMPARE(texts.value("Label2(0)"), table().text(138, 61));
    QCOMPARE(texts.value("Label3(1)"), table().text(139, 61));
}

void TestForm11::wallLock_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("perpendicular");
    QTest::addColumn<bool>("check1Enabled");
    QTest::addColumn<bool>("check2Enabled");
    QTest::addColumn<QStringList>("inputs"); // shown after the steps
    QTest::addColumn<int>("spanRows");

    const QStringList middleK
        = {"Label2(0)", "Text4", "Label6(0)", "Label3(1)", "Text5", "Label6(1)", "Image1"};
    QTest::newRow("perpendicular locks the parallel box")
        << QStringList{"click:Check1", "click:Option1", "Text1=3"} << 1 << true << false << middleK << 3;
    QTest::newRow("a second click unticks and keeps perpendicular")
        << QStringList{"click:Check1", "click:Check1"} << 1 << true << false << QStringList() << 0;
    QTest::newRow("parallel locks the perpendicular box, hides every input")
        << QStringList{"click:Option1", "Text1=3", "click:Check2"} << 0 << false << true
        << QStringList{"Label4", "Command1"} << 0;
    QTest::newRow("after parallel a count and a position show nothing")
        << QStringList{"click:Check2", "Text1=3", "click:Option2"} << 0 << false << true
        << QStringList{"Label4", "Command1"} << 0;
}

void TestForm11::wallLock()
{
    QFETCH(QStringList, steps);
    QFETCH(int, perpendicular);
    QFETCH(bool, check1Enabled);
    QFETCH(bool, check2Enabled);
    QFETCH(QStringList, inputs);
    QFETCH(int, spanRows);
    QVERIFY(open());
    runSteps(form, steps);
    const Module1& m = module1();
    QCOMPARE(m.intWallPerpendicular, Integer(perpendicular));
    QCOMPARE(m.intWallParallel, Integer(1 - perpendicular));
    QCOMPARE(control<QCheckBox>(form, "Check1")->isEnabled(), check1Enabled);
    QCOMPARE(control<QCheckBox>(form, "Check2")->isEnabled(), check2Enabled);
    QCOMPARE(shownInputs(form), inputs);
    QCOMPARE(spanRowsShown(form), spanRows);
    QVERIFY(!control<QPushButton>(form, "Command2")->isEnabled());
}

// Middle, then end, then middle: each choice empties what it asks for again
// and leaves "Suivant" disabled; the picture flags follow the sketch shown.
void TestForm11::positions()
{
    QVERIFY(open());
    Module1& m = module1();
    runSteps(form,
        {"click:Check1", "click:Option1", "Text2=10000", "Text1=1", "Text6=20000", "Text4=1000000",
            "Text5=2000000"});
    QVERIFY(control<QPushButton>(form, "Command2")->isEnabled());
    QCOMPARE(m.intInputPictureMiddle, Integer(1));

    runSteps(form, {"click:Option2"});
    QCOMPARE(boxText(form, "Text4"), QStringLiteral("1000000")); // kept, hidden
    QVERIFY(!shown(form, "Text4"));
    QCOMPARE(boxText(form, "Text5"), QString());
    QCOMPARE(m.dblStiffnessK1, 1000000.0);
    QCOMPARE(m.dblStiffnessK2, 0.0);
    QCOMPARE(m.intFireEnd, Integer(1));
    QCOMPARE(m.intFireMiddle, Integer(0));
    QCOMPARE(m.intInputPictureEnd, Integer(1));
    QCOMPARE(m.intInputPictureMiddle, Integer(0));
    QVERIFY(shown(form, "Image2") && !shown(form, "Image1"));
    QVERIFY(!control<QPushButton>(form, "Command2")->isEnabled());

    runSteps(form, {"Text5=2000000"}); // an end compartment needs no K1
    QVERIFY(control<QPushButton>(form, "Command2")->isEnabled());

    runSteps(form, {"click:Option1"});
    QCOMPARE(boxText(form, "Text4"), QString());
    QCOMPARE(boxText(form, "Text5"), QString());
    QCOMPARE(m.dblStiffnessK1, 0.0);
    QCOMPARE(m.dblStiffnessK2, 0.0);
    QVERIFY(shown(form, "Text4") && shown(form, "Text5"));
    QVERIFY(shown(form, "Image1") && !shown(form, "Image2"));
    QVERIFY(!control<QPushButton>(form, "Command2")->isEnabled());
}

void TestForm11::spanCount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("rows");
    // A count takes no decimal mark: never a fraction rounded unseen.
    QTest::newRow("6.5: the mark refused") << "6.5" << 65 << 0;
    QTest::newRow("0.5: the mark refused") << "0.5" << 5 << 5;
    QTest::newRow("6") << "6" << 6 << 6;
    QTest::newRow("7 is above the maximum") << "7" << 7 << 0;
    QTest::newRow("negative") << "-2" << -2 << 0;
    QTest::newRow("0") << "0" << 0 << 0;
}

// The span rows follow the count before any wall or position is chosen; a
// count outside 1 to 6 shows none and clears them all.
void TestForm11::spanCount()
{
    QFETCH(QString, typed);
    QFETCH(int, n);
    QFETCH(int, rows);
    Module1& m = module1();
    QVERIFY(open());
    runSteps(form, {"Text1=6", "Text11=30000", "Text1=" + typed});
    QCOMPARE(m.intSpansInFire, Integer(n));
    QCOMPARE(spanRowsShown(form), rows);
    // Spans beyond the count are cleared; none when the count is 6 or more.
    QCOMPARE(m.dblSpanL6, n >= 6 ? 30000.0 : 0.0);
}

void TestForm11::loweringAndRaising()
{
    QVERIFY(open());
    Module1& m = module1();
    runSteps(form,
        {"click:Option2", "click:Check1", "Text2=10000", "Text5=2000000", "Text1=3", "Text6=20000",
            "Text7=25000", "Text8=30000"});
    QVERIFY(control<QPushButton>(form, "Command2")->isEnabled());

    runSteps(form, {"Text1=2"}); // emptying L3 disables, the rule enables again
    QCOMPARE(spanRowsShown(form), 2);
    QCOMPARE(boxText(form, "Text8"), QString());
    QCOMPARE(m.dblSpanL3, 0.0);
    QCOMPARE(m.dblSpanL2, 25000.0);
    QVERIFY(control<QPushButton>(form, "Command2")->isEnabled());

    runSteps(form, {"Text1=3"}); // L3 shown empty; the button stays as it was
    QCOMPARE(spanRowsShown(form), 3);
    QCOMPARE(boxText(form, "Text8"), QString());
    QVERIFY(control<QPushButton>(form, "Command2")->isEnabled());

    runSteps(form, {"Text1="}); // all six cleared, n 0, disabled
    QCOMPARE(spanRowsShown(form), 0);
    QCOMPARE(m.intSpansInFire, Integer(0));
    for (int i = 0; i < 6; ++i)
        QCOMPARE(span(i), 0.0);
    QCOMPARE(boxText(form, "Text6"), QString());
    QVERIFY(!control<QPushButton>(form, "Command2")->isEnabled());
}

// One handler shape for the nine boxes: the number as typed, 0 when emptied.
void TestForm11::valueBoxes()
{
    QVERIFY(open());
    Module1& m = module1();
    runSteps(form,
        {"click:Option1", "Text1=6", "Text2=1234.5", "Text4=-5", "Text5=2e6", "Text6=1", "Text7=2", "Text8=3",
            "Text9=4", "Text10=5", "Text11=6"});
    QCOMPARE(m.dblRoofLoad, 1234.5);
    QCOMPARE(m.dblStiffnessK1, -5.0);
    QCOMPARE(m.dblStiffnessK2, 2e6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(span(i), double(i + 1));
    runSteps(form, {"Text2=", "Text9="});
    QCOMPARE(m.dblRoofLoad, 0.0);
    QCOMPARE(m.dblSpanL4, 0.0);
}

void TestForm11::refusals_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("letters in a span") << "Text6"
                                       << "12a"
                                       << "12";
    QTest::newRow("letters in the load") << "Text2"
                                         << "x"
                                         << "";
    QTest::newRow("count beyond 16 bits") << "Text1"
                                          << "40000"
                                          << "4000";
    QTest::newRow("a second separator") << "Text4"
                                        << "1.5.2"
                                        << "1.52";
}

// The refusal rule of the solid-web input window: a keystroke that cannot
// lead to a number is refused; what was stored stays.
void TestForm11::refusals()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QVERIFY(open());
    runSteps(form, {"click:Option1", "Text1=1", box + "=" + typed});
    QCOMPARE(boxText(form, qPrintable(box)), kept);
}

void TestForm11::warnings_data()
{
    QTest::addColumn<double>("column");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("spanWarning"); // empty: hidden
    QTest::addColumn<QString>("countWarning");
    QTest::newRow("40000 is within") << 1.0 << QStringList{"Text1=2", "Text6=40000"} << QString()
                                     << QString();
    QTest::newRow("40000.5 is beyond, French")
        << 1.0 << QStringList{"Text1=2", "Text7=40000.5"}
        << "L2 : portée au-delà de 40000 mm, hors du domaine courant de la méthode (valeur retenue)"
        << QString();
    QTest::newRow("two spans beyond, English")
        << 61.0 << QStringList{"Text1=3", "Text6=50000", "Text8=40001"}
        << "L1, L3: span above 40000 mm, beyond the usual range of the method (value kept)" << QString();
    QTest::newRow("lowering the count drops the warning")
        << 1.0 << QStringList{"Text1=3", "Text8=50000", "Text1=2"} << QString() << QString();
    QTest::newRow("count 7, French") << 1.0 << QStringList{"Text1=7"} << QString() << "Au plus 6 travées !";
    QTest::newRow("count 7, English") << 61.0 << QStringList{"Text1=7"} << QString() << "At most 6 spans!";
    QTest::newRow("parallel wall hides the span warning")
        << 1.0 << QStringList{"Text1=1", "Text6=50000", "click:Check2"} << QString() << QString();
}

void TestForm11::warnings()
{
    QFETCH(double, column);
    QFETCH(QStringList, steps);
    QFETCH(QString, spanWarning);
    QFETCH(QString, countWarning);
    QVERIFY(open(column));
    runSteps(form, steps);
    QCOMPARE(shown(form, "lblSpanWarning"), !spanWarning.isEmpty());
    if (!spanWarning.isEmpty())
        QCOMPARE(control<QLabel>(form, "lblSpanWarning")->text(), spanWarning);
    QCOMPARE(shown(form, "lblCountWarning"), !countWarning.isEmpty());
    if (!countWarning.isEmpty())
        QCOMPARE(control<QLabel>(form, "lblCountWarning")->text(), countWarning);
}

void TestForm11::nextRule_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("enabled");
    const QStringList end = {"click:Option2", "Text2=10000", "Text1=2", "Text5=2000000", "Text6=20000",
        "Text7=25000", "click:Check1"};
    const QStringList middle = {"click:Option1", "Text2=10000", "Text1=2", "Text5=2000000", "Text6=20000",
        "Text7=25000", "click:Check1"};
    QTest::newRow("end compartment without K1") << end << true;
    QTest::newRow("middle compartment without K1") << middle << false;
    QTest::newRow("middle with K1") << middle + QStringList{"Text4=1000000"} << true;
    QTest::newRow("a typed 0 leaves it enabled") << end + QStringList{"Text2=0", "Text6=0"} << true;
    QTest::newRow("a larger count leaves it enabled") << end + QStringList{"Text1=3"} << true;
    QTest::newRow("emptying a box disables it") << end + QStringList{"Text7="} << false;
    // A refused first keystroke over a selected value: no number, no old value.
    QTest::newRow("a lone minus over K2") << end + QStringList{"Text5=-"} << false;
    QTest::newRow("a lone minus over the count") << end + QStringList{"Text1=-"} << false;
    QTest::newRow("a separator over the count is refused: the count stays")
        << end + QStringList{"Text1=."} << true;
    QTest::newRow("an unfinished exponent over a span") << end + QStringList{"Text6=1e-"} << false;
    QTest::newRow("a span beyond the limit counts") << end + QStringList{"Text7=45000"} << true;
    QTest::newRow("count 7 never passes")
        << QStringList{"click:Option2", "Text2=10000", "Text5=2000000", "Text1=7", "click:Check1"} << false;
    QTest::newRow("negative values count as given") << QStringList{"click:Option2", "Text2=-10", "Text1=1",
        "Text5=-2", "Text6=-3", "click:Check1"} << true;
}

void TestForm11::nextRule()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, enabled);
    QVERIFY(open());
    runSteps(form, steps);
    QCOMPARE(control<QPushButton>(form, "Command2")->isEnabled(), enabled);
}

// A later visit opens empty, and the inputs of the earlier one are no
// longer given: ticking the perpendicular wall alone does not pass the rule,
// nor does the span count with it; the case typed again does.
void TestForm11::laterVisit()
{
    QVERIFY(open());
    runSteps(
        form, {"click:Option2", "Text2=10000", "Text1=1", "Text5=2000000", "Text6=20000", "click:Check1"});
    QVERIFY(control<QPushButton>(form, "Command2")->isEnabled());
    clickButton(form, "Command3"); // "Précédent"
    QVERIFY(waitForWindow(QStringLiteral("Form10")));
    QVERIFY(!openWindowByName(QStringLiteral("Form11")));

    QVERIFY(open());
    for (const char* box : {"Text1", "Text2", "Text5", "Text6"})
        QCOMPARE(boxText(form, box), QString());
    QVERIFY(!control<QRadioButton>(form, "Option2")->isChecked());
    QCOMPARE(spanRowsShown(form), 0);
    runSteps(form, {"click:Check1"});
    QVERIFY(!control<QPushButton>(form, "Command2")->isEnabled());
    runSteps(form, {"Text1=1"});
    QVERIFY(!control<QPushButton>(form, "Command2")->isEnabled());
    runSteps(form, {"click:Option2", "Text2=10000", "Text5=2000000", "Text6=20000"});
    QVERIFY(control<QPushButton>(form, "Command2")->isEnabled());
    clickButton(form, "Command2");
    QWidget* results = waitForWindow(QStringLiteral("Form12"));
    QVERIFY(results);
    QCOMPARE(control<QLineEdit>(results, "Text3")->text(), QStringLiteral("174000"));
}

// The design-guide button starts the opener and changes nothing; when the
// opener cannot start, the window says so under the button.
void TestForm11::designGuide()
{
    QFile guide(folder->filePath(QStringLiteral("designguide.pdf")));
    QVERIFY(guide.open(QIODevice::WriteOnly));
    guide.close();
    QVERIFY(open(61));
    int started = 0;
    bool starts = true;
    setDesignGuideLauncher([&](const DesignGuideCommand&) {
        ++started;
        return starts;
    });
    runSteps(form, {"click:Check2"});
    const QString message = control<QLabel>(form, "Label4")->text();
    clickButton(form, "Command1");
    QCOMPARE(started, 1);
    QVERIFY(!shown(form, "lblGuideFailure"));
    starts = false;
    clickButton(form, "Command1");
    QCOMPARE(started, 2);
    QVERIFY(shown(form, "lblGuideFailure"));
    QVERIFY(!control<QLabel>(form, "lblGuideFailure")->text().isEmpty());
    QCOMPARE(control<QLabel>(form, "Label4")->text(), message);
}

void TestForm11::failingOpener_data()
{
    QTest::addColumn<double>("column");
    QTest::addColumn<QString>("opener"); // the opener's script; empty for none on the path
    QTest::addColumn<QString>("told");
    QTest::newRow("exits with 3, English") << 61.0 << "sleep 0.3; exit 3"
                                           << "\"xdg-open\" could not open the design guide (exit code 3): "
                                              "check that a PDF viewer is installed.";
    QTest::newRow("crashes, French")
        << 1.0 << "sleep 0.3; kill -KILL $$"
        << "« xdg-open » s'est arrêté anormalement en ouvrant le guide de calcul";
    QTest::newRow("not on the path, English") << 61.0 << ""
                                              << "Could not start \"xdg-open\" to open the design guide.";
}

// The real opener, started without a shell, from a folder put first on the
// path. The window does not wait for it; when it fails, the window says so
// where it says that the guide is missing, in its language, with the exit.
void TestForm11::failingOpener()
{
    QFETCH(double, column);
    QFETCH(QString, opener);
    QFETCH(QString, told);
    QFile guide(folder->filePath(QStringLiteral("designguide.pdf")));
    QVERIFY(guide.open(QIODevice::WriteOnly));
    guide.close();
    QTemporaryDir bin;
    if (!opener.isEmpty()) {
        QFile script(bin.filePath(designGuideCommand().program));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + opener.toUtf8() + "\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QVERIFY(open(column));
    runSteps(form, {"click:Check2"});
    {
        const QByteArray path = qgetenv("PATH");
        const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
        qputenv("PATH", bin.path().toLocal8Bit() + (opener.isEmpty() ? QByteArray() : ":" + path));
        clickButton(form, "Command1");
    }
    if (!opener.isEmpty())
        QVERIFY(!shown(form, "lblGuideFailure")); // the click did not wait for the opener
    QTRY_VERIFY_WITH_TIMEOUT(shown(form, "lblGuideFailure"), 10000);
    const QString text = control<QLabel>(form, "lblGuideFailure")->text();
    QVERIFY2(text.startsWith(told), qPrintable(text));

    // A later press whose opener starts takes the failure back.
    setDesignGuideLauncher([](const DesignGuideCommand&) { return true; });
    clickButton(form, "Command1");
    QVERIFY(!shown(form, "lblGuideFailure"));
}

void TestForm11::openerLeftAloneAtQuit_data()
{
    QTest::addColumn<bool>("oddFolder"); // started from a folder whose name is not UTF-8
    QTest::newRow("from a folder") << false;
    QTest::newRow("from a folder whose name is not UTF-8") << true;
}

// "Quitter" pressed while the opener is still starting: the opener runs on,
// and the path it was handed names the guide by the folder's own bytes, so
// that it still reaches the guide once the program has ended.
void TestForm11::openerLeftAloneAtQuit()
{
    QFETCH(bool, oddFolder);
    QVERIFY(open(61));
    runSteps(form, {"click:Check2"});
    std::optional<NonUtf8Folder> odd;
    if (oddFolder) {
        odd.emplace(folder->path());
        QVERIFY(odd->write("designguide.pdf", "%PDF-"));
        QVERIFY(odd->enter());
    } else {
        QFile guide(folder->filePath(QStringLiteral("designguide.pdf")));
        QVERIFY(guide.open(QIODevice::WriteOnly));
    }
    // The start folder as the system names it, links resolved.
    const QByteArray start = oddFolder ? odd->bytes() : QFile::encodeName(folder->path());
    char* real = ::realpath(start.constData(), nullptr);
    QVERIFY(real);
    const QByteArray expected = QByteArray(real) + "/designguide.pdf";
    std::free(real);

    // The opener tells what it was handed once the program has quit.
    QTemporaryDir bin;
    const QString handed = bin.filePath(QStringLiteral("handed"));
    QFile script(bin.filePath(designGuideCommand().program));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nsleep 0.5\nprintf '%s' \"$1\" > \"$0.part\" && mv \"$0.part\" '"
        + QFile::encodeName(handed) + "'\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    {
        const QByteArray path = qgetenv("PATH");
        const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
        qputenv("PATH", bin.path().toLocal8Bit() + ":" + path);
        clickButton(form, "Command1");
    }
    clickButton(form, "Command4");
    QVERIFY(openWindows().isEmpty());
    // What the end of the event loop announces.
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(handed), 10000);
    QFile told(handed);
    QVERIFY(told.open(QIODevice::ReadOnly));
    QCOMPARE(told.readAll(), expected);
}

void TestForm11::navigation_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("windows"); // visible afterwards
    QTest::addColumn<int>("ended");
    QTest::newRow("Précédent") << "Command3" << QStringList{"Form10"} << 0;
    QTest::newRow("Quitter") << "Command4" << QStringList() << 1;
    QTest::newRow("Suivant") << "Command2" << QStringList{"Form12"} << 0;
}

void TestForm11::navigation()
{
    QFETCH(QString, button);
    QFETCH(QStringList, windows);
    QFETCH(int, ended);
    ProgramEvents& events = installTestHooks();
    QVERIFY(open());
    runSteps(
        form, {"click:Option2", "Text2=10000", "Text1=1", "Text5=2000000", "Text6=20000", "click:Check1"});
    runSteps(form, {"click:" + button});
    QTRY_COMPARE(visibleWindows(), windows);
    QCOMPARE(events.ended, ended);
}

void TestForm11::fromTheStartWindow_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("French") << 0;
    QTest::newRow("English") << 1;
}

// From the start window to the results and back, as a user goes.
void TestForm11::fromTheStartWindow()
{
    QFETCH(int, language);
    form = openPathFromStart(language, "Check2");
    QVERIFY(form);
    QCOMPARE(module1().dblLanguageColumn, language == 0 ? 1.0 : 61.0);
    QCOMPARE(control<QPushButton>(form, "Command2")->text(), table().text(140, module1().dblLanguageColumn));
    runSteps(form,
        {"click:Check1", "click:Option1", "Text2=10000", "Text1=2", "Text4=1000000", "Text5=2000000",
            "Text6=20000", "Text7=25000", "click:Command2"});
    QWidget* results = waitForWindow(QStringLiteral("Form12"));
    QVERIFY(results);
    QCOMPARE(control<QLineEdit>(results, "Text6")->text(), QStringLiteral("362500"));
    runSteps(results, {"click:Command2"}); // "Back"
    form = waitForWindow(QStringLiteral("Form11"));
    QVERIFY(form);
    QCOMPARE(boxText(form, "Text7"), QStringLiteral("25000"));
    QVERIFY(control<QPushButton>(form, "Command2")->isEnabled());
}

QTEST_MAIN(TestForm11)
#include "tst_form11.moc"
