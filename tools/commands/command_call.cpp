// SPDX-License-Identifier: MIT
#include "tools/commands/command_call.h"
#include "io/quoted_text.h"
#include "io/refusal.h"
#include "tools/commands/commands.h"

namespace vemro::tools {

// Turns a call that cannot be carried out into an io::Refusal carrying the problem and the whole
// usage. expectArguments and takeOutput both report through wrongCall, which does not return, so
// their callers may index the counted arguments and rely on a non-empty output name.
void wrongCall(const std::string& problem)
{
    std::string text = usage();
    text.pop_back(); // the message's own line break ends it
    throw io::Refusal(problem + "\n" + text);
}

void expectArguments(const std::vector<std::string>& args, std::size_t count, std::string_view command)
{
    if (args.size() > count)
        wrongCall(std::string(command) + ": überzähliges Argument " + io::quotedInput(args[count]));
    if (args.size() < count)
        wrongCall(std::string(command) + ": zu wenige Argumente");
}

OutputCall takeOutput(const std::vector<std::string>& args, std::string_view command, std::string_view placeholder)
{
    OutputCall call;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // From "a -o x b", rest becomes a, b and output x; the word after -o is taken unseen, even
        // another "-o".
        if (args[i] != "-o")
            call.rest.push_back(args[i]);
        else if (i + 1 < args.size())
            call.output = args[++i];
        else
            wrongCall(std::string(command) + ": -o ohne Ausgabedatei");
    }
    // An empty name after -o is refused like a missing -o.
    if (call.output.empty())
        wrongCall(std::string(command) + ": -o " + std::string(placeholder) + " fehlt");
    return call;
}

} // namespace vemro::tools
