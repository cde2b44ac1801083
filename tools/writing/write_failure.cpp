// SPDX-License-Identifier: MIT
#include "tools/writing/write_failure.h"
#include "fees/system_error_text.h"
#include "tools/quoted_text.h"
#include "tools/tool_error.h"

namespace vemro::tools {

// Joins the displayed file name and the text for `systemError` into one ToolError; control never
// returns to the caller.
void failToWrite(const std::string& path, unsigned long systemError)
{
    throw ToolError(shownFileName(path) + ": kann nicht geschrieben werden (" + systemErrorText(systemError) + ")");
}

} // namespace vemro::tools
