// SPDX-License-Identifier: MIT
#include "ui/statement/statement_file.h"

#include "fees/editions.h"
#include "fees/number_text.h"
#include "io/document_output.h"
#include "io/quoted_text.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace vemro::ui::statement {
namespace {

// Turns a statement's inputs into indented JSON and back. Writing builds one object from the
// inputs and hands its bytes to the document writer; reading limits the size, parses the JSON and
// fetches each member through a checking reader that throws StatementFileError at the first
// misfit, so a caller gets complete inputs or none. Both directions share the table of document
// kinds and write decimals with a point, whatever separators the user has. The member names are
// spelled out separately in the writer, in the reader and in the reader's list of permitted names,
// so a new member belongs in all three.
constexpr int kFormat = 1;
// Written as "art" and compared on reading; the start of file in kStatementFile repeats it
// literally, so the two texts have to change together.
const QString kKind = QStringLiteral("VEMRO Honorarermittlung");
// 1048576 bytes; a file of exactly this size is still read.
constexpr qint64 kMostBytes = 1 << 20;
// The file starts so ("art" is its first member: Qt writes an object's members in order of
// their names); a file that does not is of another kind and is never written over.
constexpr io::DocumentKind kStatementFile{"Honorarermittlung von VEMRO", "{\n    \"art\": \"VEMRO Honorarermittlung\""};
// The years have gaps, so the reader needs this list besides its range check.
constexpr std::array<int, 4> kEditions = {2021, 2013, 2009, 2002};
// The kinds of document, in the order of DocumentKind: their names in the file and their titles.
struct KindWords {
    // Plain ASCII, as it is written and compared as Latin-1.
    const char* inFile;
    const char* title;
};
// The position is the enum's value: the writer and documentTitle index with it, and the reader
// turns a found position back into a DocumentKind. A kind inserted here but not at the same place
// in the enum would give files another meaning.
constexpr std::array<KindWords, 4> kKinds = {{{"honorarermittlung", "Honorarermittlung"},
                                              {"honorarangebot", "Honorarangebot"},
                                              {"abschlagsrechnung", "Abschlagsrechnung"},
                                              {"schlussrechnung", "Schlussrechnung"}}};
// Each part is optional, so an empty text passes, and so does a half-typed "325000."; a comma or a
// grouped "325.000,50" does not.
const QRegularExpression kCosts(QStringLiteral("^([+-]?[0-9]*(\\.[0-9]*)?([eE][+-]?[0-9]+)?)?$"));

// Decimal text with a point: the file's way of writing amounts and shares.
const Separators kPoint{U'.', std::nullopt};

// Takes whole hundredths, so 123456 stands for 1234.56 and no floating point is involved.
QString decimal(std::int64_t hundredths)
{
    return QString::fromStdString(formatCents(Cents(hundredths), kPoint));
}

// A share as the file writes it: "19", "7.5" (no trailing zeros).
QString share(Percentage p)
{
    return QString::fromStdString(formatPercentage(p, kPoint));
}

// Reads the members of one object, each of the type it must have.
class Members {
public:
    // `where` is put before every message, so that an error inside a list names its entry; it is
    // empty for the file's outermost object.
    Members(const QJsonObject& object, QString where) : object_(object), where_(std::move(where)) {}

    // Only a missing member counts as absent. A JSON null is present with the wrong type and is
    // refused even where the member is optional.
    QJsonValue value(const QString& name, QJsonValue::Type type, bool optional = false) const
    {
        const QJsonValue v = object_.value(name);
        if (v.isUndefined() && optional)
            return v;
        if (v.isUndefined())
            fail(QStringLiteral("\"%1\" fehlt").arg(name));
        if (v.type() != type)
            fail(QStringLiteral("\"%1\" ist %2").arg(name, typeName(type)));
        return v;
    }
    // The member has to be there, but may be empty.
    QString text(const QString& name) const { return value(name, QJsonValue::String).toString(); }
    // A missing member reads as an empty text, the counterpart of the writer leaving empty texts
    // out.
    QString optionalText(const QString& name) const { return value(name, QJsonValue::String, true).toString(); }
    // An ISO date; none where the member is missing.
    QDate date(const QString& name, bool optional = false) const
    {
        const QJsonValue v = value(name, QJsonValue::String, optional);
        if (v.isUndefined())
            return {};
        // Impossible days come out invalid too, so "2027-02-30" is refused by the next check.
        const QDate date = QDate::fromString(v.toString(), Qt::ISODate);
        if (!date.isValid())
            fail(QStringLiteral("\"%1\" ist kein Datum wie 2027-01-04").arg(name));
        return date;
    }
    // Costs as typed, with a point.
    std::optional<QString> costs(const QString& name, bool optional) const
    {
        const QJsonValue v = value(name, QJsonValue::String, optional);
        if (v.isUndefined())
            return std::nullopt;
        if (!kCosts.match(v.toString()).hasMatch())
            fail(QStringLiteral("\"%1\": \"%2\" ist keine Dezimalzahl wie 325000.50").arg(name, v.toString().left(40)));
        // Returned as the text itself, not as a number, so the user's own spelling survives saving
        // and opening.
        return v.toString();
    }
    // The objects of a list, each read by `read` (its members checked against `names`).
    template <typename Read> void objects(const QString& name, const QStringList& names, Read read) const
    {
        // Read as optional: a missing list becomes an empty array and `read` is not called. A list
        // that must be there needs its own check by the caller.
        const QJsonValue v = value(name, QJsonValue::Array, true);
        const QJsonArray list = v.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            // Entries are counted from 1 in messages.
            if (!list[i].isObject())
                fail(QStringLiteral("\"%1\": Eintrag %2 ist kein Objekt").arg(name).arg(i + 1));
            // A named object, because Members keeps only a reference to it and it has to live
            // until `read` returns.
            const QJsonObject object = list[i].toObject();
            // The prefixes add up: a missing amount in the second item is reported as
            // "positionen", Eintrag 2: "betrag" fehlt.
            const Members m(object, where_ + QStringLiteral("\"%1\", Eintrag %2: ").arg(name).arg(i + 1));
            m.onlyMembers(names);
            read(m);
        }
    }
    // A member the format has not is refused: never dropped unread.
    void onlyMembers(const QStringList& names) const
    {
        // Qt keeps the keys sorted, so of several unknown members the first by name is reported,
        // not the first in the file.
        for (auto at = object_.begin(); at != object_.end(); ++at)
            if (!names.contains(at.key()))
                fail(QStringLiteral("\"%1\" gibt es in diesem Dateiformat nicht").arg(at.key().left(40)));
    }
    // Takes a JSON true or false alone; 1 or "true" is refused.
    bool flag(const QString& name) const { return value(name, QJsonValue::Bool).toBool(); }
    // Both bounds are included.
    int whole(const QString& name, int low, int high) const
    {
        const double number = value(name, QJsonValue::Double).toDouble();
        // JSON knows only one type of number, so 3 and 3.0 both give 3, while 2.5 differs from its
        // truncated 2 and is refused.
        if (number != static_cast<int>(number) || number < low || number > high)
            fail(QStringLiteral("\"%1\" ist keine ganze Zahl von %2 bis %3").arg(name).arg(low).arg(high));
        return static_cast<int>(number);
    }
    // Decimal text with at most two decimals, in hundredths.
    std::optional<std::int64_t> hundredths(const QString& name) const
    {
        const QJsonValue v = value(name, QJsonValue::String, true);
        if (v.isUndefined())
            return std::nullopt;
        return hundredthsOf(name, v.toString());
    }
    std::int64_t requiredHundredths(const QString& name) const { return hundredthsOf(name, text(name)); }
    std::int64_t hundredthsOf(const QString& name, const QString& text) const
    {
        // No sign is allowed, so amounts, hours and shares read here are zero or more. With 13
        // digits before the point the largest value is 999999999999999 hundredths, well within 64
        // bits.
        static const QRegularExpression kDecimal(QStringLiteral("^[0-9]{1,13}(\\.[0-9]{1,2})?$"));
        if (!kDecimal.match(text).hasMatch())
            fail(QStringLiteral("\"%1\": \"%2\" ist keine Dezimalzahl wie 1234.56").arg(name, text.left(40)));
        return parseHundredths(text.toStdString(), kPoint);
    }
    // The checks above rely on this not returning: they go on to use the value without an else.
    [[noreturn]] void fail(const QString& why) const { throw StatementFileError((where_ + why).toStdString()); }

private:
    // Completes the sentence "... ist ...", hence the negated wording. The types asked for in this
    // code are text, truth value, number and list; the default covers the rest.
    static QString typeName(QJsonValue::Type type)
    {
        switch (type) {
        case QJsonValue::String:
            return QStringLiteral("kein Text");
        case QJsonValue::Bool:
            return QStringLiteral("kein Wahrheitswert (true oder false)");
        case QJsonValue::Double:
            return QStringLiteral("keine Zahl");
        case QJsonValue::Array:
            return QStringLiteral("keine Liste");
        default:
            return QStringLiteral("kein Objekt");
        }
    }

    // A reference, not a copy: the object has to outlive its reader.
    const QJsonObject& object_;
    QString where_;
};

} // namespace

// `at` throws for a value outside the table instead of reading past it.
QString documentTitle(DocumentKind kind)
{
    return QString::fromUtf8(kKinds.at(static_cast<std::size_t>(kind)).title);
}

// The order of the assignments has no effect on the file, since the object sorts its names. "art"
// comes first because "ar" sorts before "au"; a new member sorting ahead of it would change the
// start by which the file is recognised. Optional values that are not set are left out, not
// written as null, which the reader would refuse.
QByteArray statementFileBytes(const StatementInputs& in)
{
    QJsonObject o;
    o[QStringLiteral("art")] = kKind;
    o[QStringLiteral("format")] = kFormat;
    o[QStringLiteral("fassung")] = in.edition;
    o[QStringLiteral("leistung")] = in.service;
    o[QStringLiteral("innenraeume")] = in.interiors;
    o[QStringLiteral("honorarzone")] = in.zone;
    // The percent sign tells the two forms apart: "2" is a quarter step, "2%" a share.
    o[QStringLiteral("satz")] =
        in.rate.quarterStep() ? QString::number(*in.rate.quarterStep()) : share(in.rate.share()) + QLatin1Char('%');
    o[QStringLiteral("kosten")] = in.costs;
    o[QStringLiteral("bauvorhaben")] = in.project;
    o[QStringLiteral("projektnummer")] = in.projectNumber;
    o[QStringLiteral("auftraggeber")] = in.client;
    o[QStringLiteral("datum")] = in.date.toString(Qt::ISODate);
    QJsonArray phases;
    for (const PhaseChoice& p : in.phases) {
        // Without an agreed or performed share the member is missing, which keeps "none" distinct
        // from a share of "0".
        QJsonObject phase{{QStringLiteral("nr"), p.number}, {QStringLiteral("beauftragt"), p.commissioned}};
        if (p.agreed)
            phase[QStringLiteral("vereinbart")] = share(*p.agreed);
        if (p.performed)
            phase[QStringLiteral("erbracht")] = share(*p.performed);
        phases.append(phase);
    }
    o[QStringLiteral("leistungsphasen")] = phases;
    if (in.surcharge)
        o[QStringLiteral("umbauzuschlag")] = share(*in.surcharge);
    // One member holds either form: "5%" is a rate, "5" an amount. If both are set, the rate is
    // written and the amount is not.
    if (in.expensesRate)
        o[QStringLiteral("nebenkosten")] = share(*in.expensesRate) + QLatin1Char('%');
    else if (in.expenses)
        o[QStringLiteral("nebenkosten")] = decimal(in.expenses->value());
    if (in.vat)
        o[QStringLiteral("umsatzsteuer")] = share(*in.vat);
    if (in.tenderingCosts)
        o[QStringLiteral("kostenanschlag")] = *in.tenderingCosts;
    if (in.completionCosts)
        o[QStringLiteral("kostenfeststellung")] = *in.completionCosts;
    const LetterInputs& l = in.letter;
    o[QStringLiteral("dokument")] = QString::fromLatin1(kKinds.at(static_cast<std::size_t>(l.kind)).inFile);
    // Leaves empty texts out; the reader gives them back as empty.
    const auto text = [&o](const char* name, const QString& value) {
        if (!value.isEmpty())
            o[QString::fromLatin1(name)] = value;
    };
    text("rechnungsnummer", l.invoiceNumber);
    text("leistungszeitraum", l.servicePeriod);
    // A date that is not set converts to an empty text and is therefore left out as well.
    text("gueltig_bis", l.validUntil.toString(Qt::ISODate));
    text("zahlungsbedingungen", l.paymentTerms);
    // An empty list is left out, and the reader takes a missing one as empty.
    const auto list = [&o](const char* name, const auto& items, const auto& object) {
        QJsonArray array;
        for (const auto& item : items)
            array.append(object(item));
        if (!array.isEmpty())
            o[QString::fromLatin1(name)] = array;
    };
    // Shared by the items and the itemised expenses, which have the same two members.
    const auto item = [](const ItemInput& i) {
        return QJsonObject{{QStringLiteral("text"), i.text}, {QStringLiteral("betrag"), decimal(i.amount.value())}};
    };
    list("positionen", l.items, item);
    list("zeitpositionen", l.timeItems, [](const TimeInput& t) {
        return QJsonObject{{QStringLiteral("text"), t.text},
                           {QStringLiteral("stunden"), QString::fromStdString(formatHours(t.hours, kPoint))},
                           {QStringLiteral("stundensatz"), decimal(t.hourlyRate.value())}};
    });
    list("nebenkosten_einzeln", l.expenseItems, item);
    list("erhaltene_abschlagszahlungen", l.payments, [](const PaymentInput& p) {
        return QJsonObject{{QStringLiteral("datum"), p.date.toString(Qt::ISODate)},
                           {QStringLiteral("betrag"), decimal(p.amount.value())}};
    });
    // The indented form has to stay: kStatementFile expects the line break and the four spaces
    // before "art".
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// The order of the checks decides which message the user sees: JSON, then the kind of file, then
// the format, and only later the unknown members. A file in a newer format is thus reported as
// such, not for a member this format lacks.
StatementInputs statementInputs(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        throw StatementFileError(QStringLiteral("kein gültiges JSON (bei Zeichen %1: %2)")
                                     .arg(error.offset)
                                     .arg(error.errorString())
                                     .toStdString());
    // Asked without Members, so that a missing "art", one of another type and a different text all
    // give the same answer.
    if (!document.isObject() || document.object().value(QStringLiteral("art")).toString() != kKind)
        throw StatementFileError("ist keine Honorarermittlung von VEMRO");
    const QJsonObject o = document.object();
    const Members m(o, QString());
    const QJsonValue format = m.value(QStringLiteral("format"), QJsonValue::Double);
    // Only whole numbers above kFormat are called newer; 1.5 passes on to the next check and is
    // refused there.
    if (format.toDouble() > kFormat && format.toDouble() == static_cast<int>(format.toDouble()))
        m.fail(QStringLiteral("ist im neueren Dateiformat %1 gespeichert; dieses VEMRO liest Format %2")
                   .arg(format.toInt())
                   .arg(kFormat));
    m.whole(QStringLiteral("format"), kFormat, kFormat);

    StatementInputs in;
    in.edition = m.whole(QStringLiteral("fassung"), 2002, 2021);
    // The range alone would let 2015 through.
    if (std::find(kEditions.begin(), kEditions.end(), in.edition) == kEditions.end())
        m.fail(QStringLiteral("\"fassung\": %1 ist keine der Fassungen 2021, 2013, 2009, 2002").arg(in.edition));
    in.service = m.text(QStringLiteral("leistung"));
    if (std::find(editions::kServiceKeys.begin(), editions::kServiceKeys.end(), in.service.toStdString()) ==
        editions::kServiceKeys.end())
        m.fail(QStringLiteral("\"leistung\": \"%1\" ist keine der Leistungen").arg(in.service.left(40)));
    in.interiors = m.flag(QStringLiteral("innenraeume"));
    in.zone = m.whole(QStringLiteral("honorarzone"), 1, 5);
    const QString rate = m.text(QStringLiteral("satz"));
    // Either a single digit from 0 to 4 or a number with a percent sign: "3" is a step, "3%" and
    // "33.5%" are shares, "5" is neither.
    static const QRegularExpression kRate(QStringLiteral("^([0-4]|[0-9]{1,3}(\\.[0-9]{1,2})?%)$"));
    const bool matches = kRate.match(rate).hasMatch();
    // -1 marks "not a percentage". It cannot be mistaken for a share, since hundredthsOf accepts
    // no sign; "33.5%" gives 3350.
    const std::int64_t percent =
        matches && rate.endsWith(u'%') ? m.hundredthsOf(QStringLiteral("satz"), rate.chopped(1)) : -1;
    // Shares are compared in hundredths, so "100%" passes and "100.01%" does not.
    if (!matches || percent > Percentage::whole().hundredths())
        m.fail(QStringLiteral("\"satz\": \"%1\" ist weder 0 bis 4 noch ein Prozentsatz bis 100%").arg(rate.left(40)));
    // The pattern has already matched, so without a percentage the text is one digit and toInt
    // succeeds.
    in.rate = percent >= 0 ? RatePosition::percent(Percentage(percent)) : RatePosition::quarter(rate.toInt());
    // Has to name everything statementFileBytes can write, or the program would refuse its own
    // files.
    m.onlyMembers({QStringLiteral("art"),
                   QStringLiteral("format"),
                   QStringLiteral("fassung"),
                   QStringLiteral("leistung"),
                   QStringLiteral("innenraeume"),
                   QStringLiteral("honorarzone"),
                   QStringLiteral("satz"),
                   QStringLiteral("kosten"),
                   QStringLiteral("bauvorhaben"),
                   QStringLiteral("projektnummer"),
                   QStringLiteral("auftraggeber"),
                   QStringLiteral("datum"),
                   QStringLiteral("leistungsphasen"),
                   QStringLiteral("umbauzuschlag"),
                   QStringLiteral("nebenkosten"),
                   QStringLiteral("umsatzsteuer"),
                   QStringLiteral("kostenanschlag"),
                   QStringLiteral("kostenfeststellung"),
                   QStringLiteral("dokument"),
                   QStringLiteral("rechnungsnummer"),
                   QStringLiteral("leistungszeitraum"),
                   QStringLiteral("gueltig_bis"),
                   QStringLiteral("zahlungsbedingungen"),
                   QStringLiteral("positionen"),
                   QStringLiteral("zeitpositionen"),
                   QStringLiteral("nebenkosten_einzeln"),
                   QStringLiteral("erhaltene_abschlagszahlungen")});
    // Dereferenced without a check because a required member either yields a value or throws.
    in.costs = *m.costs(QStringLiteral("kosten"), false);
    in.tenderingCosts = m.costs(QStringLiteral("kostenanschlag"), true);
    in.completionCosts = m.costs(QStringLiteral("kostenfeststellung"), true);
    in.project = m.text(QStringLiteral("bauvorhaben"));
    in.projectNumber = m.text(QStringLiteral("projektnummer"));
    in.client = m.text(QStringLiteral("auftraggeber"));
    in.date = m.date(QStringLiteral("datum"));
    // Makes the list itself mandatory, since `objects` would accept its absence; an empty list
    // still passes.
    m.value(QStringLiteral("leistungsphasen"), QJsonValue::Array);
    m.objects(
        QStringLiteral("leistungsphasen"),
        {QStringLiteral("nr"), QStringLiteral("beauftragt"), QStringLiteral("vereinbart"), QStringLiteral("erbracht")},
        [&in](const Members& p) {
            // The entries are taken over in the file's order.
            PhaseChoice choice{p.whole(QStringLiteral("nr"), 1, 9), p.flag(QStringLiteral("beauftragt")), {}};
            if (const auto agreed = p.hundredths(QStringLiteral("vereinbart")))
                choice.agreed = Percentage(*agreed);
            if (const auto performed = p.hundredths(QStringLiteral("erbracht")))
                choice.performed = Percentage(*performed);
            in.phases.push_back(choice);
        });
    if (const auto surcharge = m.hundredths(QStringLiteral("umbauzuschlag")))
        in.surcharge = Percentage(*surcharge);
    if (const QJsonValue expenses = m.value(QStringLiteral("nebenkosten"), QJsonValue::String, true);
        !expenses.isUndefined()) {
        const QString text = expenses.toString();
        // The sign decides before the number is read: "5%" becomes a rate of 500 hundredths, "5"
        // an amount of 500 cents.
        if (text.endsWith(u'%'))
            in.expensesRate = Percentage(m.hundredthsOf(QStringLiteral("nebenkosten"), text.chopped(1)));
        else
            in.expenses = Cents(m.hundredthsOf(QStringLiteral("nebenkosten"), text));
    }
    if (const auto vat = m.hundredths(QStringLiteral("umsatzsteuer")))
        in.vat = Percentage(*vat);

    LetterInputs& l = in.letter;
    // Optional: a file without it keeps the kind that LetterInputs starts with.
    const QJsonValue kind = m.value(QStringLiteral("dokument"), QJsonValue::String, true);
    if (!kind.isUndefined()) {
        const auto at = std::find_if(kKinds.begin(), kKinds.end(), [&kind](const KindWords& k) {
            return kind.toString() == QLatin1String(k.inFile);
        });
        if (at == kKinds.end())
            m.fail(QStringLiteral("\"dokument\": \"%1\" ist keine der Arten honorarermittlung, honorarangebot, "
                                  "abschlagsrechnung, schlussrechnung")
                       .arg(kind.toString().left(40)));
        // The distance from the table's start is the enum's value, the reverse of the lookup in
        // statementFileBytes.
        l.kind = static_cast<DocumentKind>(at - kKinds.begin());
    }
    l.invoiceNumber = m.optionalText(QStringLiteral("rechnungsnummer"));
    l.servicePeriod = m.optionalText(QStringLiteral("leistungszeitraum"));
    l.validUntil = m.date(QStringLiteral("gueltig_bis"), true);
    l.paymentTerms = m.optionalText(QStringLiteral("zahlungsbedingungen"));
    const QStringList itemMembers{QStringLiteral("text"), QStringLiteral("betrag")};
    // Required in each entry that has one: a missing amount is an error, not zero.
    const auto amount = [](const Members& i, const QString& name) { return Cents(i.requiredHundredths(name)); };
    m.objects(QStringLiteral("positionen"), itemMembers, [&](const Members& i) {
        l.items.push_back({i.text(QStringLiteral("text")), amount(i, QStringLiteral("betrag"))});
    });
    m.objects(QStringLiteral("zeitpositionen"),
              {QStringLiteral("text"), QStringLiteral("stunden"), QStringLiteral("stundensatz")},
              [&](const Members& t) {
                  // Hours are decimal hundredths, not minutes: "1.5" is 150, an hour and a half.
                  l.timeItems.push_back({t.text(QStringLiteral("text")),
                                         Hours(t.requiredHundredths(QStringLiteral("stunden"))),
                                         amount(t, QStringLiteral("stundensatz"))});
              });
    m.objects(QStringLiteral("nebenkosten_einzeln"), itemMembers, [&](const Members& i) {
        l.expenseItems.push_back({i.text(QStringLiteral("text")), amount(i, QStringLiteral("betrag"))});
    });
    m.objects(QStringLiteral("erhaltene_abschlagszahlungen"), {QStringLiteral("datum"), QStringLiteral("betrag")},
              [&](const Members& p) {
                  l.payments.push_back({p.date(QStringLiteral("datum")), amount(p, QStringLiteral("betrag"))});
              });
    return in;
}

// Every refusal leaves here as a StatementFileError beginning with the file's name, whether the
// file could not be opened, was too large or had unfitting content.
StatementInputs readStatementFile(const QString& path)
{
    const std::string shown = io::shownFileName(QDir::toNativeSeparators(path).toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StatementFileError(shown + ": kann nicht gelesen werden (" + file.errorString().toStdString() + ")");
    if (file.size() > kMostBytes)
        throw StatementFileError(shown + ": ist größer als ein Megabyte und keine Honorarermittlung");
    // The size was asked for earlier and the file may have grown since, so the read has its own
    // limit.
    const QByteArray bytes = file.read(kMostBytes + 1);
    try {
        return statementInputs(bytes);
    } catch (const StatementFileError& refused) {
        // The parser knows only the bytes, so the name is added here.
        throw StatementFileError(shown + ": " + refused.what());
    }
}

void writeStatementFile(const QString& path, const StatementInputs& inputs)
{
    // The bytes are complete before the output is touched, so an exception while building them
    // leaves an existing file as it was. They also have to outlive the call, which gets a pointer
    // and a length.
    const QByteArray bytes = statementFileBytes(inputs);
    io::writeDocument(QDir::toNativeSeparators(path).toStdString(),
                      {bytes.constData(), static_cast<std::size_t>(bytes.size())}, kStatementFile, {"Vemro.dat"});
}

} // namespace vemro::ui::statement
