// SPDX-License-Identifier: MIT
#include "ui/toolkit/start_state.h"

#include <QWidget>

namespace vemro::ui::toolkit {

// X11 and Wayland have no start request for the window's state.
void showAsStarted(QWidget* mainWindow)
{
    mainWindow->show();
}

} // namespace vemro::ui::toolkit
