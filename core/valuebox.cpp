#include "valuebox.h"

#include "core/numbers.h"

#include <optional>

namespace {
// The markers are 16-bit counts that only need to stay non-zero.
void mark(Integer& marker)
{
    if (marker < 32767)
        ++marker;
}
} // namespace

ValueBinding::Result ValueBinding::store(Module1& m, const QString& text) const
{
    const std::optional<double> typed = parseTypedNumber(text);
    std::optional<Integer> counted;
    if (typed && integer)
        counted = toInteger(*typed);
    const bool isNumber = integer ? counted.has_value() : typed.has_value();

    Result result;
    if (text.isEmpty() || (zeroEmpty && typed && *typed == 0) || (!isNumber && unfinishedEmpty)) {
        result.outcome = Outcome::Emptied;
        if (entered)
            m.*entered = 0;
        if (!keep) {
            if (number)
                m.*number = 0;
            if (integer)
                m.*integer = 0;
        }
        if (emptied)
            emptied(m);
    } else if (isNumber) {
        result.outcome = Outcome::Stored;
        double value = 0;
        if (integer) {
            m.*integer = *counted;
            value = *counted;
        } else {
            value = *typed / divisor;
            if (number)
                m.*number = value;
        }
        if (entered)
            mark(m.*entered);
        result.aboveLimit = value > limit;
        if (stored)
            stored(m, text);
    } else {
        return result;
    }
    if (after)
        after(m);
    return result;
}
