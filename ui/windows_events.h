// SPDX-License-Identifier: MIT
#pragma once

// What only Windows tells a program: how its starter asked it to show its window, and
// that the user changed the regional settings. Elsewhere there is neither.

#include "number_text.h"

#include <QByteArray>

#include <optional>

class QWidget;

namespace vemro::ui {

// Shows the main window as the program was started to: maximised when started with the
// request to show it maximised (start /max, a shortcut set to "Maximized"), minimised when
// asked to show it minimised without activating it (start /min), otherwise normally.
void showAsStarted(QWidget* mainWindow);

// The user's new separators when `message` (a native event of type `eventType`) reports
// changed regional settings (WM_SETTINGCHANGE "intl"), read from the system itself, whose
// changes Qt does not pass on.
std::optional<Separators> changedRegionalSeparators(const QByteArray& eventType, const void* message);

} // namespace vemro::ui
