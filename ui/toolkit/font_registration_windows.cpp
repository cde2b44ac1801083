// SPDX-License-Identifier: MIT
#include "ui/toolkit/font_registration.h"

namespace vemro::ui::toolkit {

// On Windows "MS Sans Serif" and "Tahoma" are the system's own fonts.
void registerWindowsFonts()
{
}

} // namespace vemro::ui::toolkit
