// SPDX-License-Identifier: MIT
#pragma once

namespace vemro::ui::toolkit {

// A font as a form asks for it: its family and its character height (the em, in pixels).
struct FontChoice {
    const char* family = nullptr; // none: the form's font
    int pixelSize = 0;
    bool bold = false;
    bool underline = false;
};

} // namespace vemro::ui::toolkit
