// SPDX-License-Identifier: MIT
#include "windows_fonts.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <vector>

namespace vemro::ui {
namespace {

// Debian's fonts-wine installs these outside fontconfig's folders.
constexpr const char* kFontFolder = "/usr/share/wine/fonts/";
constexpr const char* kFontFiles[] = {"ms_sans_serif.ttf", "tahoma.ttf", "tahomabd.ttf"};

const FcChar8* fcText(const std::string& s)
{
    return reinterpret_cast<const FcChar8*>(s.c_str());
}

// fontconfig describes a bitmap-only font file in one pattern that lists all its
// strikes' pixel sizes, and Qt reads only the first of them: MS Sans Serif would then be
// its 8-point face at every size. One more pattern per further strike, with that strike's
// size alone, makes every strike a size of its own.
void addOnePatternPerStrike(FcConfig* config, const std::string& file)
{
    int faces = 0;
    FcPattern* scanned = FcFreeTypeQuery(fcText(file), 0, nullptr, &faces);
    if (!scanned)
        return;
    FcBool scalable = FcTrue;
    FcPatternGetBool(scanned, FC_SCALABLE, 0, &scalable);
    std::vector<double> sizes;
    FcValue value;
    for (int i = 0; FcPatternGet(scanned, FC_PIXEL_SIZE, i, &value) == FcResultMatch; ++i)
        if (value.type == FcTypeDouble)
            sizes.push_back(value.u.d);
    FcFontSet* appFonts = FcConfigGetFonts(config, FcSetApplication);
    for (std::size_t i = 1; !scalable && appFonts && i < sizes.size(); ++i) {
        FcPattern* strike = FcPatternDuplicate(scanned);
        FcPatternDel(strike, FC_PIXEL_SIZE);
        FcPatternAddDouble(strike, FC_PIXEL_SIZE, sizes[i]);
        if (!FcFontSetAdd(appFonts, strike))
            FcPatternDestroy(strike);
    }
    FcPatternDestroy(scanned);
}

} // namespace

void registerWindowsFonts()
{
    FcConfig* config = FcConfigGetCurrent();
    for (const char* name : kFontFiles) {
        const std::string file = std::string(kFontFolder) + name;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            continue;
        // The file itself brings its first strike (or its outlines).
        if (FcConfigAppFontAddFile(config, fcText(file)))
            addOnePatternPerStrike(config, file);
    }
}

} // namespace vemro::ui
