// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace vemro::ui {

// The scaling of a form laid out for 96 pixels per inch. Qt's device-independent pixels
// already scale the form's font to the screen's density; when the height of the text "0"
// in that font still differs from the height the form was laid out with, every position,
// size and font of the form is scaled by measured / reference.
class FormScale {
public:
    FormScale(int measured, int reference) : measured_(measured), reference_(reference) {}

    // The scale for a form whose font is `family` at `pixelSize` pixels and that was laid
    // out where "0" was `referenceHeight` pixels high in that font.
    static FormScale forFormFont(const QString& family, int pixelSize, int referenceHeight);

    int measured() const { return measured_; }

    // value × measured ÷ reference, rounded to the nearest pixel.
    int operator()(int value) const;
    QRect operator()(const QRect& r) const;
    QSize operator()(const QSize& s) const;
    // A font of `pixelSize` pixels at the form's scale.
    QFont font(const QString& family, int pixelSize, bool bold = false, bool underline = false) const;

private:
    int measured_;
    int reference_;
};

} // namespace vemro::ui
