// SPDX-License-Identifier: MIT
#pragma once

// The statement's terms as a person types them into the window's fields: a percentage with or
// without its sign ("5", "5 %", "7,05%"), an amount in euro with cents. A field that cannot
// be read is refused in the window's words, by the field's name.

#include "fees/number_text.h"

#include <QString>

#include <cstdint>
#include <stdexcept>

namespace vemro::ui::statement {

class FieldRefusal : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Whether the field's text ends in a percent sign (blanks around it aside).
bool isPercentage(const QString& text);

// The percentage, or the amount, the field `field` holds (its text not empty).
Percentage percentField(const QString& text, const QString& field, const Separators& separators);
Cents amountField(const QString& text, const QString& field, const Separators& separators);

} // namespace vemro::ui::statement
