// SPDX-License-Identifier: MIT
// The statement window's inputs kept as a file: saved, opened, and asked for on closing.
#include "ui/statement/honorar_form.h"

#include "fees/outcome_texts.h"
#include "ui/statement/free_text.h"
#include "ui/statement/recent_files.h"
#include "ui/statement/term_fields.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/file_dialogs.h"

#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QMessageBox>

#include <array>

namespace vemro::ui::statement {
namespace {

// Moves the statement between the window's fields and a StatementInputs value, and builds saving,
// opening and the question about unsaved changes on that. inputs() reads the fields and throws at
// one it cannot read; showInputs() fills them, then has the terms read and the statement reckoned.
// The state shared is filePath_ and saved_, the inputs as they stood at the last save or opening;
// both settle only once writing or reading has succeeded. Opening and closing first compare the
// fields with saved_ and go on only if agreeToLoseChanges() allows it.
const QString kFileFilter = QStringLiteral("Honorarermittlungen (*.honorar)");

} // namespace

// Keeps the typed digits themselves and only exchanges the decimal separator: with a decimal
// comma, "250000,5" becomes "250000.5". showInputs() does the reverse.
std::optional<QString> THonorarForm::costsAsTyped(const QLineEdit* field, const QString& name) const
{
    // As typed, with a point: the same number in any locale.
    const QString text = field->text().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    try {
        // Called only for its exception; the parsed value is dropped because the text is what gets
        // kept.
        parseAmount(text.toStdString(), separators_);
    } catch (const InvalidNumber&) {
        // The refusal carries a widget that can be marked, hence the const_cast in this const
        // method. At most 40 characters of the entry are quoted, so a long paste does not flood
        // the message.
        throw FieldRefusal(name + QStringLiteral(": \"%1\" ist keine Zahl").arg(text.left(40)),
                           const_cast<QLineEdit*>(field));
    }
    return QString(text).replace(QString::fromUcs4(&separators_.decimal, 1), QStringLiteral("."));
}

// Fills a local value, so a FieldRefusal from the rate, the costs or the terms leaves the caller
// with no half-read inputs.
StatementInputs THonorarForm::inputs() const
{
    StatementInputs in;
    const int edition = FassungCB->currentIndex();
    // FassungCB lists the built-in editions in the order of kYears, so an index past them is the
    // data file's entry.
    in.edition = edition < static_cast<int>(editions::kYears.size())
                     ? editions::kYears.at(static_cast<std::size_t>(edition))
                     : 2002;
    const std::string_view service = editions::kServiceKeys.at(static_cast<std::size_t>(LeistungCB->currentIndex()));
    in.service = QString::fromUtf8(service.data(), static_cast<qsizetype>(service.size()));
    in.interiors = AusbautenCB->isChecked();
    // Zones count from 1, the list from 0: index 2 is zone 3. showInputs() subtracts the 1 again.
    in.zone = HonorarzoneCB->currentIndex() + 1;
    in.rate = rateOfTheFields();
    in.costs = costsAsTyped(AnKostED, QStringLiteral("Anrechenbare Kosten")).value_or(QString());
    in.project = cleanedFreeText(BauvorhabenED->text());
    in.projectNumber = cleanedFreeText(ProjektNrED->text());
    in.client = cleanedFreeText(AuftraggeberED->toPlainText(), true);
    in.date = DatumED->date();
    in.tenderingCosts = costsAsTyped(KostenanschlagED, QStringLiteral("Kostenanschlag"));
    in.completionCosts = costsAsTyped(KostenfeststellungED, QStringLiteral("Kostenfeststellung"));
    // The terms as the fields hold them, a share agreed for a phase not ticked too, and a
    // part performed while the document is no invoice.
    const StatementTerms terms = typedTerms(true);
    // No entry for a phase stays "none", which is different from an agreed share of 0.
    const auto shareOf = [](const std::map<int, Percentage>& shares, int phase) -> std::optional<Percentage> {
        const auto at = shares.find(phase);
        return at == shares.end() ? std::nullopt : std::optional(at->second);
    };
    for (int i = 0; i < PhasenTW->rowCount(); ++i) {
        const QTableWidgetItem* number = PhasenTW->item(i, kNumberColumn);
        // A row without a check box offers no choice, so it is not kept; showInputs() passes over
        // the same rows.
        if (!(number->flags() & Qt::ItemIsUserCheckable))
            continue;
        const int phase = number->text().toInt();
        in.phases.push_back({phase, number->checkState() == Qt::Checked, shareOf(terms.agreedShares, phase),
                             shareOf(terms.performed, phase)});
    }
    in.letter = letter_;
    in.surcharge = terms.surcharge;
    in.expensesRate = terms.expensesRate;
    in.expenses = terms.expenses;
    in.vat = terms.vat;
    return in;
}

// The edition and service come first because they decide which rates and phases the lists and the
// table hold; values set before them could be lost.
void THonorarForm::showInputs(const StatementInputs& in)
{
    const auto share = [this](Percentage p) { return QString::fromStdString(formatPercentage(p, separators_)); };
    // For a year not in kYears, find returns the end and the difference is the number of built-in
    // editions. With the three of them, 2002 gives index 3, the data file's entry.
    const int edition = static_cast<int>(std::find(editions::kYears.begin(), editions::kYears.end(), in.edition) -
                                         editions::kYears.begin());
    FassungCB->setCurrentIndex(edition); // the data file's, after the built-in ones, where it is none of them
    LeistungCB->setCurrentIndex(static_cast<int>(
        std::find(editions::kServiceKeys.begin(), editions::kServiceKeys.end(), in.service.toStdString()) -
        editions::kServiceKeys.begin()));
    AusbautenCB->setChecked(in.interiors);
    HonorarzoneCB->setCurrentIndex(in.zone - 1);
    // A quarter step is chosen by its index and the percentage field emptied; any other position
    // takes the list's last entry, with its percentage in SatzED.
    if (const std::optional<int> step = in.rate.quarterStep()) {
        SatzCB->setCurrentIndex(*step);
        SatzED->clear();
    } else {
        SatzCB->setCurrentIndex(SatzCB->count() - 1);
        SatzED->setText(share(in.rate.share()));
    }
    // Costs as the file keeps them, with a point, in the locale's words.
    const auto costs = [this](const std::optional<QString>& text) {
        return text ? QString(*text).replace(QLatin1Char('.'), QString::fromUcs4(&separators_.decimal, 1)) : QString();
    };
    AnKostED->setText(costs(in.costs));
    BauvorhabenED->setText(in.project);
    ProjektNrED->setText(in.projectNumber);
    AuftraggeberED->setPlainText(in.client);
    DatumED->setDate(in.date);
    for (int i = 0; i < PhasenTW->rowCount(); ++i) {
        QTableWidgetItem* number = PhasenTW->item(i, kNumberColumn);
        // Choices are matched by phase number, not by row, and a row that no choice names stays as
        // it is.
        for (const PhaseChoice& choice : in.phases)
            if (choice.number == number->text().toInt() && (number->flags() & Qt::ItemIsUserCheckable)) {
                number->setCheckState(choice.commissioned ? Qt::Checked : Qt::Unchecked);
                PhasenTW->item(i, kAgreedColumn)->setText(choice.agreed ? share(*choice.agreed) : QString());
                PhasenTW->item(i, kPerformedColumn)->setText(choice.performed ? share(*choice.performed) : QString());
            }
    }
    UmbauED->setText(in.surcharge ? share(*in.surcharge) : QString());
    // One field holds either a rate or an amount, and the percent sign marks the rate. The rate
    // goes first if both are set.
    NebenkostenED->setText(in.expensesRate ? share(*in.expensesRate) + QStringLiteral(" %")
                           : in.expenses
                               ? QString::fromStdString(formatCents(*in.expenses, {separators_.decimal, std::nullopt}))
                               : QString());
    UstED->setText(in.vat ? share(*in.vat) : QString());
    KostenanschlagED->setText(costs(in.tenderingCosts));
    KostenfeststellungED->setText(costs(in.completionCosts));
    letter_ = in.letter;
    DokumentCB->setCurrentIndex(static_cast<int>(in.letter.kind)); // the phases made again where it changes
    // Recalculate() works with the terms last read, so they have to be read again before it.
    readTerms();
    Recalculate();
}

// Compares values, not edits: a text changed and then typed back counts as unchanged. With nothing
// in saved_ yet, the answer is true.
bool THonorarForm::unsavedChanges() const
{
    try {
        return !saved_ || inputs() != *saved_;
    } catch (const FieldRefusal&) { // a field that cannot be read is no saved one
        return true;
    }
}

void THonorarForm::SpeichernClick()
{
    // SpeichernUnterClick() sets filePath_ before it calls back here, so the two do not call each
    // other endlessly.
    if (filePath_.isEmpty())
        return SpeichernUnterClick();
    // Read once, so that saved_ is exactly what was written. If reading or writing throws, saved_
    // stays and the changes still count as unsaved.
    const StatementInputs in = inputs();
    writeStatementFile(filePath_, in);
    saved_ = in;
    rememberRecentFile(filePath_);
    StatusBar1->showMessage(QStringLiteral("Gespeichert: ") + QDir::toNativeSeparators(filePath_), 10000);
}

void THonorarForm::SpeichernUnterClick()
{
    inputs(); // a field that cannot be read is said before a name is asked for
    QString path = toolkit::saveFileName(
        this, QStringLiteral("Honorarermittlung speichern"),
        filePath_.isEmpty() ? proposedPath(documentName() + QStringLiteral(".honorar")) : filePath_, kFileFilter);
    if (path.isEmpty())
        return;
    // "Haus" is saved as "Haus.honorar".
    if (!path.endsWith(QStringLiteral(".honorar")))
        path += QStringLiteral(".honorar");
    const QString before = filePath_;
    // SpeichernClick() writes to filePath_, so the new path must be in place first. On any
    // exception the former one returns, and the next save goes to the old file again.
    filePath_ = path;
    try {
        SpeichernClick();
    } catch (...) {
        filePath_ = before;
        throw;
    }
}

void THonorarForm::OeffnenClick()
{
    if (unsavedChanges() && !agreeToLoseChanges())
        return;
    const QString path = toolkit::openFileName(this, QStringLiteral("Honorarermittlung öffnen"), filePath_,
                                               kFileFilter + QStringLiteral(";;Alle Dateien (*)"));
    if (!path.isEmpty())
        openFile(path);
}

void THonorarForm::showRecentFiles()
{
    QMenu* menu = ZuletztBtn->menu();
    // The menu is filled anew each time it opens; without this the entries would pile up.
    menu->clear();
    const QStringList files = recentFiles();
    // Each action copies its path, since the list is gone by the time an entry is clicked.
    for (const QString& file : files)
        menu->addAction(QDir::toNativeSeparators(file), this, [this, file] {
            toolkit::Application::runHandler([this, &file] {
                if (!unsavedChanges() || agreeToLoseChanges())
                    openFile(file);
            });
        });
    if (files.isEmpty())
        menu->addAction(QStringLiteral("(noch keine)"))->setEnabled(false);
}

void THonorarForm::openFile(const QString& path)
{
    const StatementInputs in = readStatementFile(path); // refused before the window changes
    showInputs(in);
    filePath_ = path;
    // Read back from the fields rather than copied from the file's value, so a difference that
    // comes only from showing it does not count as a change.
    saved_ = inputs();
    rememberRecentFile(path);
    StatusBar1->showMessage(QStringLiteral("Geöffnet: ") + QDir::toNativeSeparators(path), 10000);
}

bool THonorarForm::agreeToLoseChanges()
{
    const auto answer = QMessageBox::question(
        this, windowTitle(), QStringLiteral("Die Honorarermittlung ist nicht gespeichert. Vorher speichern?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Discard)
        return true;
    if (answer != QMessageBox::Save)
        return false;
    // Saving reports no result here, so success is judged by comparing again: after a refusal or a
    // cancelled file dialog saved_ is still the old one.
    toolkit::Application::runHandler([this] { SpeichernClick(); });
    return !unsavedChanges(); // saved, not refused or cancelled
}

void THonorarForm::closeEvent(QCloseEvent* event)
{
    // An ignored close event keeps the window open.
    if (unsavedChanges() && !agreeToLoseChanges())
        return event->ignore();
    FixedSizeWindow::closeEvent(event);
}

} // namespace vemro::ui::statement
