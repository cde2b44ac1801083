// SPDX-License-Identifier: MIT
#pragma once

// The statement window's small dialogs: their fields above "OK" and "Abbrechen".

class QDialog;
class QLayout;
class QLineEdit;
class QString;

namespace vemro::ui::statement {

// Gives `dialog` the layout `fields` with OK (accept) and Cancel (reject) below.
void layOutWithOkAndCancel(QDialog* dialog, QLayout* fields);

// A one-line field of the dialogs holding `text`: named for tests and screen readers, at most
// 200 characters, room for 40 in view.
QLineEdit* dialogField(const QString& text, const char* objectName, const QString& accessibleName);

} // namespace vemro::ui::statement
