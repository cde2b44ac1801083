// SPDX-License-Identifier: MIT
#include "ui/toolkit/character_height_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>

#include <cmath>
#include <cstdlib>

namespace vemro::ui::toolkit {
namespace {

// The caller has checked that the table holds the two bytes.
quint16 bigEndian16(const QByteArray& table, int offset)
{
    return static_cast<quint16>(static_cast<uchar>(table.at(offset)) << 8 | static_cast<uchar>(table.at(offset + 1)));
}

// ascent + descent as Windows reports them for a TrueType font: usWinAscent and
// usWinDescent of the OS/2 table, scaled to the em, each rounded. Fonts without the
// tables are measured by the toolkit.
int scalableCellHeight(const QFont& font, int characterHeight)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    constexpr int kWinDescentEnd = 78, kUnitsPerEmEnd = 20;
    if (os2.size() < kWinDescentEnd || head.size() < kUnitsPerEmEnd)
        return QFontMetrics(font).height();
    const double unitsPerEm = bigEndian16(head, 18);
    if (unitsPerEm <= 0)
        return QFontMetrics(font).height();
    const double ascent = bigEndian16(os2, 74) * characterHeight / unitsPerEm;
    const double descent = bigEndian16(os2, 76) * characterHeight / unitsPerEm;
    return static_cast<int>(std::lround(ascent) + std::lround(descent));
}

QFont atPixelSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

// A bitmap strike whose em is this near the height asked for is drawn as it is.
constexpr int kNearStrike = 1;
// The scalable family that stands in for the bitmap-only ones.
constexpr char kScalableStandIn[] = "Tahoma";

} // namespace

CharacterHeightFont fontOfCharacterHeight(const FontChoice& choice, const ScreenDensity& density)
{
    const QString family = QString::fromUtf8(choice.family);
    const int characterHeight = choice.pixelSize;
    // The stand-in, in the same style; it is scalable, and drawn at any density.
    const auto standIn = [&] {
        return fontOfCharacterHeight({kScalableStandIn, characterHeight, choice.bold, choice.underline}, density);
    };
    QFont font(family);
    font.setBold(choice.bold);
    font.setUnderline(choice.underline);
    font.setPixelSize(characterHeight);
    // Each pixel size asked for loads the strike that answers it, so an installed family is
    // looked up in the font database rather than by asking for a font at some size.
    bool scalable = false;
    if (!QFontDatabase::styles(family).isEmpty()) {
        scalable = QFontDatabase::isSmoothlyScalable(family);
    } else {
        const QFontInfo info(font); // the family that stands in for it
        scalable = QFontDatabase::isSmoothlyScalable(info.family(), info.styleName());
    }
    if (scalable)
        return {font, scalableCellHeight(font, characterHeight)};
    if (!density.bitmapFacesDrawable() && family != QLatin1String(kScalableStandIn))
        return standIn();

    // A bitmap font's strikes: the toolkit answers each pixel size with the nearest
    // strike. A strike's cell is at least its em, and its internal leading less than half
    // its em, so the strikes of interest answer sizes from the height to 1.5 times it.
    // They are tried from the largest down: the larger strikes are the ones a form uses
    // (its font and the larger captions), the smaller ones would be loaded only to be
    // measured. Of equally near strikes the smaller one is taken.
    QFont best = font;
    int bestDistance = -1;
    for (int size = characterHeight + characterHeight / 2 + 1; size >= characterHeight; --size) {
        const QFont candidate = atPixelSize(font, size);
        const int distance = std::abs(QFontMetrics(candidate).ascent() - characterHeight);
        if (bestDistance < 0 || distance <= bestDistance) {
            best = atPixelSize(font, QFontInfo(candidate).pixelSize());
            bestDistance = distance;
        }
        if (distance == 0)
            break;
    }
    if (bestDistance > kNearStrike && family != QLatin1String(kScalableStandIn))
        return standIn();
    return {best, QFontMetrics(best).height()};
}

} // namespace vemro::ui::toolkit
