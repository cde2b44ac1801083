// SPDX-License-Identifier: MIT
#pragma once

// The German words for a system error, one map for the whole program: the window's message
// when the tables cannot be read and the data tool's reason of a failed read or write
// ("kein Platz mehr auf dem Datenträger", "Dateizugriff verweigert", …). A system error is
// the system's own number: errno on POSIX systems, GetLastError on Windows.

#include <string>

namespace vemro {

// The words both name, for the errors the window's message distinguishes.
inline constexpr const char* kFileNotFoundText = "Datei nicht gefunden";
inline constexpr const char* kBadFileNameText = "Ungültiger Dateiname";
inline constexpr const char* kTooManyOpenFilesText = "Zu viele geöffnete Dateien";
inline constexpr const char* kAccessDeniedText = "Dateizugriff verweigert";

// The reason a read or write failed. A file that is not there is a folder that is not there
// to a write, which makes its file: "Ordner nicht gefunden".
std::string systemErrorText(unsigned long error);

// The system error of the C library call that just failed (on Windows the system's code
// behind the C library's errno).
unsigned long lastCLibraryError();

} // namespace vemro
