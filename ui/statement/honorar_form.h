// SPDX-License-Identifier: MIT
#pragma once

// The window of VEMRO Honorarermittlung: the main window's four inputs (section, zone, rate,
// costs), the project, the client and the date, the phases of the chosen table with the
// schedule's and the agreed share, the surcharge, expenses and VAT, and the statement,
// recalculated on every change; printed, saved as PDF or copied as text. It reads Vemro.dat
// from the working folder, as VEMRO does.

#include "fees/number_text.h"
#include "fees/statement_calculation.h"
#include "ui/statement/statement_document.h"
#include "ui/toolkit/fixed_size_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableWidget>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vemro::ui::statement {

class THonorarForm : public toolkit::FixedSizeWindow {
    Q_OBJECT
public:
    THonorarForm();

    QLabel* SampleNoticeL;
    QComboBox* LeistungCB;
    QCheckBox* AusbautenCB; // § 16: the interiors' shares
    QComboBox* HonorarzoneCB;
    QComboBox* SatzCB;
    QLineEdit* AnKostED;
    QLabel* AnKost2L; // the costs as read
    QLabel* HonorarL; // the full fee, or the window's message
    QLineEdit* BauvorhabenED;
    QLineEdit* AuftraggeberED;
    QDateEdit* DatumED;
    QTableWidget* PhasenTW;
    QLineEdit* UmbauED;
    QLineEdit* NebenkostenED;
    QLineEdit* UstED;
    QLabel* ErgebnisL; // the totals, or why there are none
    QLabel* RechenwegL;
    QPushButton* DruckenBtn;
    QPushButton* PdfBtn;
    QPushButton* KopierenBtn;
    QStatusBar* StatusBar1;

    // The recalculation, bound to every input.
    void Recalculate();
    void DruckenClick();
    void PdfClick();
    void KopierenClick();

    // The document as it stands.
    QString documentHtml() const;

protected:
    void changeEvent(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // The constructor's steps: the controls, their places, the phases' table sized to its
    // rows, and each input bound to what it changes (the terms are read, the statement
    // reckoned).
    void makeControls();
    void layOutControls();
    void fitThePhaseTable();
    void connectControls();
    void FormCreate();
    void fillPhases();
    // The phases' amounts, by row (empty: none).
    void showAmounts(const std::vector<QString>& amounts);
    // The terms the phases and the terms' fields give (or why they cannot be), read where
    // they change and used by every recalculation until they change again.
    void readTerms();
    // Raises FieldRefusal or StatementError where they cannot be read or cannot be.
    StatementTerms termsOfTheFields() const;
    StatementHeading heading() const;
    // New separators: the terms read and the statement reckoned again.
    void useSeparators(const Separators& separators);

    QScrollArea* resultArea_ = nullptr; // ErgebnisL's and RechenwegL's
    QScrollArea* pathArea_ = nullptr;
    Separators separators_;
    bool sampleTables_ = false;
    std::variant<StatementTerms, std::string> terms_; // or why there are none
    std::optional<StatementCalculation> calculation_;
};

extern THonorarForm* HonorarForm;

} // namespace vemro::ui::statement
