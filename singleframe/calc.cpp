#include "calc.h"

#include "core/numbers.h"

#include <cmath>

SingleFrameCheck checkSingleFrame(const SingleFrameInputs& in)
{
    SingleFrameCheck c;
    if (in.spanMm == 0 || in.heightMm == 0)
        return c;
    c.computed = true;
    c.ratio = in.heightMm / in.spanMm;
    // Multiplied first, then divided, so 12345 gives exactly 61.725.
    c.displacement = in.spanMm * 5 / 1000;
    const bool ratioFinite = std::isfinite(c.ratio);
    const bool atRisk = ratioFinite && !(c.ratio < kSingleFrameRiskRatio);
    c.verdict = ratioFinite && (atRisk || std::isfinite(c.displacement));
    c.risk = c.verdict && atRisk;
    return c;
}

SingleFrameCheck checkSingleFrame(const Module1& m)
{
    return checkSingleFrame(SingleFrameInputs{m.dblSpanLength, m.dblPortalHeight});
}

bool SingleFrameCheck::noResult() const
{
    return computed && !verdict;
}

QString ratioText(const SingleFrameCheck& check, const QLocale& locale)
{
    if (!check.computed)
        return {};
    if (check.noResult())
        return QStringLiteral("/");
    return formatRounded(check.ratio, 3, locale);
}

QString displacementText(const SingleFrameCheck& check, const QLocale& locale)
{
    if (!check.computed)
        return {};
    if (check.noResult() || check.risk)
        return QStringLiteral("/");
    return formatGeneral(check.displacement, locale);
}

namespace {
// Span and height now belong to this window (in mm); the solid-web input
// window clears them when it opens next.
void singleFrameWrote(Module1& m)
{
    m.spanHeightFromSingleFrame = true;
}
} // namespace

// A span or a height is a length: its box also refuses a negative number,
// whatever its sign character, since a negative L or H would give a negative
// ratio and so a "no risk" verdict for a frame that does not exist.
const ValueBindings kForm17ValueBoxes = {
    ValueBinding("Text1")
        .into(&Module1::dblSpanLength)
        .notNegative()
        .warnAbove(kSingleFrameSpanLimit, "lblWarningL")
        .then(singleFrameWrote),
    ValueBinding("Text2")
        .into(&Module1::dblPortalHeight)
        .notNegative()
        .warnAbove(kSingleFrameHeightLimit, "lblWarningH")
        .then(singleFrameWrote),
};

SingleFrameInputs singleFrameInputs(const QString& spanText, const QString& heightText)
{
    Module1 typed;
    for (const ValueBinding& binding : kForm17ValueBoxes)
        binding.store(typed, qstrcmp(binding.box(), "Text1") == 0 ? spanText : heightText);
    return {typed.dblSpanLength, typed.dblPortalHeight};
}
