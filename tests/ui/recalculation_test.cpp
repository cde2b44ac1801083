// SPDX-License-Identifier: MIT
// Live recalculation: every change of costs, section, zone or rate shows the outcome.
//
// Fixture (gui_support.h): § 65 and § 83 are linear, rows every 10,000 € from 10,000 €,
// zone z from z % to (z + 1) % of the costs; § 16 has the published rows; § 78 stayed 0.

#include "tests/support/gui_support.h"
#include "ui/forms/vemro_unit.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/radio_group.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace vemro::ui::forms;
using namespace vemro::ui::toolkit;

namespace {

using gui::kFeeCaption;
using gui::kInvalid;
using gui::kOutOfRange;

// The prefix is the section's own wording, including its padding: the run of spaces in some
// prefixes is part of the compared text and must not be tidied up.
QString feeCaption(const char* prefix)
{
    return QString::fromUtf8(prefix) + kFeeCaption;
}

QString caption()
{
    return VemroForm->HonorarL->text();
}
QString echo()
{
    return VemroForm->AnKost2ED->text();
}
// A hidden fee field counts as no fee, so text left in it from an earlier calculation cannot pass
// for a current result.
QString fee()
{
    return VemroForm->ErgebnisED->isVisible() ? VemroForm->ErgebnisED->text() : QString();
}

// Replaces the costs text by typing, as a user does.
void typeCosts(const QString& text)
{
    // The first key replaces the selected text, and every further key is a change with its own
    // recalculation: 25000 passes through 2, 25, 250 and 2500. An empty text needs the Delete key,
    // because typing no characters would leave the old text in place.
    QLineEdit* edit = VemroForm->AnKostED;
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Replaces the costs text in one change, as a paste does.
void pasteCosts(const QString& text)
{
    // One change means one recalculation with the whole text. This matters where the previous echo
    // is expected to stay: typing 1E400 would pass through 1 and overwrite the echo with 1,00.
    QLineEdit* edit = VemroForm->AnKostED;
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
        return;
    }
    // This replaces whatever the clipboard held before, so a test that checks the clipboard has to
    // copy afterwards.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void clickItem(RadioGroup* group, int index)
{
    QRadioButton* item = group->item(index);
    // Takes half of the item's real height, so the click lands on the item whatever the scaling.
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
}

// Picks a section from the open list with the mouse.
void pickSection(int index)
{
    QComboBox* combo = VemroForm->LeistungCB;
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    // visualRect() is in the coordinates of the viewport, so the click has to go to the viewport
    // and not to the view. The row number equals the section's index in the combo box.
    const QRect item = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    // Waits for the list to close so that the keys and clicks that follow reach the form and not
    // the popup.
    QTRY_VERIFY(!view->isVisible());
}

void useLocale(const QLocale& locale)
{
    // The default has to change before the event goes out, so that a form reading it in response
    // finds the new one. The event is sent and not posted: it has been handled when this returns,
    // and it may live on the stack.
    QLocale::setDefault(locale);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(VemroForm, &change);
}

} // namespace

// Every slot, and every data row of outcomes, gets newly built forms from init. The helpers above
// put text, clicks and section choices into the global VemroForm as a user would, and caption,
// echo and fee read back the three places where an outcome shows. A changed control recalculates
// at once, so the order of inputs within a slot is part of what it tests.
class RecalculationTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Set before the forms are built, so they start with the decimal comma. It also undoes the
        // locale that otherLocalesTheirSeparators leaves behind.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        forms_ = std::make_unique<gui::ShownForms>();
        // Keyboard focus needs an active window; without one the later steps would fail for a
        // reason that has nothing to do with them.
        QVERIFY(forms_->active());
    }
    // The old forms must go before the next init. Its assignment builds the new object first and
    // destroys the old one afterwards, so two sets would otherwise exist side by side.
    void cleanup() { forms_.reset(); }

    void typingDigitByDigit()
    {
        // The amounts 2, 25, 250 and 2500 all lie below the first row of 10,000 €. They parse, so
        // they are echoed with separators and two decimals, but they give no fee.
        const struct {
            char key;
            const char* echo;
        } steps[] = {{'2', "2,00"}, {'5', "25,00"}, {'0', "250,00"}, {'0', "2.500,00"}};
        for (const auto& step : steps) {
            QTest::keyClick(VemroForm->AnKostED, step.key);
            QCOMPARE(echo(), QString::fromUtf8(step.echo));
            QCOMPARE(caption(), kOutOfRange);
            QVERIFY(VemroForm->ErgebnisED->isHidden());
        }
        QTest::keyClick(VemroForm->AnKostED, '0'); // 25,000 € reach the table
        QCOMPARE(echo(), QStringLiteral("25.000,00"));
        QCOMPARE(caption(), feeCaption("Tragwerksplanung:"));
        // The start state is § 65, zone 2, lowest rate: 2 % of 25,000 € is 500 €. The fee text
        // begins with a space.
        QCOMPARE(fee(), QStringLiteral(" 500,00 €"));

        // Deleting the text: invalid, and the echo stays.
        typeCosts(QString());
        QCOMPARE(caption(), kInvalid);
        QCOMPARE(echo(), QStringLiteral("25.000,00"));
        QVERIFY(VemroForm->ErgebnisED->isHidden());
    }

    void outcomes_data()
    {
        // The index in the section list: 0 is § 16, 1 is § 65, 2 is § 78 and 3 is § 83.
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("echo"); // empty: the echo of the text before stays
        QTest::addColumn<QString>("fee");  // empty: the fee field is hidden

        const auto row = [](const char* name, int section, const char* text, const QString& caption, const char* echo,
                            const char* fee = "") {
            QTest::newRow(name) << section << QString::fromUtf8(text) << caption << QString::fromUtf8(echo)
                                << QString::fromUtf8(fee);
        };
        row("not a number", 1, "abc", kInvalid, "");
        // The echo shows thousands separators, but the input does not accept them: 10.000 is
        // neither ten nor ten thousand.
        row("thousands separator", 1, "10.000", kInvalid, "");
        // The two ends of the double range differ: a number that is too large counts as invalid,
        // while 1E-400 further down is read as 0 and echoed.
        row("too large for a double", 1, "1E400", kInvalid, "");
        row("spaces only", 1, "   ", kInvalid, "");
        row("below the first row", 1, "9999,99", kOutOfRange, "9.999,99");
        row("above the last row", 1, "330000,01", kOutOfRange, "330.000,01");
        row("negative", 1, "-1234,5", kOutOfRange, "-1.234,50");
        row("lone separator", 1, ",", kOutOfRange, "0,00");
        row("tiny reads 0", 1, "1E-400", kOutOfRange, "0,00");
        // The first and the last row belong to the range: 2 % of 10,000 € is 200 €, and 2 % of
        // 330,000 € is 6,600 €. One cent beyond either end is out of range, as the rows above
        // show.
        row("first row", 1, "10000", feeCaption("Tragwerksplanung:"), "10.000,00", " 200,00 €");
        row("last row", 1, "330000", feeCaption("Tragwerksplanung:"), "330.000,00", " 6.600,00 €");
        row("exponent without digits", 1, "15000e", feeCaption("Tragwerksplanung:"), "15.000,00", " 300,00 €");
        // With zeros in the table, costs of 0 are echoed and still end as invalid, while 5 is out
        // of range. The invalid text therefore does not prove that the input failed to parse; the
        // echo tells the two apart.
        row("table of zeros, costs 0", 2, "0", kInvalid, "0,00");
        row("table of zeros, positive costs", 2, "5", kOutOfRange, "5,00");
        row("published example", 0, "325000", feeCaption("Gebäude                   :"), "325.000,00",
            " 27.557,00 €"); // zone II minimum halfway between rows 300,000 and 350,000 €: 25,983 + 3,148 / 2
        row("three zones", 3, "25000", feeCaption("Schallschutz:           "), "25.000,00", " 500,00 €");
        row("four zones' section", 2, "", kInvalid, "");
    }

    void outcomes()
    {
        QFETCH(int, section);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(QString, echo);
        QFETCH(QString, fee);

        // Leaves a known echo of 12.345,00 before the text under test arrives. A row without an
        // echo of its own expects exactly this value, which shows that the failed input left the
        // field alone.
        pasteCosts(QStringLiteral("12345"));
        pickSection(section);
        QCOMPARE(VemroForm->LeistungCB->currentIndex(), section);
        pasteCosts(text);
        // The fetched variables hide the helper functions of the same names, so the helpers are
        // called with a leading ::.
        QCOMPARE(::caption(), caption);
        QCOMPARE(::echo(), echo.isEmpty() ? QStringLiteral("12.345,00") : echo);
        QCOMPARE(::fee(), fee);
        // fee() returns an empty text for a hidden field as well as for a shown but empty one;
        // this tells the two apart.
        QCOMPARE(VemroForm->ErgebnisED->isHidden(), fee.isEmpty());
    }

    void sectionZoneAndRateChanges()
    {
        typeCosts(QStringLiteral("325000"));
        VemroForm->LeistungCB->setFocus();
        QTest::keyClick(VemroForm->LeistungCB, Qt::Key_Up); // § 16, by the keyboard
        QCOMPARE(VemroForm->LeistungCB->currentIndex(), 0);
        clickItem(VemroForm->HonorarzoneRG, 2);
        QCOMPARE(caption(), feeCaption("Gebäude                   :"));
        QCOMPARE(fee(), QStringLiteral(" 32.605,50 €")); // 30,650 + 25,000 × 3,911 / 50,000
        clickItem(VemroForm->SatzRG, 2);
        // The rates divide the span between minimum and maximum evenly. Here the span is 40,171.50
        // - 32,605.50 = 7,566 €: index 2 adds half of it, 3,783 €, index 3 adds three quarters,
        // 5,674.50 €, and index 4 gives the maximum.
        QCOMPARE(fee(), QStringLiteral(" 36.388,50 €"));
        QTest::keyClick(VemroForm->SatzRG->item(2), Qt::Key_Down); // arrow keys move the rate
        QCOMPARE(VemroForm->SatzRG->itemIndex(), 3);
        QCOMPARE(fee(), QStringLiteral(" 38.280,00 €"));
        clickItem(VemroForm->SatzRG, 4);
        QCOMPARE(fee(), QStringLiteral(" 40.171,50 €"));
        clickItem(VemroForm->HonorarzoneRG, 0);
        // The maximum of zone 1 equals the minimum of zone 2, so this is the same amount as in the
        // published example of outcomes_data.
        QCOMPARE(fee(), QStringLiteral(" 27.557,00 €"));
        pickSection(1);
        QCOMPARE(caption(), feeCaption("Tragwerksplanung:"));
        QCOMPARE(fee(), QStringLiteral(" 6.500,00 €")); // zone 1 maximum, 2 % of 325,000 €
    }

    void clickingTheSelectedItemRunsNothing()
    {
        clickItem(VemroForm->HonorarzoneRG, 1);
        clickItem(VemroForm->SatzRG, 0);
        // The prompt from start-up is still there. The click on another rate below then brings up
        // the invalid text, which shows that such clicks do arrive and that a recalculation would
        // have been noticed.
        QCOMPARE(caption(), QStringLiteral("Anrechenbare Kosten eingeben"));
        clickItem(VemroForm->SatzRG, 1);
        QCOMPARE(caption(), kInvalid);
    }

    void threeZoneSectionKeepsTheZoneAtThree()
    {
        pickSection(3);
        typeCosts(QStringLiteral("25000"));
        clickItem(VemroForm->HonorarzoneRG, 4);
        QCOMPARE(VemroForm->HonorarzoneRG->itemIndex(), 2);
        QCOMPARE(caption(), feeCaption("Schallschutz:           "));
        // Index 2 is zone 3, and 3 % of 25,000 € is 750 €. The fee belongs to the limited zone,
        // not to the one that was clicked.
        QCOMPARE(fee(), QStringLiteral(" 750,00 €"));
        clickItem(VemroForm->HonorarzoneRG, 3);
        QCOMPARE(VemroForm->HonorarzoneRG->itemIndex(), 2);
        pickSection(1);
        // The zone stays at 3 after the change to a section with five zones; the earlier choice of
        // zone 5 is not brought back.
        QCOMPARE(VemroForm->HonorarzoneRG->itemIndex(), 2);
        QCOMPARE(fee(), QStringLiteral(" 750,00 €"));

        // A text that does not parse stops before the clamp.
        pickSection(3);
        typeCosts(QStringLiteral("x"));
        clickItem(VemroForm->HonorarzoneRG, 4);
        QCOMPARE(VemroForm->HonorarzoneRG->itemIndex(), 4);
        QCOMPARE(caption(), kInvalid);
        // Selecting the section with zone 5 and a text that parses moves the zone back.
        pickSection(0);
        // The costs are typed while § 16 is selected, so zone 5 survives the typing. The change of
        // section alone then has to move the zone back.
        typeCosts(QStringLiteral("25000"));
        pickSection(3);
        QCOMPARE(VemroForm->HonorarzoneRG->itemIndex(), 2);
        QCOMPARE(fee(), QStringLiteral(" 750,00 €"));
    }

    void pasteCutAndUndoAreChanges()
    {
        QLineEdit* edit = VemroForm->AnKostED;
        QGuiApplication::clipboard()->setText(QStringLiteral("25000"));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(fee(), QStringLiteral(" 500,00 €"));
        // Removes the last digit, which leaves 2500, below the first row. The undo brings 25000
        // back, and the cut at the end leaves an empty field.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(caption(), kOutOfRange);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fee(), QStringLiteral(" 500,00 €"));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(caption(), kInvalid);
    }

    // A fee or an echo too long for its field shows its start: the leading digits are the
    // ones a reader needs.
    void aLongTextShowsItsStart()
    {
        // Checks first that the text really is wider than the field, since a text that fits would
        // show its start anyway. A cursor at position 0 keeps a line edit scrolled to its
        // beginning.
        const auto showsItsStart = [](QLineEdit* field) {
            QVERIFY(field->fontMetrics().horizontalAdvance(field->text()) > field->width());
            QCOMPARE(field->cursorPosition(), 0);
        };
        // Two neighbouring rows get the same value, so interpolating between them adds nothing and
        // the fee is this very number. The table is global and is not put back here, so later
        // slots depend on it being filled anew.
        vemro::Tabelle[0][0][3] = vemro::Tabelle[0][1][3] = 1.23456789012345e307; // § 65, zone 2's minimum
        pasteCosts(QStringLiteral("10000"));
        QCOMPARE(fee(), QStringLiteral(" 1,23456789012345E307 €"));
        showsItsStart(VemroForm->ErgebnisED);
        // These costs are far above the last row, so the fee field is hidden and the echo alone is
        // checked.
        pasteCosts(QStringLiteral("123456789012345678"));
        QCOMPARE(echo(), QStringLiteral("123.456.789.012.345.680,00")); // the double nearest
        showsItsStart(VemroForm->AnKost2ED);
    }

    void theFeeCanBeCopied()
    {
        typeCosts(QStringLiteral("25000"));
        QLineEdit* result = VemroForm->ErgebnisED;
        result->setFocus();
        QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(" 500,00 €"));
        // The whole text is still selected, so in an editable field the 9 would have replaced it.
        // The unchanged text shows that the field is read-only but can be selected and copied.
        QTest::keyClicks(result, QStringLiteral("9"));
        QCOMPARE(result->text(), QStringLiteral(" 500,00 €"));
    }

    void otherLocalesTheirSeparators()
    {
        typeCosts(QStringLiteral("25000,5"));
        QCOMPARE(echo(), QStringLiteral("25.000,50"));

        useLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(echo(), QStringLiteral("25.000,50")); // shown texts keep the old separators
        typeCosts(QStringLiteral("25000.5"));
        QCOMPARE(echo(), QStringLiteral("25,000.50"));
        // 2 % of 25,000.50 € is 500.01 €, now written with a decimal point.
        QCOMPARE(fee(), QStringLiteral(" 500.01 €"));
        // In this locale the comma groups thousands. It is rejected, not skipped, so the text
        // cannot turn into 250005.
        typeCosts(QStringLiteral("25000,5"));
        QCOMPARE(caption(), kInvalid);

        useLocale(QLocale(QLocale::French, QLocale::France));
        typeCosts(QStringLiteral("125000,5"));
        // French groups digits with a narrow no-break space, written as an escape because it looks
        // like an ordinary space in the source.
        QCOMPARE(echo(), QStringLiteral("125\u202F000,50"));

        useLocale(QLocale(QLocale::German, QLocale::Switzerland));
        typeCosts(QStringLiteral("125000.5"));
        // Swiss German takes the decimal point and groups with a typographic apostrophe, so the
        // language alone does not settle the separators.
        QCOMPARE(echo(), QStringLiteral("125’000.50"));
    }

#ifdef Q_OS_WIN
    // The user changes the decimal separator in the regional settings, and Windows tells
    // the window so: the next recalculation reads with the new one.
    void changedRegionalSettingsCountFromTheNextRecalculation()
    {
        // Keeps the user's own separator, because the test changes a setting that outlives the
        // program.
        wchar_t before[8] = {};
        QVERIFY(::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, before, 8) > 0);
        // SendMessageW returns after the window has handled the message, so the form knows the
        // change when the next line runs. The message goes to this window alone and not to other
        // programs.
        const auto settingChanged = [] {
            ::SendMessageW(reinterpret_cast<HWND>(VemroForm->winId()), WM_SETTINGCHANGE, 0,
                           reinterpret_cast<LPARAM>(L"intl"));
        };
        QVERIFY(::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L";"));
        typeCosts(QStringLiteral("25000,5"));
        QCOMPARE(echo(), QStringLiteral("25.000,50")); // not yet told
        settingChanged();
        QCOMPARE(echo(), QStringLiteral("25.000,50")); // shown texts keep the old separators
        typeCosts(QStringLiteral("25000;5"));
        // The result is stored and the user's separator restored before the comparison. A failing
        // QCOMPARE leaves the slot at once and would otherwise leave the semicolon in the regional
        // settings.
        const QString echoed = echo();
        ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, before);
        settingChanged();
        // Both separators now follow the Windows settings instead of the German default from init:
        // the semicolon set above and a comma between thousands. The expected text therefore needs
        // a user region that groups with commas.
        QCOMPARE(echoed, QStringLiteral("25,000;50"));
    }
#endif

private:
    // Owns the forms for the length of one slot and is empty in between.
    std::unique_ptr<gui::ShownForms> forms_;
};

VEMRO_GUI_TEST_MAIN(RecalculationTest)
#include "recalculation_test.moc"
