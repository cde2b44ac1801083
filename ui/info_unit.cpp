// SPDX-License-Identifier: MIT
#include "info_unit.h"
#include "bevel.h"
#include "form_data.h"
#include "label.h"
#include "restore_activation.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>

namespace vemro::ui {

TFormInfo* FormInfo = nullptr;

TFormInfo::TFormInfo(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormInfo"));
    setWindowTitle(QStringLiteral("Info"));
    const FormLayout& layout = infoFormLayout();
    setFixedSize(buildForm(this, this, layout)(layout.clientSize));

    BevelInfo = findChild<Bevel*>(QStringLiteral("BevelInfo"));
    LabelInfo1 = findChild<Label*>(QStringLiteral("LabelInfo1"));
    Label1 = findChild<Label*>(QStringLiteral("Label1"));
    Label2 = findChild<Label*>(QStringLiteral("Label2"));
    Label3 = findChild<Label*>(QStringLiteral("Label3"));
    LabelLink = findChild<Label*>(QStringLiteral("LabelLink"));
    ButtonOK = findChild<QPushButton*>(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);

    connect(ButtonOK, &QPushButton::clicked, this, &TFormInfo::ButtonOKClick);
    connect(LabelLink, &Label::clicked, this, &TFormInfo::LabelLinkClick);
}

int TFormInfo::showModal()
{
    // Qt centres a dialog over its owner each time it is shown again; put it back where
    // the user left it.
    if (lastPosition_)
        move(*lastPosition_);
    ButtonOK->setFocus();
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

void TFormInfo::keyPressEvent(QKeyEvent* event)
{
    // There is no cancel button: Escape does nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vemro::ui
