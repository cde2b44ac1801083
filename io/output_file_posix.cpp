// SPDX-License-Identifier: MIT
#include "io/output_file.h"
#include "io/program_name.h"
#include "io/quoted_text.h"
#include "io/refusal.h"
#include "io/temporary_file_posix.h"
#include "io/write_failure.h"
#include "platform/system_error_text.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vemro::io {
namespace {

void writeAll(int fd, std::string_view bytes, const std::string& path)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failToWrite(path, errno);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Refuses an output (its status `output`, the name the user gave `path`) that is one of
// the inputs' files, compared by device and inode as cat does, whatever names reach it: a
// link, /dev/stdout, standard output appended to the input. A terminal is often standard
// input and output at once, and so may be.
void refuseAnInput(const std::string& path, const struct stat& output, const std::vector<std::string>& inputs)
{
    if (S_ISCHR(output.st_mode))
        return;
    for (const std::string& input : inputs) {
        struct stat in = {};
        const bool known = input == "-" ? ::fstat(STDIN_FILENO, &in) == 0 : ::stat(input.c_str(), &in) == 0;
        if (known && in.st_dev == output.st_dev && in.st_ino == output.st_ino)
            throw Refusal(shownFileName(path) + ": ist zugleich die Eingabe " +
                          (input == "-" ? std::string("Standardeingabe") : shownFileName(input)) +
                          "; nichts geschrieben");
    }
}

// The descriptor that `path` names, if it names one: /dev/stdout, /dev/stderr, /dev/fd/N,
// /proc/self/fd/N. Such a name stands for the descriptor itself, whatever file it holds (one
// opened for appending, a pipe, a file since deleted): the output goes to the descriptor as
// a stream, as "-" does, never to the file its link names.
std::optional<int> descriptorNamed(const std::string& path)
{
    if (path == "/dev/stdout")
        return STDOUT_FILENO;
    if (path == "/dev/stderr")
        return STDERR_FILENO;
    for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!path.starts_with(folder) || path.size() == folder.size())
            continue;
        int fd = -1;
        const char* end = path.data() + path.size();
        const auto [at, ec] = std::from_chars(path.data() + folder.size(), end, fd);
        if (ec == std::errc() && at == end)
            return fd;
        if (ec == std::errc::result_out_of_range && at == end)
            return -1; // a descriptor no process has: none open
    }
    return std::nullopt;
}

// A link's owner and its folder's decide whether to follow it: in a sticky folder that
// everyone may write (the system's temporary folder), another user may have planted it, so
// it is followed only when it belongs to the caller or to the folder's owner. The kernel
// applies the same rule to a shell's ">" (fs.protected_symlinks); a link resolved here must
// keep it too.
void refusePlantedLink(const std::filesystem::path& link, const struct stat& linkStatus, const std::string& path)
{
    struct stat folder = {};
    const std::filesystem::path folderPath = link.has_parent_path() ? link.parent_path() : ".";
    if (::stat(folderPath.c_str(), &folder) != 0)
        failToWrite(path, errno);
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    if (shared && linkStatus.st_uid != ::geteuid() && linkStatus.st_uid != folder.st_uid)
        throw Refusal(shownFileName(path) + ": der Verweis " + shownFileName(link.string()) +
                      " gehört einem anderen Benutzer und liegt in einem Ordner, in den alle schreiben dürfen; "
                      "ihm wird nicht gefolgt, nichts geschrieben");
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Where the file named `path` is: at the end of its chain of symbolic links, so that a
// link stays a link (also one that points nowhere yet), or at the first name of a
// descriptor on the way. Relative links are followed from the link's folder, without
// making the path absolute: its length never matters.
std::filesystem::path linkTarget(const std::string& path)
{
    constexpr int kMaxLinks = 40; // as the system's own limit
    std::filesystem::path target = path;
    struct stat link = {};
    for (int hops = 0; !descriptorNamed(target) && ::lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
         ++hops) {
        refusePlantedLink(target, link, path);
        std::error_code error;
        const std::filesystem::path to = std::filesystem::read_symlink(target, error);
        if (error)
            failToWrite(path, error.value());
        if (hops == kMaxLinks)
            failToWrite(path, ELOOP);
        target = to.is_absolute() ? to : target.parent_path() / to;
    }
    return target;
}

void writeStream(const std::filesystem::path& target, std::string_view bytes, const std::string& path)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        failToWrite(path, errno);
    try {
        writeAll(fd, bytes, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0)
        failToWrite(path, errno);
}

// The folder of `target`, opened: everything else is done relative to it.
class Folder {
public:
    Folder(const std::filesystem::path& target, const std::string& shownPath)
        : fd_(::open(target.has_parent_path() ? target.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ < 0)
            failToWrite(shownPath, errno);
    }
    ~Folder() { ::close(fd_); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// The owner and group of the file being replaced go to its replacement where the process
// may give them (root, or a group of the user's); where it may not, the replacement is
// still written, and the message says so, as install and sed -i do.
void keepOwner(int fd, const struct stat& old, const std::string& shownPath)
{
    struct stat now = {};
    if (::fstat(fd, &now) != 0 || (now.st_uid == old.st_uid && now.st_gid == old.st_gid))
        return;
    if (::fchown(fd, old.st_uid, old.st_gid) == 0)
        return;
    const int err = errno;
    // The group alone, where the owner could not be given.
    const bool groupKept = now.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    const std::string message = std::string(programName()) + ": " + shownFileName(shownPath) + ": " +
                                (groupKept ? "Eigentümer" : "Eigentümer und Gruppe") + " nicht übernommen (" +
                                systemErrorText(err) + ")\n";
    writeStandardError(message);
}

// The new file under a unique name in the target's folder, flushed and renamed over the
// target; the folder's entry is flushed as well, so the output survives a crash right
// after the tool reports success. `existing` is the file replaced, if there is one.
// `shownPath` is the name the user gave.
void replaceAtomically(const std::filesystem::path& target, std::string_view bytes, mode_t mode,
                       const struct stat* existing, const std::string& shownPath)
{
    const Folder folder(target, shownPath);
    const std::string name = target.filename().string();
    TemporaryFile temporary(folder.fd(), target, existing != nullptr, shownPath);
    writeAll(temporary.fd(), bytes, shownPath);
    if (existing)
        keepOwner(temporary.fd(), *existing, shownPath);
    // After the owner: giving a file away clears its set-user and set-group bits.
    if (::fchmod(temporary.fd(), mode) != 0 || ::fsync(temporary.fd()) != 0)
        failToWrite(shownPath, errno);
    if (temporary.close() != 0)
        failToWrite(shownPath, errno);
    if (::renameat(folder.fd(), temporary.name(), folder.fd(), name.c_str()) != 0)
        failToWrite(shownPath, errno);
    temporary.renamed();
    // Folders that cannot be flushed (some file systems) still hold the renamed file.
    if (::fsync(folder.fd()) != 0 && errno != EINVAL)
        failToWrite(shownPath, errno);
}

} // namespace

Written writeOutput(const std::string& path, std::string_view bytes, const std::vector<std::string>& inputs)
{
    if (path == "-") {
        writeStandardOutput(bytes, inputs);
        return Written::Stream;
    }
    const std::filesystem::path target = linkTarget(path);
    if (const std::optional<int> fd = descriptorNamed(target)) {
        struct stat status = {};
        if (::fstat(*fd, &status) != 0)
            failToWrite(path, errno);
        refuseAnInput(path, status, inputs);
        // Open, but not for writing: say so, where the write would only say "not open".
        if (S_ISDIR(status.st_mode))
            failToWrite(path, EISDIR);
        if (const int flags = ::fcntl(*fd, F_GETFL); flags >= 0 && (flags & O_ACCMODE) == O_RDONLY)
            throw Refusal(shownFileName(path) + ": kann nicht geschrieben werden (nur zum Lesen geöffnet)");
        writeAll(*fd, bytes, path);
        return Written::Stream;
    }
    struct stat existing = {};
    if (::stat(target.c_str(), &existing) == 0) {
        refuseAnInput(path, existing, inputs);
        if (S_ISSOCK(existing.st_mode))
            throw Refusal(shownFileName(path) + ": kann nicht geschrieben werden (ist ein Socket)");
        if (!S_ISREG(existing.st_mode)) {
            writeStream(target, bytes, path);
            return Written::Stream;
        }
        replaceAtomically(target, bytes, existing.st_mode & 07777, &existing, path);
        return Written::File;
    }
    if (errno != ENOENT)
        failToWrite(path, errno);
    replaceAtomically(target, bytes, newFileMode(), nullptr, path);
    return Written::File;
}

void writeStandardOutput(std::string_view text, const std::vector<std::string>& inputs)
{
    struct stat output = {};
    if (!inputs.empty() && ::fstat(STDOUT_FILENO, &output) == 0)
        refuseAnInput("Standardausgabe", output, inputs);
    writeAll(STDOUT_FILENO, text, "Standardausgabe");
}

void writeStandardError(std::string_view text)
{
    try {
        writeAll(STDERR_FILENO, text, "Standardfehlerausgabe");
    } catch (const Refusal&) {
        // Nowhere left to say it.
    }
}

} // namespace vemro::io
