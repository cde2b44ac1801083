// SPDX-License-Identifier: MIT
#pragma once

// The office's details for the letterhead and footer, entered once: "Büro…" in the statement
// window; OK keeps them in the user's settings.

#include "ui/statement/office.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vemro::ui::statement {

class OfficeDialog : public QDialog {
    Q_OBJECT
public:
    OfficeDialog(const Office& office, QWidget* parent);

    // The details as the fields hold them, cleaned of what steers text.
    Office office() const;

    QLineEdit* NameED;
    QPlainTextEdit* AnschriftED;
    QLineEdit* TelefonED;
    QLineEdit* EMailED;
    QLineEdit* SteuernummerED;
    QLineEdit* BankED;
    QLineEdit* IbanED;
    QLineEdit* BicED;
};

} // namespace vemro::ui::statement
