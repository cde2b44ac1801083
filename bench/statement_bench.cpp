// SPDX-License-Identifier: MIT
// One keystroke's recalculation in VEMRO Honorarermittlung's window beside the same in
// VEMRO's: the costs field's text changed, and all the window shows recomputed (the fee, the
// phases' amounts, the totals and the calculation path). Run with QT_QPA_PLATFORM=offscreen.

#include "ui/forms/start_up.h"
#include "ui/forms/vemro_unit.h"
#include "ui/statement/honorar_form.h"
#include "ui/toolkit/application.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <vector>

namespace {

using namespace vemro::ui;

// Costs that give a fee in the bundled § 65 table, alternating so every run changes what
// is shown.
const QString kTexts[] = {QStringLiteral("325000"), QStringLiteral("1234567.89"), QStringLiteral("48000")};

void VemroKeystroke(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        forms::VemroForm->AnKostED->setText(kTexts[i++ % std::size(kTexts)]);
        benchmark::DoNotOptimize(forms::VemroForm->ErgebnisED->text());
    }
}
BENCHMARK(VemroKeystroke);

void StatementKeystroke(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        statement::HonorarForm->AnKostED->setText(kTexts[i++ % std::size(kTexts)]);
        benchmark::DoNotOptimize(statement::HonorarForm->ErgebnisL->text());
    }
}
BENCHMARK(StatementKeystroke);

// This machine's pace changes from second to second, so the two benchmarks above, run one
// after the other, can differ by half. Here each round types 200 keystrokes into VEMRO's
// window, then 200 into the statement's (a block each, so that each window's caches are its
// own, as when one is used), and "ratio" is the median over the rounds of the statement's
// time over VEMRO's (the goal: at most 1.5).
void KeystrokeRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const auto type = [](QLineEdit* costs) {
        const auto start = Clock::now();
        for (int k = 0; k < 200; ++k)
            costs->setText(kTexts[k % std::size(kTexts)]);
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    std::vector<double> ratios;
    for (auto _ : state) {
        const double vemro = type(forms::VemroForm->AnKostED);
        ratios.push_back(type(statement::HonorarForm->AnKostED) / vemro);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio"] = ratios[ratios.size() / 2];
}
BENCHMARK(KeystrokeRatio);

// The statement's reckoning and texts alone, without the window (the rest of a keystroke is
// the window's showing them).
void StatementCalculation(benchmark::State& state)
{
    std::size_t i = 0;
    vemro::StatementRequest request;
    const vemro::StatementTerms terms{.vat = vemro::Percentage(1900)};
    for (auto _ : state) {
        request.costsText = kTexts[i++ % std::size(kTexts)].toStdString();
        benchmark::DoNotOptimize(vemro::calculateStatement(request, terms, vemro::Separators{}));
    }
}
BENCHMARK(StatementCalculation);

} // namespace

int main(int argc, char** argv)
{
    toolkit::Application app(argv);
    forms::nameApplication(app);
    QDir::setCurrent(QStringLiteral(VEMRO_DATA_DIR));
    QLocale::setDefault(QLocale::c()); // the texts above use "." as decimal separator
    forms::createForms(app);
    app.createForm(statement::HonorarForm);
    forms::VemroForm->show();
    statement::HonorarForm->show();
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
