// SPDX-License-Identifier: MIT
#include "fees/long_path_windows.h"
#include "fees/wide_text_windows.h"
#include "tools/output_file.h"
#include "tools/quoted_text.h"
#include "tools/tool_error.h"
#include "tools/write_failure.h"

#include <windows.h>

#include <iterator>
#include <random>

namespace vemro::tools {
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

// The file's identity (volume and index), if it exists; "-" is standard input. Only files
// on a disk have one: a console is often standard input and output at once, and may be.
bool identityOf(const std::string& path, BY_HANDLE_FILE_INFORMATION& info)
{
    if (path == "-") {
        const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
        return ::GetFileType(input) == FILE_TYPE_DISK && ::GetFileInformationByHandle(input, &info);
    }
    const HANDLE file =
        ::CreateFileW(longPathName(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool known = ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &info);
    ::CloseHandle(file);
    return known;
}

// Refuses an output of the identity `output` (the name the user gave `path`) that is one of
// the inputs' files, whatever names reach it.
void refuseAnInput(const std::string& path, const BY_HANDLE_FILE_INFORMATION& output,
                   const std::vector<std::string>& inputs)
{
    for (const std::string& input : inputs) {
        BY_HANDLE_FILE_INFORMATION in{};
        if (identityOf(input, in) && in.dwVolumeSerialNumber == output.dwVolumeSerialNumber &&
            in.nFileIndexHigh == output.nFileIndexHigh && in.nFileIndexLow == output.nFileIndexLow)
            throw ToolError(shownFileName(path) + ": ist zugleich die Eingabe " +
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
        name = folder + L".vemro-data-";
        for (int i = 0; i < 6; ++i)
            name += kLetters[random() % (std::size(kLetters) - 1)];
        const HANDLE file =
            ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return file;
        failure = ::GetLastError();
    }
    failToWrite(path, failure);
}

// A new file of a unique name in the target's folder, flushed to the disk, then moved over
// the target in one step. Names of any length: no buffer of a fixed size holds one.
void replaceAtomically(const std::string& path, std::string_view bytes)
{
    const std::wstring target = longPathName(path);
    std::wstring temporary;
    const HANDLE file = createBeside(target, temporary, path);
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
    if (failure == 0 &&
        !::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failure = ::GetLastError();
    if (failure != 0) {
        ::DeleteFileW(temporary.c_str());
        failToWrite(path, failure);
    }
}

} // namespace

void writeOutput(const std::string& path, std::string_view bytes, const std::vector<std::string>& inputs)
{
    if (path == "-") {
        writeStandardOutput(bytes, inputs);
        return;
    }
    BY_HANDLE_FILE_INFORMATION output{};
    if (identityOf(path, output))
        refuseAnInput(path, output, inputs);
    // A device (NUL, CON) or a pipe is written as a stream, through the handle that showed
    // it is one; a disk file, existing or new, is replaced atomically.
    const HANDLE existing = ::CreateFileW(longPathName(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_EXISTING, 0, nullptr);
    if (existing != INVALID_HANDLE_VALUE) {
        if (::GetFileType(existing) != FILE_TYPE_DISK) {
            writeStream(existing, bytes, path);
            return;
        }
        ::CloseHandle(existing);
    }
    replaceAtomically(path, bytes);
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
    BY_HANDLE_FILE_INFORMATION identity{};
    if (!inputs.empty() && ::GetFileType(output) == FILE_TYPE_DISK && ::GetFileInformationByHandle(output, &identity))
        refuseAnInput("Standardausgabe", identity, inputs);
    writeText(output, text, "Standardausgabe");
}

void writeStandardError(std::string_view text)
{
    try {
        writeText(::GetStdHandle(STD_ERROR_HANDLE), text, "Standardfehlerausgabe");
    } catch (const ToolError&) {
        // Nowhere left to say it.
    }
}

} // namespace vemro::tools
