// SPDX-License-Identifier: MIT
#include "platform/data_file.h"
#include "platform/in_out_error.h"
#include "platform/little_endian.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vemro {

// Opened without blocking, so that a FIFO without a writer cannot hold the program up
// inside open; the reads then block as for any file (and a FIFO without a writer reads
// as empty).
DataFile::DataFile(const char* name) : handle_(::open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK))
{
    const int fd = static_cast<int>(handle_);
    if (fd < 0)
        throw InOutError::fromSystemError(errno);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        const int failure = errno;
        ::close(fd);
        throw InOutError::fromSystemError(failure);
    }
}

DataFile::~DataFile()
{
    ::close(static_cast<int>(handle_));
}

void DataFile::readValue(double& value)
{
    unsigned char bytes[8] = {};
    std::size_t got = 0;
    bool atEnd = false;
    int failure = 0;
    while (got < sizeof bytes) {
        const ssize_t n = ::read(static_cast<int>(handle_), bytes + got, sizeof bytes - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0) {
            atEnd = true;
            break;
        } else if (errno != EINTR) {
            failure = errno;
            break;
        }
    }
    if (failure != 0)
        throw InOutError::fromSystemError(failure);

    value = decodeValue(bytes, got);
    if (atEnd)
        throw InOutError::endOfFile();
}

} // namespace vemro
