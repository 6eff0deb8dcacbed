#pragma once
// What the single portal frame window's value boxes store. Widget-free: the
// window binds its boxes to this table (shell/valuebox.h).

#include "calc.h"

#include "core/valuebox.h"

#include <QString>

// Above these (strictly) the method is outside its range and the window warns;
// the value is still used.
inline constexpr double kSingleFrameSpanLimit = 30000; // mm
inline constexpr double kSingleFrameHeightLimit = 12500; // mm
// The two value boxes of the single portal frame window `Form17`: L and H in
// mm. A text that is not a number yet counts as an emptied box, so no result
// outlives the inputs it came from.
extern const ValueBindings kForm17ValueBoxes;

// L and H as the texts of the two boxes give them, by the boxes' bindings: a
// box that counts as emptied gives 0. The window checks and prints these, so
// its figures and its paper follow its boxes even when another path has
// written the record's span and height since.
SingleFrameInputs singleFrameInputs(const QString& spanText, const QString& heightText);
