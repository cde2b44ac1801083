// SPDX-License-Identifier: MIT
#pragma once

// The fee zone of a building or of interiors by points, as a help where it is in doubt: each
// criterion scored up to its maximum, their sum and the zone it gives, taken into the window
// with OK.

#include <QDialog>
#include <QLabel>
#include <QSpinBox>

#include <array>

namespace vemro::ui::statement {

class ZonePointsDialog : public QDialog {
    Q_OBJECT
public:
    ZonePointsDialog(bool interiors, QWidget* parent);

    // The zone's item index (0 for zone I) the points give.
    int zoneIndex() const;

    std::array<QSpinBox*, 6> points{};
    QLabel* sumLabel;

private:
    int sum() const;
    void showSum();
};

} // namespace vemro::ui::statement
