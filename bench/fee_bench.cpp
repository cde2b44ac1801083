// SPDX-License-Identifier: MIT
// The range check plus HonorarBerechnen (extended precision, failures detected), and the same
// on a built-in edition's table passed in, each beside the same formula in plain double
// arithmetic without any detection (goal: within 4.5 times); one whole recalculation
// from the costs text beside one fee statement for every phase with surcharge, expenses and
// VAT (the goal: a statement costs at most twice a recalculation).

#include "fees/editions.h"
#include "fees/fee_statement.h"
#include "fees/honorar.h"
#include "fees/recalculation.h"
#include "fees/tabelle.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vemro;

// § 16-like table: 29 rows of rising costs, fees of 8 % to 20 %.
void fillTable()
{
    Tabelle = {};
    for (int r = 0; r < 29; ++r) {
        TableRow& row = Tabelle[3][r];
        row[0] = 25000.0 * (1 << (r / 3)) * (1 + (r % 3) * 0.25);
        for (int c = 1; c < 11; ++c)
            row[c] = row[0] * (0.08 + 0.012 * c);
    }
    selectSection(0);
}

constexpr double kCosts[] = {25000, 37500.5, 325000, 1234567.89, 4e6, 9.9e6};

// The same bracket search and interpolation in double, with no failure detection.
double plainFee(TableRows t, double costs, int zone, int rate)
{
    int k = 1;
    while (t[k][0] - costs <= -1e-9)
        ++k;
    const int c = 2 * zone + 1;
    const double distance = costs - t[k - 1][0], spacing = t[k][0] - t[k - 1][0];
    const double vMin = (t[k][c] - t[k - 1][c]) * distance / spacing + t[k - 1][c];
    const double vMax = (t[k][c + 1] - t[k - 1][c + 1]) * distance / spacing + t[k - 1][c + 1];
    const double f = rate * 25 / 100.0;
    return (vMax - vMin) * f + vMin;
}

void CheckedExtended(benchmark::State& state)
{
    fillTable();
    std::size_t i = 0;
    for (auto _ : state) {
        AnKost = kCosts[i++ % std::size(kCosts)];
        if (!costsOutsideTable())
            HonorarBerechnen(2, static_cast<int>(i % 5));
        benchmark::DoNotOptimize(Honorar);
    }
}
BENCHMARK(CheckedExtended);

// A fee from a built-in edition's table, passed in: the 2021 Gebäude table's 20 rows.
void CheckedEdition(benchmark::State& state)
{
    const SoundTable& table = editions::edition(2021).services[0].table;
    const RatePosition rates[] = {RatePosition::quarter(0), RatePosition::quarter(1), RatePosition::quarter(2),
                                  RatePosition::quarter(3), RatePosition::quarter(4)};
    std::size_t i = 0;
    for (auto _ : state) {
        double costs = kCosts[i++ % std::size(kCosts)];
        benchmark::DoNotOptimize(costs);
        double fee = 0;
        if (!costsOutside(costs, tableBounds(table.rows())))
            fee = checkedFee(table, costs, 2, rates[i % 5]).fee;
        benchmark::DoNotOptimize(fee);
    }
}
BENCHMARK(CheckedEdition);

void PlainDouble(benchmark::State& state)
{
    fillTable();
    std::size_t i = 0;
    for (auto _ : state) {
        double costs = kCosts[i++ % std::size(kCosts)];
        benchmark::DoNotOptimize(costs);
        const FeeTable& t = Tabelle[3];
        double fee = 0;
        if (!(costs < t[0][0] || costs > t[28][0]))
            fee = plainFee(t, costs, 2, static_cast<int>(i % 5));
        benchmark::DoNotOptimize(fee);
    }
}
BENCHMARK(PlainDouble);

// The same plain arithmetic on the edition's table, for CheckedEdition.
void PlainDoubleEdition(benchmark::State& state)
{
    const TableRows rows = editions::edition(2021).services[0].table.rows();
    std::size_t i = 0;
    for (auto _ : state) {
        double costs = kCosts[i++ % std::size(kCosts)];
        benchmark::DoNotOptimize(costs);
        double fee = 0;
        if (!(costs < rows.front()[0] || costs > rows.back()[0]))
            fee = plainFee(rows, costs, 2, static_cast<int>(i % 5));
        benchmark::DoNotOptimize(fee);
    }
}
BENCHMARK(PlainDoubleEdition);

const Separators kGerman = Separators::fromLocaleStrings(",", ".");
constexpr const char* kCostsTexts[] = {"25000", "37500,5", "325000", "1234567,89", "4000000", "9900000"};

void Recalculation(benchmark::State& state)
{
    fillTable();
    std::size_t i = 0;
    for (auto _ : state) {
        vemro::Recalculation r = // not const: DoNotOptimize of a const value is deprecated
            recalculate(kCostsTexts[i % std::size(kCostsTexts)], kGerman, 0, 2, static_cast<int>(i % 5));
        ++i;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(Recalculation);

void Statement(benchmark::State& state)
{
    const StatementTerms terms{.surcharge = Percentage(2000), .expensesRate = Percentage(500), .vat = Percentage(1900)};
    std::size_t i = 0;
    for (auto _ : state) {
        FeeStatement s = feeStatement(32605.5 + static_cast<double>(i++ % 7), 0, terms);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(Statement);

} // namespace

BENCHMARK_MAIN();
