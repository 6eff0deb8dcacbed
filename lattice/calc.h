#pragma once
// Push and pull calculation of a warehouse of lattice-girder portal frames
// with the fire wall perpendicular to the frames. Widget-free; works on the
// record it is given.

#include "core/program_state.h"

// Reads the compartment position, the span count n, the roof load, the spans
// L1 to L6 and the stiffnesses K1 and K2 of `m`; writes the push displacements,
// the series stiffness, the pull force(s), the pull displacements and the
// picture flags of the case. An end compartment also replaces K1 by the
// stiffness of its own framework (0.2 K2 for one span, 0.3 K2 for more).
// A value that the case at hand does not compute keeps what it held; with
// neither position flag at 1 nothing is written.
void CalculateLatticeResults(Module1& m);

// Sets the figures that CalculateLatticeResults writes (its inputs aside) in
// `to` to those of `from`: the results and the picture flags.
void takeLatticeResults(Module1& to, const Module1& from);
