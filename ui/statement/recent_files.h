// SPDX-License-Identifier: MIT
#pragma once

// The statements last saved or opened, newest first, kept in the user's settings.

#include <QStringList>

namespace vemro::ui::statement {

inline constexpr int kRecentFiles = 8;

QStringList recentFiles();
// `path` first, each file once, at most kRecentFiles.
void rememberRecentFile(const QString& path);

} // namespace vemro::ui::statement
