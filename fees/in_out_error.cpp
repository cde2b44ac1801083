// SPDX-License-Identifier: MIT
#include "in_out_error.h"

#include <cerrno>

namespace vemro {

// Pairs a numeric error code with a German message for failed file access. Errno values and
// Windows error numbers go through separate mappings, which share their texts and agree on codes 2
// to 5 for a missing file, a bad name, too many open files and denied access. Other numbers are
// kept as the code and named in the text.
InOutError::InOutError(int code, const std::string& text) : std::runtime_error(text), code_(code)
{
}

InOutError InOutError::endOfFile()
{
    return InOutError(kEndOfFile, "Versuch hinter dem Dateiende zu lesen");
}

namespace {

constexpr const char* kNotFound = "Datei nicht gefunden";
constexpr const char* kBadName = "Ungültiger Dateiname";
constexpr const char* kTooManyOpen = "Zu viele geöffnete Dateien";
constexpr const char* kAccessDenied = "Dateizugriff verweigert";

std::string otherFailure(unsigned long err)
{
    return "E/A-Fehler " + std::to_string(err);
}

} // namespace

InOutError InOutError::fromSystemError(int err)
{
    switch (err) {
    case ENOENT:
        return InOutError(2, kNotFound);
    // Several errno values share one code here, so the caller can no longer tell which occurred.
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return InOutError(3, kBadName);
    case EMFILE:
    case ENFILE:
        return InOutError(4, kTooManyOpen);
    case EACCES:
    case EPERM:
        return InOutError(5, kAccessDenied);
    default:
        return InOutError(err, otherFailure(static_cast<unsigned long>(err)));
    }
}

InOutError InOutError::fromWindowsError(unsigned long err)
{
    // The program's codes are Windows' own error numbers.
    switch (err) {
    case 2:
        return InOutError(2, kNotFound);
    case 3:
        return InOutError(3, kBadName);
    case 4:
        return InOutError(4, kTooManyOpen);
    case 5:
        return InOutError(5, kAccessDenied);
    default:
        // The text is made from the unsigned number, before the narrowing to int.
        return InOutError(static_cast<int>(err), otherFailure(err));
    }
}

} // namespace vemro
