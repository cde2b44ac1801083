// SPDX-License-Identifier: MIT
#include "form_data.h"
#include "maker.h"

namespace vemro::ui {
namespace {

using K = ControlKind;
using C = TextColour;

// Declares the info window as data: a framed version line, three address lines, a link label and
// the OK button. TFormInfo builds its window from the one static object infoFormLayout returns and
// finds the controls by the names given here.
constexpr FontSpec kAddressFont{"Tahoma", 11};

// BevelInfo spans 88 to 345 across and 29 to 67 down, so it encloses LabelInfo1 with 96 to 337 and
// 40 to 65.
const ControlSpec kControls[] = {
    {"BevelInfo", K::Bevel, {88, 29, 257, 38}},
    {"LabelInfo1",
     K::Label,
     {96, 40, 241, 25},
     "VEMRO-Programm  -  Version 1.1.0.0",
     "",
     {"Tahoma", 13},
     C::Blue,
     -1,
     0,
     Qt::AlignHCenter | Qt::AlignTop},
    {"Label1", K::Label, {88, 88, 241, 17}, maker::kName, "", kAddressFont, C::Black},
    {"Label2", K::Label, {88, 104, 241, 17}, maker::kStreet, "", kAddressFont, C::Black},
    {"Label3", K::Label, {88, 120, 241, 17}, maker::kTown, "", kAddressFont, C::Black},
    {"LabelLink",
     K::Label,
     {88, 144, 89, 17},
     maker::kWebAddress,
     "",
     {"Tahoma", 12, false, true},
     C::Blue,
     -1,
     0,
     Qt::AlignLeft | Qt::AlignTop,
     true},
    {"ButtonOK", K::Button, {177, 189, 75, 25}, "OK"},
};

const char* const kTabOrder[] = {"ButtonOK"};

} // namespace

const FormLayout& infoFormLayout()
{
    static const FormLayout layout{{430, 268}, "Tahoma", 11, 13, kControls, kTabOrder};
    return layout;
}

} // namespace vemro::ui
