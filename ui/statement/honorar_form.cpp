// SPDX-License-Identifier: MIT
#include "ui/statement/honorar_form.h"

#include "fees/edition_phases.h"
#include "fees/outcome_texts.h"
#include "fees/sample_tables.h"
#include "fees/sections.h"
#include "fees/statement_text.h"
#include "fees/work_phases.h"
#include "io/document_output.h"
#include "locale/locale_separators.h"
#include "locale/regional_settings_change.h"
#include "platform/in_out_error.h"
#include "ui/forms/tables_notice.h"
#include "ui/statement/free_text.h"
#include "ui/statement/letter_dialog.h"
#include "ui/statement/office_dialog.h"
#include "ui/statement/term_fields.h"
#include "ui/statement/zone_points_dialog.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/file_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace vemro::ui::statement {

// Runs the fee statement window: it turns the inputs into a calculated statement on each change
// and prints, saves or copies the result. Changes to the phases or surcharges pass through
// readTerms, which leaves either usable terms or a refusal text in terms_. Recalculate then joins
// terms_ with the section, zone, rate and costs and stores the result in calculation_. The output
// handlers work from calculation_ and return at once while it is empty. Because Recalculate trusts
// terms_ as it stands, readTerms has to run before it whenever a term has changed.
THonorarForm* HonorarForm = nullptr;

namespace {

constexpr char kNoPhaseCommissioned[] = "Keine Leistungsphase beauftragt";
constexpr char kPercentRate[] = "Satz in Prozent";
constexpr int kFreeTextLength = 300; // characters of the project's name and number
constexpr int kAddressLines = 5;     // of the client's address, as a window envelope shows them
// Where no costs are typed yet.
constexpr char kNoCostsYet[] = "Es sind keine anrechenbaren Kosten eingegeben.";
// A refused field's background, and an agreed share's that is above its phase's.
const QColor kRefusedBackground(255, 214, 214);
const QColor kNotedBackground(255, 236, 179);
// The data file's edition follows the built-in ones in the list of editions.
constexpr int kDataFileEdition = static_cast<int>(editions::kYears.size());

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The item index of a service of the data file's sections and of a built-in edition's: the
// same order (buildings, structural design, thermal insulation, acoustics).
QString serviceItem(const editions::Service& service)
{
    return fromView(service.section) + QLatin1Char(' ') + fromView(service.name);
}

// The interiors' box in the edition's word: "Innenräume", "Raumbildende Ausbauten".
QString interiorsText(std::string_view word)
{
    QString text = fromView(word);
    text[0] = text[0].toUpper();
    // The access key is the same letter in either word (the box has one at a time).
    return text.insert(text.indexOf(QLatin1Char('r'), 0, Qt::CaseInsensitive), QLatin1Char('&'));
}

// A label whose access key leads to `buddy`.
QLabel* labelFor(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// Returns the control with its own type, so that creating, naming and assigning it fit in one
// expression.
template <typename Control> Control* named(Control* control, const char* objectName, const QString& accessibleName)
{
    control->setObjectName(QString::fromLatin1(objectName));
    control->setAccessibleName(accessibleName);
    return control;
}

// A text of many lines in a fixed-width face, selectable by mouse and keyboard (for
// copying), laid out only when it is shown: `columns` × `lines` characters in view, more by
// scrolling.
QLabel* shownText(int columns, int lines, QScrollArea*& area)
{
    auto* text = new QLabel;
    // Plain text keeps characters such as < and & from being taken for markup.
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setFocusPolicy(Qt::StrongFocus); // in the tab chain, for a keyboard's selection
    text->setMargin(4);
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setStyleHint(QFont::Monospace);
    text->setFont(mono);
    // The area comes back through the reference and owns the label from setWidget on. It has no
    // parent itself yet, so the caller must put it in a layout.
    area = new QScrollArea;
    area->setWidget(text);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus); // the text takes the focus, for its selection
    area->setBackgroundRole(QPalette::Base);
    const QFontMetrics metrics(mono);
    // The 12 extra pixels cover the label's margin of 4 on both sides and leave 4 over.
    area->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('0')) * columns + 12,
                         metrics.lineSpacing() * lines + 12);
    return text;
}

// A value the window shows, framed as a field that cannot be edited, a line edit's height
// and at least its width, room for the widest text it shows, and as wide as its column
// whatever it shows; selectable for copying. A label, not a read-only line edit: it is laid
// out when it is painted, not on each change (the costs' echo and the fee change on every
// keystroke). A screen reader reads its text as its name; what it is is its description.
QLabel* shownValue(const char* objectName, const QString& description, const QString& widest)
{
    auto* value = new QLabel;
    value->setObjectName(QString::fromLatin1(objectName));
    value->setAccessibleDescription(description);
    value->setTextFormat(Qt::PlainText);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    value->setFocusPolicy(Qt::StrongFocus);
    value->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    value->setMargin(1);
    value->setBackgroundRole(QPalette::Base);
    value->setAutoFillBackground(true);
    // A temporary line edit is measured, so the field follows the height the current style gives
    // its edits.
    const QSize field = QLineEdit().sizeHint();
    // The widest text is set only to be measured by minimumSizeHint and is cleared again
    // afterwards.
    value->setText(widest);
    value->setMinimumWidth(std::max(field.width(), value->minimumSizeHint().width()));
    value->clear();
    value->setFixedHeight(field.height());
    // Ignored takes the text's own width out of the layout's reckoning; the minimum width set
    // above still holds.
    value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return value;
}

// The phase's share as the table keeps it beside its text.
Percentage percentShare(const QVariant& hundredths)
{
    return Percentage(hundredths.toLongLong());
}

// What `read` reads from a field, a refusal marked at `field`.
template <typename Read> auto readField(QWidget* field, Read read)
{
    try {
        return read();
    } catch (const FieldRefusal& refused) {
        throw FieldRefusal(QString::fromUtf8(refused.what()), field);
    }
}

// The built-in edition at `index` of the list of editions; none for the data file's.
const editions::Edition* editionAt(int index)
{
    return index < kDataFileEdition ? &editions::edition(editions::kYears.at(static_cast<std::size_t>(index)))
                                    : nullptr;
}

// "Fassung 2021, § 35 Gebäude und Innenräume, Honorarzone III, Basishonorarsatz": what a
// statement is reckoned on, in the built-in `edition` or, with none, the data file's.
QString basisText(const editions::Edition* edition, int service, int zoneIndex, const RatePosition& rate,
                  const Separators& separators)
{
    std::string title, rateWords;
    if (edition) {
        const editions::Service& s = edition->services.at(static_cast<std::size_t>(service));
        title = editions::serviceTitle(*edition, s);
        rateWords = rateName(explainedTable(*edition, s), rate, separators);
    } else {
        title = std::string("Fassung 2002 (Vemro.dat), ") + kSections.at(static_cast<std::size_t>(service)).name;
        rateWords = kRateStepNames.at(static_cast<std::size_t>(rate.quarterStep().value_or(0)));
    }
    return QString::fromStdString(title + ", Honorarzone " + kZoneNumerals.at(static_cast<std::size_t>(zoneIndex)) +
                                  ", " + rateWords);
}

// What an edition allows for the surcharge: "höchstens 33 %; ohne Vereinbarung 20 % ab
// durchschnittlichem Schwierigkeitsgrad".
QString surchargeRuleText(int year, const editions::SurchargeRule& rule, const Separators& separators)
{
    if (!rule.maximum)
        return QStringLiteral("ohne Regel in der Fassung %1").arg(year);
    std::string text = "höchstens " + percentText(*rule.maximum, separators);
    if (rule.unagreedFromZone)
        text += "; ohne Vereinbarung " + percentText(editions::kUnagreedSurcharge, separators) + " " +
                std::string(rule.unagreedWhen);
    return QString::fromStdString(text);
}

} // namespace

THonorarForm::THonorarForm()
{
    setObjectName(QStringLiteral("HonorarForm"));
    setWindowTitle(QStringLiteral("VEMRO Honorarermittlung"));
    separators_ = locale::localeSeparators(QLocale());
    makeControls();
    layOutControls();
    chooseEdition();
    AnKostED->setFocus();
    connectControls();
}

void THonorarForm::makeControls()
{
    SampleNoticeL =
        named(new QLabel(QString::fromUtf8(kSampleTablesNotice)), "SampleNoticeL", QStringLiteral("Hinweis"));
    SampleNoticeL->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
    // Its room is kept while hidden: the window has one size, with and without the samples.
    QSizePolicy keepsRoom = SampleNoticeL->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    SampleNoticeL->setSizePolicy(keepsRoom);
    SampleNoticeL->hide();

    FassungCB = named(new QComboBox, "FassungCB", QStringLiteral("Fassung"));
    for (const int year : editions::kYears)
        FassungCB->addItem(QStringLiteral("Fassung %1").arg(year));
    FassungCB->addItem(QStringLiteral("Fassung 2002 (Vemro.dat)"));
    LeistungCB = named(new QComboBox, "LeistungCB", QStringLiteral("Leistung"));
    for (std::size_t i = 0; i < kSections.size(); ++i)
        LeistungCB->addItem(QString());
    LeistungCB->setCurrentIndex(1); // as the main window starts
    AusbautenCB = named(new QCheckBox, "AusbautenCB", QString());
    HonorarzoneCB = named(new QComboBox, "HonorarzoneCB", QStringLiteral("Honorarzone"));
    for (const char* numeral : kZoneNumerals)
        HonorarzoneCB->addItem(QString::fromUtf8(numeral));
    HonorarzoneCB->setCurrentIndex(1); // as the main window starts
    PunkteBtn = named(new QPushButton(QStringLiteral("Nach Punkten er&mitteln…")), "PunkteBtn",
                      QStringLiteral("Honorarzone nach Punkten ermitteln"));
    SatzCB = named(new QComboBox, "SatzCB", QStringLiteral("Satz"));
    for (std::size_t i = 0; i <= kRateStepNames.size(); ++i)
        SatzCB->addItem(QString());
    SatzED = named(new QLineEdit, "SatzED", QStringLiteral("Satz in Prozent des Abstands"));
    AnKostED = named(new QLineEdit, "AnKostED", QStringLiteral("Anrechenbare Kosten"));
    KostenanschlagED = named(new QLineEdit, "KostenanschlagED", QStringLiteral("Kostenanschlag"));
    KostenfeststellungED = named(new QLineEdit, "KostenfeststellungED", QStringLiteral("Kostenfeststellung"));
    for (QLineEdit* later : {KostenanschlagED, KostenfeststellungED}) {
        later->setPlaceholderText(QStringLiteral("wie zuvor"));
        later->setToolTip(QStringLiteral("Fassung 2002: Leistungsphasen 1 bis 4 aus der Kostenberechnung (oben), "
                                         "5 bis 7 aus dem Kostenanschlag, 8 und 9 aus der Kostenfeststellung; "
                                         "leer: aus den Kosten davor"));
    }
    // The widest echo: the greatest costs written without an exponent, negative.
    AnKost2L = shownValue("AnKost2L", QStringLiteral("Gelesene Kosten"),
                          QString::fromStdString(formatAmount(-999'999'999'999'999'872.0, separators_)));
    HonorarL = shownValue("HonorarL", QStringLiteral("Honorar (100%)"), QString::fromUtf8(kOutOfRangeText));
    BauvorhabenED = named(new QLineEdit, "BauvorhabenED", QStringLiteral("Bauvorhaben"));
    ProjektNrED = named(new QLineEdit, "ProjektNrED", QStringLiteral("Projektnummer"));
    AuftraggeberED = named(new QPlainTextEdit, "AuftraggeberED", QStringLiteral("Auftraggeber und Anschrift"));
    // Five lines of an address, as a window envelope shows them.
    AuftraggeberED->setFixedHeight(AuftraggeberED->fontMetrics().lineSpacing() * kAddressLines +
                                   2 * (AuftraggeberED->frameWidth() + 4));
    AuftraggeberED->setLineWrapMode(QPlainTextEdit::NoWrap);
    DatumED = named(new QDateEdit(QDate::currentDate()), "DatumED", QStringLiteral("Datum"));
    DatumED->setDisplayFormat(kDocumentDateFormat);
    DatumED->setCalendarPopup(true);

    PhasenTW = named(new QTableWidget(0, kPhaseColumns), "PhasenTW", QStringLiteral("Leistungsphasen"));
    PhasenTW->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Leistungsphase"),
                                         QStringLiteral("Anteil"), QStringLiteral("vereinbart"),
                                         QStringLiteral("Betrag"), QStringLiteral("erbracht")});
    PhasenTW->horizontalHeaderItem(kPerformedColumn)
        ->setToolTip(QStringLiteral("In einer Rechnung: der erbrachte Teil der Leistungsphase in Prozent "
                                    "(leer: noch nichts)"));
    PhasenTW->horizontalHeaderItem(kAgreedColumn)
        ->setToolTip(QStringLiteral("Ein vereinbarter Anteil statt dem der Honorarordnung, in Prozent des vollen "
                                    "Honorars (100 %), nicht der Leistungsphase"));
    PhasenTW->verticalHeader()->hide();
    PhasenTW->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    PhasenTW->verticalHeader()->setDefaultSectionSize(PhasenTW->fontMetrics().height() + 8);
    PhasenTW->setSelectionMode(QAbstractItemView::SingleSelection);
    PhasenTW->setTabKeyNavigation(false); // Tab leaves the table; the arrow keys move within it
    PhasenTW->setEditTriggers(QAbstractItemView::AllEditTriggers);

    UmbauED = named(new QLineEdit, "UmbauED", QStringLiteral("Umbauzuschlag in Prozent"));
    UmbauVorgabeBtn =
        named(new QPushButton(QStringLiteral("&") +
                              QString::fromStdString(percentText(editions::kUnagreedSurcharge, separators_))),
              "UmbauVorgabeBtn", QStringLiteral("Umbauzuschlag ohne Vereinbarung"));
    UmbauHinweisL = named(new QLabel, "UmbauHinweisL", QStringLiteral("Umbauzuschlag nach der Fassung"));
    GrundlageL = named(new QLabel, "GrundlageL", QStringLiteral("Grundlage"));
    GrundlageL->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Two lines at most, in the statement's width: the longest names a service in full.
    GrundlageL->setWordWrap(true);
    GrundlageL->setMinimumHeight(GrundlageL->fontMetrics().lineSpacing() * 2);
    NebenkostenED = named(new QLineEdit, "NebenkostenED", QStringLiteral("Nebenkosten, Prozent mit % oder Betrag"));
    UstED = named(new QLineEdit(QString::fromStdString(formatPercentage(Percentage(1900), separators_))), "UstED",
                  QStringLiteral("Umsatzsteuer in Prozent"));
    // A screen reader reads a text's lines as its name; what they are is its description.
    ErgebnisL = shownText(52, 17, resultArea_); // the longest statement whole
    ErgebnisL->setObjectName(QStringLiteral("ErgebnisL"));
    ErgebnisL->setAccessibleDescription(QStringLiteral("Ergebnis"));
    RechenwegL = shownText(52, 8, pathArea_); // and the rest of the column
    RechenwegL->setObjectName(QStringLiteral("RechenwegL"));
    RechenwegL->setAccessibleDescription(QStringLiteral("Rechenweg"));
    DruckenBtn = named(new QPushButton(QStringLiteral("&Drucken…")), "DruckenBtn", QStringLiteral("Drucken"));
    PdfBtn =
        named(new QPushButton(QStringLiteral("Als PDF spe&ichern…")), "PdfBtn", QStringLiteral("Als PDF speichern"));
    KopierenBtn = named(new QPushButton(QStringLiteral("K&opieren")), "KopierenBtn", QStringLiteral("Kopieren"));
    OeffnenBtn = named(new QPushButton(QStringLiteral("Öffnen…")), "OeffnenBtn", QStringLiteral("Öffnen"));
    SpeichernBtn = named(new QPushButton(QStringLiteral("Speichern")), "SpeichernBtn", QStringLiteral("Speichern"));
    SpeichernUnterBtn = named(new QPushButton(QStringLiteral("Speichern unter…")), "SpeichernUnterBtn",
                              QStringLiteral("Speichern unter"));
    ZuletztBtn = named(new QPushButton(QStringLiteral("Zuletzt")), "ZuletztBtn", QStringLiteral("Zuletzt geöffnet"));
    ZuletztBtn->setMenu(new QMenu(ZuletztBtn));
    BueroBtn = named(new QPushButton(QStringLiteral("Büro…")), "BueroBtn", QStringLiteral("Büro"));
    BueroBtn->setToolTip(QStringLiteral("Name, Anschrift und Bankverbindung des Büros für Briefkopf und Fußzeile"));
    DokumentCB = named(new QComboBox, "DokumentCB", QStringLiteral("Dokument"));
    for (const DocumentKind kind :
         {DocumentKind::Calculation, DocumentKind::Offer, DocumentKind::PartInvoice, DocumentKind::FinalInvoice})
        DokumentCB->addItem(documentTitle(kind));
    AngabenBtn = named(new QPushButton(QStringLiteral("Angebot und Rechnung…")), "AngabenBtn",
                       QStringLiteral("Angebot und Rechnung"));
    AngabenBtn->setToolTip(QStringLiteral("Rechnungsnummer, Leistungszeitraum, Zahlungsbedingungen, besondere "
                                          "Leistungen, Zeithonorar, Nebenkosten einzeln und Abschlagszahlungen"));
    office_ = loadOffice();
    OeffnenBtn->setToolTip(QStringLiteral("Eine gespeicherte Honorarermittlung öffnen (Strg+O)"));
    SpeichernBtn->setToolTip(QStringLiteral("Die Honorarermittlung speichern (Strg+S)"));
    SpeichernUnterBtn->setToolTip(QStringLiteral("Unter einem neuen Namen speichern (Strg+Umschalt+S)"));
}

void THonorarForm::layOutControls()
{
    // Inputs on the left, in the order of the tab chain; the statement on the right.
    auto* inputs = new QGridLayout;
    int row = 0;
    const auto addRow = [&](const QString& text, QWidget* control) {
        inputs->addWidget(labelFor(text, control), row, 0);
        inputs->addWidget(control, row++, 1);
    };
    const auto beside = [](QWidget* control, QWidget* button) {
        auto* pair = new QHBoxLayout;
        pair->addWidget(control, 1);
        pair->addWidget(button);
        return pair;
    };
    addRow(QStringLiteral("&Fassung:"), FassungCB);
    addRow(QStringLiteral("&Leistung:"), LeistungCB);
    inputs->addWidget(AusbautenCB, row++, 1);
    inputs->addWidget(labelFor(QStringLiteral("Honorar&zone:"), HonorarzoneCB), row, 0);
    inputs->addLayout(beside(HonorarzoneCB, PunkteBtn), row++, 1);
    addRow(QStringLiteral("&Satz:"), SatzCB);
    addRow(QStringLiteral("Satz, &vereinbart (%):"), SatzED);
    addRow(QStringLiteral("Anrechenbare &Kosten:"), AnKostED);
    {
        auto* later = new QHBoxLayout;
        later->addWidget(KostenanschlagED);
        later->addWidget(KostenfeststellungED);
        inputs->addWidget(labelFor(QStringLiteral("Kostenans&chlag, -feststellung:"), KostenanschlagED), row, 0);
        inputs->addLayout(later, row++, 1);
    }
    addRow(QStringLiteral("Gelesen:"), AnKost2L);
    addRow(QStringLiteral("Honorar (100%):"), HonorarL);
    addRow(QStringLiteral("&Bauvorhaben:"), BauvorhabenED);
    addRow(QStringLiteral("Pro&jekt-Nr.:"), ProjektNrED);
    addRow(QStringLiteral("&Auftraggeber:"), AuftraggeberED);
    addRow(QStringLiteral("Da&tum:"), DatumED);
    inputs->addWidget(labelFor(QStringLiteral("Leistungs&phasen:"), PhasenTW), row++, 0, 1, 2);
    inputs->addWidget(PhasenTW, row++, 0, 1, 2);
    inputs->addWidget(labelFor(QStringLiteral("&Umbauzuschlag (%):"), UmbauED), row, 0);
    inputs->addLayout(beside(UmbauED, UmbauVorgabeBtn), row++, 1);
    inputs->addWidget(UmbauHinweisL, row++, 1);
    addRow(QStringLiteral("&Nebenkosten (% oder €):"), NebenkostenED);
    addRow(QStringLiteral("Umsatzsteu&er (%):"), UstED);

    auto* results = new QVBoxLayout;
    {
        auto* kind = new QHBoxLayout;
        kind->addWidget(labelFor(QStringLiteral("Dokumentt&yp:"), DokumentCB));
        kind->addWidget(DokumentCB);
        kind->addWidget(AngabenBtn);
        kind->addStretch();
        results->addLayout(kind);
    }
    results->addWidget(GrundlageL);
    results->addWidget(labelFor(QStringLiteral("Er&gebnis:"), ErgebnisL));
    results->addWidget(resultArea_);
    results->addWidget(labelFor(QStringLiteral("Rec&henweg:"), RechenwegL));
    results->addWidget(pathArea_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(DruckenBtn);
    buttons->addWidget(PdfBtn);
    buttons->addWidget(KopierenBtn);
    buttons->addStretch();
    results->addLayout(buttons);
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(OeffnenBtn);
    fileButtons->addWidget(SpeichernBtn);
    fileButtons->addWidget(SpeichernUnterBtn);
    fileButtons->addWidget(ZuletztBtn);
    fileButtons->addWidget(BueroBtn);
    fileButtons->addStretch();
    results->addLayout(fileButtons);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    auto* columns = new QHBoxLayout;
    columns->addLayout(inputs);
    columns->addLayout(results, 1);
    auto* whole = new QVBoxLayout(client);
    whole->addWidget(SampleNoticeL);
    whole->addLayout(columns);
    setCentralWidget(client);

    StatusBar1 = named(new QStatusBar, "StatusBar1", QStringLiteral("Statusleiste"));
    StatusBar1->setSizeGripEnabled(false);
    setStatusBar(StatusBar1);

    fitThePhaseTable();
    fitTheSurchargeRule();
    // The window's layout holds the client and the status bar (there is no menu bar).
    client->layout()->activate();
    layout()->activate();
    setClientSize(layout()->totalMinimumSize().expandedTo(layout()->totalSizeHint()));
}

void THonorarForm::fitThePhaseTable()
{
    // The table shows the nine phases whole, the longest name of every edition's, with room
    // for an amount of millions.
    fillPhases();
    ensurePolished();
    PhasenTW->resizeColumnsToContents();
    const QFontMetrics metrics = PhasenTW->fontMetrics();
    int nameWidth = PhasenTW->columnWidth(kNameColumn);
    const auto fitNames = [&](std::span<const WorkPhase> phases) {
        for (const WorkPhase& phase : phases)
            nameWidth = std::max(nameWidth, metrics.horizontalAdvance(QString::fromUtf8(phase.name)) + 16);
    };
    for (const int year : editions::kYears)
        for (const editions::Service& service : editions::edition(year).services)
            for (const bool interiors : {false, true})
                fitNames(editions::phasesOf(year, service.key, interiors));
    for (int section = 0; section < static_cast<int>(kSections.size()); ++section)
        for (const bool interiors : {false, true})
            fitNames(workPhases(section, interiors && section == 0));
    PhasenTW->setColumnWidth(kNameColumn, nameWidth);
    PhasenTW->setColumnWidth(kAgreedColumn, metrics.horizontalAdvance(QStringLiteral("vereinbart")) + 16);
    PhasenTW->setColumnWidth(kAmountColumn, metrics.horizontalAdvance(QStringLiteral("9.999.999,99 €")) + 16);
    PhasenTW->setColumnWidth(kPerformedColumn, metrics.horizontalAdvance(QStringLiteral("erbracht")) + 16);
    PhasenTW->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PhasenTW->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int rowHeight = PhasenTW->verticalHeader()->defaultSectionSize();
    PhasenTW->horizontalHeader()->setFixedHeight(rowHeight);
    PhasenTW->setFixedSize(PhasenTW->horizontalHeader()->length() + PhasenTW->frameWidth() * 2,
                           rowHeight * 10 + PhasenTW->frameWidth() * 2);
}

void THonorarForm::fitTheSurchargeRule()
{
    // The room of the widest rule of any service in any edition, so that the window keeps its
    // size whichever is chosen.
    int widest = 0;
    for (int e = 0; e < kDataFileEdition; ++e) {
        const editions::Edition& edition = *editionAt(e);
        for (const editions::Service& service : edition.services)
            for (const bool interiors : {false, true}) {
                UmbauHinweisL->setText(
                    surchargeRuleText(edition.year, editions::surchargeRule(edition, service, interiors), separators_));
                widest = std::max(widest, UmbauHinweisL->minimumSizeHint().width());
            }
    }
    UmbauHinweisL->clear();
    UmbauHinweisL->setMinimumWidth(widest);
}

void THonorarForm::connectControls()
{
    // The terms are read again where they change; a keystroke in the costs changes the costs.
    const auto termsChanged = [this] {
        readTerms();
        Recalculate();
    };
    const auto phasesChanged = [this, termsChanged] {
        fillPhases();
        showSurchargeRule();
        termsChanged();
    };
    connect(AnKostED, &QLineEdit::textChanged, this, &THonorarForm::Recalculate);
    connect(KostenanschlagED, &QLineEdit::textChanged, this, &THonorarForm::Recalculate);
    connect(KostenfeststellungED, &QLineEdit::textChanged, this, &THonorarForm::Recalculate);
    connect(DokumentCB, &QComboBox::currentIndexChanged, this, [this, termsChanged] {
        letter_.kind = static_cast<DocumentKind>(DokumentCB->currentIndex());
        fillPhases(); // the parts performed are an invoice's
        termsChanged();
    });
    connect(AngabenBtn, &QPushButton::clicked, this,
            [this] { toolkit::Application::runHandler([this] { AngabenClick(); }); });
    connect(FassungCB, &QComboBox::currentIndexChanged, this, [this, termsChanged] {
        chooseEdition();
        termsChanged();
    });
    connect(LeistungCB, &QComboBox::currentIndexChanged, this, phasesChanged);
    connect(AusbautenCB, &QCheckBox::toggled, this, phasesChanged);
    connect(HonorarzoneCB, &QComboBox::currentIndexChanged, this, [this] {
        showSurchargeRule();
        Recalculate();
    });
    connect(PunkteBtn, &QPushButton::clicked, this, &THonorarForm::PunkteClick);
    connect(SatzCB, &QComboBox::currentIndexChanged, this, [this] {
        SatzED->setEnabled(SatzCB->currentIndex() == static_cast<int>(kRateStepNames.size()));
        Recalculate();
    });
    connect(SatzED, &QLineEdit::textChanged, this, &THonorarForm::Recalculate);
    connect(UmbauVorgabeBtn, &QPushButton::clicked, this, [this] {
        UmbauED->setText(QString::fromStdString(formatPercentage(editions::kUnagreedSurcharge, separators_)));
    });
    for (QLineEdit* edit : {UmbauED, NebenkostenED, UstED})
        connect(edit, &QLineEdit::textChanged, this, termsChanged);
    connect(PhasenTW, &QTableWidget::itemChanged, this, termsChanged);
    keepFreeTextClean(BauvorhabenED, QStringLiteral("Bauvorhaben"), kFreeTextLength, StatusBar1);
    keepFreeTextClean(ProjektNrED, QStringLiteral("Projekt-Nr."), kFreeTextLength, StatusBar1);
    keepAddressClean(AuftraggeberED, QStringLiteral("Auftraggeber"), kAddressLines, StatusBar1);
    connect(DruckenBtn, &QPushButton::clicked, this,
            [this] { toolkit::Application::runHandler([this] { DruckenClick(); }); });
    connect(PdfBtn, &QPushButton::clicked, this, [this] { toolkit::Application::runHandler([this] { PdfClick(); }); });
    connect(KopierenBtn, &QPushButton::clicked, this, [this] { KopierenClick(); });
    const auto handled = [this](void (THonorarForm::*click)()) {
        return [this, click] { toolkit::Application::runHandler([this, click] { (this->*click)(); }); };
    };
    connect(OeffnenBtn, &QPushButton::clicked, this, handled(&THonorarForm::OeffnenClick));
    connect(SpeichernBtn, &QPushButton::clicked, this, handled(&THonorarForm::SpeichernClick));
    connect(SpeichernUnterBtn, &QPushButton::clicked, this, handled(&THonorarForm::SpeichernUnterClick));
    connect(BueroBtn, &QPushButton::clicked, this, handled(&THonorarForm::BueroClick));
    connect(ZuletztBtn->menu(), &QMenu::aboutToShow, this, &THonorarForm::showRecentFiles);
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, this, handled(&THonorarForm::OeffnenClick));
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            handled(&THonorarForm::SpeichernClick));
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this), &QShortcut::activated, this,
            handled(&THonorarForm::SpeichernUnterClick));
    termsChanged();
    saved_ = inputs();
}

void THonorarForm::chooseEdition()
{
    const editions::Edition* edition = builtInEdition();
    {
        // The lists keep their choices: the services and rates stand in the same order in
        // every edition. Their new words are no change of the user's.
        const QSignalBlocker quietServices(LeistungCB), quietRates(SatzCB);
        for (int i = 0; i < LeistungCB->count(); ++i)
            LeistungCB->setItemText(i, edition ? serviceItem(edition->services.at(static_cast<std::size_t>(i)))
                                               : QString::fromUtf8(kSections.at(static_cast<std::size_t>(i)).name));
        for (std::size_t i = 0; i < kRateStepNames.size(); ++i)
            SatzCB->setItemText(static_cast<int>(i),
                                edition ? fromView(edition->rateNames.at(i)) : QString::fromUtf8(kRateStepNames.at(i)));
        // A position in percent only where the edition's tables are built in.
        const int percent = static_cast<int>(kRateStepNames.size());
        SatzCB->setItemText(percent, QString::fromUtf8(kPercentRate));
        if (!edition && SatzCB->currentIndex() == percent)
            SatzCB->setCurrentIndex(0);
        auto* items = qobject_cast<QStandardItemModel*>(SatzCB->model());
        items->item(percent)->setEnabled(edition != nullptr);
        SatzED->setEnabled(SatzCB->currentIndex() == percent);
    }
    KostenanschlagED->setEnabled(!edition); // the built-in editions take one cost figure
    KostenfeststellungED->setEnabled(!edition);
    const QString interiors = interiorsText(edition ? edition->interiors : "raumbildende Ausbauten");
    AusbautenCB->setText(interiors);
    AusbautenCB->setAccessibleName(QString(interiors).remove(QLatin1Char('&')));
    sampleTables_ = false;
    tablesMissing_.clear();
    SampleNoticeL->hide();
    if (edition)
        StatusBar1->showMessage(QStringLiteral("Fassung %1: %2").arg(edition->year).arg(fromView(edition->contracts)));
    else
        toolkit::Application::runHandler([this] { readDataFile(); });
    fillPhases();
    showSurchargeRule();
}

void THonorarForm::readDataFile()
{
    // Read again each time the edition is chosen: a file put in place meanwhile is found.
    tablesMissing_.clear();
    try {
        TabellenLesen();
    } catch (const InOutError& failure) {
        tablesMissing_ = forms::noTablesNotice(failure);
        StatusBar1->showMessage(tablesMissing_);
        throw;
    }
    sampleTables_ = holdsSampleTables(Tabelle);
    if (sampleTables_) {
        SampleNoticeL->show();
        StatusBar1->showMessage(QString::fromUtf8(kSampleTablesNotice));
    } else {
        StatusBar1->showMessage(QStringLiteral("Fassung 2002: Verträge bis 17. August 2009, Tafeln aus Vemro.dat"));
    }
}

void THonorarForm::fillPhases()
{
    const QSignalBlocker quiet(PhasenTW); // a new table is no change of the user's
    const int section = LeistungCB->currentIndex();
    AusbautenCB->setEnabled(section == 0);
    const editions::Edition* edition = builtInEdition();
    PunkteBtn->setEnabled(edition && section == 0); // the points are the buildings' and interiors'
    const bool interiors = section == 0 && AusbautenCB->isChecked();
    const std::span<const WorkPhase> phases =
        edition ? editions::phasesOf(edition->year, builtInService().key, interiors) : workPhases(section, interiors);
    // What the user chose of the phases stays where the phase is in the new table too: a tick
    // taken off, a share agreed.
    struct Chosen {
        Qt::CheckState tick;
        QString agreed, performed;
    };
    std::map<int, Chosen> chosen;
    for (int i = 0; i < PhasenTW->rowCount(); ++i) {
        const QTableWidgetItem* number = PhasenTW->item(i, kNumberColumn);
        if (number->flags() & Qt::ItemIsUserCheckable)
            chosen[number->text().toInt()] = {number->checkState(), PhasenTW->item(i, kAgreedColumn)->text(),
                                              PhasenTW->item(i, kPerformedColumn)->text()};
    }
    const bool invoice = isInvoice(letter_.kind);
    PhasenTW->setRowCount(static_cast<int>(phases.size()));
    for (int i = 0; i < static_cast<int>(phases.size()); ++i) {
        const WorkPhase& phase = phases[static_cast<std::size_t>(i)];
        auto* number = new QTableWidgetItem(QString::number(phase.number));
        // A phase the schedule gives no share cannot be commissioned on its own terms.
        number->setFlags(phase.share.hundredths() > 0
                             ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable
                             : Qt::ItemIsSelectable);
        const auto before = phase.share.hundredths() > 0 ? chosen.find(phase.number) : chosen.end();
        number->setCheckState(before != chosen.end()         ? before->second.tick
                              : phase.share.hundredths() > 0 ? Qt::Checked
                                                             : Qt::Unchecked);
        auto* name = new QTableWidgetItem(QString::fromUtf8(phase.name));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        name->setToolTip(name->text());
        auto* share = new QTableWidgetItem(QString::fromStdString(percentText(phase.share, separators_)));
        share->setData(Qt::UserRole, static_cast<qlonglong>(phase.share.hundredths()));
        share->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        share->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* agreed = new QTableWidgetItem(before != chosen.end() ? before->second.agreed : QString());
        agreed->setFlags(phase.share.hundredths() > 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                                      : Qt::ItemIsSelectable);
        agreed->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* amount = new QTableWidgetItem;
        amount->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PhasenTW->setItem(i, kNumberColumn, number);
        PhasenTW->setItem(i, kNameColumn, name);
        PhasenTW->setItem(i, kShareColumn, share);
        PhasenTW->setItem(i, kAgreedColumn, agreed);
        PhasenTW->setItem(i, kAmountColumn, amount);
        // Kept while the document is no invoice, but only an invoice's to change.
        auto* performed = new QTableWidgetItem(before != chosen.end() ? before->second.performed : QString());
        performed->setFlags(phase.share.hundredths() > 0 && invoice
                                ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                : Qt::ItemIsSelectable);
        performed->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PhasenTW->setItem(i, kPerformedColumn, performed);
    }
}

void THonorarForm::readTerms()
{
    refusedTerm_ = nullptr;
    try {
        terms_ = termsOfTheFields();
    } catch (const FieldRefusal& refused) { // a field that is no number
        terms_ = std::string(refused.what());
        refusedTerm_ = refused.field();
    } catch (const StatementError& refused) { // terms that cannot be
        terms_ = std::string(refused.what());
    }
    markAgreedShares();
}

void THonorarForm::markAgreedShares()
{
    // An agreed share that cannot be read is marked as a refused field is; one above its
    // phase's share may be agreed, but is never unnoticed.
    const QSignalBlocker quiet(PhasenTW);
    for (int i = 0; i < PhasenTW->rowCount(); ++i) {
        QTableWidgetItem* agreed = PhasenTW->item(i, kAgreedColumn);
        QBrush marked;
        if (!agreed->text().trimmed().isEmpty()) {
            try {
                const Percentage share = percentField(agreed->text(), QString(), separators_);
                const Percentage schedule = percentShare(PhasenTW->item(i, kShareColumn)->data(Qt::UserRole));
                if (!share.withinWhole())
                    marked = kRefusedBackground;
                else if (share.hundredths() > schedule.hundredths())
                    marked = kNotedBackground;
            } catch (const FieldRefusal&) {
                marked = kRefusedBackground;
            }
        }
        agreed->setBackground(marked);
    }
}

StatementTerms THonorarForm::typedTerms(bool everyPhase) const
{
    StatementTerms terms;
    terms.interiors = LeistungCB->currentIndex() == 0 && AusbautenCB->isChecked();
    for (int i = 0; i < PhasenTW->rowCount(); ++i) {
        const bool ticked = PhasenTW->item(i, kNumberColumn)->checkState() == Qt::Checked;
        if (!ticked && !everyPhase)
            continue;
        const QString number = PhasenTW->item(i, kNumberColumn)->text();
        if (ticked)
            terms.phases.push_back(number.toInt());
        const QString agreed = PhasenTW->item(i, kAgreedColumn)->text();
        if (!agreed.trimmed().isEmpty())
            terms.agreedShares[number.toInt()] = readField(PhasenTW, [&] {
                return percentField(agreed, QStringLiteral("Leistungsphase ") + number + QStringLiteral(", vereinbart"),
                                    separators_);
            });
        const QString performed = PhasenTW->item(i, kPerformedColumn)->text();
        if (!performed.trimmed().isEmpty())
            terms.performed[number.toInt()] = readField(PhasenTW, [&] {
                return percentField(
                    performed, QStringLiteral("Leistungsphase ") + number + QStringLiteral(", erbracht"), separators_);
            });
    }
    // The payments are an invoice's: kept, but not reckoned, in others (as the parts performed,
    // which termsOfTheFields leaves out).
    terms.invoice = isInvoice(letter_.kind);
    for (const ItemInput& item : letter_.items)
        terms.items.push_back({item.text.toStdString(), item.amount});
    for (const TimeInput& item : letter_.timeItems)
        terms.timeItems.push_back({item.text.toStdString(), item.hours, item.hourlyRate});
    for (const ItemInput& item : letter_.expenseItems)
        terms.expenseItems.push_back({item.text.toStdString(), item.amount});
    if (terms.invoice)
        for (const PaymentInput& payment : letter_.payments)
            terms.payments.push_back({documentDate(payment.date).toStdString(), payment.amount});
    if (!UmbauED->text().trimmed().isEmpty())
        terms.surcharge = readField(
            UmbauED, [&] { return percentField(UmbauED->text(), QStringLiteral("Umbauzuschlag"), separators_); });
    const QString expenses = NebenkostenED->text();
    if (isPercentage(expenses))
        terms.expensesRate = readField(
            NebenkostenED, [&] { return percentField(expenses, QStringLiteral("Nebenkosten"), separators_); });
    else if (!expenses.trimmed().isEmpty())
        terms.expenses =
            readField(NebenkostenED, [&] { return amountField(expenses, QStringLiteral("Nebenkosten"), separators_); });
    if (!UstED->text().trimmed().isEmpty())
        terms.vat =
            readField(UstED, [&] { return percentField(UstED->text(), QStringLiteral("Umsatzsteuer"), separators_); });
    return terms;
}

StatementTerms THonorarForm::termsOfTheFields() const
{
    StatementTerms terms = typedTerms(false);
    if (!terms.invoice)
        terms.performed.clear();
    if (terms.phases.empty())
        throw StatementError(kNoPhaseCommissioned);
    if (const editions::Edition* edition = builtInEdition())
        commissionedPhases(editionPhases(*edition, builtInService(), terms), terms);
    else
        commissionedPhases(LeistungCB->currentIndex(), terms);
    return terms;
}

const editions::Edition* THonorarForm::builtInEdition() const
{
    return editionAt(FassungCB->currentIndex());
}

const editions::Service& THonorarForm::builtInService() const
{
    return builtInEdition()->services.at(static_cast<std::size_t>(LeistungCB->currentIndex()));
}

RatePosition THonorarForm::rateOfTheFields() const
{
    if (SatzCB->currentIndex() < static_cast<int>(kRateStepNames.size()))
        return RatePosition::quarter(SatzCB->currentIndex());
    const QString field = QStringLiteral("Satz, vereinbart");
    if (SatzED->text().trimmed().isEmpty())
        throw FieldRefusal(field + QStringLiteral(": bitte den Satz in Prozent angeben"), SatzED);
    const Percentage share = readField(SatzED, [&] { return percentField(SatzED->text(), field, separators_); });
    if (!share.withinWhole())
        throw FieldRefusal(field + QStringLiteral(": höchstens 100 %"), SatzED);
    return RatePosition::percent(share);
}

void THonorarForm::showSurchargeRule()
{
    const editions::Edition* edition = builtInEdition();
    if (!edition) {
        UmbauHinweisL->clear();
        UmbauVorgabeBtn->setEnabled(false);
        return;
    }
    const editions::SurchargeRule rule = editions::surchargeRule(
        *edition, builtInService(), LeistungCB->currentIndex() == 0 && AusbautenCB->isChecked());
    UmbauHinweisL->setText(surchargeRuleText(edition->year, rule, separators_));
    UmbauVorgabeBtn->setEnabled(rule.unagreedFromZone && HonorarzoneCB->currentIndex() >= *rule.unagreedFromZone);
}

void THonorarForm::PunkteClick()
{
    ZonePointsDialog dialog(AusbautenCB->isChecked(), this);
    if (dialog.exec() == QDialog::Accepted)
        HonorarzoneCB->setCurrentIndex(dialog.zoneIndex());
}

StatementHeading THonorarForm::heading() const
{
    return {cleanedFreeText(BauvorhabenED->text()),
            cleanedFreeText(AuftraggeberED->toPlainText(), true),
            DatumED->text(),
            cleanedFreeText(ProjektNrED->text()),
            office_,
            letter_};
}

void THonorarForm::AngabenClick()
{
    LetterDialog dialog(letter_, separators_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    letter_ = dialog.letter(letter_.kind);
    readTerms();
    Recalculate();
}

void THonorarForm::Recalculate()
{
    calculation_.reset();
    whyNoStatement_.clear();
    std::vector<QString> amounts(static_cast<std::size_t>(PhasenTW->rowCount()));
    QWidget* refusedField = refusedTerm_;
    // Why there is no statement stands in the totals' place; the fee and its path stay where
    // they can be reckoned.
    const auto noStatement = [&](const QString& why) {
        whyNoStatement_ = why;
        ErgebnisL->setText(why);
        showAmounts(amounts);
        markRefused(refusedField, why);
    };
    const auto* refusedTerms = std::get_if<std::string>(&terms_);
    std::optional<StatementTerms> terms;
    if (!refusedTerms)
        terms = std::get<StatementTerms>(terms_);
    const editions::Edition* edition = builtInEdition();
    if (!edition && !tablesMissing_.isEmpty()) { // no fee from tables of zeros
        HonorarL->clear();
        RechenwegL->clear();
        return noStatement(tablesMissing_);
    }
    const int section = LeistungCB->currentIndex();
    const auto keepZone = [this](int zone) { HonorarzoneCB->setCurrentIndex(zone); };
    try {
        StatementRequest request{section, HonorarzoneCB->currentIndex(), rateOfTheFields(),
                                 AnKostED->text().toStdString()};
        if (!edition) { // the 2002 edition's later cost figures, where given
            if (const QString later = KostenanschlagED->text().trimmed(); !later.isEmpty())
                request.tenderingCostsText = later.toStdString();
            if (const QString later = KostenfeststellungED->text().trimmed(); !later.isEmpty())
                request.completionCostsText = later.toStdString();
        }
        const int zones =
            edition ? builtInService().table.zones() : kSections.at(static_cast<std::size_t>(section)).zones();
        GrundlageL->setText(
            basisText(edition, section, std::min(request.zoneIndex, zones - 1), request.rate, separators_));
        if (edition) {
            calculation_ = calculateEditionStatement(*edition, builtInService(), request, terms, separators_);
            // A table of fewer zones keeps the zone within them, as the data file's do.
            if (const auto& table = calculation_->recalculation.table; table && table->zoneIndex != request.zoneIndex)
                keepZone(table->zoneIndex);
        } else {
            calculation_ = calculateStatement(request, terms, separators_, keepZone);
        }
    } catch (const FieldRefusal& refused) { // a rate that is no percentage
        GrundlageL->clear();
        HonorarL->clear();
        RechenwegL->clear();
        refusedField = refused.field();
        return noStatement(QString::fromUtf8(refused.what()));
    } catch (const StatementError& refused) { // a fee too large for whole cents
        HonorarL->clear();
        RechenwegL->clear();
        return noStatement(QString::fromUtf8(refused.what()));
    }
    const StatementCalculation& c = *calculation_;
    const Recalculation& r = c.recalculation;
    if (!c.feeFound() && AnKostED->text().trimmed().isEmpty()) { // nothing typed yet is no wrong input
        HonorarL->clear();
        AnKost2L->clear();
        RechenwegL->clear();
        return noStatement(QString::fromUtf8(kNoCostsYet));
    }
    if (r.costs)
        AnKost2L->setText(QString::fromStdString(formatAmount(*r.costs, separators_)));
    RechenwegL->setText(QString::fromStdString(c.path));
    if (!c.feeFound()) {
        HonorarL->setText(
            QString::fromUtf8(r.kind() == OutcomeKind::OutsideTable ? kOutOfRangeText : kInvalidInputText));
        return noStatement(QString::fromStdString(c.noFee));
    }
    HonorarL->setText(QString::fromStdString(formatAmount(r.steps->fee, separators_) + " €"));
    if (refusedTerms)
        return noStatement(QString::fromStdString(*refusedTerms));
    markRefused(nullptr, {});
    // The table lists the phases by their numbers, from 1.
    for (const StatementLine& line : c.statement->lines)
        amounts.at(static_cast<std::size_t>(line.phase.number - 1)) =
            QString::fromStdString(euroText(line.cents, separators_));
    showAmounts(amounts);
    ErgebnisL->setText(QString::fromStdString(c.statementLines) + statementNotes(*c.statement));
}

QString THonorarForm::statementNotes(const FeeStatement& statement) const
{
    // Shares above the schedule's and above the whole fee may be agreed, and expenses above
    // the fee: they are said.
    QString notes;
    std::int64_t paid = 0;
    for (const StatementLine& line : statement.lines) {
        paid += line.share.hundredths();
        if (line.share.hundredths() > line.phase.share.hundredths())
            notes += QStringLiteral("Hinweis: Leistungsphase %1 ist mit %2 vereinbart, über ihrem Anteil von %3.\n")
                         .arg(line.phase.number)
                         .arg(QString::fromStdString(percentText(line.share, separators_)),
                              QString::fromStdString(percentText(line.phase.share, separators_)));
    }
    if (paid > Percentage::whole().hundredths())
        notes += QStringLiteral("Hinweis: Die Anteile ergeben zusammen %1 des vollen Honorars.\n")
                     .arg(QString::fromStdString(percentText(Percentage(paid), separators_)));
    if (statement.expenses && statement.expenses->value() > statement.withSurcharge.value())
        notes += QStringLiteral("Hinweis: Die Nebenkosten sind höher als das Honorar.\n");
    // What an invoice must carry, and a credit instead of an amount due.
    if (isInvoice(letter_.kind) && letter_.invoiceNumber.isEmpty())
        notes += QStringLiteral("Hinweis: Eine Rechnung braucht eine Rechnungsnummer (Angebot und Rechnung…).\n");
    if (statement.due.value() < 0)
        notes += QStringLiteral("Hinweis: Die Abschlagszahlungen übersteigen den Rechnungsbetrag.\n");
    return notes.isEmpty() ? notes : QStringLiteral("\n") + notes;
}

void THonorarForm::markRefused(QWidget* field, const QString& why)
{
    // The field a refusal names is tinted and tells why; the others are as they were.
    for (QLineEdit* edit : {SatzED, UmbauED, NebenkostenED, UstED}) {
        const bool refused = edit == field;
        QPalette colours = edit->parentWidget()->palette();
        if (refused)
            colours.setColor(QPalette::Base, kRefusedBackground);
        edit->setPalette(colours);
        edit->setToolTip(refused ? why : QString());
    }
}

// Writes one amount into each row of the table. The vector needs an entry for every row, as at()
// throws on a shorter one.
void THonorarForm::showAmounts(const std::vector<QString>& amounts)
{
    // The amounts written here are no change of the user's (the table's own signal is held
    // back), and the view hears of them once, for the cells that changed, not cell by cell.
    const QSignalBlocker quiet(PhasenTW);
    QAbstractItemModel* model = PhasenTW->model();
    int first = -1, last = -1;
    {
        // The model is silent only within these braces. It has to be released before dataChanged
        // is emitted below, or the view would not hear of the new texts and would not repaint
        // them.
        const QSignalBlocker held(model);
        for (int i = 0; i < PhasenTW->rowCount(); ++i) {
            QTableWidgetItem* cell = PhasenTW->item(i, kAmountColumn);
            const QString& amount = amounts.at(static_cast<std::size_t>(i));
            if (cell->text() == amount)
                continue;
            cell->setText(amount);
            // The two indexes span the changed rows: changes in rows 0 and 2 give first 0 and last
            // 2, so row 1 is reported along with them.
            first = first < 0 ? i : first;
            last = i;
        }
    }
    // With no text changed, first is still -1 and nothing is emitted.
    if (first >= 0)
        emit model->dataChanged(model->index(first, kAmountColumn), model->index(last, kAmountColumn),
                                {Qt::DisplayRole});
}

QString THonorarForm::documentHtml() const
{
    return hasStatement() ? statementHtml(heading(), *calculation_, separators_, sampleTables_) : QString();
}

PageParts THonorarForm::pageParts() const
{
    return {letterHead(heading()), officeFooter(office_), sampleTables_};
}

QString THonorarForm::documentName() const
{
    return documentTitle(letter_.kind);
}

void THonorarForm::BueroClick()
{
    OfficeDialog dialog(office_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    office_ = dialog.office();
    saveOffice(office_);
}

bool THonorarForm::hasStatement() const
{
    return calculation_ && calculation_->statement;
}

bool THonorarForm::statementToHandOut(const QString& action)
{
    if (hasStatement())
        return true;
    QMessageBox::information(this, windowTitle(),
                             QStringLiteral("Es gibt keine Honorarermittlung zum %1:\n").arg(action) + whyNoStatement_);
    return false;
}

void THonorarForm::DruckenClick()
{
    if (!statementToHandOut(QStringLiteral("Drucken")))
        return;
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("Es ist kein Drucker eingerichtet. Die Honorarermittlung lässt sich "
                                                "mit „Als PDF speichern…“ als Datei speichern und später drucken."));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Printed to a file, the document goes where a saved one goes: never over the tables or
    // a file of another kind, whole or not at all.
    if (const QString file = printer.outputFileName(); !file.isEmpty())
        return saveDocument(file);
    // The paper the dialog chose, the statement's margins.
    setStatementPage(printer, printer.pageLayout().pageSize());
    printStatement(documentHtml(), printer, pageParts());
}

void THonorarForm::saveDocument(const QString& path)
{
    const QByteArray pdf = statementPdf(documentHtml(), pageParts(), documentName());
    // The tables the window reads are never the document's file, whatever the user chose.
    io::writeDocument(QDir::toNativeSeparators(path).toStdString(),
                      {pdf.constData(), static_cast<std::size_t>(pdf.size())}, io::kPdfDocument, {"Vemro.dat"});
}

QString THonorarForm::proposedPath(const QString& name) const
{
    // Beside the statement's file, else among the user's documents: never into the tables'
    // folder the program runs in.
    const QString folder = !filePath_.isEmpty() ? QFileInfo(filePath_).absolutePath()
                                                : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

void THonorarForm::PdfClick()
{
    if (!statementToHandOut(QStringLiteral("Speichern")))
        return;
    // The dialog asks before it names a file that exists.
    const QString path = toolkit::saveFileName(this, QStringLiteral("Als PDF speichern"),
                                               proposedPath(documentName() + QStringLiteral(".pdf")),
                                               QStringLiteral("PDF-Dateien (*.pdf)"));
    if (!path.isEmpty())
        saveDocument(path);
}

void THonorarForm::KopierenClick()
{
    if (!statementToHandOut(QStringLiteral("Kopieren")))
        return;
    const StatementHeading h = heading();
    QString text = documentName() + QStringLiteral(" vom ") + h.date + QLatin1Char('\n');
    if (!h.project.isEmpty())
        text += QStringLiteral("Bauvorhaben: ") + h.project + QLatin1Char('\n');
    if (!h.projectNumber.isEmpty())
        text += QStringLiteral("Projekt-Nr.: ") + h.projectNumber + QLatin1Char('\n');
    // The address's later lines under its first.
    if (!h.client.isEmpty())
        text += QStringLiteral("Auftraggeber: ") +
                QString(h.client).replace(u'\n', QStringLiteral("\n              ")) + QLatin1Char('\n');
    if (sampleTables_)
        text += QString::fromUtf8(kSampleTablesNotice) + QLatin1Char('\n');
    QApplication::clipboard()->setText(text + QLatin1Char('\n') + QString::fromStdString(calculation_->text));
}

void THonorarForm::useSeparators(const Separators& separators)
{
    separators_ = separators;
    // The terms' numbers and the costs are written with the separators: read again, and the
    // statement shown in them.
    readTerms();
    Recalculate();
}

void THonorarForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        useSeparators(locale::localeSeparators(QLocale()));
    FixedSizeWindow::changeEvent(event);
}

bool THonorarForm::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // Windows reports new regional settings to the window (Qt's locale does not follow them).
    if (const auto changed = locale::changedRegionalSeparators(eventType, message))
        useSeparators(*changed);
    return FixedSizeWindow::nativeEvent(eventType, message, result);
}

} // namespace vemro::ui::statement
