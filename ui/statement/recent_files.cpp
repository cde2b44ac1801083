// SPDX-License-Identifier: MIT
#include "ui/statement/recent_files.h"

#include "ui/statement/program_settings.h"

#include <QFileInfo>
#include <QSettings>

namespace vemro::ui::statement {
namespace {

// Keeps the recent files as one list in the settings, which is read, changed and written back
// whole.
const QString kKey = QStringLiteral("Zuletzt/Dateien");

} // namespace

QStringList recentFiles()
{
    return programSettings().value(kKey).toStringList().mid(0, kRecentFiles);
}

void rememberRecentFile(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    // Removing the absolute path before prepending it moves a known file to the front without a
    // duplicate.
    files.removeAll(file);
    files.prepend(file);
    programSettings().setValue(kKey, files.mid(0, kRecentFiles));
}

} // namespace vemro::ui::statement
