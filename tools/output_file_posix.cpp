// SPDX-License-Identifier: MIT
#include "output_file.h"
#include "system_reason.h"
#include "tool_error.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vemro::tools {
namespace {

[[noreturn]] void fail(const std::string& path, int err)
{
    throw ToolError(path + ": kann nicht geschrieben werden (" + systemReason(err) + ")");
}

void writeAll(int fd, std::string_view bytes, const std::string& path)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(path, errno);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void refuseAnInput(const std::string& path, const struct stat& output, const std::vector<std::string>& inputs)
{
    for (const std::string& input : inputs) {
        struct stat in {};
        if (::stat(input.c_str(), &in) == 0 && in.st_dev == output.st_dev && in.st_ino == output.st_ino)
            throw ToolError(path + ": ist zugleich die Eingabe " + input + "; nichts geschrieben");
    }
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Where a new file named `path` goes: a link that points nowhere yet gets its target
// created, so the link stays a link.
std::filesystem::path linkTarget(const std::string& path)
{
    constexpr int kMaxLinks = 40; // as the system's own limit
    std::filesystem::path target = path;
    struct stat link {};
    for (int hops = 0; ::lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode); ++hops) {
        std::error_code error;
        const std::filesystem::path to = std::filesystem::read_symlink(target, error);
        if (error)
            fail(path, error.value());
        if (hops == kMaxLinks)
            fail(path, ELOOP);
        target = to.is_absolute() ? to : target.parent_path() / to;
    }
    return target;
}

void writeStream(const std::string& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        fail(path, errno);
    try {
        writeAll(fd, bytes, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0)
        fail(path, errno);
}

// The new file under a unique name in the target's folder, flushed and renamed over the
// target; the folder's entry is flushed as well, so the output survives a crash right
// after the tool reports success. `shownPath` is the name the user gave.
void replaceAtomically(const std::filesystem::path& target, std::string_view bytes, mode_t mode,
                       const std::string& shownPath)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string temporary = (folder / ".vemro-data-XXXXXX").string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        fail(shownPath, errno);
    int failure = 0;
    try {
        writeAll(fd, bytes, shownPath);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(temporary.c_str());
        fail(shownPath, failure);
    }
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        fail(shownPath, errno);
    failure = ::fsync(folderFd) == 0 ? 0 : errno;
    ::close(folderFd);
    // Folders that cannot be flushed (some file systems) still hold the renamed file.
    if (failure != 0 && failure != EINVAL)
        fail(shownPath, failure);
}

} // namespace

void writeOutput(const std::string& path, std::string_view bytes, const std::vector<std::string>& inputs)
{
    if (path == "-") {
        writeStandardOutput(bytes);
        return;
    }
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        refuseAnInput(path, existing, inputs);
        if (!S_ISREG(existing.st_mode)) {
            writeStream(path, bytes);
            return;
        }
        char resolved[PATH_MAX];
        if (!::realpath(path.c_str(), resolved))
            fail(path, errno);
        replaceAtomically(resolved, bytes, existing.st_mode & 07777, path);
        return;
    }
    if (errno != ENOENT)
        fail(path, errno);
    replaceAtomically(linkTarget(path), bytes, newFileMode(), path);
}

void writeStandardOutput(std::string_view text)
{
    writeAll(STDOUT_FILENO, text, "Standardausgabe");
}

} // namespace vemro::tools
