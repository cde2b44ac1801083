// SPDX-License-Identifier: MIT
#pragma once

#include <QScreen>

namespace vemro::ui::toolkit {

// The density of the screen a form is shown on, taken once where the form is built.
struct ScreenDensity {
    int dotsPerInch = 96; // logical
    double devicePixelRatio = 1;

    // A bitmap face's pixels would be device pixels where the ratio is not 1, not the
    // window's: there its scalable stand-in is drawn.
    bool bitmapFacesDrawable() const { return devicePixelRatio == 1; }

    static ScreenDensity of(const QScreen& screen)
    {
        return {qRound(screen.logicalDotsPerInchY()), screen.devicePixelRatio()};
    }
};

} // namespace vemro::ui::toolkit
