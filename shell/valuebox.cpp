/*
 * Turns each binding's line edit into a number box and connects its text changes to the binding's
 * store into the shared record, whose result drives the warning label and the next button before
 * `after` runs.
 */
#include "valuebox.h"

#include "shell/controls.h"
#include "shell/numberbox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

void bindValueBoxes(
    QWidget* window, ValueBindings boxes, QAbstractButton* next, const std::function<void()>& after)
{
    for (const ValueBinding& binding : boxes) {
        auto* box = control<QLineEdit>(window, binding.box());
        QLabel* warning = binding.warning() ? control<QLabel>(window, binding.warning()) : nullptr;
        installNumberBox(box, binding.kind());
        QObject::connect(box, &QLineEdit::textChanged, window, [binding, box, warning, next, after] {
            const ValueBinding::Result r = binding.store(module1(), box->text());
            // Only an emptied box disables `next`; a stored value leaves it as it is for `after`
            // to judge.
            if (r.outcome == ValueBinding::Outcome::Emptied && next)
                next->setEnabled(false);
            // Any outcome other than Stored hides the warning.
            if (warning)
                warning->setVisible(r.outcome == ValueBinding::Outcome::Stored && r.aboveLimit);
            if (after)
                after();
        });
    }
}
