// SPDX-License-Identifier: MIT
// A Windows helper of the Wine tests: measures every static text of the first top-level
// window whose caption starts with the given text (an installer's caption changes from page
// to page): those of the page shown, the visible dialog inside it (not the frame's own, such
// as the branding text that is meant to sit on its line), with its own font, wrapped at its own
// width as a static control wraps it, and names each that needs more height than it has.
// Prints one line per text ("ganz" or "abgeschnitten", needed and given height, the text).
// Exit status 1 when a text is cut, 2 when there is no such window.
// Usage: cut_texts CAPTION_START

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

bool anyCut = false;

BOOL CALLBACK measure(HWND control, LPARAM)
{
    wchar_t className[32] = {};
    ::GetClassNameW(control, className, 32);
    if (std::wstring(className) != L"Static" || !::IsWindowVisible(control))
        return TRUE;
    const int length = ::GetWindowTextLengthW(control);
    if (length == 0)
        return TRUE;
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ::GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    RECT client;
    ::GetClientRect(control, &client);
    const HDC dc = ::GetDC(control);
    const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT needed = client;
    ::DrawTextW(dc, text.c_str(), length, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    const bool cut = needed.bottom > client.bottom || needed.right > client.right;
    anyCut = anyCut || cut;
    char utf8[4096] = {};
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), length, utf8, sizeof utf8 - 1, nullptr, nullptr);
    std::printf("%s %ld/%ld %s\n", cut ? "abgeschnitten" : "ganz", needed.bottom, client.bottom, utf8);
    return TRUE;
}

struct Search {
    std::string captionStart;
    HWND found = nullptr;
};

BOOL CALLBACK findWindow(HWND window, LPARAM search)
{
    auto* s = reinterpret_cast<Search*>(search);
    char caption[256] = {};
    ::GetWindowTextA(window, caption, sizeof caption);
    if (::IsWindowVisible(window) && std::string(caption).starts_with(s->captionStart)) {
        s->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    Search search{argv[1]};
    ::EnumWindows(findWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return 2;
    // The page: the visible dialog among the window's children.
    HWND page = nullptr;
    for (HWND child = ::FindWindowExW(search.found, nullptr, L"#32770", nullptr); child;
         child = ::FindWindowExW(search.found, child, L"#32770", nullptr))
        if (::IsWindowVisible(child))
            page = child;
    if (!page)
        return 2;
    ::EnumChildWindows(page, measure, 0);
    std::fflush(stdout);
    return anyCut ? 1 : 0;
}
