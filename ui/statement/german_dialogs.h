// SPDX-License-Identifier: MIT
#pragma once

// Qt's own dialogs and buttons (files, printing, the question before a file is replaced) in
// German, as the rest of the program: Qt's German translation is built into the program.

namespace vemro::ui::statement {

// Installs the translation in the running application, for as long as it runs.
void installGermanDialogs();

} // namespace vemro::ui::statement
