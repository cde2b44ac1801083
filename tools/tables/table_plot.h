// SPDX-License-Identifier: MIT
#pragma once

#include "fees/tabelle.h"

#include <string>

namespace vemro::tools {

// An SVG picture of the four tables, one panel per section: each zone's minimum fee
// (solid) and maximum fee (dashed) over the costs, both axes logarithmic, a dot on every
// table row, so that a mistyped value shows as a kink. Values that are not positive and
// finite cannot stand on a logarithmic axis and break the line.
std::string plotTablesSvg(const TableStore& store);

} // namespace vemro::tools
