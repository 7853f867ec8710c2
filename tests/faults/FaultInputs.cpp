/*
 * Makes the fault inputs in memory, together with the bytes that the two large record files must
 * leave in the image. For each of those files the text and the expected image use the same byte
 * formula, RecordByte or WholeWindowByte, so a changed pattern stays in step on both sides.
 * Nothing depends on time or chance: the same arguments give the same text.
 */
#include "FaultInputs.h"

#include "CompilerOutput.h"

#include <random>

namespace {

constexpr std::uint32_t ListedStart = 0x20000;
constexpr std::uint32_t ListedSize = 0x60000;
constexpr std::uint32_t RecordSize = 16;

// Only the low eight bits stay: record 100, byte 3 gives 703, which is 0xBF.
std::uint8_t RecordByte(std::size_t record, std::size_t i) {
    return static_cast<std::uint8_t>(record * 7 + i);
}

// The segment value counts in units of 16 bytes: 0x30000 becomes 0x3000, sent as 0x30 and 0. This
// holds for multiples of 0x1000 below 1 MiB.
std::string SegmentRecord(std::uint32_t dwLinear) {
    return CompilerOutput::Record(0x02, 0, {static_cast<std::uint8_t>(dwLinear >> 12), 0});
}

} // namespace

std::string TFaultInputs::LongLine(std::size_t size) {
    return std::string(size, 'A');
}

std::string TFaultInputs::NulBytes(std::size_t size) {
    return std::string(size, '\0');
}

std::string TFaultInputs::RandomBytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

std::string TFaultInputs::ManyRecords(std::size_t count) {
    std::string text = Header;
    // 45 characters are a colon, 42 hex digits and CR LF; 20 leave room for a segment record, due
    // once in 4096 records.
    text.reserve(count * 45 + count / 4096 * 20);
    std::uint8_t data[RecordSize];
    for (std::size_t record = 0; record < count; ++record) {
        // The window takes 24576 records, so record 24576 starts again at 0x20000.
        const std::uint32_t dwLinear =
            ListedStart + static_cast<std::uint32_t>(record * RecordSize % ListedSize);
        if (dwLinear % 0x10000 == 0)
            text += SegmentRecord(dwLinear);
        for (std::uint32_t i = 0; i < RecordSize; ++i)
            data[i] = RecordByte(record, i);
        // The cast keeps the offset within 64 KiB; the segment record before it supplies the rest.
        CompilerOutput::AppendRecord(text, 0x00, static_cast<std::uint16_t>(dwLinear), data);
    }
    return text + ":00000001FE\r\n";
}

// With fewer than 24576 records the end of the window stays 0xFF.
std::vector<std::uint8_t> TFaultInputs::ManyRecordsImage(std::size_t count) {
    std::vector<std::uint8_t> image(ListedSize, 0xFF);
    for (std::size_t record = 0; record < count; ++record)
        for (std::uint32_t i = 0; i < RecordSize; ++i)
            image[record * RecordSize % ListedSize + i] = RecordByte(record, i);
    return image;
}

// i * 37 alone would repeat every 256 bytes; the added page number tells pages apart, so 0x20000
// holds 0 and 0x20100 holds 1.
std::uint8_t TFaultInputs::WholeWindowByte(std::uint32_t dwAddr) {
    const std::uint32_t i = dwAddr - ListedStart;
    return static_cast<std::uint8_t>(i * 37 + (i >> 8));
}

std::string TFaultInputs::WholeWindow() {
    std::string text = "<Header>\r\nCompiler=fixture\r\n";
    text += Header;
    std::uint8_t data[RecordSize];
    for (std::uint32_t dwLinear = ListedStart; dwLinear < ListedStart + ListedSize; dwLinear += RecordSize) {
        if (dwLinear % 0x10000 == 0)
            text += SegmentRecord(dwLinear);
        for (std::uint32_t i = 0; i < RecordSize; ++i)
            data[i] = WholeWindowByte(dwLinear + i);
        CompilerOutput::AppendRecord(text, 0x00, static_cast<std::uint16_t>(dwLinear), data);
    }
    return text + ":00000001FE\r\n<Ende>\r\n:00000001FE\r\n";
}
