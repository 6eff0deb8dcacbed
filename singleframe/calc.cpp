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
