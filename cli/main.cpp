#include "CommandLine.h"
#include "Differ.h"
#include "Lister.h"
#include "ProgramArguments.h"
#include "ProjectVersion.h"
#include "RunFrame.h"
#include "StandardStreams.h"
#include "Textconv.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

int Write(const TOptions& options, std::string_view text) {
    TRunFrame frame(options.Encoding, options.Encoding, 1, 2);
    return frame.Run({}, [&] { frame.Out().AppendText(text); });
}

// The message names the user's argument, shown as the encoding shows arguments.
int WriteUsageError(const TCommandLine& commandLine, const std::string& reason) {
    TRunFrame frame(commandLine.Options().Encoding, commandLine.Options().Encoding, 1, 2);
    frame.SayAbout(reason, "\n" + commandLine.UsageLines());
    return TCommandLine::UsageError;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = TProgramArguments::Get(argc, argv);
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    TCommandLine commandLine;
    std::string reason;
    const bool parsed = commandLine.Parse(args, reason);
    const bool bytes = commandLine.Options().Encoding == TEncoding::Cp1252 && !commandLine.Options().Json;
    TStandardStreams::Prepare(bytes ? 1252 : 65001); // JSON is UTF-8 whatever the encoding
    if (!parsed)
        return WriteUsageError(commandLine, reason);
    const TOptions& options = commandLine.Options();
    if (options.Help)
        return Write(options, TCommandLine::Help());
    if (options.Version)
        return Write(options, "x19list " DISASSEMBLER_VERSION "\n");
    if (options.Mode == TMode::Diff)
        return TDiffer(options, 1, 2).Run();
    if (options.Mode == TMode::Textconv)
        return TTextconv(options, 1, 2).Run();
    TLister lister(options, 1, 2);
    return lister.Run();
}
