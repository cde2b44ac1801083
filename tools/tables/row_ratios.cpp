// SPDX-License-Identifier: MIT
#include "tools/tables/row_ratios.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>

namespace vemro::tools {
namespace {

// Off by more than this, as a logarithm, a cell is a typo: the law's tables keep within
// 0.0066 of the curve, the samples within 0.0007; a wrong digit that moves a value by 5 %
// moves it 0.049.
constexpr double kTolerance = 0.02;
// What the rounding and the bends leave everywhere: the part of a cell's distance beyond it
// counts against a table, when choosing which cell to impute.
constexpr double kNoise = 0.01;
// The cells farthest off, of which the one that mends most is taken.
constexpr std::size_t kCandidates = 6;

using Logs = std::vector<std::vector<double>>;

// The table's typical row: each row centred on its mean, column by column the median of
// them (a row of many wrong values moves it no more than a sound one).
std::vector<double> typicalRow(const Logs& logs)
{
    const std::size_t columns = logs.front().size();
    std::vector<std::vector<double>> centred(columns);
    for (const std::vector<double>& row : logs) {
        double centre = 0;
        for (const double v : row)
            centre += v;
        centre /= static_cast<double>(columns);
        for (std::size_t c = 0; c < columns; ++c)
            centred[c].push_back(row[c] - centre);
    }
    std::vector<double> typical(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        std::vector<double>& v = centred[c];
        const std::size_t half = v.size() / 2;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(half), v.end());
        typical[c] = v[half];
        if (v.size() % 2 == 0) // the mean of the two middle ones
            typical[c] = (typical[c] + *std::max_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(half))) / 2;
    }
    return typical;
}

// The least-squares polynomial of `degree` through the other cells of row `r` against the
// typical row, at the typical row's value of `c`; none where the typical row's values are too
// alike to give that degree.
std::optional<double> fitted(const Logs& logs, const std::vector<double>& typical, std::size_t r, std::size_t c,
                             int degree)
{
    const std::size_t columns = typical.size();
    double centre = 0;
    for (std::size_t j = 0; j < columns; ++j)
        if (j != c)
            centre += typical[j] / static_cast<double>(columns - 1);
    // The normal equations of the fit, in powers of (typical − centre).
    std::array<std::array<double, 4>, 3> a{};
    for (std::size_t j = 0; j < columns; ++j) {
        if (j == c)
            continue;
        const double t = typical[j] - centre;
        const std::array<double, 5> power = {1, t, t * t, t * t * t, t * t * t * t};
        for (int i = 0; i <= degree; ++i) {
            for (int k = 0; k <= degree; ++k)
                a[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] += power[static_cast<std::size_t>(i + k)];
            a[static_cast<std::size_t>(i)][3] += power[static_cast<std::size_t>(i)] * logs[r][j];
        }
    }
    const std::size_t n = static_cast<std::size_t>(degree) + 1;
    for (std::size_t i = 0; i < n; ++i) { // Gauss-Jordan with the largest pivot
        std::size_t pivot = i;
        for (std::size_t k = i + 1; k < n; ++k)
            if (std::abs(a[k][i]) > std::abs(a[pivot][i]))
                pivot = k;
        std::swap(a[i], a[pivot]);
        if (!(std::abs(a[i][i]) > 1e-12))
            return std::nullopt;
        for (std::size_t k = 0; k < n; ++k) {
            if (k == i)
                continue;
            const double f = a[k][i] / a[i][i];
            for (std::size_t m = i; m < 4; ++m)
                a[k][m] -= f * a[i][m];
        }
    }
    const double t = typical[c] - centre;
    double value = 0, power = 1;
    for (std::size_t i = 0; i < n; ++i, power *= t)
        value += a[i][3] / a[i][i] * power;
    return value;
}

// The value row `r`'s other cells expect of its cell `c`: the least-squares curve of their
// logarithms against the typical row's (a parabola where eight or more cells give it, else a
// line; a lower degree where the typical row cannot give it), at the typical row's value of
// `c`.
double expected(const Logs& logs, const std::vector<double>& typical, std::size_t r, std::size_t c)
{
    for (int degree = typical.size() - 1 >= 8 ? 2 : 1; degree > 0; --degree)
        if (const std::optional<double> value = fitted(logs, typical, r, c, degree))
            return *value;
    return *fitted(logs, typical, r, c, 0); // the mean of the other cells: never singular
}

// Each judged cell's distance from what the rest of its row expects.
std::map<std::pair<std::size_t, std::size_t>, double>
distances(const Logs& logs, const std::set<std::pair<std::size_t, std::size_t>>& wrong)
{
    const std::vector<double> typical = typicalRow(logs);
    std::map<std::pair<std::size_t, std::size_t>, double> d;
    for (std::size_t r = 0; r < logs.size(); ++r)
        for (std::size_t c = 0; c < typical.size(); ++c)
            if (!wrong.contains({r, c}))
                d[{r, c}] = logs[r][c] - expected(logs, typical, r, c);
    return d;
}

double breakage(const std::map<std::pair<std::size_t, std::size_t>, double>& d)
{
    double sum = 0;
    for (const auto& entry : d)
        sum += std::max(0.0, std::abs(entry.second) - kNoise);
    return sum;
}

// The logarithms with the cell's value replaced by what its row expects; the typical row the
// cell was part of moves with it, so it is settled in a few rounds.
Logs imputed(Logs logs, std::pair<std::size_t, std::size_t> cell)
{
    for (int round = 0; round < 3; ++round)
        logs[cell.first][cell.second] = expected(logs, typicalRow(logs), cell.first, cell.second);
    return logs;
}

} // namespace

RowRatios::RowRatios(TableRows rows, int feeColumns, const std::set<int>& leftOut, const std::set<TableCell>& known)
    : columns_(feeColumns)
{
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        if (!leftOut.contains(r))
            rows_.push_back(r);
    if (rows_.size() < 3 || feeColumns < 4)
        return;
    std::set<std::pair<std::size_t, std::size_t>> wrong;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const TableRow& row = rows[static_cast<std::size_t>(rows_[i])];
        logs_.emplace_back();
        for (int c = 1; c <= feeColumns; ++c) {
            const bool isKnown = known.contains({rows_[i], c});
            logs_.back().push_back(isKnown ? 0 : std::log(row[static_cast<std::size_t>(c)]));
            if (isKnown)
                wrong.insert({i, static_cast<std::size_t>(c - 1)});
        }
    }
    // The known cells first as the typical row has them, at the level of their row's other
    // cells, so that none is imputed from another still wrong; then each from its row.
    const std::vector<double> typical = typicalRow(logs_);
    for (std::size_t r = 0; r < logs_.size(); ++r) {
        double level = 0;
        int good = 0;
        for (std::size_t c = 0; c < typical.size(); ++c)
            if (!wrong.contains({r, c})) {
                level += logs_[r][c] - typical[c];
                ++good;
            }
        for (std::size_t c = 0; c < typical.size(); ++c)
            if (wrong.contains({r, c}))
                logs_[r][c] = typical[c] + (good > 0 ? level / good : 0);
    }
    for (const auto& cell : wrong)
        logs_ = imputed(std::move(logs_), cell);
    for (;;) {
        const auto d = distances(logs_, wrong);
        std::vector<std::pair<double, std::pair<std::size_t, std::size_t>>> farthest;
        for (const auto& [cell, distance] : d)
            farthest.push_back({std::abs(distance), cell});
        std::sort(farthest.begin(), farthest.end(), std::greater<>());
        if (farthest.empty() || farthest.front().first < kTolerance)
            break;
        farthest.resize(std::min(farthest.size(), kCandidates));
        double best = 0;
        Logs bestLogs;
        std::pair<std::size_t, std::size_t> bestCell;
        for (std::size_t i = 0; i < farthest.size(); ++i) {
            const auto cell = farthest[i].second;
            Logs trial = imputed(logs_, cell);
            auto without = wrong;
            without.insert(cell);
            const double left = breakage(distances(trial, without));
            if (i == 0 || left < best) {
                best = left;
                bestLogs = std::move(trial);
                bestCell = cell;
            }
        }
        wrong.insert(bestCell);
        logs_ = std::move(bestLogs);
        const TableCell found{rows_[bestCell.first], static_cast<int>(bestCell.second) + 1};
        off_.push_back({found, std::exp(logs_[bestCell.first][bestCell.second])});
    }
}

std::optional<std::pair<std::size_t, std::size_t>> RowRatios::at(TableCell cell) const
{
    const auto row = std::find(rows_.begin(), rows_.end(), cell.first);
    if (row == rows_.end() || logs_.empty() || cell.second < 1 || cell.second > columns_)
        return std::nullopt;
    return std::pair(static_cast<std::size_t>(row - rows_.begin()), static_cast<std::size_t>(cell.second - 1));
}

double RowRatios::residual(TableCell cell) const
{
    const auto judged = at(cell);
    if (!judged)
        return 0;
    return logs_[judged->first][judged->second] - expected(logs_, typicalRow(logs_), judged->first, judged->second);
}

std::optional<double> RowRatios::expectedValue(TableCell cell) const
{
    const auto judged = at(cell);
    if (!judged)
        return std::nullopt;
    return std::exp(expected(logs_, typicalRow(logs_), judged->first, judged->second));
}

} // namespace vemro::tools
