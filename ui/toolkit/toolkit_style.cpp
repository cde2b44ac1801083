// SPDX-License-Identifier: MIT
#include "ui/toolkit/toolkit_style.h"
#include "ui/toolkit/screen_density.h"

#include <QGuiApplication>
#include <QWidget>

namespace vemro::ui::toolkit {
namespace {

// An absent size stays absent instead of becoming 0, so pixelMetric can tell "no answer" from a
// width.
std::optional<int> widthOf(const std::optional<QSize>& size)
{
    return size ? std::optional(size->width()) : std::nullopt;
}

std::optional<int> heightOf(const std::optional<QSize>& size)
{
    return size ? std::optional(size->height()) : std::nullopt;
}

} // namespace

int ToolkitStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return kHintShowMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// Sizes the platform reports for the widget's density win over the base style's; check boxes and
// radio buttons are looked up separately, as either may be missing.
int ToolkitStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    std::optional<int> native;
    switch (metric) {
    case PM_IndicatorWidth:
        native = widthOf(nativeMetrics(widget).checkBox);
        break;
    case PM_IndicatorHeight:
        native = heightOf(nativeMetrics(widget).checkBox);
        break;
    case PM_ExclusiveIndicatorWidth:
        native = widthOf(nativeMetrics(widget).radioButton);
        break;
    case PM_ExclusiveIndicatorHeight:
        native = heightOf(nativeMetrics(widget).radioButton);
        break;
    case PM_ScrollBarExtent:
        native = nativeMetrics(widget).scrollBarExtent;
        break;
    default:
        break;
    }
    // Empty for a metric not listed above as well as for a size the platform did not give: both
    // fall through to the base style.
    return native ? *native : QProxyStyle::pixelMetric(metric, option, widget);
}

const NativeMetrics& ToolkitStyle::nativeMetrics(const QWidget* widget) const
{
    // Styles may be asked without a widget, so the primary screen stands in; with no screen at all
    // the density is 96.
    const QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const int dotsPerInch = screen ? ScreenDensity::of(*screen).dotsPerInch : ScreenDensity{}.dotsPerInch;
    // Keeps the answer for one density only: going from 96 to 144 dpi asks the platform again and
    // overwrites what earlier returned references point to.
    if (!native_ || native_->dotsPerInch != dotsPerInch)
        native_ = NativeMetrics::at(dotsPerInch);
    return *native_;
}

} // namespace vemro::ui::toolkit
