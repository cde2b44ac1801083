// SPDX-License-Identifier: MIT
#include "cli/command_line.h"
#include "platform/wide_text_windows.h"

#include <windows.h>

#include <shellapi.h>

namespace vemro::cli {

std::vector<std::string> commandLineArguments(int, char**)
{
    int count = 0;
    // Null on failure, which the loop condition turns into an empty list. The strings share the
    // array's block, so one LocalFree after copying releases everything.
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; wide && i < count; ++i)
        args.push_back(utf8Text(wide[i]));
    ::LocalFree(wide);
    return args;
}

} // namespace vemro::cli
