// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace vemro::ui::toolkit {

// Around a modal display: afterwards the window that was active before, and the control
// that had its focus, come back (not every platform does this by itself).
class RestoreActivation {
public:
    RestoreActivation() : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}
    ~RestoreActivation()
    {
        if (!window_)
            return;
        window_->activateWindow();
        if (focus_ && focus_->window() == window_)
            focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
    RestoreActivation(const RestoreActivation&) = delete;
    RestoreActivation& operator=(const RestoreActivation&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

} // namespace vemro::ui::toolkit
