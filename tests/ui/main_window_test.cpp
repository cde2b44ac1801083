// SPDX-License-Identifier: MIT
// The main window as start-up creates it: controls, start state, scaling, focus, hints,
// the fixed border, and the error box of a failed start.

#include "tests/support/gui_support.h"
#include "ui/forms/vemro_unit.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/radio_group.h"
#include "ui/toolkit/toolkit_style.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolTip>

using namespace vemro::ui::forms;
using namespace vemro::ui::toolkit;

namespace {

// Geometry of a control in the client area's coordinates (the status bar lives in the
// window's layout below the client widget).
QRect clientGeometry(QWidget* w)
{
    // Both points are mapped to the window and subtracted, because mapTo needs an ancestor as its
    // target and the client widget is no ancestor of the status bar. The bar, lying just below a
    // client 354 pixels high, so comes out at top 354.
    QWidget* client = VemroForm->centralWidget();
    return QRect(w->mapTo(VemroForm, QPoint(0, 0)) - client->mapTo(VemroForm, QPoint(0, 0)), w->size());
}

// When Qt shows and hides a tooltip, as it does it (not when a test looks), from the
// clock's start, and the text it shows.
class TooltipClock : public QObject {
public:
    // The filter sits on the application object, so it sees the events of widgets created later as
    // well, such as the tooltip's label, which does not exist yet. The clock runs before the first
    // event can arrive.
    TooltipClock()
    {
        clock_.start();
        qApp->installEventFilter(this);
    }
    // Detached first, so that no event is filtered through an object whose members are being
    // destroyed.
    ~TooltipClock() override { qApp->removeEventFilter(this); }

    // Times in milliseconds since construction; -1 means not seen yet, which a real time, being 0
    // or more, cannot be mistaken for.
    qint64 shownAt = -1;
    qint64 hiddenAt = -1;
    QString shownText;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every event in the program passes through here; Qt gives the label that shows its
        // tooltips this object name, which tells it from all other widgets.
        if (watched->objectName() != u"qtooltip_label")
            return false;
        // Only the first showing and the first hiding after it are kept. A later tooltip leaves
        // the times alone, and a Hide that comes before any Show is ignored.
        if (event->type() == QEvent::Show && shownAt < 0) {
            shownAt = clock_.elapsed();
            shownText = QToolTip::text();
        } else if (event->type() == QEvent::Hide && shownAt >= 0 && hiddenAt < 0) {
            hiddenAt = clock_.elapsed();
        }
        // False lets the event go on to its receiver, so watching does not change how the tooltip
        // behaves.
        return false;
    }

private:
    QElapsedTimer clock_;
};

} // namespace

// Qt Test runs each private slot as a test, in the order of declaration, and feeds controls() one
// row of controls_data() at a time. The tests count on finding the start state:
// choosingBeforeTypingReportsInvalidInput, for one, needs an empty costs field although tests
// before it type into that field.
class MainWindowTest : public gui::ShownFormsTest {
    Q_OBJECT

private slots:
    // What the user meets before touching anything: the second section, the second zone and the
    // first rate are chosen, the cursor is in the empty costs field, and the result field stays
    // hidden while the label asks for the costs.
    void startState()
    {
        QCOMPARE(VemroForm->windowTitle(), QStringLiteral("VEMRO"));
        QCOMPARE(VemroForm->objectName(), QStringLiteral("VemroForm"));
        QCOMPARE(VemroForm->LeistungCB->currentIndex(), 1);
        QCOMPARE(VemroForm->LeistungCB->currentText(), QStringLiteral("§ 65 - Tragwerksplanung"));
        QCOMPARE(VemroForm->HonorarzoneRG->itemIndex(), 1);
        QCOMPARE(VemroForm->SatzRG->itemIndex(), 0);
        QVERIFY(VemroForm->AnKostED->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), VemroForm->AnKostED);
        QVERIFY(VemroForm->AnKost2ED->text().isEmpty());
        QCOMPARE(VemroForm->HonorarL->text(), QStringLiteral("Anrechenbare Kosten eingeben"));
        QVERIFY(VemroForm->ErgebnisED->isHidden());
        QCOMPARE(VemroForm->MainMenu1->actions().size(), 1);
        QCOMPARE(VemroForm->Hilfe1->title(), QStringLiteral("Hilfe"));
        QCOMPARE(VemroForm->Hilfe1->actions().size(), 1);
        QCOMPARE(VemroForm->Info1->text(), QStringLiteral("Info"));
        QVERIFY(VemroForm->Info1->shortcut().isEmpty());
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("geometry"); // as laid out, before scaling
        // True for labels that take their size from their text and font; for these only the top
        // left corner of the geometry is compared.
        QTest::addColumn<bool>("sizedToText");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("fontFamily");
        QTest::addColumn<bool>("visible");

        const QString sans = QStringLiteral("MS Sans Serif"), arial = QStringLiteral("Arial");
        // The texts come in as UTF-8 because they hold umlauts, the section sign and the euro
        // sign. A control counts as visible unless its row says otherwise, which only the row of
        // ErgebnisED does.
        const auto row = [](const char* name, const char* cls, QRect g, bool sized, const char* text, const char* hint,
                            const QString& font, bool visible = true) {
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(cls) << g << sized
                                << QString::fromUtf8(text) << QString::fromUtf8(hint) << font << visible;
        };
        row("LeistungCB", "QComboBox", {64, 32, 185, 24}, false, "§ 65 - Tragwerksplanung", "VEMRO-Tabelle wählen",
            sans);
        row("HonorarzoneRG", "vemro::ui::toolkit::RadioGroup", {64, 96, 129, 153}, false, "Honorarzone",
            "Honorarzone wählen", sans);
        row("SatzRG", "vemro::ui::toolkit::RadioGroup", {248, 96, 129, 153}, false, "Satz", "Honorarsatz wählen", sans);
        row("Label2", "vemro::ui::toolkit::Label", {424, 136, 129, 16}, true, "Anrechenbare Kosten", "", sans);
        row("AnKostED", "QLineEdit", {424, 160, 121, 20}, false, "", "Anrechenbare Kosten eingeben", sans);
        row("Label1", "vemro::ui::toolkit::Label", {560, 160, 17, 20}, false, "€", "", sans);
        row("AnKost2ED", "QLineEdit", {424, 200, 121, 24}, false, "", "Anrechenbare Kosten", sans);
        row("Label3", "vemro::ui::toolkit::Label", {560, 200, 17, 20}, false, "€", "", sans);
        row("HonorarL", "vemro::ui::toolkit::Label", {64, 288, 242, 19}, true, "Anrechenbare Kosten eingeben",
            "Honoraranzeige (100%)", arial);
        row("ErgebnisED", "QLineEdit", {320, 285, 121, 27}, false, "", "Honorar (kopierbar)", arial, false);
        row("StatusBar1", "QStatusBar", {0, 354, 618, 19}, false,
            "VEMRO - Programm erstellt vom Ingenieurbüro Beispiel, Musterstraße 1, 12345 Musterstadt", "",
            QApplication::font("QStatusBar").family()); // the system's status-bar font
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QRect, geometry);
        QFETCH(bool, sizedToText);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        QFETCH(QString, fontFamily);
        QFETCH(bool, visible);

        // The search goes through all descendants by object name. The check after it ends the test
        // for a missing control before the pointer is used.
        QWidget* w = VemroForm->findChild<QWidget*>(name);
        QVERIFY(w);
        // The meta-object gives the exact class with its namespace, so a plain QLabel in place of
        // the toolkit's Label fails here although it would pass a cast.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
        // At 96 dpi with the fonts the set-up installs, the form is at its laid-out scale.
        const QRect actual = clientGeometry(w);
        QCOMPARE(actual.topLeft(), geometry.topLeft());
        // A row such as Label2's {424, 136, 129, 16} is held to the position 424, 136 only; its
        // size must equal the control's own size hint, which follows the font.
        if (sizedToText)
            QCOMPARE(actual.size(), w->sizeHint());
        else
            QCOMPARE(actual.size(), geometry.size());
        QCOMPARE(w->toolTip(), hint);
        QCOMPARE(w->font().family(), fontFamily);
        QCOMPARE(w->isVisible(), visible);

        // Each kind of control keeps its text elsewhere: a group in its title, the status bar in a
        // label inside it. A kind not handled here leaves the string empty and fails against any
        // row with a text.
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(w))
            shown = label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            shown = edit->text();
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            shown = combo->currentText();
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            shown = group->title();
        else if (auto* bar = qobject_cast<QStatusBar*>(w))
            shown = bar->findChild<QLabel*>()->text();
        QCOMPARE(shown, text);
    }

    void fontsAndColours()
    {
        // The two pointers have different types, and a braced list in a range-for needs a single
        // one, hence the casts to QWidget.
        for (QWidget* w : {static_cast<QWidget*>(VemroForm->HonorarL), static_cast<QWidget*>(VemroForm->ErgebnisED)}) {
            QCOMPARE(w->font().pixelSize(), 16);
            QVERIFY(w->font().bold());
        }
        // A label draws its text in the WindowText role but a line edit in the Text role, so the
        // same blue has to be looked up under two roles.
        QCOMPARE(VemroForm->HonorarL->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(VemroForm->ErgebnisED->palette().color(QPalette::Text), QColor(Qt::blue));
        // "€" in MS Sans Serif of character height 16: the 12-point face, 20 pixels high.
        QCOMPARE(QFontMetrics(VemroForm->Label1->font()).ascent(), 16);
        QCOMPARE(QFontMetrics(VemroForm->Label1->font()).height(), 20);
        QVERIFY(VemroForm->AnKost2ED->isReadOnly());
        QVERIFY(VemroForm->ErgebnisED->isReadOnly());
        QVERIFY(!VemroForm->AnKostED->isReadOnly());
        QVERIFY(!VemroForm->LeistungCB->isEditable());
        QCOMPARE(VemroForm->LeistungCB->count(), 4);
        QCOMPARE(VemroForm->LeistungCB->maxVisibleItems(), 8);
        QVERIFY(!VemroForm->StatusBar1->isSizeGripEnabled());
    }

    // The status bar's text, descenders included, lies inside the bar.
    void statusBarTextFits()
    {
        QStatusBar* bar = VemroForm->StatusBar1;
        auto* panel = bar->findChild<QLabel*>();
        QCOMPARE(panel->font().family(), QApplication::font("QStatusBar").family());
        // Points become pixels at 96 dpi, so 9 points give 12 pixels. The panel's font may be
        // smaller than the system's but not larger. The system font must be set in points: for one
        // set in pixels pointSizeF() is -1, and the check fails.
        QVERIFY(panel->font().pixelSize() <= qRound(QApplication::font("QStatusBar").pointSizeF() * 96 / 72));
        const QRect panelInBar(panel->mapTo(bar, QPoint(0, 0)), panel->size());
        QVERIFY2(bar->rect().contains(panelInBar), qPrintable(QStringLiteral("panel %1 px high at %2 in a bar of %3")
                                                                  .arg(panel->height())
                                                                  .arg(panelInBar.top())
                                                                  .arg(bar->height())));
        const QFontMetrics metrics(panel->font());
        // The font's height is ascent plus descent. It is measured against the contents rectangle,
        // which leaves out the label's frame and margins, so the text must fit the room really
        // left for it.
        QVERIFY2(metrics.height() <= panel->contentsRect().height(),
                 qPrintable(QStringLiteral("%1 of %2 px high: cell %3 px, room %4 px")
                                .arg(panel->font().family())
                                .arg(panel->font().pixelSize())
                                .arg(metrics.height())
                                .arg(panel->contentsRect().height())));
        QVERIFY(metrics.horizontalAdvance(panel->text()) <= panel->contentsRect().width());
    }

    void radioItemsStandInOneColumn()
    {
        for (RadioGroup* group : {VemroForm->HonorarzoneRG, VemroForm->SatzRG}) {
            QCOMPARE(group->itemCount(), 5);
            // Each row is 26 pixels high and starts where the last one ends, from 18 down: item 4
            // starts at 18 + 104 = 122 and ends at 148, inside the group's 153. The width leaves 8
            // pixels on either side of the group's 129.
            for (int i = 0; i < 5; ++i)
                QCOMPARE(group->item(i)->geometry(), QRect(8, 18 + 26 * i, 129 - 16, 26));
        }
        QCOMPARE(VemroForm->SatzRG->item(3)->text(), QStringLiteral("Dreiviertelsatz"));
        QCOMPARE(VemroForm->HonorarzoneRG->item(4)->text(), QStringLiteral("Honorarzone 5"));
    }

    void clientAreaIsTheLaidOutOneAt96Dpi()
    {
        QCOMPARE(VemroForm->centralWidget()->width(), 618);
        // The laid-out height of 373 includes the status bar: 354 for the client widget and 19 for
        // the bar.
        QCOMPARE(VemroForm->centralWidget()->height() + VemroForm->StatusBar1->height(), 373);
    }

    void tabOrder()
    {
        VemroForm->LeistungCB->setFocus();
        // The key goes to whichever widget has the focus at that moment, so repeated calls walk
        // along the chain.
        const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
        tab();
        // A group is a single stop in the chain: Tab enters at the selected item, here the second,
        // and the next Tab leaves the group.
        QCOMPARE(QApplication::focusWidget(), VemroForm->HonorarzoneRG->item(1)); // its selected item
        tab();
        QCOMPARE(QApplication::focusWidget(), VemroForm->SatzRG->item(0));
        tab();
        QCOMPARE(QApplication::focusWidget(), VemroForm->AnKostED);
        tab();
        QCOMPARE(QApplication::focusWidget(), VemroForm->AnKost2ED);
        tab();
        QCOMPARE(QApplication::focusWidget(), VemroForm->LeistungCB); // ErgebnisED is hidden

        // Shown with a fee, it joins, and entering it selects the fee for copying.
        QTest::keyClicks(VemroForm->AnKostED, QStringLiteral("25000"));
        QVERIFY(VemroForm->ErgebnisED->isVisible());
        // Starts from the field just before the result, so that one Tab must land on it.
        VemroForm->AnKost2ED->setFocus();
        tab();
        QCOMPARE(QApplication::focusWidget(), VemroForm->ErgebnisED);
        QCOMPARE(VemroForm->ErgebnisED->selectedText(), VemroForm->ErgebnisED->text());
        // Without this, an empty field would pass the comparison above, since its selection and
        // its text are both empty.
        QVERIFY(!VemroForm->ErgebnisED->text().isEmpty());
    }

    // The tab stop moves with the selection, whether a click or an arrow key made it.
    void tabStopFollowsTheSelectedItem()
    {
        RadioGroup* zones = VemroForm->HonorarzoneRG;
        // Starts again each time from the control before the zones and returns where one Tab
        // leads, which is the group's present tab stop.
        const auto tabFromTheSectionList = [] {
            VemroForm->LeistungCB->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            return QApplication::focusWidget();
        };
        // The point is halfway down a row of 26 pixels, near its left end.
        QTest::mouseClick(zones->item(2), Qt::LeftButton, {}, QPoint(10, 13));
        QCOMPARE(zones->itemIndex(), 2);
        QCOMPARE(tabFromTheSectionList(), zones->item(2));

        // The item has the focus from the Tab just before, so the arrow key acts as it would for a
        // user and moves the selection from 2 to 3.
        QTest::keyClick(zones->item(2), Qt::Key_Down);
        QCOMPARE(zones->itemIndex(), 3);
        QCOMPARE(tabFromTheSectionList(), zones->item(3));

        // The last items are in the chain too, both ways.
        RadioGroup* rates = VemroForm->SatzRG;
        QTest::mouseClick(zones->item(4), Qt::LeftButton, {}, QPoint(10, 13));
        QTest::mouseClick(rates->item(4), Qt::LeftButton, {}, QPoint(10, 13));
        const QList<QWidget*> chain = {VemroForm->LeistungCB, zones->item(4), rates->item(4), VemroForm->AnKostED};
        VemroForm->LeistungCB->setFocus();
        for (qsizetype i = 1; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), chain[i]);
        }
        // The focus stands on the last of the chain after the loop above, so the way back begins
        // with the one before it.
        for (qsizetype i = chain.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), chain[i]);
        }

        // A zone that the program keeps within a table's three (not the user's click)
        // moves the tab stop as well.
        QTest::keyClicks(VemroForm->AnKostED, QStringLiteral("25000"));
        // Zone index 4 is still selected from the click above; the change of section must bring it
        // down to 2, the third zone.
        VemroForm->LeistungCB->setCurrentIndex(3); // § 83
        QCOMPARE(zones->itemIndex(), 2);
        QCOMPARE(tabFromTheSectionList(), zones->item(2));
    }

    void dropDownRowsAreSixteenPixelsHigh()
    {
        QComboBox* sections = VemroForm->LeistungCB;
        // The rows are measured with the list open, once it is visible and has been laid out; it
        // is closed again so that the popup does not stay over the form.
        sections->showPopup();
        QAbstractItemView* list = sections->view();
        QTRY_VERIFY(list->isVisible());
        for (int row = 0; row < sections->count(); ++row)
            QCOMPARE(list->visualRect(sections->model()->index(row, 0)).height(), 16);
        sections->hidePopup();
    }

    void enteringTheCostsFieldSelectsItsText()
    {
        QTest::keyClicks(VemroForm->AnKostED, QStringLiteral("12345"));
        // The first rate is the selected one and so the group's tab stop; the next Tab leaves the
        // group for the costs field.
        VemroForm->SatzRG->item(0)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(VemroForm->AnKostED->selectedText(), QStringLiteral("12345"));
    }

    void hintsShowAfterHalfASecondForTwoAndAHalf()
    {
        // Timed from the mouse's move, through both timers, which run one after the other: a
        // busy machine can only make either come later (Qt's timers may fire up to a twentieth
        // early, and the timers and this clock count whole milliseconds: 474 ms has been seen
        // for the first). The time shown alone is no measure: the hide timer starts before the
        // label's Show arrives, and a busy machine may hold the program between the two. The
        // wait leaves a busy machine five seconds more, short of Qt's own ten for a hint.
        TooltipClock clock;
        QTest::mouseMove(VemroForm->LeistungCB, QPoint(10, 10));
        QTRY_VERIFY_WITH_TIMEOUT(clock.hiddenAt >= 0, kHintShowMs + kHintHideMs + 5000);
        QCOMPARE(clock.shownText, QStringLiteral("VEMRO-Tabelle wählen"));
        // Takes off the twentieth and two milliseconds for rounding, in whole numbers: 500 ms
        // gives 475 - 2 = 473, which lets the 474 seen pass.
        const auto earliest = [](int ms) { return ms * 19 / 20 - 2; };
        QVERIFY2(clock.shownAt >= earliest(kHintShowMs), qPrintable(QString::number(clock.shownAt)));
        QVERIFY2(clock.hiddenAt >= earliest(kHintShowMs + kHintHideMs), qPrintable(QString::number(clock.hiddenAt)));

        // Over a radio item, the group's hint.
        QTest::mouseMove(VemroForm->SatzRG->item(2), QPoint(10, 8));
        // The first hint has been seen to hide by now, so a visible one belongs to this move.
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), kHintShowMs + 10000);
        QCOMPARE(QToolTip::text(), QStringLiteral("Honorarsatz wählen"));
    }

    void fixedBorderButMaximisable()
    {
        const QSize normal = VemroForm->size();
        // The window must come back to its size after the program itself asks for a larger one;
        // the comparison is retried because a new size may take effect only once events are
        // processed.
        VemroForm->resize(normal + QSize(100, 80));
        QTRY_COMPARE(VemroForm->size(), normal);
        QVERIFY(VemroForm->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(VemroForm->windowFlags() & Qt::WindowMinimizeButtonHint);

        // Taken before maximising: the controls must keep their places in the larger window, while
        // the status bar alone stretches to its width and stays at its bottom edge.
        const QRect combo = clientGeometry(VemroForm->LeistungCB);
        const QRect result = clientGeometry(VemroForm->ErgebnisED);
        VemroForm->showMaximized();
        QTRY_VERIFY(VemroForm->size().width() > normal.width());
        QCOMPARE(clientGeometry(VemroForm->LeistungCB), combo);
        QCOMPARE(clientGeometry(VemroForm->ErgebnisED), result);
        QCOMPARE(VemroForm->StatusBar1->width(), VemroForm->width());
        QCOMPARE(VemroForm->StatusBar1->geometry().bottom(), VemroForm->rect().bottom());
        VemroForm->showNormal();
        QTRY_COMPARE(VemroForm->size(), normal);
    }

    void choosingBeforeTypingReportsInvalidInput()
    {
        VemroForm->LeistungCB->setFocus();
        // Down moves the choice from the second section to the third. The costs are still empty,
        // so the label turns from its prompt to the message for invalid input and no result field
        // appears.
        QTest::keyClick(VemroForm->LeistungCB, Qt::Key_Down);
        QCOMPARE(VemroForm->LeistungCB->currentIndex(), 2);
        QCOMPARE(VemroForm->HonorarL->text(), gui::kInvalid);
        QVERIFY(VemroForm->ErgebnisED->isHidden());
    }

    void failureInAHandlerIsShownOverTheActiveWindow()
    {
        VemroForm->AnKostED->setFocus();
        QWidget* owner = nullptr;
        QString text;
        bool windowBlocked = false;
        // Set up before the handler runs, since the box has to be answered while it is open. The
        // values are only stored here and compared afterwards: a failed comparison inside would
        // leave this function before the click, with the box still open.
        gui::onNextModal([&](QWidget* modal) {
            owner = modal->parentWidget();
            text = static_cast<QMessageBox*>(modal)->text();
            windowBlocked = modal->windowModality() == Qt::ApplicationModal;
            static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
        });
        // The exception must not get past runHandler; its text ends up in the box with a full stop
        // added.
        Application::runHandler([] { throw std::runtime_error("Zugriff verweigert"); });
        QCOMPARE(owner, VemroForm);
        QCOMPARE(text, QStringLiteral("Zugriff verweigert."));
        QVERIFY(windowBlocked);
        // The program goes on where it was.
        QTRY_COMPARE(QApplication::focusWidget(), VemroForm->AnKostED);
        QTest::keyClicks(VemroForm->AnKostED, QStringLiteral("25000"));
        QVERIFY(VemroForm->ErgebnisED->isVisible());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so moc's output is
// included after it; without that its meta-object code would be missing when linking.
VEMRO_GUI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
