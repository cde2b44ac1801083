// SPDX-License-Identifier: MIT
#include "tools/tables/row_ratios.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace vemro::tools {
namespace {

// Off by more than this, as a logarithm, a cell is a typo: the law's tables keep within
// 0.0066 of the curve, the samples within 0.0007; a wrong digit that moves a value by 5 %
// moves it 0.049.
constexpr double kTolerance = 0.02;
// What the rounding and the bends leave everywhere: the part of a cell's distance beyond it
// counts against a table, when choosing which cell to impute.
constexpr double kNoise = 0.01;
// The cells farthest off, of which the one that mends most is taken: at most this many.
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

// The sums of a least-squares fit of a row's logarithms y against the typical row's values t
// (centred on their mean): Σ tᵖ for p up to 4, Σ tᵖ·y for p up to 2. Leaving a cell out is a
// subtraction.
struct FitSums {
    std::array<double, 5> t{};
    std::array<double, 3> ty{};

    void add(double t1, double y, double sign)
    {
        double power = sign;
        for (std::size_t p = 0; p < t.size(); ++p, power *= t1) {
            t[p] += power;
            if (p < ty.size())
                ty[p] += power * y;
        }
    }
};

// The fitted polynomial of `degree` (1 or 2) at `at`, by Cramer's rule; none where the
// values are too alike to give it.
std::optional<double> solved(const FitSums& f, int degree, double at)
{
    const auto& s = f.t;
    const auto& b = f.ty;
    constexpr double kSingular = 1e-12;
    if (degree == 1) {
        const double det = s[0] * s[2] - s[1] * s[1];
        if (!(std::abs(det) > kSingular))
            return std::nullopt;
        return ((b[0] * s[2] - b[1] * s[1]) + (s[0] * b[1] - s[1] * b[0]) * at) / det;
    }
    const auto det3 = [](double a, double b2, double c, double d, double e, double g, double h, double i, double j) {
        return a * (e * j - g * i) - b2 * (d * j - g * h) + c * (d * i - e * h);
    };
    const double det = det3(s[0], s[1], s[2], s[1], s[2], s[3], s[2], s[3], s[4]);
    if (!(std::abs(det) > kSingular))
        return std::nullopt;
    const double c0 = det3(b[0], s[1], s[2], b[1], s[2], s[3], b[2], s[3], s[4]);
    const double c1 = det3(s[0], b[0], s[2], s[1], b[1], s[3], s[2], b[2], s[4]);
    const double c2 = det3(s[0], s[1], b[0], s[1], s[2], b[1], s[2], s[3], b[2]);
    return (c0 + (c1 + c2 * at) * at) / det;
}

// The typical row centred on its mean, as the fits take it.
std::vector<double> centred(std::vector<double> typical)
{
    double centre = 0;
    for (const double v : typical)
        centre += v / static_cast<double>(typical.size());
    for (double& v : typical)
        v -= centre;
    return typical;
}

FitSums rowSums(const Logs& logs, const std::vector<double>& t, std::size_t r)
{
    FitSums sums;
    for (std::size_t j = 0; j < t.size(); ++j)
        sums.add(t[j], logs[r][j], 1);
    return sums;
}

// What the other cells of row `r` (whose sums are `all`) expect of its cell `c`: the
// least-squares curve of their logarithms against the typical row's `t` (a parabola where
// eight or more cells give it, else a line; a lower degree where the typical row cannot give
// it), at `c`'s value of it.
double expectedFrom(FitSums all, const Logs& logs, const std::vector<double>& t, std::size_t r, std::size_t c)
{
    all.add(t[c], logs[r][c], -1);
    for (int degree = t.size() - 1 >= 8 ? 2 : 1; degree > 0; --degree)
        if (const std::optional<double> value = solved(all, degree, t[c]))
            return *value;
    return all.ty[0] / all.t[0]; // the mean of the other cells
}

double expected(const Logs& logs, const std::vector<double>& typical, std::size_t r, std::size_t c)
{
    const std::vector<double> t = centred(typical);
    return expectedFrom(rowSums(logs, t, r), logs, t, r, c);
}

// Which cells are taken as wrong, by row and column.
using Wrong = std::vector<std::vector<char>>;

// Each cell's distance from what the rest of its row expects; NaN for one taken as wrong.
std::vector<std::vector<double>> distances(const Logs& logs, const Wrong& wrong)
{
    const std::vector<double> t = centred(typicalRow(logs));
    std::vector<std::vector<double>> d(logs.size(), std::vector<double>(t.size(), std::nan("")));
    for (std::size_t r = 0; r < logs.size(); ++r) {
        const FitSums sums = rowSums(logs, t, r);
        for (std::size_t c = 0; c < t.size(); ++c)
            if (!wrong[r][c])
                d[r][c] = logs[r][c] - expectedFrom(sums, logs, t, r, c);
    }
    return d;
}

double breakage(const std::vector<std::vector<double>>& d)
{
    double sum = 0;
    for (const std::vector<double>& row : d)
        for (const double distance : row)
            if (!std::isnan(distance))
                sum += std::max(0.0, std::abs(distance) - kNoise);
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
    Wrong wrong(rows_.size(), std::vector<char>(static_cast<std::size_t>(feeColumns), 0));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const TableRow& row = rows[static_cast<std::size_t>(rows_[i])];
        logs_.emplace_back();
        for (int c = 1; c <= feeColumns; ++c) {
            const bool isKnown = known.contains({rows_[i], c});
            logs_.back().push_back(isKnown ? 0 : std::log(row[static_cast<std::size_t>(c)]));
            wrong[i][static_cast<std::size_t>(c - 1)] = isKnown;
        }
    }
    // The known cells first as the typical row has them, at the level of their row's other
    // cells, so that none is imputed from another still wrong; then each from its row.
    const std::vector<double> typical = typicalRow(logs_);
    for (std::size_t r = 0; r < logs_.size(); ++r) {
        double level = 0;
        int good = 0;
        for (std::size_t c = 0; c < typical.size(); ++c)
            if (!wrong[r][c]) {
                level += logs_[r][c] - typical[c];
                ++good;
            }
        for (std::size_t c = 0; c < typical.size(); ++c)
            if (wrong[r][c])
                logs_[r][c] = typical[c] + (good > 0 ? level / good : 0);
    }
    for (std::size_t r = 0; r < logs_.size(); ++r)
        for (std::size_t c = 0; c < typical.size(); ++c)
            if (wrong[r][c])
                logs_ = imputed(std::move(logs_), {r, c});
    for (;;) {
        const auto d = distances(logs_, wrong);
        std::vector<std::pair<double, std::pair<std::size_t, std::size_t>>> farthest;
        for (std::size_t r = 0; r < d.size(); ++r)
            for (std::size_t c = 0; c < d[r].size(); ++c)
                if (!std::isnan(d[r][c]))
                    farthest.push_back({std::abs(d[r][c]), {r, c}});
        const std::size_t most = std::min(farthest.size(), kCandidates);
        std::partial_sort(farthest.begin(), farthest.begin() + static_cast<std::ptrdiff_t>(most), farthest.end(),
                          std::greater<>());
        if (farthest.empty() || farthest.front().first < kTolerance)
            break;
        // The candidates: the farthest, and those nearly as far (a cell far beyond the rest
        // is its row's typo; where several are alike, trying each tells which).
        std::size_t candidates = 1;
        while (candidates < most && farthest[candidates].first > farthest.front().first / 2)
            ++candidates;
        double best = 0;
        Logs bestLogs;
        std::pair<std::size_t, std::size_t> bestCell;
        for (std::size_t i = 0; i < candidates; ++i) {
            const auto cell = farthest[i].second;
            Logs trial = imputed(logs_, cell);
            wrong[cell.first][cell.second] = 1;
            const double left = breakage(distances(trial, wrong));
            wrong[cell.first][cell.second] = 0;
            if (i == 0 || left < best) {
                best = left;
                bestLogs = std::move(trial);
                bestCell = cell;
            }
        }
        wrong[bestCell.first][bestCell.second] = 1;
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
