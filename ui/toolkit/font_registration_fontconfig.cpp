// SPDX-License-Identifier: MIT
#include "ui/toolkit/font_registration.h"

#include <fontconfig/fontconfig.h>

#include <QLoggingCategory>

#include <filesystem>
#include <string>
#include <vector>

namespace vemro::ui::toolkit {
namespace {

// Debian's fonts-wine installs these outside fontconfig's folders.
constexpr const char* kFontFolder = "/usr/share/wine/fonts/";
constexpr const char* kFontFiles[] = {"ms_sans_serif.ttf", "tahoma.ttf", "tahomabd.ttf"};

// fontconfig describes a bitmap-only font file in one pattern that lists all its
// strikes' pixel sizes, and Qt reads only the first of them: MS Sans Serif would then be
// its 8-point face at every size. One more pattern per further strike, with that strike's
// size alone, makes every strike a size of its own. `added` is the pattern fontconfig
// made of the file, which stays in the set with the first strike.
void addOnePatternPerStrike(FcFontSet* appFonts, const FcPattern* added)
{
    FcBool scalable = FcTrue;
    FcPatternGetBool(added, FC_SCALABLE, 0, &scalable);
    if (scalable)
        return;
    std::vector<double> sizes;
    FcValue value;
    for (int i = 0; FcPatternGet(added, FC_PIXEL_SIZE, i, &value) == FcResultMatch; ++i)
        if (value.type == FcTypeDouble)
            sizes.push_back(value.u.d);
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        FcPattern* strike = FcPatternDuplicate(added);
        FcPatternDel(strike, FC_PIXEL_SIZE);
        FcPatternAddDouble(strike, FC_PIXEL_SIZE, sizes[i]);
        if (!FcFontSetAdd(appFonts, strike))
            FcPatternDestroy(strike);
    }
}

// Why a form is drawn in a fallback font: QT_LOGGING_RULES="vemro.fonts.info=true".
Q_LOGGING_CATEGORY(lcFonts, "vemro.fonts", QtWarningMsg)

} // namespace

void registerWindowsFonts()
{
    FcConfig* config = FcConfigGetCurrent();
    for (const char* name : kFontFiles) {
        const std::string file = std::string(kFontFolder) + name;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            qCInfo(lcFonts, "%s is missing: the system's fallback stands in", file.c_str());
            continue;
        }
        const FcFontSet* before = FcConfigGetFonts(config, FcSetApplication);
        const int known = before ? before->nfont : 0;
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()))) {
            qCInfo(lcFonts, "fontconfig could not register %s: the system's fallback stands in", file.c_str());
            continue;
        }
        qCInfo(lcFonts, "registered %s", file.c_str());
        // The patterns fontconfig just read from the file, without reading it again.
        FcFontSet* appFonts = FcConfigGetFonts(config, FcSetApplication);
        const int added = appFonts->nfont;
        for (int i = known; i < added; ++i)
            addOnePatternPerStrike(appFonts, appFonts->fonts[i]);
    }
}

} // namespace vemro::ui::toolkit
