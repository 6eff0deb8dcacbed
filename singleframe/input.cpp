#include "input.h"

#include "core/program_state.h"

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
        .then(singleFrameWrote),
    ValueBinding("Text2")
        .into(&Module1::dblPortalHeight)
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
