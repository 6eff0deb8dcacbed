#include "rules.h"

#include "captions.h"

#include "core/program_state.h"
#include "core/translations.h"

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

void takeSolidWebInputs(Module1& to, const Module1& from)
{
    to.intWallPerpendicular = from.intWallPerpendicular;
    to.intWallParallel = from.intWallParallel;
    to.intFireMiddle = from.intFireMiddle;
    to.intFireEnd = from.intFireEnd;
    to.dblRoofLoad = from.dblRoofLoad;
    to.dblSpanLength = from.dblSpanLength;
    to.dblPortalHeight = from.dblPortalHeight;
    to.spanHeightFromSingleFrame = false; // span and height are this path's, in m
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

// The ridge rise and the cold-span counts are tested by their entry markers,
// since 0 is a valid value for them (flat roof, no cold compartment on that
// side).
bool solidWebNextAllowed(const Module1& m)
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

namespace {
// Shown as written in either language.
const char* const kSteepEndTwoSpans
    = "Le guide de calcul ne prend pas en compte de telles valeurs de pente de toiture.";
} // namespace

QString SolidWebResultsView::message(const Langues& table, double column) const
{
    if (fixedMessage)
        return QString::fromUtf8(fixedMessage);
    if (messageLine == 0)
        return {};
    return table.joined(messageLine, messageLines, column);
}

SolidWebResultsView solidWebResultsView(const Module1& m)
{
    SolidWebResultsView v;
    // The compartment layout must fit the position before anything else counts.
    if (!solidWebLayoutFits(m)) {
        v.messageLine = kForm3LayoutMessageLine;
        v.messageLines = 2;
        v.lastLine = kForm3LayoutMessageLine + 1;
        v.resultArea = false;
        v.hidden = {"Line2", "Line3", "Command3", "Command4"};
        return v;
    }
    if (solidWebCase(m) == SolidWebCase::Parallel) {
        v.messageLine = kForm3ParallelMessageLine;
        v.messageLines = 2;
        v.lastLine = kForm3GuideButtonLine;
        v.guideButton = true;
        v.resultArea = false;
        v.shown = {"Command4"};
        v.hidden = {"Line2", "Line3"};
        return v;
    }

    const bool steep = solidWebSteepRoof(m);
    if (steep)
        v.lastLine = kForm3SteepRoofLine;
    v.hidden = {"Command4"};
    const SolidWebResultBox push1{"Text1", &Module1::dblPushDisplacementLeft};
    const SolidWebResultBox push2{"Text2", &Module1::dblPushDisplacementRight};
    const SolidWebResultBox force{"Text3", &Module1::dblPullForce};
    const SolidWebResultBox pull1{"Text4", &Module1::dblPullDisplacementLeft};
    const SolidWebResultBox pull2{"Text5", &Module1::dblPullDisplacementRight};
    switch (firePosition(m)) {
    case FirePosition::Middle:
        v.shown = {"Image2"};
        v.hidden.insert(v.hidden.end(), {"Image3"});
        if (steep) {
            v.messageLine = kForm3SteepRoofLine;
            v.resultArea = false;
            v.hidden.insert(v.hidden.end(), {"Line2", "Line3"});
        } else {
            v.sketch = "Image2";
            v.sketchFile = "Form3/Image2.png";
        }
        v.boxes = {push1, push2, force, pull1, pull2};
        break;
    case FirePosition::End:
        // One pull displacement, without a side label; the heading rules stay.
        v.shown = {"Image3"};
        v.hidden.insert(v.hidden.end(), {"Image2", "Text5", "Label14", "Label13", "Label7(3)"});
        if (steep) {
            if (m.intSpansFire == 2)
                v.fixedMessage = kSteepEndTwoSpans;
            else
                v.messageLine = kForm3SteepRoofLine;
            v.resultArea = false;
        } else {
            v.sketch = "Image3";
            v.sketchFile = "Form3/Image3.png";
        }
        v.boxes = {push1, push2, force, pull1};
        break;
    case FirePosition::None:
        break;
    }
    return v;
}
