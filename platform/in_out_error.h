// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace vemro {

// An input/output failure of the data file, carrying the program's numeric code
// (2, 3, 4, 5, 100 or the system's own error number, never one of those five) and its
// German text.
class InOutError : public std::runtime_error {
public:
    // Codes of a file that is not there, of a path that leads nowhere, and of a read that
    // met the end of the file.
    static constexpr int kFileNotFound = 2;
    static constexpr int kPathNotFound = 3;
    static constexpr int kEndOfFile = 100;

    // A read that met the end of the file: code 100.
    static InOutError endOfFile();

    // The failure of an open or a read with the system error `err` (errno):
    //   ENOENT → 2; ENOTDIR, ENAMETOOLONG, ELOOP (a symbolic link that cannot be
    //   followed) → 3; EMFILE, ENFILE → 4; EACCES, EPERM → 5; anything else keeps the
    //   system's number, shown as "E/A-Fehler <number>" (a folder named like the file
    //   fails its first read with EISDIR), as its code too unless the number is one of the
    //   program's codes (EIO is 5): then the code is its negative.
    static InOutError fromSystemError(int err);

    // The failure of an open or a read on Windows with the system error `err`
    // (GetLastError): file not found 2, path not found 3, too many open files 4, access
    // denied 5 are the program's codes themselves; anything else is "E/A-Fehler <number>",
    // with the number as its code, or its negative where it is one of the program's (100).
    static InOutError fromWindowsError(unsigned long err);

    int code() const noexcept { return code_; }

private:
    InOutError(int code, const std::string& text);

    int code_;
};

} // namespace vemro
