// The compiler output file, whole, through every path that reads one: the line reader and the section
// lookup, the image build in windows of four sizes, every listing of the area table, a listing of one
// area over the input's bytes, x19list's JSON document and the export of ranges (FuzzParts.h).

#include "FuzzParts.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSection(data, size);
    FuzzBuild(data, size);
    FuzzImage(data, size);
    FuzzListing(data, size);
    FuzzJson(data, size);
    FuzzExport(data, size);
    return 0;
}
