// SPDX-License-Identifier: MIT
#include "platform/data_file.h"
#include "platform/in_out_error.h"
#include "platform/little_endian.h"
#include "platform/long_path_windows.h"

#include <windows.h>

namespace vemro {

namespace {

HANDLE fileOf(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

// Opened by the name as given (a bare name in the current folder; UTF-8, so that any name
// works, and at any length), for reading only; others may read it meanwhile.
DataFile::DataFile(const char* name)
    : handle_(reinterpret_cast<std::intptr_t>(::CreateFileW(longPathName(name).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)))
{
    if (fileOf(handle_) == INVALID_HANDLE_VALUE)
        throw InOutError::fromWindowsError(::GetLastError());
}

DataFile::~DataFile()
{
    ::CloseHandle(fileOf(handle_));
}

void DataFile::readValue(double& value)
{
    unsigned char bytes[8] = {};
    DWORD got = 0;
    bool atEnd = false;
    while (got < sizeof bytes) {
        DWORD n = 0;
        if (!::ReadFile(fileOf(handle_), bytes + got, sizeof bytes - got, &n, nullptr)) {
            const DWORD failure = ::GetLastError();
            if (failure == ERROR_HANDLE_EOF || failure == ERROR_BROKEN_PIPE) {
                atEnd = true;
                break;
            }
            throw InOutError::fromWindowsError(failure);
        }
        if (n == 0) {
            atEnd = true;
            break;
        }
        got += n;
    }
    value = decodeValue(bytes, got);
    if (atEnd)
        throw InOutError::endOfFile();
}

} // namespace vemro
