#include "numberbox.h"

#include "core/numbers.h"

#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

namespace {

bool acceptable(const QString& text, NumberKind kind)
{
    if (text.isEmpty())
        return true;
    const std::optional<double> v = parseTypedNumber(text);
    if (!v)
        return false;
    return kind == NumberKind::Real || toInteger(*v).has_value();
}

// A text that is not a number yet but may become one by typing on: blanks,
// a sign, a separator, or a mantissa that waits for its exponent digits.
bool mayBecomeNumber(const QString& text)
{
    const QLocale locale;
    const QString sep = QRegularExpression::escape(locale.decimalPoint());
    const QString minus = QRegularExpression::escape(locale.negativeSign());
    const QString plus = QRegularExpression::escape(locale.positiveSign());
    const QString sign = QStringLiteral("(?:[-+]|%1|%2)?").arg(minus, plus);
    const QRegularExpression pattern(
        QStringLiteral("^\\s*(?:%1(?:%2)?|%1(?:\\d+(?:%2\\d*)?|%2\\d+)[eE]%1)\\s*$").arg(sign, sep));
    return pattern.match(text).hasMatch();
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
    if (mayBecomeNumber(input))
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
