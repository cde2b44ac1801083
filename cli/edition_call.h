// SPDX-License-Identifier: MIT
#pragma once

// A statement on a built-in edition as both programs' calls name it:
//   YEAR SERVICE ZONE RATE COSTS [statement options]
// (explain --fassung, vemro-honorar --pdf FILE --fassung). "innenraeume" is the buildings'
// table with the interiors' shares.

#include "fees/editions.h"
#include "fees/statement_calculation.h"

#include <optional>
#include <string>
#include <vector>

namespace vemro::cli {

struct EditionCall {
    const editions::Edition* edition;
    const editions::Service* service;
    StatementRequest request;
    std::optional<StatementTerms> terms; // none: the path alone
};

// The call's words from YEAR on. With `statementAlways` there are terms without options too
// (every phase with a share). Raises io::Refusal for words that are not understood and
// StatementError for terms that cannot be on the service, before anything is reckoned.
EditionCall editionCall(const std::vector<std::string>& words, const Separators& separators, bool statementAlways);

} // namespace vemro::cli
