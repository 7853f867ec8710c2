/*
 * Checks the text of export options and renders the chosen part of an image into one string. The
 * parsers stand apart from each other: each returns false on text it refuses, and the format and
 * fill parsers write their output only once the whole text has passed. The rendering step builds
 * one selection from image, ranges and fill, then hands it to the writer of the record or array
 * format. Binary has no writer of its own, so its bytes are gathered here.
 */
#include "ImageExport.h"

#include "CArrayWriter.h"
#include "ExportSelection.h"
#include "HexDigits.h"
#include "IntelHexWriter.h"
#include "SRecordWriter.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

namespace {

// The sizes are compared first because this form of std::equal reads as many characters from b as
// a holds. The casts keep bytes above 0x7F from reaching std::tolower as negative values, which is
// undefined.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The ranges are spelled out so that the locale cannot let other letters in. Digits pass only
// after the first character: "a1" is accepted, "1a" is not.
bool IsIdentifierChar(char c, bool first) {
    return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (!first && c >= '0' && c <= '9');
}

// The keywords of C23 and C++23 that a C identifier could spell.
constexpr std::string_view Keywords[] = {
    "alignas",
    "alignof",
    "and",
    "and_eq",
    "asm",
    "auto",
    "bitand",
    "bitor",
    "bool",
    "break",
    "case",
    "catch",
    "char",
    "char8_t",
    "char16_t",
    "char32_t",
    "class",
    "co_await",
    "co_return",
    "co_yield",
    "compl",
    "concept",
    "const",
    "consteval",
    "constexpr",
    "constinit",
    "const_cast",
    "continue",
    "decltype",
    "default",
    "delete",
    "do",
    "double",
    "dynamic_cast",
    "else",
    "enum",
    "explicit",
    "export",
    "extern",
    "false",
    "float",
    "for",
    "friend",
    "goto",
    "if",
    "inline",
    "int",
    "long",
    "mutable",
    "namespace",
    "new",
    "noexcept",
    "not",
    "not_eq",
    "nullptr",
    "operator",
    "or",
    "or_eq",
    "private",
    "protected",
    "public",
    "register",
    "reinterpret_cast",
    "requires",
    "restrict",
    "return",
    "short",
    "signed",
    "sizeof",
    "static",
    "static_assert",
    "static_cast",
    "struct",
    "switch",
    "template",
    "this",
    "thread_local",
    "throw",
    "true",
    "try",
    "typedef",
    "typeid",
    "typename",
    "typeof",
    "union",
    "unsigned",
    "using",
    "virtual",
    "void",
    "volatile",
    "wchar_t",
    "while",
};

} // namespace

bool TImageExport::ParseFormat(std::string_view name, TExportFormat& format) {
    const std::pair<std::string_view, TExportFormat> formats[] = {{"bin", TExportFormat::Binary},
                                                                  {"ihex", TExportFormat::IntelHex},
                                                                  {"srec", TExportFormat::SRecord},
                                                                  {"carray", TExportFormat::CArray}};
    for (const auto& [text, value] : formats) {
        if (EqualNoCase(name, text)) {
            format = value;
            return true;
        }
    }
    return false;
}

bool TImageExport::ParseFill(std::string_view text, std::uint8_t& fill) {
    // The prefix goes only when something follows it: "0x0" becomes "0", while a bare "0x" stays
    // whole and meets the digit check. The length test below therefore counts digits alone, so
    // "0x123" is refused.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    if (text.empty() || text.size() > 2)
        return false;
    unsigned value = 0;
    for (const char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return false;
        // For "a5" the value goes from 0xA to 0xA << 4 | 5 = 0xA5. Two digits at most keep it
        // within a byte, so the cast below loses nothing.
        value = value << 4 | static_cast<unsigned>(digit);
    }
    fill = static_cast<std::uint8_t>(value);
    return true;
}

bool TImageExport::CheckArrayName(std::string_view name, std::string& reason) {
    // That leaves 56 characters for the name; "_start" is one character shorter than "_length" and
    // so fits as well.
    constexpr std::size_t Longest = 63 - 7; // a C compiler tells 63 characters apart; "_length" is added
    // The empty test has to come before name[0] is read.
    if (name.empty() || name.size() > Longest || !IsIdentifierChar(name[0], true) ||
        !std::all_of(name.begin(), name.end(), [](char c) { return IsIdentifierChar(c, false); })) {
        reason = "is not a C name (a letter or _, then letters, digits and _, at most " +
                 std::to_string(Longest) + " characters)";
        return false;
    }
    // The comparison is exact, as keywords are case-sensitive: "int" is refused, "Int" passes. The
    // search is linear, so the table needs no particular order.
    if (std::find(std::begin(Keywords), std::end(Keywords), name) != std::end(Keywords)) {
        reason = "is a keyword of C or C++";
        return false;
    }
    return true;
}

std::string TImageExport::Text(const THexFileData& image, const std::vector<TAddressRange>& ranges,
                               const TExportOptions& options) {
    // The selection keeps a reference to the image, so it must not outlive this call's argument.
    const TExportSelection selection(image, ranges, options.Fill);
    switch (options.Format) {
    case TExportFormat::IntelHex:
        return TIntelHexWriter::Write(selection, options.RecordBytes);
    case TExportFormat::SRecord:
        return TSRecordWriter::Write(selection, options.RecordBytes);
    case TExportFormat::CArray:
        return TCArrayWriter::Write(selection, options.ArrayName);
    case TExportFormat::Binary:
        break;
    }
    // Span() takes the front and back of the asked ranges, which is undefined when there are none,
    // so this test must stay ahead of it.
    if (selection.Empty())
        return {};
    std::vector<std::uint8_t> bytes;
    // One span covers the gaps too: asked 0x10 to 0x1F and 0x40 to 0x4F, it runs from 0x10 to
    // 0x4F, 64 bytes, of which the 32 in between are fill.
    selection.AppendBytes(selection.Span(), bytes);
    // The string carries raw bytes, zeros included, so callers must go by its size and not by a
    // terminator.
    return {bytes.begin(), bytes.end()};
}
