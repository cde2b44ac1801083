// SPDX-License-Identifier: MIT
// Parsing plus formatting of typical costs texts, beside strtod plus snprintf("%.2f").

#include "fees/number_text.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Two benchmark loops cycle through the same texts, one with parseAmount and formatAmount under
// fixed separators, the other with the C library, so their times per iteration compare directly.
const char* const kTexts[] = {"325000", "1234567.891", "  25565 ", "0.005", "-1234.5", "1.5E6", "99999999.99"};
const vemro::Separators kSeparators = vemro::Separators::fromLocaleStrings(".", ",");

void ParseAndFormat(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const double value = vemro::parseAmount(kTexts[i++ % std::size(kTexts)], kSeparators);
        std::string text = vemro::formatAmount(value, kSeparators);
        // Without this the optimizer could drop the unused text, and the conversions with it.
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(ParseAndFormat);

void StrtodAndSnprintf(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const double value = std::strtod(kTexts[i++ % std::size(kTexts)], nullptr);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", value);
        // Copied into a std::string so that this loop, too, pays for building the kind of result
        // formatAmount's text is held in.
        std::string text(buf);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(StrtodAndSnprintf);

} // namespace

BENCHMARK_MAIN();
