// SPDX-License-Identifier: MIT
#include "ui/toolkit/native_metrics.h"

#include <algorithm>

#include <windows.h>
// The theme interface needs windows.h first.
#include <uxtheme.h>
#include <vssym32.h>

namespace vemro::ui::toolkit {
namespace {

// The button class's theme at a density. OpenThemeDataForDpi is Windows 10's (every
// Windows Qt 6 runs on) but missing from MinGW's import library: looked up by name.
HTHEME openButtonTheme(UINT dotsPerInch)
{
    using OpenThemeDataForDpi = HTHEME(WINAPI*)(HWND, LPCWSTR, UINT);
    const HMODULE uxtheme = ::GetModuleHandleW(L"uxtheme.dll");
    const FARPROC proc = uxtheme ? ::GetProcAddress(uxtheme, "OpenThemeDataForDpi") : nullptr;
    if (!proc)
        return nullptr;
    const auto open = reinterpret_cast<OpenThemeDataForDpi>(reinterpret_cast<void (*)()>(proc));
    return open(nullptr, L"BUTTON", dotsPerInch);
}

std::optional<QSize> partSize(HTHEME theme, int part, int state)
{
    SIZE size{};
    if (FAILED(::GetThemePartSize(theme, nullptr, part, state, nullptr, TS_TRUE, &size)) || size.cx <= 0 ||
        size.cy <= 0)
        return std::nullopt;
    return QSize(size.cx, size.cy);
}

} // namespace

NativeMetrics NativeMetrics::at(int dotsPerInch)
{
    NativeMetrics metrics{dotsPerInch, std::nullopt, std::nullopt, std::nullopt};
    const UINT dpi = static_cast<UINT>(dotsPerInch);
    NONCLIENTMETRICSW nonClient{};
    nonClient.cbSize = sizeof nonClient;
    if (::SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof nonClient, &nonClient, 0, dpi))
        metrics.scrollBarExtent = std::max(nonClient.iScrollWidth, nonClient.iScrollHeight);
    // Classic controls (no visual style) are drawn by Qt at the font's density already.
    if (::IsThemeActive() && ::IsAppThemed()) {
        if (const HTHEME theme = openButtonTheme(dpi)) {
            metrics.checkBox = partSize(theme, BP_CHECKBOX, CBS_UNCHECKEDNORMAL);
            metrics.radioButton = partSize(theme, BP_RADIOBUTTON, RBS_UNCHECKEDNORMAL);
            ::CloseThemeData(theme);
        }
    }
    return metrics;
}

} // namespace vemro::ui::toolkit
