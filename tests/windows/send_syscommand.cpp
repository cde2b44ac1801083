// SPDX-License-Identifier: MIT
// A Windows helper of the Wine tests: sends WM_SYSCOMMAND with SC_MAXIMIZE or SC_RESTORE to
// the top-level window of the given caption, as Windows does when the user clicks the
// caption's maximise or restore button. Exit status 1 when there is no such window.
// Usage: send_syscommand maximize|restore CAPTION

#include <windows.h>

#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const WPARAM command = std::strcmp(argv[1], "maximize") == 0 ? SC_MAXIMIZE : SC_RESTORE;
    const HWND window = ::FindWindowA(nullptr, argv[2]);
    if (!window)
        return 1;
    ::SendMessageA(window, WM_SYSCOMMAND, command, 0);
    return 0;
}
