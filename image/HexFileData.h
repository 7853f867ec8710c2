#pragma once

#include "AddressRange.h"
#include "E_ErrorStr.h"
#include "ErrorReport.h"
#include "HexDigits.h"
#include "MemoryStream.h"
#include "PageAllocator.h"
#include "WrittenBits.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The memory image of one section of a compiler output file.
//
//   THexFileData image(0, 0x7FFFF, 0);          // 512 KiB window, all 0xFF
//   TMemoryStream stream; stream.LoadFromFile(path);
//   image.Read(stream, "UserSoftware");         // false: a bad record was reported
//   std::uint8_t b = image.GetByte(0x20000);    // 0xFF where no record wrote
//
// Beside the bytes the image keeps which of them a record of the latest build
// stored (TWrittenBits), so an erased byte (0xFF) and a byte that no record
// wrote can be told apart:
//   image.IsWritten(0x20000);                   // false outside the window, too
//   image.CountWritten(0x20000, 0x201FF);       // written bytes of an inclusive range
//   image.CountWrittenFF(0x20000, 0x201FF);     // of them holding 0xFF
//   image.WrittenRanges();                      // merged runs of written bytes, ascending
//
// Every failure goes through the standard error report (ErrorReport.h) and
// raises E_ErrorStr. Record and bounds errors are caught inside the build;
// a missing section and a read outside the window leave Read and GetByte.
class THexFileData {
public:
    enum TIntelResult : std::uint8_t { IntelData = 0, IntelSegment = 1, IntelEnd = 2, IntelFailed = 3 };

    THexFileData(std::uint32_t dwStart, std::uint32_t dwEnd, std::uint32_t dwOffset);
    ~THexFileData();
    THexFileData(const THexFileData&) = delete;
    THexFileData& operator=(const THexFileData&) = delete;

    std::uint8_t* GetPointer(std::uint8_t* buffer, std::uint32_t dwAddr) const;
    std::uint8_t GetByte(std::uint32_t dwAddr) const;

    bool ReadLine(TMemoryStream& stream, std::string& line);
    bool Read(TMemoryStream& stream, const std::string& name);
    bool MakePatchData(TMemoryStream& stream);

    // text points into a zero-terminated record line. Plain digits take the inline path;
    // everything else gives exactly what sscanf "%02x" / "%04x" gives.
    std::uint8_t HexByte(const char* text) {
        const int high = HexDigitValue(text[0]);
        const int low = high >= 0 ? HexDigitValue(text[1]) : -1;
        return low >= 0 ? static_cast<std::uint8_t>(high << 4 | low) : HexByteSlow(text);
    }
    std::uint16_t HexWord(const char* text) {
        const int d0 = HexDigitValue(text[0]);
        const int d1 = d0 >= 0 ? HexDigitValue(text[1]) : -1;
        const int d2 = d1 >= 0 ? HexDigitValue(text[2]) : -1;
        const int d3 = d2 >= 0 ? HexDigitValue(text[3]) : -1;
        return d3 >= 0 ? static_cast<std::uint16_t>(d0 << 12 | d1 << 8 | d2 << 4 | d3) : HexWordSlow(text);
    }
    bool AuswertungS1(const char* line, std::uint32_t& dwAddr, std::uint32_t& dwCount, std::uint8_t* buffer);
    std::uint8_t AuswertungIntelHex(const char* line, std::uint32_t& dwSegmentBase, std::uint32_t& dwAddr,
                                    std::uint32_t& dwCount, std::uint8_t* buffer);

    // Which bytes the latest build stored. Ranges are clipped to the window; never reports.
    bool IsWritten(std::uint32_t dwAddr) const;
    std::uint32_t CountWritten(std::uint32_t dwFirst, std::uint32_t dwLast) const;
    std::uint32_t CountWrittenFF(std::uint32_t dwFirst, std::uint32_t dwLast) const;
    std::vector<TAddressRange> WrittenRanges() const;
    std::vector<TAddressRange> WrittenRanges(std::uint32_t dwFirst, std::uint32_t dwLast) const;

    std::uint32_t AddrStart() const { return dwAddrStart; }
    std::uint32_t AddrEnd() const { return dwAddrEnd; }
    std::uint32_t BufferSize() const { return cbBufferSize; }
    bool HasData() const { return pData != nullptr; }
    // The whole window's bytes, BufferSize() of them from AddrStart() on (for comparing images).
    const std::uint8_t* Data() const { return pData.get(); }
    std::size_t SectionPos() const { return dwSectionPos; }
    // Stream position of the line that the build is working on (the bad record after a failed build).
    std::size_t RecordPos() const { return dwRecordPos; }
    // The 1-based line of the stream read that holds that record.
    std::size_t RecordLine(const TMemoryStream& stream) const { return stream.LineNumber(dwRecordPos); }
    // The latest build stopped at an end record or the next section's header, not at the end of the text
    // (a file still being written stops at the end of its text).
    bool SectionEnded() const { return Ended; }

protected:
    // Only for measuring what the written bits cost the build (the benchmark's image derives
    // from this class): false builds without them, and every byte then reads as unwritten.
    void KeepWrittenBits(bool keep) { KeepWritten = keep; }
    // Only for holding the plain-line path to the record-by-record parse (the fuzz build
    // check's twin image derives from this class): false takes every line through the parsers.
    void TakePlainLines(bool take) { PlainLines = take; }

private:
    bool EndsInWindow(std::uint32_t dwAddr, std::uint32_t dwCount) const;
    std::string WindowText() const;
    bool TakePlainDataLine(TMemoryStream& stream, std::uint32_t dwSegmentBase);
    static std::size_t LineEnd(const char* begin, std::size_t len, std::size_t rest);
    static const std::uint8_t* DecodePlainS1(const char* line, std::size_t len, std::uint8_t* raw,
                                             std::uint32_t& dwAddr, std::uint32_t& dwCount);
    static const std::uint8_t* DecodePlainIntelData(const char* line, std::size_t len, std::uint8_t* raw,
                                                    std::uint32_t& dwAddr, std::uint32_t& dwCount);
    std::uint8_t HexByteSlow(const char* text);
    std::uint16_t HexWordSlow(const char* text);
    [[noreturn]] void Report(std::string_view caption, TErrorReport::TFault fault, std::string message,
                             const char* file, int line) const;
    [[noreturn]] void Report(std::string_view caption, const TErrorReport::TQuote& message, const char* file,
                             int line) const;
    bool BuildImage(TMemoryStream& stream);
    bool TakeSRecord(const std::string& line, bool& stop);
    void ResetWritten();
    void StoreRecord(bool intel, std::uint32_t dwAddr, std::uint32_t dwCount, const std::uint8_t* buffer,
                     const std::string& line);

    std::size_t dwSectionPos = 0;
    std::uint32_t cbBufferSize;
    TPageArray<std::uint8_t> pData;
    bool KeepWritten = true;
    bool PlainLines = true;
    std::string Name;
    std::string Info;
    std::uint32_t dwAddrStart;
    std::uint32_t dwAddrEnd;
    TWrittenBits Written; // after the window's bounds, which it is made from
    std::size_t dwRecordPos = 0;
    bool Ended = false;
};
