// SPDX-License-Identifier: MIT
// Ten thousand random user actions on the real window, with the invariants of the outcome
// checked after each: the caption is one of the three outcomes, the fee field is shown
// exactly with a fee, and the three-zone section never keeps a zone above 3 once a costs
// text that parses has been recalculated.

#include "fees/number_text.h"
#include "tests/support/gui_support.h"
#include "ui/forms/info_unit.h"
#include "ui/forms/vemro_unit.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/radio_group.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QRandomGenerator>

using namespace vemro::ui::forms;
using namespace vemro::ui::toolkit;

namespace {

using gui::kFeeCaption;
using gui::kInvalid;
using gui::kOutOfRange;
// Indexed by LeistungCB's current index, so the order has to stay that of the combo box. The
// padding blanks count too, because captions are compared whole.
const QStringList kPrefixes = {QStringLiteral("Gebäude                   :"), QStringLiteral("Tragwerksplanung:"),
                               QStringLiteral("Wärmeschutz:          "), QStringLiteral("Schallschutz:           ")};
// 21 characters, with repeats as weights: a comma is drawn 3 times in 21, a dot twice.
const char kKeys[] = "0123456789,,,..eE-+ x";
const QStringList kPastes = {
    QStringLiteral("325000"), QStringLiteral("1e5"),         QStringLiteral("-12,5"), QStringLiteral("99999999999"),
    QStringLiteral("1E400"),  QStringLiteral(" 250000,75 "), QStringLiteral("abc"),   QString()};

// Reads the text with the German separators that the test sets as its default locale. Only
// InvalidNumber means "does not parse"; another exception would escape.
bool textParses(const QString& text)
{
    try {
        vemro::parseAmount(text.toStdString(), vemro::Separators::fromLocaleStrings(",", "."));
        return true;
    } catch (const vemro::InvalidNumber&) {
        return false;
    }
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void tenThousandRandomActions()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Has to come before createForms, which looks for the data file while it creates the
        // forms.
        gui::DataFolder folder;
        gui::createForms();
        VemroForm->show();
        QVERIFY(QTest::qWaitForWindowActive(VemroForm));

        // The fixed seed repeats the same sequence on every run, so the step number in a failure
        // message leads back to the same state.
        QRandomGenerator random(20261218);
        bool recalculated = false;
        for (int step = 0; step < 10000; ++step) {
            QLineEdit* edit = VemroForm->AnKostED;
            QString action;
            switch (random.bounded(9)) {
            case 0:
            case 1:
            case 2:
                action = QStringLiteral("type");
                // sizeof counts the closing zero of the literal; the - 1 keeps it from being drawn
                // as a key.
                QTest::keyClick(edit, kKeys[random.bounded(int(sizeof kKeys - 1))]);
                break;
            case 3:
                action = QStringLiteral("delete");
                QTest::keyClick(edit, Qt::Key_Backspace);
                break;
            case 4:
                action = QStringLiteral("paste");
                QGuiApplication::clipboard()->setText(kPastes[random.bounded(int(kPastes.size()))]);
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                break;
            case 5:
                action = QStringLiteral("section");
                QTest::keyClick(VemroForm->LeistungCB, random.bounded(2) ? Qt::Key_Down : Qt::Key_Up);
                break;
            case 6:
            case 7: {
                action = QStringLiteral("zone or rate");
                // Draws from five items whatever the section, so zones 4 and 5 are also clicked in
                // the three-zone section, which gives the last check below its work.
                RadioGroup* group = random.bounded(2) ? VemroForm->HonorarzoneRG : VemroForm->SatzRG;
                QRadioButton* item = group->item(random.bounded(5));
                // Aims near the left edge, at the indicator: a radio button takes clicks on its
                // indicator and text, not on the empty space to their right.
                QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
                break;
            }
            case 8:
                // Lets one draw in 20 through, about 56 info windows in the run. The others go to
                // the next step without checks, as nothing has changed.
                if (random.bounded(20) != 0)
                    continue;
                action = QStringLiteral("info window");
                gui::onNextModal([](QWidget*) { QTest::keyClick(FormInfo->ButtonOK, Qt::Key_Return); });
                VemroForm->Info1->trigger();
                QVERIFY(FormInfo->isHidden());
                break;
            }

            const QString caption = VemroForm->HonorarL->text();
            const int section = VemroForm->LeistungCB->currentIndex();
            const bool fee = caption == kPrefixes[section] + kFeeCaption;
            if (caption != QStringLiteral("Anrechenbare Kosten eingeben"))
                recalculated = true;
            const QString where = QStringLiteral("step %1 (%2), text \"%3\"").arg(step).arg(action, edit->text());
            // The opening prompt passes only until another caption has been seen; its return after
            // that fails.
            QVERIFY2(fee || caption == kOutOfRange || caption == kInvalid || !recalculated, qPrintable(where));
            QVERIFY2(VemroForm->ErgebnisED->isVisible() == fee, qPrintable(where));
            if (fee)
                QVERIFY2(VemroForm->ErgebnisED->text().endsWith(QStringLiteral(" €")), qPrintable(where));
            // itemIndex() counts from 0, so 2 is zone 3. With "abc" in the field a higher zone is
            // tolerated.
            if (section == 3 && textParses(edit->text()) && recalculated)
                QVERIFY2(VemroForm->HonorarzoneRG->itemIndex() <= 2, qPrintable(where));
        }
        gui::destroyForms();
    }
};

// The moc include has to follow the class, because Q_OBJECT stands in a .cpp file.
VEMRO_GUI_TEST_MAIN(SoakTest)
#include "soak_test.moc"
