// SPDX-License-Identifier: MIT
#pragma once

// A statement kept as a file: every input of the window, as JSON in UTF-8, its amounts and
// shares as decimal text with a point (never binary floating point, never the locale's
// separators), so that it opens as the same statement anywhere:
//
//   {
//       "art": "VEMRO Honorarermittlung",
//       "format": 1,
//       "fassung": 2021,                 2021, 2013, 2009, or 2002 (the data file's)
//       "leistung": "gebaeude",          gebaeude, tragwerk, waermeschutz, bauakustik
//       "innenraeume": false,
//       "honorarzone": 3,                1 to 5
//       "satz": "1",                     a quarter step "0" to "4", or a percentage "30.5%"
//       "kosten": "325000.50",           the chargeable costs as typed, with a point
//       "bauvorhaben": "…", "projektnummer": "…", "auftraggeber": "Name\nStraße\nOrt",
//       "datum": "2027-01-04",
//       "leistungsphasen": [{"nr": 1, "beauftragt": true, "vereinbart": "1.5"}, …],
//       "umbauzuschlag": "20", "nebenkosten": "5%" or "1500.00", "umsatzsteuer": "19",
//       "kostenanschlag": "…", "kostenfeststellung": "…",   the 2002 edition's later costs
//       "dokument": "abschlagsrechnung",  honorarermittlung, honorarangebot, abschlagsrechnung,
//                                         schlussrechnung
//       "rechnungsnummer": "…", "leistungszeitraum": "…",      an invoice's date is "datum"
//       "gueltig_bis": "2027-02-28", "zahlungsbedingungen": "…",
//       "positionen": [{"text": "…", "betrag": "1500.00"}],
//       "zeitpositionen": [{"text": "…", "stunden": "12.5", "stundensatz": "95.00"}],
//       "nebenkosten_einzeln": [{"text": "…", "betrag": "234.50"}],
//       "erhaltene_abschlagszahlungen": [{"datum": "2026-10-15", "betrag": "10000.00"}]
//   }
//
// A phase may carry "erbracht" (the part performed, on an invoice). "vereinbart",
// "erbracht", "umbauzuschlag", "nebenkosten", "umsatzsteuer", the later costs and the
// letter's members may be missing (none); a member the format has not is refused, never
// dropped.

#include "fees/money.h"
#include "fees/rate_position.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace vemro::ui::statement {

struct PhaseChoice {
    int number = 0;
    bool commissioned = true;
    std::optional<Percentage> agreed;
    std::optional<Percentage> performed{};
    bool operator==(const PhaseChoice&) const = default;
};

// What the document is: a calculation, an offer, an invoice on account or the final one.
enum class DocumentKind { Calculation, Offer, PartInvoice, FinalInvoice };

// Whether the kind is an invoice (parts performed, payments on account).
constexpr bool isInvoice(DocumentKind kind)
{
    return kind == DocumentKind::PartInvoice || kind == DocumentKind::FinalInvoice;
}

// Its title on the page and in the window: "Abschlagsrechnung".
QString documentTitle(DocumentKind kind);

struct ItemInput {
    QString text;
    Cents amount;
    bool operator==(const ItemInput&) const = default;
};

struct TimeInput {
    QString text;
    Hours hours;
    Cents hourlyRate;
    bool operator==(const TimeInput&) const = default;
};

struct PaymentInput {
    QDate date;
    Cents amount; // received, VAT included
    bool operator==(const PaymentInput&) const = default;
};

// The letter's own inputs: what kind, its numbers and dates, and the lines beside the phases.
struct LetterInputs {
    DocumentKind kind = DocumentKind::Calculation;
    QString invoiceNumber; // its date is the statement's
    QString servicePeriod;
    QDate validUntil; // an offer's
    QString paymentTerms;
    std::vector<ItemInput> items; // special services and other items at an amount
    std::vector<TimeInput> timeItems;
    std::vector<ItemInput> expenseItems;
    std::vector<PaymentInput> payments;
    bool operator==(const LetterInputs&) const = default;
};

struct StatementInputs {
    int edition = 2021;
    QString service = QStringLiteral("tragwerk");
    bool interiors = false;
    int zone = 2; // 1 to 5
    RatePosition rate = RatePosition::quarter(0);
    QString costs; // digits, at most one point, an exponent: as typed, with a point
    QString project;
    QString projectNumber;
    QString client; // name and address, a line each
    QDate date;
    std::vector<PhaseChoice> phases;
    std::optional<Percentage> surcharge;
    std::optional<Percentage> expensesRate; // expenses as a share,
    std::optional<Cents> expenses;          //   or as an amount
    std::optional<Percentage> vat;
    std::optional<QString> tenderingCosts, completionCosts; // as the costs, the 2002 edition's
    LetterInputs letter;
    bool operator==(const StatementInputs&) const = default;
};

// A file that is not a statement of this format: broken, of a newer format, of another kind;
// the text says which and why, in German.
class StatementFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file's bytes, and the inputs they hold (StatementFileError where they hold none).
QByteArray statementFileBytes(const StatementInputs& inputs);
StatementInputs statementInputs(const QByteArray& bytes);

// Read from and written to `path`: never more than a megabyte read; written safely, never
// over the tables or a file of another kind (io::Refusal then).
StatementInputs readStatementFile(const QString& path);
void writeStatementFile(const QString& path, const StatementInputs& inputs);

} // namespace vemro::ui::statement
