// SPDX-License-Identifier: MIT
// Both windows at the screen's density and device pixel ratio (set by the test's platform
// configuration): each control's text whole inside its control, every control inside its
// window, the window at the size the scaling rule gives for the density.

#include "tests/support/gui_support.h"
#include "ui/forms/info_unit.h"
#include "ui/forms/vemro_unit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

using namespace vemro::ui::forms;

namespace {

// What a control needs to show its text whole, by its kind; an empty size for other kinds.
QSize neededForText(QWidget* w)
{
    const QFontMetrics fm(w->font());
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, fm.horizontalAdvance(combo->itemText(i)));
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        return QSize(widest + combo->width() - field.width(), fm.height());
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return QSize(fm.horizontalAdvance(edit->text()) + 4, fm.height());
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return QSize(fm.horizontalAdvance(group->title()), fm.height());
    if (auto* button = qobject_cast<QPushButton*>(w)) { // its text and its frame; not the style's least width
        const int margins = 2 * (button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                                 button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
        return QSize(fm.horizontalAdvance(button->text()) + margins, fm.height());
    }
    if (auto* label = qobject_cast<QLabel*>(w)) // its text's advance, and its ink's height
        return QSize(fm.horizontalAdvance(label->text()) + 2 * label->margin(),
                     std::max(1, fm.tightBoundingRect(label->text()).height()));
    if (qobject_cast<QRadioButton*>(w))
        return w->sizeHint();
    return {};
}

QString described(QWidget* w)
{
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        text = button->text();
    return QStringLiteral("%1 \"%2\"").arg(w->objectName(), text.left(40));
}

void checkEveryControl(QWidget* window)
{
    const QRect inside = window->rect();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        const QRect where(w->mapTo(window, QPoint(0, 0)), w->size());
        QVERIFY2(inside.contains(where), qPrintable(QStringLiteral("%1 at %2,%3 %4×%5 outside the window")
                                                        .arg(described(w))
                                                        .arg(where.x())
                                                        .arg(where.y())
                                                        .arg(where.width())
                                                        .arg(where.height())));
        const QSize needed = neededForText(w);
        if (needed.isEmpty())
            continue;
        // Where a window pixel is not a device pixel, a bitmap face would be drawn at its
        // pixel size in device pixels: every text must be in a scalable face.
        if (window->devicePixelRatio() != 1) {
            const QFontInfo face(w->font());
            QVERIFY2(QFontDatabase::isSmoothlyScalable(face.family(), face.styleName()),
                     qPrintable(QStringLiteral("%1 is drawn in the bitmap face %2").arg(described(w), face.family())));
        }
        QVERIFY2(needed.width() <= w->width() && needed.height() <= w->height(),
                 qPrintable(QStringLiteral("%1 needs %2×%3, has %4×%5")
                                .arg(described(w))
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(w->width())
                                .arg(w->height())));
    }
}

} // namespace

class TextFitsTest : public gui::ShownFormsTest {
    Q_OBJECT

private slots:
    void windowsHaveTheSizeOfTheRule()
    {
        // The main window's font is MS Sans Serif, the info window's Tahoma, laid out where
        // their cells were 16 and 13 pixels; each is scaled by its cell at the density.
        const struct {
            int dpi;
            QSize main; // client area with the status bar, without the menu bar
            QSize info;
        } rule[] = {
            {96, {618, 373}, {430, 268}},
            {120, {773, 466}, {562, 350}},
            {144, {927, 560}, {695, 433}},
            {192, {1197, 723}, {893, 557}},
        };
        const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
        const auto* expected =
            std::find_if(std::begin(rule), std::end(rule), [dpi](const auto& r) { return r.dpi == dpi; });
        QVERIFY2(expected != std::end(rule), qPrintable(QStringLiteral("no rule for %1 dpi").arg(dpi)));
        const QSize main(VemroForm->centralWidget()->width(),
                         VemroForm->centralWidget()->height() + VemroForm->StatusBar1->height());
        QCOMPARE(main, expected->main);
        QCOMPARE(FormInfo->size(), expected->info);
    }

    void everyTextFitsItsControl()
    {
        QTest::keyClicks(VemroForm->AnKostED, QStringLiteral("325000")); // the fee shown too
        checkEveryControl(VemroForm);
        FormInfo->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormInfo));
        checkEveryControl(FormInfo);
        FormInfo->hide();
    }

    void indicatorsAndScrollBarsHaveTheDensity()
    {
        // Every style's check box and radio button is at least 12 pixels at 100 %, its scroll
        // bar at least 14 wide: at a higher density they are drawn that much larger.
        const int dpi = qRound(VemroForm->screen()->logicalDotsPerInchY());
        const int indicator = 12 * dpi / 96, scrollBar = 14 * dpi / 96;
        QCheckBox checkBox(QStringLiteral("x"), VemroForm);
        QScrollBar bar(Qt::Vertical, VemroForm);
        QList<QAbstractButton*> buttons{&checkBox};
        for (QRadioButton* radio : VemroForm->findChildren<QRadioButton*>())
            buttons.append(radio);
        QCOMPARE_GT(buttons.size(), 1);
        for (QAbstractButton* button : buttons) {
            QStyleOptionButton option;
            option.initFrom(button);
            const bool radio = qobject_cast<QRadioButton*>(button);
            const QRect drawn = button->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
            QVERIFY2(drawn.width() >= indicator && drawn.height() >= indicator,
                     qPrintable(QStringLiteral("%1's indicator is %2×%3 at %4 dpi")
                                    .arg(described(button))
                                    .arg(drawn.width())
                                    .arg(drawn.height())
                                    .arg(dpi)));
        }
        QVERIFY2(bar.sizeHint().width() >= scrollBar,
                 qPrintable(QStringLiteral("scroll bar %1 wide at %2 dpi").arg(bar.sizeHint().width()).arg(dpi)));
    }
};

VEMRO_GUI_TEST_MAIN(TextFitsTest)
#include "text_fits_test.moc"
