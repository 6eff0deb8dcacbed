#pragma once
// Number boxes: a single-line box that takes only what core/numbers.h reads
// as a number, with the desktop's decimal separator as the only decimal mark.
//
// While typing, a keystroke that cannot lead to a number is refused; a text
// that may still become one (a lone sign, a lone separator, "1e", blanks)
// is kept while the user types but stores nothing, and when the box loses
// focus or Enter is pressed it goes back to the last number (or empty text)
// the box held. A count box also refuses numbers whose count, halves to
// even, falls outside -32768..32767; a length box refuses a negative number,
// whatever sign character it is written with.
//
// No refusal is silent: a refused keystroke or paste shows a tool tip under
// the box, in the language of the record, saying why ("Only one decimal
// mark."), and the box keeps what it held. A paste drops the blanks and line
// ends around the pasted text and must give a number, or it is refused whole.
// A box that is not being edited shows the start of its text. Text set from
// code is not checked.

#include "core/numbers.h"

#include <QValidator>

class QAction;
class QLineEdit;
class QMenu;

enum class NumberKind {
    Real, // any finite number
    Count, // a number whose 16-bit count (halves to even) exists
    Length, // a finite number that is not negative
};

class NumberValidator : public QValidator {
    Q_OBJECT
public:
    explicit NumberValidator(NumberKind kind, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    // Puts back the last acceptable text of the box.
    void fixup(QString& input) const override;

    // The text the box last held that was acceptable (a number or empty).
    QString lastAcceptable() const { return last; }
    void noteText(const QString& text);

    // Why validate() last found a text Invalid.
    NumberFault lastRefusal() const { return refusal; }
    // While set, a text that is not a number yet is refused as well: what a
    // paste leaves in the box must be a number.
    void setPasting(bool on) { pasting = on; }

signals:
    // A keystroke or paste of the user's was refused, and its tip shown.
    void refused(NumberFault fault);

private:
    NumberKind kind;
    QString last;
    bool pasting = false;
    mutable NumberFault refusal = NumberFault::None;
};

// Makes `box` a number box of the given kind.
NumberValidator* installNumberBox(QLineEdit* box, NumberKind kind = NumberKind::Real);

// The Paste entry of a line edit's standard context menu, or nullptr.
QAction* menuPasteAction(const QMenu* menu);

// True when `text` would be accepted as it stands (empty counts as accepted).
bool isAcceptableNumberText(const QString& text, NumberKind kind);

// What a number box's tool tip says for `fault`, in the language of
// `languageColumn`, with the decimal mark of `locale`.
QString numberRefusalText(NumberFault fault, double languageColumn, const QLocale& locale = QLocale());
