// SPDX-License-Identifier: MIT
#include "io/write_failure.h"
#include "io/quoted_text.h"
#include "io/refusal.h"
#include "platform/system_error_text.h"

namespace vemro::io {

// Builds the message for an output that cannot be written and throws it as a Refusal, with control
// characters in the path escaped by shownFileName.
void failToWrite(const std::string& path, unsigned long systemError)
{
    throw Refusal(shownFileName(path) + ": kann nicht geschrieben werden (" + systemErrorText(systemError) + ")");
}

} // namespace vemro::io
