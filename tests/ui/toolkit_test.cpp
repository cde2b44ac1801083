// SPDX-License-Identifier: MIT
// The toolkit on its own: the form builder hands back the controls it made by name and
// class, and a control that a form asks for but its layout lacks, or asks for as another
// class, fails at creation with its name and the class expected (so does a tab order that
// names a control not made); the scaling rule; the error box's full stop.

#include "tests/support/gui_support.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/form_builder.h"
#include "ui/toolkit/form_scale.h"
#include "ui/toolkit/label.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>

#include <functional>
#include <string>
#include <vector>

using namespace vemro::ui::toolkit;

namespace {

const std::vector<std::string> kItems{"eins", "zwei"};

const ControlEntry kControls[] = {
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

class ToolkitTest : public QObject {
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

    // The rule itself, with the fonts the set-up installs: Windows' character height is
    // the em height, and the text height is the font's whole cell.
    void scalingRule_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("characterHeight");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("cellHeight");
        // MS Sans Serif is bitmap-only: its 8-, 10- and 12-point faces have cells of 13, 16
        // and 20 pixels for ems of 11, 13 and 16. Beyond them (ems of 20 and 26 at 144 and
        // 192 dpi) scalable Tahoma stands in, so the scale goes on growing with the density.
        QTest::newRow("MS Sans Serif, 96 dpi") << "MS Sans Serif" << 13 << 96 << 16;
        QTest::newRow("MS Sans Serif, 120 dpi") << "MS Sans Serif" << 13 << 120 << 20;
        QTest::newRow("MS Sans Serif, 144 dpi") << "MS Sans Serif" << 13 << 144 << 24;
        QTest::newRow("MS Sans Serif, 192 dpi") << "MS Sans Serif" << 13 << 192 << 31;
#ifndef Q_OS_WIN // Wine's font mapper answers character height 11 with the 10-point face
        QTest::newRow("MS Sans Serif 8 pt") << "MS Sans Serif" << 11 << 96 << 13;
        // Height 12 lies halfway between the ems of the 8- and the 10-point face.
        QTest::newRow("MS Sans Serif between two faces") << "MS Sans Serif" << 12 << 96 << 13;
#endif
        // Tahoma's Windows ascent and descent are 2049 and 423 of 2048 units.
        QTest::newRow("Tahoma, 96 dpi") << "Tahoma" << 11 << 96 << 13;
        QTest::newRow("Tahoma, 120 dpi") << "Tahoma" << 11 << 120 << 17;
        QTest::newRow("Tahoma, 144 dpi") << "Tahoma" << 11 << 144 << 21;
    }
    void scalingRule()
    {
        QFETCH(QString, family);
        QFETCH(int, characterHeight);
        QFETCH(int, dpi);
        QFETCH(int, cellHeight);
        QVERIFY(QFontDatabase::families().contains(family));
        // A length laid out as the reference height comes out as the measured cell height.
        QCOMPARE(FormScale::forFormFont(qPrintable(family), characterHeight, 16, {dpi, 1}).scale(16), cellHeight);
    }
    void scalesByCellHeightOverReference()
    {
        const FormScale at120(20, 16, {120, 1});
        QCOMPARE(at120(QSize(618, 373)), QSize(773, 466));
        QCOMPARE(at120(19), 24);
        // The € labels' 16-pixel face at 120 dpi: an em of 20, beyond the bitmap's faces.
        QCOMPARE(QFontInfo(at120.font({"MS Sans Serif", 16})).family(), QStringLiteral("Tahoma"));
        QCOMPARE(at120.font({"MS Sans Serif", 16}).pixelSize(), 20); // its em
        // Where the device pixel ratio is not 1, a bitmap face cannot be drawn at the
        // window's scale: the stand-in is drawn at the same character height.
        const FormScale::FormFont atRatio2 = FormScale::forFormFont("MS Sans Serif", 13, 16, {96, 2});
        QCOMPARE(QFontInfo(atRatio2.font).family(), QStringLiteral("Tahoma"));
        QCOMPARE(atRatio2.scale(16), 16);
        QCOMPARE(QFontInfo(atRatio2.scale.font({"MS Sans Serif", 16})).family(), QStringLiteral("Tahoma"));
        QCOMPARE(at120.font({"Arial", 16, true}).pixelSize(), 20);
        const FormScale same(16, 16, {});
        QCOMPARE(same(QRect(64, 32, 185, 24)), QRect(64, 32, 185, 24));
    }

    void errorBoxTextGetsAFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Datei nicht gefunden"
                                << "Datei nicht gefunden.";
        QTest::newRow("digit") << "E/A-Fehler 21"
                               << "E/A-Fehler 21.";
        QTest::newRow("full stop") << "Fertig."
                                   << "Fertig.";
        QTest::newRow("exclamation mark") << "Achtung!"
                                          << "Achtung!";
        QTest::newRow("parenthesis") << "Fehler (intern)"
                                     << "Fehler (intern)";
        QTest::newRow("hyphen") << "Fehler -"
                                << "Fehler -";
        QTest::newRow("slash") << "a/"
                               << "a/.";
        QTest::newRow("umlaut") << "Zugriff auf Datei verweigert für Müll ü"
                                << "Zugriff auf Datei verweigert für Müll ü.";
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorBoxTextGetsAFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(errorBoxText(message), shown);
    }
};

VEMRO_GUI_TEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
