// SPDX-License-Identifier: MIT
// vemro-data: makes, reads and checks VEMRO's fee data file.
//
//   vemro-data build FILE.csv… -o Vemro.dat   CSV tables → data file
//   vemro-data dump Vemro.dat                 data file → CSV on standard output
//   vemro-data check Vemro.dat                findings; exit 1 with findings, 2 on unusable input
//   vemro-data explain Vemro.dat § ZONE RATE COSTS   how the window finds the fee
//   vemro-data plot Vemro.dat -o tafeln.svg    the fee curves of every table
//   vemro-data import --table N [--partial] FILE -o OUT.csv   a copied table → CSV

#include "fees/data_file_layout.h"
#include "fees/in_out_error.h"
#include "fees/outcome_texts.h"
#include "fees/sample_tables.h"
#include "fees/sections.h"
#include "locale/locale_separators.h"
#include "res/identity.h"
#include "tools/call_arguments.h"
#include "tools/command_line.h"
#include "tools/data_check.h"
#include "tools/fee_explanation.h"
#include "tools/input_file.h"
#include "tools/output_file.h"
#include "tools/quoted_text.h"
#include "tools/statement_options.h"
#include "tools/table_csv.h"
#include "tools/table_import.h"
#include "tools/table_plot.h"
#include "tools/tool_error.h"

#include <QLocale>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vemro;
using namespace vemro::tools;

constexpr int kExitFindings = 1;
constexpr int kExitUnusable = 2;

const char kUsage[] = "Aufruf:\n"
                      "  vemro-data --help | --version\n"
                      "  vemro-data build TABELLE.csv… -o Vemro.dat\n"
                      "  vemro-data dump [--excel] Vemro.dat\n"
                      "      --excel: mit ; und Dezimalkomma, wie Excel in deutscher Einstellung\n"
                      "  vemro-data check Vemro.dat\n"
                      "  vemro-data explain Vemro.dat PARAGRAPH ZONE SATZ KOSTEN\n"
                      "      PARAGRAPH 16, 65, 78 oder 83; ZONE 1 bis 5 oder I bis V;\n"
                      "      SATZ 0 bis 4 oder Mindestsatz, Viertelsatz, Mittelsatz, Dreiviertelsatz, Vollsatz;\n"
                      "      KOSTEN wie im Programm, mit dem Dezimaltrennzeichen der Spracheinstellung\n"
                      "      danach für die Honorarermittlung nach Leistungen:\n"
                      "      [--leistungen LISTE] [--raumbildende-ausbauten] [--anteil N=PROZENT]…\n"
                      "      [--umbau PROZENT] [--nebenkosten PROZENT%|BETRAG] [--ust PROZENT]\n"
                      "  vemro-data plot Vemro.dat -o tafeln.svg\n"
                      "  vemro-data import --table N [--partial] DATEI -o TABELLE.csv\n"
                      "      N die Tabelle, 1 bis 4, oder ihr Paragraph: 16, 65, 78, 83\n"
                      "      eine kopierte Honorartafel (DATEI - für die Standardeingabe) als CSV für build\n"
                      "Ergebnisse gehen auf die Standardausgabe, Meldungen auf die Standardfehlerausgabe.\n"
                      "Rückgabewert: 0 in Ordnung, 1 Befunde, 2 unbrauchbare Eingabe oder Aufruf.\n";

// The options that ask for the usage; alone, also the word "help" (after a command it is a
// file's name: `check help` checks the file "help").
bool asksForHelp(const std::string& arg)
{
    return arg == "--help" || arg == "-h";
}

// A call that is not understood: what was not, then the usage.
[[noreturn]] void wrongCall(const std::string& problem)
{
    const std::string_view usage = kUsage;
    throw ToolError(problem + "\n" + std::string(usage.substr(0, usage.size() - 1)));
}

// Exactly `count` arguments for `command`.
void expectArguments(const std::vector<std::string>& args, std::size_t count, const char* command)
{
    if (args.size() > count)
        wrongCall(std::string(command) + ": überzähliges Argument " + quotedInput(args[count]));
    if (args.size() < count)
        wrongCall(std::string(command) + ": zu wenige Argumente");
}

// Each of `texts` on a line of its own.
std::string eachOnItsLine(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += text + '\n';
    return joined;
}

TableStore loadDataFile(const std::string& path)
{
    TableStore store{};
    try {
        readTables(path.c_str(), store);
    } catch (const InOutError& e) {
        if (e.code() != InOutError::kEndOfFile)
            throw ToolError(shownFileName(path) + ": " + e.what());
        // Too short: most likely some other file (a CSV, say) given by mistake.
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        throw ToolError(shownFileName(path) + ": ist keine Datendatei von VEMRO: " +
                        (error ? std::string("endet vor ") : std::to_string(size) + " Bytes statt ") +
                        std::to_string(kDataFileBytes) + (error ? " Bytes" : ""));
    }
    return store;
}

int build(const std::vector<std::string>& args)
{
    std::vector<std::string> inputs;
    std::string output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size())
            output = args[++i];
        else if (args[i] == "-o")
            wrongCall("build: -o ohne Ausgabedatei");
        else
            inputs.push_back(args[i]);
    }
    if (inputs.empty())
        wrongCall("build: keine CSV-Datei");
    if (output.empty())
        wrongCall("build: -o Vemro.dat fehlt");
    const std::vector<unsigned char> bytes = dataFileBytes(readTableCsv(inputs));
    writeOutput(output, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), inputs);
    return 0;
}

int dump(std::vector<std::string> args)
{
    const bool excel = !args.empty() && args.front() == "--excel";
    if (excel)
        args.erase(args.begin());
    expectArguments(args, 1, "dump");
    std::ostringstream csv;
    writeTableCsv(csv, loadDataFile(args[0]), excel ? kExcelCsv : kPlainCsv);
    writeStandardOutput(csv.str(), {args[0]});
    return 0;
}

int check(const std::vector<std::string>& args)
{
    expectArguments(args, 1, "check");
    const std::string& path = args[0];
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const TableStore store = loadDataFile(path);
    std::vector<std::string> findings = checkTables(store);
    if (!error && size != kDataFileBytes)
        findings.insert(findings.begin(), shownFileName(path) + ": " + std::to_string(size) + " Bytes statt " +
                                              std::to_string(kDataFileBytes) + " (der Rest wird nicht gelesen)");
    writeStandardOutput(findings.empty()
                            ? shownFileName(path) + ": in Ordnung (" + std::to_string(kDataFileValues) + " Werte)\n"
                            : eachOnItsLine(findings),
                        {path});
    return findings.empty() ? 0 : kExitFindings;
}

int explain(const std::vector<std::string>& args)
{
    if (args.size() < 5)
        expectArguments(args, 5, "explain");
    const Separators separators = locale::localeSeparators(QLocale::system());
    const int section = sectionArgument(args[1]);
    const int zone = zoneArgument(args[2]);
    const int rate = rateArgument(args[3]);
    const std::optional<StatementTerms> terms = statementOptions({args.begin() + 5, args.end()}, separators);
    if (terms)
        commissionedPhases(section, *terms); // terms that cannot be: refused before anything is read
    Tabelle = loadDataFile(args[0]);
    const Explanation e = explainFee(section, zone, rate, args[4], separators, terms);
    writeStandardOutput((holdsSampleTables(Tabelle) ? std::string(kSampleTablesNotice) + "\n\n" : "") + e.text,
                        {args[0]});
    return e.feeFound ? 0 : kExitFindings;
}

int plot(const std::vector<std::string>& args)
{
    expectArguments(args, 3, "plot");
    if (args[1] != "-o")
        wrongCall("plot: " + quotedInput(args[1]) + " statt -o");
    writeOutput(args[2], plotTablesSvg(loadDataFile(args[0])), {args[0]});
    return 0;
}

int importCommand(const std::vector<std::string>& args)
{
    int tabNr = 0;
    bool partial = false;
    std::string input, output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--table" && i + 1 < args.size()) {
            tabNr = tableArgument(args[++i]);
        } else if (args[i] == "--partial") {
            partial = true;
        } else if (args[i] == "-o" && i + 1 < args.size()) {
            output = args[++i];
        } else if (args[i].starts_with("-") && args[i] != "-") {
            wrongCall("import: unbekannte Option " + quotedInput(args[i]));
        } else if (input.empty()) {
            input = args[i];
        } else {
            wrongCall("import: überzähliges Argument " + quotedInput(args[i]));
        }
    }
    if (tabNr == 0)
        wrongCall("import: --table N fehlt");
    if (input.empty())
        wrongCall("import: keine Eingabedatei");
    if (output.empty())
        wrongCall("import: -o TABELLE.csv fehlt");
    InputFile page(input);
    const Import result = importTable(page.stream(), page.name(), tabNr, partial);
    if (!result.findings.empty()) {
        // Diagnostics, on standard error: with -o - the CSV goes to standard output, and a
        // failed import must not hand its findings to the next program as table rows.
        // A screenful of findings, and how many more there are.
        constexpr std::size_t kShownFindings = 20;
        std::vector<std::string> shown(
            result.findings.begin(),
            result.findings.begin() + static_cast<std::ptrdiff_t>(std::min(result.findings.size(), kShownFindings)));
        if (result.findings.size() > kShownFindings)
            shown.push_back("… und " + std::to_string(result.findings.size() - kShownFindings) + " weitere");
        writeStandardError(eachOnItsLine(shown) + "nichts geschrieben\n");
        return kExitFindings;
    }
    writeOutput(output, importedCsv(tabNr, result.rows), {input});
    // As check says what it found, one line says what was taken (on standard error: with
    // -o - the CSV is the output).
    writeStandardError(std::to_string(result.rows.size()) + (result.rows.size() == 1 ? " Zeile" : " Zeilen") +
                       " übernommen\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> all = commandLineArguments(argc, argv);
    const std::string command = all.empty() ? "" : all.front();
    const std::vector<std::string> args(all.begin() + (all.empty() ? 0 : 1), all.end());
    try {
        // As command-line tools answer: the usage on standard output, the version from the
        // project's one version number; both succeed.
        if (asksForHelp(command) || command == "help" || (args.size() == 1 && asksForHelp(args.front()))) {
            writeStandardOutput(kUsage);
            return 0;
        }
        if (command == "--version") {
            writeStandardOutput(std::string("vemro-data ") + identity::kVersion + "\n");
            return 0;
        }
        if (command == "build")
            return build(args);
        if (command == "dump")
            return dump(args);
        if (command == "check")
            return check(args);
        if (command == "explain")
            return explain(args);
        if (command == "plot")
            return plot(args);
        if (command == "import")
            return importCommand(args);
        writeStandardError((command.empty() ? "" : "vemro-data: unbekannter Befehl " + quotedInput(command) + "\n") +
                           kUsage);
        return kExitUnusable;
    } catch (const std::exception& e) {
        writeStandardError(std::string("vemro-data: ") + e.what() + "\n");
        return kExitUnusable;
    }
}
