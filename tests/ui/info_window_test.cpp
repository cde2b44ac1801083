// SPDX-License-Identifier: MIT
// The info window: opened modally from the menu, its controls, keys, position and link.

#include "tests/support/gui_support.h"
#include "ui/forms/info_unit.h"
#include "ui/forms/vemro_unit.h"
#include "ui/toolkit/bevel.h"
#include "ui/toolkit/form_scale.h"
#include "ui/toolkit/label.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

using namespace vemro::ui::forms;
using namespace vemro::ui::toolkit;

namespace {

// Opens the info window through the menu as a user does; `whileOpen` runs while it is
// shown and must close it. Returns the modal result.
int openThroughMenu(const std::function<void()>& whileOpen)
{
    QMenuBar* bar = VemroForm->MainMenu1;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(VemroForm->Hilfe1->menuAction()).center());
    QMenu* menu = VemroForm->Hilfe1;
    if (!QTest::qWaitForWindowExposed(menu))
        return -1;
    int result = -1;
    bool finished = false;
    gui::onNextModal([&](QWidget* modal) {
        QCOMPARE(modal, FormInfo);
        // Not qWaitForWindowActive: a tool window counts as active while its owner is.
        QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() == FormInfo; }));
        whileOpen();
    });
    const auto keepResult = [&](int r) {
        result = r;
        finished = true;
    };
    QObject::connect(FormInfo, &QDialog::finished, FormInfo, keepResult, Qt::SingleShotConnection);
    // The item chosen with the keyboard: on Qt 6.8, QTest's click on the item of a menu it
    // has just opened triggers nothing (a user's click under X does: the window-manager
    // test opens the window so).
    menu->setActiveAction(VemroForm->Info1);
    QTest::keyClick(menu, Qt::Key_Return);
    if (!QTest::qWaitFor([&] { return finished; }))
        return -1;
    return result;
}

} // namespace

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class InfoWindowTest : public gui::ShownFormsTest {
    Q_OBJECT

private slots:
    void createdHiddenAndOwnedByTheMainWindow()
    {
        QVERIFY(FormInfo->isHidden());
        QCOMPARE(FormInfo->parentWidget(), VemroForm);
        QCOMPARE(FormInfo->windowTitle(), QStringLiteral("Info"));
        const Qt::WindowFlags flags = FormInfo->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(FormInfo->size(), QSize(430, 268));
        QCOMPARE(FormInfo->minimumSize(), FormInfo->maximumSize());
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QColor>("colour");

        const auto row = [](const char* name, QRect g, const char* text, int px, QColor c) {
            QTest::newRow(name) << QString::fromUtf8(name) << g << QString::fromUtf8(text) << px << c;
        };
        row("LabelInfo1", {96, 40, 241, 25}, "VEMRO-Programm  -  Version 1.1.0.0", 13, Qt::blue);
        row("Label1", {88, 88, 241, 17}, "Ingenieurbüro Beispiel", 11, Qt::black);
        row("Label2", {88, 104, 241, 17}, "Musterstraße 1", 11, Qt::black);
        row("Label3", {88, 120, 241, 17}, "12345 Musterstadt", 11, Qt::black);
        row("LabelLink", {88, 144, 89, 17}, "vemro.example", 12, Qt::blue);
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(QColor, colour);

        auto* label = FormInfo->findChild<Label*>(name);
        QVERIFY(label);
        QCOMPARE(label->geometry(), geometry); // fixed, not sized to the text
        QCOMPARE(label->text(), text);
        QCOMPARE(label->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    void bevelLinkAndButton()
    {
        QCOMPARE(FormInfo->BevelInfo->geometry(), QRect(88, 29, 257, 38));
        QCOMPARE(FormInfo->ButtonOK->geometry(), QRect(177, 189, 75, 25));
        QCOMPARE(FormInfo->ButtonOK->text(), QStringLiteral("OK"));
        QVERIFY(FormInfo->LabelLink->font().underline());
        // The address fits its fixed-size label, every pixel of its ink.
        const QFontMetrics link(FormInfo->LabelLink->font());
        const QRect ink = link.boundingRect(FormInfo->LabelLink->text());
        QVERIFY2(
            ink.right() < FormInfo->LabelLink->contentsRect().width(),
            qPrintable(QStringLiteral("%1 px of ink in %2 px").arg(ink.right() + 1).arg(FormInfo->LabelLink->width())));
        QCOMPARE(FormInfo->LabelLink->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(FormInfo->LabelInfo1->alignment() & Qt::AlignHCenter);

        // The bevel draws only its outline: shadow top and left, highlight bottom and right.
        FormInfo->BevelInfo->setAutoFillBackground(false);
        QImage image(FormInfo->BevelInfo->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        FormInfo->BevelInfo->render(&image, {}, {}, QWidget::RenderFlags());
        const QPalette& p = FormInfo->BevelInfo->palette();
        const int r = image.width() - 1, b = image.height() - 1;
        QCOMPARE(image.pixelColor(5, 0).rgb(), p.color(QPalette::Dark).rgb());
        QCOMPARE(image.pixelColor(0, 5).rgb(), p.color(QPalette::Dark).rgb());
        QCOMPARE(image.pixelColor(5, b).rgb(), p.color(QPalette::Light).rgb());
        QCOMPARE(image.pixelColor(r, 5).rgb(), p.color(QPalette::Light).rgb());
        QCOMPARE(image.pixelColor(r / 2, b / 2).alpha(), 0);
    }

    void enterClosesWithOkAndEscapeDoesNothing()
    {
        VemroForm->AnKostED->setFocus();
        bool blocked = false, buttonFocused = false;
        const int result = openThroughMenu([&] {
            buttonFocused = QApplication::focusWidget() == FormInfo->ButtonOK;
            blocked = FormInfo->windowModality() == Qt::ApplicationModal &&
                      QGuiApplication::modalWindow() == FormInfo->windowHandle();
            QTest::keyClick(FormInfo->ButtonOK, Qt::Key_Escape);
            QVERIFY(FormInfo->isVisible());
            QTest::keyClick(FormInfo->ButtonOK, Qt::Key_Return);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(buttonFocused);
        QVERIFY(blocked);
        QVERIFY(FormInfo->isHidden());
        // The main window and its focus come back.
        QTRY_COMPARE(QApplication::activeWindow(), VemroForm);
        QCOMPARE(QApplication::focusWidget(), VemroForm->AnKostED);
    }

    void spaceClosesWithOkAndTheCloseButtonCancels()
    {
        QCOMPARE(openThroughMenu([] { QTest::keyClick(FormInfo->ButtonOK, Qt::Key_Space); }), int(QDialog::Accepted));
        QCOMPARE(openThroughMenu([] { FormInfo->close(); }), int(QDialog::Rejected));
    }

    // Where a reopened window comes back after the window manager moved it is seen under
    // a real one (tests/e2e/window_manager_test.sh): here nothing moves a window but the
    // program itself.
    void reopensWithTheButtonFocused()
    {
        openThroughMenu([] { QTest::keyClick(FormInfo->ButtonOK, Qt::Key_Return); });
        VemroForm->AnKostED->setFocus();
        bool buttonFocused = false;
        openThroughMenu([&] {
            buttonFocused = QApplication::focusWidget() == FormInfo->ButtonOK;
            QTest::keyClick(FormInfo->ButtonOK, Qt::Key_Return);
        });
        QVERIFY(buttonFocused);
    }

    void linkOpensTheAddressAsHttps()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        openThroughMenu([] {
            QTest::mouseClick(FormInfo->LabelLink, Qt::LeftButton, {}, QPoint(10, 8));
            QVERIFY(FormInfo->isVisible());
            QTest::keyClick(FormInfo->ButtonOK, Qt::Key_Return);
        });
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://vemro.example"))});
    }
};

VEMRO_GUI_TEST_MAIN(InfoWindowTest)
#include "info_window_test.moc"
