/*
 * Holds the table of fault inputs that the image test and the x19list test both run through. Each
 * row pairs a function that makes the input with the outcome expected of it: whether the section
 * is found, the one report if there is one, the exit status and, where records fill the image, the
 * function for its bytes. The inputs are made only when a test calls Make, so building the table
 * does not allocate the 100 MiB texts.
 */
#include "FaultCases.h"

#include "FaultInputs.h"

namespace {

constexpr std::size_t HundredMiB = 100u << 20;
constexpr std::size_t OneMiB = 1u << 20;
constexpr const char* Header = TFaultInputs::Header;
constexpr const char* NotFound = "THexFileData::Read()-Error";
constexpr const char* IntelCaption = "THexFileData::AuswertungIntelHex()-Error";
constexpr const char* S1Caption = "THexFileData::AuswertungS1()-Error";
constexpr std::size_t ManyRecords = 500000;

// The image is computed once, on the first call, because the test asks for every address of the
// window in turn. An address outside 0x20000..0x7FFFF makes at() throw.
std::uint8_t ManyRecordsByte(std::uint32_t dwAddr) {
    static const std::vector<std::uint8_t> image = TFaultInputs::ManyRecordsImage(ManyRecords);
    return image.at(dwAddr - 0x20000);
}

// A record line after the header, put together by append: GCC 12 warns falsely
// (-Wrestrict) on the same chain of operator+.
std::string HeaderThenRecord(const std::string& body) {
    std::string text(Header);
    text.append(":").append(body);
    return text;
}

// In these rows a missing section goes with exit status 2, a report from a found section with 1,
// and no report with 0. Message is only compared as a prefix, so ':AAAA stands for the start of a
// huge record. Names become test names and must stay unique, made of letters, digits and
// underscores. The whole window has to remain the last row, as the memory test takes it with
// back(). In the "beyond" rows the count promises more than follows: S109 announces 9 bytes, but
// only 5 are there.
std::vector<TFaultCase> MakeCases() {
    return {
        {"line_of_100_MiB_without_line_feed", [] { return TFaultInputs::LongLine(HundredMiB); }, false,
         NotFound, "THexFileData::Read: <UserSoftware> not found!", "all", 2},
        {"section_with_line_of_100_MiB", [] { return Header + TFaultInputs::LongLine(HundredMiB); }, true, "",
         "", "all", 0},
        {"record_of_1_MiB", [] { return HeaderThenRecord(TFaultInputs::LongLine(OneMiB)); }, true,
         IntelCaption, "IntelHex-Record too short ':AAAA", "1", 1},
        {"record_of_100_MiB", [] { return HeaderThenRecord(TFaultInputs::LongLine(HundredMiB)); }, true,
         IntelCaption, "IntelHex-Record too short ':AAAA", "1", 1},
        {"file_of_NUL_bytes", [] { return TFaultInputs::NulBytes(OneMiB); }, false, NotFound,
         "THexFileData::Read: <UserSoftware> not found!", "all", 2},
        {"section_of_NUL_bytes", [] { return Header + TFaultInputs::NulBytes(OneMiB); }, true, "", "", "all",
         0},
        {"random_binary", [] { return TFaultInputs::RandomBytes(OneMiB, 358); }, false, NotFound,
         "THexFileData::Read: <UserSoftware> not found!", "all", 2},
        {"section_of_random_binary", [] { return Header + TFaultInputs::RandomBytes(OneMiB, 358); }, true,
         "THexFileData::HexByte()-Error", "Convert-Error\n", "all", 1},
        {"section_with_500000_records", [] { return TFaultInputs::ManyRecords(ManyRecords); }, true, "", "",
         "all", 0, ManyRecordsByte},
        {"Intel_count_beyond_the_line", [] { return Header + std::string(":10000000AABB98\r\n"); }, true,
         IntelCaption, "IntelHex-Record too short ':10000000AABB98'!", "all", 1},
        {"Intel_count_beyond_the_stream", [] { return Header + std::string(":FF000000AA"); }, true,
         IntelCaption, "IntelHex-Record too short ':FF000000AA'!", "all", 1},
        {"S1_count_beyond_the_line", [] { return Header + std::string("S1FF0000AABB95\n"); }, true, S1Caption,
         "Motorola-S1-Record too short 'S1FF0000AABB95'!", "all", 1},
        {"S1_count_beyond_the_stream", [] { return Header + std::string("S1090000AABB95"); }, true, S1Caption,
         "Motorola-S1-Record too short 'S1090000AABB95'!", "all", 1},
        {"whole_window_in_16_byte_records", [] { return TFaultInputs::WholeWindow(); }, true, "", "", "all",
         0, TFaultInputs::WholeWindowByte},
    };
}

} // namespace

const std::vector<TFaultCase>& FaultCases() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // every caller.
    static const std::vector<TFaultCase> cases = MakeCases();
    return cases;
}
