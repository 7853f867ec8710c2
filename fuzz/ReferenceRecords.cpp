/*
 * Decodes one text record into a TRecordOutcome. Intel and S1 run IntelSteps and S1Steps, which
 * read the fields in order, add up the checksum and write each output as soon as it is known. The
 * first failure goes through Fail, which notes the report and throws TStop; the public method
 * catches it and sets the failure result. Outputs written before that point stay, so the order of
 * the steps is part of the answer.
 */
#include "ReferenceRecords.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* IntelCaption = "THexFileData::AuswertungIntelHex()-Error";
constexpr const char* S1Caption = "THexFileData::AuswertungS1()-Error";

// A conversion error or a report ends the parse.
struct TStop {};

[[noreturn]] void Fail(TRecordOutcome& outcome, const char* caption, std::string message) {
    outcome.Caption = caption;
    outcome.Message = std::move(message);
    throw TStop{};
}

std::uint8_t Byte(TRecordOutcome& outcome, const char* text) {
    std::uint8_t value = 0;
    if (!TReferenceRecords::Byte(text, value))
        Fail(outcome, "THexFileData::HexByte()-Error", "Convert-Error");
    return value;
}

std::uint16_t Word(TRecordOutcome& outcome, const char* text) {
    std::uint16_t value = 0;
    if (!TReferenceRecords::Word(text, value))
        Fail(outcome, "THexFileData::HexWord()-Error", "Convert-Error");
    return value;
}

void IntelSteps(const char* line, TRecordOutcome& o) {
    const std::size_t len = std::strlen(line);
    const std::string shortText = "IntelHex-Record too short '" + std::string(line) + "'!";
    const std::string sumText = "checksumme-error '" + std::string(line) + "'!";
    // The shortest record has 1 mark, 2 count, 4 address, 2 type and 2 checksum characters. Addr
    // and Count are zeroed only after this test, so a shorter line leaves them untouched.
    if (len < 11)
        Fail(o, IntelCaption, shortText);
    o.Addr = 0;
    o.Count = 0;
    std::size_t p = 1;
    std::uint8_t sum = Byte(o, line + p);
    o.Count = sum;
    p += 2;
    // A count of 0x10 needs exactly 2 * 16 + 11 = 43 characters; a longer line gets the same
    // report as a shorter one.
    if (len != 2 * std::size_t{o.Count} + 11)
        Fail(o, IntelCaption, shortText);
    sum = static_cast<std::uint8_t>(sum + Byte(o, line + p));
    sum = static_cast<std::uint8_t>(sum + Byte(o, line + p + 2));
    // The address digits are read twice, as two bytes for the sum and as one word here: 0x0100
    // with base 0x20000 gives 0x20100.
    o.Addr = Word(o, line + p) + o.SegmentBase;
    p += 4;
    const std::uint8_t type = Byte(o, line + p);
    sum = static_cast<std::uint8_t>(sum + type);
    p += 2;
    if (type == 0x00) {
        for (std::uint32_t i = 0; i < o.Count; ++i, p += 2) {
            o.Buffer[i] = Byte(o, line + p);
            sum = static_cast<std::uint8_t>(sum + o.Buffer[i]);
        }
        sum = static_cast<std::uint8_t>(sum + Byte(o, line + p));
        // Provisional until the sum is tested: a mismatch throws, and Intel replaces it with 3.
        o.Result = 0;
    } else if (type == 0x01) {
        sum = static_cast<std::uint8_t>(sum + Byte(o, line + p));
        o.Result = 2;
    } else if (type == 0x02) {
        sum = static_cast<std::uint8_t>(sum + Byte(o, line + p));
        sum = static_cast<std::uint8_t>(sum + Byte(o, line + p + 2));
        // 0x2000 becomes base 0x20000. It is stored before the sum is tested, so a checksum error
        // does not bring the old base back.
        o.SegmentBase = std::uint32_t{Word(o, line + p)} << 4;
        p += 4;
        sum = static_cast<std::uint8_t>(sum + Byte(o, line + p));
        o.Result = 1;
    } else {
        Fail(o, IntelCaption, "unknown code '" + std::string(line) + "'!");
    }
    if (sum != 0xFF)
        Fail(o, IntelCaption, sumText);
}

void S1Steps(const char* line, TRecordOutcome& o) {
    const std::size_t len = std::strlen(line);
    const std::string shortText = "Motorola-S1-Record too short '" + std::string(line) + "'!";
    if (len < 12)
        Fail(o, S1Caption, shortText);
    o.Addr = 0;
    o.Count = 0;
    std::size_t p = 2;
    std::uint8_t sum = Byte(o, line + p);
    // The count byte includes two address bytes and the checksum. Below 3 the subtraction wraps,
    // as 2 gives 0xFFFFFFFF, and the length test then refuses the line before the data loop.
    o.Count = static_cast<std::uint32_t>(sum) - 3;
    p += 2;
    if (len != 2 * std::size_t{o.Count} + 10)
        Fail(o, S1Caption, shortText);
    sum = static_cast<std::uint8_t>(sum + Byte(o, line + p));
    sum = static_cast<std::uint8_t>(sum + Byte(o, line + p + 2));
    o.Addr = Word(o, line + p);
    p += 4;
    for (std::uint32_t i = 0; i < o.Count; ++i, p += 2) {
        o.Buffer[i] = Byte(o, line + p);
        sum = static_cast<std::uint8_t>(sum + o.Buffer[i]);
    }
    sum = static_cast<std::uint8_t>(sum + Byte(o, line + p));
    // The sum is kept to 8 bits and includes the checksum byte: "S104000000FB" gives 0x04 + 0xFB =
    // 0xFF.
    if (sum != 0xFF)
        Fail(o, S1Caption, "Motorola-S1-Record ChkSum-Error '" + std::string(line) + "'!");
    o.Result = 1;
}

} // namespace

bool TReferenceRecords::Byte(const char* text, std::uint8_t& value) {
    unsigned v = 0;
    // Skips leading blanks and is content with one digit: "1G" gives 1. Zero conversions and the
    // end-of-text answer both fail, leaving value unchanged.
    if (std::sscanf(text, "%02x", &v) != 1)
        return false;
    value = static_cast<std::uint8_t>(v);
    return true;
}

bool TReferenceRecords::Word(const char* text, std::uint16_t& value) {
    unsigned v = 0;
    if (std::sscanf(text, "%04x", &v) != 1)
        return false;
    // The field may hold a sign, so "-1" converts to all ones and is cut to 0xFFFF here.
    value = static_cast<std::uint16_t>(v);
    return true;
}

void TReferenceRecords::Intel(const char* line, TRecordOutcome& outcome) {
    try {
        IntelSteps(line, outcome);
    } catch (const TStop&) {
        outcome.Result = 3;
    }
}

void TReferenceRecords::S1(const char* line, TRecordOutcome& outcome) {
    try {
        S1Steps(line, outcome);
    } catch (const TStop&) {
        outcome.Result = 0;
    }
}
