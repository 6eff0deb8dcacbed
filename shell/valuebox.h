#pragma once
// Connects an input window's value boxes to their bindings (core/valuebox.h).
//
// Every change of a bound box's text, by the user or from code, stores it in
// the shared record as its binding says, shows or hides its warning label,
// disables `next` when the box counts as emptied, and then runs `after` (the
// window's Next rule). A text that is not a number yet (a lone sign being
// typed) counts as emptied, so what the record holds is always what the box
// shows. Each box becomes a number box of its binding's kind, which is where
// a box's kind is set.
//
//     bindValueBoxes(this, kForm2ValueBoxes, cmdNext, [this] { evaluateNext(); });

#include "core/valuebox.h"

#include <functional>

class QAbstractButton;
class QWidget;

void bindValueBoxes(
    QWidget* window, ValueBindings boxes, QAbstractButton* next, const std::function<void()>& after);
