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
// page leaves undefined become the C1 controls of the same value. A line feed
// that ends a line of a report stays a line feed. Windows-1252 output is the
// file's bytes unchanged, controls included.
class TTextEncoder {
public:
    explicit TTextEncoder(TEncoding encoding);

    // A listing line: a line feed inside it is shown as a picture too.
    void AppendLine(std::string& out, std::string_view text) const { Append(out, text, false); }
    // A report or message whose line feeds end its lines.
    void AppendText(std::string& out, std::string_view text) const { Append(out, text, true); }

private:
    struct TSequence {
        std::uint8_t Length;
        char Bytes[3];
    };

    void Append(std::string& out, std::string_view text, bool keepLineFeeds) const;

    TEncoding Encoding;
    std::array<TSequence, 256> Shown{}; // the UTF-8 form of every byte that is not printable ASCII
};
