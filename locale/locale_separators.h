// SPDX-License-Identifier: MIT
#pragma once

#include "fees/number_text.h"

#include <QLocale>

namespace vemro::locale {

// The decimal and thousands separators of `locale`, by the program's fallback rules. The
// main window reads the user's (QLocale()), and so does vemro-data explain.
Separators localeSeparators(const QLocale& locale);

} // namespace vemro::locale
