// SPDX-License-Identifier: MIT
#pragma once

// The statement's terms as a person types them into the window's fields: a percentage with or
// without its sign ("5", "5 %", "7,05%"), an amount in euro with cents, with or without "€",
// and either with the locale's thousands separators where they cannot be misread (every
// group after the first of three digits: "1.234,56"). A field that cannot be read is refused
// in the window's words, by the field's name.

#include "fees/number_text.h"

#include <QString>

#include <cstdint>
#include <stdexcept>

class QWidget;

namespace vemro::ui::statement {

class FieldRefusal : public std::invalid_argument {
public:
    // `field`: where the refused text stands, for the window to mark it (may be none).
    FieldRefusal(const QString& why, QWidget* field = nullptr);

    QWidget* field() const { return field_; }

private:
    QWidget* field_;
};

// Whether the field's text ends in a percent sign (blanks around it aside).
bool isPercentage(const QString& text);

// The percentage, or the amount, the field `field` holds (its text not empty).
Percentage percentField(const QString& text, const QString& field, const Separators& separators);
Cents amountField(const QString& text, const QString& field, const Separators& separators);
// Hours, with or without "h".
Hours hoursField(const QString& text, const QString& field, const Separators& separators);

} // namespace vemro::ui::statement
