// SPDX-License-Identifier: MIT
#include "tools/commands/commands.h"
#include "cli/call_arguments.h"
#include "cli/edition_call.h"
#include "cli/statement_options.h"
#include "fees/data_file_layout.h"
#include "fees/editions.h"
#include "fees/sample_tables.h"
#include "fees/sections.h"
#include "fees/statement_calculation.h"
#include "io/output_file.h"
#include "io/quoted_text.h"
#include "io/refusal.h"
#include "locale/locale_separators.h"
#include "platform/in_out_error.h"
#include "tools/commands/command_call.h"
#include "tools/reading/input_file.h"
#include "tools/tables/data_check.h"
#include "tools/tables/table_csv.h"
#include "tools/tables/table_import.h"
#include "tools/tables/table_plot.h"

#include <QLocale>

#include <array>
#include <filesystem>
#include <sstream>

namespace vemro::tools {
namespace {

// Each of `texts` on a line of its own.
std::string eachOnItsLine(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += text + '\n';
    return joined;
}

// Fills a zeroed store from the file and turns a read failure into an io::Refusal that starts with
// the file's name, so the commands calling it need no handling of InOutError.
TableStore loadDataFile(const std::string& path)
{
    TableStore store{};
    try {
        readTables(path.c_str(), store);
    } catch (const InOutError& e) {
        // Other read errors keep their own text; the size explanation below fits just a file that
        // ended too early.
        if (e.code() != InOutError::kEndOfFile)
            throw io::Refusal(io::shownFileName(path) + ": " + e.what());
        // Too short: most likely some other file (a CSV, say) given by mistake.
        std::error_code error;
        // The error_code overload does not throw when the size cannot be had, as for a pipe. The
        // message then reads "endet vor N Bytes"; for a file of 120 bytes it reads "120 Bytes
        // statt N".
        const auto size = std::filesystem::file_size(path, error);
        throw io::Refusal(io::shownFileName(path) + ": ist keine Datendatei von VEMRO: " +
                          (error ? std::string("endet vor ") : std::to_string(size) + " Bytes statt ") +
                          std::to_string(kDataFileBytes) + (error ? " Bytes" : ""));
    }
    return store;
}

// A file written says so, on standard error as import says what it took; the reader of a
// stream (standard output, a pipe, a device) has the bytes and needs no word of them.
void sayWritten(io::Written written, const std::string& path, const std::string& what)
{
    if (written == io::Written::File)
        io::writeStandardError(io::shownFileName(path) + ": geschrieben (" + what + ")\n");
}

// The CSV files may stand before or after -o, because takeOutput leaves them in rest in their
// order. Reading and converting are finished before writeOutput is called, so an exception from
// either leaves the output unwritten.
int build(const std::vector<std::string>& args)
{
    const OutputCall call = takeOutput(args, "build", "Vemro.dat");
    if (call.rest.empty())
        wrongCall("build: keine CSV-Datei");
    const std::vector<unsigned char> bytes = dataFileBytes(readTableCsv(call.rest));
    // The view is given its length, so zero bytes in the data do not end it. It points into bytes,
    // which has to live until writeOutput returns.
    const io::Written written = io::writeOutput(
        call.output, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), call.rest);
    sayWritten(written, call.output, std::to_string(kDataFileValues) + " Werte");
    return 0;
}

// Options are picked out wherever they stand, and what is left is counted afterwards, since the
// number of file names allowed depends on whether --fassung was given.
int dump(const std::vector<std::string>& call)
{
    bool excel = false;
    const editions::Edition* edition = nullptr;
    std::vector<std::string> args;
    for (std::size_t i = 0; i < call.size(); ++i) {
        // The first --fassung branch also consumes the year through ++i; the second is reached
        // when --fassung is the last word. With several --fassung the last year counts.
        if (call[i] == "--excel")
            excel = true;
        else if (call[i] == "--fassung" && i + 1 < call.size())
            edition = &cli::editionArgument(call[++i]);
        else if (call[i] == "--fassung")
            wrongCall("dump: --fassung ohne Jahr");
        else
            args.push_back(call[i]);
    }
    const CsvForm& form = excel ? kExcelCsv : kPlainCsv;
    std::ostringstream csv;
    // A built-in edition takes the place of the data file, so no file name may remain: "dump
    // --fassung 2021 Vemro.dat" is refused with Vemro.dat as the surplus argument.
    if (edition) {
        expectArguments(args, 0, "dump --fassung");
        writeEditionCsv(csv, *edition, form);
        io::writeStandardOutput(csv.str());
        return 0;
    }
    expectArguments(args, 1, "dump");
    // The CSV is gathered in memory and printed in one go, so a data file refused here leaves
    // standard output empty.
    writeTableCsv(csv, loadDataFile(args[0]), form);
    io::writeStandardOutput(csv.str(), {args[0]});
    return 0;
}

// Called by check with "--fassung" as args[0]. The test for fewer than two words comes first to
// name the missing year; after it, expectArguments can object to surplus words alone.
int checkEditionCommand(const std::vector<std::string>& args)
{
    if (args.size() < 2)
        wrongCall("check: --fassung ohne Jahr");
    expectArguments(args, 2, "check --fassung");
    const editions::Edition& edition = cli::editionArgument(args[1]);
    const std::vector<std::string> findings = checkEdition(edition);
    io::writeStandardOutput(findings.empty() ? "Fassung " + std::to_string(edition.year) + ": in Ordnung\n"
                                             : eachOnItsLine(findings));
    return findings.empty() ? 0 : kExitFindings;
}

// Unlike dump, this looks for --fassung in first place alone; anywhere else it counts as an
// ordinary argument.
int check(const std::vector<std::string>& args)
{
    if (!args.empty() && args.front() == "--fassung")
        return checkEditionCommand(args);
    expectArguments(args, 1, "check");
    const std::string& path = args[0];
    std::error_code error;
    // A failure to get the size is kept in error and is no finding: a source without a size can
    // still be read and checked.
    const auto size = std::filesystem::file_size(path, error);
    const TableStore store = loadDataFile(path);
    std::vector<std::string> findings = checkTables(store);
    // A file that is too short has already been refused by loadDataFile, so a differing size here
    // means extra bytes at the end. This goes before the table findings and by itself makes the
    // exit status kExitFindings, even when the tables have none.
    if (!error && size != kDataFileBytes)
        findings.insert(findings.begin(), io::shownFileName(path) + ": " + std::to_string(size) + " Bytes statt " +
                                              std::to_string(kDataFileBytes) + " (der Rest wird nicht gelesen)");
    io::writeStandardOutput(findings.empty() ? io::shownFileName(path) + ": in Ordnung (" +
                                                   std::to_string(kDataFileValues) + " Werte)\n"
                                             : eachOnItsLine(findings),
                            {path});
    return findings.empty() ? 0 : kExitFindings;
}

// explain --fassung YEAR SERVICE ZONE RATE COSTS [statement options]: the fee and its
// statement from a built-in edition's table and phases, with no data file. "innenraeume" is
// the buildings' table with the interiors' shares.
int explainEdition(const std::vector<std::string>& args)
{
    // Six words are the minimum: --fassung, year, service, zone, rate and costs. expectArguments
    // is called just when there are fewer, because it would also refuse the statement options that
    // may follow as surplus.
    if (args.size() < 6)
        expectArguments(args, 6, "explain --fassung");
    const Separators separators = locale::localeSeparators(QLocale::system());
    // The range starts after "--fassung"; the length test above makes that word certain to exist.
    const cli::EditionCall call = cli::editionCall({args.begin() + 1, args.end()}, separators, false);
    const StatementCalculation c =
        calculateEditionStatement(*call.edition, *call.service, call.request, call.terms, separators);
    io::writeStandardOutput(c.text);
    // The text is printed in either case; a calculation without a fee shows in the exit status.
    return c.feeFound() ? 0 : kExitFindings;
}

// The words are data file, paragraph, zone, rate and costs, with statement options from the sixth
// on. All but the costs are interpreted before the file is opened, so a mistyped call is refused
// without reading it.
int explain(const std::vector<std::string>& args)
{
    if (!args.empty() && args.front() == "--fassung")
        return explainEdition(args);
    if (args.size() < 5)
        expectArguments(args, 5, "explain");
    // The system locale's separators serve both the options and the calculation, so numbers are
    // read by one convention throughout the call.
    const Separators separators = locale::localeSeparators(QLocale::system());
    const int section = cli::sectionArgument(args[1]);
    const int zone = cli::zoneArgument(args[2]);
    const int rate = cli::rateArgument(args[3]);
    // With exactly five words this range is empty, which stands for no options.
    const cli::StatementOptions options = cli::statementOptions({args.begin() + 5, args.end()}, separators);
    if (options.terms)
        commissionedPhases(section, *options.terms); // terms that cannot be: refused before anything is read
    // The tables go into the shared Tabelle and not into a local: calculateStatement is handed no
    // table, so the assignment has to come before it.
    Tabelle = loadDataFile(args[0]);
    // The rate counts quarters of the way from Mindestsatz to Vollsatz: 0 is the Mindestsatz, 2
    // the Mittelsatz, 4 the Vollsatz.
    const StatementCalculation c = calculateStatement(
        options.request({section, zone, RatePosition::quarter(rate), args[4]}), options.terms, separators);
    // The parentheses are needed: without them + would bind before ?: and the statement would be
    // joined to the empty alternative alone, missing whenever the notice is shown.
    io::writeStandardOutput((holdsSampleTables(Tabelle) ? std::string(kSampleTablesNotice) + "\n\n" : "") + c.text,
                            {args[0]});
    return c.feeFound() ? 0 : kExitFindings;
}

int plot(const std::vector<std::string>& args)
{
    const OutputCall call = takeOutput(args, "plot", "tafeln.svg");
    expectArguments(call.rest, 1, "plot");
    // The data file is loaded and drawn while the arguments are evaluated, so a refused file ends
    // the command before writeOutput starts.
    const io::Written written = io::writeOutput(call.output, plotTablesSvg(loadDataFile(call.rest[0])), call.rest);
    sayWritten(written, call.output, "die Honorarkurven der " + std::to_string(kTableCount) + " Tabellen");
    return 0;
}

// takeOutput runs first, so the loop below never meets -o or its file name, and "-o -" cannot be
// mistaken for the input "-".
int importCommand(const std::vector<std::string>& call)
{
    const auto [args, output] = takeOutput(call, "import", "TABELLE.csv");
    // Zero means that --table has not been given; the tables themselves count from 1.
    int tabNr = 0;
    bool partial = false;
    std::string input;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--table" && i + 1 < args.size()) {
            tabNr = cli::tableArgument(args[++i]);
        } else if (args[i] == "--partial") {
            // The order of these branches matters. A --table without a following word falls
            // through to the option test and is refused there, while a lone "-" passes it and
            // becomes the input, standard input.
            partial = true;
        } else if (args[i].starts_with("-") && args[i] != "-") {
            wrongCall("import: unbekannte Option " + io::quotedInput(args[i]));
        } else if (input.empty()) {
            input = args[i];
        } else {
            wrongCall("import: überzähliges Argument " + io::quotedInput(args[i]));
        }
    }
    if (tabNr == 0)
        wrongCall("import: --table N fehlt");
    if (input.empty())
        wrongCall("import: keine Eingabedatei");
    // page owns the stream that importTable reads, so it has to outlive that call.
    InputFile page(input);
    const Import result = importTable(page.stream(), page.name(), tabNr, partial);
    // A single finding stops the import: the return below comes before writeOutput, so an existing
    // output file stays as it was.
    if (!result.findings.empty()) {
        // Diagnostics, on standard error: with -o - the CSV goes to standard output, and a
        // failed import must not hand its findings to the next program as table rows.
        // A screenful of findings, and how many more there are.
        constexpr std::size_t kShownFindings = 20;
        // With 23 findings the first 20 are copied and "… und 3 weitere" follows; with exactly 20
        // no such line is added. The minimum keeps the end iterator within a shorter list.
        std::vector<std::string> shown(
            result.findings.begin(),
            result.findings.begin() + static_cast<std::ptrdiff_t>(std::min(result.findings.size(), kShownFindings)));
        if (result.findings.size() > kShownFindings)
            shown.push_back("… und " + std::to_string(result.findings.size() - kShownFindings) + " weitere");
        io::writeStandardError(eachOnItsLine(shown) + "nichts geschrieben\n");
        return kExitFindings;
    }
    // The result is not needed here, unlike in build and plot: the line about the rows taken goes
    // to standard error whatever the output is.
    io::writeOutput(output, importedCsv(tabNr, result.rows), {input});
    // As check says what it found, one line says what was taken (on standard error: with
    // -o - the CSV is the output).
    io::writeStandardError(std::to_string(result.rows.size()) + (result.rows.size() == 1 ? " Zeile" : " Zeilen") +
                           " übernommen\n");
    return 0;
}

// The order here is the order in the usage. Each usage text has to end with a line break, as
// usage() joins them without adding one. The flag makes usage() append the statement options;
// explain sets it, and its last line, ending in a colon, leads into them.
constexpr std::array kCommands{
    Command{"build", "  vemro-data build TABELLE.csv… -o Vemro.dat\n", false, build},
    Command{"dump",
            "  vemro-data dump [--excel] Vemro.dat | --fassung 2021|2013|2009\n"
            "      --excel: mit ; und Dezimalkomma, wie Excel in deutscher Einstellung\n"
            "      --fassung: die eingebauten Tafeln einer späteren Fassung, je Zeile nach ihrer Leistung\n",
            false, dump},
    Command{"check", "  vemro-data check Vemro.dat | --fassung 2021|2013|2009\n", false, check},
    Command{"explain",
            "  vemro-data explain Vemro.dat PARAGRAPH ZONE SATZ KOSTEN\n"
            "  vemro-data explain --fassung 2021|2013|2009 LEISTUNG ZONE SATZ KOSTEN [OPTIONEN]\n"
            "      PARAGRAPH 16, 65, 78 oder 83; LEISTUNG gebaeude, innenraeume, tragwerk, waermeschutz,\n"
            "      bauakustik oder ihr Paragraph; ZONE 1 bis 5 oder I bis V;\n"
            "      SATZ 0 bis 4 oder Mindestsatz, Viertelsatz, Mittelsatz, Dreiviertelsatz, Vollsatz;\n"
            "      KOSTEN wie im Programm, mit dem Dezimaltrennzeichen der Spracheinstellung\n"
            "      danach für die Honorarermittlung nach Leistungen:\n",
            true, explain},
    Command{"plot", "  vemro-data plot Vemro.dat -o tafeln.svg\n", false, plot},
    Command{"import",
            "  vemro-data import --table N [--partial] DATEI -o TABELLE.csv\n"
            "      N die Tabelle, 1 bis 4, oder ihr Paragraph: 16, 65, 78, 83\n"
            "      eine kopierte Honorartafel (DATEI - für die Standardeingabe) als CSV für build\n",
            false, importCommand},
};

} // namespace

// The span refers to an array with static lifetime, so callers may keep it.
std::span<const Command> commands()
{
    return kCommands;
}

// The text has to end with a line break: wrongCall removes the last character unseen and would
// otherwise cut off a letter.
std::string usage()
{
    std::string text = "Aufruf:\n"
                       "  vemro-data --help | --version\n";
    for (const Command& command : kCommands) {
        text += command.usage;
        // The options' text comes from cli, indented by six spaces to line up with the
        // explanations in the table above.
        if (command.statementOptions)
            text += cli::statementOptionsUsage("      ");
    }
    return text + "Ergebnisse gehen auf die Standardausgabe, Meldungen auf die Standardfehlerausgabe.\n"
                  "Rückgabewert: 0 in Ordnung, 1 Befunde, 2 unbrauchbare Eingabe oder Aufruf.\n";
}

} // namespace vemro::tools
