#include "rules.h"

#include "core/program_state.h"

// The ridge rise and the cold-span counts are tested by their entry markers,
// since 0 is a valid value for them (flat roof, no cold compartment on that
// side).
bool solidWebNextAllowed(const Module1& m)
{
    return m.dblSpanLength != 0 && m.intRidgeRiseEntered != 0 && m.intSpansLeftEntered != 0
        && m.intSpansRightEntered != 0 && m.dblRoofLoad != 0 && m.dblPortalHeight != 0 && m.intSpansFire != 0
        && (m.intFireMiddle == 1 || m.intFireEnd == 1)
        && (m.intWallPerpendicular == 1 || m.intWallParallel == 1)
        && (m.dblInertiaColumnTable != 0 || m.dblInertiaColumnUser != 0)
        && (m.dblInertiaBeamTable != 0 || m.dblInertiaBeamUser != 0);
}
