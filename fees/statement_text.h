// SPDX-License-Identifier: MIT
#pragma once

// A fee statement as lines of German text, as explain prints it and a letter quotes it: one
// line per phase commissioned ("  5 Ausführungsplanung (25 %, vereinbart 26,5 %): 8.640,46 €"),
// then "Summe der Leistungen", and as the terms ask "Umbauzuschlag", "Honorar mit Zuschlag",
// "Nebenkosten", "Netto", "Umsatzsteuer", "Brutto", the payments and "Zahlbetrag", each ending
// with its amount.

#include "fees/fee_statement.h"
#include "fees/number_text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vemro {

// One line of the totals after the phases: its words ("Umbauzuschlag 20 %") and amount.
struct StatementTotal {
    std::string words;
    Cents cents;
};

// The totals the terms ask for, from "Summe der Leistungen" to the last ("Brutto", or
// "Netto", or the sum alone), in order: the text below and the printed statement show these.
std::vector<StatementTotal> statementTotals(const FeeStatement& statement, const StatementTerms& terms,
                                            const Separators& separators);

// On an invoice, each payment on account with the VAT it held ("abzüglich Abschlagszahlung vom
// 15.10.2026 (netto …, Umsatzsteuer …)", less its amount), then "Zahlbetrag" with its net and
// VAT; none without payments.
std::vector<StatementTotal> paymentTotals(const FeeStatement& statement, const Separators& separators);

// Where the phases' shares make the whole fee but their amounts, each rounded to the cent,
// sum to other than it, the note that says by how much and why; else empty.
std::string roundingNote(const FeeStatement& statement, const Separators& separators);

// The lines, the rounding note after "Summe der Leistungen" where there is one.
std::string statementText(const FeeStatement& statement, const StatementTerms& terms, const Separators& separators);

} // namespace vemro
