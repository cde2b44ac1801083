// SPDX-License-Identifier: MIT
#include "tabelle.h"
#include "data_file.h"

namespace vemro {

TableStore Tabelle{};

void readTables(const char* name, TableStore& store)
{
    DataFile file(name);
    for (int t = 0; t < kTableCount; ++t)
        for (int r = 0; r < kTableShapes[t].rows; ++r)
            for (int c = 0; c < kTableShapes[t].values; ++c)
                file.readValue(store[t][r][c]);
}

void TabellenLesen()
{
    readTables("Vemro.dat", Tabelle);
}

} // namespace vemro
