// SPDX-License-Identifier: MIT
#pragma once

// The statement program's part of the user's settings (the office, the files last used).

#include <QSettings>

namespace vemro::ui::statement {

inline QSettings programSettings()
{
    return {QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VEMRO"),
            QStringLiteral("VEMRO Honorarermittlung")};
}

} // namespace vemro::ui::statement
