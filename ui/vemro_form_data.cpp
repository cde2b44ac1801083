// SPDX-License-Identifier: MIT
#include "form_data.h"
#include "maker.h"

#include <string>

namespace vemro::ui {
namespace {

using K = ControlKind;
using C = TextColour;

// Holds the main window's design as constant tables: the controls with their rectangles and texts,
// and a tab order that refers to them by name. vemroFormLayout() joins both with the window size
// and font into one shared object.
constexpr FontSpec kEuroFont{"MS Sans Serif", 16};
constexpr FontSpec kResultFont{"Arial", 16, true};

// Must stay above kControls, which takes its c_str(): globals in one file are initialised in
// order, so the reverse would read an unconstructed string.
const std::string kStatusText =
    std::string("VEMRO - Programm erstellt vom ") + maker::kName + ", " + maker::kStreet + ", " + maker::kTown;

// Rectangles are left, top, width, height: StatusBar1 starts at 354 and is 19 high, so it ends at
// 373, the form's height.
const ControlSpec kControls[] = {
    {"LeistungCB",
     K::ComboBox,
     {64, 32, 185, 24},
     "§ 16 - Gebäude\n§ 65 - Tragwerksplanung\n§ 78 - Wärmeschutz\n§ 83 - Schallschutz",
     "VEMRO-Tabelle wählen",
     {},
     C::Inherit,
     -1,
     16},
    {"HonorarzoneRG",
     K::RadioGroup,
     {64, 96, 129, 153},
     "Honorarzone\nHonorarzone 1\nHonorarzone 2\nHonorarzone 3\nHonorarzone 4\nHonorarzone 5",
     "Honorarzone wählen",
     {},
     C::Inherit,
     1},
    {"SatzRG",
     K::RadioGroup,
     {248, 96, 129, 153},
     "Satz\nMindestsatz\nViertelsatz\nMittelsatz\nDreiviertelsatz\nVollsatz",
     "Honorarsatz wählen",
     {},
     C::Inherit,
     0},
    {"Label2", K::AutoSizeLabel, {424, 136, 129, 16}, "Anrechenbare Kosten"},
    {"AnKostED", K::Edit, {424, 160, 121, 20}, "", "Anrechenbare Kosten eingeben"},
    {"Label1", K::Label, {560, 160, 17, 20}, "€", "", kEuroFont, C::WindowText},
    {"AnKost2ED", K::ReadOnlyEdit, {424, 200, 121, 24}, "", "Anrechenbare Kosten"},
    {"Label3", K::Label, {560, 200, 17, 20}, "€", "", kEuroFont, C::WindowText},
    // ErgebnisED comes after HonorarL, so it is drawn above the label's long caption.
    {"HonorarL",
     K::AutoSizeLabel,
     {64, 288, 242, 19},
     "Anrechenbare Kosten eingeben",
     "Honoraranzeige (100%)",
     kResultFont,
     C::Blue},
    {"ErgebnisED", K::ReadOnlyEdit, {320, 285, 121, 27}, "", "Honorar (kopierbar)", kResultFont, C::Blue},
    {"StatusBar1", K::StatusBar, {0, 354, 618, 19}, kStatusText.c_str(), "", {}, C::ButtonText},
};

// Each name must match one in kControls, so rename both together.
const char* const kTabOrder[] = {"LeistungCB", "HonorarzoneRG", "SatzRG", "AnKostED", "AnKost2ED", "ErgebnisED"};

} // namespace

const FormLayout& vemroFormLayout()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const FormLayout layout{{618, 373}, "MS Sans Serif", 13, 16, kControls, kTabOrder};
    return layout;
}

} // namespace vemro::ui
