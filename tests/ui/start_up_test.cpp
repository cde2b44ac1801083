// SPDX-License-Identifier: MIT
// Start-up without a data file: the error box comes first, then the window works on
// tables that stayed 0. Start-up on the bundled samples: the status bar says what they are.

#include "tests/support/gui_support.h"
#include "ui/forms/vemro_unit.h"
#include "ui/toolkit/label.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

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
