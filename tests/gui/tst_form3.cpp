// The solid-web results window, reached from the input window as a user
// reaches it, and its way back.

#include "core/translations.h"
#include "core/program_state.h"
#include "core/results.h"
#include "report/model.h"
#include "shell/designguide.h"
#include "solidweb/form2.h"
#include "solidweb/form3.h"
#include "solidweb/form4.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// What a user enters in the input window (lengths in mm as typed).
struct Inputs {
    double column = 1; // 1 French, 61 English
    bool middle = true;
    bool perpendicular = true;
    QString L = QStringLiteral("25000"), H = QStringLiteral("10000"), f = QStringLiteral("1250");
    QString q = QStringLiteral("6000");
    QString qBack; // as "Back" writes q, when not as typed
    QString n = QStringLiteral("2"), left = QStringLiteral("2"), right = QStringLiteral("3");
    bool typedSections = false; // else HE 400 B column and IPE 500 beam from the tables
    bool decimalComma = false; // the user's locale writes 1250,5
    QStringList after; // steps typed last, just before "Suivant" ("txtHeight=0")
    bool reportLeftOpen = false; // an ordinary case's report window is left open first
    // A second case started from the structure-type window, one box typed,
    // while the results window stays open.
    bool secondCase = false;
    bool reportAgain = false; // "Report", "Précédent", then "Report" again
};

} // namespace
Q_DECLARE_METATYPE(Inputs)
namespace {

// Typed sections with the inertias of HE 400 B and IPE 500.
const QStringList kColumnDims = {"400", "300", "24", "13.5", "27"}; // txtProfile(0..4)
const QStringList kBeamDims = {"21", "16", "10.2", "200", "500"}; // txtProfile(5..9)

// Opens the input window, enters `in` and presses "Suivant".
QWidget* resultsFor(const Inputs& in)
{
    Module1& m = module1();
    m.strLanguage = table().languageNames().value(in.column == 1 ? 0 : 1);
    m.dblLanguageColumn = in.column;
    QWidget* form = openWindow<Form2>(); // as the structure-type window opens it
    if (!form)
        return nullptr;
    if (in.typedSections) {
        chooseEntry(form, "cboType", QStringLiteral("USER"));
        for (int i = 0; i < 5; ++i)
            typeInto(form, qPrintable(QStringLiteral("txtProfile(%1)").arg(i)), kColumnDims[i]);
        typeInto(form, "Text2", QStringLiteral("57680"));
        chooseEntry(form, "cboTypeBeam", QStringLiteral("USER"));
        for (int i = 5; i < 10; ++i)
            typeInto(form, qPrintable(QStringLiteral("txtProfile(%1)").arg(i)), kBeamDims[i - 5]);
        typeInto(form, "Text9", QStringLiteral("48200"));
    } else {
        chooseEntry(form, "cboType", QStringLiteral("HE"));
        chooseEntry(form, "cboProfile", QStringLiteral("HE 400 B"));
        chooseEntry(form, "cboTypeBeam", QStringLiteral("IPE"));
        chooseEntry(form, "cboProfileBeam", QStringLiteral("IPE 500"));
    }
    typeInto(form, "Text7", in.q);
    clickMark(form, in.perpendicular ? "Check1" : "Check2");
    clickMark(form, in.middle ? "Option1" : "Option2");
    typeInto(form, "txtLenght", in.L);
    typeInto(form, "txtHeight", in.H);
    typeInto(form, "Text1", in.f);
    typeInto(form, "Text5", in.left);
    typeInto(form, "Text4", in.n);
    typeInto(form, "Text6", in.right);
    runSteps(form, in.after);
    clickButton(form, "cmdNext");
    return waitForWindow(QStringLiteral("Form3"));
}

QStringList resultBoxes(QWidget* form3)
{
    QStringList out;
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5"})
        out << (shown(form3, name) ? boxText(form3, name) : QStringLiteral("-"));
    return out;
}

} // namespace

class TestForm3 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void results_data();
    void results();
    void noResult();
    void noFigureAnywhere_data();
    void noFigureAnywhere();
    void stiffnessesInNewtonPerMetre_data();
    void stiffnessesInNewtonPerMetre();
    void back_data();
    void back();
    void reopenReportExit();
    void reportOfAResultsWindowLeftOpen();
    void designGuide();
    void designGuideInAFolderNotUtf8();
    void guideMessageFitsItsLabel_data();
    void guideMessageFitsItsLabel();
    void shortTable();

private:
    ProgramEvents* events = nullptr;
};

void TestForm3::initTestCase()
{
    pinTestLocale();
    events = &installTestHooks();
    QVERIFY(table().lineCount() >= 159);
}

void TestForm3::cleanup()
{
    pinTestLocale();
    QCOMPARE(closeEverything(), QStringList());
    setDesignGuideLauncher({});
}

// A row: inputs; the expected message (lines, or a fixed text); which parts
// show; the five boxes as shown ("-" for a hidden box, empty: not checked).
void TestForm3::results_data()
{
    QTest::addColumn<Inputs>("in");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("visible"); // results, Report, guide button, Line2, sketch
    QTest::addColumn<QStringList>("boxes");

    const QString none;
    const auto lines
        = [](int first, int count, double column) { return table().joined(first, count, column); };
    Inputs typical;
    QTest::newRow("middle, slope exactly 10 %, rounding")
        << typical << none << "results report line2 Image2"
        << QStringList{"1002", "670", "330000", "1002", "670"};

    Inputs steep = typical;
    steep.f = QStringLiteral("1250.0125"); // 10.0001 %
    QTest::newRow("middle, slope 10.0001 %") << steep << lines(53, 1, 1) << "report" << QStringList{};

    Inputs end1;
    end1.middle = false;
    end1.n = QStringLiteral("1");
    end1.right = QStringLiteral("0");
    QTest::newRow("end, one pull displacement")
        << end1 << none << "results report line2 Image3" << QStringList{"14", "361", "82500", "251", "-"};

    Inputs end2Steep = end1;
    end2Steep.column = 61;
    end2Steep.n = QStringLiteral("2");
    end2Steep.f = QStringLiteral("1300");
    QTest::newRow("end, 2 spans, steep: fixed French text in English")
        << end2Steep
        << QStringLiteral("Le guide de calcul ne prend pas en compte de telles valeurs de pente de toiture.")
        << "report line2" << QStringList{};

    Inputs end3Steep = end2Steep;
    end3Steep.n = QStringLiteral("3");
    QTest::newRow("end, 3 spans, steep") << end3Steep << lines(53, 1, 61) << "report line2" << QStringList{};

    Inputs endBothSides = end1;
    endBothSides.right = QStringLiteral("3");
    QTest::newRow("layout: end with cold spans on both sides")
        << endBothSides << lines(158, 2, 1) << "" << QStringList{};

    Inputs middleOneSide = typical;
    middleOneSide.right = QStringLiteral("0");
    middleOneSide.column = 61;
    QTest::newRow("layout: middle without a right side")
        << middleOneSide << lines(158, 2, 61) << "" << QStringList{};

    Inputs parallel = typical;
    parallel.perpendicular = false;
    QTest::newRow("parallel wall") << parallel << lines(50, 2, 1) << "report guide" << QStringList{};

    Inputs parallelBadLayout = endBothSides;
    parallelBadLayout.perpendicular = false;
    QTest::newRow("parallel wall, layout wins")
        << parallelBadLayout << lines(158, 2, 1) << "" << QStringList{};
}

void TestForm3::results()
{
    QFETCH(Inputs, in);
    QFETCH(QString, message);
    QFETCH(QString, visible);
    QFETCH(QStringList, boxes);
    TestFolder folder;

    QWidget* form3 = resultsFor(in);
    QVERIFY(form3);
    QCOMPARE(control<QLabel>(form3, "Label12")->text(), message);
    QCOMPARE(control<QLabel>(form3, "Label1")->text(), table().text(35, in.column));
    QCOMPARE(control<QPushButton>(form3, "Command2")->text(), table().text(48, in.column));

    const QStringList want = visible.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(shown(form3, "Text1"), want.contains("results"));
    QCOMPARE(shown(form3, "Label8"), want.contains("results"));
    QCOMPARE(shown(form3, "Command3"), want.contains("report"));
    QCOMPARE(shown(form3, "Command4"), want.contains("guide"));
    QCOMPARE(shown(form3, "Line2"), want.contains("line2"));
    QCOMPARE(shown(form3, "Line3"), want.contains("line2"));
    QCOMPARE(shown(form3, "Image2"), want.contains("Image2"));
    QCOMPARE(shown(form3, "Image3"), want.contains("Image3"));
    for (const char* always : {"Label1", "Label12", "Line1", "Line4", "Image1", "Command1", "Command2"})
        QVERIFY2(shown(form3, always), always);
    if (want.contains("guide"))
        QCOMPARE(control<QPushButton>(form3, "Command4")->text(), table().text(52, in.column));
    if (!in.middle && want.contains("results"))
        for (const char* hidden : {"Label13", "Label14", "Label7(3)"})
            QVERIFY2(!shown(form3, hidden), hidden);
    if (!boxes.isEmpty())
        QCOMPARE(resultBoxes(form3), boxes);
}

// Inputs whose divisions fail never show "inf", "nan" or a stray figure.
void TestForm3::noResult()
{
    TestFolder folder;
    struct Row {
        const char* name;
        std::function<void(Module1&)> set;
    };
    const Row rows[] = {
        {"negative cold span count", [](Module1& m) { m.intSpansLeft = -1; }},
        // alpha = (1 - 900 / 600) x (1900 x 10000 / (19000 x 1000)) = -0.5, slope 9.5 %
        {"alpha -0.5",
            [](Module1& m) {
                m.dblSpanLength = 19, m.dblPortalHeight = 1, m.dblRidgeRise = 0.9;
                m.dblRoofSlope = 200 * 0.9 / 19;
                m.dblInertiaBeamUser = 10000;
            }},
    };
    for (const Row& row : rows) {
        Module1& m = module1();
        m.dblLanguageColumn = 61;
        m.intWallPerpendicular = 1;
        m.intFireMiddle = 1;
        m.dblSpanLength = 25, m.dblPortalHeight = 10, m.dblRidgeRise = 1.25, m.dblRoofSlope = 10;
        m.dblRoofLoad = 6000;
        m.intSpansFire = 2, m.intSpansLeft = 2, m.intSpansRight = 3;
        m.dblInertiaColumnUser = 1000, m.dblInertiaBeamUser = 1000;
        // Results of an earlier run must not show through.
        m.dblStiffnessLeft = 329213.08;
        row.set(m);
        auto* form3 = openWindow<Form3>();
        QVERIFY(form3);
        QCOMPARE(resultBoxes(form3), (QStringList{"/", "/", "/", "/", "/"}));
        QVERIFY2(control<QLabel>(form3, "Label12")->text().contains(QLatin1String("no result")), row.name);
        QVERIFY(shown(form3, "Command2"));
        QCOMPARE(closeEverything(), QStringList());
    }
}

// Ordinary entries whose figures are no numbers: the results window, the
// report window and its printout show "/" for each, never inf or nan, and
// say that these inputs give no result (a steep roof says its own word).
void TestForm3::noFigureAnywhere_data()
{
    QTest::addColumn<Inputs>("in");
    const auto row = [](const char* name, const std::function<void(Inputs&)>& change) {
        Inputs in;
        in.typedSections = true;
        change(in);
        QTest::newRow(name) << in;
    };
    row("end without cold spans",
        [](Inputs& in) { in.middle = false, in.n = "1", in.left = "0", in.right = "0"; });
    row("ridge rise 0.6 H, slope 10 %: alpha 0", [](Inputs& in) { in.f = "6000", in.L = "120000"; });
    row("32767 cold spans", [](Inputs& in) { in.left = "32767"; });
    // The report window shown again shows this case, not the one it showed before.
    row("1e308 in Text2, the report of an ordinary case left open", [](Inputs& in) {
        in.after = {QStringLiteral("Text2=1e308")};
        in.reportLeftOpen = true;
    });
    row("negative cold span count", [](Inputs& in) { in.right = "-3"; });
    row("negative ridge rise: a slope without coefficient", [](Inputs& in) { in.f = "-1250"; });
    row("negative fire span count, end", [](Inputs& in) { in.middle = false, in.n = "-1", in.right = "0"; });
    for (const char* box : {"txtHeight", "Text2", "Text9"})
        row(qPrintable(QStringLiteral("0 typed over %1").arg(box)),
            [box](Inputs& in) { in.after = {QStringLiteral("%1=0").arg(box)}; });
    // (A load of 1e-308 N/m is not among them: its figures are tiny, and finite.)
    for (const char* value : {"1e308", "1e-308"}) {
        for (const char* box : {"txtLenght", "txtHeight", "Text7", "Text2", "Text9"})
            if (QByteArray(box) != "Text7" || QByteArray(value) == "1e308")
                row(qPrintable(QStringLiteral("%1 in %2").arg(value, box)),
                    [box, value](Inputs& in) { in.after = {QStringLiteral("%1=%2").arg(box, value)}; });
    }
}

void TestForm3::noFigureAnywhere()
{
    QFETCH(Inputs, in);
    TestFolder folder;
    const QRegularExpression notANumber(QStringLiteral("(^|\\P{L})(inf|nan)(\\P{L}|$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    if (in.reportLeftOpen) {
        Inputs ordinary;
        ordinary.column = 61;
        QWidget* earlier = resultsFor(ordinary);
        QVERIFY(earlier);
        QVERIFY(resultBoxes(earlier).contains(QStringLiteral("1002")));
        clickButton(earlier, "Command3");
        QVERIFY(waitForWindow(QStringLiteral("Form4")));
    }
    QWidget* form3 = resultsFor(in);
    QVERIFY(form3);
    const bool steep = module1().dblRoofSlope > 10; // a span of 1e-308 mm makes the slope infinite
    const QString message
        = steep ? table().text(53, in.column) : noResultMessage(ResultPath::SolidWeb, in.column);
    QCOMPARE(control<QLabel>(form3, "Label12")->text(), message);
    for (const QString& text : resultBoxes(form3))
        QVERIFY2(text == QLatin1String("/") || text == QLatin1String("-"), qPrintable(text));

    QVERIFY(shown(form3, "Command3"));
    clickButton(form3, "Command3");
    auto* form4 = static_cast<Form4*>(waitForWindow(QStringLiteral("Form4")));
    QVERIFY(form4);
    for (QLineEdit* box : form4->findChildren<QLineEdit*>())
        QVERIFY2(!box->text().contains(notANumber), qPrintable(box->objectName() + ": " + box->text()));
    for (const char* figure : {"Text23", "Text24", "Text25", "Text26", "Text27"})
        QVERIFY2(!shown(form4, figure) || boxText(form4, figure) == QLatin1String("/"), figure);
    QVERIFY(shown(form4, steep ? "Label46" : "lblNoResult"));
    if (!steep)
        QCOMPARE(control<QLabel>(form4, "lblNoResult")->text(), message);

    ReportDocument doc;
    QCOMPARE(form4->buildReport(&doc), QString());
    QStringList page3;
    for (const PrintedLine& line : doc.printedLines()) {
        QVERIFY2(!line.text().contains(notANumber), qPrintable(line.text()));
        if (line.page == 3 && !line.empty)
            page3 << line.text().trimmed();
    }
    // The figures print as the window shows them, below its message.
    if (!steep) {
        QVERIFY2(page3.join(QLatin1Char(' ')).contains(message), qPrintable(page3.join(QLatin1Char('\n'))));
        for (const QString& text : page3)
            if (text.contains(QLatin1String("  :  ")))
                QVERIFY2(text.startsWith(QLatin1Char('/')), qPrintable(text));
    }
}

// One frame, one k: a middle compartment stores its stiffnesses in N/m, an
// end compartment 100 times over; the report window shows N/m for both.
void TestForm3::stiffnessesInNewtonPerMetre_data()
{
    QTest::addColumn<Inputs>("in");
    QTest::addColumn<QStringList>("shown"); // Cg, Cd, k, Kg, Kd, Kt ("-" hidden)
    Inputs middle;
    QTest::newRow("middle") << middle << QStringList{"1.728", "2.587", "190492", "329213", "492829", "-"};
    Inputs end;
    end.middle = false, end.n = "1", end.right = "0";
    const QStringList endShown = {"1.728", "1", "190492", "329213", "12382", "11933"};
    QTest::newRow("end") << end << endShown;
    // Computed again from the same inputs: the c of the heated part is still
    // none, whatever the run before left.
    Inputs endAgain = end;
    endAgain.reportAgain = true;
    QTest::newRow("end, Report, Précédent, Report") << endAgain << endShown;
}

void TestForm3::stiffnessesInNewtonPerMetre()
{
    QFETCH(Inputs, in);
    QFETCH(QStringList, shown);
    TestFolder folder;
    QWidget* form3 = resultsFor(in);
    QVERIFY(form3);
    clickButton(form3, "Command3");
    QWidget* form4 = waitForWindow(QStringLiteral("Form4"));
    QVERIFY(form4);
    if (in.reportAgain) {
        clickButton(form4, "Command2");
        form3 = waitForWindow(QStringLiteral("Form3"));
        QVERIFY(form3);
        clickButton(form3, "Command3");
        QTRY_VERIFY(form4 = openWindowByName(QStringLiteral("Form4")));
    }
    QStringList boxes;
    for (const char* name : {"Text17", "Text18", "Text19", "Text20", "Text21", "Text22"})
        boxes << (::shown(form4, name) ? boxText(form4, name) : QStringLiteral("-"));
    QCOMPARE(boxes, shown);
}

void TestForm3::back_data()
{
    QTest::addColumn<Inputs>("in");
    Inputs tableSections;
    tableSections.n = QStringLiteral("5"); // computed as 2, typed 5 comes back
    QTest::newRow("table sections, 5 spans in fire") << tableSections;
    Inputs typed;
    typed.typedSections = true;
    typed.middle = false;
    typed.right = QStringLiteral("0");
    typed.n = QStringLiteral("1");
    typed.H = QStringLiteral("10000.0");
    QTest::newRow("typed sections, end compartment") << typed;
    Inputs comma;
    comma.decimalComma = true;
    comma.L = QStringLiteral("25000,5"); // stored 25.0005 m; x 1000 is 25000.499999999996
    comma.f = QStringLiteral("1250,5");
    QTest::newRow("decimal comma") << comma;
    Inputs largest;
    largest.q = QStringLiteral("1.7976931348623157e308"); // the largest double
    largest.qBack = QStringLiteral("1.79769313486231E+308"); // 15 digits, cut, not rounded past it
    QTest::newRow("largest double as the roof load") << largest;
    // Its report's "Précédent" shows this case, and "Back" fills the input
    // window with it in place of the case being typed.
    Inputs second = typed;
    second.secondCase = true;
    QTest::newRow("a second case started, one box typed") << second;
}

void TestForm3::back()
{
    QFETCH(Inputs, in);
    TestFolder folder;
    if (in.decimalComma)
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QWidget* form3 = resultsFor(in);
    QVERIFY(form3);
    const QStringList firstResults = resultBoxes(form3);
    QCOMPARE(module1().intSpansFire, Integer(in.middle && in.n.toInt() > 1 ? 2 : in.n.toInt()));

    if (in.secondCase) {
        QWidget* typing = openWindow<Form2>(); // as the structure-type window opens it
        QVERIFY(typing);
        typeInto(typing, "txtLenght", QStringLiteral("39700"));
        QVERIFY(!control<QPushButton>(typing, "cmdNext")->isEnabled());
        clickButton(form3, "Command3"); // "Report"
        QWidget* form4 = waitForWindow(QStringLiteral("Form4"));
        QVERIFY(form4);
        QCOMPARE(boxText(form4, "Text5"), QStringLiteral("25")); // L of this case, in m
        clickButton(form4, "Command2"); // "Précédent"
        form3 = waitForWindow(QStringLiteral("Form3"));
        QVERIFY(form3);
        QCOMPARE(resultBoxes(form3), firstResults);
        QCOMPARE(boxText(typing, "txtLenght"), QStringLiteral("39700")); // the typing is left alone
        QCOMPARE(module1().dblSpanLength, 39.7);
    }

    clickButton(form3, "Command2");
    QWidget* form2 = waitForWindow(QStringLiteral("Form2"));
    QVERIFY(form2);
    QTRY_VERIFY(!openWindowByName(QStringLiteral("Form3")));

    QCOMPARE(boxText(form2, "txtLenght"), in.L);
    QCOMPARE(boxText(form2, "txtHeight"), in.H); // as typed
    QCOMPARE(boxText(form2, "Text1"), in.f);
    QCOMPARE(boxText(form2, "Text7"), in.qBack.isEmpty() ? in.q : in.qBack);
    QCOMPARE(boxesRefusingTheirText(form2), QStringList());
    QCOMPARE(boxText(form2, "Text5"), in.left);
    QCOMPARE(boxText(form2, "Text4"), in.n);
    QCOMPARE(boxText(form2, "Text6"), in.right);
    QCOMPARE(module1().intSpansFire, Integer(in.n.toInt())); // the handler stored the typed count
    QVERIFY(control<QCheckBox>(form2, "Check1")->isChecked());
    QVERIFY(control<QRadioButton>(form2, in.middle ? "Option1" : "Option2")->isChecked());
    if (in.typedSections) {
        QCOMPARE(control<QComboBox>(form2, "cboType")->currentText(), QStringLiteral("USER"));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(boxText(form2, qPrintable(QStringLiteral("txtProfile(%1)").arg(i))), kColumnDims[i]);
        for (int i = 5; i < 10; ++i)
            QCOMPARE(boxText(form2, qPrintable(QStringLiteral("txtProfile(%1)").arg(i))), kBeamDims[i - 5]);
        QCOMPARE(boxText(form2, "Text2"), QStringLiteral("57680"));
        QCOMPARE(boxText(form2, "Text9"), QStringLiteral("48200"));
        QCOMPARE(module1().dblInertiaColumnUser, 57680.0);
    } else {
        QCOMPARE(control<QComboBox>(form2, "cboType")->currentText(), QStringLiteral("HE"));
        QCOMPARE(
            control<QComboBox>(form2, "cboProfile")->currentText().trimmed(), QStringLiteral("HE 400 B"));
        QCOMPARE(
            control<QComboBox>(form2, "cboProfileBeam")->currentText().trimmed(), QStringLiteral("IPE 500"));
        QCOMPARE(module1().dblInertiaColumnTable, 57680.0); // picked again from the table
        QCOMPARE(module1().dblInertiaBeamTable, 48200.0);
    }

    // The refilled window leads to the same results.
    QVERIFY(control<QPushButton>(form2, "cmdNext")->isEnabled());
    clickButton(form2, "cmdNext");
    form3 = waitForWindow(QStringLiteral("Form3"));
    QVERIFY(form3);
    QCOMPARE(resultBoxes(form3), firstResults);
}

void TestForm3::reopenReportExit()
{
    TestFolder folder;
    QWidget* form3 = resultsFor(Inputs{});
    QVERIFY(form3);
    const QStringList first = resultBoxes(form3);

    clickButton(form3, "Command3"); // "Report"
    QVERIFY(waitForWindow(QStringLiteral("Form4")));
    QTRY_VERIFY(!openWindowByName(QStringLiteral("Form3")));

    // Opened again from the report window: computed anew, the same figures.
    form3 = openWindow<Form3>();
    QVERIFY(form3);
    QCOMPARE(resultBoxes(form3), first);

    clickButton(form3, "Command1"); // "Exit"
    QCOMPARE(events->ended, 1);
}

// A results window left open while another case is typed: its "Report"
// reports the case it shows, and the inputs typed since stay as typed.
void TestForm3::reportOfAResultsWindowLeftOpen()
{
    TestFolder folder;
    const auto reportBoxes = [] {
        QStringList out;
        for (const QLineEdit* box : openWindowByName(QStringLiteral("Form4"))->findChildren<QLineEdit*>())
            out << box->objectName() + QLatin1Char('=') + box->text();
        return out;
    };
    QWidget* form3 = resultsFor(Inputs{});
    QVERIFY(form3);
    clickButton(form3, "Command3");
    QVERIFY(waitForWindow(QStringLiteral("Form4")));
    const QStringList expected = reportBoxes();
    QCOMPARE(closeEverything(), QStringList());

    form3 = resultsFor(Inputs{});
    QVERIFY(form3);
    QWidget* form2 = openWindow<Form2>(); // a new case, typed but not computed
    QVERIFY(form2);
    typeInto(form2, "txtLenght", QStringLiteral("30000"));
    typeInto(form2, "Text7", QStringLiteral("9000"));
    clickButton(form3, "Command3");
    QVERIFY(waitForWindow(QStringLiteral("Form4")));
    QCOMPARE(reportBoxes(), expected);
    QCOMPARE(boxText(form2, "txtLenght"), QStringLiteral("30000"));
    QCOMPARE(module1().dblSpanLength, 30.0);
    QCOMPARE(module1().dblRoofLoad, 9000.0);
}

void TestForm3::designGuide()
{
    TestFolder folder;
    Inputs parallel;
    parallel.perpendicular = false;
    parallel.column = 61;
    QWidget* form3 = resultsFor(parallel);
    QVERIFY(form3);
    auto* message = control<QLabel>(form3, "Label12");
    const QString chapter6 = message->text();

    QList<DesignGuideCommand> started;
    bool startWorks = true;
    setDesignGuideLauncher([&](const DesignGuideCommand& c) {
        started.append(c);
        return startWorks;
    });

    // No guide in the current folder: said in the message area, nothing started.
    clickButton(form3, "Command4");
    QVERIFY(started.isEmpty());
    QVERIFY(message->text().startsWith(chapter6));
    QVERIFY(message->text().contains(QLatin1String("designguide.pdf")));

    QFile guide(folder.filePath(QStringLiteral("designguide.pdf")));
    QVERIFY(guide.open(QIODevice::WriteOnly));
    guide.close();

    // The opener cannot be started: said once, the rest unchanged.
    startWorks = false;
    clickButton(form3, "Command4");
    clickButton(form3, "Command4");
    QCOMPARE(started.size(), 2);
    QCOMPARE(message->text().count(QLatin1String("Could not start")), 1);
    QVERIFY(message->text().startsWith(chapter6));
    QVERIFY(shown(form3, "Command4") && shown(form3, "Command3") && !shown(form3, "Text1"));

    // The opener starts: the file of the current folder, a fixed argument list;
    // the earlier failure is no longer told.
    startWorks = true;
    clickButton(form3, "Command4");
    QCOMPARE(started.size(), 3);
    QCOMPARE(started.last().program, designGuideCommand().program);
    QVERIFY(started.last().arguments.last().endsWith(QLatin1String("designguide.pdf")));
    QCOMPARE(
        QFileInfo(started.last().arguments.last()).absoluteFilePath(), QFileInfo(guide).absoluteFilePath());
    QCOMPARE(message->text(), chapter6);
}

// Started from a folder whose name is not UTF-8: the opener is handed a path
// that reaches the guide of that folder.
void TestForm3::designGuideInAFolderNotUtf8()
{
    TestFolder folder;
    Inputs parallel;
    parallel.perpendicular = false;
    QWidget* form3 = resultsFor(parallel);
    QVERIFY(form3);
    QList<DesignGuideCommand> started;
    setDesignGuideLauncher([&](const DesignGuideCommand& c) {
        started.append(c);
        return true;
    });
    NonUtf8Folder odd(folder.path());
    QVERIFY(odd.write("designguide.pdf", "%PDF- the guide"));
    QVERIFY(odd.enter());
    clickButton(form3, "Command4");
    QCOMPARE(started.size(), 1);
    QFile handed(started.last().arguments.last());
    QVERIFY2(handed.open(QIODevice::ReadOnly), qPrintable(handed.fileName()));
    QCOMPARE(handed.readAll(), QByteArray("%PDF- the guide"));
}

void TestForm3::guideMessageFitsItsLabel_data()
{
    QTest::addColumn<double>("column");
    QTest::newRow("French") << 1.0;
    QTest::newRow("English") << 61.0;
}

// Started from a deep folder without the guide: the message that names the
// folder shows whole in its label, neither cut off nor past its edge.
void TestForm3::guideMessageFitsItsLabel()
{
    QFETCH(double, column);
    TestFolder folder;
    Inputs parallel;
    parallel.perpendicular = false;
    parallel.column = column;
    QWidget* form3 = resultsFor(parallel);
    QVERIFY(form3);
    const QString deep = folder.filePath(
        QStringLiteral("Documents/Projets clients 2026/Entrepôt logistique Lyon Nord, bâtiment B/"
                       "Calculs incendie/Version finale"));
    QVERIFY(QDir().mkpath(deep));
    QVERIFY(QDir::setCurrent(deep));
    clickButton(form3, "Command4");
    QVERIFY(QDir::setCurrent(folder.path()));

    auto* message = control<QLabel>(form3, "Label12");
    QVERIFY(message->text().contains(QDir::toNativeSeparators(deep)));
    const QRect box = message->contentsRect();
    const QRect need = QFontMetrics(message->font())
                           .boundingRect(QRect(QPoint(0, 0), QSize(box.width(), 100000)),
                               int(message->alignment()) | Qt::TextWordWrap, message->text());
    QVERIFY2(need.height() <= box.height() && need.width() <= box.width(), qPrintable(message->text()));
}

// A table shorter than the lines a case reads stops the program with a message.
void TestForm3::shortTable()
{
    TestFolder folder;
    enum Case { Results, Parallel, Steep, Layout };
    struct Row {
        int lines;
        Case kase;
        bool stops;
    };
    for (const Row& row :
        {Row{48, Results, true}, Row{52, Results, false}, Row{51, Parallel, true}, Row{52, Parallel, false},
            Row{52, Steep, true}, Row{53, Steep, false}, Row{158, Layout, true}, Row{159, Layout, false}}) {
        QStringList lines{QStringLiteral("FRANCAIS  ENGLISH")};
        for (int n = 2; n <= row.lines; ++n)
            lines << QStringLiteral("line %1").arg(n);
        folder.writeLangues(makeLangues(lines));
        Module1& m = module1();
        m.dblLanguageColumn = 1;
        m.intWallParallel = row.kase == Parallel ? 1 : 0;
        m.intWallPerpendicular = row.kase == Parallel ? 0 : 1;
        m.intFireMiddle = 1;
        m.dblSpanLength = 25, m.dblPortalHeight = 10, m.dblRidgeRise = 1.25;
        m.dblRoofSlope = row.kase == Steep ? 10.4 : 10;
        m.dblRoofLoad = 6000, m.intSpansFire = 2, m.intSpansLeft = 2;
        m.intSpansRight = row.kase == Layout ? 0 : 3;
        m.dblInertiaColumnTable = 57680, m.dblInertiaBeamTable = 48200;
        const bool opened = openWindow<Form3>() != nullptr;
        QCOMPARE(opened, !row.stops);
        QCOMPARE(events->stops.size(), row.stops ? 1 : 0);
        if (row.stops)
            QVERIFY(events->stops.first().contains(QLatin1String("Langues")));
        QCOMPARE(closeEverything(), QStringList());
    }
}

QTEST_MAIN(TestForm3)
#include "tst_form3.moc"
