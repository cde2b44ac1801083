// SPDX-License-Identifier: MIT
// Start-up without a data file: the error box comes first, then the window works on
// tables that stayed 0, and its status bar says so. Start-up on the bundled samples: the
// status bar says what they are.

#include "fees/data_file_layout.h"
#include "tests/support/gui_support.h"
#include "ui/forms/vemro_unit.h"
#include "ui/toolkit/label.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <filesystem>
#include <fstream>

using namespace vemro;
using namespace vemro::ui::forms;
using namespace vemro::ui::toolkit;

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void missingDataFileIsReportedBeforeTheWindowOpens()
    {
        gui::DataFolder folder(false);
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QAbstractButton*> buttons;
        bool windowShown = true;
        gui::onNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->buttons();
            windowShown = VemroForm && VemroForm->isVisible();
            box->button(QMessageBox::Ok)->click();
        });
        gui::createForms();
        QCOMPARE(caption, QStringLiteral("VEMRO"));
        QCOMPARE(text, QStringLiteral("Datei nicht gefunden."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons.size(), 1);
        QVERIFY(!windowShown);

        // The rest of the creation handler was skipped: the fee field stays visible.
        VemroForm->show();
        QVERIFY(QTest::qWaitForWindowActive(VemroForm));
        QCOMPARE(VemroForm->LeistungCB->currentIndex(), 1);
        QVERIFY(VemroForm->ErgebnisED->isVisible());
        QVERIFY(VemroForm->ErgebnisED->text().isEmpty());

        // Tables of zeros: costs of 0 fail in the interpolation, others are out of range.
        QTest::keyClicks(VemroForm->AnKostED, QStringLiteral("0"));
        QCOMPARE(VemroForm->HonorarL->text(), gui::kInvalid);
        QVERIFY(VemroForm->ErgebnisED->isHidden());
        QTest::keyClicks(VemroForm->AnKostED, QStringLiteral("5"));
        QCOMPARE(VemroForm->HonorarL->text(), gui::kOutOfRange);
        gui::destroyForms();
    }

    // A window on no tables says so where the maker's line stands, and where it looked.
    void aWindowOnNoTablesSaysSo_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no file") << QStringLiteral("") << QStringLiteral("fehlt in %1");
        QTest::newRow("a folder of that name") << QStringLiteral("folder") << QStringLiteral("in %1 ist nicht lesbar");
        QTest::newRow("a CSV saved under that name")
            << QStringLiteral("csv") << QStringLiteral("in %1 ist keine Datendatei von VEMRO (zu kurz)");
        QTest::newRow("the user's own tables") << QStringLiteral("own") << QStringLiteral("");
    }
    void aWindowOnNoTablesSaysSo()
    {
        QFETCH(QString, what);
        QFETCH(QString, notice);
        gui::DataFolder folder(false);
        if (what == QLatin1String("folder"))
            std::filesystem::create_directory("Vemro.dat");
        if (what == QLatin1String("csv"))
            std::ofstream("Vemro.dat") << "tabelle,kosten,z1_von\n1,10000,1200\n";
        if (what == QLatin1String("own")) {
            TableStore own{};
            readTables(VEMRO_SAMPLE_DATA_FILE, own);
            own[0][0][1] += 1; // no longer the samples
            fixture::writeFile("Vemro.dat", dataFileBytes(own));
        }
        if (!notice.isEmpty())
            gui::onNextModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click(); });
        const QString before = QStringLiteral("VEMRO - Programm erstellt vom ");
        gui::createForms();
        const QString shown = VemroForm->StatusBar1->findChild<QLabel*>()->text();
        if (notice.isEmpty())
            QVERIFY2(shown.startsWith(before), qPrintable(shown));
        else
            QCOMPARE(shown, QStringLiteral("Keine Honorartafeln geladen: Vemro.dat ") +
                                notice.arg(QDir::toNativeSeparators(QDir::currentPath())));
        gui::destroyForms();
    }

    void sampleTablesAreMarkedAsSuch()
    {
        gui::DataFolder folder(false);
        std::filesystem::copy_file(VEMRO_SAMPLE_DATA_FILE, "Vemro.dat");
        gui::createForms();
        const auto* panel = VemroForm->StatusBar1->findChild<QLabel*>();
        QCOMPARE(panel->text(), QStringLiteral("Beispielwerte – keine amtlichen Honorartafeln"));
        QTest::keyClicks(VemroForm->AnKostED, QStringLiteral("325000"));
        QVERIFY(!VemroForm->ErgebnisED->isHidden()); // a fee, and the notice stays
        QCOMPARE(panel->text(), QStringLiteral("Beispielwerte – keine amtlichen Honorartafeln"));
        gui::destroyForms();
    }
};

VEMRO_GUI_TEST_MAIN(StartUpTest)
#include "start_up_test.moc"
