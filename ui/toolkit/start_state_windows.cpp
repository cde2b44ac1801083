// SPDX-License-Identifier: MIT
#include "ui/toolkit/start_state.h"

#include <QWidget>

#include <windows.h>

namespace vemro::ui::toolkit {

// Turns the show request that the starting process left in STARTUPINFO into a single Qt show call;
// anything but maximised or minimised without activation ends in a plain show().
void showAsStarted(QWidget* mainWindow)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    ::GetStartupInfoW(&startup);
    // wShowWindow carries a value only when this flag is set.
    if (startup.dwFlags & STARTF_USESHOWWINDOW) {
        if (startup.wShowWindow == SW_SHOWMAXIMIZED) {
            mainWindow->showMaximized();
            return;
        }
        if (startup.wShowWindow == SW_SHOWMINNOACTIVE) {
            mainWindow->showMinimized();
            return;
        }
    }
    mainWindow->show();
}

} // namespace vemro::ui::toolkit
