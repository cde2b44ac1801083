// SPDX-License-Identifier: MIT
// The window of VEMRO Honorarermittlung on the built-in editions, worked out by hand from the
// law's rows, and on the fixture tables: every change recalculates the phases' amounts and
// the totals as explain reckons them; terms that cannot be and costs that are no number show
// why instead of amounts; the samples' and the missing tables' notices; keyboard and
// screen-reader access; every text whole at the screen's density.

#include "tests/support/gui_support.h"
#include "ui/statement/german_dialogs.h"
#include "ui/statement/honorar_form.h"
#include "ui/statement/letter_dialog.h"
#include "ui/statement/office_dialog.h"
#include "ui/statement/statement_file.h"
#include "ui/statement/term_fields.h"
#include "ui/statement/zone_points_dialog.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextDocument>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using vemro::ui::statement::THonorarForm;

namespace {

// The amounts column, phase by phase.
QStringList amounts(const THonorarForm& form)
{
    // One entry per row, blank where a phase has no amount, so joining with a bar keeps each
    // amount's position visible.
    QStringList shown;
    for (int i = 0; i < form.PhasenTW->rowCount(); ++i)
        shown << form.PhasenTW->item(i, 4)->text();
    return shown;
}

// The window on the data file's edition, the fixture tables of the data folder.
void onTheDataFile(THonorarForm& form)
{
    form.FassungCB->setCurrentIndex(form.FassungCB->count() - 1);
}

} // namespace

class StatementWindowTest : public QObject {
    Q_OBJECT

private slots:
    void recalculatesOnEveryChange()
    {
        gui::DataFolder folder;
        THonorarForm form;
        onTheDataFile(form);
        form.show();
        // Nothing typed yet is no wrong input.
        QCOMPARE(form.HonorarL->text(), QString());
        QCOMPARE(form.ErgebnisL->text(), QStringLiteral("Es sind keine anrechenbaren Kosten eingegeben."));
        // § 65, zone II, Mindestsatz: 2 % of the costs on the fixture tables.
        QCOMPARE(form.LeistungCB->currentIndex(), 1);
        QCOMPARE(form.HonorarzoneCB->currentIndex(), 1);
        QTest::keyClicks(form.AnKostED, QStringLiteral("50000"));
        QCOMPARE(form.AnKost2L->text(), QStringLiteral("50,000.00"));
        QCOMPARE(form.HonorarL->text(), QStringLiteral("1,000.00 €"));
        QCOMPARE(amounts(form).join(u'|'), QStringLiteral("30.00 €|100.00 €|120.00 €|300.00 €|420.00 €|30.00 €|||"));
        QVERIFY2(form.ErgebnisL->text().endsWith(
                     QStringLiteral("Netto: 1,000.00 €\nUmsatzsteuer 19 %: 190.00 €\nBrutto: 1,190.00 €\n")),
                 qPrintable(form.ErgebnisL->text()));

        // Phase 1 not commissioned, phase 2 agreed at 5 %, 10 % surcharge, expenses of 20 €.
        form.PhasenTW->item(0, 0)->setCheckState(Qt::Unchecked);
        form.PhasenTW->item(1, 3)->setText(QStringLiteral("5"));
        QTest::keyClicks(form.UmbauED, QStringLiteral("10"));
        QTest::keyClicks(form.NebenkostenED, QStringLiteral("20"));
        QCOMPARE(amounts(form).join(u'|'), QStringLiteral("|50.00 €|120.00 €|300.00 €|420.00 €|30.00 €|||"));
        const QString totals = form.ErgebnisL->text();
        for (const char* line :
             {"Summe der Leistungen: 920.00 €", "Umbauzuschlag 10 %: 92.00 €", "Honorar mit Zuschlag: 1,012.00 €",
              "Nebenkosten: 20.00 €", "Netto: 1,032.00 €", "Umsatzsteuer 19 %: 196.08 €", "Brutto: 1,228.08 €"})
            QVERIFY2(totals.contains(QString::fromUtf8(line)), qPrintable(totals));
        QVERIFY(form.documentHtml().contains(QStringLiteral("1,228.08 €")));

        // The section's phases: § 16's, and its interiors' shares.
        form.LeistungCB->setCurrentIndex(0);
        QCOMPARE(form.PhasenTW->rowCount(), 9);
        QVERIFY(form.AusbautenCB->isEnabled());
        QCOMPARE(form.PhasenTW->item(2, 2)->text(), QStringLiteral("11 %"));
        form.AusbautenCB->setChecked(true);
        QCOMPARE(form.PhasenTW->item(2, 2)->text(), QStringLiteral("14 %"));
        // The amounts are the interiors' shares of the fee too (phase 1 still not commissioned,
        // phase 2 still at 5 %).
        QCOMPARE(form.HonorarL->text(), QStringLiteral("4,697.00 €"));
        QCOMPARE(amounts(form).join(u'|'), QStringLiteral("|234.85 €|657.58 €|93.94 €|1,409.10 €|328.79 €|"
                                                          "140.91 €|1,456.07 €|140.91 €"));
        // A share is typed as the window shows shares, with its percent sign.
        form.PhasenTW->item(1, 3)->setText(QStringLiteral("20 %"));
        QCOMPARE(amounts(form).join(u'|'), QStringLiteral("|939.40 €|657.58 €|93.94 €|1,409.10 €|328.79 €|"
                                                          "140.91 €|1,456.07 €|140.91 €"));
        form.LeistungCB->setCurrentIndex(3);
        QVERIFY(!form.AusbautenCB->isEnabled());
    }

    // The built-in editions with no data file: each fee worked out by hand from the law's rows,
    // in the edition's words, with its phases, its rule for the surcharge and for costs
    // outside its tables.
    void reckonsOnTheLawsEditions()
    {
        gui::DataFolder folder(false);
        THonorarForm form;
        QCOMPARE(form.FassungCB->currentText(), QStringLiteral("Fassung 2021"));
        form.LeistungCB->setCurrentIndex(0);
        form.HonorarzoneCB->setCurrentIndex(2);
        QTest::keyClicks(form.AnKostED, QStringLiteral("30000"));
        // § 35, zone III: halfway between 4 339 at 25 000 and 5 865 at 35 000; phase 1 is 2 %.
        QCOMPARE(form.HonorarL->text(), QStringLiteral("5,102.00 €"));
        QCOMPARE(form.GrundlageL->text(),
                 QStringLiteral("Fassung 2021, § 35 Gebäude und Innenräume, Honorarzone III, Basishonorarsatz"));
        QCOMPARE(form.PhasenTW->rowCount(), 9);
        QCOMPARE(amounts(form).first(), QStringLiteral("102.04 €"));
        QCOMPARE(form.SatzCB->itemText(4), QStringLiteral("oberer Honorarsatz"));
        QVERIFY(!form.SatzED->isEnabled());

        // A position in percent: 30 % of the way from 4 339 to 5 412 at 25 000.
        form.SatzCB->setCurrentIndex(5);
        QTest::keyClicks(form.SatzED, QStringLiteral("30"));
        form.AnKostED->setText(QStringLiteral("25000"));
        QCOMPARE(form.HonorarL->text(), QStringLiteral("4,660.90 €"));
        QVERIFY(form.GrundlageL->text().endsWith(QStringLiteral("Honorarzone III, Satz 30 %")));
        QTest::keyClicks(form.SatzED, QStringLiteral("1"));
        QCOMPARE(form.ErgebnisL->text(), QStringLiteral("Satz, vereinbart: höchstens 100 %"));
        form.SatzCB->setCurrentIndex(0);
        form.AnKostED->setText(QStringLiteral("30000"));

        // The surcharge: at most 33 % on buildings, 50 % on interiors; 20 % offered.
        QCOMPARE(form.UmbauHinweisL->text(),
                 QStringLiteral("höchstens 33 %; ohne Vereinbarung 20 % ab durchschnittlichem Schwierigkeitsgrad"));
        QTest::keyClicks(form.UmbauED, QStringLiteral("40"));
        QCOMPARE(form.ErgebnisL->text(),
                 QStringLiteral("Umbauzuschlag über dem Höchstwert der Fassung 2021 für Gebäude: 33 %"));
        QCOMPARE(form.AusbautenCB->text().remove(u'&'), QStringLiteral("Innenräume"));
        form.AusbautenCB->setChecked(true); // phase 5 of interiors is 30 %
        QVERIFY2(form.ErgebnisL->text().contains(QStringLiteral("5 Ausführungsplanung (30 %): 1,530.60 €")),
                 qPrintable(form.ErgebnisL->text()));
        QVERIFY(form.ErgebnisL->text().contains(QStringLiteral("Umbauzuschlag 40 %")));
        form.UmbauVorgabeBtn->click();
        QCOMPARE(form.UmbauED->text(), QStringLiteral("20"));
        form.AusbautenCB->setChecked(false);

        // Three zones in acoustics: zone V is kept at III.
        form.LeistungCB->setCurrentIndex(3);
        form.HonorarzoneCB->setCurrentIndex(4);
        QCOMPARE(form.HonorarzoneCB->currentIndex(), 2);
        QCOMPARE(form.PhasenTW->rowCount(), 7); // building physics

        // 2013: its words, and the fee free to agree outside its tables.
        form.FassungCB->setCurrentIndex(1);
        QCOMPARE(form.SatzCB->itemText(4), QStringLiteral("Höchstsatz"));
        form.AnKostED->setText(QStringLiteral("10"));
        QCOMPARE(form.HonorarL->text(), gui::kOutOfRange);
        QVERIFY2(form.ErgebnisL->text().contains(QStringLiteral("(die Tabelle reicht von 250,000.00 € bis "
                                                                "25,000,000.00 €)\nAußerhalb der Tafelwerte ist "
                                                                "das Honorar frei zu vereinbaren")),
                 qPrintable(form.ErgebnisL->text()));

        // 2009: raumbildende Ausbauten; 20 % from zone II; no rule for Wärmeschutz.
        form.FassungCB->setCurrentIndex(2);
        form.LeistungCB->setCurrentIndex(0);
        QCOMPARE(form.AusbautenCB->text().remove(u'&'), QStringLiteral("Raumbildende Ausbauten"));
        form.HonorarzoneCB->setCurrentIndex(0);
        QVERIFY(!form.UmbauVorgabeBtn->isEnabled());
        form.HonorarzoneCB->setCurrentIndex(1);
        QVERIFY(form.UmbauVorgabeBtn->isEnabled());
        form.LeistungCB->setCurrentIndex(2);
        QCOMPARE(form.UmbauHinweisL->text(), QStringLiteral("ohne Regel in der Fassung 2009"));
        QVERIFY(!form.UmbauVorgabeBtn->isEnabled());
        QVERIFY(form.SampleNoticeL->isHidden());
    }

    // The zone by points: their sum gives the zone, taken into the window with OK.
    void zoneByPoints()
    {
        gui::DataFolder folder(false);
        THonorarForm form;
        form.LeistungCB->setCurrentIndex(1);
        QVERIFY(!form.PunkteBtn->isEnabled()); // structural design has no points
        form.LeistungCB->setCurrentIndex(0);
        const struct {
            std::array<int, 6> points;
            QString sum;
            int zone;
        } cases[] = {
            {{6, 4, 0, 0, 0, 0}, QStringLiteral("10 Punkte: Honorarzone I"), 0},
            {{6, 5, 0, 0, 0, 0}, QStringLiteral("11 Punkte: Honorarzone II"), 1},
            {{3, 4, 4, 3, 3, 2}, QStringLiteral("19 Punkte: Honorarzone III"), 2},
            {{6, 9, 9, 6, 4, 0}, QStringLiteral("34 Punkte: Honorarzone IV"), 3},
            {{6, 9, 9, 6, 6, 6}, QStringLiteral("42 Punkte: Honorarzone V"), 4},
        };
        for (const auto& c : cases) {
            QString sum;
            gui::onNextModal([&](QWidget* modal) {
                auto* dialog = qobject_cast<vemro::ui::statement::ZonePointsDialog*>(modal);
                for (std::size_t i = 0; i < c.points.size(); ++i)
                    dialog->points.at(i)->setValue(c.points.at(i));
                sum = dialog->sumLabel->text();
                dialog->accept();
            });
            form.PunkteBtn->click();
            QCOMPARE(sum, c.sum);
            QCOMPARE(form.HonorarzoneCB->currentIndex(), c.zone);
        }
    }

    // Terms as a person types them into a form: units, blanks, thousands separators. A field
    // that cannot be read is tinted and says why, while the fee and its path stay.
    void takesWhatArchitectsType_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // a line of the totals, or the refusal
        QTest::addColumn<bool>("refused");
        QTest::newRow("a surcharge with a blank and its sign") << "UmbauED"
                                                               << "5 %"
                                                               << "Umbauzuschlag 5 %: 50.00 €" << false;
        QTest::newRow("a surcharge with its sign") << "UmbauED"
                                                   << "20%"
                                                   << "Umbauzuschlag 20 %: 200.00 €" << false;
        QTest::newRow("expenses with thousands separators") << "NebenkostenED"
                                                            << "1,234.56"
                                                            << "Nebenkosten: 1,234.56 €" << false;
        QTest::newRow("expenses in euro") << "NebenkostenED"
                                          << "1234.56 €"
                                          << "Nebenkosten: 1,234.56 €" << false;
        QTest::newRow("expenses as a share") << "NebenkostenED"
                                             << "5 %"
                                             << "Nebenkosten 5 %: 50.00 €" << false;
        QTest::newRow("VAT with its sign") << "UstED"
                                           << "19 %"
                                           << "Umsatzsteuer 19 %: 190.00 €" << false;
        QTest::newRow("separators that can be misread")
            << "NebenkostenED"
            << "1,23,4"
            << "Nebenkosten: \"1,23,4\" ist keine Zahl mit höchstens zwei Nachkommastellen" << true;
        QTest::newRow("a negative surcharge") << "UmbauED"
                                              << "-5"
                                              << "Umbauzuschlag: darf nicht negativ sein" << true;
    }

    void takesWhatArchitectsType()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, refused);
        gui::DataFolder folder;
        THonorarForm form;
        onTheDataFile(form);
        QTest::keyClicks(form.AnKostED, QStringLiteral("50000")); // a fee of 1 000 €
        auto* edit = form.findChild<QLineEdit*>(field);
        edit->setText(typed); // keyClicks types ASCII only
        const QString totals = form.ErgebnisL->text();
        QVERIFY2(refused ? totals == shown : totals.contains(shown + QLatin1Char('\n')), qPrintable(totals));
        QCOMPARE(form.HonorarL->text(), QStringLiteral("1,000.00 €"));
        QVERIFY(form.RechenwegL->text().contains(QStringLiteral("Honorar: 1,000.00 €")));
        const bool tinted =
            edit->palette().color(QPalette::Base) != form.UstED->parentWidget()->palette().color(QPalette::Base);
        QCOMPARE(tinted, refused);
        QCOMPARE(edit->toolTip(), refused ? shown : QString());
    }

    // What the user chose of the phases stays where the phase still is: a tick taken off, a
    // share agreed; a share above the schedule's and shares above the whole fee are said.
    void keepsWhatWasChosenOfThePhases()
    {
        gui::DataFolder folder(false);
        THonorarForm form;
        form.LeistungCB->setCurrentIndex(0);
        form.HonorarzoneCB->setCurrentIndex(2);
        QTest::keyClicks(form.AnKostED, QStringLiteral("30000")); // 5 102 €
        form.PhasenTW->item(0, 0)->setCheckState(Qt::Unchecked);
        form.PhasenTW->item(1, 3)->setText(QStringLiteral("20"));
        for (const auto& change : std::vector<std::function<void()>>{
                 [&] { form.AusbautenCB->setChecked(true); }, [&] { form.AusbautenCB->setChecked(false); },
                 [&] { form.LeistungCB->setCurrentIndex(1); }, [&] { form.FassungCB->setCurrentIndex(1); }}) {
            change();
            QCOMPARE(form.PhasenTW->item(0, 0)->checkState(), Qt::Unchecked);
            QCOMPARE(form.PhasenTW->item(1, 3)->text(), QStringLiteral("20"));
            QCOMPARE(form.PhasenTW->item(2, 0)->checkState(), Qt::Checked);
        }
        form.FassungCB->setCurrentIndex(0);
        form.LeistungCB->setCurrentIndex(0);
        // Phases 2 to 9: 20 % agreed and 98 % of the schedule's.
        QVERIFY2(form.ErgebnisL->text().endsWith(QStringLiteral(
                     "\n\nHinweis: Leistungsphase 2 ist mit 20 % vereinbart, über ihrem Anteil von 7 %.\n"
                     "Hinweis: Die Anteile ergeben zusammen 111 % des vollen Honorars.\n")),
                 qPrintable(form.ErgebnisL->text()));
        QCOMPARE(form.PhasenTW->item(1, 3)->background().color(), QColor(255, 236, 179));
        QCOMPARE(form.PhasenTW->item(2, 3)->background().style(), Qt::NoBrush);
        for (int row = 2; row < 9; ++row)
            form.PhasenTW->item(row, 3)->setText(QStringLiteral("15"));
        QVERIFY2(form.ErgebnisL->text().contains(
                     QStringLiteral("Hinweis: Die Anteile ergeben zusammen 125 % des vollen Honorars.\n")),
                 qPrintable(form.ErgebnisL->text()));
        form.NebenkostenED->setText(QStringLiteral("10000000000000"));
        QVERIFY2(
            form.ErgebnisL->text().endsWith(QStringLiteral("Hinweis: Die Nebenkosten sind höher als das Honorar.\n")),
            qPrintable(form.ErgebnisL->text()));
    }

    // Print, save and copy say why where there is no statement, and do nothing else.
    void theButtonsSayWhyTheyCannotAct()
    {
        gui::DataFolder folder(false);
        THonorarForm form;
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        const auto told = [&form](QPushButton* button) {
            QString text;
            gui::onNextModal([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                text = box ? box->text()
                           : QStringLiteral("kein Hinweis: ") + QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            });
            button->click();
            return text;
        };
        QCOMPARE(told(form.KopierenBtn),
                 QStringLiteral(
                     "Es gibt keine Honorarermittlung zum Kopieren:\nEs sind keine anrechenbaren Kosten eingegeben."));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("vorher"));
        QTest::keyClicks(form.AnKostED, QStringLiteral("10"));
        QVERIFY2(told(form.PdfBtn)
                     .startsWith(QStringLiteral("Es gibt keine Honorarermittlung zum Speichern:\n") + gui::kOutOfRange +
                                 QStringLiteral("\n(die Tabelle reicht von")),
                 "");
        QVERIFY(told(form.DruckenBtn).startsWith(QStringLiteral("Es gibt keine Honorarermittlung zum Drucken:")));
        // With no printer, printing says so and where to turn (Qt's dialog would offer nothing).
        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            form.AnKostED->setText(QStringLiteral("300000"));
            QVERIFY(told(form.DruckenBtn).startsWith(QStringLiteral("Es ist kein Drucker eingerichtet.")));
        }
    }

    void showsWhyThereIsNoStatement_data()
    {
        QTest::addColumn<QString>("costs");
        QTest::addColumn<QString>("surcharge");
        QTest::addColumn<QString>("why");
        QTest::newRow("a thousands separator") << "50,000"
                                               << "" << gui::kInvalid;
        QTest::newRow("below the table") << "10"
                                         << "" << gui::kOutOfRange;
        QTest::newRow("a surcharge over 100 %") << "50000"
                                                << "150"
                                                << "100 %";
        QTest::newRow("a surcharge that is no number") << "50000"
                                                       << "viel"
                                                       << "Umbauzuschlag: \"viel\" ist keine Zahl";
    }

    void showsWhyThereIsNoStatement()
    {
        QFETCH(QString, costs);
        QFETCH(QString, surcharge);
        QFETCH(QString, why);
        gui::DataFolder folder;
        THonorarForm form;
        onTheDataFile(form);
        QTest::keyClicks(form.AnKostED, costs);
        QTest::keyClicks(form.UmbauED, surcharge);
        QVERIFY2(form.ErgebnisL->text().contains(why), qPrintable(form.ErgebnisL->text()));
        QVERIFY(!form.ErgebnisL->text().contains(QStringLiteral("Summe")));
        QCOMPARE(amounts(form).join(QString()), QString());
    }

    void noPhaseCommissionedIsNoStatement()
    {
        gui::DataFolder folder;
        THonorarForm form;
        onTheDataFile(form);
        QTest::keyClicks(form.AnKostED, QStringLiteral("50000"));
        form.PhasenTW->item(1, 3)->setText(QStringLiteral("fünf"));
        QCOMPARE(form.ErgebnisL->text(),
                 QStringLiteral(
                     "Leistungsphase 2, vereinbart: \"fünf\" ist keine Zahl mit höchstens zwei Nachkommastellen"));
        for (int i = 0; i < form.PhasenTW->rowCount(); ++i)
            form.PhasenTW->item(i, 0)->setCheckState(Qt::Unchecked);
        QCOMPARE(form.ErgebnisL->text(), QStringLiteral("Keine Leistungsphase beauftragt"));
        QCOMPARE(amounts(form).join(QString()), QString());
        QVERIFY(!form.ErgebnisL->text().contains(QStringLiteral("€")));
        QVERIFY(form.documentHtml().isEmpty());
    }

    // "Kopieren" puts the heading and explain's text on the clipboard; "Als PDF speichern…"
    // writes the document where the dialog says.
    void copiesAndSaves()
    {
        gui::DataFolder folder;
        THonorarForm form;
        onTheDataFile(form);
        form.show();
        QTest::keyClicks(form.AnKostED, QStringLiteral("50000"));
        // Names as people write them, with characters that mean something in HTML.
        QTest::keyClicks(form.BauvorhabenED, QStringLiteral("Haus <Nord>"));
        form.AuftraggeberED->setPlainText(QStringLiteral("Meyer & <Söhne>"));
        form.KopierenBtn->click();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.startsWith(QStringLiteral("Honorarermittlung vom ") + form.DatumED->text() +
                                   QStringLiteral("\nBauvorhaben: Haus <Nord>\nAuftraggeber: Meyer & <Söhne>\n")),
                 qPrintable(copied));
        QVERIFY2(copied.endsWith(QStringLiteral("Brutto: 1,190.00 €\n")), qPrintable(copied));

#ifdef Q_OS_WIN
        QSKIP("Windows shows its own file dialog, no window of Qt's to fill in");
#endif
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("angebot.pdf"));
        // Qt's file dialog notes what it showed in settings all Qt programs share: another
        // program's stay as they were, and nothing of this one's is left there.
        const auto sharedDialogSettings = [] {
            QSettings shared(QSettings::UserScope, QStringLiteral("QtProject"));
            shared.setFallbacksEnabled(false);
            QStringList entries;
            for (const QString& key : shared.allKeys())
                entries << key + QLatin1Char('=') + shared.value(key).toString();
            return entries;
        };
        // Where there were none, not even a file of them is left (a dialog cancelled, too, notes
        // what it showed).
        const QString sharedFile = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
        QVERIFY(!QFileInfo::exists(sharedFile));
        bool dialogShown = false;
        gui::onNextModal([&](QWidget* modal) {
            dialogShown = qobject_cast<QFileDialog*>(modal);
            modal->close();
        });
        form.PdfBtn->click();
        QVERIFY(dialogShown);
        QVERIFY2(!QFileInfo::exists(sharedFile), qPrintable(sharedFile));
        QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
            .setValue(QStringLiteral("FileDialog/lastVisited"), QStringLiteral("file:///anderes/Programm"));
        const QStringList sharedBefore = sharedDialogSettings();
        QStringList chosen;
        gui::onNextModal([&](QWidget* modal) {
            // The name typed into the dialog's file name field, as a user does: selectFile
            // leaves that field alone once it has the focus, which on a quick machine it
            // already has here. A dialog that does not take the name is closed unsaved.
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr) {
                name->setText(path);
                chosen = dialog->selectedFiles();
            }
            if (chosen == QStringList{path})
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            else
                modal->close();
        });
        form.PdfBtn->click();
        QCOMPARE(chosen, QStringList{path});
        QCOMPARE(sharedDialogSettings(), sharedBefore);
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");

        // Printed and saved whole: the printer gets the document the PDF is made from.
        QTextDocument printed;
        printed.setHtml(form.documentHtml());
        QVERIFY2(printed.toPlainText().contains(QStringLiteral("Haus <Nord>")), qPrintable(printed.toPlainText()));
        QCOMPARE(form.pageParts().head.address, QStringLiteral("Meyer & <Söhne>")); // in the envelope's window
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) reads the PDF back");
        QProcess reader;
        reader.start(pdftotext, {path, QStringLiteral("-")});
        QVERIFY(reader.waitForFinished(30000));
        const QString shown = QString::fromUtf8(reader.readAllStandardOutput());
        for (const char* name : {"Haus <Nord>", "Meyer & <Söhne>"})
            QVERIFY2(shown.contains(QString::fromUtf8(name)), qPrintable(shown));
    }

    // Saved and opened again, in a window of another locale, it is the same statement; a
    // window with changes not saved asks before it closes.
    void savesAndOpensTheSameStatement()
    {
        gui::DataFolder folder(false);
        const QLocale before;
        QString html, fee;
        vemro::ui::statement::StatementInputs saved;
        {
            THonorarForm form;
            form.LeistungCB->setCurrentIndex(0);
            form.HonorarzoneCB->setCurrentIndex(2);
            form.SatzCB->setCurrentIndex(form.SatzCB->count() - 1);
            form.SatzED->setText(QStringLiteral("30.5"));
            form.AnKostED->setText(QStringLiteral("300000.25"));
            form.PhasenTW->item(0, 0)->setCheckState(Qt::Unchecked);
            form.PhasenTW->item(1, 3)->setText(QStringLiteral("3.5"));
            form.UmbauED->setText(QStringLiteral("20"));
            form.NebenkostenED->setText(QStringLiteral("1,500.00 €"));
            form.BauvorhabenED->setText(QStringLiteral("Haus Nord"));
            form.AuftraggeberED->setPlainText(QStringLiteral("Meyer & Söhne\nAm Markt 1\n12345 Musterstadt"));
            QVERIFY(form.unsavedChanges());
            saved = form.inputs();
            vemro::ui::statement::writeStatementFile(QStringLiteral("haus.honorar"), saved);
            html = form.documentHtml();
            fee = form.HonorarL->text();
            QVERIFY(html.contains(QStringLiteral("Haus Nord")) && fee.endsWith(QStringLiteral(" €")));
        }
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        THonorarForm form;
        form.showInputs(vemro::ui::statement::readStatementFile(QStringLiteral("haus.honorar")));
        QCOMPARE(form.AnKostED->text(), QStringLiteral("300000,25"));
        QCOMPARE(form.NebenkostenED->text(), QStringLiteral("1500,00"));
        QVERIFY(form.inputs() == saved);
        QCOMPARE(form.HonorarL->text().remove(u'.').remove(u','), fee.remove(u'.').remove(u','));
        QLocale::setDefault(before);
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(&form, &change);
        form.showInputs(vemro::ui::statement::readStatementFile(QStringLiteral("haus.honorar")));
        QCOMPARE(form.documentHtml(), html);

        // Not saved: closing asks; "Abbrechen" keeps the window, "Verwerfen" closes it.
        form.show();
        QVERIFY(form.unsavedChanges()); // opened without the window's own "Öffnen…"
        for (const auto answer : {QMessageBox::Cancel, QMessageBox::Discard}) {
            QString asked;
            gui::onNextModal([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                asked = box ? box->text() : QString();
                box->button(answer)->click();
            });
            form.close();
            QCOMPARE(asked, QStringLiteral("Die Honorarermittlung ist nicht gespeichert. Vorher speichern?"));
            QCOMPARE(form.isVisible(), answer == QMessageBox::Cancel);
        }
    }

    // An invoice bills what was performed of each phase, its items beside them and less the
    // payments received; its own columns and lines are kept, not reckoned, while the document
    // is none; the dialog refuses a line it cannot read and stays.
    void billsWhatWasPerformed()
    {
        gui::DataFolder folder(false);
        THonorarForm form;
        form.AnKostED->setText(QStringLiteral("300000"));
        QTableWidgetItem* performed = form.PhasenTW->item(1, THonorarForm::kPerformedColumn);
        QVERIFY(!(performed->flags() & Qt::ItemIsEditable)); // a calculation has none
        form.DokumentCB->setCurrentIndex(static_cast<int>(vemro::ui::statement::DocumentKind::PartInvoice));
        performed = form.PhasenTW->item(1, THonorarForm::kPerformedColumn);
        QVERIFY(performed->flags() & Qt::ItemIsEditable);
        performed->setText(QStringLiteral("50 %"));
        QVERIFY(form.ErgebnisL->text().contains(QStringLiteral("Eine Rechnung braucht eine Rechnungsnummer")));
        form.PhasenTW->item(0, THonorarForm::kPerformedColumn)->setText(QStringLiteral("100"));
        bool refused = false;
        gui::onNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<vemro::ui::statement::LetterDialog*>(modal);
            dialog->RechnungNrED->setText(QStringLiteral("R-1"));
            dialog->PositionenTW->item(0, 0)->setText(QStringLiteral("Bestandsaufnahme"));
            dialog->PositionenTW->item(0, 1)->setText(QStringLiteral("1,200.00 €"));
            QCOMPARE(dialog->PositionenTW->rowCount(), 2); // a new line to type the next
            dialog->ZahlungenTW->item(0, 0)->setText(QStringLiteral("15.13.2026"));
            dialog->ZahlungenTW->item(0, 1)->setText(QStringLiteral("1000"));
            try {
                dialog->letter(vemro::ui::statement::DocumentKind::PartInvoice);
            } catch (const vemro::ui::statement::FieldRefusal& why) {
                refused = QString::fromUtf8(why.what()) ==
                          QStringLiteral("Abschlagszahlungen, Zeile 1: \"15.13.2026\" ist kein Datum wie 15.10.2026");
            }
            dialog->ZahlungenTW->item(0, 0)->setText(QStringLiteral("15.10.2026"));
            dialog->accept();
        });
        form.AngabenBtn->click();
        QVERIFY(refused);
        const QString result = form.ErgebnisL->text();
        for (const char* line : {"  2 Vorplanung (10 %, davon erbracht 50 % von 2,348.80 €): 1,174.40 €\n",
                                 "  3 Entwurfsplanung (15 %, davon erbracht 0 % von 3,523.20 €): 0.00 €\n",
                                 "Bestandsaufnahme: 1,200.00 €\n",
                                 "abzüglich Abschlagszahlung vom 15.10.2026 (netto 840.34 €, Umsatzsteuer 159.66 €): "
                                 "-1,000.00 €\n"})
            QVERIFY2(result.contains(QString::fromUtf8(line)), qPrintable(result));
        QVERIFY(form.documentHtml().contains(QStringLiteral("Abschlagsrechnung Nr. R-1")));
        QCOMPARE(form.pageParts().head.information.front(),
                 qMakePair(QStringLiteral("Rechnung Nr.:"), QStringLiteral("R-1")));

        // As a calculation the parts and payments are kept, not reckoned; the items are.
        form.DokumentCB->setCurrentIndex(static_cast<int>(vemro::ui::statement::DocumentKind::Calculation));
        QCOMPARE(form.PhasenTW->item(1, THonorarForm::kPerformedColumn)->text(), QStringLiteral("50 %"));
        QVERIFY(!form.ErgebnisL->text().contains(QStringLiteral("erbracht")));
        QVERIFY(!form.ErgebnisL->text().contains(QStringLiteral("Abschlagszahlung")));
        QVERIFY(form.ErgebnisL->text().contains(QStringLiteral("Bestandsaufnahme: 1,200.00 €")));
        form.DokumentCB->setCurrentIndex(static_cast<int>(vemro::ui::statement::DocumentKind::FinalInvoice));
        QCOMPARE(form.ErgebnisL->text(), result);
    }

    // The example opened in the window is the statement its PDF shows, and saved again the
    // same file.
    void opensTheExampleAsItPrints()
    {
        // Its path as the folder it runs in sees it (on Windows with its drive), before the
        // test leaves that folder.
        const QString example = QFileInfo(QStringLiteral(VEMRO_EXAMPLE_STATEMENT)).absoluteFilePath();
        gui::DataFolder folder(false);
        THonorarForm form;
        // A new file is proposed among the user's documents, not in the tables' folder; once a
        // statement is open, beside it.
        QCOMPARE(QFileInfo(form.proposedPath(QStringLiteral("x.pdf"))).absolutePath(),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        form.openFile(example);
        QCOMPARE(form.proposedPath(QStringLiteral("x.pdf")),
                 QFileInfo(example).absolutePath() + QStringLiteral("/x.pdf"));
        QVERIFY(!form.unsavedChanges());
        QCOMPARE(form.DokumentCB->currentText(), QStringLiteral("Abschlagsrechnung"));
        const QString result = form.ErgebnisL->text();
        for (const char* line :
             {"  5 Ausführungsplanung (25 %, vereinbart 22.5 %, davon erbracht 60 % von 34,027.59 €): "
              "20,416.55 €\n",
              "Summe der Leistungen: 65,030.51 €\n", "Netto: 84,105.11 €\n",
              "Zahlbetrag (netto 49,105.11 €, Umsatzsteuer 9,329.97 €): 58,435.08 €"})
            QVERIFY2(result.contains(QString::fromUtf8(line)), qPrintable(result));
        QFile file(example);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(vemro::ui::statement::statementFileBytes(form.inputs()), file.readAll());
    }

    // The data file's edition takes the Kostenanschlag for phases 5 to 7 and the
    // Kostenfeststellung for 8 and 9; the built-in ones have one figure.
    void reckonsEachGroupOfPhasesOnItsCosts()
    {
        gui::DataFolder folder;
        THonorarForm form;
        QVERIFY(!form.KostenanschlagED->isEnabled());
        onTheDataFile(form);
        QVERIFY(form.KostenanschlagED->isEnabled());
        form.LeistungCB->setCurrentIndex(0);
        form.AnKostED->setText(QStringLiteral("325000"));
        form.KostenanschlagED->setText(QStringLiteral("400000"));
        const QString path = form.RechenwegL->text();
        const qsizetype later = path.indexOf(QStringLiteral("Leistungsphasen 5 bis 7 aus dem Kostenanschlag:\n"));
        QVERIFY2(later > 0, qPrintable(path));
        const qsizetype fee = path.indexOf(QStringLiteral("Honorar: "), later);
        const QString tenderingFee = path.mid(fee + 9, path.indexOf(u'\n', fee) - fee - 9);
        const QString result = form.ErgebnisL->text();
        QVERIFY2(
            result.contains(QStringLiteral("  5 Ausführungsplanung (25 % von ") + tenderingFee) &&
                result.contains(QStringLiteral("  8 Objektüberwachung (Bauüberwachung) (31 % von ") + tenderingFee),
            qPrintable(result));
        QVERIFY(!result.contains(QStringLiteral("  4 Genehmigungsplanung (6 % von ") + tenderingFee));
        QCOMPARE(form.inputs().tenderingCosts, std::optional(QStringLiteral("400000")));
        // The document shows each figure's path and full fee.
        const QString html = form.documentHtml();
        QVERIFY(html.contains(QStringLiteral("Leistungsphasen 5 bis 7 aus dem Kostenanschlag:")));
        QVERIFY(html.contains(QStringLiteral("Volles Honorar aus dem Kostenanschlag (Leistungsphasen 5 bis 7)")));
    }

    // A statement opened is remembered: the newest first in "Zuletzt", and opened, it is
    // saved as it stands.
    void remembersWhatWasOpened()
    {
        gui::DataFolder folder(false);
        THonorarForm form;
        form.AnKostED->setText(QStringLiteral("300000"));
        vemro::ui::statement::writeStatementFile(QStringLiteral("a.honorar"), form.inputs());
        form.AnKostED->setText(QStringLiteral("400000"));
        vemro::ui::statement::writeStatementFile(QStringLiteral("b.honorar"), form.inputs());
        form.openFile(QStringLiteral("b.honorar"));
        form.openFile(QStringLiteral("a.honorar"));
        QCOMPARE(form.AnKostED->text(), QStringLiteral("300000"));
        QVERIFY(!form.unsavedChanges());
        emit form.ZuletztBtn->menu()->aboutToShow();
        const QList<QAction*> recent = form.ZuletztBtn->menu()->actions();
        QVERIFY(recent.size() >= 2);
        QCOMPARE(recent.at(0)->text(),
                 QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("a.honorar"))));
        QCOMPARE(recent.at(1)->text(),
                 QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("b.honorar"))));
        recent.at(1)->trigger();
        QCOMPARE(form.AnKostED->text(), QStringLiteral("400000"));
    }

    // The office, entered once in "Büro…", kept in the user's settings, heads every document
    // and stands at the foot of every page.
    void officeOnEveryDocument()
    {
        gui::DataFolder folder(false);
        // The settings are the test's own, but outlive this test: the office goes at its end.
        const std::unique_ptr<void, void (*)(void*)> forgetOffice(this,
                                                                  [](void*) { vemro::ui::statement::saveOffice({}); });
        {
            THonorarForm form;
            gui::onNextModal([](QWidget* modal) {
                auto* dialog = qobject_cast<vemro::ui::statement::OfficeDialog*>(modal);
                dialog->NameED->setText(QStringLiteral("Architekturbüro Muster"));
                dialog->AnschriftED->setPlainText(QStringLiteral("Am Markt 1\n12345 Musterstadt"));
                dialog->IbanED->setText(QStringLiteral("DE02 1203 0000 0000 2020 51"));
                dialog->TelefonED->setText(QStringLiteral("0123 45678"));
                dialog->accept();
            });
            form.BueroBtn->click();
        }
        THonorarForm form; // a window opened later finds it
        QTest::keyClicks(form.AnKostED, QStringLiteral("300000"));
        QCOMPARE(form.pageParts().head.senderLine,
                 QStringLiteral("Architekturbüro Muster · Am Markt 1 · 12345 Musterstadt"));
        QCOMPARE(form.pageParts().office, QStringLiteral("Tel. 0123 45678 · IBAN DE02 1203 0000 0000 2020 51"));
#ifdef Q_OS_WIN
        QSKIP("The PDF is read back where poppler's pdftotext runs (Linux)");
#endif
        const QByteArray pdf =
            vemro::ui::statement::statementPdf(form.documentHtml(), form.pageParts(), form.documentName());
        QFile file(QStringLiteral("brief.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
        file.close();
        QProcess reader;
        reader.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                     {QStringLiteral("-layout"), QStringLiteral("brief.pdf"), QStringLiteral("-")});
        QVERIFY(reader.waitForFinished(30000));
        const QString shown = QString::fromUtf8(reader.readAllStandardOutput());
        for (const char* text : {"Architekturbüro Muster", "Am Markt 1 · 12345 Musterstadt · Tel. 0123 45678",
                                 "Tel. 0123 45678 · IBAN DE02 1203 0000 0000 2020 51", "Seite 1 von 1"})
            QVERIFY2(shown.contains(QString::fromUtf8(text)), qPrintable(shown));
    }

    // Qt's own dialogs and buttons speak German, as the program does.
    void qtsDialogsSpeakGerman()
    {
        vemro::ui::statement::installGermanDialogs();
        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Abbrechen"));
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text().remove(u'&'), QStringLiteral("Speichern"));
    }

    // Names are text: characters that steer a terminal or turn the text around are not taken,
    // and a paste too long for the field is cut with a word.
    void freeTextsAreText()
    {
        gui::DataFolder folder(false);
        THonorarForm form;
        QApplication::clipboard()->setText(QString::fromUtf8("Haus \u202Edron\u202C\x1b[2J\x01 Nord\u2066"));
        form.BauvorhabenED->paste();
        QCOMPARE(form.BauvorhabenED->text(), QStringLiteral("Haus dron[2J Nord"));
        QCOMPARE(form.StatusBar1->currentMessage(), QStringLiteral("Bauvorhaben: Steuerzeichen sind nicht übernommen"));
        QApplication::clipboard()->setText(QString(400, u'x'));
        form.ProjektNrED->paste();
        QCOMPARE(form.ProjektNrED->text(), QString(300, u'x'));
        QCOMPARE(form.StatusBar1->currentMessage(),
                 QStringLiteral("Projekt-Nr.: höchstens 300 Zeichen, der Rest ist nicht übernommen"));
        // An address keeps its lines, five of them, and no other control characters.
        QApplication::clipboard()->setText(
            QStringLiteral("Meyer\tGmbH\nAm Markt 1\n\n12345 Ort\nz. Hd.\nsechs\nsieben"));
        form.AuftraggeberED->paste();
        QCOMPARE(form.AuftraggeberED->toPlainText(), QStringLiteral("MeyerGmbH\nAm Markt 1\n\n12345 Ort\nz. Hd."));
        QCOMPARE(form.StatusBar1->currentMessage(),
                 QStringLiteral("Auftraggeber: höchstens 5 Zeilen, der Rest ist nicht übernommen"));
    }

    // New separators read the terms again and show the statement in them at once.
    void newSeparatorsRecalculate()
    {
        gui::DataFolder folder;
        THonorarForm form;
        onTheDataFile(form);
        const auto useLocale = [&form](const QLocale& locale) {
            QLocale::setDefault(locale);
            QEvent change(QEvent::LocaleChange);
            QCoreApplication::sendEvent(&form, &change);
        };
        const QLocale before;
        QTest::keyClicks(form.AnKostED, QStringLiteral("50000"));
        useLocale(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(form.AnKost2L->text(), QStringLiteral("50.000,00"));
        QTest::keyClicks(form.UmbauED, QStringLiteral("7.5"));
        QVERIFY2(form.ErgebnisL->text().startsWith(QStringLiteral("Umbauzuschlag: \"7.5\" ist keine Zahl")),
                 qPrintable(form.ErgebnisL->text()));
        useLocale(before);
        QCOMPARE(form.AnKost2L->text(), QStringLiteral("50,000.00"));
        QVERIFY2(form.ErgebnisL->text().contains(QStringLiteral("Umbauzuschlag 7.5 %")),
                 qPrintable(form.ErgebnisL->text()));
#ifdef Q_OS_WIN
        // Windows reports new regional settings by a message, which Qt's locale does not follow.
        form.show();
        wchar_t decimal[8] = {};
        QVERIFY(::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 8) > 0);
        const auto settingChanged = [&form] {
            ::SendMessageW(reinterpret_cast<HWND>(form.winId()), WM_SETTINGCHANGE, 0,
                           reinterpret_cast<LPARAM>(L"intl"));
        };
        QVERIFY(::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L";"));
        settingChanged();
        const QString refused = form.ErgebnisL->text(); // "7.5" is no number with ";"
        ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal);
        settingChanged();
        QVERIFY2(refused.startsWith(QStringLiteral("Umbauzuschlag: \"7.5\" ist keine Zahl")), qPrintable(refused));
#endif
    }

    // The data file is read when its edition is chosen, not before: the built-in editions need
    // none. The samples' notice shows only on them.
    void noticesOfTheTables()
    {
        {
            gui::DataFolder folder;
            THonorarForm form;
            onTheDataFile(form);
            QVERIFY(form.SampleNoticeL->isHidden());
        }
        {
            gui::DataFolder folder(false);
            std::filesystem::copy_file(VEMRO_SAMPLE_DATA_FILE, "Vemro.dat");
            THonorarForm form;
            form.show();
            QVERIFY(form.SampleNoticeL->isHidden());
            onTheDataFile(form);
            QVERIFY(form.SampleNoticeL->isVisible());
            QCOMPARE(form.SampleNoticeL->text(), QStringLiteral("Beispielwerte – keine amtlichen Honorartafeln"));
            QCOMPARE(form.StatusBar1->currentMessage(), form.SampleNoticeL->text());
            form.FassungCB->setCurrentIndex(0);
            QVERIFY(form.SampleNoticeL->isHidden());
            QCOMPARE(form.StatusBar1->currentMessage(), QStringLiteral("Fassung 2021: Verträge ab 1. Januar 2021"));
        }
        {
            gui::DataFolder folder(false);
            THonorarForm form; // no box: the edition of 2021 needs no file
            QTest::keyClicks(form.AnKostED, QStringLiteral("50000"));
            QVERIFY(form.ErgebnisL->text().contains(QStringLiteral("Brutto: ")));
            QString error;
            gui::onNextModal([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                error = box->text();
                box->button(QMessageBox::Ok)->click();
            });
            onTheDataFile(form);
            QCOMPARE(error, QStringLiteral("Datei nicht gefunden."));
            QCOMPARE(form.StatusBar1->currentMessage(),
                     QStringLiteral("Keine Honorartafeln geladen: Vemro.dat fehlt in ") +
                         QDir::toNativeSeparators(QDir::currentPath()));
            // No fee from tables of zeros: the totals say why, not a range from 0 to 0.
            QCOMPARE(form.ErgebnisL->text(), form.StatusBar1->currentMessage());
            QVERIFY(form.HonorarL->text().isEmpty());
        }
    }

    // Tab visits every input in the order they stand, each control has a name for screen
    // readers, and the access keys differ.
    void keyboardAndScreenReaders()
    {
        gui::DataFolder folder;
        THonorarForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QList<QWidget*> expected = {
            form.FassungCB,     form.LeistungCB,      form.AusbautenCB,    form.HonorarzoneCB, form.PunkteBtn,
            form.SatzCB,        form.SatzED,          form.AnKostED,       form.AnKost2L,      form.HonorarL,
            form.BauvorhabenED, form.ProjektNrED,     form.AuftraggeberED, form.DatumED,       form.PhasenTW,
            form.UmbauED,       form.UmbauVorgabeBtn, form.NebenkostenED,  form.UstED,         form.DokumentCB,
            form.AngabenBtn,    form.ErgebnisL,       form.RechenwegL,     form.DruckenBtn,    form.PdfBtn,
            form.KopierenBtn};
        form.LeistungCB->setCurrentIndex(0);                    // the interiors' box and the points take part
        form.SatzCB->setCurrentIndex(form.SatzCB->count() - 1); // and the rate in percent
        form.FassungCB->setFocus();
        // The date takes a Tab for each of its day, month and year, as Qt's date fields do.
        QList<QWidget*> visited;
        for (int i = 0; i < expected.size() + 2; ++i) {
            QWidget* focused = QApplication::focusWidget();
            while (focused && !expected.contains(focused) && focused->parentWidget())
                focused = focused->parentWidget(); // the date's inner field
            if (visited.isEmpty() || visited.back() != focused)
                visited << focused;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        const auto names = [](const QList<QWidget*>& widgets) {
            QStringList n;
            for (QWidget* w : widgets)
                n << (w ? w->objectName() : QStringLiteral("-"));
            return n.join(u' ');
        };
        QCOMPARE(names(visited), names(expected));
        QSet<QChar> keys;
        // What a screen reader names each control: its own name, or for a text its lines.
        QTest::keyClicks(form.AnKostED, QStringLiteral("50000"));
        QTest::keyClicks(form.SatzED, QStringLiteral("30"));
        for (QWidget* w : expected) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(form.ErgebnisL)->text(QAccessible::Name),
                 form.ErgebnisL->text());
        const auto keyOf = [](const QString& text) {
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            return at < 0 ? QChar() : text.at(at + 1).toLower();
        };
        QStringList texts;
        for (QLabel* l : form.findChildren<QLabel*>())
            texts << l->text();
        for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
            texts << b->text();
        for (const QString& text : texts) {
            const QChar key = keyOf(text);
            if (key.isNull())
                continue;
            QVERIFY2(!keys.contains(key), qPrintable(text));
            keys.insert(key);
        }
    }

    void textsAreWhole_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("service");
        QTest::addColumn<QString>("costs");
        QTest::newRow("a fee") << 3 << 1 << "50000";
        QTest::newRow("costs outside the table") << 3 << 1 << "10"; // the longest message
        QTest::newRow("the widest echo") << 3 << 1 << "-999999999999999872";
        QTest::newRow("2021, the buildings' longest phase names") << 0 << 0 << "300000";
        QTest::newRow("2009, acoustics' basis") << 2 << 3 << "300000";
    }

    // Each text whole in its control, each control inside the window.
    void textsAreWhole()
    {
        QFETCH(int, edition);
        QFETCH(int, service);
        QFETCH(QString, costs);
        gui::DataFolder folder;
        THonorarForm form;
        form.FassungCB->setCurrentIndex(edition);
        form.LeistungCB->setCurrentIndex(service);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::keyClicks(form.AnKostED, costs);
        const QRect window = form.rect();
        for (QWidget* w : form.findChildren<QWidget*>()) {
            const bool showsText =
                qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w);
            if (!w->isVisible() || !showsText)
                continue;
            // The calculation path and the totals scroll where their lines are longer.
            if (qobject_cast<QScrollArea*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                continue;
            const QRect inWindow(w->mapTo(&form, QPoint(0, 0)), w->size());
            QVERIFY2(window.contains(inWindow), qPrintable(w->objectName() + w->property("text").toString()));
            const QSize needed = w->minimumSizeHint();
            QVERIFY2(w->width() >= needed.width() && w->height() >= needed.height(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3×%4, needs %5×%6")
                                    .arg(w->objectName(), w->property("text").toString())
                                    .arg(w->width())
                                    .arg(w->height())
                                    .arg(needed.width())
                                    .arg(needed.height())));
        }
        // The longest statement (nine phases, surcharge, expenses and VAT) stands whole in its
        // box; the path below may scroll.
        form.UmbauED->setText(QStringLiteral("20"));
        form.NebenkostenED->setText(QStringLiteral("5%"));
        const QWidget* resultView = form.ErgebnisL->parentWidget();
        QVERIFY2(form.ErgebnisL->sizeHint().height() <= resultView->height(),
                 qPrintable(QStringLiteral("%1 of %2 pixels: %3")
                                .arg(form.ErgebnisL->sizeHint().height())
                                .arg(resultView->height())
                                .arg(form.ErgebnisL->text())));
        for (int column = 0; column < form.PhasenTW->columnCount(); ++column)
            for (int row = 0; row < form.PhasenTW->rowCount(); ++row) {
                const QTableWidgetItem* item = form.PhasenTW->item(row, column);
                const int needed = form.PhasenTW->fontMetrics().horizontalAdvance(item->text());
                QVERIFY2(form.PhasenTW->columnWidth(column) > needed, qPrintable(item->text()));
                QVERIFY(form.PhasenTW->viewport()->rect().contains(form.PhasenTW->visualItemRect(item)));
            }
    }
};

VEMRO_GUI_TEST_MAIN(StatementWindowTest)
#include "statement_window_test.moc"
