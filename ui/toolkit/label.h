// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace vemro::ui::toolkit {

// A label of fixed size, or one that sizes itself to its caption; a click on it is an event.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(bool autoSize, QWidget* parent);

    // Sets the text and, for a self-sizing label, fits the label to it.
    void setCaption(const QString& caption);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool autoSize_;
};

} // namespace vemro::ui::toolkit
