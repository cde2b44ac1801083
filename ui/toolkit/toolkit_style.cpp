// SPDX-License-Identifier: MIT
#include "ui/toolkit/toolkit_style.h"
#include "ui/toolkit/screen_density.h"

#include <QGuiApplication>
#include <QWidget>

namespace vemro::ui::toolkit {
namespace {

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

int ToolkitStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (const std::optional<int> native = nativeMetric(metric, widget))
        return *native;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

std::optional<int> ToolkitStyle::nativeMetric(PixelMetric metric, const QWidget* widget) const
{
    if (metric != PM_IndicatorWidth && metric != PM_IndicatorHeight && metric != PM_ExclusiveIndicatorWidth &&
        metric != PM_ExclusiveIndicatorHeight && metric != PM_ScrollBarExtent)
        return std::nullopt;
    const QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const int dotsPerInch = ScreenDensity::of(*screen).dotsPerInch;
    if (!native_ || native_->dotsPerInch != dotsPerInch)
        native_ = NativeMetrics::at(dotsPerInch);
    switch (metric) {
    case PM_IndicatorWidth:
        return widthOf(native_->checkBox);
    case PM_IndicatorHeight:
        return heightOf(native_->checkBox);
    case PM_ExclusiveIndicatorWidth:
        return widthOf(native_->radioButton);
    case PM_ExclusiveIndicatorHeight:
        return heightOf(native_->radioButton);
    default:
        return native_->scrollBarExtent;
    }
}

} // namespace vemro::ui::toolkit
