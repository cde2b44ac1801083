// SPDX-License-Identifier: MIT
#pragma once

namespace vemro::ui::toolkit {

// Makes the fonts the forms ask for by name ("MS Sans Serif", "Tahoma") known to the
// toolkit. Must run before the application object exists, while the toolkit's font
// database is still unread. Where the font files are missing, the system's fallback
// stands in.
void registerWindowsFonts();

} // namespace vemro::ui::toolkit
