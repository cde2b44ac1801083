// SPDX-License-Identifier: MIT
#include "ui/toolkit/form_scale.h"

#include <algorithm>

namespace vemro::ui::toolkit {
namespace {

constexpr int kLayoutDotsPerInch = 96;

// value × numerator ÷ denominator, rounded like Windows' MulDiv: halves away from zero.
int mulDiv(int value, int numerator, int denominator)
{
    // Widened before multiplying, so the product cannot overflow an int.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    // Integer division truncates toward zero, so the half takes the product's sign: 11 × 144 ÷ 96
    // = 16.5 gives 17, and -11 gives -17.
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

} // namespace

CharacterHeightFont FormScale::formFont(const char* family, int characterHeight, const ScreenDensity& density)
{
    return fontOfCharacterHeight({family, mulDiv(characterHeight, density.dotsPerInch, kLayoutDotsPerInch)}, density);
}

FormScale::FormFont FormScale::forFormFont(const char* family, int characterHeight, int referenceHeight,
                                           const ScreenDensity& density)
{
    const CharacterHeightFont font = formFont(family, characterHeight, density);
    // The cell is measured at the screen's density, so measured / reference already includes that
    // density; multiplying by it again would scale twice.
    return {font.font, FormScale(font.cellHeight, referenceHeight, density)};
}

int FormScale::operator()(int value) const
{
    return mulDiv(value, measured_, reference_);
}

QRect FormScale::operator()(const QRect& r) const
{
    // Width and height are rounded apart from the position, so equally sized controls stay equal
    // wherever they sit.
    return QRect((*this)(r.x()), (*this)(r.y()), (*this)(r.width()), (*this)(r.height()));
}

QSize FormScale::operator()(const QSize& s) const
{
    return QSize((*this)(s.width()), (*this)(s.height()));
}

QFont FormScale::font(const FontChoice& choice) const
{
    FontChoice scaled = choice;
    // Qt accepts only pixel sizes above zero, and a FontChoice's default size is 0.
    scaled.pixelSize = std::max(1, (*this)(choice.pixelSize));
    return fontOfCharacterHeight(scaled, density_).font;
}

} // namespace vemro::ui::toolkit
