#pragma once
// Number boxes: a single-line box that takes only what core/numbers.h reads
// as a number. The desktop's decimal separator is the decimal mark; the other
// of '.' and ',' is one too where it cannot be the desktop's thousands
// separator. A keystroke or paste of that other mark is inserted as the
// desktop's mark by the box (the validator only judges the text); the numeric
// keypad's decimal key types the desktop's mark.
//
// While typing, a keystroke that cannot lead to a number is refused; a text
// that may still become one (a lone sign, a lone separator, "1e-") is kept
// while the user types, and the box counts as empty meanwhile. A box left, or
// Enter pressed, with such a text is emptied and says so. A count box takes
// whole numbers only (no decimal mark, no fraction through an exponent) from
// -32768 to 32767; a length box refuses a negative number, whatever sign
// character it is written with.
//
// Nothing is silent: a refused keystroke or paste (keys, middle button, the
// box's menu, a drop) shows a tool tip under the box, in the language of the
// record, saying why ("Only one decimal mark."), and the box keeps what it
// held; a mark shown otherwise than it was typed or pasted says so too. A
// paste drops the blanks and line ends around the pasted text and must give a
// number, or it is refused whole.
//
// Focus: Tab, Shift+Tab and focus given by the program select the whole
// text, so that typing replaces it, as does the focus of a window shown anew;
// a click places the cursor; a window that comes back gives the box the
// cursor and selection it had when the window was left, unless its text was
// set meanwhile. A box without the focus shows the start of its text. Text set
// from code is not checked: the program writes only texts the box takes
// (formatGeneral).

#include "core/numbers.h"

#include <QValidator>

class QAction;
class QLineEdit;
class QMenu;

class NumberValidator : public QValidator {
    Q_OBJECT
public:
    explicit NumberValidator(NumberKind kind, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    // Why validate() last found a text Invalid.
    NumberFault lastRefusal() const { return refusal; }
    // While set, a text that is not a number yet is refused as well: what a
    // paste leaves in the box must be a number.
    void setPasting(bool on) { pasting = on; }

signals:
    // A keystroke or paste of the user's was refused, and its tip shown.
    void refused(NumberFault fault);
    // A keystroke or paste of the user's was taken but shown otherwise
    // (NumberFault::MarkTaken), and its tip shown.
    void noted(NumberFault fault);

private:
    NumberKind kind;
    bool pasting = false;
    mutable NumberFault refusal = NumberFault::None;
};

// Makes `box` a number box of the given kind.
NumberValidator* installNumberBox(QLineEdit* box, NumberKind kind = NumberKind::Real);

// The Paste entry of a line edit's standard context menu, or nullptr.
QAction* menuPasteAction(const QMenu* menu);

// What a number box's tool tip says for `fault`, in the language of
// `languageColumn`, with the decimal mark of `locale`. `text` is the box's
// text that an Unfinished fault names, or the other mark that MarkTaken names;
// with SecondMark, a non-empty `text` (that other mark) says that it is a
// decimal mark here as well.
QString numberTipText(
    NumberFault fault, double languageColumn, const QLocale& locale = QLocale(), const QString& text = {});
