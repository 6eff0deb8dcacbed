#include "input.h"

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
        .onStored([](Module1& m, const QString&) { roofSlope(m); }),
    ValueBinding("txtHeight")
        .into(&Module1::dblPortalHeight)
        .per(1000)
        .warnAbove(kSolidWebHeightLimit, "lblHeightWarning")
        .onStored([](Module1& m, const QString& text) {
            m.strHeightText = text; // kept as typed for "Back"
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

void takeSolidWebInputs(Module1& to, const Module1& from)
{
    to.intWallPerpendicular = from.intWallPerpendicular;
    to.intWallParallel = from.intWallParallel;
    to.intFireMiddle = from.intFireMiddle;
    to.intFireEnd = from.intFireEnd;
    to.dblRoofLoad = from.dblRoofLoad;
    to.dblSpanLength = from.dblSpanLength;
    to.dblPortalHeight = from.dblPortalHeight;
    to.dblRidgeRise = from.dblRidgeRise;
    to.dblRoofSlope = from.dblRoofSlope;
    to.intSpansFire = from.intSpansFire;
    to.intSpansFireTyped = from.intSpansFireTyped;
    to.dblSpansFire = from.dblSpansFire;
    to.intSpansLeft = from.intSpansLeft;
    to.intSpansRight = from.intSpansRight;
    to.dblInertiaColumnUser = from.dblInertiaColumnUser;
    to.dblInertiaColumnTable = from.dblInertiaColumnTable;
    to.dblInertiaBeamUser = from.dblInertiaBeamUser;
    to.dblInertiaBeamTable = from.dblInertiaBeamTable;
    to.strColumnSection = from.strColumnSection;
    to.strBeamSection = from.strBeamSection;
    to.intRidgeRiseEntered = from.intRidgeRiseEntered;
    to.intSpansLeftEntered = from.intSpansLeftEntered;
    to.intSpansRightEntered = from.intSpansRightEntered;
    to.strColumnType = from.strColumnType;
    to.strBeamType = from.strBeamType;
    for (QString Module1::*text : {&Module1::strColumnH, &Module1::strColumnB, &Module1::strColumnTf,
             &Module1::strColumnTw, &Module1::strColumnR, &Module1::strBeamH, &Module1::strBeamB,
             &Module1::strBeamTf, &Module1::strBeamTw, &Module1::strBeamR, &Module1::strHeightText})
        to.*text = from.*text;
}
