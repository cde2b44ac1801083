// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace vemro::ui::toolkit {

// Tooltips come after the pointer has rested half a second; each control with a hint
// hides its tooltip again after two and a half seconds (kHintHideMs).
class TooltipStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

inline constexpr int kHintShowMs = 500;
inline constexpr int kHintHideMs = 2500;

} // namespace vemro::ui::toolkit
