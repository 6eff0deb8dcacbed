// The solid-web calculation against the worked examples of the method, to
// the digits the examples give.

#include "core/program_state.h"
#include "core/numbers.h"
#include "solidweb/calc.h"
#include "tests/support/coresupport.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// One expected value: `decimals` < 0 means the stored double itself.
struct Expect {
    const char* name;
    // A pointer to a double member of Module1, so one list can check any result field through
    // m.*field.
    double Module1::*field;
    double value;
    // A value of 0 or more rounds the field half-to-even to that many places before comparing; a
    // negative value compares the raw double exactly.
    int decimals;
};

struct Case {
    const char* name;
    // Applied on top of typicalFrame(), after the stale values have been seeded.
    std::function<void(Module1&)> inputs;
    std::vector<Expect> expected;
    // Compared with intSpansFire after the calculation, which may overwrite the typed count.
    Integer spansFireAfter = -1; // -1: not checked
};

// Expands to a field's name as text and its member pointer, filling the first two members of
// Expect.
#define F(field) #field, &Module1::field

// Values an earlier run left behind, to see which ones a case keeps: only
// Kt, never a coefficient.
constexpr double kOldCLeft = -7, kOldCRight = -8, kOldCth = -9, kOldKt = -10, kOldCp = -11;

// L = 25000 mm, H = 10000 mm, f = 1250 mm as typed (p = 10 %), q = 6000 N/m,
// Ic = 57680 cm4 and Ib = 48200 cm4 from the section table.
Module1 typicalFrame()
{
    // The coefficients and Kt are seeded with negative values, so any expected 0 or new value
    // proves that this run wrote the field.
    Module1 m;
    setTypicalSolidWebFrame(m);
    m.dblCLeft = kOldCLeft;
    m.dblCRight = kOldCRight;
    m.dblCth = kOldCth;
    m.dblEquivalentStiffness = kOldKt;
    m.dblCp = kOldCp;
    return m;
}

void middle(Module1& m, Integer n, Integer left, Integer right)
{
    m.intFireMiddle = 1;
    m.intSpansFire = n;
    m.intSpansLeft = left;
    m.intSpansRight = right;
}

void end(Module1& m, Integer n, Integer left, Integer right)
{
    m.intFireEnd = 1;
    m.intSpansFire = n;
    m.intSpansLeft = left;
    m.intSpansRight = right;
}

// These are the expected results for a middle fire with n = 2, 2 spans on the left and 3 on the
// right. The push and pull displacements are equal on each side, and the pull force is pinned to
// the exact double the calculation produces.
const std::vector<Expect> kMiddle223 = {
    {F(dblInertiaColumn), 57680, -1}, {F(dblCp), 1.1, 1}, {F(dblAlpha), 0.2976985, 7},
    {F(dblCLeft), 1.7282278, 7}, {F(dblCRight), 2.5871407, 7}, {F(dblStiffnessK), 190491.72, 2},
    {F(dblStiffnessLeft), 329213.08, 2}, {F(dblStiffnessRight), 492828.89, 2},
    {F(dblPushDisplacementLeft), 1002.390, 3}, {F(dblPushDisplacementRight), 669.604, 3},
    {F(dblPullForce), 329999.99999999994, -1}, {F(dblPullDisplacementLeft), 1002.390, 3},
    {F(dblPullDisplacementRight), 669.604, 3}, {F(dblCth), 0, -1}, // no Cth in the middle
    {F(dblEquivalentStiffness), kOldKt, -1}, // the middle case never writes Kt
};

} // namespace

class TestSolidWebCalc : public QObject {
    Q_OBJECT
private slots:
    void workedExamples();
    void seriesCounterIs16Bit();
    void resultsDefined();
};

void TestSolidWebCalc::workedExamples()
{
    // In each end case, Kt equals left × right / (left + right). For example, 32921308.14 ×
    // 1238196.20 / 34159504.34 ≈ 1193314.70, and the push displacements split inversely to the
    // stiffnesses: 13.593 + 361.407 = 375.
    const std::vector<Case> cases = {
        {"middle, n 2, left 2, right 3", [](Module1& m) { middle(m, 2, 2, 3); }, kMiddle223, 2},
        {"middle, n 5 computed as 2", [](Module1& m) { middle(m, 5, 2, 3); }, kMiddle223, 2},
        {"end at the right end, n 1, left 2", [](Module1& m) { end(m, 1, 2, 0); },
            {
                {F(dblCth), 0.015, 3}, {F(dblCp), 1.1, 1}, {F(dblAlpha), 0.2976985, 7},
                {F(dblStiffnessK), 19049172.24, 2},
                // exchanged: the cold part K2 is on the left, the heated part K1 on the right
                {F(dblStiffnessLeft), 32921308.14, 2}, {F(dblStiffnessRight), 1238196.20, 2},
                {F(dblEquivalentStiffness), 1193314.70, 2}, {F(dblPushDisplacementLeft), 13.593, 3},
                {F(dblPushDisplacementRight), 361.407, 3}, {F(dblPullForce), 82499.99999999999, -1},
                {F(dblPullDisplacementLeft), 250.598, 3}, {F(dblPullDisplacementRight), 0, -1},
                {F(dblCLeft), 1.7282278, 7},
                {F(dblCRight), 0, -1}, // none for the heated part, whatever ran before
            },
            1},
        {"end at the right end, n 1, left 2, after a middle run with c on both sides",
            [](Module1& m) {
                // A full middle run leaves c on both sides before the end run, so the checks show
                // that dblCRight is reset to 0 rather than kept.
                middle(m, 2, 2, 3);
                CalculateSolidWebResults(m);
                m.intFireMiddle = 0;
                end(m, 1, 2, 0);
            },
            {{F(dblCLeft), 1.7282278, 7}, {F(dblCRight), 0, -1}, {F(dblCp), 1.1, 1}, {F(dblCth), 0.015, 3}},
            1},
        {"end at the left end, n 4, right 3", [](Module1& m) { end(m, 4, 0, 3); },
            {
                {F(dblCLeft), 2.5871407, 7},
                {F(dblCRight), 2.5871407, 7},
                {F(dblStiffnessRight), 49282888.52, 2},
                {F(dblStiffnessLeft), 6406775.51, 2},
                {F(dblEquivalentStiffness), 5669712.84, 2},
                {F(dblPushDisplacementLeft), 1327.434, 3},
                {F(dblPushDisplacementRight), 172.566, 3},
                {F(dblPullForce), 165000, 0},
                {F(dblPullDisplacementLeft), 334.802, 3},
                {F(dblPullDisplacementRight), 0, -1},
            },
            4},
        {"end at the right end, n 2, left 1: a cold part of one span", [](Module1& m) { end(m, 2, 1, 0); },
            {
                // K2 = k without c, K1 = 0.13 k; both exchanged to their sides
                {F(dblStiffnessK), 19049172.24, 2},
                {F(dblStiffnessLeft), 19049172.24, 2},
                {F(dblStiffnessRight), 2476392.39, 2},
                {F(dblEquivalentStiffness), 2191497.69, 2},
                {F(dblPushDisplacementLeft), 86.283, 3},
                {F(dblPushDisplacementRight), 663.717, 3},
                {F(dblPullForce), 165000, 0},
                {F(dblPullDisplacementLeft), 866.179, 3},
                // no c on either side, whatever ran before
                {F(dblCLeft), 0, -1},
                {F(dblCRight), 0, -1},
            },
            2},
        {"slope 0 %", [](Module1& m) { end(m, 1, 2, 0), m.dblRoofSlope = 0; },
            {{F(dblCp), 1.19, 2}, {F(dblCth), 0.01, 2}}},
        {"slope 5 % (first range)", [](Module1& m) { end(m, 1, 2, 0), m.dblRoofSlope = 5; },
            {{F(dblCp), 1.16, -1}, {F(dblCth), 0.011, 3}}},
        {"slope 10 % (second range)", [](Module1& m) { end(m, 1, 2, 0); },
            {{F(dblCp), 1.1, 2}, {F(dblCth), 0.015, 3}}},
        {"slope 10.0001 % has neither coefficient",
            [](Module1& m) { end(m, 1, 2, 0), m.dblRoofSlope = 10.0001; },
            {{F(dblCp), 0, -1}, {F(dblCth), 0, -1}}},
        {"negative slope has no Cp in the middle",
            [](Module1& m) { middle(m, 2, 2, 3), m.dblRoofSlope = -1; }, {{F(dblCp), 0, -1}}},
        {"middle, one span each side: no c, part stiffness is k", [](Module1& m) { middle(m, 1, 1, 1); },
            {
                {F(dblCLeft), 0, -1},
                {F(dblCRight), 0, -1},
                {F(dblStiffnessK), 190491.72, 2},
                {F(dblStiffnessLeft), 190491.72, 2},
                {F(dblStiffnessRight), 190491.72, 2},
            },
            1},
    };

    // Every case starts from a fresh frame, so no results carry over from one case to the next.
    // The failure message prints 17 significant digits so that an exact-double mismatch is
    // visible.
    for (const Case& c : cases) {
        Module1 m = typicalFrame();
        c.inputs(m);
        CalculateSolidWebResults(m);
        for (const Expect& e : c.expected) {
            const double actual = m.*e.field;
            const double shown = e.decimals < 0 ? actual : roundHalfEven(actual, e.decimals);
            QVERIFY2(shown == e.value,
                qPrintable(QStringLiteral("%1: %2 is %3, expected %4")
                               .arg(QLatin1String(c.name), QLatin1String(e.name))
                               .arg(actual, 0, 'g', 17)
                               .arg(e.value, 0, 'g', 17)));
        }
        if (c.spansFireAfter >= 0)
            QVERIFY2(m.intSpansFire == c.spansFireAfter, c.name);
        // intSpansFireTyped stays 0 even in the case where the calculation rewrites intSpansFire
        // from 5 to 2.
        QCOMPARE(m.intSpansFireTyped, Integer(0)); // never touched by the calculation
    }

    // Both sides of a middle compartment of one span each give the same results.
    Module1 m = typicalFrame();
    middle(m, 1, 1, 1);
    CalculateSolidWebResults(m);
    QCOMPARE(m.dblPushDisplacementLeft, m.dblPushDisplacementRight);
    QCOMPARE(m.dblPullDisplacementLeft, m.dblPullDisplacementRight);
}

void TestSolidWebCalc::seriesCounterIs16Bit()
{
    // A term count of 1 or less, including a negative one such as -4, gives exactly 1.0.
    QCOMPARE(SolidWebSeriesCoefficient(0.3, 1), 1.0);
    QCOMPARE(SolidWebSeriesCoefficient(0.3, -4), 1.0);
    // 16383 is the largest count that still gives a finite value; from 16384 on, the result is
    // NaN.
    QVERIFY(std::isfinite(SolidWebSeriesCoefficient(0.3, 16383)));
    QVERIFY(std::isnan(SolidWebSeriesCoefficient(0.3, 16384)));
    QVERIFY(std::isnan(SolidWebSeriesCoefficient(0.3, 32767)));
}

void TestSolidWebCalc::resultsDefined()
{
    struct Row {
        const char* name;
        std::function<void(Module1&)> inputs;
        bool defined;
    };
    // alpha = (1 - 0.9 / 0.6) x (1.9 x 1000 / (1.9 x 1000)) = -0.5: no stiffness at all.
    const auto alphaMinusHalf = [](Module1& m) {
        m.dblSpanLength = 1.9;
        m.dblPortalHeight = 1;
        m.dblRidgeRise = 0.9;
        m.dblInertiaColumnUser = 1000;
        m.dblInertiaBeamUser = 1000;
    };
    // The cases with 16383 and 16384 left spans mirror the series limit: the first is defined and
    // the second is not. A negative slope gives Cp 0, which also makes the results undefined.
    const std::vector<Row> rows = {
        {"middle 2/2/3", [](Module1& m) { middle(m, 2, 2, 3); }, true},
        {"end, cold part left", [](Module1& m) { end(m, 1, 2, 0); }, true},
        {"end, n 4, cold part right", [](Module1& m) { end(m, 4, 0, 3); }, true},
        {"middle, negative left count", [](Module1& m) { middle(m, 2, -1, 3); }, false},
        {"middle, negative n", [](Module1& m) { middle(m, -2, 2, 3); }, false},
        {"end without a cold part", [](Module1& m) { end(m, 1, 0, 0); }, false},
        {"end, negative n", [](Module1& m) { end(m, -1, 0, 3); }, false},
        {"middle, alpha -0.5", [&](Module1& m) { middle(m, 2, 2, 3), alphaMinusHalf(m); }, false},
        {"end, alpha -0.5", [&](Module1& m) { end(m, 2, 0, 1), alphaMinusHalf(m); }, false},
        {"ridge rise 0.6 H: alpha 0", [](Module1& m) { middle(m, 2, 1, 1), m.dblRidgeRise = 6; }, false},
        {"series beyond the 16-bit counter", [](Module1& m) { middle(m, 2, 16384, 1); }, false},
        {"longest series the counter allows", [](Module1& m) { middle(m, 2, 16383, 1); }, true},
        // No coefficient for a negative slope, and none kept from an earlier run.
        {"middle, negative slope", [](Module1& m) { middle(m, 2, 2, 3), m.dblRoofSlope = -1; }, false},
        {"end, negative slope", [](Module1& m) { end(m, 1, 2, 0), m.dblRoofSlope = -1; }, false},
    };
    for (const Row& r : rows) {
        Module1 m = typicalFrame();
        // Stiffnesses left by an earlier run must not pass for results.
        m.dblStiffnessK = m.dblStiffnessLeft = m.dblStiffnessRight = 1e6;
        m.dblEquivalentStiffness = 1e6;
        r.inputs(m);
        CalculateSolidWebResults(m);
        QVERIFY2(SolidWebResultsDefined(m) == r.defined, r.name);
    }
}

// A QCoreApplication is created without any GUI.
QTEST_GUILESS_MAIN(TestSolidWebCalc)
#include "tst_solidweb_calc.moc"
