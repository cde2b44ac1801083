// SPDX-License-Identifier: MIT
#pragma once

#include "fees/rate_position.h"
#include "fees/tabelle.h"

#include <span>

// The fee calculation: the range check and the interpolation `HonorarBerechnen`.
//
// Inputs and results are module-level variables that keep their last values between
// recalculations; a recalculation (recalculation.h) sets TabNr, ZeilenZahl and AnKost, runs
// the range check, then calls HonorarBerechnen with the item indices of the two radio groups.
// All arithmetic is x87 extended precision, rounded to binary64 only where a result is
// stored. Floating-point failures raise FloatingPointError (fp_guard.h).

namespace vemro {

extern int TabNr;      // selected table, 1 to 4
extern int ZeilenZahl; // rows of the selected table
extern double AnKost;  // chargeable costs in euro
extern double KostMin; // costs of row 1, set by the range check
extern double KostMax; // costs of row ZeilenZahl, set by the range check
extern double Honorar; // the fee in euro, set by HonorarBerechnen

// Sets TabNr and ZeilenZahl from the section catalogue for the list index `section`.
void selectSection(int section);

// The range check: sets KostMin and KostMax from the selected table and tells whether
// AnKost lies below KostMin or above KostMax (see costsOutside).
bool costsOutsideTable();

struct FeeInterpolation; // the steps, below
// Interpolates the fee for fee zone `zoneIndex` + 1 and rate step `rateIndex` (0 = minimum
// to 4 = maximum fee, in quarters) between the two rows of the selected table that bracket
// AnKost, and stores it in Honorar. Call only after costsOutsideTable() returned false. On
// a floating-point failure raises FloatingPointError; when the table's bounds, the two rows'
// costs or the zone's fees there, or the results, are no amount (table_amounts.h: a NaN, an
// infinity, zero or less), raises TableValueError; either leaves Honorar as it was. Returns
// the steps, for a caller that shows them.
FeeInterpolation HonorarBerechnen(int zoneIndex, int rateIndex);

// The computations themselves, on the table they are given; the module-level variables
// above are the main window's way through them.

// A fee table's rows as values: the costs, then each zone's minimum and maximum fee; as many
// rows as the table has.
using TableRows = std::span<const TableRow>;

// The costs of a table's first and last row.
struct TableBounds {
    double low;
    double high;
};
TableBounds tableBounds(TableRows rows);

// Whether `costs` lie below bounds.low or above bounds.high (exact comparisons; the bounds
// belong to the table). Raises FloatingPointError on a NaN that meets a comparison.
bool costsOutside(double costs, const TableBounds& bounds);

// The steps of one fee interpolation.
struct FeeInterpolation {
    int lowerRow = 0;  // the rows that bracket the costs (indices from 0)
    int upperRow = 0;  //   upperRow = lowerRow + 1
    int minColumn = 0; // the zone's minimum and maximum fee (indices from 0)
    int maxColumn = 0;
    double minFee = 0;       // the zone's minimum fee at the costs, vMin
    double maxFee = 0;       // the zone's maximum fee at the costs, vMax
    double rateFraction = 0; // the rate position as a fraction: 0, 0.25, 0.5, 0.75 or 1 for the quarter steps
    double fee = 0;          // (vMax − vMin) × rateFraction + vMin
};

// The interpolation of HonorarBerechnen: the bracketing rows are the first row from the
// second on whose costs exceed `costs` − 1e−9, and the one before. Call only with costs
// that passed the range check.
FeeInterpolation interpolateFee(TableRows rows, double costs, int zoneIndex, const RatePosition& rate);

// The interpolation, refused with TableValueError where a value it comes from (the table's
// bounds, the two rows' costs, the zone's fees there, the results) is no amount. The rate
// step `rateIndex` is a quarter step (0 to 4).
FeeInterpolation checkedFee(TableRows rows, double costs, int zoneIndex, int rateIndex);

} // namespace vemro
