#pragma once
// Value boxes bound to the shared record. One binding describes what a change
// of a box's text stores: the record field, the unit factor, the warning
// limit, the entry marker, what emptying the box does and the kind of number
// the box takes (a count for a count field). The input windows
// list their boxes in a table of bindings; shell/valuebox.h connects the boxes
// so that every change, by the user or from code, runs storeBoxText and then
// the window's Next rule.
//
// Usage (a table beside the path, widget-free):
//     const ValueBindings kForm2ValueBoxes = {
//         ValueBinding("txtLenght").into(&Module1::dblSpanLength).per(1000)
//             .warnAbove(40, "lblSpanWarning").zeroIsEmpty(),
//         ValueBinding("Text5").count(&Module1::intSpansLeft)
//             .marker(&Module1::intSpansLeftEntered).keepWhenEmptied(),
//     };

#include "core/numbers.h"
#include "core/program_state.h"

#include <QString>
#include <initializer_list>
#include <limits>

class ValueBinding {
public:
    using Hook = void (*)(Module1&);
    using TextHook = void (*)(Module1&, const QString& text);

    constexpr explicit ValueBinding(const char* box)
        : boxName(box)
    {
    }

    // The typed number times the factor goes into a Double field...
    constexpr ValueBinding into(double Module1::*field) const { return with(&ValueBinding::number, field); }
    // ...or, as a 16-bit count (halves to even), into an Integer field.
    constexpr ValueBinding count(Integer Module1::*field) const
    {
        return with(&ValueBinding::integer, field);
    }
    // Typed units per stored unit: the stored value is the typed one divided
    // by it (mm typed, m stored: 1000).
    constexpr ValueBinding per(double units) const { return with(&ValueBinding::divisor, units); }
    // A stored value strictly above `above` shows the warning `label`.
    constexpr ValueBinding warnAbove(double above, const char* label) const
    {
        return with(&ValueBinding::limit, above).with(&ValueBinding::warningName, label);
    }
    // An entry marker: counts the non-empty changes, 0 when the box is emptied.
    constexpr ValueBinding marker(Integer Module1::*field) const
    {
        return with(&ValueBinding::entered, field);
    }
    // The box takes no negative number (a length).
    constexpr ValueBinding notNegative() const { return with(&ValueBinding::lengthBox, true); }
    // Emptying the box leaves the value as it was (only the marker drops).
    constexpr ValueBinding keepWhenEmptied() const { return with(&ValueBinding::keep, true); }
    // A text that reads as 0 counts as an emptied box.
    constexpr ValueBinding zeroIsEmpty() const { return with(&ValueBinding::zeroEmpty, true); }
    // Further effects: after a number is stored, after the box is emptied, after either.
    constexpr ValueBinding onStored(TextHook hook) const { return with(&ValueBinding::stored, hook); }
    constexpr ValueBinding onEmptied(Hook hook) const { return with(&ValueBinding::emptied, hook); }
    constexpr ValueBinding then(Hook hook) const { return with(&ValueBinding::after, hook); }

    constexpr const char* box() const { return boxName; }
    constexpr const char* warning() const { return warningName; }
    // What the box takes: whole numbers for a count, no negative number for
    // a length, any finite number otherwise.
    constexpr NumberKind kind() const
    {
        return integer ? NumberKind::Count : lengthBox ? NumberKind::Length : NumberKind::Real;
    }

    // A box holds a number or counts as emptied: a text that is no number
    // (yet), such as a lone sign being typed, stores nothing of an earlier one.
    enum class Outcome {
        Emptied, // the box counts as empty: "Suivant" is disabled, the warning hides
        Stored, // a number was stored
    };
    struct Result {
        Outcome outcome = Outcome::Emptied;
        bool aboveLimit = false; // with Stored: the warning shows
    };
    // What a change of the box's text to `text` does, without doing it.
    Outcome outcome(const QString& text) const;
    // What a change of the box's text to `text` does to the record.
    Result store(Module1& record, const QString& text) const;

private:
    template <class T, class V> constexpr ValueBinding with(T ValueBinding::*member, V value) const
    {
        ValueBinding b = *this;
        b.*member = value;
        return b;
    }

    const char* boxName;
    double Module1::*number = nullptr;
    Integer Module1::*integer = nullptr;
    double divisor = 1;
    double limit = std::numeric_limits<double>::infinity();
    const char* warningName = nullptr;
    Integer Module1::*entered = nullptr;
    bool keep = false;
    bool zeroEmpty = false;
    bool lengthBox = false;
    TextHook stored = nullptr;
    Hook emptied = nullptr;
    Hook after = nullptr;
};

using ValueBindings = std::initializer_list<ValueBinding>;
