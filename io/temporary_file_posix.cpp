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
#include <unistd.h>
#include <vector>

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

// The signals whose default ends the program and that come from outside it: those a user, a
// shell, a timer or a reader gone sends, and the real-time ones. A fault's signal (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS) is left to its default and the
// sanitizers. SIGXFSZ is not among them: while the file is written it is ignored, so that a
// file-size limit fails the write (EFBIG) with a message instead of ending the program.
const std::vector<int>& endingSignals()
{
    static const std::vector<int> signals = [] {
        std::vector<int> s = {SIGHUP,  SIGINT,    SIGQUIT, SIGTERM, SIGPIPE, SIGUSR1, SIGUSR2,
                              SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,   SIGPWR};
#ifdef SIGSTKFLT
        s.push_back(SIGSTKFLT);
#endif
        for (int r = SIGRTMIN; r <= SIGRTMAX; ++r)
            s.push_back(r);
        return s;
    }();
    return signals;
}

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
    sigset_t ending, previous;
    sigemptyset(&ending);
    for (const int s : endingSignals())
        sigaddset(&ending, s);
    ::sigprocmask(SIG_BLOCK, &ending, &previous);
    // A signal the caller ignores (nohup, trap '' HUP) stays ignored: it ends nothing, and
    // the write the user protected goes on. While the handler runs, the other ending signals
    // wait, so that two of them cannot both remove the file and raise.
    struct sigaction action = {};
    action.sa_handler = removeTemporaryAndEnd;
    action.sa_mask = ending;
    for (const int s : endingSignals()) {
        ::sigaction(s, nullptr, &previousActions_.at(static_cast<std::size_t>(s)));
        if (previousActions_[static_cast<std::size_t>(s)].sa_handler != SIG_IGN)
            ::sigaction(s, &action, nullptr);
    }
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previousActions_.at(SIGXFSZ));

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
    for (const int s : endingSignals())
        ::sigaction(s, &previousActions_[static_cast<std::size_t>(s)], nullptr);
    ::sigaction(SIGXFSZ, &previousActions_[SIGXFSZ], nullptr);
}
} // namespace vemro::io
