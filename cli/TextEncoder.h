#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The bytes x19list writes: UTF-8, or the core's Windows-1252 bytes as they are.
enum class TEncoding { Utf8, Cp1252 };

// Turns the Windows-1252 texts of the core into the bytes x19list writes.
//
// UTF-8 (the default) shows what the window shows: every C0 control and DEL
// becomes its Unicode control picture (TAB as U+2409, ESC as U+241B), so no
// text of an input file can steer the terminal; the five bytes that the code
// page leaves undefined become U+FFFD, since terminals obey some C1 controls. A line feed
// that ends a line of a report stays a line feed. Windows-1252 output is the
// file's bytes unchanged, controls included.
class TTextEncoder {
public:
    explicit TTextEncoder(TEncoding encoding);

    // A listing line: a line feed inside it is shown as a picture too.
    void AppendLine(std::string& out, std::string_view text) const { Append(out, text, false); }
    // A report or message whose line feeds end its lines.
    void AppendText(std::string& out, std::string_view text) const { Append(out, text, true); }
    // A path or argument of the user (UTF-8 as a rule), on one line: in UTF-8 every control
    // character, line feed included, becomes its picture, a C1 control or a byte that is not
    // UTF-8 becomes U+FFFD; in Windows-1252 the bytes stay as they came.
    void AppendArgument(std::string& out, std::string_view text) const;

private:
    struct TSequence {
        std::uint8_t Length;
        char Bytes[3];
    };

    void Append(std::string& out, std::string_view text, bool keepLineFeeds) const;

    TEncoding Encoding;
    std::array<TSequence, 256> Shown{}; // the UTF-8 form of every byte that is not printable ASCII
};
