#include "calc.h"

#include "core/numbers.h"
#include "core/results.h"

#include <cmath>

SingleFrameCheck checkSingleFrame(const Module1& m)
{
    SingleFrameCheck c;
    if (m.dblSpanLength == 0 || m.dblPortalHeight == 0)
        return c;
    c.computed = true;
    c.ratio = m.dblPortalHeight / m.dblSpanLength;
    c.verdict = std::isfinite(c.ratio);
    c.risk = c.verdict && !(c.ratio < kSingleFrameRiskRatio);
    // Multiplied first, then divided, so 12345 gives exactly 61.725.
    c.displacement = m.dblSpanLength * 5 / 1000;
    return c;
}

bool SingleFrameCheck::noResult() const
{
    return computed && (!verdict || (!risk && !std::isfinite(displacement)));
}

QString ratioText(const SingleFrameCheck& check, const QLocale& locale)
{
    return check.computed ? resultText(check.ratio, 3, locale) : QString();
}

QString displacementText(const SingleFrameCheck& check, const QLocale& locale)
{
    if (!check.computed)
        return {};
    if (!check.verdict || check.risk || !std::isfinite(check.displacement))
        return QStringLiteral("/");
    return formatGeneral(check.displacement, locale);
}

bool spanAboveLimit(double spanMm)
{
    return spanMm > kSingleFrameSpanLimit;
}

bool heightAboveLimit(double heightMm)
{
    return heightMm > kSingleFrameHeightLimit;
}

namespace {
// Span and height now belong to this window (in mm); the solid-web input
// window clears them when it opens next.
void singleFrameWrote(Module1& m)
{
    m.spanHeightFromSingleFrame = true;
}
} // namespace

const ValueBindings kForm17ValueBoxes = {
    ValueBinding("Text1")
        .into(&Module1::dblSpanLength)
        .warnAbove(kSingleFrameSpanLimit, "lblWarningL")
        .unfinishedIsEmpty()
        .then(singleFrameWrote),
    ValueBinding("Text2")
        .into(&Module1::dblPortalHeight)
        .warnAbove(kSingleFrameHeightLimit, "lblWarningH")
        .unfinishedIsEmpty()
        .then(singleFrameWrote),
};
