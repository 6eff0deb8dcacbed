#include "numberbox.h"

#include "core/messages.h"
#include "core/program_state.h"
#include "shell/window.h"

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

#include <cmath>
#include <optional>
#include <utility>

namespace {

// How a box of `kind` takes `text`, and why not when it refuses it.
QValidator::State judge(const QString& text, NumberKind kind, NumberFault* fault)
{
    *fault = NumberFault::None;
    if (text.isEmpty())
        return QValidator::Acceptable;
    const TypedNumber r = readTypedNumber(text);
    // A count is whole: a decimal mark can only lead to a fraction, which
    // would be rounded away unseen.
    if (kind == NumberKind::Count && r.mark) {
        *fault = NumberFault::NotWhole;
        return QValidator::Invalid;
    }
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
    // A fraction reached through an exponent ("25e-1") is refused as a
    // mark is. A count out of range stays refused even though more typing
    // could bring it back (an exponent): refusing it at once is clearer.
    if (kind == NumberKind::Count) {
        if (r.value != std::trunc(r.value)) {
            *fault = NumberFault::NotWhole;
            return QValidator::Invalid;
        }
        if (!toInteger(r.value)) {
            *fault = r.value > 0 ? NumberFault::AboveCount : NumberFault::BelowCount;
            return QValidator::Invalid;
        }
    }
    return QValidator::Acceptable;
}

// The shared behaviour of a number box beyond its validator: the tool tip of
// a refusal or a change, pasting, the decimal marks typed, a box left
// unfinished, and where the cursor stands as the focus comes and goes.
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
            const bool fromCode = !box->isUndoAvailable();
            if (fromCode && !box->hasFocus())
                box->setCursorPosition(0);
            if (fromCode || !box->text().contains(QLocale().decimalPoint()))
                markTaken = false;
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
            // What the user asked for: the keypad's key is named by its key.
            const QString given = keypadMark
                ? QString(QLatin1Char(event->key() == Qt::Key_Period ? '.' : ','))
                : event->text();
            insertChanged(typed, given);
            return true;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            finishEntry();
        return false;
    }

    // Where the cursor stood and what was selected when the window was left.
    struct Caret {
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };

    // A window that comes back gives the box the cursor and selection it had,
    // so that typing goes on where it stopped; its text set from code
    // meanwhile is new to the user and selected instead. A box that gets the
    // focus otherwise than by a click (Tab, the program, a window shown
    // anew) selects its text, so typing replaces it. A click places the
    // cursor; the return from the box's own menu keeps what it had.
    void focusIn(Qt::FocusReason reason)
    {
        const std::optional<Caret> back = std::exchange(away, std::nullopt);
        if (reason == Qt::ActiveWindowFocusReason && back && back->text == box->text()) {
            if (back->selectionStart < 0)
                box->setCursorPosition(back->cursor);
            else if (back->cursor == back->selectionStart)
                box->setSelection(back->selectionStart + back->selectionLength, -back->selectionLength);
            else
                box->setSelection(back->selectionStart, back->selectionLength);
            return;
        }
        if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
            box->selectAll();
    }

    void focusOut(Qt::FocusReason reason)
    {
        // A context menu of the box keeps its place and selection; a window
        // left for another keeps the entry, cursor and selection for the
        // user's return.
        if (reason == Qt::PopupFocusReason)
            return;
        if (reason == Qt::ActiveWindowFocusReason)
            away = Caret{box->text(), box->cursorPosition(), box->selectionStart(), box->selectionLength()};
        else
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
        validator->setPasting(true);
        const bool taken = insertChanged(withLocaleDecimalMark(pasted), pasted);
        validator->setPasting(false);
        return taken;
    }

    // Inserts `text`, which stands for what the user typed or pasted,
    // `given`; when the two differ and the box takes it, a tip says that
    // the other mark was taken as the decimal mark. False when refused.
    bool insertChanged(const QString& text, const QString& given)
    {
        const QString other = otherDecimalMark();
        otherGiven = !other.isEmpty() && given.contains(other);
        rejected = false;
        box->insert(text);
        otherGiven = false;
        if (rejected || text == given)
            return !rejected;
        if (!other.isEmpty() && given.contains(other))
            markTaken = true;
        // The key typed, or the other mark in a paste.
        const QString mark = given.size() == 1 ? given : other;
        say(NumberFault::MarkTaken, mark);
        emit validator->noted(NumberFault::MarkTaken);
        return true;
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

    // A refusal: the tip, and the validator's report of it. A second mark
    // where the other mark is a decimal mark too, typed now or before, says
    // so: "1.234,5" on a French desktop is not a thousand and more.
    void refuse(NumberFault fault)
    {
        const bool otherMark = fault == NumberFault::SecondMark && (otherGiven || markTaken);
        say(fault, otherMark ? otherDecimalMark() : QString());
        emit validator->refused(fault);
    }

    // The tip of `fault` now, or once a menu has gone.
    void say(NumberFault fault, const QString& text)
    {
        if (fromMenu || !settled())
            showTipLater(fault, text, fromMenu ? kAfterMenuMs : 0);
        else
            showTip(fault, text);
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
        // In the language of the box's window.
        const auto* window = qobject_cast<const Window*>(box->window());
        const double column = window ? window->languageColumn() : module1().dblLanguageColumn;
        const QString tip = numberTipText(fault, column, QLocale(), text);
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
    bool otherGiven = false; // the edit under way holds the other decimal mark
    bool markTaken = false; // the box's decimal mark was typed or pasted as the other mark
    std::optional<Caret> away; // the cursor of a window left, until the focus comes back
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

QString numberTipText(NumberFault fault, double languageColumn, const QLocale& locale, const QString& text)
{
    MessageId id = MessageId::NumberNotANumber;
    switch (fault) {
    case NumberFault::OtherMark:
        id = MessageId::NumberOtherMark;
        break;
    case NumberFault::SecondMark:
        id = text.isEmpty() ? MessageId::NumberSecondMark : MessageId::NumberSecondMarkTaken;
        break;
    case NumberFault::MarkTaken:
        id = MessageId::NumberMarkTaken;
        break;
    case NumberFault::NotWhole:
        id = MessageId::NumberNotWhole;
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
