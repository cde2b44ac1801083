// SPDX-License-Identifier: MIT
#pragma once

// The German text of a system error, as the tool's messages name the reason of a failed
// read or write: "kein Platz mehr auf dem Datenträger", "keine Berechtigung", … A system
// error is the system's own number: errno on POSIX systems, GetLastError on Windows.

#include <string>

namespace vemro::tools {

std::string systemErrorText(unsigned long error);

// The system error of the C library call that just failed (on Windows the system's code
// behind the C library's errno).
unsigned long lastCLibraryError();

} // namespace vemro::tools
