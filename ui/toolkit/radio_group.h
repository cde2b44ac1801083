// SPDX-License-Identifier: MIT
#pragma once

#include "ui/toolkit/form_scale.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

namespace vemro::ui::toolkit {

// A captioned group of radio items in one column. `clicked` fires whenever another item
// becomes selected, by the mouse, the arrow keys or setItemIndex from code, and not for a
// click on the item that is already selected.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    // Items stand 26 pixels apart, the first 18 below the top edge and 8 from the left
    // (before scaling). `itemIndex` is the start selection; it raises no event.
    RadioGroup(const QString& name, const QString& caption, const QStringList& items, int itemIndex,
               const QRect& designGeometry, const FormScale& scale, QWidget* parent);

    int itemIndex() const { return buttons_.checkedId(); }
    void setItemIndex(int index);
    QRadioButton* item(int index) const { return static_cast<QRadioButton*>(buttons_.button(index)); }
    int itemCount() const { return static_cast<int>(buttons_.buttons().size()); }

signals:
    void clicked();

private:
    void updateTabStop();

    QButtonGroup buttons_;
};

} // namespace vemro::ui::toolkit
