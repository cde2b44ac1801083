// SPDX-License-Identifier: MIT
#include "fixed_size_window.h"

#include <QMenuBar>
#include <QResizeEvent>

namespace vemro::ui {

// Keeps the window at the client size plus the menu bar's height. Any other size is corrected from
// resizeEvent, whose own resize ends the correction once the sizes match.
void FixedSizeWindow::setClientSize(const QSize& size)
{
    clientSize_ = size;
    resize(normalSize());
}

QSize FixedSizeWindow::normalSize() const
{
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    return QSize(clientSize_.width(), clientSize_.height() + menuHeight);
}

void FixedSizeWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Maximised, full-screen and minimised sizes belong to the window system; correcting them
    // would undo those states.
    const bool sizedBySystem = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
    if (!sizedBySystem && clientSize_.isValid() && event->size() != normalSize())
        resize(normalSize());
}

} // namespace vemro::ui
