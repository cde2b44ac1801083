// SPDX-License-Identifier: MIT
#pragma once

// The words of the tool's calls. Those of `explain` are the window's choices: each raises
// io::Refusal naming what was not understood and what would have been.

#include "fees/editions.h"
#include "fees/number_text.h"
#include "fees/rate_position.h"

#include <optional>
#include <string>

namespace vemro::cli {

// `arg` as a whole number in decimal digits, if it is one.
std::optional<int> wholeNumber(const std::string& arg);

// The list index of the section of the paragraph `arg` ("16", "65", "78", "83").
int sectionArgument(const std::string& arg);

// A table's number from "1" to "4", or from its paragraph ("16" is table 4).
int tableArgument(const std::string& arg);

// The fee zone's item index, from "1" to "5" or "I" to "V".
int zoneArgument(const std::string& arg);

// The built-in edition of the year `arg` ("2021", "2013", "2009"), as --fassung names it.
const editions::Edition& editionArgument(const std::string& arg);

// The index in `edition`'s services of the one `arg` names: its word ("gebaeude", "tragwerk",
// "waermeschutz", "bauakustik"; "innenraeume" is the buildings' table), or the number of
// the paragraph that prints its table ("35").
int serviceArgument(const editions::Edition& edition, const std::string& arg);

// Whether `arg`, a service's argument, names the interiors ("innenraeume").
bool namesInteriors(const std::string& arg);

// The rate: a quarter step from "0" to "4" or `edition`'s word for it ("Basishonorarsatz" …),
// or a position in percent of the distance, "30%" or "12,5 %" (with the locale's decimal
// separator, from 0 to 100).
RatePosition editionRateArgument(const editions::Edition& edition, const std::string& arg,
                                 const Separators& separators);

// The rate step's item index, from "0" to "4" or its name ("Mindestsatz" … "Vollsatz"), also
// by the schedule's word for the highest one, "Höchstsatz".
int rateArgument(const std::string& arg);

} // namespace vemro::cli
