#include "numberbox.h"

#include "core/messages.h"
#include "core/program_state.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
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
// a refusal, pasting, and showing the start of the text when not edited.
class NumberBoxGuard : public QObject {
public:
    NumberBoxGuard(QLineEdit* numberBox, NumberValidator* numberValidator)
        : QObject(numberBox)
        , box(numberBox)
        , validator(numberValidator)
    {
        box->installEventFilter(this);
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
        if (watched != box || box->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
                paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
                return true;
            }
            break;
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
        case QEvent::FocusOut:
            // A context menu of the box keeps its place and selection.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                box->setCursorPosition(0);
            break;
        default:
            break;
        }
        return false;
    }

private:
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
        box->insert(pasted);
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
            connect(pasteAction, &QAction::triggered, this,
                [this] { paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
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
        showTip(fault);
        emit validator->refused(fault);
    }

    void showTip(NumberFault fault)
    {
        const QString text = numberRefusalText(fault, module1().dblLanguageColumn);
        // The tip is placed a cursor's height below the point given: from the
        // middle of the box's left edge, it opens just under the box.
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height() / 2)), text, box);
    }

    QLineEdit* box;
    NumberValidator* validator;
    bool rejected = false; // the line edit refused the last edit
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

void NumberValidator::fixup(QString& input) const
{
    input = last;
}

void NumberValidator::noteText(const QString& text)
{
    if (isAcceptableNumberText(text, kind))
        last = text;
}

NumberValidator* installNumberBox(QLineEdit* box, NumberKind kind)
{
    auto* validator = new NumberValidator(kind, box);
    validator->noteText(box->text());
    // Connected before any handler of the window, so the handler sees the
    // remembered text already updated.
    QObject::connect(box, &QLineEdit::textChanged, validator, &NumberValidator::noteText);
    box->setValidator(validator);
    new NumberBoxGuard(box, validator);
    return validator;
}

bool isAcceptableNumberText(const QString& text, NumberKind kind)
{
    NumberFault fault = NumberFault::None;
    return judge(text, kind, &fault) == QValidator::Acceptable;
}

QString numberRefusalText(NumberFault fault, double languageColumn, const QLocale& locale)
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
    case NumberFault::None:
    case NumberFault::NotANumber:
        break;
    }
    return message(id, languageColumn, {locale.decimalPoint()});
}
