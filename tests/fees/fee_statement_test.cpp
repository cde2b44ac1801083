// SPDX-License-Identifier: MIT
// The statement an architect sends: the phases' shares, and the reckoning in whole cents.

#include "fees/edition_phases.h"
#include "fees/fee_statement.h"
#include "fees/statement_text.h"
#include "fees/work_phases.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <numeric>
#include <vector>

namespace {

using namespace vemro;

// Shares and rates as the terms write them: hundredths of a percent.
constexpr Percentage hundredths(std::int64_t h)
{
    return Percentage(h);
}

// An amount's cents, -1 for a line the statement has not.
std::int64_t centsOf(const std::optional<Cents>& amount)
{
    return amount ? amount->value() : -1;
}

TEST(WorkPhases, TheSchedulesSharesOfEachTable)
{
    const struct {
        const char* what;
        int section;
        bool interiors;
        std::vector<int> percent; // by phase, from phase 1
    } tables[] = {
        {"§ 16, buildings", 0, false, {3, 7, 11, 6, 25, 10, 4, 31, 3}},
        {"§ 16, interiors", 0, true, {3, 7, 14, 2, 30, 7, 3, 31, 3}},
        {"§ 65", 1, false, {3, 10, 12, 30, 42, 3, 0, 0, 0}},
        {"§ 78", 2, false, {20, 40, 25, 15, 0}},
        {"§ 83", 3, false, {10, 35, 30, 5, 20}},
    };
    for (const auto& t : tables) {
        const std::span<const WorkPhase> phases = workPhases(t.section, t.interiors);
        ASSERT_EQ(phases.size(), t.percent.size()) << t.what;
        int sum = 0;
        for (std::size_t i = 0; i < phases.size(); ++i) {
            EXPECT_EQ(phases[i].number, static_cast<int>(i) + 1) << t.what;
            EXPECT_EQ(phases[i].share.hundredths(), t.percent[i] * 100) << t.what << ", phase " << i + 1;
            sum += static_cast<int>(phases[i].share.hundredths());
        }
        EXPECT_EQ(sum, 10000) << t.what;
    }
    EXPECT_STREQ(workPhases(1)[4].name, "Ausführungsplanung");
    EXPECT_STREQ(workPhases(2)[2].name, "Aufstellen des prüffähigen Nachweises");
}

TEST(FeeStatement, ReckonsEachLineInWholeCents)
{
    // The published worked example's fee, § 16 zone III minimum at 325,000 €: 32,605.50 €.
    const FeeStatement all = feeStatement(32605.50, 0, {});
    EXPECT_EQ(all.fullFee.value(), 3260550);
    std::vector<std::int64_t> cents;
    for (const StatementLine& line : all.lines)
        cents.push_back(line.cents.value());
    // 3 % is 97,816.5 cents: the half away from zero.
    EXPECT_EQ(cents,
              (std::vector<std::int64_t>{97817, 228239, 358661, 195633, 815138, 326055, 130422, 1010771, 97817}));
    EXPECT_EQ(all.sum.value(), std::accumulate(cents.begin(), cents.end(), std::int64_t{0}));
    EXPECT_FALSE(all.surcharge || all.expenses || all.vat);
    EXPECT_EQ(all.gross, all.sum);

    const struct {
        const char* what;
        StatementTerms terms;
        std::int64_t sum, surcharge, withSurcharge, expenses, net, vat, gross; // -1: no such line
    } cases[] = {
        // Phases 1 to 5 of § 16: 3 + 7 + 11 + 6 + 25 = 52 % of 32,605.50 €.
        {"some phases, surcharge, expenses in percent, VAT",
         {.phases = {5, 1, 2, 3, 4},
          .surcharge = hundredths(2000),
          .expensesRate = hundredths(500),
          .vat = hundredths(1900)},
         1695488,
         339098,
         2034586,
         101729,
         2136315,
         405900,
         2542215},
        {"expenses as an amount",
         {.phases = {8}, .expenses = Cents(50000)},
         1010771,
         -1,
         1010771,
         50000,
         1060771,
         -1,
         1060771},
        {"a share of 0 and one of 100",
         {.phases = {1, 2}, .agreedShares = {{1, hundredths(0)}, {2, hundredths(10000)}}},
         3260550,
         -1,
         3260550,
         -1,
         3260550,
         -1,
         3260550},
        {"an agreed share with decimals: phase 5 at 26,5 %",
         {.phases = {5}, .agreedShares = {{5, hundredths(2650)}}},
         864046,
         -1,
         864046,
         -1,
         864046,
         -1,
         864046},
    };
    for (const auto& c : cases) {
        const FeeStatement s = feeStatement(32605.50, 0, c.terms);
        EXPECT_EQ(s.sum.value(), c.sum) << c.what;
        EXPECT_EQ(centsOf(s.surcharge), c.surcharge) << c.what;
        EXPECT_EQ(s.withSurcharge.value(), c.withSurcharge) << c.what;
        EXPECT_EQ(centsOf(s.expenses), c.expenses) << c.what;
        EXPECT_EQ(s.net.value(), c.net) << c.what;
        EXPECT_EQ(centsOf(s.vat), c.vat) << c.what;
        EXPECT_EQ(s.gross.value(), c.gross) << c.what;
    }
}

// An invoice bills what was earned of each phase, the items beside the phases, expenses and
// VAT, less what was paid on account with the VAT it held; its amounts worked by hand.
TEST(FeeStatement, InvoicesWhatWasEarnedLessThePayments)
{
    const struct {
        const char* what;
        StatementTerms terms;
        std::int64_t sum, fee, expenses, net, vat, gross, due, dueNet, dueVat; // -1: no such line
    } cases[] = {
        // 1–4 in full (97,817 + 228,239 + 358,661 + 195,633), half of 5 (815,138 → 407,569);
        // 10,000 € paid hold 1,900/11,900 of it as VAT: 159,663.87 → 159,664 cents.
        {"parts performed, VAT, a payment",
         {.phases = {1, 2, 3, 4, 5},
          .vat = hundredths(1900),
          .invoice = true,
          .performed = {{1, hundredths(10000)},
                        {2, hundredths(10000)},
                        {3, hundredths(10000)},
                        {4, hundredths(10000)},
                        {5, hundredths(5000)}},
          .payments = {{"15.10.2026", Cents(1000000)}}},
         1287919,
         1287919,
         -1,
         1287919,
         244705,
         1532624,
         532624,
         447583,
         85041},
        // Nothing performed is nothing earned; two payments more than the invoice: a credit
        // (7,000 and 7 cents of VAT paid, 6,847 owed).
        {"nothing performed, payments above it",
         {.phases = {1, 2},
          .vat = hundredths(700),
          .invoice = true,
          .performed = {{1, hundredths(10000)}},
          .payments = {{"01.09.2026", Cents(107000)}, {"01.10.2026", Cents(100)}}},
         97817,
         97817,
         -1,
         97817,
         6847,
         104664,
         -2436,
         -2276,
         -160},
        // 12,5 h × 95,00 € = 1,187.50 €; the items and the itemised expenses in the sums.
        {"a special service, hours, itemised expenses",
         {.phases = {1},
          .items = {{"Bestandsaufnahme", Cents(150000)}},
          .timeItems = {{"Besprechungen", Hours(1250), Cents(9500)}},
          .expenseItems = {{"Fahrtkosten", Cents(23450)}, {"Plotkosten", Cents(8990)}}},
         97817,
         366567,
         32440,
         399007,
         -1,
         399007,
         399007,
         399007,
         -1},
        // Expenses as a rate are of the fee with its items: 5 % of 2,478.17 €.
        {"expenses as a rate of the fee with its items",
         {.phases = {1}, .expensesRate = hundredths(500), .items = {{"Wettbewerb", Cents(150000)}}},
         97817,
         247817,
         12391,
         260208,
         -1,
         260208,
         260208,
         260208,
         -1},
    };
    for (const auto& c : cases) {
        const FeeStatement s = feeStatement(32605.50, 0, c.terms);
        EXPECT_EQ(s.sum.value(), c.sum) << c.what;
        EXPECT_EQ(s.fee.value(), c.fee) << c.what;
        EXPECT_EQ(centsOf(s.expenses), c.expenses) << c.what;
        EXPECT_EQ(s.net.value(), c.net) << c.what;
        EXPECT_EQ(centsOf(s.vat), c.vat) << c.what;
        EXPECT_EQ(s.gross.value(), c.gross) << c.what;
        EXPECT_EQ(s.due.value(), c.due) << c.what;
        EXPECT_EQ(s.dueNet.value(), c.dueNet) << c.what;
        EXPECT_EQ(centsOf(s.dueVat), c.dueVat) << c.what;
        EXPECT_EQ(s.due, s.dueNet + s.dueVat.value_or(Cents())) << c.what; // what is due adds up
    }
    const Separators german = Separators::fromLocaleStrings(",", ".");
    const StatementTerms& invoice = cases[0].terms;
    const std::string text = statementText(feeStatement(32605.50, 0, invoice), invoice, german);
    EXPECT_NE(text.find("  5 Ausführungsplanung (25 %, davon erbracht 50 % von 8.151,38 €): 4.075,69 €\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("abzüglich Abschlagszahlung vom 15.10.2026 (netto 8.403,36 €, Umsatzsteuer 1.596,64 €): "
                        "-10.000,00 €\nZahlbetrag (netto 4.475,83 €, Umsatzsteuer 850,41 €): 5.326,24 €\n"),
              std::string::npos)
        << text;
    const StatementTerms& items = cases[2].terms;
    EXPECT_NE(
        statementText(feeStatement(32605.50, 0, items), items, german)
            .find("Besprechungen (12,5 h × 95,00 €): 1.187,50 €\nHonorar: 3.665,67 €\n"
                  "Nebenkosten: Fahrtkosten: 234,50 €\nNebenkosten: Plotkosten: 89,90 €\nNebenkosten: 324,40 €\n"),
        std::string::npos);
}

// The 2002 edition's three cost figures: phases 1–4 on the Kostenberechnung's fee, 5–7 on the
// Kostenanschlag's, 8 and 9 on the Kostenfeststellung's, each falling back to the one before.
TEST(FeeStatement, ReckonsEachPhaseOnItsCostFigure)
{
    const std::span<const WorkPhase> phases = workPhases(0);
    const struct {
        const char* what;
        FullFees fees;
        std::vector<std::int64_t> cents; // phases 1 to 9
    } cases[] = {
        {"all three",
         {32605.50, 38127.00, 36700.60},
         {97817, 228239, 358661, 195633, 953175, 381270, 152508, 1137719, 110102}},
        {"no Kostenfeststellung: 8 and 9 on the Kostenanschlag",
         {32605.50, 38127.00, std::nullopt},
         {97817, 228239, 358661, 195633, 953175, 381270, 152508, 1181937, 114381}},
        {"no Kostenanschlag: 5–7 on the Kostenberechnung",
         {32605.50, std::nullopt, 36700.60},
         {97817, 228239, 358661, 195633, 815138, 326055, 130422, 1137719, 110102}},
    };
    for (const auto& c : cases) {
        const FeeStatement s = feeStatement(c.fees, phases, {});
        std::vector<std::int64_t> cents;
        for (const StatementLine& line : s.lines)
            cents.push_back(line.cents.value());
        EXPECT_EQ(cents, c.cents) << c.what;
        EXPECT_EQ(roundingNote(s, Separators{}), "") << c.what; // three fees: no one fee to compare with
    }
}

// An amount's share, to the cent: halves away from zero, also below zero; exact beyond 64 bits
// of the product, refused beyond 64 bits of the result.
TEST(Money, RoundsHalfACentAwayFromZeroAndBelowItDown)
{
    const struct {
        std::int64_t cents, hundredths, share;
    } cases[] = {
        {50, 100, 1},   // 0.5 cent
        {49, 100, 0},   // 0.49
        {150, 100, 2},  // 1.5
        {249, 100, 2},  // 2.49
        {-50, 100, -1}, // halves away from zero also below it
        {12345, 0, 0},
        {12345, 10000, 12345},
        {std::numeric_limits<std::int64_t>::max(), 5000, 4611686018427387904}, // the product in 128 bits
    };
    for (const auto& c : cases)
        EXPECT_EQ((Cents(c.cents) * hundredths(c.hundredths)).value(), c.share) << c.cents << " × " << c.hundredths;
    EXPECT_THROW(Cents(std::numeric_limits<std::int64_t>::max()) * hundredths(20000), MoneyOverflow);
    EXPECT_THROW(Cents(std::numeric_limits<std::int64_t>::max()) + Cents(1), MoneyOverflow);
    EXPECT_THROW(Cents(std::numeric_limits<std::int64_t>::min()) + Cents(-1), MoneyOverflow);
    EXPECT_THROW(Cents(std::numeric_limits<std::int64_t>::min()) - Cents(1), MoneyOverflow);
    // Hours × rate and the VAT a gross amount holds, the same rounding.
    EXPECT_EQ((Cents(9555) * Hours(33)).value(), 3153); // 0,33 h × 95,55 € = 31,5315 €
    EXPECT_EQ((Cents(1) * Hours(50)).value(), 1);       // half a cent
    EXPECT_EQ(containedShare(Cents(11900), hundredths(1900)).value(), 1900);
    EXPECT_EQ(containedShare(Cents(100), hundredths(1900)).value(), 16); // 15,97
    EXPECT_EQ(containedShare(Cents(10700), hundredths(700)).value(), 700);
    EXPECT_EQ(containedShare(Cents(12345), hundredths(0)).value(), 0);
    EXPECT_THROW(Cents(std::numeric_limits<std::int64_t>::max()) * Hours(200), MoneyOverflow);
}

// Near 10^14 euro a double holds no odd cent: the reckoning stays in whole numbers.
TEST(FeeStatement, LargeFeesKeepEveryCent)
{
    const FeeStatement s =
        feeStatement(90071992547409.94, 0,
                     {.surcharge = hundredths(3300), .expensesRate = hundredths(750), .vat = hundredths(1900)});
    EXPECT_EQ(s.fullFee.value(), 9007199254740994);
    EXPECT_EQ(s.sum.value(), 9007199254740995); // the lines' roundings add a cent
    EXPECT_EQ(s.withSurcharge.value(), 11979575008805523);
    EXPECT_EQ(s.net.value(), 12878043134465937);
    EXPECT_EQ(s.gross.value(), 15324871330014465);
    EXPECT_NE(static_cast<std::int64_t>(static_cast<double>(s.gross.value())), s.gross.value()); // no double holds it
    EXPECT_THROW(feeStatement(1e15, 0, {}), StatementError);
}

// The largest amounts in every term: a statement whose sums leave 64 bits is refused, never
// reckoned with an overflow.
TEST(FeeStatement, RefusesSumsBeyondItsRange)
{
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    const double kLargestFee = 999999999999999.9; // below 10^15 euro
    const Percentage whole = Percentage::whole();
    std::map<int, Percentage> wholeShares;
    for (int phase = 1; phase <= 9; ++phase)
        wholeShares[phase] = whole;
    // Every share 100 %, every rate 100 %: nine times the fee, doubled three times, still fits.
    const FeeStatement s = feeStatement(
        kLargestFee, 0, {.agreedShares = wholeShares, .surcharge = whole, .expensesRate = whole, .vat = whole});
    EXPECT_EQ(s.gross.value(), 8 * s.sum.value());
    const struct {
        const char* what;
        StatementTerms terms;
    } cases[] = {
        {"expenses of the largest amount", {.expenses = Cents(kLargest)}},
        {"expenses that leave no room for the VAT", {.expenses = Cents(kLargest / 2), .vat = whole}},
        {"every share and rate 100 % and the largest expenses",
         {.agreedShares = wholeShares, .surcharge = whole, .expenses = Cents(kLargest - 100), .vat = whole}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(feeStatement(kLargestFee, 0, c.terms), StatementError) << c.what;
}

TEST(FeeStatement, RefusesTermsThatCannotBe)
{
    const struct {
        const char* what;
        int section;
        StatementTerms terms;
    } cases[] = {
        {"phase 10 of § 16", 0, {.phases = {10}}},
        {"phase 0", 0, {.phases = {0}}},
        {"a phase without a share: § 65 phase 7", 1, {.phases = {7}}},
        {"a phase twice", 0, {.phases = {2, 2}}},
        {"a share for a phase not commissioned", 0, {.phases = {1}, .agreedShares = {{2, hundredths(500)}}}},
        {"a share above 100 %", 0, {.agreedShares = {{2, hundredths(10001)}}}},
        {"a share below 0", 0, {.agreedShares = {{2, hundredths(-1)}}}},
        {"interiors outside § 16", 1, {.interiors = true}},
        {"a VAT rate above 100 %", 0, {.vat = hundredths(10001)}},
        {"expenses both ways", 0, {.expensesRate = hundredths(500), .expenses = Cents(100)}},
        {"expenses as a rate and itemised",
         0,
         {.expensesRate = hundredths(500), .expenseItems = {{"Porto", Cents(1)}}}},
        {"a part performed outside an invoice", 0, {.performed = {{1, hundredths(5000)}}}},
        {"a part performed of a phase not commissioned",
         0,
         {.phases = {1}, .invoice = true, .performed = {{2, hundredths(5000)}}}},
        {"a part performed above 100 %", 0, {.invoice = true, .performed = {{2, hundredths(10001)}}}},
        {"a payment outside an invoice", 0, {.payments = {{"01.12.2026", Cents(100)}}}},
        {"a negative payment", 0, {.invoice = true, .payments = {{"01.12.2026", Cents(-100)}}}},
        {"a negative item", 0, {.items = {{"Gutschrift", Cents(-100)}}}},
        {"negative hours", 0, {.timeItems = {{"Besprechungen", Hours(-50), Cents(9500)}}}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(feeStatement(32605.50, c.section, c.terms), StatementError) << c.what;
}

// Every phase at the schedule's shares, each amount rounded to the cent: where their sum is
// not the full fee, the statement says by how much and why; a partial statement needs no note.
TEST(FeeStatement, SaysWhyItsSumIsNotTheFullFee)
{
    const Separators german = Separators::fromLocaleStrings(",", ".");
    const std::span<const WorkPhase> interiors = editions::phasesOf(2021, "gebaeude", true);
    // 45 493,69 €: 2 % is 909,8738 → 909,87 four times, 7 % 3 184,5583 → 3 184,56 twice, …
    const FeeStatement below = feeStatement(45493.69, interiors, StatementTerms{});
    EXPECT_EQ(below.sum, Cents(4549368));
    EXPECT_EQ(roundingNote(below, german), "(die Beträge der Leistungsphasen sind einzeln auf den Cent gerundet: "
                                           "0,01 € weniger als das volle Honorar von 45.493,69 €)");
    EXPECT_NE(statementText(below, StatementTerms{}, german)
                  .find("Summe der Leistungen: 45.493,68 €\n  (die Beträge der Leistungsphasen"),
              std::string::npos);
    EXPECT_EQ(roundingNote(feeStatement(10000, interiors, StatementTerms{}), german), "");
    EXPECT_EQ(roundingNote(feeStatement(45493.69, interiors, StatementTerms{.phases = {1, 2, 3}}), german), "");
}

} // namespace
