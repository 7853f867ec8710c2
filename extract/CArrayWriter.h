#pragma once

#include "ExportSelection.h"

#include <string>

// The span of the selection as C source: its start address and length as
// constants and its bytes as a const unsigned char array, twelve to a line.
// Each is declared extern before its definition: in C++ a const at namespace
// scope would otherwise be internal, and another file could not link to it.
//
//   /* 020000-0201FF of the image; bytes that no record wrote are FF */
//   extern const unsigned long x19_image_start;
//   const unsigned long x19_image_start = 0x020000UL;
//   ...
//   extern const unsigned char x19_image[512];
//   const unsigned char x19_image[512] = {
//       0x01, 0x02, ...
//   };
class TCArrayWriter {
public:
    // name is a C identifier (TImageExport::CheckArrayName): NAME, NAME_start and NAME_length.
    static std::string Write(const TExportSelection& selection, const std::string& name);
    static constexpr unsigned BytesPerLine = 12;
};
