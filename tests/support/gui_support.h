// SPDX-License-Identifier: MIT
#pragma once

// Shared pieces of the window tests: the real application object, a working folder with
// a fixture data file, the two forms as start-up creates them, and handling of modal boxes.

#include "fees/tabelle.h"
#include "tests/support/fixture_tables.h"
#include "ui/forms/start_up.h"
#include "ui/toolkit/application.h"

#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace gui {

// The outcome texts as the window must show them, written out here once for every test.
inline const QString kOutOfRange = QStringLiteral("Anrechenbare Kosten ausserhalb des Tabellenbereichs !");
inline const QString kInvalid = QStringLiteral("Ungültige Eingabe");
inline const QString kFeeCaption = QStringLiteral("   Honorar  =                                      (100%)");

// Fixture tables: § 16 (table 4) carries the published rows; § 65 (table 1) and § 83
// (table 3) are linear, with costs 10,000 € apart from 10,000 € on and the fees of zone z
// from z % to (z + 1) % of the costs; § 78 (table 2) stays 0, as after a short file.
vemro::TableStore fixtureStore();

// A temporary working directory holding the fixture Vemro.dat unless told not to.
class DataFolder {
public:
    explicit DataFolder(bool withDataFile = true);

private:
    fixture::TemporaryWorkingDir dir_;
};

// Creates VemroForm and FormInfo as the program's start-up does (on an empty store), and
// destroys them.
void createForms();
void destroyForms();

// A window test's start: a data folder with the fixture file, the two forms created as at
// start-up and the main window shown and active; all gone again at destruction.
class ShownForms {
public:
    ShownForms();
    ~ShownForms();
    bool active() const { return active_; }

private:
    DataFolder folder_;
    bool active_ = false;
};

// A window test whose every test function starts with ShownForms.
class ShownFormsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        forms_ = std::make_unique<ShownForms>();
        QVERIFY(forms_->active());
    }
    void cleanup() { forms_.reset(); }

private:
    std::unique_ptr<ShownForms> forms_;
};

// Calls `handle` with the next modal window as soon as it is shown (the handler must
// close it). Fails the test process if none comes within five seconds.
void onNextModal(std::function<void(QWidget*)> handle);

// Ends the test process instead of hanging when a message box nobody expected stays open.
void watchForStrayModalBoxes();

// The user's settings folder for the test process, a temporary one removed at its end: Qt's
// file dialog keeps its history in the user's settings (QtProject.conf), and a test writes
// nothing into the home folder. Made before the application.
class OwnSettingsFolder {
public:
    OwnSettingsFolder();

private:
    QTemporaryDir dir_;
};

} // namespace gui

// A main for a window test: the program's own application object, then the test.
#define VEMRO_GUI_TEST_MAIN(TestClass)                                                                                 \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        const gui::OwnSettingsFolder settings;                                                                         \
        vemro::ui::toolkit::Application app(argv);                                                                     \
        vemro::ui::forms::nameApplication(app);                                                                        \
        gui::watchForStrayModalBoxes();                                                                                \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
