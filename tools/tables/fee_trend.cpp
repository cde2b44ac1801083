// SPDX-License-Identifier: MIT
#include "tools/tables/fee_trend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace vemro::tools {
namespace {

// From one row to the next, a fee grows by its costs' factor to a power within these bounds
// (its elasticity): the samples have 0.56 to 0.9, the published rows 0.38 to 1.01, both with
// the whole-euro rounding. A step may leave the bounds by this much, as a logarithm, before
// it counts: a short step's rounding moves its elasticity much.
constexpr double kLowestElasticity = 0.25;
constexpr double kHighestElasticity = 1.5;
constexpr double kStepTolerance = 0.05;
// How far, as a logarithm, a row's value may lie off the line through its two neighbours:
// the published rows bend by up to 0.04 where their elasticity turns; a lost digit moves a
// value by 0.69 (a factor of two) or more. Neighbours with a row left out between them span
// more of the curve, which bends more from their line: the tolerance grows with the rows
// they span (the law's six-row Wärmeschutz tables, a row left out, bend by 0.26).
constexpr double kBendTolerance = 0.25;
// A step that does not rise outweighs any bend, so that order is mended first.
constexpr double kFallPenalty = 10;

// How much the kept points break the shape: the steps that fall or leave the elasticity's
// bounds, and the rows that leave the line through their neighbours, each by how far beyond
// its tolerance; and, to choose between ways that mend it equally, how far the rows bend at
// all.
struct Breakage {
    double beyond = 0;
    double bend = 0;
    bool operator<(const Breakage& other) const
    {
        return std::pair(beyond, bend) < std::pair(other.beyond, other.bend);
    }
};

Breakage breakage(const std::vector<LogPoint>& points, const std::vector<bool>& left)
{
    std::vector<const LogPoint*> kept;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!left[i])
            kept.push_back(&points[i]);
    Breakage sum;
    for (std::size_t i = 1; i < kept.size(); ++i) {
        const double dx = kept[i]->x - kept[i - 1]->x, dy = kept[i]->y - kept[i - 1]->y;
        if (!(dx > 0) || !(dy > 0)) {
            sum.beyond += kFallPenalty + std::abs(dx) + std::abs(dy);
            continue;
        }
        const double elasticity = dy / dx;
        sum.beyond += std::max({0.0, (kLowestElasticity - elasticity) * dx - kStepTolerance,
                                (elasticity - kHighestElasticity) * dx - kStepTolerance});
    }
    for (std::size_t i = 1; i + 1 < kept.size(); ++i) {
        const LogPoint &a = *kept[i - 1], &b = *kept[i], &c = *kept[i + 1];
        if (!(c.x > a.x))
            continue; // counted as a fall above
        const double bend = std::abs(b.y - (a.y + (c.y - a.y) * (b.x - a.x) / (c.x - a.x)));
        const double tolerance = kBendTolerance * (c.row - a.row) / 2;
        sum.beyond += std::max(0.0, bend - tolerance);
        sum.bend += bend;
    }
    return sum;
}

// The two rows of `sound` around `row`, or the two nearest on its one side. By row, not by
// costs: a row's costs may be the very value that is wrong.
std::pair<const LogPoint*, const LogPoint*> neighbours(const std::vector<LogPoint>& sound, int row)
{
    const auto above = std::find_if(sound.begin(), sound.end(), [row](const LogPoint& p) { return p.row > row; });
    std::size_t i = static_cast<std::size_t>(above - sound.begin());
    i = std::clamp<std::size_t>(i, 1, sound.size() - 1);
    return {&sound[i - 1], &sound[i]};
}

} // namespace

std::vector<int> rowsOffTrend(const std::vector<LogPoint>& points)
{
    std::vector<int> rows;
    std::vector<bool> left(points.size(), false);
    Breakage now = breakage(points, left);
    for (std::size_t keptCount = points.size(); now.beyond > 0 && keptCount > 2; --keptCount) {
        // Of equally good choices the later row: a repeated row is the second one.
        std::size_t best = points.size();
        Breakage bestBreakage = now;
        for (std::size_t i = points.size(); i-- > 0;) {
            if (left[i])
                continue;
            left[i] = true;
            const Breakage without = breakage(points, left);
            left[i] = false;
            if (without < bestBreakage) {
                best = i;
                bestBreakage = without;
            }
        }
        if (best == points.size() || !(bestBreakage.beyond < now.beyond))
            break; // no one row mends it; the order check after this names what is left
        left[best] = true;
        now = bestBreakage;
        rows.push_back(points[best].row);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

double valueAt(const std::vector<LogPoint>& sound, int row, double x)
{
    const auto [a, b] = neighbours(sound, row);
    return a->y + (b->y - a->y) * (x - a->x) / (b->x - a->x);
}

double costsAt(const std::vector<LogPoint>& sound, int row, double y)
{
    const auto [a, b] = neighbours(sound, row);
    return a->x + (y - a->y) * (b->x - a->x) / (b->y - a->y);
}

} // namespace vemro::tools
