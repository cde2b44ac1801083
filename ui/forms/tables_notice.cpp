// SPDX-License-Identifier: MIT
#include "ui/forms/tables_notice.h"

#include <QDir>

namespace vemro::ui::forms {

// Turns the failure's code into the German status text: file or path missing, file ended too
// early, or, for every other code, not readable. The folder named is the process's current
// directory at the time of the call.
QString noTablesNotice(const InOutError& failure)
{
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    const QString start = QStringLiteral("Keine Honorartafeln geladen: Vemro.dat ");
    switch (failure.code()) {
    case InOutError::kFileNotFound:
    case InOutError::kPathNotFound:
        return start + QStringLiteral("fehlt in ") + folder;
    case InOutError::kEndOfFile:
        return start + QStringLiteral("in ") + folder + QStringLiteral(" ist keine Datendatei von VEMRO (zu kurz)");
    default:
        return start + QStringLiteral("in ") + folder + QStringLiteral(" ist nicht lesbar");
    }
}

} // namespace vemro::ui::forms
