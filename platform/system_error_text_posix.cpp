// SPDX-License-Identifier: MIT
#include "platform/system_error_text.h"

#include <cerrno>

namespace vemro {

// Supplies the errno of a failed call and the German reason that messages print for it. The two
// work in sequence: the number must be fetched straight after the failure, since a later library
// call may overwrite errno, and can then be turned into words at leisure.
unsigned long lastCLibraryError()
{
    return static_cast<unsigned long>(errno);
}

std::string systemErrorText(unsigned long error)
{
    const int err = static_cast<int>(error);
    switch (err) {
    case ENOSPC:
        return "kein Platz mehr auf dem Datenträger";
    case EDQUOT:
        return "Speicherkontingent erschöpft";
    case EACCES:
    case EPERM:
        return kAccessDeniedText;
    // InOutError::fromSystemError words the same number as kFileNotFoundText, because there it
    // comes from opening a file to read.
    case ENOENT:
        return "Ordner nicht gefunden";
    case ENOTDIR:
        return "ein Teil des Pfads ist kein Ordner";
    case EISDIR:
        return "ist ein Ordner";
    case EROFS:
        return "Dateisystem nur lesbar";
    case ENAMETOOLONG:
        return "Name zu lang";
    case ELOOP:
        return "zu viele symbolische Verknüpfungen";
    case EFBIG:
        return "Datei zu groß";
    case EIO:
        return "Ein-/Ausgabefehler";
    case EPIPE:
        return "Leser beendet";
    case EBUSY:
        return "Gerät oder Datei belegt";
    case EXDEV:
        return "anderes Dateisystem";
    case EMFILE:
    case ENFILE:
        return kTooManyOpenFilesText;
    case EBADF:
        return "nicht geöffnet";
    case ENXIO: // a socket, a terminal the process has none of, a device without its hardware
        return "kein solches Gerät";
    // The number stays in the text, so an unlisted error can still be looked up.
    default:
        return "Systemfehler " + std::to_string(err);
    }
}

} // namespace vemro
