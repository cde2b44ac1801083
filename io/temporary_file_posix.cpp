// SPDX-License-Identifier: MIT
#include "io/temporary_file_posix.h"
#include "io/program_name.h"
#include "io/quoted_text.h"
#include "io/refusal.h"
#include "io/write_failure.h"
#include "platform/system_error_text.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <tuple>
#include <unistd.h>

namespace vemro::io {
namespace {

// The file beside `target` cannot be made. Where the folder forbids it, the message says so.
[[noreturn]] void failBeside(const std::filesystem::path& target, bool replacing, const std::string& path, int err)
{
    if (err != EACCES && err != EPERM)
        failToWrite(path, err);
    const std::string folder =
        target.has_parent_path() ? "der Ordner " + shownFileName(target.parent_path().string()) : "der aktuelle Ordner";
    throw Refusal(shownFileName(path) +
                  (replacing ? ": kann nicht sicher ersetzt werden: " : ": kann nicht geschrieben werden: ") + folder +
                  " erlaubt keine neue Datei (" + systemErrorText(err) + ")");
}

// The temporary file of a replacement under way, which a signal that ends the tool removes
// before the tool ends.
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

} // namespace

TemporaryFile::TemporaryFile(int folder, const std::filesystem::path& target, bool replacing,
                             const std::string& shownPath)
{
    static_assert(kEndingSignals.size() == std::tuple_size_v<decltype(previousActions_)>);
    sigset_t ending, previous;
    sigemptyset(&ending);
    for (const int s : kEndingSignals)
        sigaddset(&ending, s);
    ::sigprocmask(SIG_BLOCK, &ending, &previous);
    // A signal the caller ignores (nohup, trap '' HUP) stays ignored: it ends nothing, and
    // the write the user protected goes on. While the handler runs, the other ending signals
    // wait, so that two of them cannot both remove the file and raise.
    struct sigaction action = {};
    action.sa_handler = removeTemporaryAndEnd;
    action.sa_mask = ending;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        ::sigaction(kEndingSignals[i], nullptr, &previousActions_[i]);
        if (previousActions_[i].sa_handler != SIG_IGN)
            ::sigaction(kEndingSignals[i], &action, nullptr);
    }

    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // ".vemro-data-", then six random letters (the program's name is at most 16 long).
    const std::string prefix = "." + std::string(programName()) + "-";
    static_assert(1 + 16 + 1 + 6 < sizeof gTemporaryName);
    prefix.copy(gTemporaryName, prefix.size());
    gTemporaryName[prefix.size() + 6] = '\0';
    std::random_device random;
    int err = EEXIST;
    for (int attempt = 0; attempt < 100 && fd_ < 0 && err == EEXIST; ++attempt) {
        for (std::size_t i = prefix.size(); i < prefix.size() + 6; ++i)
            gTemporaryName[i] = kLetters[random() % (sizeof kLetters - 1)];
        fd_ = ::openat(folder, gTemporaryName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        err = errno;
    }
    gTemporaryFolder = folder;
    gTemporaryExists = fd_ >= 0;
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    if (fd_ < 0) {
        restoreSignals();
        failBeside(target, replacing, shownPath, err);
    }
}

TemporaryFile::~TemporaryFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (gTemporaryExists)
        ::unlinkat(gTemporaryFolder, gTemporaryName, 0);
    gTemporaryExists = 0;
    restoreSignals();
}

const char* TemporaryFile::name() const
{
    return gTemporaryName;
}

int TemporaryFile::close()
{
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
}

void TemporaryFile::renamed()
{
    gTemporaryExists = 0;
}

void TemporaryFile::restoreSignals()
{
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        ::sigaction(kEndingSignals[i], &previousActions_[i], nullptr);
}
} // namespace vemro::io
