#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What checksum to compute: a named preset of the CRC catalogue, Adler-32, a
// plain byte sum, or a CRC of any parameters (the Rocksoft model).
//
//   TChecksumSpec spec;
//   std::string why;
//   if (!TChecksumSpec::Parse("CRC-32/MPEG-2", spec, why))            // a preset, any case
//   if (!TChecksumSpec::Parse("width=16,poly=0x8005,init=0xFFFF", spec, why))
//       fail(why);                      // "the polynomial 0x18005 is wider than 16 bits"
//   spec.Name;                          // "width=16,poly=0x8005,init=0xFFFF,refin=false,..."
//
// Parameters equal to a preset's take the preset's name ("width=16,poly=0x1021,init=0xFFFF"
// is CRC-16/CCITT-FALSE); others are named by their parameters in the form Parse takes.
// Parameters: width (8 to 64, decimal), poly, init, xorout, check (hex, with or
// without 0x, at most width bits), refin and refout (true/false); width and poly
// are required, the others default to 0 and false. A check value is compared
// with the checksum of "123456789": a set of parameters that misses it is refused.
class TChecksumSpec {
public:
    enum class TKind : std::uint8_t { Crc, Adler32, Sum };

    std::string Name;
    TKind Kind = TKind::Crc;
    unsigned Width = 32;
    std::uint64_t Poly = 0;
    std::uint64_t Init = 0;
    bool RefIn = false;
    bool RefOut = false;
    std::uint64_t XorOut = 0;
    std::uint64_t Check = 0; // of "123456789"

    // Why a text names no checksum, for a front end that says it in its own words.
    struct TProblem {
        enum class TKind : std::uint8_t {
            None,
            UnknownName,      // Key: the text
            EmptyItem,        // a leading, trailing or double comma
            UnknownParameter, // Key: the item
            Twice,            // Key
            WidthNotDecimal,  // Key, Value
            WidthRange,       // Value: the width's digits
            NotBool,          // Key, Value
            Empty,            // Key
            NotHex,           // Key, Value
            TooLong,          // Key, Value: over 16 hex digits
            NoWidthOrPoly,
            TooWide,   // Key, Value: the value's hex digits, Width
            EvenPoly,  // Value: the polynomial's hex digits
            WrongCheck // Value: what the parameters give, Wanted: the check value given (hex digits)
        };
        TKind Kind = TKind::None;
        std::string Key{};
        std::string Value{};
        std::string Wanted{};
        unsigned Width = 0;

        // As x19list says it: "the CRC parameter poly='zz' is not a hex number".
        std::string English() const;
    };

    // False with the problem set for an unknown name or parameters that are not well-formed.
    static bool Parse(std::string_view text, TChecksumSpec& spec, TProblem& problem);
    // The same with the problem in English.
    static bool Parse(std::string_view text, TChecksumSpec& spec, std::string& reason);
    // The CRC presets first, in the order of CrcPresets (CrcPresets.h), then Adler-32 and the sums.
    static const std::vector<TChecksumSpec>& Presets();
    static const TChecksumSpec& Crc32();

    // The name and, for a CRC, its parameters in the form Parse takes.
    std::string Describe() const;
    std::string Parameters() const;
    // value as hex digits, as many as the width needs ("0376E6E7", "A1").
    std::string Hex(std::uint64_t value) const;
    std::uint64_t Mask() const { return Width >= 64 ? ~0ULL : (1ULL << Width) - 1; }
    bool SameParameters(const TChecksumSpec& other) const;

private:
    bool TakeParameter(std::string_view key, std::string_view value, TProblem& problem);
    bool CheckWellFormed(bool hasCheck, TProblem& problem) const;
};
