// SPDX-License-Identifier: MIT
#pragma once

// The second regularity of a fee table, beside each column's trend (fee_trend.h): within a
// row, the fees stand in ratios to each other (each zone's two fees, the neighbouring zones)
// that change only slowly from row to row. As logarithms, a row's fees lie on a smooth curve
// against the table's typical row (each row centred on its mean, the median of them): a
// straight line where the zones' spread is all that changes, a slight bend besides. The law's tables keep to that
// curve within 0.7 % (their whole-euro rounding, their bends), so a value 2 % or more off it
// is a typo: a wrong digit, two digits swapped, a value taken from its neighbour. Unlike the
// trend, it finds a small typo in any cell, the first and last row alike, and tells which of
// two cells that should be equal is the wrong one.

#include "fees/honorar.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace vemro::tools {

// A fee column's cell: its row (from 0) and its column in the row (1 to 2 × zones).
using TableCell = std::pair<int, int>;

class RowRatios {
public:
    // The fee columns 1 to `feeColumns` of `rows`, leaving out the rows `leftOut` and taking
    // the cells `known` (other checks' findings, values that are no amounts) as wrong:
    // their values are imputed, not judged. At least three rows and four fee columns.
    RowRatios(TableRows rows, int feeColumns, const std::set<int>& leftOut, const std::set<TableCell>& known);

    struct OffCell {
        TableCell cell;
        double expected; // the value the rest of its row expects
    };
    // The cells off their rows' ratios, found one at a time: each time the one whose
    // imputation mends the table most, until the rest keeps to its ratios.
    const std::vector<OffCell>& off() const { return off_; }

    // How far, as a logarithm, a cell lies off the ratios of the rest of its row, after the
    // cells found were imputed; 0 for a cell not judged.
    double residual(TableCell cell) const;
    // The value the rest of its row expects of a cell (of one found or known: its imputed
    // value); none for a cell not judged.
    std::optional<double> expectedValue(TableCell cell) const;

private:
    std::vector<int> rows_; // the rows judged, by their index in the table
    int columns_;
    std::vector<std::vector<double>> logs_; // by judged row, by fee column from 0
    std::vector<OffCell> off_;

    // The judged row and column of a cell; none where it is not judged.
    std::optional<std::pair<std::size_t, std::size_t>> at(TableCell cell) const;
};

} // namespace vemro::tools
