// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace vemro::ui::toolkit {

// A lowered box outline one pixel wide along the widget's bounds: top and left edges in the
// button-shadow colour, bottom and right edges in the button-highlight colour; not filled.
class Bevel : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vemro::ui::toolkit
