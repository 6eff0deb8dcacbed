// The solid-web path's decisions from the record alone: what each value box
// stores, the Next rule, and the case every window and the printout show.
// The single portal frame window's two boxes share the binding shape.

#include "core/program_state.h"
#include "singleframe/calc.h"
#include "singleframe/input.h"
#include "solidweb/cases.h"
#include "solidweb/input.h"
#include "solidweb/rules.h"
#include "tests/support/coresupport.h"

#include <QtTest>

namespace {

// Finds the row for one box by a linear scan with qstrcmp, so the first of any duplicate names
// wins. A name missing from the table stops the whole run instead of testing some other box.
const ValueBinding& binding(ValueBindings table, const char* box)
{
    for (const ValueBinding& b : table)
        if (qstrcmp(b.box(), box) == 0)
            return b;
    // qFatal ends the process, so no value has to be returned after it.
    qFatal("no binding for %s", box);
}

// A record with every input the Next rule asks for.
Module1 complete()
{
    // Sets only the fields the Next rule checks, and nextRule_data clears one of them per row. The
    // ridge rise is left unset: the rule reads its entered marker, not its value.
    Module1 m;
    // Span in metres, as the value boxes store it: a typed 20000 mm becomes 20.
    m.dblSpanLength = 20;
    m.intRidgeRiseEntered = 1;
    m.intSpansLeftEntered = 1;
    m.intSpansRightEntered = 1;
    m.dblRoofLoad = 5000;
    m.dblPortalHeight = 6;
    m.intSpansFire = 2;
    m.intFireMiddle = 1;
    m.intWallPerpendicular = 1;
    m.dblInertiaColumnTable = 100;
    m.dblInertiaBeamUser = 200;
    return m;
}

using Change = void (*)(Module1&);

} // namespace

// Lets a plain function pointer be a QTest column type, which the Change columns need.
Q_DECLARE_METATYPE(Change)

class TestSolidWebRules : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinTestLocale(); }
    void valueBoxes_data();
    void valueBoxes();
    void nextRule_data();
    void nextRule();
    void cases_data();
    void cases();
};

// Each row starts from the same earlier values and types one text into one box.
void TestSolidWebRules::valueBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // Kept as int so the enum needs no metatype; valueBoxes casts the result's outcome to compare
    // it.
    QTest::addColumn<int>("outcome"); // ValueBinding::Outcome
    QTest::addColumn<bool>("above");
    // Only the fields named here are checked; every other field may change freely.
    QTest::addColumn<QString>("expected"); // "field=value" pairs after the change

    using O = ValueBinding::Outcome;
    // Slope = 200·f/L with the kept f = 1 and L = 20 m: 200·1/20 = 10.
    QTest::newRow("L in mm, stored in m, slope from the kept f")
        << "txtLenght"
        << "20000" << int(O::Stored) << false << "span=20 slope=10";
    // 40000.5 mm is 40.0005 m, past the 40 m limit, so the value is still stored and aboveLimit is
    // set.
    QTest::newRow("L above 40 m warns and counts") << "txtLenght"
                                                   << "40000.5" << int(O::Stored) << true << "span=40.0005";
    // The limit is strict: exactly 40 m does not set aboveLimit.
    QTest::newRow("L of exactly 40 m does not warn") << "txtLenght"
                                                     << "40000" << int(O::Stored) << false << "span=40";
    // A text that reads as zero is treated like an empty box, and the slope keeps the start value
    // 7 instead of being recomputed.
    QTest::newRow("L reading 0 counts as emptied; the slope stays")
        << "txtLenght"
        << "0.00" << int(O::Emptied) << false << "span=0 slope=7";
    QTest::newRow("a lone sign counts as emptied; the slope stays")
        << "txtLenght"
        << "-" << int(O::Emptied) << false << "span=0 slope=7";
    // H is stored in metres (20.0005) while strHeightText keeps the digits exactly as typed.
    QTest::newRow("H keeps its text as typed")
        << "txtHeight"
        << "20000.5" << int(O::Stored) << true << "height=20.0005 heightText=20000.5";
    // Emptying sets the height to 0 but leaves the earlier text "old" in place.
    QTest::newRow("H emptied keeps its text") << "txtHeight"
                                              << "" << int(O::Emptied) << false << "height=0 heightText=old";
    // The marker goes from 3 to 4, and the slope uses the new f: 200·1.2/12 = 20.
    QTest::newRow("f marks its entry and recomputes the slope")
        << "Text1"
        << "1200" << int(O::Stored) << false << "rise=1.2 riseEntered=4 slope=20";
    // The marker drops to 0 while f keeps 1, so the slope is 200·1/12, printed as 16.6667.
    QTest::newRow("f emptied drops its marker, keeps its value, slope again")
        << "Text1"
        << "" << int(O::Emptied) << false << "rise=1 riseEntered=0 slope=16.6667";
    // 2.5 rounds half to even, giving 2, and both typed copies take that 2.
    QTest::newRow("n: halves to even, typed copies follow")
        << "Text4"
        << "2.5" << int(O::Stored) << false << "spansFire=2 spansTyped=2 spansDbl=2";
    // Only intSpansFire drops to 0; intSpansFireTyped and dblSpansFire keep their earlier 9.
    QTest::newRow("n emptied: the typed copies stay")
        << "Text4"
        << "" << int(O::Emptied) << false << "spansFire=0 spansTyped=9 spansDbl=9";
    // 40000 is past 32767, the largest signed 16-bit value, so the box behaves as emptied.
    QTest::newRow("n beyond 16 bits counts as emptied")
        << "Text4"
        << "40000" << int(O::Emptied) << false << "spansFire=0 spansTyped=9 spansDbl=9";
    // A typed 0 is still an entry: the marker goes from 3 to 4.
    QTest::newRow("cold spans left: 0 counts as entered")
        << "Text5"
        << "0" << int(O::Stored) << false << "left=0 leftEntered=4";
    // Emptying clears only the marker; the count keeps its 3.
    QTest::newRow("cold spans right emptied: the count stays")
        << "Text6"
        << "" << int(O::Emptied) << false << "right=3 rightEntered=0";
    QTest::newRow("q") << "Text7"
                       << "1234.5" << int(O::Stored) << false << "load=1234.5";
    // Storing a typed Ic sets the table's Ic from 300 to 0.
    QTest::newRow("typed Ic replaces the table's")
        << "Text2"
        << "500" << int(O::Stored) << false << "icUser=500 icTable=0";
    // Both start nonzero (400 and 300), so the test shows that each one is cleared.
    QTest::newRow("Ib emptied clears both") << "Text9"
                                            << "" << int(O::Emptied) << false << "ibUser=0 ibTable=0";
    // The single-frame span stays in millimetres, unconverted, and its limit is 30000.
    QTest::newRow("single frame: L in mm, warning above 30000")
        << "Form17:Text1"
        << "30000.5" << int(O::Stored) << true << "span=30000.5";
    QTest::newRow("single frame: a lone sign counts as emptied")
        << "Form17:Text2"
        << "-" << int(O::Emptied) << false << "height=0";
}

void TestSolidWebRules::valueBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, outcome);
    QFETCH(bool, above);
    QFETCH(QString, expected);

    // Every row starts from this record. A slope of 7 does not equal 200·1/12, so any recompute
    // shows up.
    Module1 m;
    m.dblSpanLength = 12;
    m.dblRoofSlope = 7;
    m.dblRidgeRise = 1;
    m.intRidgeRiseEntered = 3;
    m.intSpansLeftEntered = 3;
    m.intSpansRight = 3;
    m.intSpansRightEntered = 3;
    m.intSpansFire = m.intSpansFireTyped = 9;
    m.dblSpansFire = 9;
    m.dblPortalHeight = 4;
    m.strHeightText = QStringLiteral("old");
    // Both tables start at 300 so that a clearing store is visible.
    m.dblInertiaColumnTable = m.dblInertiaBeamTable = 300;
    m.dblInertiaBeamUser = 400;

    // A "Form17:" prefix picks the single-frame table; section(-1) keeps the text after the last
    // colon, or the whole name when there is none.
    const bool single = box.startsWith(QLatin1String("Form17:"));
    const QByteArray name = box.section(QLatin1Char(':'), -1).toLatin1();
    const ValueBinding::Result r
        = binding(single ? kForm17ValueBoxes : kForm2ValueBoxes, name.constData()).store(m, text);
    QCOMPARE(int(r.outcome), outcome);
    QCOMPARE(r.aboveLimit, above);

    // Compared as text, so QString::number's default six significant digits apply: 16.6667,
    // 40.0005.
    const QHash<QString, QString> fields = {
        {"span", QString::number(m.dblSpanLength)},
        {"slope", QString::number(m.dblRoofSlope)},
        {"height", QString::number(m.dblPortalHeight)},
        {"heightText", m.strHeightText},
        {"rise", QString::number(m.dblRidgeRise)},
        {"riseEntered", QString::number(m.intRidgeRiseEntered)},
        {"spansFire", QString::number(m.intSpansFire)},
        {"spansTyped", QString::number(m.intSpansFireTyped)},
        {"spansDbl", QString::number(m.dblSpansFire)},
        {"left", QString::number(m.intSpansLeft)},
        {"leftEntered", QString::number(m.intSpansLeftEntered)},
        {"right", QString::number(m.intSpansRight)},
        {"rightEntered", QString::number(m.intSpansRightEntered)},
        {"load", QString::number(m.dblRoofLoad)},
        {"icUser", QString::number(m.dblInertiaColumnUser)},
        {"icTable", QString::number(m.dblInertiaColumnTable)},
        {"ibUser", QString::number(m.dblInertiaBeamUser)},
        {"ibTable", QString::number(m.dblInertiaBeamTable)},
    };
    // Each pair splits at its first '='; a field name absent from the map fails with that name as
    // the message.
    for (const QString& pair : expected.split(QLatin1Char(' '))) {
        const QString field = pair.section(QLatin1Char('='), 0, 0);
        QVERIFY2(fields.contains(field), qPrintable(field));
        QCOMPARE(fields.value(field), pair.section(QLatin1Char('='), 1));
    }
}

// Each row takes one input away from a complete record.
void TestSolidWebRules::nextRule_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("passes");
    // Captureless lambdas convert to the Change function pointer.
    QTest::newRow("complete") << Change([](Module1&) {}) << true;
    // These rows still pass because complete() keeps the entered markers at 1.
    QTest::newRow("flat roof and no cold spans still count")
        << Change([](Module1& m) { m.dblRidgeRise = 0, m.intSpansLeft = 0, m.intSpansRight = 0; }) << true;
    // Either position flag and either wall flag satisfies the rule.
    QTest::newRow("end compartment, parallel wall") << Change([](Module1& m) {
        m.intFireMiddle = 0, m.intFireEnd = 1, m.intWallPerpendicular = 0, m.intWallParallel = 1;
    }) << true;
    QTest::newRow("no span") << Change([](Module1& m) { m.dblSpanLength = 0; }) << false;
    QTest::newRow("f not entered") << Change([](Module1& m) { m.intRidgeRiseEntered = 0; }) << false;
    QTest::newRow("left not entered") << Change([](Module1& m) { m.intSpansLeftEntered = 0; }) << false;
    QTest::newRow("right not entered") << Change([](Module1& m) { m.intSpansRightEntered = 0; }) << false;
    QTest::newRow("no load") << Change([](Module1& m) { m.dblRoofLoad = 0; }) << false;
    QTest::newRow("no height") << Change([](Module1& m) { m.dblPortalHeight = 0; }) << false;
    QTest::newRow("no span in fire") << Change([](Module1& m) { m.intSpansFire = 0; }) << false;
    QTest::newRow("no position") << Change([](Module1& m) { m.intFireMiddle = 0; }) << false;
    QTest::newRow("no wall") << Change([](Module1& m) { m.intWallPerpendicular = 0; }) << false;
    QTest::newRow("no column inertia") << Change([](Module1& m) { m.dblInertiaColumnTable = 0; }) << false;
    QTest::newRow("no beam inertia") << Change([](Module1& m) { m.dblInertiaBeamUser = 0; }) << false;
}

void TestSolidWebRules::nextRule()
{
    QFETCH(Change, change);
    QFETCH(bool, passes);
    Module1 m = complete();
    change(m);
    QCOMPARE(solidWebNextAllowed(m), passes);
}

void TestSolidWebRules::cases_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("layoutFits");
    QTest::addColumn<int>("which"); // SolidWebCase
    QTest::addColumn<int>("position"); // FirePosition
    using C = SolidWebCase;
    using P = FirePosition;
    // The steep threshold is strict: exactly 10 % stays Computed, and 10.0001 is Steep.
    QTest::newRow("middle, slope exactly 10 %")
        << Change([](Module1& m) { m.dblRoofSlope = 10; }) << true << int(C::Computed) << int(P::Middle);
    QTest::newRow("middle, slope above 10 %")
        << Change([](Module1& m) { m.dblRoofSlope = 10.0001; }) << true << int(C::Steep) << int(P::Middle);
    // A parallel wall picks the Parallel case even at a 20 % slope.
    QTest::newRow("parallel wall wins over a steep roof")
        << Change([](Module1& m) { m.intWallParallel = 1, m.intWallPerpendicular = 0, m.dblRoofSlope = 20; })
        << true << int(C::Parallel) << int(P::Middle);
    QTest::newRow("no wall chosen") << Change([](Module1& m) { m.intWallPerpendicular = 0; }) << true
                                    << int(C::None) << int(P::Middle);
    // A middle compartment needs cold spans on both sides; with right at 0 the layout no longer
    // fits, but the case is unchanged.
    QTest::newRow("middle without a cold side")
        << Change([](Module1& m) { m.intSpansRight = 0; }) << false << int(C::Computed) << int(P::Middle);
    // An end compartment fits with cold spans on one side only; the base record's 2 and 3 on both
    // sides do not fit.
    QTest::newRow("end with cold spans on one side")
        << Change([](Module1& m) { m.intFireMiddle = 0, m.intFireEnd = 1, m.intSpansLeft = 0; }) << true
        << int(C::Computed) << int(P::End);
    QTest::newRow("end with cold spans on both sides")
        << Change([](Module1& m) { m.intFireMiddle = 0, m.intFireEnd = 1; }) << false << int(C::Computed)
        << int(P::End);
    // Without a position flag, firePosition gives None while the layout still fits.
    QTest::newRow("no position") << Change([](Module1& m) { m.intFireMiddle = 0; }) << true
                                 << int(C::Computed) << int(P::None);
}

void TestSolidWebRules::cases()
{
    QFETCH(Change, change);
    QFETCH(bool, layoutFits);
    QFETCH(int, which);
    QFETCH(int, position);
    Module1 m = complete();
    // The base is a middle compartment with 2 and 3 cold spans and a 5 % slope, so it is Computed.
    // The row's change is applied after it and overrides it.
    m.intSpansLeft = 2;
    m.intSpansRight = 3;
    m.dblRoofSlope = 5;
    change(m);
    QCOMPARE(solidWebLayoutFits(m), layoutFits);
    QCOMPARE(int(solidWebCase(m)), which);
    QCOMPARE(int(firePosition(m)), position);
}

// No application object: these rules run on the record alone, without widgets.
QTEST_APPLESS_MAIN(TestSolidWebRules)
#include "tst_solidweb_rules.moc"
