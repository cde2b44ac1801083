// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace vemro::tools {

// The German text of a system error number (errno), as the tool's messages name the
// reason of a failed read or write: "kein Platz mehr auf dem Datenträger", "keine
// Berechtigung", …
std::string systemReason(int err);

} // namespace vemro::tools
