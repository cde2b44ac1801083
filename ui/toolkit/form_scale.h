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
    // `bitmapsAllowed`: whether bitmap faces may be drawn (not where the device pixel ratio
    // is other than 1, see fontOfCharacterHeight).
    FormScale(int measured, int reference, bool bitmapsAllowed = true)
        : measured_(measured), reference_(reference), bitmapsAllowed_(bitmapsAllowed)
    {
    }

    // The form's font, `family` of `characterHeight` pixels at 96 dpi, at the density of a
    // screen of `dotsPerInch` and `devicePixelRatio`, with its cell height.
    static CharacterHeightFont formFont(const QString& family, int characterHeight, int dotsPerInch,
                                        double devicePixelRatio = 1);
    // That font, and the scale of a form with it, laid out where the font's cell was
    // `referenceHeight` pixels high.
    struct FormFont;
    static FormFont forFormFont(const QString& family, int characterHeight, int referenceHeight, int dotsPerInch,
                                double devicePixelRatio = 1);

    // value × measured ÷ reference, rounded to the nearest pixel.
    int operator()(int value) const;
    QRect operator()(const QRect& r) const;
    QSize operator()(const QSize& s) const;
    // A font of character height `pixels` (at 96 dpi) at the form's scale.
    QFont font(const QString& family, int pixels, bool bold = false, bool underline = false) const;

private:
    int measured_;
    int reference_;
    bool bitmapsAllowed_;
};

struct FormScale::FormFont {
    QFont font;
    FormScale scale;
};

} // namespace vemro::ui::toolkit
