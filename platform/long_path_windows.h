// SPDX-License-Identifier: MIT
#pragma once

// File names for Windows' wide calls at any length. Only the Windows variants include this.

#include <string>
#include <string_view>

namespace vemro {

// The UTF-8 name `name` as the wide calls take it beyond MAX_PATH (260 characters): made
// absolute, with Windows' own separators, and marked as an extended-length name (\\?\, or
// \\?\UNC\ for a share), which lifts the limit to 32,767 characters whatever the system's
// long-path setting. A device's name (NUL, CON, COM1…) and a name already in one of these
// forms pass as they are; so does a name that Windows cannot make absolute (its own call
// then says why).
std::wstring longPathName(std::string_view name);

} // namespace vemro
