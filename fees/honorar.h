// SPDX-License-Identifier: MIT
#pragma once

// The fee calculation: the range check and the interpolation `HonorarBerechnen`.
//
// Inputs and results are module-level variables that keep their last values between
// recalculations; the main window sets TabNr, ZeilenZahl and AnKost, runs the range check,
// then calls HonorarBerechnen with the item indices of its two radio groups.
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
// AnKost lies below KostMin or above KostMax (exact comparisons; the bounds belong to the
// table). Raises FloatingPointError on a NaN bound that meets a comparison.
bool costsOutsideTable();

// The steps of one fee interpolation, for showing how a fee was found.
struct FeeInterpolation {
    int upperRow = 0;        // rows upperRow − 1 and upperRow bracket the costs (from 1)
    double minFee = 0;       // the zone's minimum fee at the costs, vMin
    double maxFee = 0;       // the zone's maximum fee at the costs, vMax
    double rateFraction = 0; // 0, 0.25, 0.5, 0.75 or 1
    double fee = 0;          // (vMax − vMin) × rateFraction + vMin
};

// HonorarBerechnen's computation, returning its steps instead of storing the fee.
FeeInterpolation interpolateFee(int zoneIndex, int rateIndex);

// Interpolates the fee for fee zone `zoneIndex` + 1 and rate step `rateIndex` (0 = minimum
// to 4 = maximum fee, in quarters) between the two rows that bracket AnKost, and stores it
// in Honorar. Call only after costsOutsideTable() returned false. On a floating-point
// failure raises FloatingPointError and leaves Honorar as it was.
void HonorarBerechnen(int zoneIndex, int rateIndex);

} // namespace vemro
