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

constexpr int kFormat = 1;
const QString kKind = QStringLiteral("VEMRO Honorarermittlung");
constexpr qint64 kMostBytes = 1 << 20;
// The file starts so ("art" is its first member: Qt writes an object's members in order of
// their names); a file that does not is of another kind and is never written over.
constexpr io::DocumentKind kStatementFile{"Honorarermittlung von VEMRO", "{\n    \"art\": \"VEMRO Honorarermittlung\""};
constexpr std::array<int, 4> kEditions = {2021, 2013, 2009, 2002};

// Decimal text with a point: the file's way of writing amounts and shares.
const Separators kPoint{U'.', std::nullopt};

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
    Members(const QJsonObject& object, QString where) : object_(object), where_(std::move(where)) {}

    QJsonValue value(const QString& name, QJsonValue::Type type, bool optional = false) const
    {
        const QJsonValue v = object_.value(name);
        if (v.isUndefined() && optional)
            return v;
        if (v.isUndefined())
            fail(QStringLiteral("\"%1\" fehlt").arg(name));
        if (v.type() != type)
            fail(QStringLiteral("\"%1\" ist kein %2").arg(name, typeName(type)));
        return v;
    }
    QString text(const QString& name) const { return value(name, QJsonValue::String).toString(); }
    bool flag(const QString& name) const { return value(name, QJsonValue::Bool).toBool(); }
    int whole(const QString& name, int low, int high) const
    {
        const double number = value(name, QJsonValue::Double).toDouble();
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
    std::int64_t hundredthsOf(const QString& name, const QString& text) const
    {
        static const QRegularExpression kDecimal(QStringLiteral("^[0-9]{1,13}(\\.[0-9]{1,2})?$"));
        if (!kDecimal.match(text).hasMatch())
            fail(QStringLiteral("\"%1\": \"%2\" ist keine Dezimalzahl wie 1234.56").arg(name, text.left(40)));
        return parseHundredths(text.toStdString(), kPoint);
    }
    [[noreturn]] void fail(const QString& why) const { throw StatementFileError((where_ + why).toStdString()); }

private:
    static QString typeName(QJsonValue::Type type)
    {
        switch (type) {
        case QJsonValue::String:
            return QStringLiteral("Text");
        case QJsonValue::Bool:
            return QStringLiteral("Wahrheitswert (true oder false)");
        case QJsonValue::Double:
            return QStringLiteral("Zahl");
        case QJsonValue::Array:
            return QStringLiteral("Liste");
        default:
            return QStringLiteral("Objekt");
        }
    }

    const QJsonObject& object_;
    QString where_;
};

} // namespace

QByteArray statementFileBytes(const StatementInputs& in)
{
    QJsonObject o;
    o[QStringLiteral("art")] = kKind;
    o[QStringLiteral("format")] = kFormat;
    o[QStringLiteral("fassung")] = in.edition;
    o[QStringLiteral("leistung")] = in.service;
    o[QStringLiteral("innenraeume")] = in.interiors;
    o[QStringLiteral("honorarzone")] = in.zone;
    o[QStringLiteral("satz")] =
        in.rate.quarterStep() ? QString::number(*in.rate.quarterStep()) : share(in.rate.share()) + QLatin1Char('%');
    o[QStringLiteral("kosten")] = in.costs;
    o[QStringLiteral("bauvorhaben")] = in.project;
    o[QStringLiteral("projektnummer")] = in.projectNumber;
    o[QStringLiteral("auftraggeber")] = in.client;
    o[QStringLiteral("datum")] = in.date.toString(Qt::ISODate);
    QJsonArray phases;
    for (const PhaseChoice& p : in.phases) {
        QJsonObject phase{{QStringLiteral("nr"), p.number}, {QStringLiteral("beauftragt"), p.commissioned}};
        if (p.agreed)
            phase[QStringLiteral("vereinbart")] = share(*p.agreed);
        phases.append(phase);
    }
    o[QStringLiteral("leistungsphasen")] = phases;
    if (in.surcharge)
        o[QStringLiteral("umbauzuschlag")] = share(*in.surcharge);
    if (in.expensesRate)
        o[QStringLiteral("nebenkosten")] = share(*in.expensesRate) + QLatin1Char('%');
    else if (in.expenses)
        o[QStringLiteral("nebenkosten")] = decimal(in.expenses->value());
    if (in.vat)
        o[QStringLiteral("umsatzsteuer")] = share(*in.vat);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

StatementInputs statementInputs(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        throw StatementFileError(QStringLiteral("kein gültiges JSON (bei Zeichen %1: %2)")
                                     .arg(error.offset)
                                     .arg(error.errorString())
                                     .toStdString());
    if (!document.isObject() || document.object().value(QStringLiteral("art")).toString() != kKind)
        throw StatementFileError("ist keine Honorarermittlung von VEMRO");
    const QJsonObject o = document.object();
    const Members m(o, QString());
    const QJsonValue format = m.value(QStringLiteral("format"), QJsonValue::Double);
    if (format.toDouble() > kFormat && format.toDouble() == static_cast<int>(format.toDouble()))
        m.fail(QStringLiteral("ist im neueren Dateiformat %1 gespeichert; dieses VEMRO liest Format %2")
                   .arg(format.toInt())
                   .arg(kFormat));
    m.whole(QStringLiteral("format"), kFormat, kFormat);

    StatementInputs in;
    in.edition = m.whole(QStringLiteral("fassung"), 2002, 2021);
    if (std::find(kEditions.begin(), kEditions.end(), in.edition) == kEditions.end())
        m.fail(QStringLiteral("\"fassung\": %1 ist keine der Fassungen 2021, 2013, 2009, 2002").arg(in.edition));
    in.service = m.text(QStringLiteral("leistung"));
    if (std::find(editions::kServiceKeys.begin(), editions::kServiceKeys.end(), in.service.toStdString()) ==
        editions::kServiceKeys.end())
        m.fail(QStringLiteral("\"leistung\": \"%1\" ist keine der Leistungen").arg(in.service.left(40)));
    in.interiors = m.flag(QStringLiteral("innenraeume"));
    in.zone = m.whole(QStringLiteral("honorarzone"), 1, 5);
    const QString rate = m.text(QStringLiteral("satz"));
    static const QRegularExpression kRate(QStringLiteral("^([0-4]|[0-9]{1,3}(\\.[0-9]{1,2})?%)$"));
    const bool matches = kRate.match(rate).hasMatch();
    const std::int64_t percent =
        matches && rate.endsWith(u'%') ? m.hundredthsOf(QStringLiteral("satz"), rate.chopped(1)) : -1;
    if (!matches || percent > Percentage::whole().hundredths())
        m.fail(QStringLiteral("\"satz\": \"%1\" ist weder 0 bis 4 noch ein Prozentsatz bis 100%").arg(rate.left(40)));
    in.rate = percent >= 0 ? RatePosition::percent(Percentage(percent)) : RatePosition::quarter(rate.toInt());
    in.costs = m.text(QStringLiteral("kosten"));
    static const QRegularExpression kCosts(QStringLiteral("^([+-]?[0-9]*(\\.[0-9]*)?([eE][+-]?[0-9]+)?)?$"));
    if (!kCosts.match(in.costs).hasMatch())
        m.fail(QStringLiteral("\"kosten\": \"%1\" ist keine Dezimalzahl wie 325000.50").arg(in.costs.left(40)));
    in.project = m.text(QStringLiteral("bauvorhaben"));
    in.projectNumber = m.text(QStringLiteral("projektnummer"));
    in.client = m.text(QStringLiteral("auftraggeber"));
    in.date = QDate::fromString(m.text(QStringLiteral("datum")), Qt::ISODate);
    if (!in.date.isValid())
        m.fail(QStringLiteral("\"datum\" ist kein Datum wie 2027-01-04"));
    const QJsonArray phases = m.value(QStringLiteral("leistungsphasen"), QJsonValue::Array).toArray();
    for (qsizetype i = 0; i < phases.size(); ++i) {
        if (!phases[i].isObject())
            m.fail(QStringLiteral("\"leistungsphasen\": Eintrag %1 ist kein Objekt").arg(i + 1));
        const QJsonObject phase = phases[i].toObject();
        const Members p(phase, QStringLiteral("\"leistungsphasen\", Eintrag %1: ").arg(i + 1));
        PhaseChoice choice{p.whole(QStringLiteral("nr"), 1, 9), p.flag(QStringLiteral("beauftragt")), {}};
        if (const auto agreed = p.hundredths(QStringLiteral("vereinbart")))
            choice.agreed = Percentage(*agreed);
        in.phases.push_back(choice);
    }
    if (const auto surcharge = m.hundredths(QStringLiteral("umbauzuschlag")))
        in.surcharge = Percentage(*surcharge);
    if (const QJsonValue expenses = m.value(QStringLiteral("nebenkosten"), QJsonValue::String, true);
        !expenses.isUndefined()) {
        const QString text = expenses.toString();
        if (text.endsWith(u'%'))
            in.expensesRate = Percentage(m.hundredthsOf(QStringLiteral("nebenkosten"), text.chopped(1)));
        else
            in.expenses = Cents(m.hundredthsOf(QStringLiteral("nebenkosten"), text));
    }
    if (const auto vat = m.hundredths(QStringLiteral("umsatzsteuer")))
        in.vat = Percentage(*vat);
    return in;
}

StatementInputs readStatementFile(const QString& path)
{
    const std::string shown = io::shownFileName(QDir::toNativeSeparators(path).toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StatementFileError(shown + ": kann nicht gelesen werden (" + file.errorString().toStdString() + ")");
    if (file.size() > kMostBytes)
        throw StatementFileError(shown + ": ist größer als ein Megabyte und keine Honorarermittlung");
    const QByteArray bytes = file.read(kMostBytes + 1);
    try {
        return statementInputs(bytes);
    } catch (const StatementFileError& refused) {
        throw StatementFileError(shown + ": " + refused.what());
    }
}

void writeStatementFile(const QString& path, const StatementInputs& inputs)
{
    const QByteArray bytes = statementFileBytes(inputs);
    io::writeDocument(QDir::toNativeSeparators(path).toStdString(),
                      {bytes.constData(), static_cast<std::size_t>(bytes.size())}, kStatementFile, {"Vemro.dat"});
}

} // namespace vemro::ui::statement
