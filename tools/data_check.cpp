// SPDX-License-Identifier: MIT
#include "tools/data_check.h"
#include "fees/sections.h"
#include "tools/table_csv.h"

#include <cmath>
#include <vector>

namespace vemro::tools {

std::string tableName(int tabNr)
{
    return "Tabelle " + std::to_string(tabNr) + " (" + sectionOfTable(tabNr).name + ")";
}

namespace {

// Whether most rows of `table` have zone `z`'s maximum equal to zone z + 1's minimum, as the
// printed tables do: then a row that has not is a typo.
bool zonesMeetInMostRows(const FeeTable& table, int rows, int z)
{
    int meeting = 0;
    for (int r = 0; r < rows; ++r)
        meeting += table[r][2 * z] == table[r][2 * z + 1];
    return 2 * meeting > rows;
}

} // namespace

std::vector<std::string> checkTables(const TableStore& store)
{
    std::vector<std::string> findings;
    for (int t = 0; t < kTableCount; ++t) {
        const TableShape& shape = kTableShapes[t];
        const FeeTable& table = store[t];
        const auto add = [&](int r, int c, const std::string& what) {
            findings.push_back(tableName(t + 1) + ", Zeile " + std::to_string(r + 1) + ", Spalte " +
                               std::to_string(c + 1) + ": " + what);
        };
        std::vector<int> meetingZones;
        for (int z = 1; z < shape.zones(); ++z)
            if (zonesMeetInMostRows(table, shape.rows, z))
                meetingZones.push_back(z);
        for (int r = 0; r < shape.rows; ++r) {
            for (int c = 0; c < shape.values; ++c)
                if (!std::isfinite(table[r][c]))
                    add(r, c, "Wert " + csvValue(table[r][c]) + " ist keine endliche Zahl");
            if (r > 0 && !(table[r][0] > table[r - 1][0]))
                add(r, 0,
                    "Kosten " + csvValue(table[r][0]) + " nicht größer als in der Zeile davor (" +
                        csvValue(table[r - 1][0]) + ")");
            for (int z = 1; z <= shape.zones(); ++z)
                if (table[r][2 * z] < table[r][2 * z - 1])
                    add(r, 2 * z,
                        "Vollsatz " + csvValue(table[r][2 * z]) + " der Honorarzone " + std::to_string(z) +
                            " unter dem Mindestsatz " + csvValue(table[r][2 * z - 1]));
            // A digit lost or doubled in a fee breaks what printed tables keep: every fee
            // rises from row to row, and each zone's maximum is the next zone's minimum.
            for (int c = 1; c < shape.values && r > 0; ++c)
                if (std::isfinite(table[r][c]) && std::isfinite(table[r - 1][c]) && !(table[r][c] > table[r - 1][c]))
                    add(r, c,
                        "Honorar " + csvValue(table[r][c]) + " nicht größer als in der Zeile davor (" +
                            csvValue(table[r - 1][c]) + ")");
            for (const int z : meetingZones)
                if (table[r][2 * z] != table[r][2 * z + 1])
                    add(r, 2 * z,
                        "Vollsatz " + csvValue(table[r][2 * z]) + " der Honorarzone " + std::to_string(z) +
                            " ungleich dem Mindestsatz " + csvValue(table[r][2 * z + 1]) + " der Honorarzone " +
                            std::to_string(z + 1) + " (in den meisten Zeilen gleich)");
        }
    }
    return findings;
}

} // namespace vemro::tools
