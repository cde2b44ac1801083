// SPDX-License-Identifier: MIT
#include "ui/forms/vemro_unit.h"
#include "fees/outcome_texts.h"
#include "fees/recalculation.h"
#include "fees/sample_tables.h"
#include "locale/locale_separators.h"
#include "locale/regional_settings_change.h"
#include "platform/in_out_error.h"
#include "ui/forms/form_layouts.h"
#include "ui/forms/info_unit.h"
#include "ui/forms/tables_notice.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/form_builder.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/radio_group.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLocale>

#include <array>

namespace vemro::ui::forms {

using namespace toolkit;

QString LeistungText;
TVemroForm* VemroForm = nullptr;

namespace {

constexpr char kFeeCaption[] = "   Honorar  =                                      (100%)";

// The start of the fee caption, by list index; the blanks bring the "=" of all four sections
// to about the same place in the caption's font.
constexpr std::array<const char*, 4> kCaptionPrefixes = {
    "Gebäude                   :", "Tragwerksplanung:", "Wärmeschutz:          ", "Schallschutz:           "};

} // namespace

TVemroForm::TVemroForm()
{
    setObjectName(QStringLiteral("VemroForm"));
    setWindowTitle(QStringLiteral("VEMRO"));
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(client);
    const FormLayout& layout = vemroFormLayout();
    const BuiltForm form = buildForm(this, client, layout);

    LeistungCB = form.controls.get<QComboBox>("LeistungCB");
    HonorarzoneRG = form.controls.get<RadioGroup>("HonorarzoneRG");
    SatzRG = form.controls.get<RadioGroup>("SatzRG");
    Label2 = form.controls.get<Label>("Label2");
    AnKostED = form.controls.get<QLineEdit>("AnKostED");
    Label1 = form.controls.get<Label>("Label1");
    AnKost2ED = form.controls.get<QLineEdit>("AnKost2ED");
    Label3 = form.controls.get<Label>("Label3");
    HonorarL = form.controls.get<Label>("HonorarL");
    ErgebnisED = form.controls.get<QLineEdit>("ErgebnisED");
    StatusBar1 = form.controls.get<QStatusBar>("StatusBar1");
    statusPanel_ = form.controls.get<QLabel>("StatusBar1_Panel");
    // The status bar is docked to the bottom edge; the client above it keeps its size.
    StatusBar1->setFixedHeight(StatusBar1->height());
    setStatusBar(StatusBar1);

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Hilfe1 = MainMenu1->addMenu(QStringLiteral("Hilfe"));
    Hilfe1->setObjectName(QStringLiteral("Hilfe1"));
    Info1 = Hilfe1->addAction(QStringLiteral("Info"));
    Info1->setObjectName(QStringLiteral("Info1"));

    setClientSize(form.scale(layout.clientSize));
    AnKostED->setFocus();
    readSeparators();

    Application::runHandler([this] { FormCreate(); });

    // Connected after creation: the start selections raise no event.
    connect(AnKostED, &QLineEdit::textChanged, this, &TVemroForm::AnKostEDChange);
    connect(LeistungCB, &QComboBox::currentIndexChanged, this, &TVemroForm::AnKostEDChange);
    connect(HonorarzoneRG, &RadioGroup::clicked, this, &TVemroForm::AnKostEDChange);
    connect(SatzRG, &RadioGroup::clicked, this, &TVemroForm::AnKostEDChange);
    connect(Info1, &QAction::triggered, this, [this] { Application::runHandler([this] { Info1Click(); }); });
}

void TVemroForm::FormCreate()
{
    LeistungCB->setCurrentIndex(1);
    try {
        TabellenLesen();
    } catch (const InOutError& failure) {
        // The error box still reports the failure, and the rest of this handler is skipped.
        setStatusText(noTablesNotice(failure));
        throw;
    }
    // A fee from the bundled samples must not pass for a statutory one.
    if (holdsSampleTables(Tabelle))
        setStatusText(QString::fromUtf8(kSampleTablesNotice));
    ErgebnisED->hide();
}

void TVemroForm::setStatusText(const QString& text)
{
    statusPanel_->setText(text);
}

void TVemroForm::readSeparators()
{
    separators_ = locale::localeSeparators(QLocale());
}

void TVemroForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        readSeparators();
    FixedSizeWindow::changeEvent(event);
}

bool TVemroForm::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // Windows reports new regional settings to the window; they count from the next
    // recalculation on.
    if (const auto changed = locale::changedRegionalSeparators(eventType, message))
        separators_ = *changed;
    return FixedSizeWindow::nativeEvent(eventType, message, result);
}

void TVemroForm::AnKostEDChange()
{
    // A table with fewer zones (three for § 83) keeps the zone within them; selecting it
    // counts as a click and runs this handler once more, nested, before this run goes on.
    const Recalculation r =
        recalculate(AnKostED->text().toStdString(), separators_, LeistungCB->currentIndex(), HonorarzoneRG->itemIndex(),
                    SatzRG->itemIndex(), [this](int zone) { HonorarzoneRG->setItemIndex(zone); });
    // A text longer than its field shows its start (the digits), not its end.
    if (r.costs) {
        AnKost2ED->setText(QString::fromStdString(formatAmount(*r.costs, separators_)));
        AnKost2ED->setCursorPosition(0);
    }
    if (r.table)
        LeistungText = QString::fromUtf8(kCaptionPrefixes.at(static_cast<std::size_t>(r.table->section)));
    switch (r.kind()) {
    case OutcomeKind::Fee:
        HonorarL->setCaption(LeistungText + QLatin1String(kFeeCaption));
        ErgebnisED->setText(QLatin1Char(' ') + QString::fromStdString(formatAmount(r.steps->fee, separators_)) +
                            QStringLiteral(" €"));
        ErgebnisED->setCursorPosition(0);
        ErgebnisED->show();
        return;
    case OutcomeKind::OutsideTable:
        HonorarL->setCaption(QString::fromUtf8(kOutOfRangeText));
        break;
    case OutcomeKind::InvalidInput:
        HonorarL->setCaption(QString::fromUtf8(kInvalidInputText));
        break;
    }
    ErgebnisED->hide();
}

void TVemroForm::Info1Click()
{
    FormInfo->showModal();
}

} // namespace vemro::ui::forms
