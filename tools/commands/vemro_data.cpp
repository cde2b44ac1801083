// SPDX-License-Identifier: MIT
// vemro-data: makes, reads and checks VEMRO's fee data file.
//
//   vemro-data build FILE.csv… -o Vemro.dat   CSV tables → data file
//   vemro-data dump Vemro.dat                 data file → CSV on standard output
//   vemro-data check Vemro.dat                findings; exit 1 with findings, 2 on unusable input
//   vemro-data explain Vemro.dat § ZONE RATE COSTS   how the window finds the fee
//   vemro-data plot Vemro.dat -o tafeln.svg    the fee curves of every table
//   vemro-data import --table N [--partial] FILE -o OUT.csv   a copied table → CSV

#include "cli/command_line.h"
#include "io/output_file.h"
#include "io/program_name.h"
#include "io/quoted_text.h"
#include "res/identity.h"
#include "tools/commands/commands.h"

#include <string>
#include <vector>

namespace {

using namespace vemro;
using namespace vemro::tools;

// The options that ask for the usage; alone, also the word "help" (after a command it is a
// file's name: `check help` checks the file "help").
bool asksForHelp(const std::string& arg)
{
    return arg == "--help" || arg == "-h";
}

} // namespace

int main(int argc, char** argv)
{
    io::nameProgram("vemro-data");
    const std::vector<std::string> all = cli::commandLineArguments(argc, argv);
    const std::string command = all.empty() ? "" : all.front();
    const std::vector<std::string> args(all.begin() + (all.empty() ? 0 : 1), all.end());
    try {
        // As command-line tools answer: the usage on standard output, the version from the
        // project's one version number; both succeed.
        if (asksForHelp(command) || command == "help" || (args.size() == 1 && asksForHelp(args.front()))) {
            io::writeStandardOutput(usage());
            return 0;
        }
        if (command == "--version") {
            io::writeStandardOutput(std::string("vemro-data ") + vemro::identity::kVersion + "\n");
            return 0;
        }
        for (const Command& c : commands())
            if (c.name == command)
                return c.run(args);
        io::writeStandardError(
            (command.empty() ? "" : "vemro-data: unbekannter Befehl " + io::quotedInput(command) + "\n") + usage());
        return kExitUnusable;
    } catch (const std::exception& e) {
        io::writeStandardError(std::string("vemro-data: ") + e.what() + "\n");
        return kExitUnusable;
    }
}
