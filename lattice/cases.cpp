/*
 * Decides the lattice case from the record and, for the results and report windows, which controls
 * to show or hide, which sketches to load and which record value each box shows.
 * latticeResultsLayout works from the case alone. latticeReportLayout and the sketch functions
 * read the picture flags that CalculateLatticeResults and Form11 leave in the record.
 * latticeHasResults walks both layouts, so a box added to either joins its finiteness check.
 */
#include "cases.h"

#include <cmath>

// Example: a parallel wall wins over any position, and a middle compartment with n = 0 or a
// negative n gives MiddleNoSpan.
LatticeCase latticeCase(const Module1& m)
{
    if (m.intWallParallel == 1)
        return LatticeCase::ParallelWall;
    const Integer n = m.intSpansInFire;
    if (m.intFireMiddle == 1)
        return n == 1 ? LatticeCase::MiddleOneSpan
            : n >= 2  ? LatticeCase::MiddleSpans
                      : LatticeCase::MiddleNoSpan;
    if (m.intFireEnd == 1)
        return n == 1 ? LatticeCase::EndOneSpan : n >= 2 ? LatticeCase::EndSpans : LatticeCase::EndNoSpan;
    return LatticeCase::NoPosition;
}

bool latticeHasResults(const Module1& m)
{
    // Boxes not marked shown are skipped: for a middle compartment with n = 1, the report's hidden
    // Text6(0) leaves dblPullForce2 out. The report layout's five unconditional boxes count in
    // every case, ParallelWall and NoPosition included.
    for (const LatticeLayout& layout : {latticeResultsLayout(latticeCase(m)), latticeReportLayout(m)})
        for (const LatticeResultBox& box : layout.boxes)
            if (box.shown && !std::isfinite(m.*box.value))
                return false;
    return true;
}

// Every sketch and the middle case's second-pull controls; each case shows its own again through
// shown and its sketch names.
const std::vector<const char*> kForm12HiddenAtStart = {
    "Image1",
    "Image2",
    "Image6",
    "Image7",
    "Image8",
    "Image9",
    "Label9(1)",
    "Label12(1)",
    "Label10(1)",
    "Label12(0)",
    "Text6",
    "Text5",
    "Label7(3)",
    "Label6(1)",
    "Label5(1)",
};

// All results-window boxes are shown by default; boxes gives the fill order, pull first for middle
// cases and push first for end cases.
LatticeLayout latticeResultsLayout(LatticeCase c)
{
    const LatticeResultBox d1{"Text1", &Module1::dblPushDisplacement1};
    const LatticeResultBox d2{"Text2", &Module1::dblPushDisplacement2};
    const LatticeResultBox f1{"Text3", &Module1::dblPullForce1};
    const LatticeResultBox f2{"Text6", &Module1::dblPullForce2};
    const LatticeResultBox dmax1{"Text4", &Module1::dblPullDisplacement1};
    const LatticeResultBox dmax2{"Text5", &Module1::dblPullDisplacement2};

    LatticeLayout l;
    switch (c) {
    case LatticeCase::MiddleOneSpan:
        l.pushSketch = "Image1";
        l.pullSketch = "Image7";
        l.shown = {"Label7(3)", "Label6(1)", "Label5(1)", "Text5"};
        l.hidden = {"Label13"};
        l.boxes = {f1, dmax1, dmax2, d1, d2};
        break;
    case LatticeCase::MiddleSpans:
        l.pushSketch = "Image1";
        l.pullSketch = "Image6";
        l.shown = {"Label9(1)", "Label12(1)", "Label10(1)", "Text6", "Label12(0)", "Label7(3)", "Label6(1)",
            "Label5(1)", "Text5"};
        l.hidden = {"Label13"};
        l.boxes = {f1, f2, dmax1, dmax2, d1, d2};
        break;
    // No pull sketch or pull box, since middleCase writes no pull figure for n below 1.
    case LatticeCase::MiddleNoSpan:
        l.pushSketch = "Image1";
        l.boxes = {d1, d2};
        break;
    case LatticeCase::EndOneSpan:
        l.pushSketch = "Image2";
        l.pullSketch = "Image8";
        // Text5 and Text6 stay hidden from the start list: endCase writes a single pull force and
        // displacement.
        l.boxes = {d1, d2, f1, dmax1};
        break;
    case LatticeCase::EndSpans:
        l.pushSketch = "Image2";
        l.pullSketch = "Image9";
        l.boxes = {d1, d2, f1, dmax1};
        break;
    case LatticeCase::EndNoSpan:
        // The four boxes show what the record holds from an earlier calculation.
        l.pushSketch = "Image2";
        l.boxes = {d1, d2, f1, dmax1};
        break;
    case LatticeCase::ParallelWall:
    case LatticeCase::NoPosition:
        break;
    }
    return l;
}

const std::vector<const char*> kForm13HiddenAtStart = {
    "Label12(0)",
    "Label12(1)",
    "Label9(1)",
    "Label10(1)",
    "Text6(0)",
    "Label5(8)",
    "Label6(6)",
    "Text5(3)",
    "Label7(10)",
};

LatticeLayout latticeReportLayout(const Module1& m)
{
    LatticeLayout l;
    const bool middle = m.intFireMiddle == 1;
    const Integer n = m.intSpansInFire;
    // Example: middle with n = 1 gives secondEnd only, and n = 3 gives both. An end compartment
    // gives neither and leaves shown and hidden empty.
    const bool secondEnd = middle && n >= 1;
    const bool secondForce = middle && n > 1;
    if (secondForce)
        l.shown = {"Label12(0)", "Label12(1)", "Label9(1)", "Label10(1)", "Text6(0)"};
    if (secondEnd) {
        // Appended, so with n >= 2 both groups show.
        l.shown.insert(l.shown.end(), {"Label5(8)", "Label6(6)", "Text5(3)", "Label7(10)"});
        l.hidden = {"Label13"};
    }

    // Sketches follow the flags in the record, not the case, so they reflect the last calculation
    // that set them.
    switch (latticePushSketch(m)) {
    case LatticePushSketch::Middle:
        l.pushSketch = "Image1(1)";
        break;
    case LatticePushSketch::End:
        l.pushSketch = "Image2(1)";
        break;
    case LatticePushSketch::None:
        break;
    }
    switch (latticePullSketch(m)) {
    case LatticePullSketch::MiddleMulti:
        l.pullSketch = "Image6";
        break;
    case LatticePullSketch::MiddleSingle:
        l.pullSketch = "Image7";
        break;
    case LatticePullSketch::EndSingle:
        l.pullSketch = "Image8";
        break;
    case LatticePullSketch::EndMulti:
        l.pullSketch = "Image9";
        break;
    case LatticePullSketch::None:
        break;
    }

    // All seven boxes are filled in every case; the two flags only decide whether the second
    // displacement and second force show.
    l.boxes = {
        {"Text5(1)", &Module1::dblEquivalentStiffness},
        {"Text1(1)", &Module1::dblPushDisplacement1},
        {"Text2(1)", &Module1::dblPushDisplacement2},
        {"Text4(2)", &Module1::dblPullDisplacement1},
        {"Text5(3)", &Module1::dblPullDisplacement2, secondEnd},
        {"Text3(1)", &Module1::dblPullForce1},
        {"Text6(0)", &Module1::dblPullForce2, secondForce},
    };
    return l;
}

int latticeSpanRows(const Module1& m)
{
    const Integer n = m.intSpansInFire;
    // Example: n = 0 gives 0, n = 4 gives 4, n = 9 gives 6.
    return n < 1 ? 0 : n > 6 ? 6 : n;
}

LatticePushSketch latticePushSketch(const Module1& m)
{
    // The order of the tests decides only when more than one flag is 1.
    if (m.intPushPictureMiddle == 1)
        return LatticePushSketch::Middle;
    if (m.intPushPictureEnd == 1)
        return LatticePushSketch::End;
    return LatticePushSketch::None;
}

LatticePullSketch latticePullSketch(const Module1& m)
{
    if (m.intPullPictureMiddleMulti == 1)
        return LatticePullSketch::MiddleMulti;
    if (m.intPullPictureMiddleSingle == 1)
        return LatticePullSketch::MiddleSingle;
    if (m.intPullPictureEndSingle == 1)
        return LatticePullSketch::EndSingle;
    if (m.intPullPictureEndMulti == 1)
        return LatticePullSketch::EndMulti;
    return LatticePullSketch::None;
}

LatticeOverview latticeOverview(const Module1& m)
{
    // These flags are set by Form11::showPositionInputs, which sets one of them to 1 and the other
    // to 0.
    if (m.intInputPictureMiddle == 1)
        return LatticeOverview::Middle;
    if (m.intInputPictureEnd == 1)
        return LatticeOverview::End;
    return LatticeOverview::None;
}
