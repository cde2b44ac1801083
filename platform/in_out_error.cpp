// SPDX-License-Identifier: MIT
#include "platform/in_out_error.h"

#include "platform/system_error_text.h"

#include <cerrno>

namespace vemro {

InOutError::InOutError(int code, const std::string& text) : std::runtime_error(text), code_(code)
{
}

InOutError InOutError::endOfFile()
{
    return InOutError(kEndOfFile, "Versuch hinter dem Dateiende zu lesen");
}

namespace {

std::string otherFailureText(unsigned long err)
{
    return "E/A-Fehler " + std::to_string(err);
}

// Another failure keeps the system's number as its code, unless that number is one of the
// program's own codes (EIO is 5 on Linux, Windows' error 100 is no end of the file): then
// its negative, so that no failure passes for another.
int otherFailureCode(unsigned long err)
{
    const bool programCode = (err >= 2 && err <= 5) || err == InOutError::kEndOfFile;
    return programCode ? -static_cast<int>(err) : static_cast<int>(err);
}

} // namespace

InOutError InOutError::fromSystemError(int err)
{
    switch (err) {
    case ENOENT:
        return InOutError(2, kFileNotFoundText);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return InOutError(3, kBadFileNameText);
    case EMFILE:
    case ENFILE:
        return InOutError(4, kTooManyOpenFilesText);
    case EACCES:
    case EPERM:
        return InOutError(5, kAccessDeniedText);
    default:
        return InOutError(otherFailureCode(static_cast<unsigned long>(err)),
                          otherFailureText(static_cast<unsigned long>(err)));
    }
}

InOutError InOutError::fromWindowsError(unsigned long err)
{
    // The program's codes are Windows' own error numbers.
    switch (err) {
    case 2:
        return InOutError(2, kFileNotFoundText);
    case 3:
        return InOutError(3, kBadFileNameText);
    case 4:
        return InOutError(4, kTooManyOpenFilesText);
    case 5:
        return InOutError(5, kAccessDeniedText);
    default:
        return InOutError(otherFailureCode(err), otherFailureText(err));
    }
}

} // namespace vemro
