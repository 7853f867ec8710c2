#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The hostile compiler output files of the fault table: how to make each and
// what the image must make of it.
struct TFaultCase {
    std::string Name;
    std::function<std::string()> Make;
    bool Found;          // the section "UserSoftware" is there
    std::string Caption; // the caption of the build's one report; empty for none
    std::string Message; // how the report's text begins
    std::string Areas;   // the areas that x19list lists
    int ExitStatus;      // of x19list
    // The byte that the image must hold at an address of 0x20000..0x7FFFF; none: 0xFF throughout.
    std::function<std::uint8_t(std::uint32_t)> Byte = nullptr;
};

const std::vector<TFaultCase>& FaultCases();
inline void PrintTo(const TFaultCase& fault, std::ostream* out) {
    *out << fault.Name;
}
