// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

#include <optional>

namespace vemro::ui::toolkit {

// The sizes the platform gives its own check boxes, radio buttons and scroll bars at a
// density, in pixels; none where the platform's style scales its own (Qt's styles on Linux
// scale theirs with the font's density) or where the platform cannot say.
struct NativeMetrics {
    int dotsPerInch = 96;
    std::optional<QSize> checkBox;    // of the visual style in use; none for classic controls
    std::optional<QSize> radioButton; // likewise
    std::optional<int> scrollBarExtent;

    static NativeMetrics at(int dotsPerInch);
};

} // namespace vemro::ui::toolkit
