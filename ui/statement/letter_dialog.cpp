// SPDX-License-Identifier: MIT
#include "ui/statement/letter_dialog.h"

#include "ui/statement/form_dialog.h"
#include "ui/statement/free_text.h"
#include "ui/statement/statement_document.h"
#include "ui/statement/term_fields.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vemro::ui::statement {
namespace {

// A table of lines, `rows` filled in, and always one empty line below them to type a new one.
QTableWidget* linesTable(const char* objectName, const QString& accessibleName, const QStringList& headers,
                         const std::vector<QStringList>& rows)
{
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()));
    table->setObjectName(QString::fromLatin1(objectName));
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    // Tab leaves the table for the next widget instead of stepping through the cells.
    table->setTabKeyNavigation(false);
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Missing cells become empty items, so every cell the table creates has an item and
    // `addRow({})` gives a blank line. The lambda holds the table pointer by value because the
    // connection below keeps a copy of it after this function has returned.
    const auto addRow = [table](const QStringList& cells) {
        const int row = table->rowCount();
        table->insertRow(row);
        for (int column = 0; column < table->columnCount(); ++column) {
            auto* item = new QTableWidgetItem(column < cells.size() ? cells[column] : QString());
            // The first column holds words or a date; those after it hold hours or amounts and are
            // right-aligned.
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    };
    for (const QStringList& cells : rows)
        addRow(cells);
    addRow({});
    // Connected only once the rows are in, since setting an item also raises itemChanged and would
    // append blank lines between them. Text in any column of the last row adds one more: with two
    // given rows, typing in row index 2 creates row index 3. The new row's own empty items raise
    // the signal too, but the text check stops it there. Emptying a line again does not remove it.
    QObject::connect(table, &QTableWidget::itemChanged, table, [table, addRow](QTableWidgetItem* item) {
        if (item->row() == table->rowCount() - 1 && !item->text().trimmed().isEmpty())
            addRow({});
    });
    table->setMinimumHeight(table->verticalHeader()->defaultSectionSize() * 7);
    return table;
}

// The cells of the lines that hold anything, trimmed, with their row numbers from 1.
template <typename Read> void readLines(const QTableWidget* table, const QString& name, Read read)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        bool any = false;
        for (int column = 0; column < table->columnCount(); ++column) {
            // A cell without an item counts as empty, just like one with only blanks.
            const QTableWidgetItem* item = table->item(row, column);
            cells.append(item ? item->text().trimmed() : QString());
            any = any || !cells.back().isEmpty();
        }
        // Blank lines are skipped wherever they stand, which also covers the one kept at the end
        // for typing.
        if (!any)
            continue;
        // Skipped lines still count, so the number matches the row on screen: row index 3 is
        // "Zeile 4" even if the line above it is blank.
        const QString where = QStringLiteral("%1, Zeile %2").arg(name).arg(row + 1);
        // Some other cell of the line is filled here, so the missing first one gets its own
        // message.
        if (cells.front().isEmpty())
            throw FieldRefusal(where + QStringLiteral(": bitte angeben, wofür"));
        for (const QString& cell : cells)
            if (cell.isEmpty())
                throw FieldRefusal(where + QStringLiteral(": ein Feld ist leer"));
        // `read` gets one non-empty cell per column, so the callers index `c` without checking its
        // size. It may raise FieldRefusal itself, using `where` to name the line; reading then
        // stops at that first bad line.
        read(cells, where);
    }
}

} // namespace

// Fills the fields and tables from `l`, which is only read. The separators are kept as a member
// because letter() must read the numbers with the same ones they are written with here.
LetterDialog::LetterDialog(const LetterInputs& l, const Separators& separators, QWidget* parent)
    : QDialog(parent), separators_(separators)
{
    setObjectName(QStringLiteral("LetterDialog"));
    setWindowTitle(QStringLiteral("Angebot und Rechnung"));
    const auto euro = [&](Cents c) { return QString::fromStdString(formatCents(c, separators)); };
    RechnungNrED = dialogField(l.invoiceNumber, "RechnungNrED", QStringLiteral("Rechnung Nr."));
    LeistungszeitraumED = dialogField(l.servicePeriod, "LeistungszeitraumED", QStringLiteral("Leistungszeitraum"));
    LeistungszeitraumED->setPlaceholderText(QStringLiteral("etwa 01.09.2026 bis 31.12.2026"));
    // Without a valid date the offer runs a month from today: 15 March gives 15 April, and 31
    // January the last day of February. The field itself always holds a valid date, so letter()
    // never hands back an unset one, even if none came in.
    GueltigBisED = new QDateEdit(l.validUntil.isValid() ? l.validUntil : QDate::currentDate().addMonths(1));
    GueltigBisED->setObjectName(QStringLiteral("GueltigBisED"));
    GueltigBisED->setAccessibleName(QStringLiteral("Angebot gültig bis"));
    GueltigBisED->setDisplayFormat(kDocumentDateFormat);
    GueltigBisED->setCalendarPopup(true);
    ZahlungsbedingungenED = dialogField(l.paymentTerms, "ZahlungsbedingungenED", QStringLiteral("Zahlungsbedingungen"));
    ZahlungsbedingungenED->setPlaceholderText(QStringLiteral("etwa: Zahlbar innerhalb von 30 Tagen ohne Abzug."));

    // Each row's cells stand in the order of the table's headers, and letter() reads them back by
    // the same positions. A column added or moved has to change in all three places.
    std::vector<QStringList> items, hours, expenses, payments;
    for (const ItemInput& i : l.items)
        items.push_back({i.text, euro(i.amount)});
    for (const TimeInput& t : l.timeItems)
        hours.push_back({t.text, QString::fromStdString(formatHours(t.hours, separators)), euro(t.hourlyRate)});
    for (const ItemInput& i : l.expenseItems)
        expenses.push_back({i.text, euro(i.amount)});
    for (const PaymentInput& p : l.payments)
        payments.push_back({documentDate(p.date), euro(p.amount)});
    // The tables are created without a parent; adding them to the tab widget below gives them
    // their owner.
    PositionenTW = linesTable("PositionenTW", QStringLiteral("Besondere Leistungen und weitere Positionen"),
                              {QStringLiteral("Leistung"), QStringLiteral("Betrag (€)")}, items);
    StundenTW =
        linesTable("StundenTW", QStringLiteral("Zeithonorar"),
                   {QStringLiteral("Leistung"), QStringLiteral("Stunden"), QStringLiteral("Stundensatz (€)")}, hours);
    NebenkostenTW = linesTable("NebenkostenTW", QStringLiteral("Nebenkosten einzeln"),
                               {QStringLiteral("Nebenkosten"), QStringLiteral("Betrag (€)")}, expenses);
    ZahlungenTW = linesTable("ZahlungenTW", QStringLiteral("Abschlagszahlungen"),
                             {QStringLiteral("Datum (TT.MM.JJJJ)"), QStringLiteral("erhalten, brutto (€)")}, payments);

    // addRow makes each label the buddy of its field, so the letter after & jumps there. Fields
    // and tabs share one window, so their letters differ: R, L, G, Z above and B, H, N, A on the
    // tabs.
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Rechnung Nr.:"), RechnungNrED);
    form->addRow(QStringLiteral("&Leistungszeitraum:"), LeistungszeitraumED);
    form->addRow(QStringLiteral("Angebot &gültig bis:"), GueltigBisED);
    form->addRow(QStringLiteral("&Zahlungsbedingungen:"), ZahlungsbedingungenED);
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("PositionenTabs"));
    tabs->addTab(PositionenTW, QStringLiteral("&Besondere Leistungen"));
    tabs->addTab(StundenTW, QStringLiteral("Zeit&honorar"));
    tabs->addTab(NebenkostenTW, QStringLiteral("&Nebenkosten einzeln"));
    tabs->addTab(ZahlungenTW, QStringLiteral("&Abschlagszahlungen"));
    auto* whole = new QVBoxLayout;
    whole->addLayout(form);
    auto* hint = new QLabel(QStringLiteral("Die Positionen kommen zur Summe der Leistungen hinzu; "
                                           "Abschlagszahlungen gelten in Rechnungen, mit Umsatzsteuer erhalten."));
    hint->setWordWrap(true);
    whole->addWidget(hint);
    // The stretch of 1 gives the tabs the extra height when the dialog grows.
    whole->addWidget(tabs, 1);
    layOutWithOkAndCancel(this, whole);
}

// Builds a fresh LetterInputs on every call and leaves the widgets alone. The kind is not edited
// here, so the caller supplies it. The tables are read in the order of the tabs, and the first
// line refused ends the call, so no half-read result gets out.
LetterInputs LetterDialog::letter(DocumentKind kind) const
{
    LetterInputs l;
    l.kind = kind;
    l.invoiceNumber = cleanedFreeText(RechnungNrED->text());
    l.servicePeriod = cleanedFreeText(LeistungszeitraumED->text());
    l.validUntil = GueltigBisED->date();
    l.paymentTerms = cleanedFreeText(ZahlungsbedingungenED->text());
    readLines(PositionenTW, QStringLiteral("Besondere Leistungen"), [&](const QStringList& c, const QString& where) {
        l.items.push_back({cleanedFreeText(c[0]), amountField(c[1], where, separators_)});
    });
    readLines(StundenTW, QStringLiteral("Zeithonorar"), [&](const QStringList& c, const QString& where) {
        // A braced list is evaluated from left to right, so where both hours and rate are
        // unreadable the hours are reported.
        l.timeItems.push_back(
            {cleanedFreeText(c[0]), hoursField(c[1], where, separators_), amountField(c[2], where, separators_)});
    });
    readLines(NebenkostenTW, QStringLiteral("Nebenkosten einzeln"), [&](const QStringList& c, const QString& where) {
        l.expenseItems.push_back({cleanedFreeText(c[0]), amountField(c[1], where, separators_)});
    });
    readLines(ZahlungenTW, QStringLiteral("Abschlagszahlungen"), [&](const QStringList& c, const QString& where) {
        // Day and month may have one digit or two, so 5.3.2026 is read as 5 March. A day that does
        // not exist, such as 31.2.2026, gives an invalid date and is refused below.
        const QDate date = QDate::fromString(c[0], QStringLiteral("d.M.yyyy"));
        // The message quotes at most 40 characters of the cell, so a long pasted text does not
        // swell the box.
        if (!date.isValid())
            throw FieldRefusal(where + QStringLiteral(": \"") + c[0].left(40) +
                               QStringLiteral("\" ist kein Datum wie 15.10.2026"));
        l.payments.push_back({date, amountField(c[1], where, separators_)});
    });
    return l;
}

// Runs letter() only to see whether it raises and drops the result; whoever opened the dialog
// calls letter() again for the values. The kind passed makes no difference, as letter() merely
// copies it.
void LetterDialog::accept()
{
    try {
        letter(DocumentKind::Calculation);
    } catch (const FieldRefusal& refused) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(refused.what()));
        // Returning without the base class's accept() keeps the dialog open with everything typed
        // still in place.
        return;
    }
    QDialog::accept();
}

} // namespace vemro::ui::statement
