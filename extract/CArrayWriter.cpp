/*
 * Renders a selection as C source: a comment naming the asked ranges, then the start, the length
 * and the byte array, each declared and defined through one helper. The bytes are gathered first,
 * because the length constant, the array bound and the form for an empty selection depend on their
 * count.
 */
#include "CArrayWriter.h"

#include "RecordText.h"

#include <cstdio>

namespace {

std::string Address(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%06X", value);
    return text;
}

} // namespace

std::string TCArrayWriter::Write(const TExportSelection& selection, const std::string& name) {
    std::vector<std::uint8_t> bytes;
    TAddressRange span{0, 0};
    if (!selection.Empty()) {
        span = selection.Span();
        selection.AppendBytes(span, bytes);
    }
    std::string out = "/* ";
    for (std::size_t i = 0; i < selection.Asked().size(); ++i)
        out += (i > 0 ? ", " : "") + selection.Asked()[i].Text();
    out += bytes.empty() ? "nothing" : "";
    out += " of the image; bytes that no record wrote and bytes between the ranges are 0x";
    TRecordText::AppendHexByte(out, selection.FillByte());
    out += " */\n";
    const std::string length = std::to_string(bytes.size());
    const auto define = [&out](const std::string& declarator, const std::string& value) {
        out += "extern " + declarator + ";\n" + declarator + " = " + value;
    };
    define("const unsigned long " + name + "_start", "0x" + Address(span.First) + "UL;\n");
    define("const unsigned long " + name + "_length", length + "UL;\n");
    // C has no array of length zero, so an empty selection gets one element holding 0, while
    // NAME_length still says 0; readers must go by the length, not by sizeof.
    define("const unsigned char " + name + "[" + (bytes.empty() ? std::string("1") : length) + "]", "{");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out += i % BytesPerLine == 0 ? "\n    0x" : " 0x";
        TRecordText::AppendHexByte(out, bytes[i]);
        // The last byte gets no comma.
        if (i + 1 < bytes.size())
            out += ',';
    }
    out += bytes.empty() ? "0\n};\n" : "\n};\n";
    return out;
}
