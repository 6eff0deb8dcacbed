#pragma once
// When the lattice input window may offer "Suivant": a pure test of the
// record. The window enables its button when the test passes and leaves the
// button as it is otherwise (the rule never disables it).

#include "core/program_state.h"

// True when the roof load, the perpendicular wall, the span count, K2, K1 (for
// a middle compartment; an end compartment derives it), a count of 1 to 6 and
// every span L1 to Ln are all given. Spans beyond n are not looked at.
bool latticeNextAllowed(const Module1& m);
