// SPDX-License-Identifier: MIT
#include "tests/support/gui_support.h"
#include "fees/data_file_layout.h"
#include "tests/support/fixture_tables.h"
#include "ui/forms/info_unit.h"
#include "ui/forms/start_up.h"
#include "ui/forms/vemro_unit.h"

#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <chrono>

namespace gui {

using namespace vemro;

namespace {
// Gives window tests their data, their forms and a hold on modal windows. DataFolder writes the
// fixture store into a temporary working folder, and ShownForms creates and shows the forms on top
// of it. The forms and Tabelle are globals, so one set of forms can exist at a time. The two modal
// helpers are timers, because a modal window blocks the code that opened it while its own event
// loop still delivers timeouts.
void linearTable(TableStore& store, int tabNr)
{
    FeeTable& table = store[tabNr - 1];
    const TableShape& shape = kTableShapes[tabNr - 1];
    for (int r = 0; r < shape.rows; ++r) {
        const double costs = 10000.0 * (r + 1);
        table[r][0] = costs;
        for (int z = 1; z <= shape.zones(); ++z) {
            // Row 1 has costs 10000: zone 1 runs from 100 to 200 and zone 2 from 200 to 300, so
            // neighbouring zones meet.
            table[r][2 * z - 1] = costs * z / 100;
            table[r][2 * z] = costs * (z + 1) / 100;
        }
    }
}
} // namespace

TableStore fixtureStore()
{
    TableStore store = fixture::publishedBuildingsStore();
    linearTable(store, 1);
    linearTable(store, 3);
    return store;
}

DataFolder::DataFolder(bool withDataFile)
{
    // dir_ is already the current directory here, so the relative name lands in the temporary
    // folder.
    if (withDataFile)
        fixture::writeFile("Vemro.dat", dataFileBytes(fixtureStore()));
}

void createForms()
{
    // The store outlives the forms; emptying it keeps an earlier test's values out.
    Tabelle = {};
    vemro::ui::forms::createForms(*vemro::ui::toolkit::Application::instance());
}

void destroyForms()
{
    using namespace vemro::ui::forms;
    delete VemroForm; // owns FormInfo
    VemroForm = nullptr;
    FormInfo = nullptr;
}

ShownForms::ShownForms()
{
    createForms();
    vemro::ui::forms::VemroForm->show();
    active_ = QTest::qWaitForWindowActive(vemro::ui::forms::VemroForm);
}

ShownForms::~ShownForms()
{
    // Runs before folder_ is destroyed, so the forms go while their folder still exists.
    destroyForms();
}

// Call this before the step that opens the window, since that step may not return until the window
// closes.
void onNextModal(std::function<void(QWidget*)> handle)
{
    auto* timer = new QTimer;
    auto started = std::chrono::steady_clock::now();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, handle, started] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            timer->deleteLater();
            // Stopped before the handler runs: an event loop inside it would otherwise let the
            // next tick call it again.
            timer->stop();
            handle(modal);
        } else if (std::chrono::steady_clock::now() - started > std::chrono::seconds(5)) {
            qFatal("the expected modal window did not appear");
        }
    });
    timer->start(10);
}

OwnSettingsFolder::OwnSettingsFolder()
{
    // Where Qt finds the user's settings on Linux; on Windows they are the registry's, which
    // under Wine is the test prefix's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
}

void watchForStrayModalBoxes()
{
    auto* timer = new QTimer(qApp);
    auto* seen = new QObject(timer);
    QObject::connect(timer, &QTimer::timeout, seen, [seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const QVariant since = seen->property("since");
        if (!box) {
            // With no box open the count starts afresh, so only an unbroken stay of more than 8
            // seconds is fatal; other modal dialogs do not count.
            seen->setProperty("since", QVariant());
        } else if (!since.isValid()) {
            seen->setProperty("since", QVariant::fromValue(QDateTime::currentMSecsSinceEpoch()));
        } else if (QDateTime::currentMSecsSinceEpoch() - since.toLongLong() > 8000) {
            qFatal("a message box nobody expected stays open: %s", qPrintable(box->text()));
        }
    });
    timer->start(200);
}

} // namespace gui
