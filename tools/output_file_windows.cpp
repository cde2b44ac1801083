// SPDX-License-Identifier: MIT
#include "fees/wide_text_windows.h"
#include "tools/output_file.h"
#include "tools/quoted_text.h"
#include "tools/system_error_text.h"
#include "tools/tool_error.h"

#include <windows.h>

#include <filesystem>

namespace vemro::tools {
namespace {

[[noreturn]] void fail(const std::string& path, DWORD err)
{
    throw ToolError(shownFileName(path) + ": kann nicht geschrieben werden (" + systemErrorText(err) + ")");
}

void writeAll(HANDLE file, std::string_view bytes, const std::string& path)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr))
            fail(path, ::GetLastError());
        bytes.remove_prefix(written);
    }
}

// The file's identity (volume and index), if it exists.
bool identityOf(const std::string& path, BY_HANDLE_FILE_INFORMATION& info)
{
    const HANDLE file = ::CreateFileW(wideText(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool known = ::GetFileInformationByHandle(file, &info);
    ::CloseHandle(file);
    return known;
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

// A new file of a unique name in the target's folder, flushed to the disk, then moved over
// the target in one step.
void replaceAtomically(const std::string& path, std::string_view bytes)
{
    const std::filesystem::path target(wideText(path));
    const std::wstring folder = target.has_parent_path() ? target.parent_path().wstring() : L".";
    wchar_t temporary[MAX_PATH];
    if (!::GetTempFileNameW(folder.c_str(), L"vmr", 0, temporary))
        fail(path, ::GetLastError());
    const HANDLE file = ::CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, 0, nullptr);
    DWORD failure = file == INVALID_HANDLE_VALUE ? ::GetLastError() : 0;
    if (failure == 0) {
        try {
            writeAll(file, bytes, path);
        } catch (...) {
            ::CloseHandle(file);
            ::DeleteFileW(temporary);
            throw;
        }
        if (!::FlushFileBuffers(file))
            failure = ::GetLastError();
        ::CloseHandle(file);
    }
    if (failure == 0 && !::MoveFileExW(temporary, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failure = ::GetLastError();
    if (failure != 0) {
        ::DeleteFileW(temporary);
        fail(path, failure);
    }
}

} // namespace

void writeOutput(const std::string& path, std::string_view bytes, const std::vector<std::string>& inputs)
{
    if (path == "-") {
        writeStandardOutput(bytes);
        return;
    }
    BY_HANDLE_FILE_INFORMATION output{};
    if (identityOf(path, output))
        for (const std::string& input : inputs) {
            BY_HANDLE_FILE_INFORMATION in{};
            if (identityOf(input, in) && in.dwVolumeSerialNumber == output.dwVolumeSerialNumber &&
                in.nFileIndexHigh == output.nFileIndexHigh && in.nFileIndexLow == output.nFileIndexLow)
                throw ToolError(shownFileName(path) + ": ist zugleich die Eingabe " + shownFileName(input) +
                                "; nichts geschrieben");
        }
    // A device (NUL, CON) or a pipe is written as a stream, through the handle that showed
    // it is one; a disk file, existing or new, is replaced atomically.
    const HANDLE existing = ::CreateFileW(wideText(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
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
            fail(name, ::GetLastError());
        rest.remove_prefix(written);
    }
}

} // namespace

void writeStandardOutput(std::string_view text)
{
    writeText(::GetStdHandle(STD_OUTPUT_HANDLE), text, "Standardausgabe");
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
