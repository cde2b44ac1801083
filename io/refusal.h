// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

namespace vemro::io {

// Outside input or output a program cannot use: a file, an argument, an option; the text names
// it and why (the file and, where it helps, the line).
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vemro::io
