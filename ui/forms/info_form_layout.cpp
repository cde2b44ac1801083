// SPDX-License-Identifier: MIT
#include "res/identity.h"
#include "ui/forms/form_layouts.h"
#include "ui/toolkit/form_builder.h"

#include <string>

namespace vemro::ui::forms {

using namespace toolkit;
namespace {

using K = ControlKind;
using C = TextColour;

// Describes the info window as constant tables: a framed version line, three lines about the
// maker, a link and an OK button. infoFormLayout ties them to the client size and font measures,
// and TFormInfo builds its controls from the result.
constexpr FontChoice kAddressFont{.family = "Tahoma", .pixelSize = 11};

// Must stay above kControls, which keeps only the pointer from c_str(): the string has to be
// initialised first and never change afterwards.
const std::string kVersionLine = std::string("VEMRO-Programm  -  Version ") + identity::kVersion;

// TFormInfo fetches each control by its name and type, so a changed name or kind must be changed
// there too. Geometry is left, top, width, height: LabelInfo1 spans 96 to 337 inside the bevel's
// 88 to 345, 8 pixels in on both sides.
const ControlEntry kControls[] = {
    {.name = "BevelInfo", .kind = K::Bevel, .geometry = {88, 29, 257, 38}},
    {.name = "LabelInfo1",
     .kind = K::Label,
     .geometry = {96, 40, 241, 25},
     .text = kVersionLine.c_str(),
     .font = {.family = "Tahoma", .pixelSize = 13},
     .colour = C::Blue,
     .alignment = Qt::AlignHCenter | Qt::AlignTop},
    {.name = "Label1",
     .kind = K::Label,
     .geometry = {88, 88, 241, 17},
     .text = identity::kMakerName,
     .font = kAddressFont,
     .colour = C::Black},
    {.name = "Label2",
     .kind = K::Label,
     .geometry = {88, 104, 241, 17},
     .text = identity::kMakerStreet,
     .font = kAddressFont,
     .colour = C::Black},
    {.name = "Label3",
     .kind = K::Label,
     .geometry = {88, 120, 241, 17},
     .text = identity::kMakerTown,
     .font = kAddressFont,
     .colour = C::Black},
    {.name = "LabelLink",
     .kind = K::Label,
     .geometry = {88, 144, 89, 17},
     .text = identity::kMakerWebAddress,
     .font = {.family = "Tahoma", .pixelSize = 12, .underline = true},
     .colour = C::Blue,
     .alignment = Qt::AlignLeft | Qt::AlignTop,
     .handCursor = true},
    {.name = "ButtonOK", .kind = K::Button, .geometry = {177, 189, 75, 25}, .text = "OK"},
};

const char* const kTabOrder[] = {"ButtonOK"};

} // namespace

const FormLayout& infoFormLayout()
{
    // Built on the first call; later calls return the same object.
    static const FormLayout layout{.clientSize = {430, 268},
                                   .fontFamily = "Tahoma",
                                   .fontCharacterHeight = 11,
                                   .referenceTextHeight = 13,
                                   .controls = kControls,
                                   .tabOrder = kTabOrder};
    return layout;
}

} // namespace vemro::ui::forms
