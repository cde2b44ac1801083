// SPDX-License-Identifier: MIT
#pragma once

// A change of the user's regional settings while the program runs, which only Windows
// reports (Qt does not pass it on, and on Linux it caches the settings).

#include "fees/number_text.h"

#include <QByteArray>

#include <optional>

namespace vemro::locale {

// The user's new separators when `message` (a native event of type `eventType`) reports
// changed regional settings (WM_SETTINGCHANGE "intl"), read from the system itself.
std::optional<Separators> changedRegionalSeparators(const QByteArray& eventType, const void* message);

} // namespace vemro::locale
