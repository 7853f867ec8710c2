#include "CommandLine.h"
#include "Differ.h"
#include "Lister.h"
#include "OutputBuffer.h"
#include "ProgramArguments.h"
#include "ProjectVersion.h"
#include "StandardStreams.h"
#include "TextEncoder.h"
#include "Textconv.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

int WriteAndExit(int fd, const TOptions& options, std::string_view text, int status) {
    const TTextEncoder encoder(options.Encoding);
    TOutputBuffer out(fd, encoder);
    out.AppendText(text);
    if (out.Flush() || fd != 1)
        return status;
    const TTextEncoder errEncoder(options.Encoding);
    TOutputBuffer err(2, errEncoder);
    err.AppendText(std::string("x19list: error writing standard output: ") + std::strerror(out.Error()) +
                   "\n");
    err.Flush();
    return TLister::Ended;
}

// The message names the user's argument, shown as the encoding shows arguments.
int WriteUsageError(const TCommandLine& commandLine) {
    const TTextEncoder encoder(commandLine.Options().Encoding);
    TOutputBuffer err(2, encoder);
    err.AppendBytes("x19list: ");
    err.AppendArgument(commandLine.Error());
    err.AppendBytes("\n");
    err.AppendText(commandLine.UsageLines());
    err.Flush();
    return TCommandLine::UsageError;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = TProgramArguments::Get(argc, argv);
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    TCommandLine commandLine;
    const bool parsed = commandLine.Parse(args);
    const bool bytes = commandLine.Options().Encoding == TEncoding::Cp1252 && !commandLine.Options().Json;
    TStandardStreams::Prepare(bytes ? 1252 : 65001); // JSON is UTF-8 whatever the encoding
    if (!parsed)
        return WriteUsageError(commandLine);
    const TOptions& options = commandLine.Options();
    if (options.Help)
        return WriteAndExit(1, options, TCommandLine::Help(), 0);
    if (options.Version)
        return WriteAndExit(1, options, "x19list " DISASSEMBLER_VERSION "\n", 0);
    if (options.Diff)
        return TDiffer(options, 1, 2).Run();
    if (options.Textconv)
        return TTextconv(options, 1, 2).Run();
    TLister lister(options, 1, 2);
    return lister.Run();
}
