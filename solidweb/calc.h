#pragma once
// Push and pull calculation of a warehouse of solid-web portal frames with the
// fire wall perpendicular to the frames. Widget-free; works on the record it
// is given.

#include "core/program_state.h"

// Reads the frame, loads and span counts of `m` and writes the push
// displacements, the pull force, the pull displacements and the intermediate
// values (Cp, Cth, alpha, c, k and the part stiffnesses). A coefficient (c,
// Cp, Cth) that the case at hand does not compute is 0, whatever ran before;
// the other values it does not compute keep what they held. An end
// compartment stores its stiffnesses as 100 times their value in N/m.
void CalculateSolidWebResults(Module1& m);

// Sets the figures that CalculateSolidWebResults writes (its inputs aside) in
// `to` to those of `from`.
void takeSolidWebResults(Module1& to, const Module1& from);

// The series coefficient c(m) of a part of `spans` spans for a given alpha;
// 1 for one span or fewer. Not a number when 2 x spans leaves the 16-bit
// range, where the series counter cannot follow.
double SolidWebSeriesCoefficient(double alpha, Integer spans);

// Whether the method covers the span counts of `m`: the fire compartment and
// every cold part that the position uses have at least one span. Outside it
// the calculation divides by stiffnesses it never computed, so its figures
// mean nothing and are not to be shown.
bool SolidWebSpansInMethod(const Module1& m);

// After CalculateSolidWebResults: whether its figures are results. Not so
// outside the method, or when a stiffness came out infinite, not a number or
// 0 (alpha = -0.5, a failing division, absurd entries), or when the slope has
// no coefficient (a negative ridge rise or span): the displacements and the
// force are then not figures to show, even where they look like numbers.
bool SolidWebResultsDefined(const Module1& m);
