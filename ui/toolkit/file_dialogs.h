// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace vemro::ui::toolkit {

// The file dialogs of the forms: Qt's, as QFileDialog's static functions show them (the
// platform's own where there is one), with the folder or file the form proposes. Qt's dialog
// notes what it last showed in settings that every Qt program shares ("QtProject", in the
// registry on Windows); the forms do not need them, and these leave them as they were, so
// that the program leaves nothing behind that its uninstaller may not remove.
// An empty name when the user cancels.
QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter);
QString openFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter);

} // namespace vemro::ui::toolkit
