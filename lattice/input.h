#pragma once
// What the lattice input window's boxes store, and the warnings it shows.
// Widget-free: the window binds its boxes to these tables (shell/valuebox.h)
// and asks for the warning texts after every change.

#include "core/valuebox.h"

#include <QString>

struct Module1;

// The most spans in fire the method takes ("(Max. 6)").
constexpr int kLatticeMaxSpans = 6;
// Beyond this span the method is stretched past its range: a warning, the value still counts.
constexpr double kLatticeSpanLimit = 40000; // mm

// The spans in fire L1 to L6, in box order (Text6 to Text11).
extern double Module1::*const kLatticeSpans[kLatticeMaxSpans];

// The ten value boxes of the input window `Form11`: the span count n, the
// roof load, K1, K2 and the six spans. The window's own handler of n runs
// after its binding.
extern const ValueBindings kForm11ValueBoxes;

// Sets the inputs of the lattice input window in `to` to those of `from`:
// the fire situation, the span count, the roof load, the spans, K1, K2 and
// the sketch shown. From an empty record this leaves every input not given.
void takeLatticeInputs(Module1& to, const Module1& from);

// How many span rows a count shows: n for 1 to 6, none otherwise.
int latticeSpanRowsFor(Integer count);

// The warning beside the span rows: the spans shown whose length passes the
// limit, in the window's language (French for column 1, English otherwise);
// empty when there is none.
QString latticeSpanWarning(const Module1& m, double languageColumn);

// The warning beside the span count when it is above the maximum; empty otherwise.
QString latticeCountWarning(const Module1& m, double languageColumn);
