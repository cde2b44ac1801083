// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <filesystem>
#include <signal.h>
#include <string>

namespace vemro::io {

// The new file of a replacement under way: created under a new random name
// (".vemro-data-" and six letters) in the folder of the output, and removed when it is
// destroyed before it took the output's name, also by a signal from outside that ends the
// tool meanwhile (an interrupt, a hang-up, a termination, a reader gone, a timer, a user's
// signal, a real-time one) unless the caller ignores that signal; a file-size limit's signal
// is ignored while it lives, so that the write fails instead. The signals are held back while it is created, so that
// none falls between its creation and its registration.
class TemporaryFile {
public:
    // In `folder`, the open folder of `target`; `replacing`: the output exists. Raises
    // Refusal with the reason, which names the folder where it forbids a new file (the
    // output itself may be writable, but without a new file beside it, it cannot be
    // replaced safely). `shownPath` is the name the user gave.
    TemporaryFile(int folder, const std::filesystem::path& target, bool replacing, const std::string& shownPath);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const char* name() const;
    // Closes the file; an error of the close is the write's.
    int close();
    // The file has taken the output's name: nothing left to remove.
    void renamed();

private:
    void restoreSignals();

    int fd_ = -1;
    std::array<struct sigaction, NSIG> previousActions_{}; // by signal, of those it handles
};

} // namespace vemro::io
