// SPDX-License-Identifier: MIT
#pragma once

// A fee statement as lines of German text, as explain prints it and a letter quotes it: one
// line per phase commissioned ("  5 Ausführungsplanung (25 %, vereinbart 26,5 %): 8.640,46 €"),
// then "Summe der Leistungen", and as the terms ask "Umbauzuschlag", "Honorar mit Zuschlag",
// "Nebenkosten", "Netto", "Umsatzsteuer", "Brutto", each ending with its amount.

#include "fees/fee_statement.h"
#include "fees/number_text.h"

#include <string>

namespace vemro {

std::string statementText(const FeeStatement& statement, const StatementTerms& terms, const Separators& separators);

} // namespace vemro
