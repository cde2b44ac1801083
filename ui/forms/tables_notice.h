// SPDX-License-Identifier: MIT
#pragma once

#include "platform/in_out_error.h"

#include <QString>

namespace vemro::ui::forms {

// What the status bar says when the tables could not be read: the window then works on
// tables of zeros, or on the part of a file read before it ended, and must not look like a
// working program. It names the folder where Vemro.dat was looked for.
QString noTablesNotice(const InOutError& failure);

} // namespace vemro::ui::forms
