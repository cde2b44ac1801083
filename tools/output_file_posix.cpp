// SPDX-License-Identifier: MIT
#include "tools/output_file.h"
#include "tools/quoted_text.h"
#include "tools/system_error_text.h"
#include "tools/tool_error.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace vemro::tools {
namespace {

[[noreturn]] void fail(const std::string& path, int err)
{
    throw ToolError(shownFileName(path) + ": kann nicht geschrieben werden (" + systemErrorText(err) + ")");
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
            throw ToolError(shownFileName(path) + ": ist zugleich die Eingabe " + shownFileName(input) +
                            "; nichts geschrieben");
    }
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Where the file named `path` is: at the end of its chain of symbolic links, so that a
// link stays a link (also one that points nowhere yet). Relative links are followed from
// the link's folder, without making the path absolute: its length never matters.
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

// The temporary file of a replacement under way, which a signal that ends the tool (an
// interrupt, a hang-up, a termination, a reader gone) removes before the tool ends.
int gTemporaryFolder = -1;
char gTemporaryName[32];
volatile std::sig_atomic_t gTemporaryExists = 0;
constexpr std::array kEndingSignals = {SIGHUP, SIGINT, SIGTERM, SIGPIPE};

extern "C" void removeTemporaryAndEnd(int signal)
{
    if (gTemporaryExists)
        ::unlinkat(gTemporaryFolder, gTemporaryName, 0);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Creates the temporary file under a new random name in `folder` and keeps it removable
// by the signals for as long as it lives; the signals are held back while it is created,
// so that none falls between its creation and its registration.
class TemporaryFile {
public:
    TemporaryFile(int folder, const std::string& shownPath)
    {
        sigset_t ending, previous;
        sigemptyset(&ending);
        for (const int s : kEndingSignals)
            sigaddset(&ending, s);
        ::sigprocmask(SIG_BLOCK, &ending, &previous);
        struct sigaction action {};
        action.sa_handler = removeTemporaryAndEnd;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
            ::sigaction(kEndingSignals[i], &action, &previousActions_[i]);

        static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        static constexpr std::string_view kPrefix = ".vemro-data-"; // then six random letters
        static_assert(kPrefix.size() + 6 < sizeof gTemporaryName);
        kPrefix.copy(gTemporaryName, kPrefix.size());
        gTemporaryName[kPrefix.size() + 6] = '\0';
        std::random_device random;
        int err = EEXIST;
        for (int attempt = 0; attempt < 100 && fd_ < 0 && err == EEXIST; ++attempt) {
            for (std::size_t i = kPrefix.size(); i < kPrefix.size() + 6; ++i)
                gTemporaryName[i] = kLetters[random() % (sizeof kLetters - 1)];
            fd_ = ::openat(folder, gTemporaryName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
            err = errno;
        }
        gTemporaryFolder = folder;
        gTemporaryExists = fd_ >= 0;
        ::sigprocmask(SIG_SETMASK, &previous, nullptr);
        if (fd_ < 0) {
            restoreSignals();
            fail(shownPath, err);
        }
    }
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (gTemporaryExists)
            ::unlinkat(gTemporaryFolder, gTemporaryName, 0);
        gTemporaryExists = 0;
        restoreSignals();
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const char* name() const { return gTemporaryName; }
    // Closes the file; an error of the close is the write's.
    int close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }
    // The file has taken the output's name: nothing left to remove.
    void renamed() { gTemporaryExists = 0; }

private:
    void restoreSignals()
    {
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
            ::sigaction(kEndingSignals[i], &previousActions_[i], nullptr);
    }

    int fd_ = -1;
    std::array<struct sigaction, kEndingSignals.size()> previousActions_{};
};

// The folder of `target`, opened: everything else is done relative to it.
class Folder {
public:
    Folder(const std::filesystem::path& target, const std::string& shownPath)
        : fd_(::open(target.has_parent_path() ? target.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ < 0)
            fail(shownPath, errno);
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
    struct stat now {};
    if (::fstat(fd, &now) != 0 || (now.st_uid == old.st_uid && now.st_gid == old.st_gid))
        return;
    if (::fchown(fd, old.st_uid, old.st_gid) == 0)
        return;
    const int err = errno;
    // The group alone, where the owner could not be given.
    const bool groupKept = now.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    const std::string message = "vemro-data: " + shownFileName(shownPath) + ": " +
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
    TemporaryFile temporary(folder.fd(), shownPath);
    writeAll(temporary.fd(), bytes, shownPath);
    if (existing)
        keepOwner(temporary.fd(), *existing, shownPath);
    // After the owner: giving a file away clears its set-user and set-group bits.
    if (::fchmod(temporary.fd(), mode) != 0 || ::fsync(temporary.fd()) != 0)
        fail(shownPath, errno);
    if (temporary.close() != 0)
        fail(shownPath, errno);
    if (::renameat(folder.fd(), temporary.name(), folder.fd(), name.c_str()) != 0)
        fail(shownPath, errno);
    temporary.renamed();
    // Folders that cannot be flushed (some file systems) still hold the renamed file.
    if (::fsync(folder.fd()) != 0 && errno != EINVAL)
        fail(shownPath, errno);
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
        replaceAtomically(linkTarget(path), bytes, existing.st_mode & 07777, &existing, path);
        return;
    }
    if (errno != ENOENT)
        fail(path, errno);
    replaceAtomically(linkTarget(path), bytes, newFileMode(), nullptr, path);
}

void writeStandardOutput(std::string_view text)
{
    writeAll(STDOUT_FILENO, text, "Standardausgabe");
}

void writeStandardError(std::string_view text)
{
    try {
        writeAll(STDERR_FILENO, text, "Standardfehlerausgabe");
    } catch (const ToolError&) {
        // Nowhere left to say it.
    }
}

} // namespace vemro::tools
