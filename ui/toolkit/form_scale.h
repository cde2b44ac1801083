// SPDX-License-Identifier: MIT
#pragma once

#include "ui/toolkit/character_height_font.h"

#include <QFont>
#include <QRect>
#include <QSize>

namespace vemro::ui::toolkit {

// The scaling of a form laid out for 96 pixels per inch. The form's font, given by its
// character height (em height) at 96 dpi, is first scaled to the screen's density; when
// the cell height of that font (the height Windows reports for the text "0") then differs
// from the one the form was laid out with, every position, size and font of the form is
// scaled by measured / reference.
class FormScale {
public:
    // `density`: the screen's, whose faces the form's fonts are drawn in.
    FormScale(int measured, int reference, const ScreenDensity& density)
        : measured_(measured), reference_(reference), density_(density)
    {
    }

    // The form's font, `family` of `characterHeight` pixels at 96 dpi, at the screen's
    // density, with its cell height.
    static CharacterHeightFont formFont(const char* family, int characterHeight, const ScreenDensity& density);
    // That font, and the scale of a form with it, laid out where the font's cell was
    // `referenceHeight` pixels high.
    struct FormFont;
    static FormFont forFormFont(const char* family, int characterHeight, int referenceHeight,
                                const ScreenDensity& density);

    // value × measured ÷ reference, rounded to the nearest pixel.
    int operator()(int value) const;
    QRect operator()(const QRect& r) const;
    QSize operator()(const QSize& s) const;
    // The font of `choice` (its character height at 96 dpi) at the form's scale.
    QFont font(const FontChoice& choice) const;

private:
    int measured_;
    int reference_;
    ScreenDensity density_;
};

struct FormScale::FormFont {
    QFont font;
    FormScale scale;
};

} // namespace vemro::ui::toolkit
