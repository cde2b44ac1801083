// SPDX-License-Identifier: MIT
#include "form_scale.h"
#include "character_height_font.h"

#include <algorithm>

namespace vemro::ui {
namespace {

// Turns layout measures into screen pixels. The form's font height is first converted from 96 dots
// per inch to the actual density; the cell height measured in that font, over the reference
// height, then scales positions, sizes and fonts through mulDiv.
constexpr int kLayoutDotsPerInch = 96;

} // namespace

int mulDiv(int value, int numerator, int denominator)
{
    // The 64-bit product cannot overflow. Division truncates towards zero, so half the positive
    // denominator is added away from it: 11 × 120 / 96 gives (1320 + 48) / 96 = 14, and -11 gives
    // -14.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

FormScale FormScale::forFormFont(const QString& family, int characterHeight, int referenceHeight, int dotsPerInch)
{
    const int atDensity = mulDiv(characterHeight, dotsPerInch, kLayoutDotsPerInch);
    return FormScale(fontOfCharacterHeight(family, atDensity).cellHeight, referenceHeight);
}

QFont FormScale::formFont(const QString& family, int characterHeight, int dotsPerInch)
{
    return fontOfCharacterHeight(family, mulDiv(characterHeight, dotsPerInch, kLayoutDotsPerInch)).font;
}

int FormScale::operator()(int value) const
{
    return mulDiv(value, measured_, reference_);
}

QRect FormScale::operator()(const QRect& r) const
{
    return QRect((*this)(r.x()), (*this)(r.y()), (*this)(r.width()), (*this)(r.height()));
}

QSize FormScale::operator()(const QSize& s) const
{
    return QSize((*this)(s.width()), (*this)(s.height()));
}

QFont FormScale::font(const QString& family, int pixels, bool bold, bool underline) const
{
    // A small size can round to 0, which is no valid pixel size for a font; hence at least 1.
    return fontOfCharacterHeight(family, std::max(1, (*this)(pixels)), bold, underline).font;
}

} // namespace vemro::ui
