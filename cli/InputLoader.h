#pragma once

#include "MemoryStream.h"

#include <string>

// Loads what x19list reads: a file, a pipe or FIFO given by its name, or standard input
// for "-", each with the size limit of the stream.
//
//   std::string reason;
//   if (!TInputLoader::Load(stream, name, reason))
//       ... "x19list: " + TInputLoader::Shown(name) + ": " + reason
class TInputLoader {
public:
    // False when the stream does not hold the input, with why: "no such file", "is a folder",
    // "larger than 1 GiB (...)" and the like.
    static bool Load(TMemoryStream& stream, const std::string& name, std::string& reason);
    // The name as the messages give it.
    static std::string Shown(const std::string& name) { return name == "-" ? "standard input" : name; }
};
