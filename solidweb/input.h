#pragma once
// What the solid-web input window's value boxes store, and the inputs that
// make a case of this path. Widget-free: the window binds its boxes to this
// table (shell/valuebox.h).

#include "core/valuebox.h"

struct Module1;

// Beyond these the method is stretched past its range: a warning, the value
// still counts.
constexpr double kSolidWebSpanLimit = 40; // m (typed above 40000 mm)
constexpr double kSolidWebHeightLimit = 20; // m (typed above 20000 mm)

// The nine value boxes of the input window `Form2`.
extern const ValueBindings kForm2ValueBoxes;

// Sets the inputs of the solid-web input window in `to` to those of `from`:
// every value, text, choice and entry marker that its boxes, lists and
// choices hold. From an empty record this leaves every input not given.
void takeSolidWebInputs(Module1& to, const Module1& from);
