#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The captions of the image's error reports ("<operation>-Error"): the image
// raises them, x19list and the fuzzers recognise them by these names.
struct TReportCaption {
    static constexpr std::string_view GetPointer = "THexFileData::GetPointer()-Error";
    static constexpr std::string_view Read = "THexFileData::Read()-Error";
    static constexpr std::string_view HexByte = "THexFileData::HexByte()-Error";
    static constexpr std::string_view HexWord = "THexFileData::HexWord()-Error";
    static constexpr std::string_view AuswertungS1 = "THexFileData::AuswertungS1()-Error";
    static constexpr std::string_view AuswertungIntelHex = "THexFileData::AuswertungIntelHex()-Error";
    static constexpr std::string_view MakePatchData = "THexFileData::MakePatchData()-Error";

    // The reports about one record (one line) of the input file.
    static constexpr std::array<std::string_view, 5> AboutRecord{HexByte, HexWord, AuswertungS1,
                                                                 AuswertungIntelHex, MakePatchData};
    static constexpr std::array<std::string_view, 7> All{
        GetPointer, Read, HexByte, HexWord, AuswertungS1, AuswertungIntelHex, MakePatchData};

    static constexpr bool IsAboutRecord(std::string_view caption) {
        return std::find(AboutRecord.begin(), AboutRecord.end(), caption) != AboutRecord.end();
    }
};
