// SPDX-License-Identifier: MIT
#pragma once

// Forms declared as data: each window lists its controls in one table (name, kind,
// position and size as laid out for 96 pixels per inch, texts, hint, font, colour), and
// buildForm makes the widgets from it at the form's scale.

#include "ui/toolkit/font_choice.h"
#include "ui/toolkit/form_scale.h"

#include <QWidget>

#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vemro::ui::toolkit {

enum class ControlKind {
    Label,         // fixed size
    AutoSizeLabel, // sized to its caption
    Edit,
    ReadOnlyEdit, // text can be selected and copied; button-face background
    ComboBox,     // drop-down list to pick from, no free text
    RadioGroup,
    StatusBar, // one simple panel, no size grip
    Bevel,
    Button,
};

enum class TextColour { Inherit, WindowText, ButtonText, Black, Blue };

struct ControlEntry {
    const char* name;
    ControlKind kind;
    QRect geometry;
    const char* text = "";                   // caption or start text
    std::span<const std::string> items = {}; // of a drop-down list or a radio group
    const char* hint = "";                   // tooltip and accessible name
    FontChoice font = {};
    TextColour colour = TextColour::Inherit;
    int itemIndex = -1;    // start selection of a list or radio group
    int listRowHeight = 0; // height of the rows of an open drop-down list
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool handCursor = false;
};

// A whole form as laid out for 96 pixels per inch.
struct FormLayout {
    QSize clientSize;
    const char* fontFamily;  // the form's default font
    int fontCharacterHeight; // its em height in pixels at 96 dpi
    int referenceTextHeight; // the cell height of that font (the text height of "0") when the form was laid out
    std::span<const ControlEntry> controls;
    std::span<const char* const> tabOrder;
};

// A form's controls as the builder made them, by name.
class FormControls {
public:
    // The control named `name`, which must be of class T: a control missing from the layout
    // or of another class fails at once, with its name and the class expected, rather than
    // as a null pointer at its first use.
    template <typename T> T* get(const char* name) const
    {
        // Found by its class, T needs a meta-object of its own (Q_OBJECT): qobject_cast would
        // take the base class's for it. Qt 6.8 refuses such a lookup; Qt 6.4 does not.
        static_assert(std::is_same_v<decltype(&T::qt_metacall), int (T::*)(QMetaObject::Call, int, void**)>,
                      "a control looked up by a class without Q_OBJECT");
        for (const auto& [controlName, widget] : controls_)
            if (controlName == name) {
                if (auto* control = qobject_cast<T*>(widget))
                    return control;
                break;
            }
        throw std::logic_error(std::string("Formular ohne Steuerelement ") + name + " der Klasse " +
                               T::staticMetaObject.className());
    }

    void add(std::string name, QWidget* widget) { controls_.emplace_back(std::move(name), widget); }

private:
    std::vector<std::pair<std::string, QWidget*>> controls_;
};

// A status bar's one panel, a label, is listed among the controls under the bar's name and
// this suffix ("StatusBar1_Panel").
inline constexpr char kStatusPanelSuffix[] = "_Panel";

// A built form: its scale and its controls.
struct BuiltForm {
    FormScale scale;
    FormControls controls;
};

// Gives `form` its font at the screen's density and makes the controls of `layout` on
// `parent` (the form or its client area), all at the scale that font asks for. A tab
// order that names a control the layout lacks fails here.
BuiltForm buildForm(QWidget* form, QWidget* parent, const FormLayout& layout);

} // namespace vemro::ui::toolkit
