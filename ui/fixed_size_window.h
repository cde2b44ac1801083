// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>

namespace vemro::ui {

// A main window with a fixed single border: its client area (below the menu bar) keeps
// one size and cannot be dragged to another, while minimise and maximise stay available.
// (A fixed-size Qt window loses its maximise button under some window managers, so the
// window stays resizable and snaps back instead.) When maximised, only what the layout
// docks to the edges, the status bar, follows the new size.
class FixedSizeWindow : public QMainWindow {
public:
    using QMainWindow::QMainWindow;

    void setClientSize(const QSize& size);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize normalSize() const;

    QSize clientSize_;
};

} // namespace vemro::ui
