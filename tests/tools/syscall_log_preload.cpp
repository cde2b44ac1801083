// SPDX-License-Identifier: MIT
// Preloaded into vemro-data by the hostile-file test: logs each fsync (with the name of
// the file it flushes) and each rename to the file named in VEMRO_SYSCALL_LOG, so that the
// test can see that the new file reached the disk before it took the output's name; with
// VEMRO_SIGNAL_AT_FSYNC set to a signal's number, the first fsync raises that signal, as
// a user's interrupt or a hang-up would arrive during the flush; with VEMRO_SIGNAL_AT_CREATE,
// each exclusive creation of a file raises it the moment the file exists.

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

void logLine(const std::string& line)
{
    const char* path = std::getenv("VEMRO_SYSCALL_LOG");
    if (!path)
        return;
    const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
    ::close(fd);
}

std::string nameOf(int fd)
{
    char name[4096];
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), name, sizeof name);
    return n > 0 ? std::string(name, static_cast<std::size_t>(n)) : "?";
}

template <typename F> F next(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

void raiseSignalNamedIn(const char* variable)
{
    if (const char* signal = std::getenv(variable))
        std::raise(std::atoi(signal));
}

} // namespace

extern "C" int fsync(int fd)
{
    logLine("fsync " + nameOf(fd));
    raiseSignalNamedIn("VEMRO_SIGNAL_AT_FSYNC");
    return next<int (*)(int)>("fsync")(fd);
}

extern "C" int rename(const char* from, const char* to)
{
    logLine(std::string("rename ") + from + " " + to);
    return next<int (*)(const char*, const char*)>("rename")(from, to);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    logLine(std::string("rename ") + from + " " + to);
    return next<int (*)(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to);
}

extern "C" int openat(int folder, const char* name, int flags, ...)
{
    mode_t mode = 0;
    if (flags & O_CREAT) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    const int fd = next<int (*)(int, const char*, int, ...)>("openat")(folder, name, flags, mode);
    if (fd >= 0 && (flags & O_CREAT) && (flags & O_EXCL))
        raiseSignalNamedIn("VEMRO_SIGNAL_AT_CREATE");
    return fd;
}
