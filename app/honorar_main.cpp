// SPDX-License-Identifier: MIT
// VEMRO Honorarermittlung: the fee statement an architect sends, in a window of its own,
// printed or saved as PDF. With --pdf it writes the statement without a window:
//   vemro-honorar --pdf DATEI PARAGRAPH ZONE SATZ KOSTEN [explain's statement options]
//   vemro-honorar --pdf DATEI --fassung JAHR LEISTUNG ZONE SATZ KOSTEN [options]

#include "cli/call_arguments.h"
#include "cli/command_line.h"
#include "cli/edition_call.h"
#include "cli/statement_options.h"
#include "fees/sample_tables.h"
#include "fees/statement_calculation.h"
#include "fees/tabelle.h"
#include "io/document_output.h"
#include "io/output_file.h"
#include "io/program_name.h"
#include "io/quoted_text.h"
#include "io/refusal.h"
#include "locale/locale_separators.h"
#include "platform/in_out_error.h"
#include "res/identity.h"
#include "ui/statement/german_dialogs.h"
#include "ui/statement/honorar_form.h"
#include "ui/statement/statement_document.h"
#include "ui/statement/statement_file.h"
#include "ui/toolkit/application.h"

#include <QDate>
#include <QDir>
#include <QIcon>
#include <QLocale>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace vemro;

constexpr int kExitNoFee = 1;
constexpr int kExitWrongCall = 2;
std::string usage()
{
    return "Aufruf: vemro-honorar [DATEI.honorar]\n"
           "       vemro-honorar --pdf DATEI PARAGRAPH ZONE SATZ KOSTEN [OPTIONEN]\n"
           "       vemro-honorar --pdf DATEI GESPEICHERT.honorar\n"
           "       vemro-honorar --version\n"
           "       vemro-honorar --pdf DATEI --fassung JAHR LEISTUNG ZONE SATZ KOSTEN [OPTIONEN]\n"
           "  ohne Argumente das Fenster; mit --pdf die Honorarermittlung als PDF, ohne Fenster,\n"
           "  aus der Vemro.dat des aktuellen Ordners (Fassung 2002) oder mit --fassung aus den\n"
           "  eingebauten Tafeln von 2021, 2013 oder 2009. LEISTUNG, SATZ und OPTIONEN wie bei\n"
           "  vemro-data explain:\n" +
           cli::statementOptionsUsage("  ");
}

// The statement written to `path` as a PDF; the fee's calculation as `vemro-data explain`
// says it where there is none.
int writeStatementPdf(const std::string& path, const StatementCalculation& calculation, const Separators& separators,
                      bool samples)
{
    if (!calculation.statement) {
        io::writeStandardError((samples ? std::string(kSampleTablesNotice) + "\n\n" : "") + calculation.text);
        return kExitNoFee;
    }
    const QString date = ui::statement::documentDate(QDate::currentDate());
    const ui::statement::Office office = ui::statement::loadOffice();
    const ui::statement::StatementHeading heading{{}, {}, date, {}, office};
    const QByteArray pdf =
        ui::statement::statementPdf(ui::statement::statementHtml(heading, calculation, separators, samples),
                                    {ui::statement::letterHead(heading), ui::statement::officeFooter(office), samples},
                                    QStringLiteral("Honorarermittlung"));
    io::writeDocument(path, {pdf.constData(), static_cast<std::size_t>(pdf.size())}, io::kPdfDocument, {"Vemro.dat"});
    return 0;
}

// The data file's tables, refused with the folder where it was looked for.
void readDataFile()
{
    try {
        TabellenLesen();
    } catch (const InOutError& failure) {
        std::string why = failure.what();
        if (why.ends_with('.'))
            why.pop_back();
        throw io::Refusal("Vemro.dat: " + why + " (gesucht in " +
                          io::shownFileName(QDir::toNativeSeparators(QDir::currentPath()).toStdString()) + ")");
    }
}

// The statement a saved file holds, as the window shows it, written to `pdfPath`.
int writeSavedStatementPdf(const std::string& pdfPath, const std::string& statementPath)
{
    const ui::statement::StatementInputs inputs =
        ui::statement::readStatementFile(QString::fromStdString(statementPath));
    if (inputs.edition == 2002)
        readDataFile(); // refused here, before the window would say so in a box
    ui::statement::THonorarForm form;
    form.showInputs(inputs);
    const QString html = form.documentHtml();
    if (html.isEmpty()) {
        io::writeStandardError(form.ErgebnisL->text().toStdString() + "\n");
        return kExitNoFee;
    }
    const QByteArray pdf = ui::statement::statementPdf(html, form.pageParts(), form.documentName());
    io::writeDocument(pdfPath, {pdf.constData(), static_cast<std::size_t>(pdf.size())}, io::kPdfDocument,
                      {"Vemro.dat", statementPath});
    return 0;
}

// The statement for the call's inputs, written to `args[0]`.
int writePdf(const std::vector<std::string>& args)
{
    if (args.size() == 2)
        return writeSavedStatementPdf(args[0], args[1]);
    const Separators separators = locale::localeSeparators(QLocale::system());
    if (args.size() > 1 && args[1] == "--fassung") {
        if (args.size() < 7)
            throw io::Refusal(std::string("--pdf --fassung: zu wenige Argumente\n") + usage());
        // Without options, every phase with a share.
        const cli::EditionCall call = cli::editionCall({args.begin() + 2, args.end()}, separators, true);
        return writeStatementPdf(
            args[0], calculateEditionStatement(*call.edition, *call.service, call.request, call.terms, separators),
            separators, false);
    }
    if (args.size() < 5)
        throw io::Refusal(std::string("--pdf: zu wenige Argumente\n") + usage());
    const cli::StatementOptions options = cli::statementOptions({args.begin() + 5, args.end()}, separators);
    const StatementRequest request = options.request({cli::sectionArgument(args[1]), cli::zoneArgument(args[2]),
                                                      RatePosition::quarter(cli::rateArgument(args[3])), args[4]});
    // Without options, every phase with a share; terms that cannot be are refused before the
    // tables are read.
    const StatementTerms terms = options.terms.value_or(StatementTerms{});
    commissionedPhases(request.section, terms);
    readDataFile();
    return writeStatementPdf(args[0], calculateStatement(request, terms, separators), separators,
                             holdsSampleTables(Tabelle));
}

} // namespace

int main(int argc, char** argv)
{
    io::nameProgram("vemro-honorar");
    const std::vector<std::string> args = cli::commandLineArguments(argc, argv);
    if (args.size() == 1 && args.front() == "--version") {
        io::writeStandardOutput(std::string("vemro-honorar ") + identity::kVersion + "\n");
        return 0;
    }
    const bool pdf = !args.empty() && args.front() == "--pdf";
    const bool opens = args.size() == 1 && !args.front().starts_with("-");
    if (!args.empty() && !pdf && !opens) {
        const bool help = args.front() == "--help" || args.front() == "-h";
        io::writeStandardError(help ? "" : "vemro-honorar: unbekanntes Argument \"" + args.front() + "\"\n");
        (help ? io::writeStandardOutput(usage()) : io::writeStandardError(usage()));
        return help ? 0 : kExitWrongCall;
    }
#ifndef _WIN32
    // Without a window, no display is needed, whatever the environment names.
    if (pdf)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
    ui::toolkit::Application app(argv);
    app.setTitle(QStringLiteral("VEMRO Honorarermittlung"));
    app.setWindowIcon(QIcon(QStringLiteral(":/vemro/vemro.png")));
    if (pdf) {
        try {
            return writePdf({args.begin() + 1, args.end()});
        } catch (const std::exception& e) {
            io::writeStandardError(std::string("vemro-honorar: ") + e.what() + "\n");
            return kExitWrongCall;
        }
    }
    ui::statement::installGermanDialogs();
    app.createForm(ui::statement::HonorarForm);
    if (opens)
        ui::toolkit::Application::runHandler(
            [&] { ui::statement::HonorarForm->openFile(QString::fromStdString(args.front())); });
    return app.run();
}
