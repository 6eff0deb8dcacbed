/*
 * Applies a ValueBinding to the shared record. outcome decides from the text alone whether the box
 * holds a number or counts as emptied. store then acts on that outcome: it writes or clears the
 * fields, raises or zeroes the marker, tests the limit and runs the hooks. The after hook runs
 * last on both paths.
 */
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

ValueBinding::Outcome ValueBinding::outcome(const QString& text) const
{
    if (text.isEmpty())
        return Outcome::Emptied;
    const std::optional<double> typed = parseTypedNumber(text);
    if (zeroEmpty && typed && *typed == 0)
        return Outcome::Emptied;
    // For a count field, a number that toInteger gives no count for counts as emptied, the same as
    // text that is no number.
    const bool isNumber = typed && (!integer || toInteger(*typed));
    return isNumber ? Outcome::Stored : Outcome::Emptied;
}

ValueBinding::Result ValueBinding::store(Module1& m, const QString& text) const
{
    Result result;
    result.outcome = outcome(text);
    switch (result.outcome) {
    case Outcome::Emptied:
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
        break;
    case Outcome::Stored: {
        // A number, and for a count one whose count exists: outcome() said so.
        const double typed = *parseTypedNumber(text);
        double value = 0;
        if (integer) {
            m.*integer = *toInteger(typed);
            value = m.*integer;
        } else {
            value = typed / divisor;
            if (number)
                m.*number = value;
        }
        if (entered)
            mark(m.*entered);
        // The limit is tested on the stored value, after the division: 45000 typed with per(1000)
        // is 45, which is above a limit of 40.
        result.aboveLimit = value > limit;
        if (stored)
            stored(m, text);
        break;
    }
    }
    if (after)
        after(m);
    return result;
}
