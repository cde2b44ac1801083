// SPDX-License-Identifier: MIT
#include "platform/long_path_windows.h"
#include "platform/wide_text_windows.h"

#include <windows.h>

namespace vemro {

std::wstring longPathName(std::string_view name)
{
    const std::wstring wide = wideText(name);
    const auto marked = [](const std::wstring& n) { return n.starts_with(L"\\\\?\\") || n.starts_with(L"\\\\.\\"); };
    if (wide.empty() || marked(wide))
        return wide;
    // Asked with the length it needs, which grows if the working folder changes meanwhile.
    std::wstring full;
    for (DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr); size > 0;) {
        full.resize(size);
        const DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
        if (length == 0)
            return wide;
        if (length < size) {
            full.resize(length);
            break;
        }
        size = length;
    }
    if (full.empty())
        return wide;
    if (marked(full)) // a device: \\.\NUL
        return full;
    if (full.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

} // namespace vemro
