// SPDX-License-Identifier: MIT
// What a user feels first: the first AnKostEDChange run after start-up, its caches cold,
// timed once per process. `first_keystroke` starts the program's windows as the program
// does and times the handler for the first costs text; `first_keystroke floor` times the
// toolkit's same first work on a fresh window (QLineEdit::setText plus QLabel::setText,
// the two texts the handler shows). bench/first_keystroke.sh runs both many times.
// Prints microseconds. Run with QT_QPA_PLATFORM=offscreen in a folder holding Vemro.dat.

#include "ui/forms/start_up.h"
#include "ui/forms/vemro_unit.h"
#include "ui/toolkit/application.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

const QString kCosts = QStringLiteral("325000");

long long microsecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    using namespace vemro::ui::forms;
    using namespace vemro::ui::toolkit;
    Application app(argv);
    nameApplication(app);
    long long elapsed = 0;
    if (argc > 1 && std::strcmp(argv[1], "floor") == 0) {
        QWidget window;
        auto* edit = new QLineEdit(&window);
        auto* label = new QLabel(&window);
        window.show();
        QCoreApplication::processEvents();
        const auto start = Clock::now();
        edit->setText(kCosts);
        label->setText(QStringLiteral("Tragwerksplanung:   Honorar  =   (100%)"));
        elapsed = microsecondsSince(start);
    } else {
        createForms(app);
        VemroForm->show();
        QCoreApplication::processEvents();
        {
            const QSignalBlocker quiet(VemroForm->AnKostED);
            VemroForm->AnKostED->setText(kCosts);
        }
        const auto start = Clock::now();
        VemroForm->AnKostEDChange();
        elapsed = microsecondsSince(start);
    }
    std::printf("%lld\n", elapsed);
    return 0;
}
