#pragma once
// The solid-web path's decisions, made from the shared record alone: what
// the input window's value boxes store, when "Suivant" may be enabled, and
// which case the results window, the report window and the printout show.

#include "core/valuebox.h"

struct Module1;

// Beyond these the method is stretched past its range: a warning, the value
// still counts.
constexpr double kSolidWebSpanLimit = 40; // m (typed above 40000 mm)
constexpr double kSolidWebHeightLimit = 20; // m (typed above 20000 mm)
// Above this roof slope (strictly) no results are shown.
constexpr double kSteepRoofSlope = 10; // %

// The nine value boxes of the input window `Form2`.
extern const ValueBindings kForm2ValueBoxes;

// The Next rule of the input window: true when "Suivant" may be enabled.
// The rule only ever enables; a box that is emptied disables.
bool solidWebNextRule(const Module1& record);

// The compartment layout fits the position: an end compartment has cold
// spans on one side at most, a middle one on both sides.
bool solidWebLayoutFits(const Module1& record);

// The roof is steeper than the method covers.
bool solidWebSteepRoof(const Module1& record);

// Where the compartment in fire stands; the middle is tested first.
enum class FirePosition { Middle, End, None };
FirePosition firePosition(const Module1& record);

// What the report window and the printout show: no calculation (fire wall
// parallel to the frames), no results (steep roof), or the results.
enum class SolidWebCase { Parallel, Steep, Computed, None };
SolidWebCase solidWebCase(const Module1& record);
