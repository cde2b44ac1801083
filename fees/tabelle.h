// SPDX-License-Identifier: MIT
#pragma once

// The fee tables: the in-memory store `Tabelle`, the tables' shapes and the loader
// `TabellenLesen`. The section catalogue that ties the main window's section list to the
// tables is sections.h; the data file's layout is data_file_layout.h.
//
// Row r, value c of table t is Tabelle[t - 1][r - 1][c - 1] (all counted from 1 in the
// fee schedule). Value 1 is the chargeable costs; for fee zone z, value 2z is the
// minimum and value 2z + 1 the maximum fee.

#include <array>

namespace vemro {

constexpr int kTableCount = 4;
constexpr int kMaxRows = 33;
constexpr int kMaxValues = 11;

using TableRow = std::array<double, kMaxValues>;
using FeeTable = std::array<TableRow, kMaxRows>;
using TableStore = std::array<FeeTable, kTableCount>;

// The program's one store, all 0 at start; filled by TabellenLesen.
extern TableStore Tabelle;

// Rows and values per row of each table, in the data file's order (table 1 first).
struct TableShape {
    int rows;
    int values;
    int zones() const { return (values - 1) / 2; }
};
constexpr std::array<TableShape, kTableCount> kTableShapes = {{{33, 11}, {6, 11}, {22, 7}, {29, 11}}};

// Reads the data file by the bare name "Vemro.dat", relative to the current working
// directory, into `Tabelle`. Raises InOutError at the first failed open or read; what was
// read before stays in the store and the cells after it keep their values.
void TabellenLesen();

// As TabellenLesen, from the file `name` into `store` (used by the data tool).
void readTables(const char* name, TableStore& store);

} // namespace vemro
