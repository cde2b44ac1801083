// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

namespace vemro::tools {

// Input the data tool cannot use; the text names the file and, where it helps, the line.
class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vemro::tools
