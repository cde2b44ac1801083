// SPDX-License-Identifier: MIT
#pragma once

// The statement window's small dialogs: their fields above "OK" and "Abbrechen".

class QDialog;
class QLayout;

namespace vemro::ui::statement {

// Gives `dialog` the layout `fields` with OK (accept) and Cancel (reject) below.
void layOutWithOkAndCancel(QDialog* dialog, QLayout* fields);

} // namespace vemro::ui::statement
