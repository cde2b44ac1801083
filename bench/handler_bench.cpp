// SPDX-License-Identifier: MIT
// One AnKostEDChange run with the real window (offscreen), beside the toolkit's floor: a
// bare QLineEdit::setText plus QLabel::setText pair, and the same texts put into the
// window's two result fields alone. Run with QT_QPA_PLATFORM=offscreen.

#include "ui/forms/start_up.h"
#include "ui/forms/vemro_unit.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/label.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

using namespace vemro::ui::forms;
using namespace vemro::ui::toolkit;

// Costs texts that give a fee in the bundled § 65 table, alternating so every run changes
// what is shown.
const QString kTexts[] = {QStringLiteral("325000"), QStringLiteral("1234567.89"), QStringLiteral("48000")};

// The handler alone: the new costs text is put in place with the change event held back,
// outside the timing, then the handler runs as the event would run it.
void AnKostEDChangeRun(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            const QSignalBlocker quiet(VemroForm->AnKostED);
            VemroForm->AnKostED->setText(kTexts[i++ % std::size(kTexts)]);
        }
        state.ResumeTiming();
        VemroForm->AnKostEDChange();
        benchmark::DoNotOptimize(VemroForm->ErgebnisED->text());
    }
    state.SetLabel(VemroForm->HonorarL->text().left(17).toStdString());
}
BENCHMARK(AnKostEDChangeRun);

// A keystroke's whole road: the text change of the costs field and the handler it runs.
void CostsTextChangeWithHandler(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        VemroForm->AnKostED->setText(kTexts[i++ % std::size(kTexts)]);
        benchmark::DoNotOptimize(VemroForm->ErgebnisED->text());
    }
}
BENCHMARK(CostsTextChangeWithHandler);

// The cost of PauseTiming/ResumeTiming themselves, to read AnKostEDChangeRun against.
void PauseResumeOverhead(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        state.ResumeTiming();
    }
}
BENCHMARK(PauseResumeOverhead);

void LineEditAndLabelFloor(benchmark::State& state)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* label = new QLabel(&window);
    window.show();
    std::size_t i = 0;
    for (auto _ : state) {
        const QString& text = kTexts[i++ % std::size(kTexts)];
        edit->setText(text);
        label->setText(text);
        benchmark::DoNotOptimize(label->text());
    }
}
BENCHMARK(LineEditAndLabelFloor);

// The toolkit's part of a handler run alone: the same texts the handler shows, put into the
// window's own two result fields (the caption stays as it is, as in the handler).
void ResultFieldsFloor(benchmark::State& state)
{
    // What AnKostEDChange shows for kTexts, taken from the handler itself once.
    std::vector<std::pair<QString, QString>> shown;
    for (const QString& text : kTexts) {
        VemroForm->AnKostED->setText(text);
        shown.emplace_back(VemroForm->AnKost2ED->text(), VemroForm->ErgebnisED->text());
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [echo, fee] = shown[i++ % shown.size()];
        VemroForm->AnKost2ED->setText(echo);
        VemroForm->ErgebnisED->setText(fee);
        benchmark::DoNotOptimize(VemroForm->ErgebnisED->text());
    }
}
BENCHMARK(ResultFieldsFloor);

} // namespace

int main(int argc, char** argv)
{
    Application app(argv);
    nameApplication(app);
    QDir::setCurrent(QStringLiteral(VEMRO_DATA_DIR));
    QLocale::setDefault(QLocale::c()); // the texts above use "." as decimal separator
    createForms(app);
    VemroForm->show();
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
