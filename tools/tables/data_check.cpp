// SPDX-License-Identifier: MIT
#include "tools/tables/data_check.h"
#include "fees/sections.h"
#include "fees/table_amounts.h"
#include "tools/tables/fee_trend.h"
#include "tools/tables/row_ratios.h"
#include "tools/tables/table_csv.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <set>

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
        repeatedRows();
        swappedRows();
        offTrend();
        ratios();
        copiedPartners();
        zones();
        rowsOffWhole();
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
        named_.insert({r, c});
    }
    // A finding of whole rows, named by them.
    void addRows(int first, int last, const std::string& what)
    {
        found_.push_back(
            {first, -1,
             name_ +
                 (first == last ? ", Zeile " + std::to_string(first + 1)
                                : ", Zeilen " + std::to_string(first + 1) + " bis " + std::to_string(last + 1)) +
                 ": " + what});
        for (int r = first; r <= last; ++r)
            leftOut_.insert(r);
    }
    bool named(int r, int c) const { return named_.contains({r, c}); }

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

    bool sameFees(int a, int b) const
    {
        for (int c = 1; c < values_; ++c)
            if (cell(a, c) != cell(b, c))
                return false;
        return true;
    }

    // A row typed twice; rows that repeat the fees of the row before (a floor, or a row's
    // fees typed again), one finding for each run of them. They are left out of the rest.
    void repeatedRows()
    {
        for (int r = 1; r < rows_; ++r) {
            if (!sameFees(r, r - 1))
                continue;
            if (cell(r, 0) == cell(r - 1, 0)) {
                addRows(r, r, "gleicht Zeile " + std::to_string(r) + " (doppelt eingegeben?)");
                continue;
            }
            int last = r;
            while (last + 1 < rows_ && sameFees(last + 1, r - 1) && cell(last + 1, 0) != cell(last, 0))
                ++last;
            addRows(r, last,
                    "dieselben Honorare wie Zeile " + std::to_string(r) + " bei höheren Kosten (" +
                        csvValue(cell(r - 1, 0)) + " bis " + csvValue(cell(last, 0)) +
                        "): die Honorare einer Tafel steigen mit den Kosten");
            r = last;
        }
    }

    // Two neighbouring rows in each other's places: each falls where the other would rise.
    void swappedRows()
    {
        const auto rises = [this](int a, int b, int c) { return cell(b, c) > cell(a, c); };
        for (int r = 0; r + 1 < rows_; ++r) {
            if (leftOut_.contains(r) || leftOut_.contains(r + 1) || !(cell(r, 0) > cell(r + 1, 0)))
                continue;
            bool swapped = true;
            for (int c = 0; c < values_ && swapped; ++c)
                swapped =
                    rises(r + 1, r, c) && (r == 0 || rises(r - 1, r + 1, c)) && (r + 2 == rows_ || rises(r, r + 2, c));
            if (!swapped)
                continue;
            addRows(r, r + 1,
                    "vertauscht (Kosten " + csvValue(cell(r, 0)) + " vor " + csvValue(cell(r + 1, 0)) +
                        "; in der anderen Reihenfolge steigen Kosten und Honorare)");
            ++r;
        }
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
            skip[static_cast<std::size_t>(r)] = !isTableAmount(cell(r, 0)) || leftOut_.contains(r);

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
            // A fee far off its line is named here: a digit lost or doubled, a stray point. One
            // nearer to it is left to its row's ratios, which tell better which cell it is.
            for (const int r : offHere) {
                const std::optional<double> expected =
                    column.size() >= 2 ? std::optional(valueAt(column, r, std::log(cell(r, 0)))) : std::nullopt;
                if (!expected || std::abs(std::log(cell(r, c)) - *expected) > kFarOffTrend)
                    add(r, c,
                        "Honorar " + csvValue(cell(r, c)) + " passt nicht zum Verlauf der Nachbarzeilen" +
                            (expected ? roughGuess(*expected) : ""));
            }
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

    // The fee cells off their row's ratios that no check before named: the typo, and where a
    // value equals its zone partner or differs from the neighbouring zone's, the cell it
    // concerns.
    void ratios()
    {
        // The cells named so far, values that are no amounts among them, are imputed, not judged.
        ratios_.emplace(table_, values_ - 1, leftOut_, named_);
        for (const RowRatios::OffCell& off : ratios_->off()) {
            const auto [r, c] = off.cell;
            std::string what = rateWord(c) + " " + csvValue(cell(r, c)) +
                               " passt nicht zu den übrigen Honoraren der Zeile" + roughGuess(std::log(off.expected));
            // Beside the neighbouring zone's fee it should equal, that one is named.
            const int neighbour = c % 2 == 0 ? c + 1 : c - 1;
            if (neighbour >= 2 && neighbour < values_ && zonesMeetInMostRows(std::min(c, neighbour) / 2) &&
                cell(r, neighbour) != cell(r, c))
                what += "; " + rateWord(neighbour) + " der Honorarzone " + std::to_string((neighbour + 1) / 2) + ": " +
                        csvValue(cell(r, neighbour));
            add(r, c, what);
        }
    }

    // "Mindestsatz" or "Vollsatz", as the table's words have them, for fee column `c`.
    std::string rateWord(int c) const { return std::string(c % 2 == 1 ? words_.lowest : words_.highest); }

    // A zone's two fees equal: one was taken from the other. The one a check named, else the
    // one that fits its row less, is named as such.
    void copiedPartners()
    {
        for (int r = 0; r < rows_; ++r)
            for (int z = 1; z <= zones_ && !leftOut_.contains(r); ++z) {
                const int low = 2 * z - 1, high = 2 * z;
                if (cell(r, low) != cell(r, high) || !isTableAmount(cell(r, low)))
                    continue;
                int copy = named(r, high) ? high : named(r, low) ? low : 0;
                if (copy == 0)
                    copy = std::abs(ratios_->residual({r, high})) >= std::abs(ratios_->residual({r, low})) ? high : low;
                const std::optional<double> expected = ratios_->expectedValue({r, copy});
                const std::string what = rateWord(copy) + " " + csvValue(cell(r, copy)) + " gleich dem " +
                                         rateWord(copy == low ? high : low) + " der Honorarzone " + std::to_string(z) +
                                         ": aus dem Nachbarfeld übernommen?" +
                                         (expected && std::abs(std::log(*expected / cell(r, copy))) > kWorthAGuess
                                              ? roughGuess(std::log(*expected))
                                              : std::string());
                std::erase_if(found_, [&](const Finding& f) { return f.row == r && f.column == copy; });
                add(r, copy, what);
            }
    }

    // A row most of whose fees a check named: one finding for the row, which says what was
    // found in it.
    void rowsOffWhole()
    {
        for (int r = 0; r < rows_; ++r) {
            int count = 0;
            for (int c = 1; c < values_; ++c)
                count += named(r, c);
            if (2 * count <= values_ - 1)
                continue;
            // A value typed twice or left out moves the rest of the row by a field.
            bool repeated = false;
            for (int c = 1; c + 1 < values_; ++c)
                repeated = repeated || (c % 2 == 1 && cell(r, c) == cell(r, c + 1)) ||
                           (c % 2 == 0 && !zonesMeetInMostRows(c / 2) && cell(r, c) == cell(r, c + 1));
            std::erase_if(found_, [r](const Finding& f) { return f.row == r && f.column > 0; });
            addRows(
                r, r,
                std::to_string(count) + " von " + std::to_string(values_ - 1) +
                    " Honoraren passen weder zueinander noch zu den Nachbarzeilen" +
                    (repeated ? " (ein Wert doppelt oder ausgelassen, die folgenden um ein Feld verschoben?)" : ""));
        }
    }

    void zones()
    {
        for (int z = 1; z <= zones_; ++z) {
            const bool meet = z < zones_ && zonesMeetInMostRows(z);
            for (int r = 0; r < rows_; ++r) {
                if (leftOut_.contains(r))
                    continue;
                if (cell(r, 2 * z) < cell(r, 2 * z - 1) && !named(r, 2 * z) && !named(r, 2 * z - 1))
                    add(r, 2 * z,
                        std::string(words_.highest) + " " + csvValue(cell(r, 2 * z)) + " unter dem " +
                            std::string(words_.lowest) + " " + csvValue(cell(r, 2 * z - 1)) + " der Honorarzone " +
                            std::to_string(z));
                if (meet && isTableAmount(cell(r, 2 * z)) && isTableAmount(cell(r, 2 * z + 1)) &&
                    cell(r, 2 * z) != cell(r, 2 * z + 1) && !named(r, 2 * z) && !named(r, 2 * z + 1))
                    unequalNeighbours(r, z);
            }
        }
    }

    // Zone z's maximum and zone z + 1's minimum differ, by too little for the ratios to name
    // one: where one fits its row clearly less, the finding is at it and says which fits.
    void unequalNeighbours(int r, int z)
    {
        const double high = std::abs(ratios_->residual({r, 2 * z}));
        const double low = std::abs(ratios_->residual({r, 2 * z + 1}));
        const bool decided = std::abs(high - low) > kClearlyOff;
        const int off = decided && low > high ? 2 * z + 1 : 2 * z, fits = off == 2 * z ? 2 * z + 1 : 2 * z;
        add(r, off,
            std::string(words_.highest) + " " + csvValue(cell(r, 2 * z)) + " ungleich dem " +
                std::string(words_.lowest) + " " + csvValue(cell(r, 2 * z + 1)) + " der Honorarzone " +
                std::to_string(z + 1) + " (in den meisten Zeilen gleich" +
                (decided ? "; zur Zeile passt " + csvValue(cell(r, fits)) : std::string()) + ")");
    }

    // A guess within 2 % of the value itself tells nothing (a row whose zones are all alike).
    static constexpr double kWorthAGuess = 0.02;

    // How far off its column's line (as a logarithm) a fee is named by the line: a factor of
    // two, as a digit lost or doubled moves it.
    static constexpr double kFarOffTrend = 0.69;

    // Two cells' distances from their row's ratios (as logarithms) that differ by more than
    // this tell which of them is off: more than the rounding and the bends make.
    static constexpr double kClearlyOff = 0.007;

    std::string name_;
    TableRows table_;
    int rows_;
    int zones_;
    int values_;
    RateWords words_;
    std::vector<Finding> found_;
    std::set<TableCell> named_; // the cells a finding names
    std::set<int> leftOut_;     // rows a finding names whole: not judged cell by cell
    std::optional<RowRatios> ratios_;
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
