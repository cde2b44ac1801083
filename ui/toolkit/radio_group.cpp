// SPDX-License-Identifier: MIT
#include "ui/toolkit/radio_group.h"

namespace vemro::ui::toolkit {
namespace {
constexpr int kItemLeft = 8;
constexpr int kFirstItemTop = 18;
constexpr int kItemHeight = 26;
} // namespace

RadioGroup::RadioGroup(const QString& name, const QString& caption, const QStringList& items, int itemIndex,
                       const QRect& designGeometry, const FormScale& scale, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(this)
{
    setObjectName(name);
    setGeometry(scale(designGeometry));
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        button->setGeometry(scale(
            QRect(kItemLeft, kFirstItemTop + i * kItemHeight, designGeometry.width() - 2 * kItemLeft, kItemHeight)));
        buttons_.addButton(button, i);
    }
    setItemIndex(itemIndex);
    updateTabStop();
    // Connected after the start selection, so that it raises no event.
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (!checked)
            return;
        updateTabStop();
        emit clicked();
    });
}

void RadioGroup::updateTabStop()
{
    // The Tab key enters the group at its selected item and leaves it from there; the
    // arrow keys move between the items.
    for (QAbstractButton* button : buttons_.buttons())
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* button = buttons_.button(index))
        button->setChecked(true);
}

} // namespace vemro::ui::toolkit
