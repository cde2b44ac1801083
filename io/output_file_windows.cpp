// SPDX-License-Identifier: MIT
#include "io/output_file.h"
#include "io/program_name.h"
#include "io/quoted_text.h"
#include "io/refusal.h"
#include "io/write_failure.h"
#include "platform/long_path_windows.h"
#include "platform/wide_text_windows.h"

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <random>

namespace vemro::io {
namespace {

void writeAll(HANDLE file, std::string_view bytes, const std::string& path)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr))
            failToWrite(path, ::GetLastError());
        bytes.remove_prefix(written);
    }
}

// The identity (volume and file id) of the disk file open as `handle`, if it is one: a
// console is often standard input and output at once, and may be. (GetFileInformationByHandle
// fails under Wine on a standard handle that the shell opened.)
bool identityOf(HANDLE handle, FILE_ID_INFO& id)
{
    return ::GetFileType(handle) == FILE_TYPE_DISK &&
           ::GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id);
}

// The identity of the file `path` names, if it exists; "-" is standard input.
bool identityOf(const std::string& path, FILE_ID_INFO& id)
{
    if (path == "-")
        return identityOf(::GetStdHandle(STD_INPUT_HANDLE), id);
    const HANDLE file =
        ::CreateFileW(longPathName(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool known = identityOf(file, id);
    ::CloseHandle(file);
    return known;
}

// One file: the same id on the same volume. Wine reports no volume (0) for a standard
// handle the shell opened; the id alone then decides, so that no input is written over.
bool sameFile(const FILE_ID_INFO& a, const FILE_ID_INFO& b)
{
    const bool sameVolume =
        a.VolumeSerialNumber == b.VolumeSerialNumber || a.VolumeSerialNumber == 0 || b.VolumeSerialNumber == 0;
    return sameVolume &&
           std::equal(std::begin(a.FileId.Identifier), std::end(a.FileId.Identifier), std::begin(b.FileId.Identifier));
}

// Refuses an output of the identity `output` (the name the user gave `path`) that is one of
// the inputs' files, whatever names reach it.
void refuseAnInput(const std::string& path, const FILE_ID_INFO& output, const std::vector<std::string>& inputs)
{
    for (const std::string& input : inputs) {
        FILE_ID_INFO in{};
        if (identityOf(input, in) && sameFile(in, output))
            throw Refusal(shownFileName(path) + ": ist zugleich die Eingabe " +
                          (input == "-" ? std::string("Standardeingabe") : shownFileName(input)) +
                          "; nichts geschrieben");
    }
}

// Writes `bytes` to the open `file` (a device or a pipe) and closes it.
void writeStream(HANDLE file, std::string_view bytes, const std::string& path)
{
    try {
        writeAll(file, bytes, path);
    } catch (...) {
        ::CloseHandle(file);
        throw;
    }
    ::CloseHandle(file);
}

// A new file beside `target` (an extended-length name) under a random name, made by
// CREATE_NEW so that it is never an existing file; its handle, and its name in `name`.
HANDLE createBeside(const std::wstring& target, std::wstring& name, const std::string& path)
{
    static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::wstring folder = target.substr(0, target.rfind(L'\\') + 1);
    std::random_device random;
    DWORD failure = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < 100 && (failure == ERROR_FILE_EXISTS || failure == ERROR_ALREADY_EXISTS);
         ++attempt) {
        name = folder + L"." + std::wstring(programName().begin(), programName().end()) + L"-";
        for (int i = 0; i < 6; ++i)
            name += kLetters[random() % (std::size(kLetters) - 1)];
        // Shared for deletion alone: the console's interrupt removes it while it is open.
        const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return file;
        failure = ::GetLastError();
    }
    failToWrite(path, failure);
}

// The temporary file of a replacement under way, which Ctrl+C, Ctrl+Break, a closed console,
// a logoff or a shutdown removes before the tool ends. The console runs its handler on a
// thread of its own: the name changes only under the lock.
std::mutex gTemporaryLock;
std::wstring gTemporaryName;

BOOL WINAPI removeTemporaryAndEnd(DWORD)
{
    const std::lock_guard lock(gTemporaryLock);
    if (!gTemporaryName.empty())
        ::DeleteFileW(gTemporaryName.c_str()); // open here: gone when the tool ends
    gTemporaryName.clear();
    return FALSE; // the system's own handling: the tool ends
}

// The temporary file, created and named to the handler in one step, and forgotten by it
// once it has taken the target's name or is gone.
class Temporary {
public:
    Temporary(const std::wstring& target, const std::string& path)
    {
        const std::lock_guard lock(gTemporaryLock);
        handle = createBeside(target, name, path);
        gTemporaryName = name;
        ::SetConsoleCtrlHandler(removeTemporaryAndEnd, TRUE);
    }
    ~Temporary()
    {
        {
            const std::lock_guard lock(gTemporaryLock);
            gTemporaryName.clear();
        }
        ::SetConsoleCtrlHandler(removeTemporaryAndEnd, FALSE);
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    HANDLE handle;
    std::wstring name;
};

// Moves `temporary` over `target`: over an existing file by ReplaceFileW, which keeps the
// replaced file's security, attributes, creation time and streams, as a user expects of a
// file they edited; a new file by MoveFileExW. Returns the system error, or 0.
DWORD moveOver(const std::wstring& temporary, const std::wstring& target)
{
    if (const DWORD old = ::GetFileAttributesW(target.c_str()); old != INVALID_FILE_ATTRIBUTES) {
        // The attributes by hand as well: Wine's ReplaceFileW leaves them behind.
        constexpr DWORD kKept =
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        if ((old & kKept) != 0)
            ::SetFileAttributesW(temporary.c_str(), old & kKept);
        if (::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                           nullptr))
            return 0;
        if (const DWORD err = ::GetLastError(); err != ERROR_FILE_NOT_FOUND) // else gone meanwhile: a new one
            return err;
    }
    return ::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : ::GetLastError();
}

// A new file of a unique name in the target's folder, flushed to the disk, then moved over
// the target in one step. Names of any length: no buffer of a fixed size holds one.
void replaceAtomically(const std::string& path, std::string_view bytes)
{
    const std::wstring target = longPathName(path);
    Temporary created(target, path);
    const HANDLE file = created.handle;
    const std::wstring& temporary = created.name;
    DWORD failure = 0;
    try {
        writeAll(file, bytes, path);
    } catch (...) {
        ::CloseHandle(file);
        ::DeleteFileW(temporary.c_str());
        throw;
    }
    if (!::FlushFileBuffers(file))
        failure = ::GetLastError();
    ::CloseHandle(file);
    if (failure == 0) {
        const std::lock_guard lock(gTemporaryLock);
        failure = moveOver(temporary, target);
        if (failure == 0)
            gTemporaryName.clear();
    }
    if (failure != 0) {
        ::DeleteFileW(temporary.c_str());
        failToWrite(path, failure);
    }
}

// The device name Windows reserves (CON, PRN, AUX, NUL, COM1…9, LPT1…9, CONIN$, CONOUT$)
// that the last part of `path` is, alone or before an extension, in any case, in capitals;
// empty for any other name.
std::string deviceName(const std::string& path)
{
    std::string name = path.substr(path.find_last_of("\\/:") + 1);
    name = name.substr(0, name.find('.'));
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    for (char& c : name)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    const bool numbered =
        name.size() == 4 && (name.starts_with("COM") || name.starts_with("LPT")) && name[3] >= '1' && name[3] <= '9';
    const bool reserved = numbered || name == "CON" || name == "PRN" || name == "AUX" || name == "NUL" ||
                          name == "CONIN$" || name == "CONOUT$";
    return reserved ? name : "";
}

[[noreturn]] void refuseADevice(const std::string& path)
{
    throw Refusal(shownFileName(path) + ": kann nicht geschrieben werden (ist ein Gerät)");
}

} // namespace

Written writeOutput(const std::string& path, std::string_view bytes, const std::vector<std::string>& inputs)
{
    if (path == "-") {
        writeStandardOutput(bytes, inputs);
        return Written::Stream;
    }
    // NUL takes the output and throws it away; another device (a console, a serial port) is
    // no place for a table, and is refused by its name before anything opens it (opening
    // AUX opens the first serial port).
    const std::string device = deviceName(path);
    const bool nul = device == "NUL";
    if (!device.empty() && !nul)
        refuseADevice(path);
    FILE_ID_INFO output{};
    if (identityOf(path, output))
        refuseAnInput(path, output, inputs);
    const DWORD attributes = ::GetFileAttributesW(longPathName(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        failToWrite(path, ERROR_DIRECTORY);
    // A pipe (or NUL) is written as a stream, through the handle that showed it is one; a
    // disk file, existing or new, is replaced atomically.
    const HANDLE existing = ::CreateFileW(longPathName(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_EXISTING, 0, nullptr);
    if (existing != INVALID_HANDLE_VALUE) {
        if (::GetFileType(existing) == FILE_TYPE_CHAR && !nul) {
            ::CloseHandle(existing);
            refuseADevice(path);
        }
        if (::GetFileType(existing) != FILE_TYPE_DISK) {
            writeStream(existing, bytes, path);
            return Written::Stream;
        }
        ::CloseHandle(existing);
    }
    replaceAtomically(path, bytes);
    return Written::File;
}

namespace {

// A console shows UTF-16 (WriteConsoleW); a file or a pipe gets the UTF-8 bytes.
void writeText(HANDLE handle, std::string_view text, const std::string& name)
{
    DWORD mode = 0;
    if (!::GetConsoleMode(handle, &mode)) {
        writeAll(handle, text, name);
        return;
    }
    const std::wstring wide = wideText(text);
    std::wstring_view rest = wide;
    while (!rest.empty()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 8192));
        if (!::WriteConsoleW(handle, rest.data(), chunk, &written, nullptr))
            failToWrite(name, ::GetLastError());
        rest.remove_prefix(written);
    }
}

} // namespace

void writeStandardOutput(std::string_view text, const std::vector<std::string>& inputs)
{
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    FILE_ID_INFO identity{};
    if (!inputs.empty() && identityOf(output, identity))
        refuseAnInput("Standardausgabe", identity, inputs);
    writeText(output, text, "Standardausgabe");
}

void writeStandardError(std::string_view text)
{
    try {
        writeText(::GetStdHandle(STD_ERROR_HANDLE), text, "Standardfehlerausgabe");
    } catch (const Refusal&) {
        // Nowhere left to say it.
    }
}

} // namespace vemro::io
