// SPDX-License-Identifier: MIT
#include "ui/forms/info_unit.h"
#include "ui/forms/form_layouts.h"
#include "ui/toolkit/bevel.h"
#include "ui/toolkit/form_builder.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/restore_activation.h"

#include <QDesktopServices>
#include <QIconEngine>
#include <QKeyEvent>
#include <QUrl>

namespace vemro::ui::forms {

using namespace toolkit;

TFormInfo* FormInfo = nullptr;

namespace {

// An icon that is set but has no picture. A window without an icon of its own shows the
// application's; a tool window shows none, and the window system is told so.
class NoPicture : public QIconEngine {
public:
    void paint(QPainter*, const QRect&, QIcon::Mode, QIcon::State) override {}
    QPixmap pixmap(const QSize&, QIcon::Mode, QIcon::State) override { return {}; }
    QIconEngine* clone() const override { return new NoPicture; }
    bool isNull() override { return false; }
};

} // namespace

TFormInfo::TFormInfo(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormInfo"));
    setWindowTitle(QStringLiteral("Info"));
    setWindowIcon(QIcon(new NoPicture));
    const FormLayout& layout = infoFormLayout();
    const BuiltForm form = buildForm(this, this, layout);
    setFixedSize(form.scale(layout.clientSize));

    BevelInfo = form.controls.get<Bevel>("BevelInfo");
    LabelInfo1 = form.controls.get<Label>("LabelInfo1");
    Label1 = form.controls.get<Label>("Label1");
    Label2 = form.controls.get<Label>("Label2");
    Label3 = form.controls.get<Label>("Label3");
    LabelLink = form.controls.get<Label>("LabelLink");
    ButtonOK = form.controls.get<QPushButton>("ButtonOK");
    ButtonOK->setDefault(true);

    connect(ButtonOK, &QPushButton::clicked, this, &TFormInfo::ButtonOKClick);
    connect(LabelLink, &Label::clicked, this, &TFormInfo::LabelLinkClick);
}

int TFormInfo::showModal()
{
    // A window shown again goes where the window system puts it; put it back where the
    // user left it.
    if (lastPosition_)
        move(*lastPosition_);
    const RestoreActivation restore;
    return exec();
}

void TFormInfo::done(int result)
{
    lastPosition_ = pos();
    QDialog::done(result);
}

void TFormInfo::ButtonOKClick()
{
    FormInfo->accept();
}

void TFormInfo::LabelLinkClick()
{
    // The caption is a bare address; a browser needs a URL. Only the https scheme is
    // ever handed over, and no shell command is built from the text.
    const QUrl url(QStringLiteral("https://") + LabelLink->text(), QUrl::StrictMode);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

void TFormInfo::showEvent(QShowEvent* event)
{
    // Not QDialog's, which centres the window over its owner: the window system places
    // the first showing, and later ones come back where the window was (showModal).
    QWidget::showEvent(event);
    // The window opens active with ButtonOK focused, also where the window system leaves
    // a new tool window inactive.
    ButtonOK->setFocus();
    activateWindow();
}

void TFormInfo::keyPressEvent(QKeyEvent* event)
{
    // There is no cancel button: Escape does nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vemro::ui::forms
