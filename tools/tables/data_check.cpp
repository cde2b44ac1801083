// SPDX-License-Identifier: MIT
#include "tools/tables/data_check.h"
#include "fees/sections.h"
#include "fees/table_amounts.h"
#include "tools/tables/fee_trend.h"
#include "tools/tables/table_csv.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vemro::tools {

std::string tableName(int tabNr)
{
    return "Tabelle " + std::to_string(tabNr) + " (" + sectionOfTable(tabNr).name + ")";
}

namespace {

// Value `column` of a row (from 0: the costs, then each zone's minimum and maximum) as the
// user sees it: its heading in the CSV files and in Excel, and what it holds.
std::string columnName(int column, const RateWords& words)
{
    std::string_view header = kCsvHeader;
    for (int field = 0; field <= column; ++field) // past "tabelle" and the columns before
        header.remove_prefix(header.find(',') + 1);
    const std::string heading(header.substr(0, header.find(',')));
    if (column == 0)
        return heading + " (Anrechenbare Kosten)";
    return heading + " (Honorarzone " + std::to_string((column + 1) / 2) + ", " +
           std::string(column % 2 == 1 ? words.lowest : words.highest) + ")";
}

// A value to two significant digits: what a reader compares a typo with.
double roughly(double value)
{
    const int exponent = static_cast<int>(std::floor(std::log10(value))) - 1;
    const double scale = std::pow(10.0, std::abs(exponent));
    return exponent >= 0 ? std::round(value / scale) * scale : std::round(value * scale) / scale;
}

struct Finding {
    int row;
    int column;
    std::string text;
};

class TableCheck {
public:
    TableCheck(std::string name, TableRows table, int zones, const RateWords& words)
        : name_(std::move(name)), table_(table), rows_(static_cast<int>(table.size())), zones_(zones),
          values_(1 + 2 * zones), words_(words)
    {
    }

    std::vector<TableFinding> findings()
    {
        if (rows_ == 0)
            return {}; // nothing read, nothing to find
        if (allZero())
            return {{-1, name_ + ": alle Werte 0 (die Tabelle fehlt)"}};
        noAmounts();
        offTrend();
        zones();
        std::stable_sort(found_.begin(), found_.end(), [](const Finding& a, const Finding& b) {
            return std::pair(a.row, a.column) < std::pair(b.row, b.column);
        });
        std::vector<TableFinding> texts;
        for (Finding& f : found_)
            texts.push_back({f.row, std::move(f.text)});
        return texts;
    }

private:
    double cell(int r, int c) const { return table_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }

    void add(int r, int c, const std::string& what)
    {
        found_.push_back(
            {r, c, name_ + ", Zeile " + std::to_string(r + 1) + ", " + columnName(c, words_) + ": " + what});
    }

    bool allZero() const
    {
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < values_; ++c)
                if (cell(r, c) != 0)
                    return false;
        return true;
    }

    void noAmounts()
    {
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < values_; ++c)
                if (!isTableAmount(cell(r, c)))
                    add(r, c,
                        "Wert " + csvValue(cell(r, c)) +
                            (std::isfinite(cell(r, c)) ? " ist nicht größer als 0" : " ist keine endliche Zahl"));
    }

    // Fee column `c` against the costs, leaving out the rows in `skip` and values that are
    // no amounts.
    std::vector<LogPoint> points(int c, const std::vector<bool>& skip) const
    {
        std::vector<LogPoint> column;
        for (int r = 0; r < rows_; ++r)
            if (!skip[static_cast<std::size_t>(r)] && isTableAmount(cell(r, c)))
                column.push_back({r, std::log(cell(r, 0)), std::log(cell(r, c))});
        return column;
    }

    void offTrend()
    {
        std::vector<bool> skip(static_cast<std::size_t>(rows_));
        for (int r = 0; r < rows_; ++r)
            skip[static_cast<std::size_t>(r)] = !isTableAmount(cell(r, 0));

        // Wrong costs move a row off the line of every fee column at once.
        std::vector<std::vector<int>> off(static_cast<std::size_t>(values_));
        std::vector<int> offCount(static_cast<std::size_t>(rows_));
        for (int c = 1; c < values_; ++c) {
            off[static_cast<std::size_t>(c)] = rowsOffTrend(points(c, skip));
            for (const int r : off[static_cast<std::size_t>(c)])
                ++offCount[static_cast<std::size_t>(r)];
        }
        std::vector<int> costsOff;
        for (int r = 0; r < rows_; ++r)
            if (2 * offCount[static_cast<std::size_t>(r)] > values_ - 1) {
                costsOff.push_back(r);
                skip[static_cast<std::size_t>(r)] = true;
            }

        // The fees that break their column's line, the rows with wrong costs left out (found
        // again only where some were).
        std::vector<std::vector<LogPoint>> sound(static_cast<std::size_t>(values_));
        for (int c = 1; c < values_; ++c) {
            std::vector<LogPoint> column = points(c, skip);
            const std::vector<int> offHere = costsOff.empty() ? off[static_cast<std::size_t>(c)] : rowsOffTrend(column);
            std::erase_if(column, [&offHere](const LogPoint& p) { return std::ranges::binary_search(offHere, p.row); });
            for (const int r : offHere)
                add(r, c,
                    "Honorar " + csvValue(cell(r, c)) + " passt nicht zum Verlauf der Nachbarzeilen" +
                        (column.size() >= 2 ? roughGuess(valueAt(column, r, std::log(cell(r, 0)))) : ""));
            notRising(column, c);
            sound[static_cast<std::size_t>(c)] = std::move(column);
        }

        for (const int r : costsOff) {
            // Where each column's line reaches the row's fee; the middle of those.
            std::vector<double> estimates;
            for (int c = 1; c < values_; ++c)
                if (sound[static_cast<std::size_t>(c)].size() >= 2 && isTableAmount(cell(r, c)))
                    estimates.push_back(costsAt(sound[static_cast<std::size_t>(c)], r, std::log(cell(r, c))));
            std::string guess;
            if (!estimates.empty()) {
                std::nth_element(estimates.begin(), estimates.begin() + std::ssize(estimates) / 2, estimates.end());
                guess = roughGuess(estimates[estimates.size() / 2]);
            }
            add(r, 0, "Kosten " + csvValue(cell(r, 0)) + " passen nicht zu den Honoraren der Zeile" + guess);
        }
        std::vector<LogPoint> costs; // as the values of a column, for the order check
        for (int r = 0; r < rows_; ++r)
            if (!skip[static_cast<std::size_t>(r)])
                costs.push_back({r, 0, std::log(cell(r, 0))});
        notRising(costs, 0);
    }

    // " (erwartet etwa …)" for what the sound rows' line expects, given as a logarithm.
    static std::string roughGuess(double logarithm)
    {
        const double value = std::exp(logarithm);
        return isTableAmount(value) ? " (erwartet etwa " + csvValue(roughly(value)) + ")" : "";
    }

    // What the trend leaves must rise; it does unless no single row could mend a column.
    void notRising(const std::vector<LogPoint>& kept, int c)
    {
        for (std::size_t i = 1; i < kept.size(); ++i)
            if (!(kept[i].y > kept[i - 1].y))
                add(kept[i].row, c,
                    csvValue(cell(kept[i].row, c)) + " nicht größer als in Zeile " +
                        std::to_string(kept[i - 1].row + 1) + " (" + csvValue(cell(kept[i - 1].row, c)) + ")");
    }

    // Whether most rows have zone z's maximum equal to zone z + 1's minimum, as the printed
    // tables do: then a row that has not is a typo.
    bool zonesMeetInMostRows(int z) const
    {
        int meeting = 0;
        for (int r = 0; r < rows_; ++r)
            meeting += cell(r, 2 * z) == cell(r, 2 * z + 1);
        return 2 * meeting > rows_;
    }

    void zones()
    {
        for (int z = 1; z <= zones_; ++z) {
            const bool meet = z < zones_ && zonesMeetInMostRows(z);
            for (int r = 0; r < rows_; ++r) {
                if (cell(r, 2 * z) < cell(r, 2 * z - 1))
                    add(r, 2 * z,
                        std::string(words_.highest) + " " + csvValue(cell(r, 2 * z)) + " unter dem " +
                            std::string(words_.lowest) + " " + csvValue(cell(r, 2 * z - 1)) + " der Honorarzone " +
                            std::to_string(z));
                if (meet && isTableAmount(cell(r, 2 * z)) && isTableAmount(cell(r, 2 * z + 1)) &&
                    cell(r, 2 * z) != cell(r, 2 * z + 1))
                    add(r, 2 * z,
                        std::string(words_.highest) + " " + csvValue(cell(r, 2 * z)) + " ungleich dem " +
                            std::string(words_.lowest) + " " + csvValue(cell(r, 2 * z + 1)) + " der Honorarzone " +
                            std::to_string(z + 1) + " (in den meisten Zeilen gleich)");
            }
        }
    }

    std::string name_;
    TableRows table_;
    int rows_;
    int zones_;
    int values_;
    RateWords words_;
    std::vector<Finding> found_;
};

// The data file's words for the lowest and the highest rate.
constexpr RateWords kDataFileRateWords{"Mindestsatz", "Vollsatz"};

} // namespace

std::vector<TableFinding> checkTable(int tabNr, const FeeTable& table, int rows)
{
    return checkRows(tableName(tabNr), TableRows(table).first(static_cast<std::size_t>(rows)),
                     kTableShapes[static_cast<std::size_t>(tabNr - 1)].zones(), kDataFileRateWords);
}

std::vector<TableFinding> checkRows(std::string name, TableRows rows, int zones, const RateWords& words)
{
    return TableCheck(std::move(name), rows, zones, words).findings();
}

std::vector<std::string> checkEdition(const editions::Edition& edition)
{
    std::vector<std::string> findings;
    for (const editions::Service& service : edition.services)
        for (TableFinding& finding :
             checkRows(editions::serviceTitle(edition, service), service.table.rows(), service.table.zones(),
                       {edition.rateNames.front(), edition.rateNames.back()}))
            findings.push_back(std::move(finding.text));
    return findings;
}

std::vector<std::string> checkTables(const TableStore& store)
{
    std::vector<std::string> findings;
    for (int t = 0; t < kTableCount; ++t) {
        for (TableFinding& finding : checkTable(t + 1, store[t], kTableShapes[t].rows))
            findings.push_back(std::move(finding.text));
    }
    return findings;
}

} // namespace vemro::tools
