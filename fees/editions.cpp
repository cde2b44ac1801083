// SPDX-License-Identifier: MIT
#include "fees/editions.h"
#include "fees/edition_tables.h"

#include <stdexcept>
#include <string>

namespace vemro::editions {
namespace {

// Until 2020 a minimum and a maximum bound the fee; 2021 calls its rates orientation values,
// from a base rate to an upper one.
using RateNames = std::array<std::string_view, 5>;
constexpr RateNames kBoundRates = {"Mindestsatz", "Viertelsatz", "Mittelsatz", "Dreiviertelsatz", "Höchstsatz"};
constexpr std::string_view kBoundSpan = "vom Mindest- zum Höchstsatz";
constexpr RateNames kOrientationRates = {"Basishonorarsatz", "Viertelsatz", "Mittelsatz", "Dreiviertelsatz",
                                         "oberer Honorarsatz"};
constexpr std::string_view kOrientationSpan = "vom Basishonorarsatz zum oberen Honorarsatz";
// 2013 and 2009 leave the fee free to agree outside the tables; 2021 says nothing of it.
constexpr std::string_view kFreeOutsideTable =
    "Außerhalb der Tafelwerte ist das Honorar frei zu vereinbaren (§ 7 Abs. 2).";

// 2013 and 2021 print the same tables in the same places; only the words for the rates changed.
Edition laterEdition(int year, std::string_view contracts, const RateNames& rateNames, std::string_view rateSpan,
                     std::string_view outsideTable)
{
    return {year,
            contracts,
            rateNames,
            rateSpan,
            "Innenräume",
            outsideTable,
            {{{"gebaeude", "Gebäude und Innenräume", "§ 35", {builtInTable(year, "gebaeude"), 5}},
              {"tragwerk", "Tragwerksplanung", "§ 52", {builtInTable(year, "tragwerk"), 5}},
              {"waermeschutz",
               "Wärmeschutz und Energiebilanzierung",
               "Anlage 1 Nr. 1.2.3",
               {builtInTable(year, "waermeschutz"), 5}},
              {"bauakustik", "Bauakustik", "Anlage 1 Nr. 1.2.4", {builtInTable(year, "bauakustik"), 3}}}}};
}

Edition edition2009()
{
    return {2009,
            "Verträge vom 18. August 2009 bis 16. Juli 2013",
            kBoundRates,
            kBoundSpan,
            "raumbildende Ausbauten",
            kFreeOutsideTable,
            {{{"gebaeude", "Gebäude und raumbildende Ausbauten", "§ 34", {builtInTable(2009, "gebaeude"), 5}},
              {"tragwerk", "Tragwerksplanung", "§ 50", {builtInTable(2009, "tragwerk"), 5}},
              {"waermeschutz", "Wärmeschutz", "Anlage 1 Nr. 1.2.2", {builtInTable(2009, "waermeschutz"), 5}},
              {"bauakustik", "Bauakustik", "Anlage 1 Nr. 1.3.3", {builtInTable(2009, "bauakustik"), 3}}}}};
}

} // namespace

SurchargeRule surchargeRule(const Edition& edition, const Service& service, bool interiors)
{
    if (edition.year == 2009) {
        // § 35 sets none for Wärmeschutz.
        if (service.key == "waermeschutz")
            return {};
        return {Percentage(8000), 1, "ab Honorarzone II"};
    }
    // § 6 Abs. 2; the maximum by service (§ 36, § 52 Abs. 4, Anlage 1).
    const bool half = interiors || service.key == "tragwerk";
    return {Percentage(half ? 5000 : 3300), 0, "ab durchschnittlichem Schwierigkeitsgrad"};
}

std::string serviceTitle(const Edition& edition, const Service& service)
{
    return "Fassung " + std::to_string(edition.year) + ", " + std::string(service.section) + " " +
           std::string(service.name);
}

const Edition& edition(int year)
{
    static const std::array<Edition, 3> all = {
        laterEdition(2021, "Verträge ab 1. Januar 2021", kOrientationRates, kOrientationSpan, {}),
        laterEdition(2013, "Verträge vom 17. Juli 2013 bis 31. Dezember 2020", kBoundRates, kBoundSpan,
                     kFreeOutsideTable),
        edition2009()};
    for (const Edition& e : all)
        if (e.year == year)
            return e;
    throw std::out_of_range("keine eingebaute Fassung " + std::to_string(year));
}

} // namespace vemro::editions
