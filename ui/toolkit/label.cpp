// SPDX-License-Identifier: MIT
#include "ui/toolkit/label.h"

#include <QMouseEvent>

namespace vemro::ui::toolkit {

Label::Label(bool autoSize, QWidget* parent) : QLabel(parent), autoSize_(autoSize)
{
}

void Label::setCaption(const QString& caption)
{
    // The same caption again changes nothing; measuring it would cost more than the whole
    // recalculation that sets it.
    if (caption == text())
        return;
    setText(caption);
    if (autoSize_)
        resize(sizeHint());
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace vemro::ui::toolkit
