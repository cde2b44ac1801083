// SPDX-License-Identifier: MIT
#include "locale_separators.h"

namespace vemro::ui {

Separators localeSeparators(const QLocale& locale)
{
    return Separators::fromLocaleStrings(locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString());
}

} // namespace vemro::ui
