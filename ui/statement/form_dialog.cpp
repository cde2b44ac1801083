// SPDX-License-Identifier: MIT
#include "ui/statement/form_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vemro::ui::statement {

// Frames a dialog's fields with OK and Cancel, and makes the uniform line edits that callers put
// into `fields` beforehand.
void layOutWithOkAndCancel(QDialog* dialog, QLayout* fields)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Installs itself on `dialog`, which must not have a layout yet; the dialog thereby becomes
    // parent of the buttons and the widgets in `fields`.
    auto* whole = new QVBoxLayout(dialog);
    whole->addLayout(fields);
    whole->addWidget(buttons);
}

// The field has no parent until the caller adds it to a layout.
QLineEdit* dialogField(const QString& text, const char* objectName, const QString& accessibleName)
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setAccessibleName(accessibleName);
    // Also cuts a longer initial `text` to 200 characters.
    edit->setMaxLength(200);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
    return edit;
}

} // namespace vemro::ui::statement
