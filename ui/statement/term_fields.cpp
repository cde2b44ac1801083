// SPDX-License-Identifier: MIT
#include "ui/statement/term_fields.h"

#include <QStringList>

namespace vemro::ui::statement {
namespace {

// `text` without blanks around it and without `unit` after it (with or without a blank).
QString withoutUnit(const QString& text, QStringView unit)
{
    QString number = text.trimmed();
    if (number.endsWith(unit)) {
        number.chop(unit.size());
        number = number.trimmed();
    }
    return number;
}

// `number` without the locale's thousands separators where they group it as a person writes
// them (1 to 3 digits, then groups of three, before the decimal separator); otherwise as it
// is, to be refused as no number.
QString withoutGrouping(const QString& number, const Separators& separators)
{
    if (!separators.thousands || *separators.thousands == separators.decimal)
        return number;
    const QString thousands = QString::fromUcs4(&*separators.thousands, 1);
    if (!number.contains(thousands))
        return number;
    const qsizetype decimalAt = number.indexOf(QString::fromUcs4(&separators.decimal, 1));
    const QStringList groups = (decimalAt < 0 ? number : number.left(decimalAt)).split(thousands);
    if (groups.front().isEmpty() || groups.front().size() > 3)
        return number;
    for (qsizetype i = 1; i < groups.size(); ++i)
        if (groups[i].size() != 3)
            return number;
    return groups.join(QString()) + (decimalAt < 0 ? QString() : number.mid(decimalAt));
}

// Two decimals at most, with the locale's separator: both percentages and amounts.
std::int64_t hundredthsIn(const QString& text, QStringView unit, const QString& field, const Separators& separators)
{
    const QString number = withoutGrouping(withoutUnit(text, unit), separators);
    if (number.startsWith(QLatin1Char('-')))
        throw FieldRefusal(field + QStringLiteral(": darf nicht negativ sein"));
    try {
        return parseHundredths(number.toStdString(), separators);
    } catch (const InvalidNumber&) {
        throw FieldRefusal(field + QStringLiteral(": \"") + text.trimmed() +
                           QStringLiteral("\" ist keine Zahl mit höchstens zwei Nachkommastellen"));
    }
}

} // namespace

FieldRefusal::FieldRefusal(const QString& why, QWidget* field) : std::invalid_argument(why.toStdString()), field_(field)
{
}

bool isPercentage(const QString& text)
{
    return text.trimmed().endsWith(QLatin1Char('%'));
}

Percentage percentField(const QString& text, const QString& field, const Separators& separators)
{
    return Percentage(hundredthsIn(text, u"%", field, separators));
}

Cents amountField(const QString& text, const QString& field, const Separators& separators)
{
    return Cents(hundredthsIn(text, u"€", field, separators)); // euro with cents
}

Hours hoursField(const QString& text, const QString& field, const Separators& separators)
{
    return Hours(hundredthsIn(text, u"h", field, separators));
}

} // namespace vemro::ui::statement
