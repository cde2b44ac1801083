// SPDX-License-Identifier: MIT
#include "ui/toolkit/bevel.h"

#include <QPainter>

namespace vemro::ui::toolkit {

// Draws the outline as four lines in two passes, dark before light.
void Bevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int right = width() - 1, bottom = height() - 1;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    // Drawn second, so the light colour takes the top-right and bottom-left pixels, which both
    // passes cover.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
}

} // namespace vemro::ui::toolkit
