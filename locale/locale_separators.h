// SPDX-License-Identifier: MIT
#pragma once

#include "number_text.h"

#include <QLocale>

namespace vemro::ui {

// The decimal and thousands separators of `locale`, by the program's fallback rules. The
// main window reads the user's (QLocale()), and so does vemro-data explain.
Separators localeSeparators(const QLocale& locale);

} // namespace vemro::ui
