// SPDX-License-Identifier: MIT
#include "fees/outcome_texts.h"
#include "fees/sections.h"
#include "res/identity.h"
#include "ui/forms/form_layouts.h"
#include "ui/toolkit/form_builder.h"

#include <string>
#include <vector>

namespace vemro::ui::forms {

using namespace toolkit;
namespace {

using K = ControlKind;
using C = TextColour;

// Declares the main window as constant data: the controls with their geometry, texts and start
// selections, the tab order, and the form's size and font. The item lists and the status text are
// built first, during static initialisation, because kControls, defined after them, takes them
// over. vemroFormLayout then hands out the whole as one object, from which TVemroForm builds its
// controls.
constexpr FontChoice kEuroFont{.family = "MS Sans Serif", .pixelSize = 16};
constexpr FontChoice kResultFont{.family = "Arial", .pixelSize = 16, .bold = true};

// The section list from the catalogue; the radio groups' items.
const std::vector<std::string> kSectionItems = [] {
    std::vector<std::string> names;
    // The list index picked in LeistungCB goes to the recalculation as the section, so the names
    // must stay in the order of kSections.
    for (const Section& s : kSections)
        names.emplace_back(s.name);
    return names;
}();
const std::vector<std::string> kZoneItems = [] {
    std::vector<std::string> items;
    // The captions count from 1 while itemIndex counts from 0: z = 1 gives "Honorarzone 1" at
    // index 0.
    for (std::size_t z = 1; z <= kZoneNumerals.size(); ++z)
        items.push_back("Honorarzone " + std::to_string(z));
    return items;
}();
const std::vector<std::string> kRateItems(kRateStepNames.begin(), kRateStepNames.end());

// kControls takes this string's c_str(), so it has to be a named object that lives as long as the
// program.
const std::string kStatusText = std::string("VEMRO - Programm erstellt vom ") + identity::kMakerName + ", " +
                                identity::kMakerStreet + ", " + identity::kMakerTown;

// TVemroForm fetches each control by the name given here, so a renamed entry needs the same change
// there. Geometry is left, top, width, height: StatusBar1 starts at 354 and is 19 high, which ends
// at 373, the client height. The itemIndex of 1 starts HonorarzoneRG on "Honorarzone 2".
const ControlEntry kControls[] = {
    {.name = "LeistungCB",
     .kind = K::ComboBox,
     .geometry = {64, 32, 185, 24},
     .items = kSectionItems,
     .hint = "VEMRO-Tabelle wählen",
     .listRowHeight = 16},
    {.name = "HonorarzoneRG",
     .kind = K::RadioGroup,
     .geometry = {64, 96, 129, 153},
     .text = "Honorarzone",
     .items = kZoneItems,
     .hint = "Honorarzone wählen",
     .itemIndex = 1},
    {.name = "SatzRG",
     .kind = K::RadioGroup,
     .geometry = {248, 96, 129, 153},
     .text = "Satz",
     .items = kRateItems,
     .hint = "Honorarsatz wählen",
     .itemIndex = 0},
    {.name = "Label2", .kind = K::AutoSizeLabel, .geometry = {424, 136, 129, 16}, .text = "Anrechenbare Kosten"},
    {.name = "AnKostED", .kind = K::Edit, .geometry = {424, 160, 121, 20}, .hint = "Anrechenbare Kosten eingeben"},
    {.name = "Label1",
     .kind = K::Label,
     .geometry = {560, 160, 17, 20},
     .text = "€",
     .font = kEuroFont,
     .colour = C::WindowText},
    {.name = "AnKost2ED", .kind = K::ReadOnlyEdit, .geometry = {424, 200, 121, 24}, .hint = "Anrechenbare Kosten"},
    {.name = "Label3",
     .kind = K::Label,
     .geometry = {560, 200, 17, 20},
     .text = "€",
     .font = kEuroFont,
     .colour = C::WindowText},
    // ErgebnisED comes after HonorarL, so it is drawn above the label's long caption.
    {.name = "HonorarL",
     .kind = K::AutoSizeLabel,
     .geometry = {64, 288, 242, 19},
     .text = "Anrechenbare Kosten eingeben",
     .hint = "Honoraranzeige (100%)",
     .font = kResultFont,
     .colour = C::Blue},
    {.name = "ErgebnisED",
     .kind = K::ReadOnlyEdit,
     .geometry = {320, 285, 121, 27},
     .hint = "Honorar (kopierbar)",
     .font = kResultFont,
     .colour = C::Blue},
    {.name = "StatusBar1",
     .kind = K::StatusBar,
     .geometry = {0, 354, 618, 19},
     .text = kStatusText.c_str(),
     .colour = C::ButtonText},
};

// These names must match entries of kControls; the labels and the status bar are not listed.
const char* const kTabOrder[] = {"LeistungCB", "HonorarzoneRG", "SatzRG", "AnKostED", "AnKost2ED", "ErgebnisED"};

} // namespace

const FormLayout& vemroFormLayout()
{
    static const FormLayout layout{.clientSize = {618, 373},
                                   .fontFamily = "MS Sans Serif",
                                   .fontCharacterHeight = 13,
                                   .referenceTextHeight = 16,
                                   .controls = kControls,
                                   .tabOrder = kTabOrder};
    return layout;
}

} // namespace vemro::ui::forms
