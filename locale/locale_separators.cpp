// SPDX-License-Identifier: MIT
#include "locale/locale_separators.h"

namespace vemro::locale {

// Passes Qt's two separators as UTF-8 to fromLocaleStrings, which settles the fallback for each.
Separators localeSeparators(const QLocale& locale)
{
    return Separators::fromLocaleStrings(locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString());
}

} // namespace vemro::locale
