#pragma once
// The cases of the lattice-girder path, decided once from the record, and
// what the results window and the report window show in each: labels, boxes,
// sketches and the result values behind the boxes. Widget-free: controls are
// named by their objectName, values by their field of the record.

#include "core/program_state.h"

#include <vector>

enum class LatticeCase {
    ParallelWall, // fire wall parallel to the frames: nothing is computed
    MiddleOneSpan, // compartment in the middle, n = 1
    MiddleSpans, // compartment in the middle, n >= 2
    MiddleNoSpan, // compartment in the middle, n <= 0
    EndOneSpan, // compartment at an end, n = 1
    EndSpans, // compartment at an end, n >= 2
    EndNoSpan, // compartment at an end, n <= 0
    NoPosition, // neither position flag is 1
};

// The wall first, then the position (the middle wins when both flags are 1),
// then the span count.
LatticeCase latticeCase(const Module1& m);

// A result box and the record value it shows rounded.
struct LatticeResultBox {
    const char* control;
    double Module1::*value;
    bool shown = true; // false: filled but hidden in this case
};

// What a window shows of a case beyond its state at the start of its fill.
struct LatticeLayout {
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
    const char* pushSketch = nullptr; // picture control, or none
    const char* pullSketch = nullptr;
    std::vector<LatticeResultBox> boxes; // filled in this order
};

// Whether the case of the record has results: every value that the results
// window shows or the report window shows and prints for it (the series
// stiffness Kt included) is a finite number. One that is not makes every
// figure of the case meaningless: the results window, the report window and
// the printout all show "/" in each result, leave the push and pull sketches
// out and say that these inputs give no result (core/results.h). Decided
// here once, from the record, for all three.
bool latticeHasResults(const Module1& m);

// Results window `Form12`: the controls its fill hides first, before the case
// shows its own.
extern const std::vector<const char*> kForm12HiddenAtStart;
// The case's controls, sketches and boxes (the sketches are not in `shown`).
LatticeLayout latticeResultsLayout(LatticeCase c);

// Report window `Form13`: the second-end pull controls its fill hides first.
extern const std::vector<const char*> kForm13HiddenAtStart;
// The case's pull controls, the sketches chosen by the record's picture flags
// and all seven rounded boxes, each marked shown or hidden.
LatticeLayout latticeReportLayout(const Module1& m);
// How many span rows the report shows: n, none below 1, at most 6.
int latticeSpanRows(const Module1& m);

// Sketches chosen by the picture flags, as the report window and the
// printout choose them (the results window chooses by case).
enum class LatticePushSketch { None, Middle, End };
enum class LatticePullSketch { None, MiddleMulti, MiddleSingle, EndSingle, EndMulti };
enum class LatticeOverview { None, Middle, End };
LatticePushSketch latticePushSketch(const Module1& m);
LatticePullSketch latticePullSketch(const Module1& m);
// The overview drawing follows the sketch the input window showed last.
LatticeOverview latticeOverview(const Module1& m);
