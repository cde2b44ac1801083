// SPDX-License-Identifier: MIT
#include "locale/regional_settings_change.h"

#include <QString>

#include <windows.h>

#include <cwchar>

namespace vemro::locale {
namespace {

// Filters native Windows events for a change of regional settings and then reads both separators
// anew from the system, since the message names only the area that changed.
std::string localeInfo(LCTYPE what)
{
    wchar_t text[16] = {};
    const int length = ::GetLocaleInfoW(LOCALE_USER_DEFAULT, what, text, 16);
    // The length counts the closing NUL: 0 is a failure, 1 an empty text.
    if (length <= 1)
        return {};
    return QString::fromWCharArray(text, length - 1).toStdString();
}

} // namespace

std::optional<Separators> changedRegionalSeparators(const QByteArray& eventType, const void* message)
{
    if (eventType != "windows_generic_MSG")
        return std::nullopt;
    const MSG* msg = static_cast<const MSG*>(message);
    // lParam can be null in this message, so it is tested before the text is compared.
    if (msg->message != WM_SETTINGCHANGE || !msg->lParam ||
        std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"intl") != 0)
        return std::nullopt;
    return Separators::fromLocaleStrings(localeInfo(LOCALE_SDECIMAL), localeInfo(LOCALE_STHOUSAND));
}

} // namespace vemro::locale
