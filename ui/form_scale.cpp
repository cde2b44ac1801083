// SPDX-License-Identifier: MIT
#include "form_scale.h"

#include <QFontMetrics>

namespace vemro::ui {

FormScale FormScale::forFormFont(const QString& family, int pixelSize, int referenceHeight)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    return FormScale(QFontMetrics(font).height(), referenceHeight);
}

int FormScale::operator()(int value) const
{
    // Rounded like MulDiv, halves away from zero.
    const long long product = static_cast<long long>(value) * measured_;
    const long long half = reference_ / 2;
    return static_cast<int>(product >= 0 ? (product + half) / reference_ : (product - half) / reference_);
}

QRect FormScale::operator()(const QRect& r) const
{
    return QRect((*this)(r.x()), (*this)(r.y()), (*this)(r.width()), (*this)(r.height()));
}

QSize FormScale::operator()(const QSize& s) const
{
    return QSize((*this)(s.width()), (*this)(s.height()));
}

QFont FormScale::font(const QString& family, int pixelSize, bool bold, bool underline) const
{
    QFont f(family);
    f.setPixelSize(std::max(1, (*this)(pixelSize)));
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

} // namespace vemro::ui
