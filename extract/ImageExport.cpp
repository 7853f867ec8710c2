/*
 * Maps a format name to its enum value and renders an image in that format. Text builds one
 * selection from the ranges and fill, then hands it to the matching writer, or for binary copies
 * the whole span itself.
 */
#include "ImageExport.h"

#include "CArrayWriter.h"
#include "ExportSelection.h"
#include "IntelHexWriter.h"
#include "SRecordWriter.h"

// Names match exactly, in lower case; an unknown one leaves format untouched.
bool TImageExport::ParseFormat(std::string_view name, TExportFormat& format) {
    if (name == "bin")
        format = TExportFormat::Binary;
    else if (name == "ihex")
        format = TExportFormat::IntelHex;
    else if (name == "srec")
        format = TExportFormat::SRecord;
    else if (name == "carray")
        format = TExportFormat::CArray;
    else
        return false;
    return true;
}

std::string TImageExport::Text(const THexFileData& image, const std::vector<TAddressRange>& ranges,
                               const TExportOptions& options) {
    const TExportSelection selection(image, ranges, options.Fill);
    switch (options.Format) {
    case TExportFormat::IntelHex:
        return TIntelHexWriter::Write(selection, options.RecordBytes);
    case TExportFormat::SRecord:
        return TSRecordWriter::Write(selection, options.RecordBytes);
    case TExportFormat::CArray:
        return TCArrayWriter::Write(selection);
    case TExportFormat::Binary:
        break;
    }
    // Span reads the first and last asked range, so an empty selection has to return before it.
    if (selection.Empty())
        return {};
    std::vector<std::uint8_t> bytes;
    selection.AppendBytes(selection.Span(), bytes);
    return {bytes.begin(), bytes.end()};
}
