// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

namespace vemro {

// A file opened for reading only, read in 8-byte little-endian records. Every open and
// every read is checked: a failure raises InOutError with the failure code.
// This is the one place that talks to the operating system's file interface
// (data_file_posix.cpp, data_file_windows.cpp).
class DataFile {
public:
    // Opens an existing file by name, relative to the current working directory when the
    // name has no folder.
    explicit DataFile(const char* name);
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Reads the next 8 bytes as a little-endian binary64 value into `value`. When the file
    // ends within the record, `value` holds the bytes that were read as its lowest-order
    // bytes and 0 in the rest, and InOutError(100) is raised.
    void readValue(double& value);

private:
    std::intptr_t handle_; // the system's: a file descriptor, or a Windows HANDLE
};

} // namespace vemro
