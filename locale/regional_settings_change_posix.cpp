// SPDX-License-Identifier: MIT
#include "locale/regional_settings_change.h"

namespace vemro::locale {

// No event reports a change of the locale here: it is read at start-up.
std::optional<Separators> changedRegionalSeparators(const QByteArray&, const void*)
{
    return std::nullopt;
}

} // namespace vemro::locale
