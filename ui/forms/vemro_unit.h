// SPDX-License-Identifier: MIT
#pragma once

// The main window. The user picks a section (LeistungCB), a fee zone (HonorarzoneRG) and a
// rate step (SatzRG) and types the chargeable costs (AnKostED); every change runs
// AnKostEDChange, which hands them to the core's recalculation (fees/recalculation.h) and
// shows what it returns: the echo of the costs in AnKost2ED, the outcome in HonorarL and
// ErgebnisED. The window is declared as data in vemro_form_layout.cpp and built from the
// project's own small widget layer on Qt Widgets (ui/toolkit).

#include "fees/number_text.h"
#include "ui/toolkit/fixed_size_window.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace vemro::ui::toolkit {
class Label;
class RadioGroup;
} // namespace vemro::ui::toolkit

namespace vemro::ui::forms {

// The toolkit's controls, named as the form declares them.
using toolkit::FixedSizeWindow;
using toolkit::Label;
using toolkit::RadioGroup;

// The section's caption prefix, set by every recalculation that gets past the echo.
extern QString LeistungText;

class TVemroForm : public FixedSizeWindow {
    Q_OBJECT
public:
    // Builds the window and runs its creation handler FormCreate, which reads the fee
    // tables; a failure there is shown in the application's error box.
    TVemroForm();

    QComboBox* LeistungCB;
    RadioGroup* HonorarzoneRG;
    RadioGroup* SatzRG;
    Label* Label2;
    QLineEdit* AnKostED;
    Label* Label1;
    QLineEdit* AnKost2ED;
    Label* Label3;
    Label* HonorarL;
    QLineEdit* ErgebnisED;
    QStatusBar* StatusBar1;
    QMenuBar* MainMenu1;
    QMenu* Hilfe1;
    QAction* Info1;

    // The recalculation, bound to the costs text, the section, the zone and the rate.
    void AnKostEDChange();
    // Opens the info window modally.
    void Info1Click();

protected:
    void changeEvent(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void FormCreate();
    void readSeparators();
    // The status bar's one panel, in place of the maker's line.
    void setStatusText(const QString& text);

    Separators separators_;
    QLabel* statusPanel_; // the status bar's one panel
};

// The one main window, created at start-up.
extern TVemroForm* VemroForm;

} // namespace vemro::ui::forms
