// SPDX-License-Identifier: MIT
#pragma once

// Text for Windows' wide calls, whose wchar_t holds UTF-16: the program's UTF-8 names and
// messages converted on their way in and out. Only the Windows variants include this.

#include "platform/utf8.h"

#include <string>
#include <string_view>

namespace vemro {

inline std::wstring wideText(std::string_view utf8)
{
    const std::u16string units = utf16FromUtf8(utf8);
    return std::wstring(units.begin(), units.end());
}

inline std::string utf8Text(std::wstring_view wide)
{
    return utf8FromUtf16(std::u16string(wide.begin(), wide.end()));
}

} // namespace vemro
