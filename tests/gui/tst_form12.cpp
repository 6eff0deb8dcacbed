// The lattice results window: the controls and boxes of each case, the
// worked examples, results that are not numbers, its texts (also while it is
// closed), "Back" to the input window and the way on to the report window.

#include "tests/support/testsupport.h"

#include "core/program_state.h"
#include "core/translations.h"
#include "lattice/captions.h"
#include "lattice/form11.h"
#include "lattice/form12.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// The record as the input window leaves it.
struct Inputs {
    bool middle = true;
    bool end = false;
    int n = 2;
    double p = 10000, K1 = 1000000, K2 = 2000000;
    QList<double> spans = {20000, 25000};
    // A second case started from the structure-type window, the wall ticked
    // and the span count typed, while the results window stays open.
    bool secondCase = false;
    bool middleAfterBack = false; // the middle compartment chosen after "Back"
};

void enter(const Inputs& in)
{
    Module1& m = module1();
    m.intWallPerpendicular = 1;
    m.intFireMiddle = in.middle;
    m.intFireEnd = in.end;
    m.intSpansInFire = Integer(in.n);
    m.dblRoofLoad = in.p;
    m.dblStiffnessK1 = in.K1;
    m.dblStiffnessK2 = in.K2;
    double* spans[] = {&m.dblSpanL1, &m.dblSpanL2, &m.dblSpanL3, &m.dblSpanL4, &m.dblSpanL5, &m.dblSpanL6};
    for (int i = 0; i < 6; ++i)
        *spans[i] = i < in.spans.size() ? in.spans[i] : 0;
}

Inputs middle(int n, QList<double> spans)
{
    Inputs in;
    in.n = n;
    in.spans = spans;
    return in;
}

Inputs end(int n, QList<double> spans)
{
    Inputs in = middle(n, spans);
    in.middle = false;
    in.end = true;
    in.K1 = 0;
    return in;
}

// Every control that a case may show or hide.
const char* const kCaseControls[]
    = {"Image1", "Image2", "Image6", "Image7", "Image8", "Image9", "Label9(1)", "Label12(1)", "Label10(1)",
        "Text6", "Label12(0)", "Label7(3)", "Label6(1)", "Label5(1)", "Text5", "Label13", "lblNoResult"};

QStringList shownOf(QWidget* form)
{
    QStringList out;
    for (const char* name : kCaseControls)
        if (control<QWidget>(form, name)->isVisible())
            out << QLatin1String(name);
    return out;
}

// Text1 .. Text6 as shown, "-" for a hidden box.
QStringList boxes(QWidget* form)
{
    QStringList out;
    for (int i = 1; i <= 6; ++i) {
        auto* box = control<QLineEdit>(form, qPrintable(QStringLiteral("Text%1").arg(i)));
        out << (box->isVisible() ? box->text() : QStringLiteral("-"));
    }
    return out;
}

} // namespace
Q_DECLARE_METATYPE(Inputs)

class TestForm12 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cases_data();
    void cases();
    void texts_data();
    void texts();
    void closedWindowTexts();
    void noResult_data();
    void noResult();
    void zeroStiffnessAfterBack();
    void back_data();
    void back();
    void backWritesNumberTexts();
    void reportAndBack();
    void reportOfAResultsWindowLeftOpen();
    void exit();

private:
    QWidget* open(double column = 1);
    std::unique_ptr<TestFolder> folder;
};

void TestForm12::initTestCase()
{
    pinTestLocale();
    installTestHooks();
}

void TestForm12::init()
{
    folder = std::make_unique<TestFolder>();
}

void TestForm12::cleanup()
{
    QCOMPARE(closeEverything(), QStringList());
    folder.reset();
}

QWidget* TestForm12::open(double column)
{
    module1().dblLanguageColumn = column;
    return openWindow<Form12>();
}

// ---------------------------------------------------------------------------

void TestForm12::cases_data()
{
    QTest::addColumn<Inputs>("in");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("boxes"); // Text1 .. Text6

    QTest::newRow("middle, n = 1") << middle(
        1, {20000}) << QStringList{"Image1", "Image7", "Label7(3)", "Label6(1)", "Label5(1)", "Text5"}
                                   << QStringList{"120", "60", "290000", "290", "145", "-"};
    QTest::newRow("middle, n = 2: worked example")
        << middle(2, {20000, 25000})
        << QStringList{"Image1", "Image6", "Label9(1)", "Label12(1)", "Label10(1)", "Text6", "Label12(0)",
               "Label7(3)", "Label6(1)", "Label5(1)", "Text5"}
        << QStringList{"270", "135", "290000", "290", "181", "362500"};
    QTest::newRow("middle, n = 0") << middle(0, {20000, 25000}) << QStringList{"Image1", "Label13"}
                                   << QStringList{"270", "135", "", "", "-", "-"};
    QTest::newRow("end, n = 1") << end(1, {20000}) << QStringList{"Image2", "Image8", "Label13"}
                                << QStringList{"150", "30", "174000", "87", "-", "-"};
    QTest::newRow("end, n = 3: worked example, 217.5 to the even 218")
        << end(3, {20000, 25000, 30000}) << QStringList{"Image2", "Image9", "Label13"}
        << QStringList{"519", "156", "435000", "218", "-", "-"};
    // The record holds 0 for the pull results of a fresh run.
    QTest::newRow("end, n = -1") << end(-1, {}) << QStringList{"Image2", "Label13"}
                                 << QStringList{"0", "0", "0", "0", "-", "-"};
    Inputs none;
    none.middle = false;
    QTest::newRow("neither position")
        << none << QStringList{"Label13"} << QStringList{"", "", "", "", "-", "-"};
}

void TestForm12::cases()
{
    QFETCH(Inputs, in);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, boxes);
    enter(in);
    QWidget* form = open();
    QVERIFY(form);
    QCOMPARE(shownOf(form), shown);
    QCOMPARE(::boxes(form), boxes);
    // The record keeps the unrounded values.
    if (in.end && in.n == 3)
        QCOMPARE(module1().dblPullDisplacement1, 217.5);
}

void TestForm12::texts_data()
{
    QTest::addColumn<double>("column");
    QTest::newRow("French") << 1.0;
    QTest::newRow("English") << 61.0;
}

void TestForm12::texts()
{
    QFETCH(double, column);
    enter(middle(2, {20000, 25000}));
    QWidget* form = open(column);
    QVERIFY(form);
    QCOMPARE(control<QLabel>(form, "Label1")->text(), table().text(143, column));
    QCOMPARE(control<QLabel>(form, "Label8")->text(), table().joined(147, 2, column));
    QCOMPARE(control<QLabel>(form, "Label16")->text(), table().text(150, column));
    QCOMPARE(control<QPushButton>(form, "Command3")->text(), table().text(151, column));
    QCOMPARE(control<QPushButton>(form, "Command1")->text(), table().text(153, column));
    // The symbol-font labels show the Greek letters themselves.
    QCOMPARE(control<QLabel>(form, "Label5(0)")->text(), QStringLiteral("δ1"));
    QCOMPARE(control<QLabel>(form, "Label6(1)")->text(), QStringLiteral("δ2"));
    QCOMPARE(control<QLabel>(form, "Label13")->text(), QStringLiteral("δ"));
}

// What the report takes from this window while it is closed: the captions
// it would show now, without a window and without a new calculation.
void TestForm12::closedWindowTexts()
{
    enter(middle(2, {20000, 25000}));
    module1().dblPullForce1 = 1; // not recomputed
    QString error;
    const QHash<QString, QString> texts = ::closedWindowTexts(kForm12Captions, 61, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!openWindowByName(QStringLiteral("Form12")));
    QCOMPARE(module1().dblPullForce1, 1.0);
    const int lines[] = {143, 144, 145, 146, 147, 149, 151};
    const char* const names[] = {"Label1", "Label2", "Label4", "Label3", "Label8", "Label11", "Command3"};
    for (int i = 0; i < 7; ++i) {
        const QString expected = names[i] == QLatin1String("Label8") ? table().joined(lines[i], 2, 61)
                                                                     : table().text(lines[i], 61);
        QCOMPARE(texts.value(QLatin1String(names[i])), expected);
    }
}

void TestForm12::noResult_data()
{
    QTest::addColumn<Inputs>("in");
    QTest::addColumn<double>("column");
    QTest::addColumn<QString>("message");
    Inputs opposite = middle(2, {20000, 25000});
    opposite.K1 = -2000000; // K1 + K2 = 0
    QTest::newRow("K1 + K2 = 0, French") << opposite << 1.0
                                         << "Ces données ne donnent pas de résultat (K1 ou K2 nul, K1 + K2 "
                                            "nul, ou valeur trop grande ou trop petite pour le calcul) : "
                                            "vérifiez les valeurs entrées.";
    Inputs huge = end(1, {1e308});
    QTest::newRow("overflow, English") << huge << 61.0
                                       << "These inputs give no result (K1 or K2 is 0, K1 + K2 is 0, or a "
                                          "value is too large or too small to compute): check the values "
                                          "entered.";
}

// No box shows "inf", "nan" or a figure made from the same inputs: every
// box of the case shows "/", no sketch, and the message in the window's
// language.
void TestForm12::noResult()
{
    QFETCH(Inputs, in);
    QFETCH(double, column);
    QFETCH(QString, message);
    enter(in);
    QWidget* form = open(column);
    QVERIFY(form);
    for (const QString& box : ::boxes(form))
        QVERIFY2(box == QLatin1String("/") || box == QLatin1String("-"), qPrintable(box));
    for (const char* sketch : {"Image1", "Image2", "Image6", "Image7", "Image8", "Image9"})
        QVERIFY(!control<QWidget>(form, sketch)->isVisible());
    QVERIFY(control<QLabel>(form, "lblNoResult")->isVisible());
    QCOMPARE(control<QLabel>(form, "lblNoResult")->text(), message);
}

// A stiffness typed as 0 after "Back" leaves "Suivant" enabled; the division
// by it shows "/".
void TestForm12::zeroStiffnessAfterBack()
{
    enter(middle(1, {20000}));
    QWidget* form = open();
    QVERIFY(form);
    clickButton(form, "Command2");
    QWidget* input = waitForWindow(QStringLiteral("Form11"));
    QVERIFY(input);
    runSteps(input, {"Text5=0", "click:Command2"});
    form = waitForWindow(QStringLiteral("Form12"));
    QVERIFY(form);
    QCOMPARE(control<QLineEdit>(form, "Text5")->text(), QStringLiteral("/"));
    QVERIFY(control<QLabel>(form, "lblNoResult")->isVisible());
}

void TestForm12::back_data()
{
    QTest::addColumn<Inputs>("in");
    QTest::newRow("middle compartment") << middle(2, {20000, 25000});
    QTest::newRow("end compartment") << end(3, {20000, 25000, 30000});
    Inputs second = end(3, {20000, 25000, 30000});
    second.secondCase = true;
    QTest::newRow("a second case started") << second;
    // The K1 the end case derived is in no box: it is not given.
    Inputs middleNext = end(3, {20000, 25000, 30000});
    middleNext.middleAfterBack = true;
    QTest::newRow("end compartment, then the middle chosen") << middleNext;
}

// "Back" reopens the input window filled through its own handlers, with
// "Suivant" enabled; "Suivant" at once gives the same results.
void TestForm12::back()
{
    QFETCH(Inputs, in);
    enter(in);
    QWidget* form = open();
    QVERIFY(form);
    const QStringList results = boxes(form);
    const double K1 = module1().dblStiffnessK1; // the end case derived it
    if (in.secondCase) {
        QWidget* typing = openWindow<Form11>(); // as the structure-type window opens it
        QVERIFY(typing);
        runSteps(typing, {"click:Check1", "Text1=4"});
        QVERIFY(!control<QPushButton>(typing, "Command2")->isEnabled());
        clickButton(form, "Command3"); // "Report"
        QWidget* report = waitForWindow(QStringLiteral("Form13"));
        QVERIFY(report);
        QCOMPARE(control<QLineEdit>(report, "Text1(0)")->text(), QString::number(in.n));
        clickButton(report, "Command2"); // "Précédent"
        form = waitForWindow(QStringLiteral("Form12"));
        QVERIFY(form);
        QCOMPARE(boxes(form), results);
        QCOMPARE(control<QLineEdit>(typing, "Text1")->text(), QStringLiteral("4")); // left alone
        QCOMPARE(module1().intSpansInFire, Integer(4));
    }
    clickButton(form, "Command2");
    QWidget* input = waitForWindow(QStringLiteral("Form11"));
    QVERIFY(input);
    QTRY_VERIFY(!openWindowByName(QStringLiteral("Form12")));

    const Module1& m = module1();
    QCOMPARE(m.intWallPerpendicular, Integer(1));
    QVERIFY(control<QCheckBox>(input, "Check1")->isChecked());
    QVERIFY(!control<QCheckBox>(input, "Check2")->isEnabled());
    QCOMPARE(control<QRadioButton>(input, "Option1")->isChecked(), in.middle);
    QCOMPARE(control<QRadioButton>(input, "Option2")->isChecked(), in.end);
    QCOMPARE(control<QLineEdit>(input, "Text1")->text(), QString::number(in.n));
    QCOMPARE(control<QLineEdit>(input, "Text2")->text(), QStringLiteral("10000"));
    QCOMPARE(control<QLineEdit>(input, "Text5")->text(), QStringLiteral("2000000"));
    QCOMPARE(control<QLineEdit>(input, "Text4")->text(), in.middle ? QStringLiteral("1000000") : QString());
    QCOMPARE(control<QLineEdit>(input, "Text4")->isVisible(), in.middle);
    QCOMPARE(m.dblStiffnessK1, K1);
    for (int i = 0; i < in.spans.size(); ++i)
        QCOMPARE(control<QLineEdit>(input, qPrintable(QStringLiteral("Text%1").arg(6 + i)))->text(),
            QString::number(in.spans[i]));
    QVERIFY(control<QPushButton>(input, "Command2")->isEnabled());
    QCOMPARE(boxesRefusingTheirText(input), QStringList());
    // The span count has the focus with its text selected: typing replaces it.
    auto* count = control<QLineEdit>(input, "Text1");
    QTRY_COMPARE(QApplication::focusWidget(), count);
    QTest::keyClicks(count, QString::number(in.n));
    QCOMPARE(count->text(), QString::number(in.n));
    if (in.middleAfterBack) {
        runSteps(input, {"click:Option1", "Text5=2000000"});
        QCOMPARE(m.dblStiffnessK1, 0.0);
        QVERIFY(!control<QPushButton>(input, "Command2")->isEnabled());
        runSteps(input, {"Text4=1000000"});
        QVERIFY(control<QPushButton>(input, "Command2")->isEnabled());
        return;
    }

    clickButton(input, "Command2");
    form = waitForWindow(QStringLiteral("Form12"));
    QVERIFY(form);
    QCOMPARE(boxes(form), results);
}

// Values come back as number texts; counts outside 1 to 6 set no span box.
void TestForm12::backWritesNumberTexts()
{
    Inputs in = end(7, {20000.0});
    in.p = 1234.5;
    enter(in);
    QWidget* form = open();
    QVERIFY(form);
    clickButton(form, "Command2");
    QWidget* input = waitForWindow(QStringLiteral("Form11"));
    QVERIFY(input);
    QCOMPARE(control<QLineEdit>(input, "Text2")->text(), QStringLiteral("1234.5"));
    QCOMPARE(control<QLineEdit>(input, "Text1")->text(), QStringLiteral("7"));
    QCOMPARE(control<QLineEdit>(input, "Text6")->text(), QString());
    QVERIFY(control<QLabel>(input, "lblCountWarning")->isVisible());
    QVERIFY(!control<QPushButton>(input, "Command2")->isEnabled());
}

// "Report" closes this window before the report window opens; that window's
// "Précédent" shows this one again, computed anew with the same values.
void TestForm12::reportAndBack()
{
    enter(end(3, {20000, 25000, 30000}));
    QWidget* form = open(61);
    QVERIFY(form);
    const QStringList results = boxes(form);
    clickButton(form, "Command3");
    QWidget* report = waitForWindow(QStringLiteral("Form13"));
    QVERIFY(report);
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("Form13")});
    QCOMPARE(control<QPushButton>(report, "Command2")->text().trimmed(), QStringLiteral("Back"));
    clickButton(report, "Command2");
    form = waitForWindow(QStringLiteral("Form12"));
    QVERIFY(form);
    QTRY_COMPARE(visibleWindows(), QStringList{QStringLiteral("Form12")});
    QCOMPARE(boxes(form), results);
    QCOMPARE(module1().intWallPerpendicular, Integer(1));
}

// Inputs typed since this window computed (the record changed) are not
// reported beside its results; the record keeps them.
void TestForm12::reportOfAResultsWindowLeftOpen()
{
    enter(end(3, {20000, 25000, 30000}));
    QWidget* form = open(61);
    QVERIFY(form);
    module1().dblSpanL1 = 40000;
    clickButton(form, "Command3");
    QWidget* report = waitForWindow(QStringLiteral("Form13"));
    QVERIFY(report);
    QStringList shownTexts;
    for (const QLineEdit* box : report->findChildren<QLineEdit*>())
        shownTexts << box->text();
    QVERIFY2(shownTexts.contains(QStringLiteral("20000")), qPrintable(shownTexts.join(u' ')));
    QVERIFY2(!shownTexts.contains(QStringLiteral("40000")), qPrintable(shownTexts.join(u' ')));
    QCOMPARE(module1().dblSpanL1, 40000.0);
}

void TestForm12::exit()
{
    ProgramEvents& events = installTestHooks();
    enter(middle(1, {20000}));
    QWidget* form = open();
    QVERIFY(form);
    clickButton(form, "Command1");
    QCOMPARE(events.ended, 1);
}

QTEST_MAIN(TestForm12)
#include "tst_form12.moc"
