// SPDX-License-Identifier: MIT
#include "cli/call_arguments.h"
#include "fees/outcome_texts.h"
#include "fees/sections.h"
#include "io/quoted_text.h"
#include "io/refusal.h"

#include <array>
#include <charconv>

namespace vemro::cli {
namespace {

// `text` with the ASCII capitals in small letters: the words are taken in any case.
std::string lowered(std::string text)
{
    // Only A to Z change. The UTF-8 bytes of an umlaut pass through, so "Höchstsatz" becomes
    // "höchstsatz", while a capital Ö stays a capital.
    for (char& c : text)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

// An item index from its position (counted from `first`) or its name, in any case; `unknown`
// names what was not understood, `valid` what would have been.
template <typename Names>
int itemArgument(const std::string& arg, const Names& names, int first, const char* unknown, const std::string& valid)
{
    // The position is compared as text, not as a number: with `first` 1, "3" and "iii" both give
    // index 2, but "03" matches nothing.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (lowered(arg) == lowered(std::string(names[i])) || arg == std::to_string(static_cast<int>(i) + first))
            return static_cast<int>(i);
    throw io::Refusal(std::string(unknown) + " " + io::quotedInput(arg) + " (" + valid + ")");
}

} // namespace

std::optional<int> wholeNumber(const std::string& arg)
{
    int number = 0;
    // from_chars takes a leading minus but no plus sign and no leading blank; a number too large
    // for int comes back as an error, not as a wrapped value.
    const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), number);
    // The end must be reached as well, or "16a" would pass as 16. An empty `arg` fails through
    // `ec`.
    if (ec != std::errc() || end != arg.data() + arg.size())
        return std::nullopt;
    return number;
}

int sectionArgument(const std::string& arg)
{
    // Text that is no number and a number without a section both fall through to the one refusal
    // below.
    if (const auto paragraph = wholeNumber(arg))
        if (const auto section = sectionOfParagraph(*paragraph))
            return *section;
    throw io::Refusal("unbekannter Paragraph " + io::quotedInput(arg) + " (16, 65, 78 oder 83)");
}

int rateArgument(const std::string& arg)
{
    // A second word for the highest step, so it is answered before the list of names is searched.
    if (lowered(arg) == "höchstsatz")
        return static_cast<int>(kRateStepNames.size()) - 1;
    return itemArgument(arg, kRateStepNames, 0, "unbekannter Satz",
                        "0 bis 4 oder Mindestsatz, Viertelsatz, Mittelsatz, Dreiviertelsatz, Vollsatz");
}

int tableArgument(const std::string& arg)
{
    const std::optional<int> n = wholeNumber(arg);
    // Table numbers come first: "4" is table 4 itself, while "16" lies beyond kTableCount and is
    // looked up as a paragraph below.
    if (n && *n >= 1 && *n <= kTableCount)
        return *n;
    if (const std::optional<int> section = n ? sectionOfParagraph(*n) : std::nullopt)
        return kSections[static_cast<std::size_t>(*section)].tabNr;
    throw io::Refusal("unbekannte Tabelle " + io::quotedInput(arg) + " (1 bis 4 oder der Paragraph: 16, 65, 78, 83)");
}

int zoneArgument(const std::string& arg)
{
    return itemArgument(arg, kZoneNumerals, 1, "unbekannte Honorarzone", "1 bis 5 oder I bis V");
}

int serviceArgument(const editions::Edition& edition, const std::string& arg)
{
    constexpr std::string_view kParagraph = "§ ";
    // The interiors have no entry of their own in this search; their word is turned into the
    // buildings' key. A caller that must tell the two apart asks namesInteriors with the original
    // argument.
    const std::string word = namesInteriors(arg) ? "gebaeude" : lowered(arg);
    std::string valid;
    for (std::size_t i = 0; i < edition.services.size(); ++i) {
        const editions::Service& s = edition.services[i];
        // For a section "§ 35" the bare "35" matches. A section without that prefix can be named
        // by its key alone.
        if (word == s.key || (s.section.starts_with(kParagraph) && arg == s.section.substr(kParagraph.size())))
            return static_cast<int>(i);
        valid += std::string(valid.empty() ? "" : ", ") + std::string(s.key);
    }
    throw io::Refusal("unbekannte Leistung " + io::quotedInput(arg) + " (" + valid + ", innenraeume)");
}

const editions::Edition& editionArgument(const std::string& arg)
{
    for (const int year : editions::kYears)
        if (arg == std::to_string(year))
            return editions::edition(year);
    throw io::Refusal("--fassung: unbekannte Fassung " + io::quotedInput(arg) + " (2021, 2013 oder 2009)");
}

bool namesInteriors(const std::string& arg)
{
    return lowered(arg) == "innenraeume";
}

RatePosition editionRateArgument(const editions::Edition& edition, const std::string& arg, const Separators& separators)
{
    // The percent sign decides the meaning: "3" is the third quarter step, 75 % of the distance,
    // but "3%" is 3 % of it.
    if (arg.ends_with('%')) {
        std::string number = arg.substr(0, arg.size() - 1);
        // One blank before the sign is dropped, so "12,5 %" leaves "12,5" for the parser.
        if (number.ends_with(' '))
            number.pop_back();
        // Stays empty when parsing throws, so an unreadable number and one outside 0 to 100 get
        // the same refusal.
        std::optional<Percentage> share;
        try {
            share = Percentage(parseHundredths(number, separators));
        } catch (const InvalidNumber&) { // refused below, in the words of a rate
        }
        if (!share || !share->withinWhole())
            throw io::Refusal("Satz " + io::quotedInput(arg) + " ist kein Prozentsatz von 0 bis 100 %");
        return RatePosition::percent(*share);
    }
    std::string valid = "0 bis 4 oder ";
    for (const std::string_view name : edition.rateNames)
        valid += std::string(name == edition.rateNames.front() ? "" : ", ") + std::string(name);
    return RatePosition::quarter(
        itemArgument(arg, edition.rateNames, 0, "unbekannter Satz", valid + ", oder Prozent wie 30%"));
}

} // namespace vemro::cli
