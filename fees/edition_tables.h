// SPDX-License-Identifier: MIT
#pragma once

// The built-in editions' tables as the law prints them, generated at build time from
// data/editions/YEAR/SERVICE.csv (cmake/edition_tables.cmake).

#include "fees/honorar.h"

#include <string_view>

namespace vemro::editions {

// The rows of the table of `service` ("gebaeude", "tragwerk", "waermeschutz", "bauakustik")
// in the edition of `year` (2009, 2013, 2021); std::out_of_range for any other.
TableRows builtInTable(int year, std::string_view service);

} // namespace vemro::editions
