// SPDX-License-Identifier: MIT
#pragma once

#include "ui/toolkit/native_metrics.h"

#include <QProxyStyle>

#include <optional>

namespace vemro::ui::toolkit {

// The platform's style as the forms need it.
// - Tooltips come after the pointer has rested half a second; each control with a hint
//   hides its tooltip again after two and a half seconds (kHintHideMs).
// - Check boxes, radio buttons and scroll bars have the size the platform gives its own
//   controls at the screen's density. Qt's Windows styles divide those sizes by the
//   screen's scale, for Qt's scaling of every widget to multiply back; the forms scale
//   themselves with Qt's scaling off, so they would be drawn at their 100 % size.
class ToolkitStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

private:
    // The platform's sizes at the density of the screen `widget` is on.
    const NativeMetrics& nativeMetrics(const QWidget* widget) const;

    // Of the density last asked for: measured once, not at every paint.
    mutable std::optional<NativeMetrics> native_;
};

inline constexpr int kHintShowMs = 500;
inline constexpr int kHintHideMs = 2500;

} // namespace vemro::ui::toolkit
