// SPDX-License-Identifier: MIT
#pragma once

// What a letter carries beside the fee: an invoice's number and service period, an offer's
// validity, the payment terms, and the lines beside the phases (items at an amount, time at an
// hourly rate, expenses itemised, payments received on account), a table each.

#include "fees/number_text.h"
#include "ui/statement/statement_file.h"

#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>

namespace vemro::ui::statement {

class LetterDialog : public QDialog {
    Q_OBJECT
public:
    LetterDialog(const LetterInputs& letter, const Separators& separators, QWidget* parent);

    QLineEdit* RechnungNrED;
    QLineEdit* LeistungszeitraumED;
    QDateEdit* GueltigBisED;
    QLineEdit* ZahlungsbedingungenED;
    QTableWidget* PositionenTW;  // Text, Betrag
    QTableWidget* StundenTW;     // Text, Stunden, Stundensatz
    QTableWidget* NebenkostenTW; // Text, Betrag
    QTableWidget* ZahlungenTW;   // Datum, Betrag

    // The inputs as the fields hold them, the kind `kind` kept; FieldRefusal naming the table
    // and row that cannot be read.
    LetterInputs letter(DocumentKind kind) const;

    // OK only where every row can be read; else a box says which cannot, and the dialog stays.
    void accept() override;

private:
    Separators separators_;
};

} // namespace vemro::ui::statement
