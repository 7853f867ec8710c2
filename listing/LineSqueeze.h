#pragma once

#include "Memo.h"

#include <cstdint>
#include <string>
#include <string_view>

// A line sink in front of a memo that collapses runs of lines which differ only in
// their address (the six hex digits a listing line begins with) and, in the bus tables,
// their entry number. A run is written as its first line and one line
// "* 3,063 more alike up to 0221FC" (the count of lines it stands for, the address of the
// last of them). Any line without an address (a title, the empty line after a dump) ends
// an area: the line before it is always written, and so is the last line at Finish.
//
//   TLineSqueeze squeeze(&memo);
//   for (...) squeeze.Add(line);
//   squeeze.Finish();                      // writes what is held back; ready for the next listing
class TLineSqueeze {
public:
    explicit TLineSqueeze(TMemo* memo);

    void Add(std::string_view line);
    void Finish();

    // True for two address lines that differ only in their address and entry number.
    static bool Alike(std::string_view a, std::string_view b);
    static bool IsAddressLine(std::string_view line);

private:
    void Write(std::string_view line);
    void CloseRun(bool areaEnds);

    TMemo* Memo;
    std::string First; // the run's first line, written already; empty: no run
    std::string Held;  // the run's latest line, not written yet
    bool Holding = false;
    std::uint32_t Collapsed = 0;  // lines between First and Held, not written
    std::string CollapsedAddress; // the address of the last of them
};
