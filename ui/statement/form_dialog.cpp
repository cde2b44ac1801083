// SPDX-License-Identifier: MIT
#include "ui/statement/form_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace vemro::ui::statement {

void layOutWithOkAndCancel(QDialog* dialog, QLayout* fields)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* whole = new QVBoxLayout(dialog);
    whole->addLayout(fields);
    whole->addWidget(buttons);
}

} // namespace vemro::ui::statement
