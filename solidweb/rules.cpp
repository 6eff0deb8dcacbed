#include "rules.h"

#include "core/program_state.h"

namespace {
// p = 200 f / L in percent: the ridge rise over the half-span.
void roofSlope(Module1& m)
{
    m.dblRoofSlope = m.dblRidgeRise * 200 / m.dblSpanLength;
}
} // namespace

// Lengths are typed in mm and stored in m. The ridge rise and the cold-span
// counts keep their values when emptied: their markers say whether they count.
const ValueBindings kForm2ValueBoxes = {
    ValueBinding("txtLenght")
        .into(&Module1::dblSpanLength)
        .per(1000)
        .zeroIsEmpty()
        .warnAbove(kSolidWebSpanLimit, "lblSpanWarning")
        .onStored([](Module1& m, const QString&) {
            m.spanHeightFromSingleFrame = false;
            roofSlope(m);
        }),
    ValueBinding("txtHeight")
        .into(&Module1::dblPortalHeight)
        .per(1000)
        .warnAbove(kSolidWebHeightLimit, "lblHeightWarning")
        .onStored([](Module1& m, const QString& text) {
            m.strHeightText = text; // kept as typed for "Back"
            m.spanHeightFromSingleFrame = false;
        }),
    ValueBinding("Text1")
        .into(&Module1::dblRidgeRise)
        .per(1000)
        .marker(&Module1::intRidgeRiseEntered)
        .keepWhenEmptied()
        .then([](Module1& m) {
            if (m.dblSpanLength != 0)
                roofSlope(m);
        }),
    ValueBinding("Text7").into(&Module1::dblRoofLoad),
    // The typed copies of n keep their values when the box is emptied.
    ValueBinding("Text4").count(&Module1::intSpansFire).onStored([](Module1& m, const QString&) {
        m.intSpansFireTyped = m.intSpansFire;
        m.dblSpansFire = m.intSpansFire;
    }),
    ValueBinding("Text5")
        .count(&Module1::intSpansLeft)
        .marker(&Module1::intSpansLeftEntered)
        .keepWhenEmptied(),
    ValueBinding("Text6")
        .count(&Module1::intSpansRight)
        .marker(&Module1::intSpansRightEntered)
        .keepWhenEmptied(),
    // A typed inertia replaces the picked section's: only one of the two is non-zero.
    ValueBinding("Text2")
        .into(&Module1::dblInertiaColumnUser)
        .onStored([](Module1& m, const QString&) { m.dblInertiaColumnTable = 0; })
        .onEmptied([](Module1& m) { m.dblInertiaColumnTable = 0; }),
    ValueBinding("Text9")
        .into(&Module1::dblInertiaBeamUser)
        .onStored([](Module1& m, const QString&) { m.dblInertiaBeamTable = 0; })
        .onEmptied([](Module1& m) { m.dblInertiaBeamTable = 0; }),
};

// The ridge rise and the cold-span counts are tested by their entry markers,
// since 0 is a valid value for them (flat roof, no cold compartment on that
// side).
bool solidWebNextRule(const Module1& m)
{
    return m.dblSpanLength != 0 && m.intRidgeRiseEntered != 0 && m.intSpansLeftEntered != 0
        && m.intSpansRightEntered != 0 && m.dblRoofLoad != 0 && m.dblPortalHeight != 0 && m.intSpansFire != 0
        && (m.intFireMiddle == 1 || m.intFireEnd == 1)
        && (m.intWallPerpendicular == 1 || m.intWallParallel == 1)
        && (m.dblInertiaColumnTable != 0 || m.dblInertiaColumnUser != 0)
        && (m.dblInertiaBeamTable != 0 || m.dblInertiaBeamUser != 0);
}

bool solidWebLayoutFits(const Module1& m)
{
    const bool endWithBothSides = m.intFireEnd == 1 && m.intSpansLeft != 0 && m.intSpansRight != 0;
    const bool middleWithoutSide = m.intFireMiddle == 1 && (m.intSpansLeft == 0 || m.intSpansRight == 0);
    return !endWithBothSides && !middleWithoutSide;
}

bool solidWebSteepRoof(const Module1& m)
{
    return m.dblRoofSlope > kSteepRoofSlope;
}

FirePosition firePosition(const Module1& m)
{
    if (m.intFireMiddle == 1)
        return FirePosition::Middle;
    if (m.intFireEnd == 1)
        return FirePosition::End;
    return FirePosition::None;
}

SolidWebCase solidWebCase(const Module1& m)
{
    if (m.intWallParallel == 1)
        return SolidWebCase::Parallel;
    if (m.intWallPerpendicular == 1)
        return solidWebSteepRoof(m) ? SolidWebCase::Steep : SolidWebCase::Computed;
    return SolidWebCase::None;
}
