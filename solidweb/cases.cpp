/*
 * Decides from the record alone which solid-web case applies and what the results window shows of
 * it. `solidWebResultsView` checks the compartment layout first, then a parallel wall, then the
 * fire position together with the roof slope, returning at the first case that settles the view.
 * The returned view lists table lines, controls to show or hide, a sketch and the result boxes;
 * its `message` later turns it into text.
 */
#include "cases.h"

#include "captions.h"

#include "core/program_state.h"
#include "core/translations.h"

bool solidWebLayoutFits(const Module1& m)
{
    // Example: a middle fire with no cold spans on the left makes `middleWithoutSide` true, so the
    // layout does not fit.
    const bool endWithBothSides = m.intFireEnd == 1 && m.intSpansLeft != 0 && m.intSpansRight != 0;
    const bool middleWithoutSide = m.intFireMiddle == 1 && (m.intSpansLeft == 0 || m.intSpansRight == 0);
    return !endWithBothSides && !middleWithoutSide;
}

bool solidWebSteepRoof(const Module1& m)
{
    // Strict comparison: a slope of exactly 10 is not steep.
    return m.dblRoofSlope > kSteepRoofSlope;
}

FirePosition firePosition(const Module1& m)
{
    // If both flags are 1, the middle wins.
    if (m.intFireMiddle == 1)
        return FirePosition::Middle;
    if (m.intFireEnd == 1)
        return FirePosition::End;
    return FirePosition::None;
}

SolidWebCase solidWebCase(const Module1& m)
{
    // A parallel wall wins over a perpendicular one; the slope only matters for a perpendicular
    // wall.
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
    // A fixed text takes precedence over any table line.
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
        // Appends to the `Command4` already hidden above.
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
        // `boxes` stays empty and the result area stays shown.
        break;
    }
    return v;
}
