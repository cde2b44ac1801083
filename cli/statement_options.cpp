// SPDX-License-Identifier: MIT
#include "cli/statement_options.h"
#include "cli/call_arguments.h"
#include "io/quoted_text.h"
#include "io/refusal.h"

#include <algorithm>

namespace vemro::cli {
namespace {

// Each option's name and what follows it, in the usage's order: the one place that names them.
struct Option {
    std::string_view name;
    std::string_view value; // empty for a switch
};
constexpr Option kPhases{"--leistungen", "LISTE"};
constexpr Option kInteriors{"--raumbildende-ausbauten", ""};
constexpr Option kAgreedShare{"--anteil", "N=PROZENT"};
constexpr Option kSurcharge{"--umbau", "PROZENT"};
constexpr Option kExpenses{"--nebenkosten", "PROZENT%|BETRAG"};
constexpr Option kVat{"--ust", "PROZENT"};
constexpr Option kTenderingCosts{"--kostenanschlag", "BETRAG"};
constexpr Option kCompletionCosts{"--kostenfeststellung", "BETRAG"};
// No table has a phase beyond the ninth: a list is refused by its number before it is built.
constexpr int kLastPhase = 9;

std::string shown(const Option& option)
{
    std::string text = "[" + std::string(option.name);
    if (!option.value.empty())
        text += " " + std::string(option.value);
    return text + "]";
}

// "1-9", "1,2,3", "1-5,8": each number once, in any order; a range runs upwards.
std::vector<int> phaseList(const std::string& list)
{
    // Builds the refusal without throwing it, so the call site reads as a throw; the text quotes
    // the whole list, not just the item that failed.
    const auto refuse = [&list] {
        return io::Refusal(std::string(kPhases.name) + ": " + io::quotedInput(list) +
                           " ist keine Liste von Leistungsphasen (etwa 1-5,8)");
    };
    std::vector<int> phases;
    std::size_t at = 0;
    // Traced on "1-5,8": the first pass takes "1-5" and moves to index 4, the second finds no
    // comma, takes "8" and sets the index to 6, past the size 5, which ends the loop. A trailing
    // comma leaves the index equal to the size, so the empty item after it is still read and not
    // dropped silently; an empty list likewise gets one pass.
    do {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        const std::string item = list.substr(at, comma - at);
        const std::size_t dash = item.find('-');
        const std::optional<int> first = wholeNumber(item.substr(0, dash));
        // A single number is a range onto itself: "8" runs from 8 to 8.
        const std::optional<int> last = dash == std::string::npos ? first : wholeNumber(item.substr(dash + 1));
        if (!first || !last || *last < *first)
            throw refuse();
        if (*last > kLastPhase)
            throw io::Refusal(std::string(kPhases.name) + ": Leistungsphase " + std::to_string(*last) +
                              " gibt es nicht (1 bis " + std::to_string(kLastPhase) + ")");
        for (int n = *first; n <= *last; ++n)
            phases.push_back(n);
        at = comma + 1;
    } while (at <= list.size());
    return phases;
}

// Reads a non-negative number as an integer count of hundredths, which serves percentages and euro
// amounts alike. A leading minus is refused first so that it gets its own message; the parser's
// InvalidNumber becomes a Refusal naming the option.
std::int64_t hundredths(const std::string& option, const std::string& text, const Separators& separators)
{
    if (text.starts_with('-'))
        throw io::Refusal(option + ": " + io::quotedInput(text) + " darf nicht negativ sein");
    try {
        return parseHundredths(text, separators);
    } catch (const InvalidNumber&) {
        throw io::Refusal(option + ": " + io::quotedInput(text) +
                          " ist keine Zahl mit höchstens zwei Nachkommastellen");
    }
}

Percentage percentage(const std::string& option, const std::string& text, const Separators& separators)
{
    return Percentage(hundredths(option, text, separators));
}

} // namespace

std::string statementOptionsUsage(std::string_view indent)
{
    std::string text(indent);
    // The ellipsis marks the agreed share as the one option that may be repeated.
    text += shown(kPhases) + " " + shown(kInteriors) + " " + shown(kAgreedShare) + "…\n";
    text += indent;
    text += shown(kSurcharge) + " " + shown(kExpenses) + " " + shown(kVat) + "\n";
    text += indent;
    return text + shown(kTenderingCosts) + " " + shown(kCompletionCosts) + "\n";
}

StatementOptions statementOptions(const std::vector<std::string>& args, const Separators& separators)
{
    StatementOptions options;
    // Filled apart from the result and handed over at the end, so that later cost figures alone
    // leave the result without terms.
    StatementTerms terms;
    bool anyTerm = false;
    std::vector<std::string_view> given; // each option once, as --anteil each phase once
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // A word without leading dashes skips this check and ends as an unknown option below.
        if (option != kAgreedShare.name && option.starts_with("--")) {
            if (std::find(given.begin(), given.end(), option) != given.end())
                throw io::Refusal(option + ": doppelt angegeben");
            // The view points into args, which outlives this list.
            given.push_back(option);
        }
        // Takes the next word and moves the index onto it, so the loop's own increment then steps
        // past it. Call it once per option: a second call would consume the following word. The
        // reference to the option's name was bound before and stays on the name.
        const auto value = [&]() -> const std::string& {
            if (i + 1 == args.size())
                throw io::Refusal(option + ": der Wert fehlt");
            return args[++i];
        };
        // Cost figures are kept as the text given and not parsed here. Both branches continue
        // before anyTerm is set, since they belong to the request and not to the terms.
        if (option == kTenderingCosts.name) {
            options.tenderingCosts = value();
            continue;
        }
        if (option == kCompletionCosts.name) {
            options.completionCosts = value();
            continue;
        }
        anyTerm = true;
        if (option == kInteriors.name) {
            terms.interiors = true;
        } else if (option == kPhases.name) {
            terms.phases = phaseList(value());
        } else if (option == kAgreedShare.name) {
            const std::string& agreed = value();
            const std::size_t equals = agreed.find('=');
            const std::optional<int> phase = wholeNumber(agreed.substr(0, equals));
            if (equals == std::string::npos || !phase)
                throw io::Refusal(option + ": " + io::quotedInput(agreed) + " statt PHASE=PROZENT (etwa 5=26)");
            // The share is parsed before the insertion, so a malformed number is reported ahead of
            // a repeated phase. For "5=26" the key is 5 and the text parsed is "26"; emplace keeps
            // an existing entry and reports false.
            if (!terms.agreedShares.emplace(*phase, percentage(option, agreed.substr(equals + 1), separators)).second)
                throw io::Refusal(option + ": Leistungsphase " + std::to_string(*phase) + " doppelt genannt");
        } else if (option == kSurcharge.name) {
            terms.surcharge = percentage(option, value(), separators);
        } else if (option == kExpenses.name) {
            const std::string& expenses = value();
            // The percent sign alone decides: "5%" sets the rate, "5" an amount of 500 cents. As
            // the option is accepted once, the two are never both set.
            if (expenses.ends_with('%'))
                terms.expensesRate = percentage(option, expenses.substr(0, expenses.size() - 1), separators);
            else
                terms.expenses = Cents(hundredths(option, expenses, separators)); // euro with cents
        } else if (option == kVat.name) {
            terms.vat = percentage(option, value(), separators);
        } else {
            throw io::Refusal("unbekannte Option " + io::quotedInput(option));
        }
    }
    if (anyTerm)
        options.terms = terms;
    return options;
}

} // namespace vemro::cli
