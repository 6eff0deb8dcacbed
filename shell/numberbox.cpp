#include "numberbox.h"

#include "core/messages.h"
#include "core/program_state.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QToolTip>

namespace {

// How a box of `kind` takes `text`, and why not when it refuses it.
QValidator::State judge(const QString& text, NumberKind kind, NumberFault* fault)
{
    *fault = NumberFault::None;
    if (text.isEmpty())
        return QValidator::Acceptable;
    const TypedNumber r = readTypedNumber(text);
    // A text that starts with a minus can only become a negative number, so
    // it has no future in a length box.
    if (kind == NumberKind::Length && r.negative) {
        *fault = NumberFault::Negative;
        return QValidator::Invalid;
    }
    switch (r.status) {
    case TypedNumber::Status::Refused:
        *fault = r.fault;
        return QValidator::Invalid;
    case TypedNumber::Status::Unfinished:
        return QValidator::Intermediate;
    case TypedNumber::Status::Number:
        break;
    }
    // A count out of range stays refused even though more typing could
    // bring it back (an exponent): refusing it at once is clearer.
    if (kind == NumberKind::Count && !toInteger(r.value)) {
        *fault = r.value > 0 ? NumberFault::AboveCount : NumberFault::BelowCount;
        return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

// The shared behaviour of a number box beyond its validator: the tool tip of
// a refusal, pasting, the keypad's decimal key, a box left unfinished, and
// where the cursor stands as the focus comes and goes.
class NumberBoxGuard : public QObject {
public:
    NumberBoxGuard(QLineEdit* numberBox, NumberValidator* numberValidator, NumberKind boxKind)
        : QObject(numberBox)
        , box(numberBox)
        , validator(numberValidator)
        , kind(boxKind)
    {
        box->installEventFilter(this);
        tipTimer.setSingleShot(true);
        connect(&tipTimer, &QTimer::timeout, this, &NumberBoxGuard::showPendingTip);
        // The line edit reports a refused edit, the user's or a paste's; text
        // set from code clears the undo history, so that of an edit is never empty.
        connect(box, &QLineEdit::inputRejected, this, [this] {
            rejected = true;
            if (box->isUndoAvailable())
                refuse(validator->lastRefusal());
        });
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!box->hasFocus() && !box->isUndoAvailable())
                box->setCursorPosition(0); // set from code
        });
        box->setCursorPosition(0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A box being destroyed is a line edit no more (its own destructor
        // has run) while it still gets events, such as losing the focus: no
        // member of it may be called then.
        if (watched != box || !qobject_cast<QLineEdit*>(watched) || box->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton
                && QGuiApplication::clipboard()->supportsSelection()) {
                box->deselect();
                paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
                return true;
            }
            break;
        case QEvent::ContextMenu:
            return contextMenu(static_cast<QContextMenuEvent*>(event));
        case QEvent::Drop:
            return drop(static_cast<QDropEvent*>(event));
        case QEvent::FocusIn:
            focusIn(static_cast<QFocusEvent*>(event)->reason());
            break;
        case QEvent::FocusOut:
            focusOut(static_cast<QFocusEvent*>(event)->reason());
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool keyPress(QKeyEvent* event)
    {
        if (event->matches(QKeySequence::Paste)) {
            paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
            return true;
        }
        // The keypad's decimal key types the desktop's mark, whatever the
        // keyboard's layout gives it; the other mark, where it is a decimal
        // mark too, is shown as the desktop's.
        const bool keypadMark = (event->modifiers() & Qt::KeypadModifier)
            && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
        const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const QString typed = keypadMark ? QLocale().decimalPoint() : withLocaleDecimalMark(event->text());
        if (!shortcut && typed != event->text()) {
            box->insert(typed);
            return true;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            finishEntry();
        return false;
    }

    // A box that gets the focus other than by a click (Tab, the program, its
    // window coming back) selects its text, so typing replaces it. A click
    // places the cursor; the return from the box's own menu keeps what it had.
    void focusIn(Qt::FocusReason reason)
    {
        if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
            box->selectAll();
    }

    void focusOut(Qt::FocusReason reason)
    {
        // A context menu of the box keeps its place and selection; a window
        // left for another keeps the entry for the user's return.
        if (reason == Qt::PopupFocusReason)
            return;
        if (reason != Qt::ActiveWindowFocusReason)
            finishEntry();
        box->setCursorPosition(0);
    }

    // A text that never became a number is not left behind: the box is
    // emptied (it already counted as empty) and says so.
    void finishEntry()
    {
        const QString text = box->text();
        NumberFault fault = NumberFault::None;
        if (judge(text, kind, &fault) != QValidator::Intermediate)
            return;
        box->setText(QString());
        showTipLater(NumberFault::Unfinished, text);
    }

    // Inserts a pasted text without the blanks and line ends around it; what
    // it leaves must be a number, or nothing changes. False when refused.
    bool paste(const QString& text)
    {
        const QString pasted = text.trimmed();
        if (pasted.isEmpty() && !text.isEmpty()) {
            refuse(NumberFault::NotANumber);
            return false;
        }
        rejected = false;
        validator->setPasting(true);
        box->insert(withLocaleDecimalMark(pasted));
        validator->setPasting(false);
        return !rejected;
    }

    // The box's own menu, with Paste pasting as above.
    bool contextMenu(QContextMenuEvent* event)
    {
        QMenu* menu = box->createStandardContextMenu();
        if (!menu)
            return false;
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (QAction* pasteAction = menuPasteAction(menu)) {
            disconnect(pasteAction, &QAction::triggered, box, nullptr);
            connect(pasteAction, &QAction::triggered, this, [this] {
                fromMenu = true;
                paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
                fromMenu = false;
            });
        }
        menu->popup(event->globalPos());
        return true;
    }

    // Text dropped from elsewhere is pasted where it falls; a move inside
    // the box is the line edit's own.
    bool drop(QDropEvent* event)
    {
        if (event->source() == box || !event->mimeData()->hasText())
            return false;
        box->setFocus(Qt::MouseFocusReason);
        box->setCursorPosition(box->cursorPositionAt(event->position().toPoint()));
        // A refused text stays where it came from.
        if (paste(event->mimeData()->text()))
            event->acceptProposedAction();
        else
            event->ignore();
        return true;
    }

    // A refusal: the tip, and the validator's report of it.
    void refuse(NumberFault fault)
    {
        if (fromMenu || !settled())
            showTipLater(fault, {}, fromMenu ? kAfterMenuMs : 0);
        else
            showTip(fault, {});
        emit validator->refused(fault);
    }

    // Whether a tip shown now stays: a tip goes as a menu closes, as the
    // focus moves and at a mouse button's release.
    static bool settled()
    {
        return !QApplication::activePopupWidget() && QGuiApplication::mouseButtons() == Qt::NoButton;
    }

    // The tip once the focus has moved on, the menu has gone and the mouse
    // button is up. After a menu the window system still reports the
    // pointer leaving it for a moment, which would take a tip away.
    void showTipLater(NumberFault fault, const QString& text, int delayMs = 0)
    {
        pendingFault = fault;
        pendingText = text;
        tipTimer.start(delayMs);
    }

    void showPendingTip()
    {
        if (!settled()) {
            tipTimer.start(kTipRetryMs);
            return;
        }
        if (box->isVisible())
            showTip(pendingFault, pendingText);
    }

    void showTip(NumberFault fault, const QString& text)
    {
        const QString tip = numberRefusalText(fault, module1().dblLanguageColumn, QLocale(), text);
        // The tip is placed a cursor's height below the point given: from the
        // middle of the box's left edge, it opens just under the box.
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height() / 2)), tip, box);
    }

    static constexpr int kTipRetryMs = 50;
    static constexpr int kAfterMenuMs = 150;

    QLineEdit* box;
    NumberValidator* validator;
    NumberKind kind;
    bool rejected = false; // the line edit refused the last edit
    bool fromMenu = false; // pasting from the box's menu
    QTimer tipTimer; // a tip waiting for the focus, a menu or the mouse
    NumberFault pendingFault = NumberFault::None;
    QString pendingText;
};

} // namespace

QAction* menuPasteAction(const QMenu* menu)
{
    const QList<QAction*> actions = menu->actions();
    for (QAction* a : actions)
        if (a->objectName() == QLatin1String("edit-paste"))
            return a;
    // Without names, by the line edit's own wording, before any shortcut.
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* a : actions)
        if (a->text().section(QLatin1Char('\t'), 0, 0) == paste)
            return a;
    return nullptr;
}

NumberValidator::NumberValidator(NumberKind k, QObject* parent)
    : QValidator(parent)
    , kind(k)
{
}

QValidator::State NumberValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    NumberFault fault = NumberFault::None;
    State state = judge(input, kind, &fault);
    if (state == Intermediate && pasting) {
        state = Invalid;
        fault = NumberFault::NotANumber;
    }
    if (state == Invalid)
        refusal = fault;
    return state;
}

NumberValidator* installNumberBox(QLineEdit* box, NumberKind kind)
{
    auto* validator = new NumberValidator(kind, box);
    box->setValidator(validator);
    new NumberBoxGuard(box, validator, kind);
    return validator;
}

QString numberRefusalText(
    NumberFault fault, double languageColumn, const QLocale& locale, const QString& text)
{
    MessageId id = MessageId::NumberNotANumber;
    switch (fault) {
    case NumberFault::OtherMark:
        id = MessageId::NumberOtherMark;
        break;
    case NumberFault::SecondMark:
        id = MessageId::NumberSecondMark;
        break;
    case NumberFault::TooLarge:
        id = MessageId::NumberTooLarge;
        break;
    case NumberFault::TooSmall:
        id = MessageId::NumberTooSmall;
        break;
    case NumberFault::Negative:
        id = MessageId::NumberNegative;
        break;
    case NumberFault::AboveCount:
        id = MessageId::NumberAboveCount;
        break;
    case NumberFault::BelowCount:
        id = MessageId::NumberBelowCount;
        break;
    case NumberFault::Unfinished:
        id = MessageId::NumberUnfinished;
        break;
    case NumberFault::None:
    case NumberFault::NotANumber:
        break;
    }
    return message(id, languageColumn, {locale.decimalPoint(), text});
}
