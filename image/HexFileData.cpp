/*
 * Builds a memory image from the Intel hex and S1 records of one section of a stream and marks the
 * addresses that records fill. Read finds the section and keeps its start; MakePatchData returns
 * there, refills the image with 0xFF and takes line after line. A plain data record goes straight
 * from the stream into the image; what that path refuses is read as a line and parsed field by
 * field, and this second path makes the reports. A report is shown and then thrown, and the
 * parsers and MakePatchData turn the exception into a failure result.
 */
#include "HexFileData.h"

#include "HexDigits.h"
#include "ReportCaption.h"
#include "WrittenBits.h"

#include <cstdio>
#include <cstring>
#include <exception>

// Each use is a report site of its own: File and Line name it in the report text.
#define HFD_REPORT(operation, message) Report(operation, message, __FILE__, __LINE__)
// For messages that quote no record: the fault is passed by itself, as there is no TQuote to carry
// it.
#define HFD_FAULT(operation, fault, message) Report(operation, fault, message, __FILE__, __LINE__)

namespace {

constexpr std::string_view kGetPointer = TReportCaption::GetPointer;
constexpr std::string_view kRead = TReportCaption::Read;
constexpr std::string_view kHexByte = TReportCaption::HexByte;
constexpr std::string_view kHexWord = TReportCaption::HexWord;
constexpr std::string_view kS1 = TReportCaption::AuswertungS1;
constexpr std::string_view kIntel = TReportCaption::AuswertungIntelHex;
constexpr std::string_view kPatch = TReportCaption::MakePatchData;

using TFault = TErrorReport::TFault;

// The result only views the line and the tail, so both must outlive the report call. The default
// tail closes the quote mark that the head opens; StoreRecord passes an empty one because its
// heads open none.
TErrorReport::TQuote Quoted(TFault fault, std::string head, std::string_view line,
                            std::string_view tail = "'!") {
    return {fault, std::move(head), line, tail};
}

// A record whose length is not the one its byte count asks.
TFault LengthFault(std::size_t length, std::size_t asked) {
    // Meant for lengths that differ; equal ones would give Long. A count of 0x10 in an Intel
    // record asks 43 characters, so 41 is Short and 45 is Long.
    return length < asked ? TFault::Short : TFault::Long;
}

// Copies the runs between carriage returns, so a CR is dropped anywhere in the line, not just
// before the line feed.
void AppendWithoutCR(std::string& line, const char* begin, const char* end) {
    while (begin < end) {
        const void* cr = std::memchr(begin, '\r', static_cast<std::size_t>(end - begin));
        const char* stop = cr ? static_cast<const char*>(cr) : end;
        line.append(begin, stop);
        begin = cr ? stop + 1 : end;
    }
}

} // namespace

THexFileData::THexFileData(std::uint32_t dwStart, std::uint32_t dwEnd, std::uint32_t dwOffset)
    : cbBufferSize(dwEnd - dwStart + 1), dwAddrStart(dwStart + dwOffset), dwAddrEnd(dwEnd + dwOffset),
      Written(dwAddrStart, dwAddrEnd) {
    // The offset moves both bounds and leaves the size alone: 0..0x7FFFF with offset 0x20000
    // covers 0x20000..0x9FFFF, still 0x80000 bytes. A window of all 32-bit addresses wraps to size
    // 0.
    cbBufferSize = dwAddrEnd - dwAddrStart + 1;
    pData = MakePageArray<std::uint8_t>(cbBufferSize);
    std::memset(pData.get(), 0xFF, cbBufferSize);
    ResetWritten();
}

THexFileData::~THexFileData() = default;

void THexFileData::Report(std::string_view caption, TErrorReport::TFault fault, std::string message,
                          const char* file, int line) const {
    TErrorReport::Raise(caption, fault, std::move(message), Name, Info, file, line);
}

// A null buffer gives null before any range check, so no report appears while there is no image;
// with a buffer, an address outside the window reports and throws.
std::uint8_t* THexFileData::GetPointer(std::uint8_t* buffer, std::uint32_t dwAddr) const {
    if (buffer == nullptr)
        return nullptr;
    const char* check = nullptr;
    if (cbBufferSize == 0)
        check = "cbBufferSize == NULL";
    else if (dwAddr < dwAddrStart)
        check = "dwAddr < dwAddrStart";
    else if (dwAddr > dwAddrEnd)
        check = "dwAddr > dwAddrEnd";
    if (check != nullptr) {
        char message[160];
        std::snprintf(message, sizeof message,
                      "* %s *\n\ndwAddr \t\t= 0x%08X\ndwAddrStart \t= 0x%08X\ndwAddrEnd \t= 0x%08X\n", check,
                      static_cast<unsigned>(dwAddr), static_cast<unsigned>(dwAddrStart),
                      static_cast<unsigned>(dwAddrEnd));
        HFD_FAULT(kGetPointer, TFault::Other, message);
    }
    return buffer + (dwAddr - dwAddrStart);
}

std::uint8_t THexFileData::GetByte(std::uint32_t dwAddr) const {
    const std::uint8_t* p = GetPointer(pData.get(), dwAddr);
    return p ? *p : 0xFF;
}

bool THexFileData::ReadLine(TMemoryStream& stream, std::string& line) {
    line.clear();
    const std::size_t size = stream.Size();
    const std::size_t pos = stream.Position();
    if (pos >= size)
        return false;
    const char* begin = reinterpret_cast<const char*>(stream.Memory()) + pos;
    const void* lf = std::memchr(begin, '\n', size - pos);
    const char* end = lf ? static_cast<const char*>(lf) : begin + (size - pos);
    AppendWithoutCR(line, begin, end);
    stream.Seek(pos + static_cast<std::size_t>(end - begin) + (lf ? 1 : 0));
    // A last line without a line feed still counts, unless nothing is left of it once carriage
    // returns are dropped.
    return lf != nullptr || !line.empty();
}

// An empty name starts at the top of the stream. A missing section throws E_ErrorStr to the
// caller, since this search runs outside MakePatchData's try, and the old image and section start
// stay; a failed build gives false instead.
bool THexFileData::Read(TMemoryStream& stream, const std::string& name) {
    stream.Seek(0);
    if (!name.empty()) {
        const std::string header = "<" + name + ">";
        std::string line;
        for (;;) {
            if (!ReadLine(stream, line))
                HFD_FAULT(kRead, TFault::NoSection, "THexFileData::Read: " + header + " not found!");
            if (line == header)
                break;
        }
    }
    // The position just after the header, to which BuildImage seeks; without that step the
    // section's own '<' line would end the build at once.
    dwSectionPos = stream.Position();
    return MakePatchData(stream);
}

bool THexFileData::MakePatchData(TMemoryStream& stream) {
    try {
        return BuildImage(stream);
    } catch (const E_ErrorStr&) {
        // The report was shown before the throw, so nothing is shown here a second time.
        return false;
    } catch (const std::exception& e) {
        // Exceptions of the library, such as a failed allocation, have not been reported yet, so
        // they are shown here.
        TErrorReport::Show({"ERROR: THexFileData", e.what(), false});
        return false;
    } catch (...) {
        return false;
    }
}

bool THexFileData::BuildImage(TMemoryStream& stream) {
    std::uint32_t dwSegmentBase = 0;
    // The old image is freed before the new one is allocated, so the two never exist together; if
    // the allocation throws, the object is left without an image.
    pData.reset();
    Ended = false;
    if (cbBufferSize == 0)
        return true;
    pData = MakePageArray<std::uint8_t>(cbBufferSize);
    std::memset(pData.get(), 0xFF, cbBufferSize);
    ResetWritten();
    stream.Seek(dwSectionPos);

    std::string line;
    std::uint8_t buffer[256];
    std::uint32_t dwAddr = 0;
    std::uint32_t dwCount = 0;
    bool stop = false;
    while (!stop) {
        // Kept for each line before it is read, so after a failure it still points at the record
        // that caused it.
        dwRecordPos = stream.Position();
        // A refusal leaves the stream where it was, so ReadLine below gets the same line again.
        if (PlainLines && TakePlainDataLine(stream, dwSegmentBase))
            continue;
        if (!ReadLine(stream, line))
            break;
        if (line.empty())
            continue;
        if (line[0] == ':') {
            switch (AuswertungIntelHex(line.c_str(), dwSegmentBase, dwAddr, dwCount, buffer)) {
            case IntelData:
                StoreRecord(true, dwAddr, dwCount, buffer, line);
                break;
            case IntelEnd:
                stop = true;
                break;
            case IntelFailed:
                return false;
            // A segment record has already changed dwSegmentBase through the reference and has no
            // bytes to store.
            default:
                break;
            }
        } else if (line[0] == '<') {
            // The header of the next section ends this one. Lines that start with none of the
            // three characters are skipped without a report.
            stop = true;
        } else if (line[0] == 'S') {
            if (!TakeSRecord(line, stop))
                return false;
        }
    }
    // True after an end record or a following section header, false when the stream just ran out;
    // a failed build leaves it false as set above.
    Ended = stop;
    return true;
}

// False means that AuswertungS1 has already reported; an unsupported type or a record outside the
// window leaves by exception instead. A lone "S" has no type character and is reported as unknown.
bool THexFileData::TakeSRecord(const std::string& line, bool& stop) {
    std::uint8_t buffer[256];
    std::uint32_t dwAddr = 0;
    std::uint32_t dwCount = 0;
    switch (line.size() > 1 ? line[1] : '\0') {
    case '0':
    case 'X':
        return true;
    case '1':
        if (!AuswertungS1(line.c_str(), dwAddr, dwCount, buffer))
            return false;
        StoreRecord(false, dwAddr, dwCount, buffer, line);
        return true;
    case '2':
        HFD_REPORT(kPatch, Quoted(TFault::UnknownType, "unknown Motorola-S29 not supported '", line));
    case '9':
        stop = true;
        return true;
    default:
        HFD_REPORT(kPatch, Quoted(TFault::UnknownType, "unknown Motorola-S not supported '", line));
    }
}

void THexFileData::StoreRecord(bool intel, std::uint32_t dwAddr, std::uint32_t dwCount,
                               const std::uint8_t* buffer, const std::string& line) {
    // Report does not return, so the subtraction and the copy below run only for a record that
    // lies wholly inside the window.
    if (dwAddr < dwAddrStart) {
        if (intel)
            HFD_REPORT(kPatch, Quoted(TFault::OutsideImage,
                                      "Hex-Addr lower than Buffer-Start!\n" + WindowText(), line, ""));
        HFD_REPORT(kPatch, Quoted(TFault::OutsideImage, "S1-Addr lower than Buffer-Start!\n" + WindowText(),
                                  line, ""));
    }
    if (!EndsInWindow(dwAddr, dwCount)) {
        if (intel)
            HFD_REPORT(kPatch, Quoted(TFault::OutsideImage,
                                      "Hex-Data bigger than Buffer-Size!\n" + WindowText(), line, ""));
        HFD_REPORT(kPatch, Quoted(TFault::OutsideImage, "S1-Data bigger than Buffer-Size!\n" + WindowText(),
                                  line, ""));
    }
    if (dwCount > 0) {
        std::memcpy(pData.get() + (dwAddr - dwAddrStart), buffer, dwCount);
        Written.Mark(dwAddr, dwCount);
    }
}

// Summed in 64 bits: a record at the top of the address range must not wrap past the check.
bool THexFileData::EndsInWindow(std::uint32_t dwAddr, std::uint32_t dwCount) const {
    // The end may equal the bound: 16 bytes at 0x1FFF0 fit a window ending at 0x1FFFF, as both
    // sides give 0x20000.
    return std::uint64_t{dwAddr} + dwCount <= std::uint64_t{dwAddrEnd} + 1;
}

std::string THexFileData::WindowText() const {
    char window[48];
    std::snprintf(window, sizeof window, "Buffer[0x%04X-0x%04X]\n", static_cast<unsigned>(dwAddrStart),
                  static_cast<unsigned>(dwAddrEnd));
    return window;
}

std::uint8_t THexFileData::HexByteSlow(const char* text) {
    // Anything unusual (blanks, a sign, "0x", an early end) gets the library's own answer.
    unsigned value = 0;
    // The width limits the digits, not leading blanks, and one digit is enough: "7G" gives 7.
    if (std::sscanf(text, "%02x", &value) != 1)
        HFD_FAULT(kHexByte, TFault::NotHex, "Convert-Error");
    return static_cast<std::uint8_t>(value);
}

std::uint16_t THexFileData::HexWordSlow(const char* text) {
    unsigned value = 0;
    if (std::sscanf(text, "%04x", &value) != 1)
        HFD_FAULT(kHexWord, TFault::NotHex, "Convert-Error");
    return static_cast<std::uint16_t>(value);
}

bool THexFileData::AuswertungS1(const char* line, std::uint32_t& dwAddr, std::uint32_t& dwCount,
                                std::uint8_t* buffer) {
    try {
        const std::size_t len = std::strlen(line);
        // 12 characters are a record with one data byte, so an S1 without data fails here. The
        // outputs are still untouched at this point.
        if (len < 12)
            HFD_REPORT(kS1, Quoted(TFault::Short, "Motorola-S1-Record too short '", line));
        dwAddr = 0;
        dwCount = 0;
        const char* p = line + 2;
        std::uint8_t sum = HexByte(p);
        // The count byte includes two address bytes and the checksum: 0x13 means 16 data bytes and
        // a line of 42 characters. A count below 3 wraps to a huge number, which the length check
        // rejects before the loop can write to the buffer.
        dwCount = static_cast<std::uint32_t>(sum) - 3;
        p += 2;
        if (len != 2 * std::size_t{dwCount} + 10)
            HFD_REPORT(kS1, Quoted(LengthFault(len, 2 * std::size_t{dwCount} + 10),
                                   "Motorola-S1-Record too short '", line));
        sum += HexByte(p);
        sum += HexByte(p + 2);
        dwAddr = HexWord(p);
        p += 4;
        for (std::uint32_t i = 0; i < dwCount; ++i, p += 2) {
            buffer[i] = HexByte(p);
            sum += buffer[i];
        }
        sum += HexByte(p);
        if (sum != 0xFF)
            HFD_REPORT(kS1, Quoted(TFault::Checksum, "Motorola-S1-Record ChkSum-Error '", line));
        return true;
    } catch (...) {
        // The report has been shown by now; the caller gets just the result, and the outputs may
        // be partly set.
        return false;
    }
}

std::uint8_t THexFileData::AuswertungIntelHex(const char* line, std::uint32_t& dwSegmentBase,
                                              std::uint32_t& dwAddr, std::uint32_t& dwCount,
                                              std::uint8_t* buffer) {
    try {
        const std::size_t len = std::strlen(line);
        if (len < 11)
            HFD_REPORT(kIntel, Quoted(TFault::Short, "IntelHex-Record too short '", line));
        dwAddr = 0;
        dwCount = 0;
        const char* p = line + 1;
        std::uint8_t sum = HexByte(p);
        dwCount = sum;
        p += 2;
        // Must pass before the fields are read: it ties the line's length to the count, so the
        // loop stays inside the line and writes at most 255 bytes.
        if (len != 2 * std::size_t{dwCount} + 11)
            HFD_REPORT(kIntel, Quoted(LengthFault(len, 2 * std::size_t{dwCount} + 11),
                                      "IntelHex-Record too short '", line));
        sum += HexByte(p);
        sum += HexByte(p + 2);
        // The base of the last segment record is added to the 16-bit offset: 0x1234 with base
        // 0x20000 gives 0x21234.
        dwAddr = HexWord(p) + dwSegmentBase;
        p += 4;
        const std::uint8_t type = HexByte(p);
        sum += type;
        p += 2;
        switch (type) {
        case 0x00:
            for (std::uint32_t i = 0; i < dwCount; ++i, p += 2) {
                buffer[i] = HexByte(p);
                sum += buffer[i];
            }
            sum += HexByte(p);
            if (sum == 0xFF)
                return IntelData;
            // Report throws, so control does not run on into the next case.
            HFD_REPORT(kIntel, Quoted(TFault::Checksum, "checksumme-error '", line));
        case 0x01:
            sum += HexByte(p);
            if (sum == 0xFF)
                return IntelEnd;
            HFD_REPORT(kIntel, Quoted(TFault::Checksum, "checksumme-error '", line));
        case 0x02:
            sum += HexByte(p);
            sum += HexByte(p + 2);
            // A paragraph number becomes an address: 0x2000 gives 0x20000. It is set before the
            // checksum is compared, but BuildImage stops on a failed record and does not use it.
            dwSegmentBase = std::uint32_t{HexWord(p)} << 4;
            p += 4;
            sum += HexByte(p);
            if (sum == 0xFF)
                return IntelSegment;
            HFD_REPORT(kIntel, Quoted(TFault::Checksum, "checksumme-error '", line));
        default:
            HFD_REPORT(kIntel, Quoted(TFault::UnknownType, "unknown code '", line));
        }
    } catch (...) {
        return IntelFailed;
    }
}

// The common case: a well-formed data record of plain digits that fits the window, decoded in
// one pass straight from the stream. It stores exactly what the record-by-record parse stores;
// any other line is left to that parse, its checks and its reports.
bool THexFileData::TakePlainDataLine(TMemoryStream& stream, std::uint32_t dwSegmentBase) {
    const std::size_t pos = stream.Position();
    const std::size_t rest = stream.Size() - pos;
    const char* begin = reinterpret_cast<const char*>(stream.Memory()) + pos;
    const bool intel = rest >= 3 && begin[0] == ':';
    if (!intel && (rest < 4 || begin[0] != 'S' || begin[1] != '1'))
        return false;
    // The count field gives the line's length; the line must end right there.
    const int high = HexDigitValue(begin[intel ? 1 : 2]);
    // A character that is no hex digit gives -1, whose sign survives the OR, so one test covers
    // both digits.
    const int low = HexDigitValue(begin[intel ? 2 : 3]);
    if ((high | low) < 0)
        return false;
    // The S1 count already includes address and checksum, the Intel count only the data: 0x13
    // gives 42 characters, 0x10 gives 43.
    const std::size_t len =
        intel ? 2 * std::size_t(high << 4 | low) + 11 : 2 * std::size_t(high << 4 | low) + 4;
    const std::size_t next = LineEnd(begin, len, rest);
    if (next == 0)
        return false;
    // Room for the longest record, count 0xFF: 260 decoded bytes for Intel, 256 for S1.
    std::uint8_t raw[264];
    std::uint32_t dwAddr = 0;
    std::uint32_t dwCount = 0;
    const std::uint8_t* data = intel ? DecodePlainIntelData(begin, len, raw, dwAddr, dwCount)
                                     : DecodePlainS1(begin, len, raw, dwAddr, dwCount);
    if (data == nullptr)
        return false;
    if (intel)
        dwAddr += dwSegmentBase;
    // Left to StoreRecord, which makes the report for a record outside the window.
    if (dwAddr < dwAddrStart || !EndsInWindow(dwAddr, dwCount))
        return false;
    std::memcpy(pData.get() + (dwAddr - dwAddrStart), data, dwCount);
    Written.Mark(dwAddr, dwCount);
    // The stream moves only once the record is stored; each refusal above depends on that.
    stream.Seek(pos + next);
    return true;
}

// Where the line after a record of len characters begins, or 0 when the record is not
// followed by a plain line end (LF, CR LF, or the end of the stream, with or without a CR).
std::size_t THexFileData::LineEnd(const char* begin, std::size_t len, std::size_t rest) {
    // The smallest len a caller computes is 4, so 0 is free to mean refusal.
    if (len > rest)
        return 0;
    if (len == rest)
        return len;
    if (begin[len] == '\n')
        return len + 1;
    if (begin[len] != '\r')
        return 0;
    if (len + 1 == rest)
        return len + 1;
    // A CR inside a line is refused because ReadLine would drop it and join what follows, which
    // changes the record's length.
    return begin[len + 1] == '\n' ? len + 2 : 0;
}

const std::uint8_t* THexFileData::DecodePlainS1(const char* line, std::size_t len, std::uint8_t* raw,
                                                std::uint32_t& dwAddr, std::uint32_t& dwCount) {
    // The upper limit keeps the decoded bytes within raw. The lower one means a count of at least
    // 4 once the lengths agree, so count - 3 below cannot wrap.
    if (len < 12 || len % 2 != 0 || len > 2 + 2 * 256 || !DecodeHexPairs(line + 2, (len - 2) / 2, raw))
        return nullptr;
    const std::size_t count = raw[0];
    // Sums the count byte and the count bytes after it, the last being the checksum.
    if (len != 2 * count + 4 || ByteSum(raw, count + 1) != 0xFF)
        return nullptr;
    // DecodeHexPairs wrote raw[0..4] (its SSE2 stores are beyond what the analyzer follows).
    // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
    dwAddr = std::uint32_t{raw[1]} << 8 | raw[2];
    dwCount = static_cast<std::uint32_t>(count - 3);
    return raw + 3;
}

const std::uint8_t* THexFileData::DecodePlainIntelData(const char* line, std::size_t len, std::uint8_t* raw,
                                                       std::uint32_t& dwAddr, std::uint32_t& dwCount) {
    if (len < 11 || len % 2 != 1 || len > 1 + 2 * 260 || !DecodeHexPairs(line + 1, (len - 1) / 2, raw))
        return nullptr;
    const std::size_t count = raw[0];
    // raw[3] is the record type; end, segment and unknown records go to the full parse. The sum
    // runs over count, address, type, data and checksum, hence count + 5.
    if (raw[3] != 0x00 || len != 2 * count + 11 || ByteSum(raw, count + 5) != 0xFF)
        return nullptr;
    dwAddr = std::uint32_t{raw[1]} << 8 | raw[2];
    dwCount = static_cast<std::uint32_t>(count);
    return raw + 4;
}

// Runs right after the image is filled with 0xFF, in the constructor and in each build, so marks
// and bytes start afresh together.
void THexFileData::ResetWritten() {
    if (KeepWritten)
        Written.Clear();
    else
        Written.Drop();
}

bool THexFileData::IsWritten(std::uint32_t dwAddr) const {
    return Written.IsWritten(dwAddr);
}

std::uint32_t THexFileData::CountWritten(std::uint32_t dwFirst, std::uint32_t dwLast) const {
    // Without an image the answer is 0: when an allocation fails, ResetWritten has not run and
    // Written may still hold the marks of the build before.
    return pData ? Written.Count(dwFirst, dwLast) : 0;
}

std::uint32_t THexFileData::CountWrittenFF(std::uint32_t dwFirst, std::uint32_t dwLast) const {
    // The image goes along because Mark is given addresses and counts but no byte values.
    return pData ? Written.CountFF(dwFirst, dwLast, pData.get()) : 0;
}

std::vector<TAddressRange> THexFileData::WrittenRanges() const {
    return WrittenRanges(dwAddrStart, dwAddrEnd);
}

std::vector<TAddressRange> THexFileData::WrittenRanges(std::uint32_t dwFirst, std::uint32_t dwLast) const {
    return pData ? Written.Ranges(dwFirst, dwLast) : std::vector<TAddressRange>{};
}

void THexFileData::Report(std::string_view caption, const TErrorReport::TQuote& message, const char* file,
                          int line) const {
    TErrorReport::Raise(caption, message, Name, Info, file, line);
}
