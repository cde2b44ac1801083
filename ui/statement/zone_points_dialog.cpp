// SPDX-License-Identifier: MIT
#include "ui/statement/zone_points_dialog.h"

#include "fees/outcome_texts.h"
#include "fees/zone_points.h"
#include "ui/statement/form_dialog.h"

#include <QFormLayout>

namespace vemro::ui::statement {

// Builds one spin box per scoring criterion of a building or of interiors and turns the scores
// into a fee zone. Each change of a score runs showSum, which adds up the boxes anew and rewrites
// the sum line; zoneIndex works from the same sum, so no total is stored that could go stale.
ZonePointsDialog::ZonePointsDialog(bool interiors, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ZonePointsDialog"));
    setWindowTitle(interiors ? QStringLiteral("Honorarzone der Innenräume nach Punkten")
                             : QStringLiteral("Honorarzone des Gebäudes nach Punkten"));
    auto* form = new QFormLayout;
    const editions::ZoneCriteria& criteria = editions::zoneCriteria(interiors);
    for (std::size_t i = 0; i < criteria.size(); ++i) {
        auto* spin = new QSpinBox;
        spin->setRange(0, criteria[i].maximum);
        const QString name =
            QString::fromUtf8(criteria[i].name.data(), static_cast<qsizetype>(criteria[i].name.size()));
        spin->setAccessibleName(name);
        spin->setSuffix(QStringLiteral(" von %1").arg(criteria[i].maximum));
        form->addRow(name + QLatin1Char(':'), spin);
        // No score may be set before sumLabel exists below, since showSum writes to it.
        connect(spin, &QSpinBox::valueChanged, this, &ZonePointsDialog::showSum);
        points[i] = spin;
    }
    sumLabel = new QLabel;
    sumLabel->setObjectName(QStringLiteral("sumLabel"));
    form->addRow(QStringLiteral("Summe:"), sumLabel);
    layOutWithOkAndCancel(this, form);
    // The boxes start at 0 without signalling a change, so the first text is written here.
    showSum();
}

int ZonePointsDialog::sum() const
{
    // Reads all six entries of points, so the constructor must have filled each one.
    int total = 0;
    for (const QSpinBox* spin : points)
        total += spin->value();
    return total;
}

int ZonePointsDialog::zoneIndex() const
{
    return editions::zoneForPoints(sum());
}

// The zone index counts from 0, so index 2 picks the third numeral.
void ZonePointsDialog::showSum()
{
    sumLabel->setText(QStringLiteral("%1 Punkte: Honorarzone %2")
                          .arg(sum())
                          .arg(QString::fromUtf8(kZoneNumerals.at(static_cast<std::size_t>(zoneIndex())))));
}

} // namespace vemro::ui::statement
