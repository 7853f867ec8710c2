#pragma once

#include "ExportSelection.h"

#include <string>

// The span of the selection as C source: its start address and length as
// constants and its bytes as a const unsigned char array, twelve to a line.
//
//   /* 020000-0201FF of the image; bytes that no record wrote are FF */
//   const unsigned long x19_image_start = 0x020000UL;
//   const unsigned long x19_image_length = 512UL;
//   const unsigned char x19_image[512] = {
//       0x01, 0x02, ...
//   };
class TCArrayWriter {
public:
    static std::string Write(const TExportSelection& selection);
    static constexpr unsigned BytesPerLine = 12;
};
