// SPDX-License-Identifier: MIT
#include "ui/toolkit/tooltip_style.h"

namespace vemro::ui::toolkit {

// Answers one query itself, the tooltip wake-up delay, with kHintShowMs (500), and hands the
// others to the base style unchanged.
int TooltipStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return kHintShowMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace vemro::ui::toolkit
