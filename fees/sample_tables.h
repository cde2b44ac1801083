// SPDX-License-Identifier: MIT
#pragma once

#include "fees/tabelle.h"

#include <cstdint>

namespace vemro {

// The words that mark fees computed from the bundled sample tables, wherever they are shown.
inline constexpr char kSampleTablesNotice[] = "Beispielwerte – keine amtlichen Honorartafeln";

// A digest of the tables as the data file holds them (FNV-1a, 64 bits, over its bytes).
std::uint64_t tablesDigest(const TableStore& store);

// Whether `store` holds the bundled sample tables, recognised by their content: a fee from
// them must never pass for a statutory one. The bundled file's digest is checked by a test,
// so that new samples cannot leave this behind.
bool holdsSampleTables(const TableStore& store);

} // namespace vemro
