// SPDX-License-Identifier: MIT
// The form builder hands back the controls it made by name and class, and a control that a
// form asks for but its layout lacks, or asks for as another class, fails at creation with
// its name and the class expected; so does a tab order that names a control not made.

#include "tests/gui_support.h"
#include "ui/toolkit/form_builder.h"
#include "ui/toolkit/label.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <string>
#include <vector>

using namespace vemro::ui::toolkit;

namespace {

const std::vector<std::string> kItems{"eins", "zwei"};

const ControlSpec kControls[] = {
    {.name = "Caption", .kind = ControlKind::Label, .geometry = {8, 8, 100, 16}, .text = "Titel"},
    {.name = "Choice", .kind = ControlKind::ComboBox, .geometry = {8, 32, 100, 24}, .items = kItems, .itemIndex = 1},
};

FormLayout layoutWithTabOrder(std::span<const char* const> tabOrder)
{
    return {.clientSize = {200, 100},
            .fontFamily = "MS Sans Serif",
            .fontCharacterHeight = 13,
            .referenceTextHeight = 16,
            .controls = kControls,
            .tabOrder = tabOrder};
}

std::string failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "no failure";
}

} // namespace

class FormBuilderTest : public QObject {
    Q_OBJECT

private slots:
    void handsBackTheControlsByNameAndClass()
    {
        QWidget form;
        static const char* const kTabOrder[] = {"Choice"};
        const BuiltForm built = buildForm(&form, &form, layoutWithTabOrder(kTabOrder));
        QCOMPARE(built.controls.get<Label>("Caption")->text(), QStringLiteral("Titel"));
        auto* choice = built.controls.get<QComboBox>("Choice");
        QCOMPARE(choice->count(), 2);
        QCOMPARE(choice->currentText(), QStringLiteral("zwei"));
    }

    void failsLoudlyOnAMissingOrMistypedControl()
    {
        QWidget form;
        const BuiltForm built = buildForm(&form, &form, layoutWithTabOrder({}));
        QCOMPARE(failureOf([&] { built.controls.get<QLineEdit>("Choise"); }),
                 std::string("Formular ohne Steuerelement Choise der Klasse QLineEdit"));
        QCOMPARE(failureOf([&] { built.controls.get<QLineEdit>("Choice"); }),
                 std::string("Formular ohne Steuerelement Choice der Klasse QLineEdit"));

        QWidget other;
        static const char* const kMistyped[] = {"Choice", "Captoin"};
        QCOMPARE(failureOf([&] { buildForm(&other, &other, layoutWithTabOrder(kMistyped)); }),
                 std::string("Formular ohne Steuerelement Captoin der Klasse QWidget"));
    }
};

VEMRO_GUI_TEST_MAIN(FormBuilderTest)
#include "form_builder_test.moc"
