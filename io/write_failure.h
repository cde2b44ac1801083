// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace vemro::io {

// Raises the Refusal of an output that cannot be written: "NAME: kann nicht geschrieben
// werden (REASON)", the reason the system error's German text (system_error_text.h).
[[noreturn]] void failToWrite(const std::string& path, unsigned long systemError);

} // namespace vemro::io
