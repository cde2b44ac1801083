// SPDX-License-Identifier: MIT
#include "ui/statement/term_fields.h"

namespace vemro::ui::statement {
namespace {

// Two decimals at most, with the locale's separator: both percentages and amounts.
std::int64_t hundredthsIn(const QString& number, const QString& shown, const QString& field,
                          const Separators& separators)
{
    try {
        return parseHundredths(number.trimmed().toStdString(), separators);
    } catch (const InvalidNumber&) {
        throw FieldRefusal((field + QStringLiteral(": \"") + shown.trimmed() +
                            QStringLiteral("\" ist keine Zahl mit höchstens zwei Nachkommastellen"))
                               .toStdString());
    }
}

} // namespace

bool isPercentage(const QString& text)
{
    return text.trimmed().endsWith(QLatin1Char('%'));
}

Percentage percentField(const QString& text, const QString& field, const Separators& separators)
{
    QString number = text.trimmed();
    if (number.endsWith(QLatin1Char('%')))
        number.chop(1);
    return Percentage(hundredthsIn(number, text, field, separators));
}

Cents amountField(const QString& text, const QString& field, const Separators& separators)
{
    return Cents(hundredthsIn(text, text, field, separators)); // euro with cents
}

} // namespace vemro::ui::statement
