// SPDX-License-Identifier: MIT
#pragma once

// The program's two forms, laid out as tables for the form builder.

#include "ui/toolkit/form_builder.h"

namespace vemro::ui::forms {

const toolkit::FormLayout& vemroFormLayout();
const toolkit::FormLayout& infoFormLayout();

} // namespace vemro::ui::forms
