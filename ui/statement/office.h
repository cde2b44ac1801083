// SPDX-License-Identifier: MIT
#pragma once

// The architect's office, entered once and kept in the user's settings: its letterhead and
// the footer of every document.

#include <QString>

namespace vemro::ui::statement {

struct Office {
    QString name;
    QString address; // a line each
    QString phone;
    QString email;
    QString taxNumber; // Steuernummer or USt-IdNr.
    QString iban;
    QString bic;
    QString bank;

    bool operator==(const Office&) const = default;
};

Office loadOffice();
void saveOffice(const Office& office);

// The letterhead: the name, then the address on one line ("Architekturbüro Muster · Am Markt 1
// · 12345 Musterstadt"); empty without a name.
QString officeLetterhead(const Office& office);
// The footer's line: how to reach the office and pay it; empty where nothing is given.
QString officeFooter(const Office& office);

} // namespace vemro::ui::statement
