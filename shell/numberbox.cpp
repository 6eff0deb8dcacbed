#include "numberbox.h"

#include "core/numbers.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace {

bool acceptable(const QString& text, NumberKind kind)
{
    if (text.isEmpty())
        return true;
    const std::optional<double> v = parseTypedNumber(text);
    if (!v)
        return false;
    switch (kind) {
    case NumberKind::Real:
        return true;
    case NumberKind::Count:
        return toInteger(*v).has_value();
    case NumberKind::Length:
        return !(*v < 0);
    }
    return false;
}

// A text that is not a number yet but may become one by typing on: blanks,
// a sign, a separator, or a mantissa that waits for its exponent digits. In a
// length box a text that starts with a minus can only become a negative
// number, so it has no future there.
bool mayBecomeNumber(const QString& text, NumberKind kind)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(?:[-+]?\\.?|[-+]?(?:\\d+(?:\\.\\d*)?|\\.\\d+)[eE][-+]?)\\s*$"));
    const QString t = normalizedNumberText(text);
    if (kind == NumberKind::Length && t.trimmed().startsWith(QLatin1Char('-')))
        return false;
    return pattern.match(t).hasMatch();
}

} // namespace

NumberValidator::NumberValidator(NumberKind k, QObject* parent)
    : QValidator(parent)
    , kind(k)
{
}

QValidator::State NumberValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    if (acceptable(input, kind))
        return Acceptable;
    // A count out of range stays refused even though more typing could
    // bring it back (an exponent): refusing it at once is clearer.
    if (mayBecomeNumber(input, kind))
        return Intermediate;
    return Invalid;
}

void NumberValidator::fixup(QString& input) const
{
    input = last;
}

void NumberValidator::noteText(const QString& text)
{
    if (acceptable(text, kind))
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
    return validator;
}

bool isAcceptableNumberText(const QString& text, NumberKind kind)
{
    return acceptable(text, kind);
}
