/*
 * Turns a built image and the user's options into results: checksum lines, export text, picture
 * bytes or checksum entries for the JSON report. Targets first flattens the selected table rows
 * and the given ranges into one list, and the other methods work from that list, so they agree on
 * what a run covers. Rows without bounds stay in it with HasArea false: the checksum lines name
 * them, while export, picture and JSON leave them out. No state is kept between calls.
 */
#include "Extractor.h"

#include "AreaTable.h"
#include "Checksum.h"
#include "ImageExport.h"
#include "Picture.h"
#include "PicturePng.h"
#include "PictureText.h"

namespace {

std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

} // namespace

std::vector<TExtractor::TTarget> TExtractor::Targets(const TOptions& options) {
    std::vector<TTarget> targets;
    for (const TAreaRow& row : AreaTable) {
        // Row counts from 1 while Selected is indexed from 0, so row 1 is looked up at
        // Selected[0].
        if (!options.Selected[static_cast<std::size_t>(row.Row - 1)])
            continue;
        if (row.Area != nullptr)
            targets.push_back({std::string(row.Name), {row.Area->First, row.Area->Last}, true});
        else
            targets.push_back({std::string(row.Name), {}, false});
    }
    // Ranges are taken as given: one that repeats or overlaps an area becomes a target of its own.
    for (const TAddressRange& range : options.Ranges)
        targets.push_back({range.Text(), range, true});
    return targets;
}

std::string TExtractor::ChecksumHeader(const TChecksumSpec& spec) {
    return "# " + spec.Describe() + "; bytes that no record wrote count as FF";
}

void TExtractor::WriteChecksums(const TOptions& options, const THexFileData& image, TOutputBuffer& out,
                                const std::string& note) {
    const std::string ending = note.empty() ? note : "  " + note;
    out.AppendLine(ChecksumHeader(options.CrcSpec) + (note.empty() ? note : "; " + note));
    for (const TTarget& target : Targets(options)) {
        // Padded only lengthens: a 5-character name gets 14 blanks, then the separating one. A
        // name over 19 characters is kept whole and shifts the rest of its line.
        std::string line = Padded(target.Name, 19) + ' ';
        if (!target.HasArea) {
            line += "(no area)";
            out.AppendLine(line += ending);
            continue;
        }
        line += target.Range.Text() + ' ';
        line += options.CrcSpec.Hex(TChecksum::OverRanges(image, {target.Range}, options.CrcSpec));
        out.AppendLine(line += ending);
    }
}

std::string TExtractor::ExportText(const TOptions& options, const THexFileData& image) {
    std::vector<TAddressRange> ranges;
    for (const TTarget& target : Targets(options))
        if (target.HasArea)
            ranges.push_back(target.Range);
    return TImageExport::Text(image, ranges, options.ExportOptions);
}

// The areas and ranges one below the other; a row of the table without bounds draws nothing.
bool TExtractor::PictureBytes(const TOptions& options, const THexFileData& image, std::string& bytes,
                              std::string& reason) {
    std::vector<TPicturePart> parts;
    std::string without;
    for (const TTarget& target : Targets(options))
        if (target.HasArea)
            parts.push_back(TPicturePart::FromImage(image, target.Name, target.Range));
        else
            without = target.Name;
    // Nothing is left to draw when no target has bounds; the reason then names the last row passed
    // over.
    if (parts.empty()) {
        reason = without + " has no area: no bytes to draw";
        return false;
    }
    TPicture picture;
    if (!TPicture::Make(options.PictureSpec, std::move(parts), picture, reason))
        return false;
    bytes = options.PictureText ? TPictureText::Text(picture) : TPicturePng::Encode(picture);
    // An empty result counts as a failure, so success always hands back at least one byte.
    if (bytes.empty()) {
        reason = "out of memory for the PNG";
        return false;
    }
    return true;
}

void TExtractor::AddChecksums(const TOptions& options, const THexFileData& image, TJsonReport& json) {
    std::vector<TJsonReport::TChecksum> areas;
    for (const TTarget& target : Targets(options)) {
        if (!target.HasArea)
            continue;
        const std::uint64_t value = TChecksum::OverRanges(image, {target.Range}, options.CrcSpec);
        areas.push_back(
            {target.Name, target.Range.First, target.Range.Last, value, options.CrcSpec.Hex(value)});
    }
    json.SetChecksums(options.CrcSpec.Name, options.CrcSpec.Parameters(), areas);
}
