// The lattice-girder calculation against the worked examples of the method,
// to the digits the examples give, and what each case leaves untouched.

#include "core/numbers.h"
#include "core/program_state.h"
#include "lattice/calc.h"

#include <QtTest>

#include <array>
#include <functional>
#include <vector>

namespace {

// What an earlier run left in the outputs, so a case that must not write one
// shows it. Each differs from every value a case computes.
constexpr double kOldKt = -11, kOldD1 = -12, kOldD2 = -13, kOldF1 = -14, kOldF2 = 5000, kOldDmax1 = -16,
                 kOldDmax2 = -17, kOldK1 = 1000000;
// Seven is neither 0 nor 1, the values these cases expect the calculation to write to a flag. A
// flag still at 7 was not touched.
constexpr Integer kOldFlag = 7;

// Pairs a field's name with its member pointer, so one loop can read every listed double of a
// Module1 and name it in a failure.
struct DoubleField {
    const char* name;
    double Module1::*field;
};
struct IntegerField {
    const char* name;
    Integer Module1::*field;
};

// Stringizes the member and takes its address: F(dblSpanL1) gives {"dblSpanL1",
// &Module1::dblSpanL1}.
#define F(field)                                                                                             \
    {                                                                                                        \
#field, &Module1::field                                                                              \
    }

// Every number of the record the lattice path reads or writes, and the
// solid-web results next to them, which the lattice calculation never touches.
const DoubleField kDoubles[] = {
    F(dblRoofLoad),
    F(dblSpanL1),
    F(dblSpanL2),
    F(dblSpanL3),
    F(dblSpanL4),
    F(dblSpanL5),
    F(dblSpanL6),
    F(dblStiffnessK1),
    F(dblStiffnessK2),
    F(dblEquivalentStiffness),
    F(dblPushDisplacement1),
    F(dblPushDisplacement2),
    F(dblPullForce1),
    F(dblPullForce2),
    F(dblPullDisplacement1),
    F(dblPullDisplacement2),
    F(dblPullForce),
    F(dblPushDisplacementLeft),
    F(dblPushDisplacementRight),
    F(dblPullDisplacementLeft),
    F(dblPullDisplacementRight),
    F(dblStiffnessLeft),
    F(dblStiffnessRight),
};
// Picture flags are checked against each case's Flags. Every other integer here, inputs included,
// must keep the value it had before the run.
const IntegerField kIntegers[] = {
    F(intFireMiddle),
    F(intFireEnd),
    F(intSpansInFire),
    F(intWallPerpendicular),
    F(intInputPictureMiddle),
    F(intInputPictureEnd),
    F(intPushPictureMiddle),
    F(intPushPictureEnd),
    F(intPullPictureMiddleMulti),
    F(intPullPictureMiddleSingle),
    F(intPullPictureEndSingle),
    F(intPullPictureEndMulti),
};

// One expected write. `decimals` < 0: the stored double itself; otherwise the
// stored value rounded half to even at that many places.
struct Write {
    const char* name;
    double Module1::*field;
    double value;
    int decimals = -1;
    // What a box shows of it (0 decimals, halves to the even neighbour), where
    // the last bit of the result decides; empty: not checked.
    const char* shown = "";
};
// Unlike F, this expands to two bare initializers, so {W(x), v, d} fills the name, field, value
// and decimals of a Write.
#define W(field) #field, &Module1::field

// The six picture flags: push middle, push end, pull middle multi, pull middle
// single, pull end single, pull end multi; kOldFlag where the case keeps one.
using Flags = std::array<Integer, 6>;
constexpr Integer K = kOldFlag;

// A worked example: the inputs applied to an earlierRun record, the doubles it must write, and the
// six flags it must leave.
struct Case {
    const char* name;
    std::function<void(Module1&)> inputs;
    std::vector<Write> writes; // every double the case writes; all others keep their value
    Flags flags;
};

// A record after an earlier run: old outputs everywhere, the wall ticked.
Module1 earlierRun()
{
    // Sets every output the checks read to a distinct old value, so any unexpected write shows as
    // a changed number.
    Module1 m;
    m.intWallPerpendicular = 1;
    m.dblEquivalentStiffness = kOldKt;
    m.dblPushDisplacement1 = kOldD1;
    m.dblPushDisplacement2 = kOldD2;
    m.dblPullForce1 = kOldF1;
    // kOldF2 = 5000 is what a middle case that writes no F2 divides: 5000 x 1000 / 2000000 gives
    // 2.5.
    m.dblPullForce2 = kOldF2;
    m.dblPullDisplacement1 = kOldDmax1;
    m.dblPullDisplacement2 = kOldDmax2;
    // Equal to the K1 that middle() sets, so a case that leaves K1 alone keeps 1000000 whichever
    // of the two set it.
    m.dblStiffnessK1 = kOldK1;
    m.dblPullForce = -21;
    m.dblPushDisplacementLeft = -22;
    m.dblPushDisplacementRight = -23;
    m.dblPullDisplacementLeft = -24;
    m.dblPullDisplacementRight = -25;
    m.dblStiffnessLeft = -26;
    m.dblStiffnessRight = -27;
    // The input pictures are not among the six picture flags, so every case must leave them at 7.
    m.intInputPictureMiddle = kOldFlag;
    m.intInputPictureEnd = kOldFlag;
    for (Integer Module1::*flag : {&Module1::intPushPictureMiddle, &Module1::intPushPictureEnd,
             &Module1::intPullPictureMiddleMulti, &Module1::intPullPictureMiddleSingle,
             &Module1::intPullPictureEndSingle, &Module1::intPullPictureEndMulti})
        m.*flag = kOldFlag;
    return m;
}

// p = 10000 N/m, K1 = 1000000 N/m, K2 = 2000000 N/m, spans as given.
void middle(Module1& m, Integer n, std::array<double, 6> spans)
{
    // The expected equivalent stiffness in the middle cases equals K1 K2 / (K1 + K2): 1000000 x
    // 2000000 / 3000000 = 666666.67.
    m.intFireMiddle = 1;
    m.intSpansInFire = n;
    m.dblRoofLoad = 10000;
    m.dblStiffnessK1 = 1000000;
    m.dblStiffnessK2 = 2000000;
    m.dblSpanL1 = spans[0], m.dblSpanL2 = spans[1], m.dblSpanL3 = spans[2];
    m.dblSpanL4 = spans[3], m.dblSpanL5 = spans[4], m.dblSpanL6 = spans[5];
}

void end(Module1& m, Integer n, std::array<double, 6> spans)
{
    // Reuses middle(), so K1 is 1000000 going in. The end cases expect it replaced by a fraction
    // of K2: 0.2 x 2000000 = 400000 for n 1.
    middle(m, n, spans);
    m.intFireMiddle = 0;
    m.intFireEnd = 1;
}

// Middle, n = 1: p, K1 and K2 as above, L1 = 20000 mm; F2 is not written.
const std::vector<Write> kMiddleOneSpan = {
    {W(dblEquivalentStiffness), 666666.67, 2},
    {W(dblPushDisplacement1), 120, 9},
    {W(dblPushDisplacement2), 60, 9},
    {W(dblPullForce1), 290000},
    {W(dblPullDisplacement1), 290},
    {W(dblPullDisplacement2), 145},
};

// End, n = 1: p and K2 as above, L1 = 20000 mm; K1 becomes 0.2 K2.
const std::vector<Write> kEndOneSpan = {
    {W(dblStiffnessK1), 400000},
    {W(dblEquivalentStiffness), 333333.33, 2, "333333"},
    {W(dblPushDisplacement1), 150},
    {W(dblPushDisplacement2), 30},
    {W(dblPullForce1), 174000},
    {W(dblPullDisplacement1), 87},
};

} // namespace

class TestLatticeCalc : public QObject {
    Q_OBJECT
private slots:
    void workedExamples();
    void secondEndRunStoresTheSameK1();
};

void TestLatticeCalc::workedExamples()
{
    const std::vector<Case> cases = {
        {"middle, n 2",
            [](Module1& m) {
                // The spans sum to 45000, and the expected first push displacement is 0.006 of
                // that, 270, with the second half of it. F2 comes from L2: 362500.
                middle(m, 2, {20000, 25000, 0, 0, 0, 0});
            },
            {
                {W(dblEquivalentStiffness), 666666.67, 2, "666667"},
                {W(dblPushDisplacement1), 270, 9, "270"},
                {W(dblPushDisplacement2), 135, 9},
                {W(dblPullForce1), 290000},
                {W(dblPullForce2), 362500}, // from L2
                {W(dblPullDisplacement1), 290},
                {W(dblPullDisplacement2), 181.25, -1, "181"},
            },
            {1, 0, 1, 0, 0, 0}},
        {"middle, n 1: F2 kept, both pull displacements from F1",
            [](Module1& m) {
                // With one span, the pull middle single flag is set instead of multi. Both pull
                // displacements come from F1: 290000 x 1000 over K1 and over K2 gives 290 and 145.
                middle(m, 1, {20000, 0, 0, 0, 0, 0});
            },
            kMiddleOneSpan, {1, 0, 0, 1, 0, 0}},
        {"end, n 1: K1 = 0.2 K2",
            [](Module1& m) {
                end(m, 1, {20000, 0, 0, 0, 0, 0});
            },
            kEndOneSpan, {0, 1, 0, 0, 1, 0}},
        {"end, n 3: K1 = 0.3 K2, F from L3",
            [](Module1& m) {
                // K1 = 0.3 x 2000000 = 600000 gives Kt = 600000 x 2000000 / 2600000 = 461538.46;
                // F1 comes from L3 = 30000.
                end(m, 3, {20000, 25000, 30000, 0, 0, 0});
            },
            {
                {W(dblStiffnessK1), 600000}, {W(dblEquivalentStiffness), 461538.46, 2},
                {W(dblPushDisplacement1), 519.23, 2, "519"}, {W(dblPushDisplacement2), 155.77, 2, "156"},
                {W(dblPullForce1), 435000},
                {W(dblPullDisplacement1), 217.5, -1, "218"}, // exactly: the window shows the even 218
            },
            {0, 1, 0, 0, 0, 1}},
        {"middle, n 4 with a gap: the last span is L4",
            [](Module1& m) {
                // L3 is 0, but n 4 still takes L4 as the last span: F2 = 435000 and dmax2 = 435000
                // x 1000 / 2000000 = 217.5.
                middle(m, 4, {20000, 25000, 0, 30000, 0, 0});
            },
            {
                {W(dblEquivalentStiffness), 666666.67, 2},
                {W(dblPushDisplacement1), 450, 9}, // S = 75000
                {W(dblPushDisplacement2), 225, 9},
                {W(dblPullForce1), 290000},
                {W(dblPullForce2), 435000},
                {W(dblPullDisplacement1), 290},
                {W(dblPullDisplacement2), 217.5},
            },
            {1, 0, 1, 0, 0, 0}},
        {"middle, span sum over all six whatever n",
            [](Module1& m) {
                // n is 1, but L6 still enters the span sum of 45000, so the push displacements
                // match the n 2 case.
                middle(m, 1, {20000, 0, 0, 0, 0, 25000});
            },
            {
                {W(dblEquivalentStiffness), 666666.67, 2},
                {W(dblPushDisplacement1), 270, 9},
                {W(dblPushDisplacement2), 135, 9},
                {W(dblPullForce1), 290000},
                {W(dblPullDisplacement1), 290},
                {W(dblPullDisplacement2), 145},
            },
            {1, 0, 0, 1, 0, 0}},
        {"middle, n 2 without a last span: F2 kept, dmax2 from it",
            [](Module1& m) {
                // L2 = 0, so F2 keeps kOldF2, and the second pull displacement is computed from
                // that old value.
                middle(m, 2, {20000, 0, 0, 0, 0, 0});
            },
            {
                {W(dblEquivalentStiffness), 666666.67, 2}, {W(dblPushDisplacement1), 120, 9},
                {W(dblPushDisplacement2), 60, 9}, {W(dblPullForce1), 290000}, {W(dblPullDisplacement1), 290},
                {W(dblPullDisplacement2), 2.5}, // 5000 x 1000 / 2000000
            },
            {1, 0, 1, 0, 0, 0}},
        {"end, n 2 without a last span: F kept, dmax from it",
            [](Module1& m) {
                // F1 keeps kOldF1 = -14, while the end case still writes K1, Kt and both push
                // displacements.
                end(m, 2, {20000, 0, 0, 0, 0, 0});
            },
            {
                {W(dblStiffnessK1), 600000}, {W(dblEquivalentStiffness), 461538.46, 2},
                {W(dblPushDisplacement1), 138.46, 2}, {W(dblPushDisplacement2), 41.54, 2},
                {W(dblPullDisplacement1), -0.007}, // -14 x 1000 / 2000000
            },
            {0, 1, 0, 0, 0, 1}},
        {"end, n 6: the last span is L6",
            [](Module1& m) {
                // The span sum is 35000. L6 = 10000 gives F1 = 145000 and dmax1 = 145000 x 1000 /
                // 2000000 = 72.5.
                end(m, 6, {5000, 5000, 5000, 5000, 5000, 10000});
            },
            {
                {W(dblStiffnessK1), 600000},
                {W(dblEquivalentStiffness), 461538.46, 2},
                {W(dblPushDisplacement1), 242.31, 2}, // S = 35000
                {W(dblPushDisplacement2), 72.69, 2},
                {W(dblPullForce1), 145000},
                {W(dblPullDisplacement1), 72.5},
            },
            {0, 1, 0, 0, 0, 1}},
        {"middle, n 0: push only",
            [](Module1& m) {
                // n 0 writes only Kt and the push displacements. The push flags are set, but the
                // four pull flags stay 7.
                middle(m, 0, {20000, 25000, 0, 0, 0, 0});
            },
            {
                {W(dblEquivalentStiffness), 666666.67, 2},
                {W(dblPushDisplacement1), 270, 9},
                {W(dblPushDisplacement2), 135, 9},
            },
            {1, 0, K, K, K, K}},
        {"middle, negative n: push only",
            [](Module1& m) {
                middle(m, -3, {20000, 0, 0, 0, 0, 0});
            },
            {
                {W(dblEquivalentStiffness), 666666.67, 2},
                {W(dblPushDisplacement1), 120, 9},
                {W(dblPushDisplacement2), 60, 9},
            },
            {1, 0, K, K, K, K}},
        {"end, n 0: the push flags only",
            [](Module1& m) {
                // No double is written, not even K1, which keeps the 1000000 that middle() put
                // there.
                end(m, 0, {20000, 0, 0, 0, 0, 0});
            },
            {}, {0, 1, K, K, K, K}},
        {"neither position: nothing written",
            [](Module1& m) {
                // The comma runs middle() first and then clears the middle flag, leaving neither
                // position set.
                middle(m, 2, {20000, 25000, 0, 0, 0, 0}), m.intFireMiddle = 0;
            },
            {}, {K, K, K, K, K, K}},
        {"middle flag 2 is not the middle: end case",
            [](Module1& m) {
                // Only a middle flag of 1 selects the middle case; 2 falls through to the end
                // case.
                end(m, 1, {20000, 0, 0, 0, 0, 0}), m.intFireMiddle = 2;
            },
            kEndOneSpan, {0, 1, 0, 0, 1, 0}},
        {"both positions: middle case",
            [](Module1& m) {
                // With both flags set, the middle case wins, giving the same writes and flags as
                // the one-span middle row.
                middle(m, 1, {20000, 0, 0, 0, 0, 0}), m.intFireEnd = 1;
            },
            kMiddleOneSpan, {1, 0, 0, 1, 0, 0}},
    };

    for (const Case& c : cases) {
        // Each case starts from a fresh record. The copy made after the inputs is what unwritten
        // fields are compared against.
        Module1 before = earlierRun();
        c.inputs(before);
        Module1 m = before;
        CalculateLatticeResults(m);

        for (const DoubleField& f : kDoubles) {
            const double actual = m.*f.field;
            const Write* write = nullptr;
            // The loop does not stop at a match, so if a field were listed twice, the last Write
            // would count.
            for (const Write& w : c.writes)
                if (w.field == f.field)
                    write = &w;
            const double expected = write ? write->value : before.*f.field;
            // The comparison is exact, so the rounded value must be the very double written as the
            // literal; Kt rounded to 2 places must equal 666666.67.
            const double compared
                = write && write->decimals >= 0 ? roundHalfEven(actual, write->decimals) : actual;
            QVERIFY2(compared == expected,
                qPrintable(QStringLiteral("%1: %2 is %3, expected %4%5")
                               .arg(QLatin1String(c.name), QLatin1String(f.name))
                               .arg(actual, 0, 'g', 17)
                               .arg(expected, 0, 'g', 17)
                               .arg(write ? QString() : QStringLiteral(" (kept)"))));
            // The box check uses the unrounded value: 217.5 must show 218, and 181.25 must show
            // 181.
            if (write && *write->shown) {
                const QString shown = formatRounded(actual, 0, QLocale::c());
                QVERIFY2(shown == QLatin1String(write->shown),
                    qPrintable(QStringLiteral("%1: %2 shows %3, expected %4")
                                   .arg(QLatin1String(c.name), QLatin1String(f.name), shown,
                                       QLatin1String(write->shown))));
            }
        }
        // Same order as Flags, so index i links a flag field to c.flags[i].
        const Integer Module1::*const pictureFlags[6]
            = {&Module1::intPushPictureMiddle, &Module1::intPushPictureEnd,
                &Module1::intPullPictureMiddleMulti, &Module1::intPullPictureMiddleSingle,
                &Module1::intPullPictureEndSingle, &Module1::intPullPictureEndMulti};
        for (const IntegerField& f : kIntegers) {
            Integer expected = before.*f.field;
            for (int i = 0; i < 6; ++i)
                if (pictureFlags[i] == f.field)
                    expected = c.flags[i];
            QVERIFY2(m.*f.field == expected,
                qPrintable(QStringLiteral("%1: %2 is %3, expected %4")
                               .arg(QLatin1String(c.name), QLatin1String(f.name))
                               .arg(m.*f.field)
                               .arg(expected)));
        }
    }
}

void TestLatticeCalc::secondEndRunStoresTheSameK1()
{
    Module1 m = earlierRun();
    end(m, 3, {20000, 25000, 30000, 0, 0, 0});
    CalculateLatticeResults(m);
    const Module1 once = m;
    // After one end run, K1 holds 600000. A second run over that record must store the same K1 and
    // results, so K1 is not scaled again from its own stored value.
    CalculateLatticeResults(m);
    QCOMPARE(m.dblStiffnessK1, once.dblStiffnessK1);
    QCOMPARE(m.dblEquivalentStiffness, once.dblEquivalentStiffness);
    QCOMPARE(m.dblPullDisplacement1, once.dblPullDisplacement1);
    QCOMPARE(m.dblPushDisplacement1, once.dblPushDisplacement1);
}

QTEST_GUILESS_MAIN(TestLatticeCalc)
#include "tst_lattice_calc.moc"
