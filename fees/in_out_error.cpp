// SPDX-License-Identifier: MIT
#include "in_out_error.h"

#include <cerrno>

namespace vemro {

InOutError::InOutError(int code, const std::string& text) : std::runtime_error(text), code_(code)
{
}

InOutError InOutError::endOfFile()
{
    return InOutError(kEndOfFile, "Versuch hinter dem Dateiende zu lesen");
}

InOutError InOutError::fromSystemError(int err)
{
    switch (err) {
    case ENOENT:
        return InOutError(2, "Datei nicht gefunden");
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return InOutError(3, "Ungültiger Dateiname");
    case EMFILE:
    case ENFILE:
        return InOutError(4, "Zu viele geöffnete Dateien");
    case EACCES:
    case EPERM:
        return InOutError(5, "Dateizugriff verweigert");
    default:
        return InOutError(err, std::string("E/A-Fehler ").append(std::to_string(err)));
    }
}

} // namespace vemro
