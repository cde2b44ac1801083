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

// 2013 and 2021 print the same tables in the same places; only the words for the rates changed.
Edition laterEdition(int year, std::string_view contracts, const RateNames& rateNames, std::string_view rateSpan)
{
    return {year,
            contracts,
            rateNames,
            rateSpan,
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
            {{{"gebaeude", "Gebäude und raumbildende Ausbauten", "§ 34", {builtInTable(2009, "gebaeude"), 5}},
              {"tragwerk", "Tragwerksplanung", "§ 50", {builtInTable(2009, "tragwerk"), 5}},
              {"waermeschutz", "Wärmeschutz", "Anlage 1 Nr. 1.2.2", {builtInTable(2009, "waermeschutz"), 5}},
              {"bauakustik", "Bauakustik", "Anlage 1 Nr. 1.3.3", {builtInTable(2009, "bauakustik"), 3}}}}};
}

} // namespace

std::string serviceTitle(const Edition& edition, const Service& service)
{
    return "Fassung " + std::to_string(edition.year) + ", " + std::string(service.section) + " " +
           std::string(service.name);
}

const Edition& edition(int year)
{
    static const std::array<Edition, 3> all = {
        laterEdition(2021, "Verträge ab 1. Januar 2021", kOrientationRates, kOrientationSpan),
        laterEdition(2013, "Verträge vom 17. Juli 2013 bis 31. Dezember 2020", kBoundRates, kBoundSpan), edition2009()};
    for (const Edition& e : all)
        if (e.year == year)
            return e;
    throw std::out_of_range("keine eingebaute Fassung " + std::to_string(year));
}

} // namespace vemro::editions
