// SPDX-License-Identifier: MIT
#include "ui/statement/office_dialog.h"

#include "ui/statement/form_dialog.h"
#include "ui/statement/free_text.h"

#include <QFormLayout>

namespace vemro::ui::statement {

// Shows an Office in a form and reads it back. The constructor copies the details into the fields,
// and office() builds a new Office from whatever they hold at that moment, cleaning each text.
// Nothing is stored here: saving is up to the caller.
OfficeDialog::OfficeDialog(const Office& o, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OfficeDialog"));
    setWindowTitle(QStringLiteral("Büro für Briefkopf und Fußzeile"));
    NameED = dialogField(o.name, "NameED", QStringLiteral("Name des Büros"));
    AnschriftED = new QPlainTextEdit(o.address);
    AnschriftED->setObjectName(QStringLiteral("AnschriftED"));
    AnschriftED->setAccessibleName(QStringLiteral("Anschrift des Büros"));
    // Tab moves on to the next field instead of typing a tab into the address.
    AnschriftED->setTabChangesFocus(true);
    // Room for three lines plus frame and margin above and below: a line spacing of 16 and a frame
    // of 1 give 48 + 10 = 58 pixels.
    AnschriftED->setFixedHeight(AnschriftED->fontMetrics().lineSpacing() * 3 + 2 * (AnschriftED->frameWidth() + 4));
    TelefonED = dialogField(o.phone, "TelefonED", QStringLiteral("Telefon"));
    EMailED = dialogField(o.email, "EMailED", QStringLiteral("E-Mail"));
    SteuernummerED = dialogField(o.taxNumber, "SteuernummerED", QStringLiteral("Steuernummer oder USt-IdNr."));
    BankED = dialogField(o.bank, "BankED", QStringLiteral("Bank"));
    IbanED = dialogField(o.iban, "IbanED", QStringLiteral("IBAN"));
    BicED = dialogField(o.bic, "BicED", QStringLiteral("BIC"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), NameED);
    form->addRow(QStringLiteral("&Anschrift:"), AnschriftED);
    form->addRow(QStringLiteral("&Telefon:"), TelefonED);
    form->addRow(QStringLiteral("&E-Mail:"), EMailED);
    form->addRow(QStringLiteral("&Steuernummer / USt-IdNr.:"), SteuernummerED);
    form->addRow(QStringLiteral("&Bank:"), BankED);
    form->addRow(QStringLiteral("&IBAN:"), IbanED);
    form->addRow(QStringLiteral("BI&C:"), BicED);
    layOutWithOkAndCancel(this, form);
}

Office OfficeDialog::office() const
{
    // The values follow the order of Office's members, not that of the form: the bank comes last
    // here but before the IBAN on screen. All are strings, so a swapped pair would still compile.
    return {cleanedFreeText(NameED->text()),         cleanedFreeText(AnschriftED->toPlainText(), true),
            cleanedFreeText(TelefonED->text()),      cleanedFreeText(EMailED->text()),
            cleanedFreeText(SteuernummerED->text()), cleanedFreeText(IbanED->text()),
            cleanedFreeText(BicED->text()),          cleanedFreeText(BankED->text())};
}

} // namespace vemro::ui::statement
