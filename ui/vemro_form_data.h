// SPDX-License-Identifier: MIT
#pragma once

#include "form_data.h"

namespace vemro::ui::vemro_form {

// The main window as laid out for 96 pixels per inch.
inline constexpr QSize kClientSize{618, 373};
inline constexpr char kFontFamily[] = "MS Sans Serif";
inline constexpr int kFontPixels = 13;
// Height of the text "0" in the form's font when it was laid out.
inline constexpr int kReferenceTextHeight = 16;

std::span<const ControlSpec> controls();
std::span<const char* const> tabOrder();

} // namespace vemro::ui::vemro_form
