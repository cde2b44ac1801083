// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <QTimer>

namespace vemro::ui::toolkit {

// A main window with a fixed single border: its client area (below the menu bar) keeps
// one size and cannot be dragged to another, while minimise and maximise stay available.
// (A window of fixed size loses its maximise button under window managers such as
// Openbox, so the window stays resizable for the window manager and comes back to its
// size after any resize other than maximising.) When maximised, only what the layout
// docks to the edges, the status bar, follows the new size.
class FixedSizeWindow : public QMainWindow {
public:
    FixedSizeWindow();

    void setClientSize(const QSize& size);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize normalSize() const;
    bool sizedBySystem() const;
    // Asks for the normal size until the window has it, from a little after the resize on
    // (when a maximising's new state has arrived too). While the user drags the border,
    // the window manager ignores the request; the next one after the drag takes. A window
    // manager that keeps the window at one other size (a tiling one) has the last word:
    // after a few refusals of the same size the window stops asking, until the size changes.
    void restoreSize();

    QSize clientSize_;
    QTimer restoreTimer_;
    QSize refusedSize_;
    int refusals_ = 0;
};

} // namespace vemro::ui::toolkit
