// SPDX-License-Identifier: MIT
#pragma once

// The shape every fee table has, and the values that break it. Plotted on logarithmic axes
// (the costs across, a fee column up), a table's rows lie on a smooth rising line: the costs
// rise by a factor of about 1.1 to 5 from row to row, and each fee by less than its costs
// (its share of the costs falls, slowly). A digit lost or doubled, a stray thousands point,
// moves a value by a factor of two to a thousand: its point leaves the line, against both
// neighbours or, at a table's first and last row, against the rows next to it.

#include <vector>

namespace vemro::tools {

// One row of a column: the logarithms of its costs and of its value.
struct LogPoint {
    int row;
    double x; // ln(costs)
    double y; // ln(value)
};

// The rows (of `points`, ordered by row) whose values break the line, found one at a time:
// each time the row whose leaving out mends most, until the rest is sound.
std::vector<int> rowsOffTrend(const std::vector<LogPoint>& points);

// What the line through the rows of `sound` next to `row` (one on each side where there are
// both, else the two nearest) expects of that row: its value at the costs `x` (valueAt), and
// the costs at which it reaches the value `y` (costsAt), all as logarithms. `sound` is ordered
// by row, holds at least two rows, and rises.
double valueAt(const std::vector<LogPoint>& sound, int row, double x);
double costsAt(const std::vector<LogPoint>& sound, int row, double y);

} // namespace vemro::tools
