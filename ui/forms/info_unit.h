// SPDX-License-Identifier: MIT
#pragma once

// The info window: the program's name and version, the maker's address and web address.
// Created hidden at start-up and shown modally from the main window's menu item "Info".

#include <QDialog>
#include <QPoint>
#include <QPushButton>

#include <optional>

namespace vemro::ui::toolkit {
class Bevel;
class Label;
} // namespace vemro::ui::toolkit

namespace vemro::ui::forms {

// The toolkit's controls, named as the form declares them.
using toolkit::Bevel;
using toolkit::Label;

class TFormInfo : public QDialog {
    Q_OBJECT
public:
    explicit TFormInfo(QWidget* owner);

    Bevel* BevelInfo;
    Label* LabelInfo1;
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Label* LabelLink;
    QPushButton* ButtonOK;

    // Shows the window modally, the first time where the window system puts it and later
    // where it was last closed, with ButtonOK focused; returns the modal result.
    int showModal();

    void ButtonOKClick();
    // Opens the web address in the user's browser; the outcome is ignored.
    void LabelLinkClick();

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::optional<QPoint> lastPosition_;
};

// The one info window, created at start-up.
extern TFormInfo* FormInfo;

} // namespace vemro::ui::forms
