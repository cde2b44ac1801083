// SPDX-License-Identifier: MIT
#pragma once

#include "form_data.h"

namespace vemro::ui::info_form {

// The info window as laid out for 96 pixels per inch.
inline constexpr QSize kClientSize{430, 268};
inline constexpr char kFontFamily[] = "Tahoma";
inline constexpr int kFontPixels = 11;
// Height of the text "0" in the form's font when it was laid out.
inline constexpr int kReferenceTextHeight = 13;

std::span<const ControlSpec> controls();
std::span<const char* const> tabOrder();

} // namespace vemro::ui::info_form
