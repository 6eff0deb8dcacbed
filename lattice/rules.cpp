/*
 * Checks the cheap zero tests first and the spans last, so the span table is read only once the
 * count is known to be 1 to 6.
 */
#include "rules.h"

#include "input.h"

bool latticeNextAllowed(const Module1& m)
{
    if (m.dblRoofLoad == 0 || m.intWallPerpendicular != 1 || m.intSpansInFire == 0 || m.dblStiffnessK2 == 0)
        return false;
    const bool stiffnesses = (m.dblStiffnessK1 != 0 && m.intFireMiddle == 1) || m.intFireEnd == 1;
    if (!stiffnesses)
        return false;
    const Integer n = m.intSpansInFire;
    // This bound also keeps the loop below inside kLatticeSpans.
    if (n < 1 || n > kLatticeMaxSpans)
        return false;
    for (int i = 0; i < n; ++i)
        if (m.*kLatticeSpans[i] == 0)
            return false;
    return true;
}
