// The lattice Next rule as a table: the one record that passes, and each
// condition broken in turn.

#include "core/program_state.h"
#include "lattice/rules.h"
#include "tests/support/coresupport.h"

#include <QtTest>

#include <functional>
#include <vector>

namespace {

// Middle compartment, two spans, every value given.
Module1 complete()
{
    Module1 m;
    setTypicalLatticeCompartment(m);
    return m;
}

} // namespace

class TestLatticeRules : public QObject {
    Q_OBJECT
private slots:
    void nextRule();
};

void TestLatticeRules::nextRule()
{
    // Each row gives a change applied to the complete record and whether the Next rule must then
    // allow it.
    struct Row {
        const char* name;
        std::function<void(Module1&)> change;
        bool allowed;
    };
    // Taken together, the rows show the following rule. Any nonzero roof load counts as given,
    // even a negative one. The wall must be perpendicular. The span count must run from 1 to 6. K2
    // is always needed, but K1 only when the middle flag is set without the end flag. Each of
    // L1..Ln must be nonzero, and spans beyond n are ignored.
    const std::vector<Row> rows = {
        {"everything given", [](Module1&) {}, true},
        {"no roof load", [](Module1& m) { m.dblRoofLoad = 0; }, false},
        {"negative roof load counts as given", [](Module1& m) { m.dblRoofLoad = -1; }, true},
        {"wall not chosen", [](Module1& m) { m.intWallPerpendicular = 0; }, false},
        {"wall parallel", [](Module1& m) { m.intWallPerpendicular = 0, m.intWallParallel = 1; }, false},
        {"no span count", [](Module1& m) { m.intSpansInFire = 0; }, false},
        {"negative span count", [](Module1& m) { m.intSpansInFire = -2; }, false},
        {"seven spans",
            [](Module1& m) {
                // The comma operator chains the assignments. Seven spans are refused even with L3
                // to L6 given, so the count alone decides.
                m.intSpansInFire = 7, m.dblSpanL3 = m.dblSpanL4 = m.dblSpanL5 = m.dblSpanL6 = 1;
            },
            false},
        {"no K2", [](Module1& m) { m.dblStiffnessK2 = 0; }, false},
        {"middle without K1", [](Module1& m) { m.dblStiffnessK1 = 0; }, false},
        {"end without K1", [](Module1& m) { m.dblStiffnessK1 = 0, m.intFireMiddle = 0, m.intFireEnd = 1; },
            true},
        {"end without K2", [](Module1& m) { m.dblStiffnessK2 = 0, m.intFireMiddle = 0, m.intFireEnd = 1; },
            false},
        {"no position, K1 given", [](Module1& m) { m.intFireMiddle = 0; }, false},
        {"both positions, no K1", [](Module1& m) { m.intFireEnd = 1, m.dblStiffnessK1 = 0; }, true},
        {"L1 missing", [](Module1& m) { m.dblSpanL1 = 0; }, false},
        {"L2 missing", [](Module1& m) { m.dblSpanL2 = 0; }, false},
        {"L3 beyond n is not looked at", [](Module1& m) { m.dblSpanL3 = 0, m.dblSpanL6 = 5; }, true},
        {"n 3 with L3 missing", [](Module1& m) { m.intSpansInFire = 3; }, false},
        {"n 6 with all six",
            [](Module1& m) {
                // Six spans with all six lengths pass, which makes 6 the largest count allowed.
                m.intSpansInFire = 6, m.dblSpanL3 = m.dblSpanL4 = m.dblSpanL5 = m.dblSpanL6 = 1;
            },
            true},
        {"n 6 without L6",
            [](Module1& m) { m.intSpansInFire = 6, m.dblSpanL3 = m.dblSpanL4 = m.dblSpanL5 = 1; }, false},
        {"negative span counts as given", [](Module1& m) { m.dblSpanL2 = -25000; }, true},
        {"n 1 needs L1 only", [](Module1& m) { m.intSpansInFire = 1, m.dblSpanL2 = 0; }, true},
    };
    // Every row starts from a fresh complete record, so one row's change never leaks into the
    // next.
    for (const Row& r : rows) {
        Module1 m = complete();
        r.change(m);
        // The row's name becomes the failure message, showing which condition misbehaved.
        QVERIFY2(latticeNextAllowed(m) == r.allowed, r.name);
    }
}

QTEST_GUILESS_MAIN(TestLatticeRules)
#include "tst_lattice_rules.moc"
