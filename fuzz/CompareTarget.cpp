// Compares two compiler output files cut from one input: a flags byte (bit 0:
// the dump flag, the bits above: the row of the area table to compare; bits 5,
// 6 and 7 also turn on characters, unwritten bytes and squeeze), the
// old file as a length-prefixed string, the new file as the rest. One row an
// input keeps the runs short: the big dump areas list tens of thousands of lines. Every area's hunks must
// turn the old listing into the new one, the counts must agree with the hunks and the images, and the
// comparison the other way round must mirror it. The unified text as x19list writes it in UTF-8,
// with two names made of the files' first bytes, must carry no control character raw.

#include "AreaTable.h"
#include "Ausgabe.h"
#include "Comparison.h"
#include "DiffText.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "Memo.h"
#include "ReportLog.h"
#include "TextEncoder.h"
#include "User.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> Listing(const THexFileData& image, int row, const TCompareOptions& options) {
    TMemo memo;
    TAusgabe ausgabe(&memo);
    ausgabe.SetOptions(options.Listing);
    TUser user(&ausgabe);
    try {
        AreaTable[static_cast<std::size_t>(row - 1)].List(user, image, options.Dump);
    } catch (const E_ErrorStr&) {
    }
    ausgabe.Finish();
    return memo.Lines();
}

// The new listing made from the old one and the hunks, as patch would make it.
std::vector<std::string> Applied(const std::vector<std::string>& oldLines, const TAreaDiff& diff) {
    std::vector<std::string> result;
    std::size_t next = 0; // the next old line not yet taken
    for (const THunk& hunk : diff.Hunks) {
        const std::size_t first = hunk.OldCount != 0 ? hunk.OldStart - 1 : hunk.OldStart;
        FUZZ_CHECK(first >= next && first <= oldLines.size());
        result.insert(result.end(), oldLines.begin() + static_cast<std::ptrdiff_t>(next),
                      oldLines.begin() + static_cast<std::ptrdiff_t>(first));
        next = first;
        std::size_t oldCount = 0;
        std::size_t newCount = 0;
        for (const TDiffLine& line : hunk.Lines) {
            FUZZ_CHECK(line.Mark == ' ' || line.Mark == '-' || line.Mark == '+');
            if (line.Mark != '+') {
                FUZZ_CHECK(next < oldLines.size() && oldLines[next] == line.Text);
                ++next;
                ++oldCount;
            }
            if (line.Mark != '-') {
                result.push_back(line.Text);
                ++newCount;
            }
        }
        FUZZ_CHECK(oldCount == hunk.OldCount && newCount == hunk.NewCount);
    }
    result.insert(result.end(), oldLines.begin() + static_cast<std::ptrdiff_t>(next), oldLines.end());
    return result;
}

// With unwritten bytes shown, a byte whose written state changed counts as well.
FUZZ_NO_COVERAGE std::size_t BytesChanged(const THexFileData& a, const THexFileData& b,
                                          const TAreaBounds& area, bool gaps) {
    std::size_t changed = 0;
    for (std::uint32_t address = area.First; address <= area.Last; ++address)
        changed +=
            a.GetByte(address) != b.GetByte(address) || (gaps && a.IsWritten(address) != b.IsWritten(address))
                ? 1
                : 0;
    return changed;
}

void CheckArea(TComparison& comparison, const TAreaDiff& diff, const TAreaDiff& mirrored,
               const TCompareOptions& options) {
    const TAreaRow& row = AreaTable[static_cast<std::size_t>(diff.Row - 1)];
    const THexFileData& oldImage = comparison.Image(TComparison::Old);
    const THexFileData& newImage = comparison.Image(TComparison::New);
    const std::vector<std::string> oldLines = Listing(oldImage, diff.Row, options);
    const std::vector<std::string> newLines = Listing(newImage, diff.Row, options);
    FUZZ_CHECK(Applied(oldLines, diff) == newLines);
    FUZZ_CHECK(diff.Hunks.empty() == (oldLines == newLines));
    std::size_t removed = 0;
    std::size_t added = 0;
    for (const THunk& hunk : diff.Hunks)
        for (const TDiffLine& line : hunk.Lines) {
            removed += line.Mark == '-' ? 1 : 0;
            added += line.Mark == '+' ? 1 : 0;
        }
    FUZZ_CHECK(removed == diff.LinesRemoved && added == diff.LinesAdded);
    const std::size_t bytes =
        row.Area != nullptr ? BytesChanged(oldImage, newImage, *row.Area, options.Listing.Gaps) : 0;
    FUZZ_CHECK(bytes == diff.BytesChanged);
    FUZZ_CHECK(diff.Differs == (bytes != 0 || !diff.Hunks.empty() || diff.OldEnded != diff.NewEnded));
    FUZZ_CHECK(mirrored.LinesRemoved == diff.LinesAdded && mirrored.LinesAdded == diff.LinesRemoved);
    FUZZ_CHECK(mirrored.BytesChanged == diff.BytesChanged && mirrored.Differs == diff.Differs);
    FUZZ_CHECK(mirrored.OldEnded == diff.NewEnded && mirrored.NewEnded == diff.OldEnded);
}

// Whatever the files and their names, a terminal gets no C0 control but the line feeds, no DEL
// and no C1 control (U+0080 to U+009F, as UTF-8 0xC2 0x80 to 0x9F).
void CheckTerminalSafe(const TAreaDiff& diff, const std::string& oldName, const std::string& newName) {
    const TTextEncoder encoder(TEncoding::Utf8);
    std::string out;
    const TDiffText::TSink sink = [&](std::string_view line) {
        encoder.AppendLine(out, line);
        out += '\n';
    };
    const TDiffText::TSink pathSink = [&](std::string_view line) {
        encoder.AppendArgument(out, line);
        out += '\n';
    };
    TDiffText::Unified(diff, oldName, newName, sink, pathSink);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        const auto next = i + 1 < out.size() ? static_cast<unsigned char>(out[i + 1]) : 0u;
        FUZZ_CHECK((c >= 0x20 || c == '\n') && c != 0x7F);
        FUZZ_CHECK(!(c == 0xC2 && next >= 0x80 && next <= 0x9F));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    const std::uint8_t flags = input.TakeByte();
    TCompareOptions options;
    options.Dump = (flags & 1) != 0;
    options.Listing = {(flags & 0x20) != 0, (flags & 0x40) != 0, (flags & 0x80) != 0};
    const int row = (flags >> 1) % static_cast<int>(AreaTable.size()) + 1;
    TMemoryStream files[2];
    files[0].Assign(input.TakeLongString());
    files[1].Assign(input.TakeRest());
    TReportLog log;
    TComparison forward(options);
    TComparison backward(options);
    for (const TComparison::TSide side : {TComparison::Old, TComparison::New}) {
        forward.Build(side, files[side]);
        backward.Build(side == TComparison::Old ? TComparison::New : TComparison::Old, files[side]);
    }
    const bool sameFiles =
        files[0].Size() == files[1].Size() &&
        std::equal(files[0].Memory(), files[0].Memory() + files[0].Size(), files[1].Memory());
    const TAreaDiff diff = forward.CompareRow(row);
    FUZZ_CHECK(!sameFiles || !diff.Differs);
    CheckArea(forward, diff, backward.CompareRow(row), options);
    const auto name = [&](int side) {
        const std::size_t n = std::min<std::size_t>(files[side].Size(), 24);
        return std::string(reinterpret_cast<const char*>(files[side].Memory()), n);
    };
    CheckTerminalSafe(diff, name(0), name(1));
    return 0;
}
