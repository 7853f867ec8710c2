#pragma once

#include "LineInfo.h"
#include "Memo.h"

#include <cstdint>
#include <string>
#include <string_view>

// A line sink in front of a memo that collapses runs of lines which differ only in
// their address and, in the bus tables, their entry number (as their records say). A run is
// written as its first line and one Note line "* 3,063 more alike up to 0221FC" (the count of
// lines it stands for, the address of the last of them). Any line that shows no address (a title,
// the empty line after a dump) ends an area: the line before it is always written, and so is
// the last line at Finish.
//
//   TLineSqueeze squeeze(&memo);
//   for (...) squeeze.Add(line, info);
//   squeeze.Finish();                      // writes what is held back; ready for the next listing
class TLineSqueeze {
public:
    explicit TLineSqueeze(TMemo* memo);

    void Add(std::string_view line, const TLineInfo& info);
    void Finish();

    // True for two address lines that differ only in their address and entry number.
    static bool Alike(std::string_view a, const TLineInfo& aInfo, std::string_view b, const TLineInfo& bInfo);

private:
    void Write(std::string_view line, const TLineInfo& info);
    void CloseRun(bool areaEnds);
    void Collapse();

    TMemo* Memo;
    bool Running = false; // First is the run's first line, written already
    std::string First;
    TLineInfo FirstInfo;
    bool Holding = false; // Held is the run's latest line, not written yet
    std::string Held;
    TLineInfo HeldInfo;
    std::uint32_t Collapsed = 0;     // lines between First and Held, not written
    std::uint32_t CollapsedLast = 0; // the address of the last of them
};
