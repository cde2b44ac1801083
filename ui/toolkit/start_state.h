// SPDX-License-Identifier: MIT
#pragma once

// How the program's starter asked it to show its window, which only Windows tells.

class QWidget;

namespace vemro::ui::toolkit {

// Shows the main window as the program was started to: maximised when started with the
// request to show it maximised (start /max, a shortcut set to "Maximized"), minimised when
// asked to show it minimised without activating it (start /min), otherwise normally.
void showAsStarted(QWidget* mainWindow);

} // namespace vemro::ui::toolkit
