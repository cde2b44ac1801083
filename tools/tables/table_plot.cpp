// SPDX-License-Identifier: MIT
#include "tools/tables/table_plot.h"
#include "fees/outcome_texts.h"
#include "fees/sections.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace vemro::tools {
namespace {

// Draws a set of fee tables as one SVG document, held as a string. The outer function writes the
// frame and the caption and has each section's panel append its own group to the same stream. A
// panel goes over its table first to gather the logarithmic ranges of costs and fees, and only
// then places grid, curves and dots, because every position is derived from those ranges. Values
// without a usable logarithm are kept out of the ranges, interrupt the curves and are counted for
// a note.
constexpr double kPanelWidth = 480, kPanelHeight = 340;
constexpr double kLeft = 70, kRight = 20, kTop = 40, kBottom = 45; // margins inside a panel
// Indexed by zone number minus one, so a table shape may have at most five zones.
constexpr std::array<const char*, 5> kZoneColours = {"#1f77b4", "#2ca02c", "#d62728", "#9467bd", "#ff7f0e"};

// Coordinates with one decimal, independent of the locale.
std::string num(double v)
{
    // Ample for positions within the picture, such as "960.0"; the conversion's error code is not
    // examined, so callers must pass values of ordinary size.
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1).ptr);
}

std::string powerOfTen(int exponent)
{
    // Strings rather than characters, since each superscript takes several bytes in UTF-8. An
    // exponent of -12 gives "10⁻¹²".
    static const char* const superscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = "10";
    for (char c : std::to_string(exponent))
        text += c == '-' ? "⁻" : superscripts[c - '0'];
    return text;
}

bool plottable(double v)
{
    // NaN and the infinities fail the first test, zero and negative numbers the second.
    return std::isfinite(v) && v > 0;
}

struct Range {
    // The bounds start crossed, so the first accepted value sets both, and a range that accepted
    // nothing is recognised by low still exceeding high.
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void add(double v)
    {
        if (plottable(v)) {
            low = std::min(low, std::log10(v));
            high = std::max(high, std::log10(v));
        }
    }
    bool empty() const { return low > high; }
    // Whole decades around the values.
    int first() const { return static_cast<int>(std::floor(low)); }
    // Needs a range that is not empty, as first() does: an infinity cannot be converted to int.
    // Values from 25,000 to 25,000,000 give decades 4 to 8. If every value is 1,000, floor and
    // ceiling are both 3 and the end is raised to 4, so the axis never has zero width to divide
    // by.
    int last() const { return std::max(first() + 1, static_cast<int>(std::ceil(high))); }
};

void panel(std::ostringstream& svg, const Section& section, const FeeTable& table, double x0, double y0)
{
    const TableShape& shape = kTableShapes[static_cast<std::size_t>(section.tabNr - 1)];
    Range costs, fees;
    int leftOut = 0; // values a logarithmic axis cannot show
    // Column 0 holds the costs; the fees of all zones share one range, so their curves can be
    // compared on the same axis.
    for (int r = 0; r < shape.rows; ++r)
        for (int c = 0; c < shape.values; ++c) {
            (c == 0 ? costs : fees).add(table[r][c]);
            // Counts cells, not rows: an unusable cost adds one, although it removes that row's
            // point from every curve.
            leftOut += plottable(table[r][c]) ? 0 : 1;
        }
    svg << "<g>\n<text x=\"" << num(x0 + kPanelWidth / 2) << "\" y=\"" << num(y0 + 24)
        << "\" text-anchor=\"middle\" font-size=\"16\" font-weight=\"bold\">" << section.name << " (Tabelle "
        << section.tabNr << ")</text>\n";
    const double left = x0 + kLeft, right = x0 + kPanelWidth - kRight;
    const double top = y0 + kTop, bottom = y0 + kPanelHeight - kBottom;
    svg << "<rect x=\"" << num(left) << "\" y=\"" << num(top) << "\" width=\"" << num(right - left) << "\" height=\""
        << num(bottom - top) << "\" fill=\"none\" stroke=\"#444\"/>\n";
    // Must come before any use of the position functions, which need both ranges filled. The group
    // is closed here because the function returns early.
    if (costs.empty() || fees.empty()) {
        svg << "<text x=\"" << num((left + right) / 2) << "\" y=\"" << num((top + bottom) / 2)
            << "\" text-anchor=\"middle\" font-size=\"13\">keine positiven Werte</text>\n</g>\n";
        return;
    }
    // Positions from the decimal logarithm, clamped to the panel. Decades are placed by
    // their exponent: 10^e itself may lie outside the range of a double.
    const auto xAt = [&](double decade) {
        // With x0 = 0 and decades 4 to 8, the frame spans 70 to 460; a cost of 1,000,000 has
        // decade 6 and lands at 70 + 2/4 * 390 = 265.
        return std::clamp(left + (decade - costs.first()) / (costs.last() - costs.first()) * (right - left), left,
                          right);
    };
    const auto yAt = [&](double decade) {
        // Subtracted from the bottom edge because y grows downwards in SVG, so higher fees appear
        // further up.
        return std::clamp(bottom - (decade - fees.first()) / (fees.last() - fees.first()) * (bottom - top), top,
                          bottom);
    };
    // These two take plain values, not exponents; callers check plottable() first.
    const auto x = [&](double v) { return xAt(std::log10(v)); };
    const auto y = [&](double v) { return yAt(std::log10(v)); };
    for (int e = costs.first(); e <= costs.last(); ++e) {
        const double gx = xAt(e);
        svg << "<line x1=\"" << num(gx) << "\" y1=\"" << num(top) << "\" x2=\"" << num(gx) << "\" y2=\"" << num(bottom)
            << "\" stroke=\"#ddd\"/>\n<text x=\"" << num(gx) << "\" y=\"" << num(bottom + 18)
            << "\" text-anchor=\"middle\" font-size=\"12\">" << powerOfTen(e) << "</text>\n";
    }
    for (int e = fees.first(); e <= fees.last(); ++e) {
        const double gy = yAt(e);
        svg << "<line x1=\"" << num(left) << "\" y1=\"" << num(gy) << "\" x2=\"" << num(right) << "\" y2=\"" << num(gy)
            << "\" stroke=\"#ddd\"/>\n<text x=\"" << num(left - 6) << "\" y=\"" << num(gy + 4)
            << "\" text-anchor=\"end\" font-size=\"12\">" << powerOfTen(e) << "</text>\n";
    }
    svg << "<text x=\"" << num((left + right) / 2) << "\" y=\"" << num(bottom + 36)
        << "\" text-anchor=\"middle\" font-size=\"12\">Anrechenbare Kosten in €</text>\n<text x=\"" << num(x0 + 16)
        << "\" y=\"" << num((top + bottom) / 2) << "\" text-anchor=\"middle\" font-size=\"12\" transform=\"rotate(-90 "
        << num(x0 + 16) << ' ' << num((top + bottom) / 2) << ")\">Honorar in €</text>\n";

    for (int z = 1; z <= shape.zones(); ++z) {
        const char* colour = kZoneColours[static_cast<std::size_t>(z - 1)];
        // Each zone owns two neighbouring columns after the costs, minimum then maximum: zone 3
        // uses columns 5 and 6. The even column is the dashed one.
        for (int c : {2 * z - 1, 2 * z}) {
            svg << "<path fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"1.5\""
                << (c == 2 * z ? " stroke-dasharray=\"5 3\"" : "") << " d=\"";
            // False means the next usable point opens a new subpath with "M" instead of joining by
            // "L". If only the third of five rows is unusable, the path reads M L M L, leaving a
            // gap rather than a line across the missing row.
            bool drawing = false;
            for (int r = 0; r < shape.rows; ++r) {
                const double cost = table[r][0], fee = table[r][c];
                if (!plottable(cost) || !plottable(fee)) {
                    drawing = false;
                    continue;
                }
                svg << (drawing ? " L" : " M") << num(x(cost)) << ',' << num(y(fee));
                drawing = true;
            }
            svg << "\"/>\n";
            // A second pass, since the path element has to be finished before circles can be
            // written. The dots also show a point isolated between two gaps, which has no line
            // segment of its own.
            for (int r = 0; r < shape.rows; ++r)
                if (plottable(table[r][0]) && plottable(table[r][c]))
                    svg << "<circle cx=\"" << num(x(table[r][0])) << "\" cy=\"" << num(y(table[r][c]))
                        << "\" r=\"2\" fill=\"" << colour << "\"/>\n";
        }
        svg << "<text x=\"" << num(left + 10) << "\" y=\"" << num(top + 16 * z) << "\" font-size=\"12\" fill=\""
            << colour << "\">Honorarzone " << kZoneNumerals[static_cast<std::size_t>(z - 1)] << "</text>\n";
    }
    if (leftOut > 0)
        svg << "<text x=\"" << num(right - 6) << "\" y=\"" << num(bottom - 8)
            << "\" text-anchor=\"end\" font-size=\"11\">" << leftOut << (leftOut == 1 ? " Wert" : " Werte")
            << " nicht gezeigt (null, negativ, unendlich oder NaN)</text>\n";
    svg << "</g>\n";
}

} // namespace

std::string plotTablesSvg(const TableStore& store)
{
    std::ostringstream svg;
    // Room for two by two panels, plus 30 units at the bottom for the caption.
    const double width = 2 * kPanelWidth, height = 2 * kPanelHeight + 30;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
        << num(width) << "\" height=\"" << num(height) << "\" viewBox=\"0 0 " << num(width) << ' ' << num(height)
        << "\" font-family=\"sans-serif\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        const Section& s = kSections[i];
        // The table is picked by the section's number, while the position in kSections decides
        // only the place: left to right, then down. Index 3 goes to (480, 340).
        panel(svg, s, store[static_cast<std::size_t>(s.tabNr - 1)], (i % 2) * kPanelWidth, (i / 2) * kPanelHeight);
    }
    svg << "<text x=\"" << num(width / 2) << "\" y=\"" << num(height - 10)
        << "\" text-anchor=\"middle\" font-size=\"12\">Mindestsatz durchgezogen, Vollsatz gestrichelt; ein Punkt je "
           "Tabellenzeile</text>\n</svg>\n";
    return svg.str();
}

} // namespace vemro::tools
