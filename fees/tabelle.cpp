// SPDX-License-Identifier: MIT
#include "fees/tabelle.h"
#include "fees/data_file_layout.h"
#include "platform/data_file.h"

namespace vemro {

// Fills a table store from a data file, letting forEachValueInFileOrder choose which cell each
// successive read goes into.
TableStore Tabelle{};

void readTables(const char* name, TableStore& store)
{
    DataFile file(name);
    forEachValueInFileOrder(store, [&file](double& value) { file.readValue(value); });
}

void TabellenLesen()
{
    readTables("Vemro.dat", Tabelle);
}

} // namespace vemro
