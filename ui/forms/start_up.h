// SPDX-License-Identifier: MIT
#pragma once

// The program's start-up, as the program, the window tests and the benchmarks run it.

namespace vemro::ui::toolkit {
class Application;
}

namespace vemro::ui::forms {

// The application's name, the error box's caption, and its window icon.
void nameApplication(toolkit::Application& app);

// Creates the two windows as the program does: the main window VemroForm, which reads the
// fee tables from the working folder, and the info window FormInfo it owns.
void createForms(toolkit::Application& app);

} // namespace vemro::ui::forms
