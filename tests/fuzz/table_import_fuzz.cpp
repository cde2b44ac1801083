// SPDX-License-Identifier: MIT
// libFuzzer target for import's reading of a copied table page: any text is read in
// bounded time without a crash (libFuzzer's per-input time limit), and a table that import
// accepts without findings builds, beside the bundled sample tables, into a data file whose
// checks find nothing.

#include "io/refusal.h"
#include "tools/tables/data_check.h"
#include "tools/tables/table_csv.h"
#include "tools/tables/table_import.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kSampleTables[] = {VEMRO_SAMPLE_TABLES "/tabelle1-paragraph65-tragwerksplanung.csv",
                                     VEMRO_SAMPLE_TABLES "/tabelle2-paragraph78-waermeschutz.csv",
                                     VEMRO_SAMPLE_TABLES "/tabelle3-paragraph83-schallschutz.csv",
                                     VEMRO_SAMPLE_TABLES "/tabelle4-paragraph16-gebaeude.csv"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int tabNr = data[0] % 4 + 1;
    std::istringstream page(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    vemro::tools::Import imported;
    try {
        imported = vemro::tools::importTable(page, "page", tabNr, false);
    } catch (const vemro::io::Refusal&) {
        return 0; // a page with no table row, with a message
    }
    if (!imported.findings.empty())
        return 0;
    // The working folder is the test's own (removed after the run, also after a crash).
    const std::string csv = "imported.csv";
    std::ofstream(csv, std::ios::trunc) << vemro::tools::importedCsv(tabNr, imported.rows);
    std::vector<std::string> files;
    for (int t = 1; t <= 4; ++t)
        files.push_back(t == tabNr ? csv : kSampleTables[t - 1]);
    try {
        if (!vemro::tools::checkTables(vemro::tools::readTableCsv(files)).empty())
            std::abort(); // import accepted a table that the checks refuse
    } catch (const vemro::io::Refusal&) {
        std::abort(); // import accepted a table that build cannot read
    }
    return 0;
}
