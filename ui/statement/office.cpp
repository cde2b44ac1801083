// SPDX-License-Identifier: MIT
#include "ui/statement/office.h"

#include "ui/statement/free_text.h"
#include "ui/statement/program_settings.h"

#include <QSettings>
#include <QStringList>

#include <utility>

namespace vemro::ui::statement {
namespace {

// Keeps the office's details in the user's settings and makes the letterhead and footer lines from
// them. One table pairs each settings key with its member, and loading and saving both walk it, so
// a new detail needs just one more row there to be stored. The two text functions work on the
// Office they are given, not on the settings, and share a joiner that drops blank parts.
const QString kGroup = QStringLiteral("Buero");

// The settings' keys, each with its member.
const std::pair<const char*, QString Office::*> kFields[] = {
    {"Name", &Office::name},
    {"Anschrift", &Office::address},
    {"Telefon", &Office::phone},
    {"EMail", &Office::email},
    {"Steuernummer", &Office::taxNumber},
    {"IBAN", &Office::iban},
    {"BIC", &Office::bic},
    {"Bank", &Office::bank},
};

// Trims the parts and leaves out blank ones, so no separator stands alone: "A", " ", "B " gives "A
// · B".
QString joined(const QStringList& parts)
{
    QStringList given;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            given << part.trimmed();
    return given.join(QStringLiteral(" · "));
}

} // namespace

Office loadOffice()
{
    QSettings s = programSettings();
    s.beginGroup(kGroup);
    Office office;
    // A key not yet stored reads as an empty string. The address alone passes true, being the one
    // detail with several lines.
    for (const auto& [key, member] : kFields)
        office.*member = cleanedFreeText(s.value(QString::fromLatin1(key)).toString(), member == &Office::address);
    return office;
}

void saveOffice(const Office& office)
{
    QSettings s = programSettings();
    s.beginGroup(kGroup);
    for (const auto& [key, member] : kFields)
        s.setValue(QString::fromLatin1(key), office.*member);
}

QString officeLetterhead(const Office& office)
{
    if (office.name.trimmed().isEmpty())
        return {};
    return joined(QStringList{office.name} + office.address.split(QLatin1Char('\n')));
}

QString officeFooter(const Office& office)
{
    // A blank value loses its label too, and joined() then drops the empty part.
    const auto labelled = [](const char* label, const QString& value) {
        return value.trimmed().isEmpty() ? QString() : QString::fromUtf8(label) + value.trimmed();
    };
    return joined({labelled("Tel. ", office.phone), office.email, labelled("Steuernummer ", office.taxNumber),
                   office.bank, labelled("IBAN ", office.iban), labelled("BIC ", office.bic)});
}

} // namespace vemro::ui::statement
