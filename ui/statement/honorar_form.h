// SPDX-License-Identifier: MIT
#pragma once

// The window of VEMRO Honorarermittlung: the edition of the fee schedule, the main window's
// four inputs (service, zone, rate, costs), the project, the client and the date, the phases
// of the chosen table with the schedule's and the agreed share, the surcharge, expenses and
// VAT, and the statement, recalculated on every change; printed, saved as PDF or copied as
// text. The 2021, 2013 and 2009 editions are built in; for the 2002 edition it reads Vemro.dat
// from the working folder, as VEMRO does, when that edition is chosen.

#include "fees/editions.h"
#include "fees/number_text.h"
#include "fees/statement_calculation.h"
#include "ui/statement/office.h"
#include "ui/statement/statement_document.h"
#include "ui/statement/statement_file.h"
#include "ui/toolkit/fixed_size_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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

    // The phases' table's columns.
    enum PhaseColumn {
        kNumberColumn,
        kNameColumn,
        kShareColumn,
        kAgreedColumn,
        kAmountColumn,
        kPerformedColumn, // an invoice's
        kPhaseColumns
    };

    QLabel* SampleNoticeL;
    QComboBox* FassungCB; // the built-in editions, the newest first, then the data file's
    QComboBox* LeistungCB;
    QCheckBox* AusbautenCB; // the interiors' shares, on the buildings' table
    QComboBox* HonorarzoneCB;
    QPushButton* PunkteBtn; // the zone of a building or of interiors by points
    QComboBox* SatzCB;      // the quarter steps; in a built-in edition also a position in percent
    QLineEdit* SatzED;      //   which this holds
    QLineEdit* AnKostED;
    QLineEdit* KostenanschlagED;     // the 2002 edition's costs of phases 5–7
    QLineEdit* KostenfeststellungED; //   and of 8–9 (empty: those before)
    QLabel* AnKost2L;                // the costs as read
    QLabel* HonorarL;                // the full fee, or the window's message
    QLineEdit* BauvorhabenED;
    QLineEdit* ProjektNrED;
    QPlainTextEdit* AuftraggeberED; // the client's name and address, a line each
    QDateEdit* DatumED;
    QTableWidget* PhasenTW;
    QLineEdit* UmbauED;
    QPushButton* UmbauVorgabeBtn; // the edition's surcharge where none was agreed
    QLabel* UmbauHinweisL;        // what the edition allows
    QLineEdit* NebenkostenED;
    QLineEdit* UstED;
    QLabel* GrundlageL; // the edition, service, zone and rate reckoned
    QLabel* ErgebnisL;  // the totals, or why there are none
    QLabel* RechenwegL;
    QPushButton* DruckenBtn;
    QPushButton* PdfBtn;
    QPushButton* KopierenBtn;
    QPushButton* OeffnenBtn; // the statement kept as a file (Ctrl+O, Ctrl+S, Ctrl+Shift+S)
    QPushButton* SpeichernBtn;
    QPushButton* SpeichernUnterBtn;
    QPushButton* ZuletztBtn; // the statements last saved or opened
    QPushButton* BueroBtn;   // the office for the letterhead and footer
    QComboBox* DokumentCB;   // what the document is: Honorarermittlung, Honorarangebot, …
    QPushButton* AngabenBtn; //   its numbers, terms and the lines beside the phases
    QStatusBar* StatusBar1;

    // The recalculation, bound to every input.
    void Recalculate();
    void DruckenClick();
    void PdfClick();
    void KopierenClick();
    // The document as a PDF file at `path` (Refusal where it cannot be written there).
    void saveDocument(const QString& path);
    void PunkteClick();
    void BueroClick();
    void AngabenClick();
    // What the document's pages show beside its flow: the letter's head, every page's foot.
    PageParts pageParts() const;
    // The document's title: "Abschlagsrechnung".
    QString documentName() const;
    // Where a new file named `name` is proposed: beside the statement's file, else in the
    // user's documents.
    QString proposedPath(const QString& name) const;
    void OeffnenClick();
    void SpeichernClick();
    void SpeichernUnterClick();
    // Shows the statement saved at `path` (StatementFileError where it holds none).
    void openFile(const QString& path);
    // The menu of the statements last saved or opened, filled as it opens.
    void showRecentFiles();

    // Every input of the window, as a file keeps it (FieldRefusal for a field that cannot be
    // read), and the window showing `inputs`.
    StatementInputs inputs() const;
    void showInputs(const StatementInputs& inputs);
    // Whether the inputs differ from those last saved or opened (or shown at the start).
    bool unsavedChanges() const;
    // Asks whether unsaved changes may go: saved first (true where that succeeded), thrown
    // away (true), or kept (false).
    bool agreeToLoseChanges();
    // Whether the statement is reckoned on the samples' tables.
    bool onSampleTables() const { return sampleTables_; }
    // The file the statement was last saved to or opened from (none yet: empty).
    const QString& filePath() const { return filePath_; }

    // The document as it stands (empty where there is no statement).
    QString documentHtml() const;

protected:
    void changeEvent(QEvent* event) override;
    // Unsaved changes are asked for: saved, thrown away, or the window stays.
    void closeEvent(QCloseEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // The constructor's steps: the controls, their places, the phases' table sized to its
    // rows, and each input bound to what it changes (the terms are read, the statement
    // reckoned).
    void makeControls();
    void layOutControls();
    void fitThePhaseTable();
    void connectControls();
    void fitTheSurchargeRule();
    // A new edition: its services, rates and phases; the data file's is read when chosen.
    void chooseEdition();
    // Vemro.dat into the store; InOutError where it cannot be read, said in the status bar too.
    void readDataFile();
    void fillPhases();
    // What the edition allows for the surcharge, and its default offered.
    void showSurchargeRule();
    // The phases' amounts, by row (empty: none).
    void showAmounts(const std::vector<QString>& amounts);
    // The terms the phases and the terms' fields give (or why they cannot be), read where
    // they change and used by every recalculation until they change again.
    void readTerms();
    // The terms as the fields hold them, a field that cannot be read refused (FieldRefusal,
    // marked at it): the shares agreed and the parts performed for the phases ticked, or with
    // `everyPhase` for every phase, the letter's lines; not yet judged whether they can be.
    StatementTerms typedTerms(bool everyPhase) const;
    // Those of the phases ticked as they are reckoned (parts performed only on an invoice),
    // refused with StatementError where they cannot be.
    StatementTerms termsOfTheFields() const;
    // The agreed shares' cells marked: one that cannot be read, one above its phase's share.
    void markAgreedShares();
    // The field a refusal names (none: no field) tinted and telling why; the others plain.
    void markRefused(QWidget* field, const QString& why);
    // What the statement has that is agreed and unusual, a line each.
    QString statementNotes(const FeeStatement& statement) const;
    bool hasStatement() const;
    // Whether there is a statement to print, save or copy; where there is none, a box says why.
    bool statementToHandOut(const QString& action);
    StatementHeading heading() const;
    // The chosen built-in edition, or none for the data file's; its chosen service.
    const editions::Edition* builtInEdition() const;
    const editions::Service& builtInService() const;
    // Costs typed into `field` (called `name`) as a file keeps them, with a point; none where
    // it is empty, FieldRefusal where it holds no number.
    std::optional<QString> costsAsTyped(const QLineEdit* field, const QString& name) const;
    // The rate chosen (FieldRefusal for a position that is no percentage up to 100).
    RatePosition rateOfTheFields() const;

    // New separators: the terms read and the statement reckoned again.
    void useSeparators(const Separators& separators);

    QScrollArea* resultArea_ = nullptr; // ErgebnisL's and RechenwegL's
    QScrollArea* pathArea_ = nullptr;
    Separators separators_;
    bool sampleTables_ = false; // the data file's tables are the samples
    QString tablesMissing_;     // why the data file's could not be read
    QString filePath_;
    Office office_;
    LetterInputs letter_;                             // the kind is DokumentCB's
    std::optional<StatementInputs> saved_;            // as last saved, opened or first shown
    std::variant<StatementTerms, std::string> terms_; // or why there are none
    QWidget* refusedTerm_ = nullptr;                  //   and the field that says so
    QString whyNoStatement_;                          // where the last recalculation made none
    std::optional<StatementCalculation> calculation_;
};

extern THonorarForm* HonorarForm;

} // namespace vemro::ui::statement
