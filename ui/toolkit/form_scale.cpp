// SPDX-License-Identifier: MIT
#include "ui/toolkit/form_scale.h"

#include <algorithm>

namespace vemro::ui::toolkit {
namespace {

constexpr int kLayoutDotsPerInch = 96;

// value × numerator ÷ denominator, rounded like Windows' MulDiv: halves away from zero.
int mulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

} // namespace

CharacterHeightFont FormScale::formFont(const QString& family, int characterHeight, int dotsPerInch,
                                        double devicePixelRatio)
{
    return fontOfCharacterHeight(family, mulDiv(characterHeight, dotsPerInch, kLayoutDotsPerInch), false, false,
                                 devicePixelRatio == 1);
}

FormScale::FormFont FormScale::forFormFont(const QString& family, int characterHeight, int referenceHeight,
                                           int dotsPerInch, double devicePixelRatio)
{
    const CharacterHeightFont font = formFont(family, characterHeight, dotsPerInch, devicePixelRatio);
    return {font.font, FormScale(font.cellHeight, referenceHeight, devicePixelRatio == 1)};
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
    return fontOfCharacterHeight(family, std::max(1, (*this)(pixels)), bold, underline, bitmapsAllowed_).font;
}

} // namespace vemro::ui::toolkit
