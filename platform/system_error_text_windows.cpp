// SPDX-License-Identifier: MIT
#include "platform/system_error_text.h"

#include <windows.h>

#include <cstdlib>

namespace vemro {

// Supplies the Windows error code behind a failed C library call and the German reason that
// messages print for such a code. The codes are those of GetLastError, not errno values, so an
// errno passed to systemErrorText would be matched against the wrong numbers.
unsigned long lastCLibraryError()
{
    return _doserrno; // the system's code, which the C library maps to errno
}

std::string systemErrorText(unsigned long err)
{
    switch (err) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "kein Platz mehr auf dem Datenträger";
    // A sharing violation means that another open handle on the file rules out this access, so it
    // is worded as a denial too.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return kAccessDeniedText;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
        return "Ordner nicht gefunden";
    case ERROR_TOO_MANY_OPEN_FILES:
        return kTooManyOpenFilesText;
    case ERROR_INVALID_HANDLE:
        return "nicht geöffnet";
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
        return "Ein-/Ausgabefehler";
    case ERROR_DIRECTORY:
        return "ist ein Ordner";
    case ERROR_WRITE_PROTECT:
        return "Datenträger schreibgeschützt";
    case ERROR_FILENAME_EXCED_RANGE:
        return "Name zu lang";
    case ERROR_INVALID_NAME:
        return "ungültiger Name"; // also a \\?\ name with "..", which that form does not resolve
    case ERROR_BAD_PATHNAME:
        return "ungültiger Pfad";
    // Writing to a pipe can fail with either code once its reader has gone.
    case ERROR_NO_DATA:
    case ERROR_BROKEN_PIPE:
        return "Leser beendet";
    default:
        return "Systemfehler " + std::to_string(err);
    }
}

} // namespace vemro
