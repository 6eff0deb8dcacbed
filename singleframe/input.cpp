#include "input.h"

#include "core/program_state.h"

// A span or a height is a length: its box also refuses a negative number,
// whatever its sign character, since a negative L or H would give a negative
// ratio and so a "no risk" verdict for a frame that does not exist.
const ValueBindings kForm17ValueBoxes = {
    ValueBinding("Text1")
        .into(&Module1::dblSpanLength)
        .notNegative()
        .warnAbove(kSingleFrameSpanLimit, "lblWarningL"),
    ValueBinding("Text2")
        .into(&Module1::dblPortalHeight)
        .notNegative()
        .warnAbove(kSingleFrameHeightLimit, "lblWarningH"),
};

SingleFrameInputs singleFrameInputs(const QString& spanText, const QString& heightText)
{
    Module1 typed;
    for (const ValueBinding& binding : kForm17ValueBoxes)
        binding.store(typed, qstrcmp(binding.box(), "Text1") == 0 ? spanText : heightText);
    return {typed.dblSpanLength, typed.dblPortalHeight};
}
