// SPDX-License-Identifier: MIT
#include "windows_events.h"

#include <QWidget>

#include <windows.h>

#include <cwchar>

namespace vemro::ui {
namespace {

// Translates the start request into a Qt show call and a regional settings message into new
// separators. For the latter, the event is first filtered, then both separators are read from the
// user's locale through localeInfo, which gives an empty string on failure.
std::string localeInfo(LCTYPE what)
{
    wchar_t text[16] = {};
    const int length = ::GetLocaleInfoW(LOCALE_USER_DEFAULT, what, text, 16);
    // The length includes the terminating null: 0 means failure, 1 an empty text, and "," gives 2.
    if (length <= 1)
        return {};
    return QString::fromWCharArray(text, length - 1).toStdString();
}

} // namespace

void showAsStarted(QWidget* mainWindow)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    ::GetStartupInfoW(&startup);
    if (startup.dwFlags & STARTF_USESHOWWINDOW) {
        if (startup.wShowWindow == SW_SHOWMAXIMIZED) {
            mainWindow->showMaximized();
            return;
        }
        if (startup.wShowWindow == SW_SHOWMINNOACTIVE) {
            mainWindow->showMinimized();
            return;
        }
    }
    mainWindow->show();
}

std::optional<Separators> changedRegionalSeparators(const QByteArray& eventType, const void* message)
{
    if (eventType != "windows_generic_MSG")
        return std::nullopt;
    const MSG* msg = static_cast<const MSG*>(message);
    // lParam can be null for other setting changes, so it is tested before the comparison.
    if (msg->message != WM_SETTINGCHANGE || !msg->lParam ||
        std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"intl") != 0)
        return std::nullopt;
    return Separators::fromLocaleStrings(localeInfo(LOCALE_SDECIMAL), localeInfo(LOCALE_STHOUSAND));
}

} // namespace vemro::ui
