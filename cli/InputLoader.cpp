#include "InputLoader.h"

#include "InputCheck.h"

bool TInputLoader::Load(TMemoryStream& stream, const std::string& name, std::string& reason) {
    const bool standardInput = name == "-";
    const bool loaded = standardInput ? stream.LoadFromDescriptor(0) : stream.LoadFromFileOrPipe(name);
    if (stream.TooLarge()) {
        reason = "larger than 1 GiB (" + std::to_string(TMemoryStream::MaxSize) +
                 " bytes), not a compiler output file";
        return false;
    }
    // An empty file is a file without the section, reported as such; a pipe that gave nothing
    // had no writer, or a writer that wrote nothing.
    const TInputCheck::TProblem problem = standardInput ? TInputCheck::None : TInputCheck::Check(name);
    if (loaded && (stream.Size() != 0 || problem != TInputCheck::NotRegular))
        return true;
    reason = loaded                         ? "no data (an empty pipe)"
             : problem == TInputCheck::None ? "cannot be read"
                                            : TInputCheck::Text(problem);
    return false;
}
