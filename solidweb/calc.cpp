#include "calc.h"

#include <cmath>
#include <limits>
#include <utility>

// Every formula below is evaluated left to right exactly as the method states
// it; the core library is built without fused multiply-add (it would change
// the last bits, which can decide a displayed half).

namespace {

constexpr double kMiddleModulus = 2100; // E x Ic in N m^2 with Ic in cm4: stiffness in N/m
constexpr double kEndModulus = 210000; // 100 times that: end-case stiffnesses are stored x 100

struct Frame {
    double L, H, f, Ic, Ib;

    double alpha() const { return (1 - f / (H * 0.6)) * ((f + H) * Ib / (L * Ic)); }

    // Lateral stiffness of one frame.
    double k(double alpha, double E) const
    {
        return 12 * alpha * E * Ic / ((alpha * 2 + 1) * (f + H) * (f + H) * (f + H));
    }

    // Stiffness of a part of two spans or more, c inside the one formula.
    double ck(double alpha, double c, double E) const
    {
        return alpha * c * 12 * E * Ic / ((alpha * 2 + 1) * (f + H) * (f + H) * (f + H));
    }
};

// Pull coefficient: 1.19 at 0 %, 1.16 at 5 %, 1.1 at 10 %; none outside 0..10 %.
bool pullCoefficient(double p, double& cp)
{
    if (p >= 0 && p <= 5) {
        cp = 1.19 - p * 0.006;
        return true;
    }
    if (p > 5 && p <= 10) {
        cp = 1.16 - (p - 5) * 0.012;
        return true;
    }
    return false;
}

// Push coefficient of an end compartment: 0.01 at 0 %, 0.011 at 5 %, 0.015 at 10 %.
bool pushCoefficient(double p, double& cth)
{
    if (p >= 0 && p <= 5) {
        cth = p * 0.0002 + 0.01;
        return true;
    }
    if (p > 5 && p <= 10) {
        cth = (p - 5) * 0.0008 + 0.011;
        return true;
    }
    return false;
}

// Stiffness of the part of `spans` spans beside the compartment: one frame's
// for one span, the series' for more, with the series coefficient in `c`;
// 0 for a part without spans. Records alpha and the stiffness of one frame
// (dblStiffnessK) on the way.
double partStiffness(Module1& m, const Frame& fr, Integer spans, double E, double& c)
{
    double K = 0;
    if (spans == 1) {
        m.dblAlpha = fr.alpha();
        K = fr.k(m.dblAlpha, E);
        m.dblStiffnessK = K;
    } else if (spans >= 2) {
        m.dblAlpha = fr.alpha();
        c = SolidWebSeriesCoefficient(m.dblAlpha, spans);
        K = fr.ck(m.dblAlpha, c, E);
        m.dblStiffnessK = K / c;
    }
    return K;
}

void middleCase(Module1& m, const Frame& fr)
{
    const double E = kMiddleModulus;
    pullCoefficient(m.dblRoofSlope, m.dblCp);

    // A compartment of three or more spans in the middle is computed as one of two.
    if (m.intSpansFire > 1)
        m.intSpansFire = 2;

    // 0 for a side without spans: the divisions below then fail.
    const double Kg = partStiffness(m, fr, m.intSpansLeft, E, m.dblCLeft);
    if (m.intSpansLeft >= 1)
        m.dblStiffnessLeft = Kg;

    const double Kd = partStiffness(m, fr, m.intSpansRight, E, m.dblCRight);
    if (m.intSpansRight >= 1)
        m.dblStiffnessRight = Kd;

    const double n = m.intSpansFire;
    const double cp = m.dblCp;
    const double q = m.dblRoofLoad;
    const double L = fr.L;
    // The quotient is rounded to a double before it becomes millimetres.
    m.dblPushDisplacementLeft = n * cp * q * L / Kg;
    m.dblPushDisplacementLeft = m.dblPushDisplacementLeft * 1000;
    m.dblPushDisplacementRight = n * cp * q * L / Kd;
    m.dblPushDisplacementRight = m.dblPushDisplacementRight * 1000;

    const double F = cp * q * L * n;
    m.dblPullForce = F;
    m.dblPullDisplacementLeft = F / Kg * 1000;
    m.dblPullDisplacementRight = F / Kd * 1000;
}

void endCase(Module1& m, const Frame& fr)
{
    const double E = kEndModulus;
    pushCoefficient(m.dblRoofSlope, m.dblCth);

    // The cold part lies on the side that has spans; the gable on the other.
    Integer spansCold = 0;
    if (m.intSpansRight == 0)
        spansCold = m.intSpansLeft;
    else if (m.intSpansLeft == 0)
        spansCold = m.intSpansRight;

    double K1 = 0, F = 0;
    const double K2 = partStiffness(m, fr, spansCold, E, m.dblCRight);
    if (spansCold >= 1)
        m.dblStiffnessRight = K2;

    const Integer n = m.intSpansFire;
    if (n >= 1) {
        m.dblAlpha = fr.alpha();
        const double k1 = fr.k(m.dblAlpha, E);
        m.dblStiffnessK = k1;
        if (n == 1) {
            K1 = k1 * 0.065;
        } else if (n == 2) {
            K1 = k1 * 0.13;
        } else {
            // The series runs up to the cold part's span count, not to n - 1.
            m.dblCLeft = SolidWebSeriesCoefficient(m.dblAlpha, spansCold);
            K1 = m.dblCLeft * 0.13 * k1;
        }
        m.dblStiffnessLeft = K1;

        pullCoefficient(m.dblRoofSlope, m.dblCp);
        if (n == 1)
            F = m.dblCp * 0.5 * m.dblRoofLoad * fr.L;
        else
            F = m.dblCp * m.dblRoofLoad * fr.L;
        m.dblPullForce = F;
    }

    const double Kt = K1 * K2 / (K1 + K2);
    m.dblEquivalentStiffness = Kt;

    // In metres: only the ratios Kt / K1 and Kt / K2 enter, so the factor 100 cancels.
    const double delta1 = n * Kt * m.dblCth * fr.L / K1; // at the gable
    const double delta2 = n * Kt * m.dblCth * fr.L / K2; // at the boundary with the cold part

    if (m.intSpansLeft == 0) {
        m.dblPushDisplacementLeft = delta1 * 1000;
        m.dblPushDisplacementRight = delta2 * 1000;
    } else if (m.intSpansRight == 0) {
        // Gable on the right: the Left variables describe the part at the left end.
        m.dblPushDisplacementLeft = delta2 * 1000;
        m.dblPushDisplacementRight = delta1 * 1000;
        std::swap(m.dblCLeft, m.dblCRight);
        std::swap(m.dblStiffnessLeft, m.dblStiffnessRight);
    }

    // K2 is 100 times the stiffness in N/m: x 100000 is / 100 then metres to mm.
    m.dblPullDisplacementLeft = F / K2 * 100000;
    m.dblPullDisplacementRight = 0;
}

} // namespace

void takeSolidWebResults(Module1& to, const Module1& from)
{
    for (double Module1::*figure : {&Module1::dblInertiaColumn, &Module1::dblCp, &Module1::dblCth,
             &Module1::dblAlpha, &Module1::dblCLeft, &Module1::dblCRight, &Module1::dblStiffnessK,
             &Module1::dblStiffnessLeft, &Module1::dblStiffnessRight, &Module1::dblEquivalentStiffness,
             &Module1::dblPullForce, &Module1::dblPushDisplacementLeft, &Module1::dblPushDisplacementRight,
             &Module1::dblPullDisplacementLeft, &Module1::dblPullDisplacementRight})
        to.*figure = from.*figure;
}

double SolidWebSeriesCoefficient(double alpha, Integer spans)
{
    // The counter and 2 x counter are 16-bit counts.
    if (spans > std::numeric_limits<Integer>::max() / 2)
        return std::numeric_limits<double>::quiet_NaN();
    double c = 1;
    for (Integer i = 2; i <= spans; ++i) {
        const Integer twice = Integer(2 * i);
        c = c + (alpha * 2 + 1) * i / ((alpha * twice + 1) * 2);
    }
    return c;
}

bool SolidWebSpansInMethod(const Module1& m)
{
    if (m.intSpansFire < 1)
        return false;
    if (m.intFireMiddle == 1)
        return m.intSpansLeft >= 1 && m.intSpansRight >= 1;
    if (m.intFireEnd == 1) {
        const bool leftCold = m.intSpansLeft >= 1 && m.intSpansRight == 0;
        const bool rightCold = m.intSpansRight >= 1 && m.intSpansLeft == 0;
        return leftCold || rightCold;
    }
    return false;
}

bool SolidWebResultsDefined(const Module1& m)
{
    if (!SolidWebSpansInMethod(m))
        return false;
    const auto stiffness = [](double k) { return std::isfinite(k) && k != 0; };
    if (!std::isfinite(m.dblAlpha) || !stiffness(m.dblStiffnessK) || !stiffness(m.dblStiffnessLeft)
        || !stiffness(m.dblStiffnessRight))
        return false;
    if (m.intFireMiddle != 1 && !stiffness(m.dblEquivalentStiffness))
        return false;
    // A slope outside the method has no coefficient: no figure means anything.
    if (m.dblCp == 0 || (m.intFireMiddle != 1 && m.dblCth == 0))
        return false;
    for (double v : {m.dblPushDisplacementLeft, m.dblPushDisplacementRight, m.dblPullForce,
             m.dblPullDisplacementLeft, m.dblPullDisplacementRight})
        if (!std::isfinite(v))
            return false;
    return true;
}

void CalculateSolidWebResults(Module1& m)
{
    const double Ic = m.dblInertiaColumnUser != 0 ? m.dblInertiaColumnUser : m.dblInertiaColumnTable;
    const double Ib = m.dblInertiaBeamUser != 0 ? m.dblInertiaBeamUser : m.dblInertiaBeamTable;
    m.dblInertiaColumn = Ic;
    const Frame frame{m.dblSpanLength, m.dblPortalHeight, m.dblRidgeRise, Ic, Ib};

    // Each run from its own inputs: a coefficient the case does not compute
    // is 0 ("1" for a c on the report, no coefficient for a slope outside
    // the method), never one of an earlier run, which the exchange of an end
    // compartment at the right end would otherwise move to the other side.
    m.dblCLeft = 0;
    m.dblCRight = 0;
    m.dblCp = 0;
    m.dblCth = 0;

    if (m.intFireMiddle == 1)
        middleCase(m, frame);
    else if (m.intFireEnd == 1)
        endCase(m, frame);
}
