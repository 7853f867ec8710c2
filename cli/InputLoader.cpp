#include "InputLoader.h"

#include "InputCheck.h"

std::string TInputLoader::Load(TMemoryStream& stream, const std::string& name) {
    const bool standardInput = name == "-";
    const bool loaded = standardInput ? stream.LoadFromDescriptor(0) : stream.LoadFromFileOrPipe(name);
    if (stream.TooLarge())
        return "larger than 1 GiB (" + std::to_string(TMemoryStream::MaxSize) +
               " bytes), not a compiler output file";
    // An empty file is a file without the section, reported as such; a pipe that gave nothing
    // had no writer, or a writer that wrote nothing.
    const TInputCheck::TProblem problem = standardInput ? TInputCheck::None : TInputCheck::Check(name);
    if (loaded)
        return stream.Size() == 0 && problem == TInputCheck::NotRegular ? "no data (an empty pipe)" : "";
    if (standardInput)
        return "cannot be read";
    return problem == TInputCheck::None ? "cannot be read" : TInputCheck::Text(problem);
}
