// SPDX-License-Identifier: MIT
#pragma once

#include "ui/toolkit/font_choice.h"
#include "ui/toolkit/screen_density.h"

#include <QFont>

namespace vemro::ui::toolkit {

// A font asked for as Windows asks for one by "character height": the height of its em in
// pixels, not of its whole cell. The cell (ascent + descent, what Windows reports as the
// text height) is larger by the font's internal leading: 16 pixels for MS Sans Serif of
// character height 13, 13 for Tahoma of character height 11.
struct CharacterHeightFont {
    QFont font;
    int cellHeight;
};

// The font of `choice`'s family whose em is `choice.pixelSize` pixels high, bold and underlined as
// it says, and its cell height.
// A scalable font is drawn at that pixel size, and its cell is measured from the font's
// Windows ascent and descent, each rounded to whole pixels. Of a bitmap-only font, the
// strike whose em (its ascent) is nearest that height is taken, the smaller on a tie; where
// no strike's em lies within a pixel of it (a density beyond the font's sizes), or where
// `density` draws no bitmap faces, the family's scalable stand-in
// is taken instead, as Windows draws MS Sans Serif in a scalable sans serif beyond its sizes:
// Tahoma, whose cell is as high for its em.
CharacterHeightFont fontOfCharacterHeight(const FontChoice& choice, const ScreenDensity& density);

} // namespace vemro::ui::toolkit
