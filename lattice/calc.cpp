/*
 * Computes the push and pull results of a lattice-girder compartment into the record.
 * CalculateLatticeResults sends a middle compartment to middleCase and an end one to endCase. Each
 * sets its picture flags, derives the pull figures from the roof load and spans, and derives the
 * push figures from the span sum and the series stiffness of K1 and K2. takeLatticeResults then
 * copies those figures between records.
 */
#include "calc.h"

// Every formula below is evaluated left to right exactly as the method states
// it; the core library is built without fused multiply-add (it would change
// the last bits, which can decide a displayed half).

namespace {

// Span sum over all six span variables, L2 first as the method adds them.
double spanSum(const Module1& m)
{
    return m.dblSpanL2 + m.dblSpanL1 + m.dblSpanL3 + m.dblSpanL4 + m.dblSpanL5 + m.dblSpanL6;
}

// The last span: the first of L6 down to L2 that is not 0. L1 never counts.
bool lastSpan(const Module1& m, double& last)
{
    // Example: L1 to L3 of 5000, 6000 and 7000 with the rest 0 give 7000. With L2 to L6 all 0 it
    // returns false and leaves last as the caller set it.
    for (double span : {m.dblSpanL6, m.dblSpanL5, m.dblSpanL4, m.dblSpanL3, m.dblSpanL2}) {
        if (span != 0) {
            last = span;
            return true;
        }
    }
    return false;
}

void setPullFlags(Module1& m, Integer middleMulti, Integer middleSingle, Integer endSingle, Integer endMulti)
{
    m.intPullPictureMiddleMulti = middleMulti;
    m.intPullPictureMiddleSingle = middleSingle;
    m.intPullPictureEndSingle = endSingle;
    m.intPullPictureEndMulti = endMulti;
}

void middleCase(Module1& m)
{
    m.intPushPictureMiddle = 1;
    m.intPushPictureEnd = 0;

    const Integer n = m.intSpansInFire;
    const double p = m.dblRoofLoad;
    const double K1 = m.dblStiffnessK1;
    const double K2 = m.dblStiffnessK2;
    // With n below 1 neither pull flags nor pull figures are written; only the push figures below
    // are.
    if (n == 1) {
        setPullFlags(m, 0, 1, 0, 0);
        // Example: p = 2 and L1 = 6000 give 2 × 1.45 × 6000 / 1000 = 17.4; with K1 = 1e6 the
        // displacement is 17.4 × 1000 / 1e6 = 0.0174.
        m.dblPullForce1 = p * 1.45 * m.dblSpanL1 / 1000;
        m.dblPullDisplacement1 = m.dblPullForce1 * 1000 / K1;
        m.dblPullDisplacement2 = m.dblPullForce1 * 1000 / K2;
    } else if (n >= 2) {
        setPullFlags(m, 1, 0, 0, 0);
        m.dblPullForce1 = p * 1.45 * m.dblSpanL1 / 1000;
        double last = 0;
        // When L2 to L6 are all 0 this is skipped, so dblPullForce2 keeps its earlier value and
        // that value feeds the displacement below.
        if (lastSpan(m, last))
            m.dblPullForce2 = p * 1.45 * last / 1000;
        m.dblPullDisplacement1 = m.dblPullForce1 * 1000 / K1;
        m.dblPullDisplacement2 = m.dblPullForce2 * 1000 / K2;
    }

    const double S = spanSum(m);
    // Kt / K1 + Kt / K2 = 1, so the two push displacements split 0.009 × S in inverse ratio of the
    // stiffnesses. K1 = K2 = 1e6 and S = 12000 give Kt = 5e5 and 54 each. K1 and K2 both 0 make Kt
    // not finite.
    const double Kt = K2 * K1 / (K2 + K1);
    m.dblEquivalentStiffness = Kt;
    m.dblPushDisplacement1 = Kt * 0.009 / K1 * S;
    m.dblPushDisplacement2 = Kt * 0.009 / K2 * S;
}

void endCase(Module1& m)
{
    m.intPushPictureEnd = 1;
    m.intPushPictureMiddle = 0;

    const Integer n = m.intSpansInFire;
    const double p = m.dblRoofLoad;
    const double K2 = m.dblStiffnessK2;
    if (n == 1) {
        // Replaces the record's K1 with the derived stiffness; Kt below is built from it.
        m.dblStiffnessK1 = K2 * 0.2;
        const double K1 = m.dblStiffnessK1;
        setPullFlags(m, 0, 0, 1, 0);
        const double L1 = m.dblSpanL1;
        // One span uses L1 alone: L1 = 6000 gives 45 and 9.
        m.dblPushDisplacement1 = L1 * 0.0075;
        m.dblPushDisplacement2 = L1 * 0.0015;
        m.dblPullForce1 = p * 0.87 * L1 / 1000;
        m.dblPullDisplacement1 = m.dblPullForce1 * 1000 / K2;
        m.dblEquivalentStiffness = K2 * K1 / (K2 + K1);
    } else if (n >= 2) {
        m.dblStiffnessK1 = K2 * 0.3;
        const double K1 = m.dblStiffnessK1;
        setPullFlags(m, 0, 0, 0, 1);
        m.dblEquivalentStiffness = K2 * K1 / (K2 + K1);
        const double S = spanSum(m);
        // These are the middle formulas with K1 = 0.3 K2, since Kt / K1 = 1 / 1.3 and Kt / K2 =
        // 0.3 / 1.3. Example: S = 13000 gives 117 / 1.3 = 90 and 35.1 / 1.3 = 27.
        m.dblPushDisplacement1 = S * 0.009 / 1.3;
        m.dblPushDisplacement2 = S * 0.009 * 0.3 / 1.3;
        double last = 0;
        if (lastSpan(m, last))
            m.dblPullForce1 = p * 1.45 * last / 1000;
        m.dblPullDisplacement1 = m.dblPullForce1 * 1000 / K2;
    }
}

} // namespace

void CalculateLatticeResults(Module1& m)
{
    // Middle is tested first, so it wins when both flags are 1.
    if (m.intFireMiddle == 1)
        middleCase(m);
    else if (m.intFireEnd == 1)
        endCase(m);
}

void takeLatticeResults(Module1& to, const Module1& from)
{
    // Seven result figures, then six picture flags, are copied by pointer to member; inputs are
    // not, including the K1 that endCase replaces.
    for (double Module1::*figure : {&Module1::dblEquivalentStiffness, &Module1::dblPushDisplacement1,
             &Module1::dblPushDisplacement2, &Module1::dblPullForce1, &Module1::dblPullForce2,
             &Module1::dblPullDisplacement1, &Module1::dblPullDisplacement2})
        to.*figure = from.*figure;
    for (Integer Module1::*flag : {&Module1::intPushPictureMiddle, &Module1::intPushPictureEnd,
             &Module1::intPullPictureMiddleMulti, &Module1::intPullPictureMiddleSingle,
             &Module1::intPullPictureEndSingle, &Module1::intPullPictureEndMulti})
        to.*flag = from.*flag;
}
