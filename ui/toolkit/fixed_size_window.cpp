// SPDX-License-Identifier: MIT
#include "ui/toolkit/fixed_size_window.h"

#include <QMenuBar>
#include <QResizeEvent>
#include <QWindow>

namespace vemro::ui::toolkit {
namespace {

constexpr int kRestoreIntervalMs = 100;
// Two seconds of asking: longer than a pause in a drag, short enough for an idle program.
constexpr int kMaxRefusals = 20;

} // namespace

FixedSizeWindow::FixedSizeWindow()
{
    restoreTimer_.setInterval(kRestoreIntervalMs);
    connect(&restoreTimer_, &QTimer::timeout, this, &FixedSizeWindow::restoreSize);
}

void FixedSizeWindow::setClientSize(const QSize& size)
{
    // The menu bar keeps the height it asks for: the layout would otherwise give it another
    // once the window is shown (on Windows one pixel more), and take it from the client.
    if (QWidget* menu = menuWidget())
        menu->setFixedHeight(menu->sizeHint().height());
    clientSize_ = size;
    resize(normalSize());
}

QSize FixedSizeWindow::normalSize() const
{
    // The menu bar's height was fixed by setClientSize.
    const int menuHeight = menuWidget() ? menuWidget()->maximumHeight() : 0;
    return QSize(clientSize_.width(), clientSize_.height() + menuHeight);
}

bool FixedSizeWindow::sizedBySystem() const
{
    return windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}

void FixedSizeWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!sizedBySystem() && clientSize_.isValid() && event->size() != normalSize()) {
        if (event->size() != refusedSize_) {
            refusedSize_ = event->size();
            refusals_ = 0;
        }
        // Not at once: a window manager, and Windows under Wine, send a maximised window
        // its new size before its new state, and an immediate snap-back would undo the
        // maximising. The timer asks only while the window is still in the normal state.
        if (refusals_ < kMaxRefusals && !restoreTimer_.isActive())
            restoreTimer_.start();
    }
}

void FixedSizeWindow::restoreSize()
{
    // The window system's idea of the size, not the one last asked for.
    QWindow* window = windowHandle();
    if (sizedBySystem() || !window || window->size() == normalSize()) {
        restoreTimer_.stop();
        refusedSize_ = QSize();
        refusals_ = 0;
        return;
    }
    if (window->size() != refusedSize_) {
        refusedSize_ = window->size();
        refusals_ = 0;
    }
    if (++refusals_ >= kMaxRefusals) {
        restoreTimer_.stop();
        return;
    }
    window->resize(normalSize());
}

} // namespace vemro::ui::toolkit
