// SPDX-License-Identifier: MIT
#pragma once

// The texts of a recalculation's outcome and the names of its choices, shared by the main
// window and the data tool's explanation so that both say the same.

#include <array>

namespace vemro {

inline constexpr char kOutOfRangeText[] = "Anrechenbare Kosten ausserhalb des Tabellenbereichs !";
inline constexpr char kInvalidInputText[] = "Ungültige Eingabe";

// Fee zones as the schedule numbers them, by radio item index.
inline constexpr std::array<const char*, 5> kZoneNumerals = {"I", "II", "III", "IV", "V"};
// Rate steps, by radio item index.
inline constexpr std::array<const char*, 5> kRateStepNames = {"Mindestsatz", "Viertelsatz", "Mittelsatz",
                                                              "Dreiviertelsatz", "Vollsatz"};

} // namespace vemro
