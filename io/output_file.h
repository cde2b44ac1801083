// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vemro::io {

// Writes `bytes` where the user asked for them, raising Refusal with the system's reason
// (in German) when that fails.
//
// "-" is standard output. A regular file, or a symbolic link to one, is replaced
// atomically: the new contents go to a file of a unique name created in the target's
// folder, which is flushed to the disk and renamed over the target, and the folder is
// flushed too; the old file's permission bits are kept, and its owner and group where the
// process may set them (else a warning says so), a new file gets the usual ones. A signal
// that ends the tool meanwhile removes the new file. Everything happens relative to the
// target's folder, however deep it lies. A link keeps pointing where it did. Anything else that exists (a device, a
// FIFO) is written as a stream. An output that is the same file as one of `inputs` ("-" is
// standard input), whatever names lead to it, is refused before anything is written; a
// terminal (a character device) may be input and output at once.
// Says where the bytes went: into a file, written new or replaced, or into a stream
// (standard output, a descriptor, a device, a FIFO, a pipe) whose reader has them.
enum class Written { File, Stream };
Written writeOutput(const std::string& path, std::string_view bytes, const std::vector<std::string>& inputs = {});

// Writes `text` to standard output and makes sure it arrived there; refuses, before anything
// is written, a standard output that is the same file as one of `inputs`, as writeOutput
// does. Text is UTF-8; on Windows a console gets it as UTF-16, which it shows in any code
// page.
void writeStandardOutput(std::string_view text, const std::vector<std::string>& inputs = {});

// Writes `text` to standard error, as far as that goes (a message has nowhere else to go).
void writeStandardError(std::string_view text);

} // namespace vemro::io
