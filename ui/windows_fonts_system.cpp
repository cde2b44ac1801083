// SPDX-License-Identifier: MIT
#include "windows_fonts.h"

namespace vemro::ui {

// On Windows "MS Sans Serif" and "Tahoma" are the system's own fonts.
void registerWindowsFonts()
{
}

} // namespace vemro::ui
