// SPDX-License-Identifier: MIT
#include "ui/toolkit/native_metrics.h"

namespace vemro::ui::toolkit {

// Qt's styles here take their sizes from the font's density: nothing to correct.
NativeMetrics NativeMetrics::at(int dotsPerInch)
{
    return {dotsPerInch, std::nullopt, std::nullopt, std::nullopt};
}

} // namespace vemro::ui::toolkit
