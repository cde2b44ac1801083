// SPDX-License-Identifier: MIT
#include "windows_events.h"

#include <QWidget>

namespace vemro::ui {

// X11 and Wayland have no start request for the window's state.
void showAsStarted(QWidget* mainWindow)
{
    mainWindow->show();
}

std::optional<Separators> changedRegionalSeparators(const QByteArray&, const void*)
{
    return std::nullopt;
}

} // namespace vemro::ui
