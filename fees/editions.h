// SPDX-License-Identifier: MIT
#pragma once

// The fee schedule's later editions, built in: for each, the four services that match the
// data file's four tables, with the tables as the law prints them (edition_tables.h). The
// 2002 edition is the data file's.

#include "fees/sound_table.h"

#include "fees/money.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vemro::editions {

struct Service {
    std::string_view key;     // the data tool's word: "gebaeude", "tragwerk", "waermeschutz", "bauakustik"
    std::string_view name;    // the edition's own name for it
    std::string_view section; // where the edition prints its table
    SoundTable table;         // judged when the edition is built; 5 zones, or 3 for Bauakustik
};

struct Edition {
    int year;
    std::string_view contracts;                // the contracts it governs
    std::array<std::string_view, 5> rateNames; // its words for the rate's quarters, a zone's lower fee first
    std::string_view rateSpan;                 // "vom Mindest- zum Höchstsatz": from the one to the other
    std::string_view interiors;                // its word for interiors, which share the buildings' table
    std::string_view outsideTable;             // what holds for costs outside a table, where it says
    std::array<Service, 4> services;
};

// The surcharge for work on existing buildings a service of an edition allows.
struct SurchargeRule {
    std::optional<Percentage> maximum; // none: the edition sets none
    // Where none was agreed, the edition's own applies: from this zone (an index from 0), or
    // never.
    std::optional<int> unagreedFromZone;
    std::string_view unagreedWhen; // the condition in the edition's words
};
inline constexpr Percentage kUnagreedSurcharge{2000};

// The rule for `service` of `edition`, for interiors where `interiors`.
SurchargeRule surchargeRule(const Edition& edition, const Service& service, bool interiors);

// How findings and paths name a service of an edition: "Fassung 2021, § 35 Gebäude und
// Innenräume".
std::string serviceTitle(const Edition& edition, const Service& service);

// The services' words, in the order of the data file's sections and of every edition's
// services: buildings, structural design, thermal insulation, acoustics.
inline constexpr std::array<std::string_view, 4> kServiceKeys = {"gebaeude", "tragwerk", "waermeschutz", "bauakustik"};

// The built-in editions' years, the newest first.
inline constexpr std::array<int, 3> kYears = {2021, 2013, 2009};

// The edition of `year`; std::out_of_range for a year that is none of kYears. (A built-in
// table that is not sound would raise TableValueError here, on every use.)
const Edition& edition(int year);

} // namespace vemro::editions
