#pragma once

#include "MemoryStream.h"

#include <string>

// Loads what x19list reads: a file, a pipe or FIFO given by its name, or standard input
// for "-", each with the size limit of the stream.
//
//   const std::string problem = TInputLoader::Load(stream, name);
//   if (!problem.empty()) ... "x19list: " + TInputLoader::Shown(name) + ": " + problem
class TInputLoader {
public:
    // Empty when the stream holds the input, else why it does not: "no such file",
    // "is a folder", "larger than 1 GiB (...)" and the like.
    static std::string Load(TMemoryStream& stream, const std::string& name);
    // The name as the messages give it.
    static std::string Shown(const std::string& name) { return name == "-" ? "standard input" : name; }
};
