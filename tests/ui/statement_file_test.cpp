// SPDX-License-Identifier: MIT
// A statement kept as a file: its round trip, byte for byte and value for value, and the files
// it refuses (broken, newer, of another kind), each named with why and left as it was.

#include "io/refusal.h"
#include "tests/support/fixture_tables.h"
#include "ui/statement/statement_file.h"

#include <QFile>
#include <QTest>

using namespace vemro;
using namespace vemro::ui::statement;

namespace {

StatementInputs everyInput()
{
    StatementInputs in;
    in.edition = 2013;
    in.service = QStringLiteral("gebaeude");
    in.interiors = true;
    in.zone = 4;
    in.rate = RatePosition::percent(Percentage(3050));
    in.costs = QStringLiteral("325000.50");
    in.project = QStringLiteral("Haus \"Nord\" – 2. BA");
    in.client = QStringLiteral("Meyer & Söhne");
    in.date = QDate(2027, 1, 4);
    in.phases = {{1, false, {}}, {2, true, Percentage(350)}, {3, true, {}}};
    in.surcharge = Percentage(2000);
    in.expenses = Cents(150000);
    in.vat = Percentage(1900);
    in.phases.push_back({5, true, {}, Percentage(6000)});
    in.tenderingCosts = QStringLiteral("400000.25");
    LetterInputs& l = in.letter;
    l.kind = DocumentKind::FinalInvoice;
    l.invoiceNumber = QStringLiteral("2026/7");
    l.servicePeriod = QStringLiteral("Oktober bis Dezember 2026");
    l.validUntil = QDate(2027, 2, 28);
    l.paymentTerms = QStringLiteral("Zahlbar ohne Abzug.");
    l.items = {{QStringLiteral("Bestandsaufnahme"), Cents(480000)}};
    l.timeItems = {{QStringLiteral("Besprechungen"), Hours(650), Cents(9550)}};
    l.expenseItems = {{QStringLiteral("Porto"), Cents(1)}, {QStringLiteral("Plots"), Cents(41260)}};
    l.payments = {{QDate(2026, 10, 15), Cents(2380000)}};
    return in;
}

QByteArray changed(QByteArray bytes, const char* from, const char* to)
{
    const qsizetype at = bytes.indexOf(from);
    Q_ASSERT(at >= 0);
    return bytes.replace(at, qstrlen(from), to);
}

} // namespace

class StatementFileTest : public QObject {
    Q_OBJECT

private slots:
    void keepsEveryInput()
    {
        const StatementInputs in = everyInput();
        const QByteArray bytes = statementFileBytes(in);
        QVERIFY(statementInputs(bytes) == in);
        QCOMPARE(statementFileBytes(statementInputs(bytes)), bytes);
        // Its first member says what it is, so that it is written over only by its kind.
        QVERIFY(bytes.startsWith("{\n    \"art\": \"VEMRO Honorarermittlung\""));
        // A statement of an older session, without the letter's members, is a calculation.
        StatementInputs plain = in;
        plain.letter = {};
        plain.tenderingCosts.reset();
        plain.phases.pop_back();
        QCOMPARE(statementInputs(statementFileBytes(plain)).letter.kind, DocumentKind::Calculation);
        QVERIFY(statementInputs(statementFileBytes(plain)) == plain);
        // Amounts as decimal text with a point, whatever the locale.
        for (const char* member : {"\"kosten\": \"325000.50\"", "\"nebenkosten\": \"1500.00\"", "\"satz\": \"30.5%\"",
                                   "\"vereinbart\": \"3.5\"", "\"format\": 1"})
            QVERIFY2(bytes.contains(member), member);
        StatementInputs share = in;
        share.expenses.reset();
        share.expensesRate = Percentage(525);
        QVERIFY(statementInputs(statementFileBytes(share)) == share);
    }

    // The example in the documentation is a statement as the program writes it.
    void theExampleIsAsWritten()
    {
        QFile example(QStringLiteral(VEMRO_EXAMPLE_STATEMENT));
        QVERIFY(example.open(QIODevice::ReadOnly));
        const QByteArray bytes = example.readAll();
        const StatementInputs in = statementInputs(bytes);
        QCOMPARE(in.edition, 2021);
        QCOMPARE(statementFileBytes(in), bytes);
    }

    void refusesWhatIsNoStatement_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        const QByteArray good = statementFileBytes(everyInput());
        QTest::newRow("truncated") << good.left(good.size() / 2) << "kein gültiges JSON";
        QTest::newRow("not JSON") << QByteArray("kosten=325000") << "kein gültiges JSON";
        QTest::newRow("another kind") << QByteArray("{\"art\": \"Tabelle\", \"format\": 1}")
                                      << "ist keine Honorarermittlung von VEMRO";
        QTest::newRow("a newer format") << changed(good, "\"format\": 1", "\"format\": 2")
                                        << "ist im neueren Dateiformat 2 gespeichert; dieses VEMRO liest Format 1";
        QTest::newRow("a format that is no number")
            << changed(good, "\"format\": 1", "\"format\": \"1\"") << "\"format\" ist keine Zahl";
        QTest::newRow("a wrong type") << changed(good, "\"innenraeume\": true", "\"innenraeume\": 1")
                                      << "\"innenraeume\" ist kein Wahrheitswert (true oder false)";
        QTest::newRow("an amount in binary") << changed(good, "\"nebenkosten\": \"1500.00\"", "\"nebenkosten\": 1500")
                                             << "\"nebenkosten\" ist kein Text";
        QTest::newRow("an amount with a comma")
            << changed(good, "\"umsatzsteuer\": \"19\"", "\"umsatzsteuer\": \"19,5\"")
            << "\"umsatzsteuer\": \"19,5\" ist keine Dezimalzahl wie 1234.56";
        QTest::newRow("three decimals") << changed(good, "\"vereinbart\": \"3.5\"", "\"vereinbart\": \"3.505\"")
                                        << "Eintrag 2: \"vereinbart\": \"3.505\" ist keine Dezimalzahl";
        QTest::newRow("a zone beyond V") << changed(good, "\"honorarzone\": 4", "\"honorarzone\": 6")
                                         << "\"honorarzone\" ist keine ganze Zahl von 1 bis 5";
        QTest::newRow("an edition that is none")
            << changed(good, "\"fassung\": 2013", "\"fassung\": 2015") << "\"fassung\": 2015 ist keine der Fassungen";
        QTest::newRow("a rate above 100 %")
            << changed(good, "\"satz\": \"30.5%\"", "\"satz\": \"100.01%\"") << "\"satz\": \"100.01%\" ist weder";
        QTest::newRow("costs that are no number") << changed(good, "\"kosten\": \"325000.50\"", "\"kosten\": \"viel\"")
                                                  << "\"kosten\": \"viel\" ist keine Dezimalzahl";
        QTest::newRow("no date") << changed(good, "\"datum\": \"2027-01-04\"", "\"datum\": \"4.1.2027\"")
                                 << "\"datum\" ist kein Datum wie 2027-01-04";
        QTest::newRow("a member missing") << changed(good, "\"leistung\"", "\"leistungen\"") << "\"leistung\" fehlt";
        QTest::newRow("a member the format has not")
            << changed(good, "\"bauvorhaben\"", "\"notiz\": \"\", \"bauvorhaben\"")
            << "\"notiz\" gibt es in diesem Dateiformat nicht";
        QTest::newRow("a member of a payment the format has not")
            << changed(good, "\"betrag\": \"23800.00\"", "\"betrag\": \"23800.00\", \"skonto\": \"2\"")
            << "\"erhaltene_abschlagszahlungen\", Eintrag 1: \"skonto\" gibt es in diesem Dateiformat nicht";
        QTest::newRow("a kind of document that is none")
            << changed(good, "\"schlussrechnung\"", "\"mahnung\"") << "\"dokument\": \"mahnung\" ist keine der Arten";
        QTest::newRow("a payment in binary")
            << changed(good, "\"betrag\": \"23800.00\"", "\"betrag\": 23800") << "Eintrag 1: \"betrag\" ist kein Text";
        QTest::newRow("a payment without a date")
            << changed(good, "\"datum\": \"2026-10-15\"", "\"datum\": \"15.10.2026\"")
            << "Eintrag 1: \"datum\" ist kein Datum";
        QTest::newRow("hours with three decimals") << changed(good, "\"stunden\": \"6.5\"", "\"stunden\": \"6.505\"")
                                                   << "\"stunden\": \"6.505\" ist keine Dezimalzahl";
        QTest::newRow("payments that are no list")
            << changed(good, "\"erhaltene_abschlagszahlungen\": [", "\"erhaltene_abschlagszahlungen\": {\"x\": [")
                   .replace("\n    ],\n    \"fassung\"", "\n    ]},\n    \"fassung\"")
            << "\"erhaltene_abschlagszahlungen\" ist keine Liste";
        QTest::newRow("a part performed that is no share")
            << changed(good, "\"erbracht\": \"60\"", "\"erbracht\": \"sechzig\"") << "\"erbracht\": \"sechzig\"";
        QTest::newRow("a Kostenanschlag that is no number")
            << changed(good, "\"kostenanschlag\": \"400000.25\"", "\"kostenanschlag\": \"1,5\"")
            << "\"kostenanschlag\": \"1,5\" ist keine Dezimalzahl";
    }

    void refusesWhatIsNoStatement()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        fixture::TemporaryWorkingDir dir;
        QFile file(QStringLiteral("kaputt.honorar"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        try {
            readStatementFile(QStringLiteral("kaputt.honorar"));
            QFAIL("the file was taken");
        } catch (const StatementFileError& refused) {
            const QString what = QString::fromUtf8(refused.what());
            QVERIFY2(what.startsWith(QStringLiteral("kaputt.honorar: ")) && what.contains(why), qPrintable(what));
        }
        // Nor is it written over: it is no statement of this program.
        if (!bytes.startsWith("{\n    \"art\": \"VEMRO Honorarermittlung\""))
            QVERIFY_THROWS_EXCEPTION(io::Refusal, writeStatementFile(QStringLiteral("kaputt.honorar"), everyInput()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }
};

QTEST_GUILESS_MAIN(StatementFileTest)
#include "statement_file_test.moc"
