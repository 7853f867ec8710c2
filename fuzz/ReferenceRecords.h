#pragma once

#include <cstdint>
#include <string>

// A literal record parser for comparison: every field through sscanf "%02x" /
// "%04x" in the order the record rules give, every report named, nothing of
// the image's own parser used. The fuzz target of the record parsers holds
// AuswertungIntelHex and AuswertungS1 against it.
struct TRecordOutcome {
    int Result = -1; // Intel: 0..3; S1: 1 true, 0 false
    std::uint32_t Addr = 0;
    std::uint32_t Count = 0;
    std::uint32_t SegmentBase = 0;
    std::uint8_t Buffer[256] = {};
    std::string Caption; // of the report; empty when none
    std::string Message;
};

class TReferenceRecords {
public:
    // outcome holds the outputs' values before the call (they stay when the line is too short).
    static void Intel(const char* line, TRecordOutcome& outcome);
    static void S1(const char* line, TRecordOutcome& outcome);
    // sscanf's answer for a field, or false when it converts nothing.
    static bool Byte(const char* text, std::uint8_t& value);
    static bool Word(const char* text, std::uint16_t& value);
};
