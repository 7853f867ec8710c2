/*
 * Turns a text into a checksum specification and back into text. Parse first resolves aliases,
 * then looks for a preset's name, and only then reads the text as a list of key=value parameters,
 * which are collected, checked together and named. Checking uses TChecksum, which itself consults
 * Presets() to choose its engine, so the preset list must be built without computing any checksum.
 * Failures travel as a TProblem, which English() words for callers that want a sentence.
 */
#include "ChecksumSpec.h"

#include "Checksum.h"
#include "CrcPresets.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

using TKind = TChecksumSpec::TKind;

TChecksumSpec Crc(const TCrcPreset& preset) {
    TChecksumSpec spec;
    spec.Name = std::string(preset.Name);
    spec.Width = preset.Width;
    spec.Poly = preset.Poly;
    spec.Init = preset.Init;
    spec.RefIn = preset.RefIn;
    spec.RefOut = preset.RefOut;
    spec.XorOut = preset.XorOut;
    spec.Check = preset.Check;
    return spec;
}

// Builds the presets that are not CRCs. Poly, Init and the other CRC fields keep their defaults,
// so SameParameters tells these presets apart by Kind and Width alone.
TChecksumSpec Other(std::string name, TKind kind, unsigned width, std::uint64_t check) {
    TChecksumSpec spec;
    spec.Name = std::move(name);
    spec.Kind = kind;
    spec.Width = width;
    spec.Check = check;
    return spec;
}

// Name has to be spelled as a preset's name, since Parse goes on to look it up in Presets().
struct TAlias {
    std::string_view Alias;
    std::string_view Name;
};

// The catalogue's own names of presets that are better known by another.
constexpr std::array<TAlias, 9> Aliases{{
    {"CRC-32/ISO-HDLC", "CRC-32"},
    {"CRC32", "CRC-32"},
    {"CRC-32/ISCSI", "CRC-32C"},
    {"CRC-16/IBM-3740", "CRC-16/CCITT-FALSE"},
    {"CRC-8/MAXIM-DOW", "CRC-8/MAXIM"},
    {"ADLER32", "Adler-32"},
    {"SUM8", "Sum-8"},
    {"SUM16", "Sum-16"},
    {"SUM32", "Sum-32"},
}};

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast matters: toupper is undefined for a negative char, which a byte above
               // 0x7F can be.
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

enum class THexProblem : std::uint8_t { None, Empty, NotHex, TooLong };

// Reads up to 64 bits of hex and writes value only on success. A bare "0x" keeps its prefix,
// because nothing follows it, and so fails as NotHex.
THexProblem ParseHex(std::string_view text, std::uint64_t& value) {
    if (text.empty())
        return THexProblem::Empty;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    if (!std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return THexProblem::NotHex;
    // Leading zeros go before the length is judged, so only significant digits count towards the
    // 16 that fill 64 bits. One digit stays, so that "000" still reads as 0.
    while (text.size() > 1 && text[0] == '0')
        text.remove_prefix(1);
    if (text.size() > 16)
        return THexProblem::TooLong;
    value = 0;
    for (const char c : text) {
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return THexProblem::None;
}

bool ParseBool(std::string_view text, bool& value) {
    if (EqualNoCase(text, "true") || text == "1")
        value = true;
    else if (EqualNoCase(text, "false") || text == "0")
        value = false;
    else
        return false;
    return true;
}

// At least minDigits digits, more where the value needs them.
std::string HexText(std::uint64_t value, unsigned minDigits) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    unsigned digits = 1;
    // 0x1021 still has bits left after shifts by 4, 8 and 12 but none after 16, so it takes 4
    // digits. Testing digits < 16 first keeps the shift at 60 or less; a shift by 64 would be
    // undefined.
    while (digits < 16 && (value >> (4 * digits)) != 0)
        ++digits;
    digits = std::max(digits, minDigits);
    std::string text(digits, '0');
    for (unsigned i = digits; i-- > 0; value >>= 4)
        text[i] = Digits[value & 0xF];
    return text;
}

} // namespace

const std::vector<TChecksumSpec>& TChecksumSpec::Presets() {
    // Built on the first call and shared from then on. The check values are copied from the table
    // or written out here; computing them with TChecksum would call Presets() again while this
    // static is still being initialised.
    static const std::vector<TChecksumSpec> presets = [] {
        std::vector<TChecksumSpec> list;
        list.reserve(CrcPresets.size() + 4);
        for (const TCrcPreset& preset : CrcPresets)
            list.push_back(Crc(preset));
        list.push_back(Other("Adler-32", TKind::Adler32, 32, 0x091E01DE));
        list.push_back(Other("Sum-8", TKind::Sum, 8, 0xDD));
        list.push_back(Other("Sum-16", TKind::Sum, 16, 0x01DD));
        list.push_back(Other("Sum-32", TKind::Sum, 32, 0x000001DD));
        return list;
    }();
    return presets;
}

const TChecksumSpec& TChecksumSpec::Crc32() {
    // Relies on CRC-32 being the first entry of CrcPresets.
    return Presets().front();
}

bool TChecksumSpec::Parse(std::string_view text, TChecksumSpec& spec, std::string& reason) {
    TProblem problem;
    if (Parse(text, spec, problem))
        return true;
    reason = problem.English();
    return false;
}

// The caller's spec is assigned only on success; after a failure it is as it was, and problem says
// why.
bool TChecksumSpec::Parse(std::string_view text, TChecksumSpec& spec, TProblem& problem) {
    using enum TProblem::TKind;
    problem = {};
    // The loop may run on after a hit, as no name on the right of the table is itself an alias on
    // the left.
    for (const TAlias& alias : Aliases)
        if (EqualNoCase(text, alias.Alias))
            text = alias.Name;
    for (const TChecksumSpec& preset : Presets()) {
        if (EqualNoCase(text, preset.Name)) {
            spec = preset;
            return true;
        }
    }
    // Without an equals sign the text cannot be a parameter list, so it is reported as a whole as
    // an unknown name.
    if (text.find('=') == std::string_view::npos) {
        problem = {UnknownName, std::string(text)};
        return false;
    }
    TChecksumSpec custom;
    custom.Width = 0;
    // Runs parallel to Keys: the tests below for 0 (width), 1 (poly) and 6 (check) depend on the
    // order of that array.
    std::array<bool, 7> seen{};
    static constexpr std::array<std::string_view, 7> Keys{"width",  "poly",   "init", "refin",
                                                          "refout", "xorout", "check"};
    // After a comma the loop goes round again even if no text is left. So "width=16," yields an
    // empty second item and is refused, as are a leading and a double comma.
    for (bool more = true; more;) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        more = comma != std::string_view::npos;
        text = more ? text.substr(comma + 1) : std::string_view();
        if (item.empty()) {
            problem = {EmptyItem};
            return false;
        }
        const std::size_t equals = item.find('=');
        const std::string_view key = item.substr(0, equals);
        const auto known =
            std::find_if(Keys.begin(), Keys.end(), [&](std::string_view k) { return EqualNoCase(k, key); });
        // The missing equals sign is tested here, before equals + 1 is used to cut out the value.
        if (equals == std::string_view::npos || known == Keys.end()) {
            problem = {UnknownParameter, std::string(item)};
            return false;
        }
        bool& was = seen[static_cast<std::size_t>(known - Keys.begin())];
        if (was) {
            problem = {Twice, std::string(*known)};
            return false;
        }
        was = true;
        // Passes the spelling from Keys rather than the user's, so TakeParameter can compare
        // exactly although "Poly=" is accepted too.
        if (!custom.TakeParameter(*known, item.substr(equals + 1), problem))
            return false;
    }
    if (!seen[0] || !seen[1]) {
        problem = {NoWidthOrPoly};
        return false;
    }
    if (!custom.CheckWellFormed(seen[6], problem))
        return false;
    // Computed only once the parameters are known to be well-formed, since the engine is picked by
    // width without a further check.
    if (!seen[6])
        custom.Check = TChecksum::Of(custom, "123456789");
    // Named by its parameters first; if a preset has the same ones, its name replaces that below.
    custom.Name = custom.Parameters();
    for (const TChecksumSpec& preset : Presets())
        if (preset.SameParameters(custom))
            custom.Name = preset.Name;
    spec = custom;
    return true;
}

bool TChecksumSpec::TakeParameter(std::string_view key, std::string_view value, TProblem& problem) {
    using enum TProblem::TKind;
    const auto fails = [&](TProblem::TKind kind) {
        problem = {kind, std::string(key), std::string(value)};
        return false;
    };
    if (key == "width") {
        if (value.empty() ||
            !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return fails(WidthNotDecimal);
        // Strips leading zeros but keeps the last digit: "016" becomes "16". For "000" the search
        // finds nothing, and the minimum with size - 1 leaves "0", which CheckWellFormed then
        // refuses as out of range.
        const std::string_view digits =
            value.substr(std::min(value.find_first_not_of('0'), value.size() - 1));
        // More than two digits cannot be a width up to 64. Stopping here also keeps stoul from
        // throwing on a number too large for it.
        if (digits.size() > 2) {
            problem = {WidthRange, std::string(key), std::string(digits)};
            return false;
        }
        Width = static_cast<unsigned>(std::stoul(std::string(digits)));
        return true;
    }
    if (key == "refin" || key == "refout")
        return ParseBool(value, key == "refin" ? RefIn : RefOut) || fails(NotBool);
    std::uint64_t number = 0;
    switch (ParseHex(value, number)) {
    case THexProblem::None:
        break;
    case THexProblem::Empty:
        return fails(Empty);
    case THexProblem::NotHex:
        return fails(NotHex);
    case THexProblem::TooLong:
        return fails(TooLong);
    }
    (key == "poly" ? Poly : key == "init" ? Init : key == "xorout" ? XorOut : Check) = number;
    return true;
}

// Runs after all parameters are in, because they may come in any order and the limits depend on
// the width. The width is tested first: the mask and the choice of engine both need it within 8 to
// 64.
bool TChecksumSpec::CheckWellFormed(bool hasCheck, TProblem& problem) const {
    using enum TProblem::TKind;
    if (Width < 8 || Width > 64) {
        problem = {WidthRange, "width", std::to_string(Width)};
        return false;
    }
    const std::uint64_t mask = Mask();
    const std::pair<const char*, std::uint64_t> values[] = {
        {"poly", Poly}, {"init", Init}, {"xorout", XorOut}, {"check", Check}};
    for (const auto& [key, value] : values) {
        // Any bit above the width is an error rather than being cut off: at width 16, 0x18005
        // leaves 0x10000 outside the mask 0xFFFF.
        if ((value & ~mask) != 0) {
            problem = {TooWide, key, HexText(value, 1), {}, Width};
            return false;
        }
    }
    // Bit 0 of the polynomial is its x^0 term, so 0x8005 passes and 0x8004 does not; a polynomial
    // of 0 is refused here as well.
    if ((Poly & 1) == 0) {
        problem = {EvenPoly, "poly", Hex(Poly)};
        return false;
    }
    // Without a given check value nothing is computed here; Parse fills it in afterwards.
    const std::uint64_t check = hasCheck ? TChecksum::Of(*this, "123456789") : Check;
    if (hasCheck && check != Check) {
        problem = {WrongCheck, "check", Hex(check), Hex(Check)};
        return false;
    }
    return true;
}

// Which fields carry meaning depends on Kind, as listed at the enum. None gives an empty string.
std::string TChecksumSpec::TProblem::English() const {
    const std::string quoted = Key + "='" + Value + "'";
    switch (Kind) {
    case TKind::None:
        break;
    case TKind::UnknownName:
        return "unknown checksum '" + Key + "'";
    case TKind::EmptyItem:
        return "an empty CRC parameter (a leading, trailing or double comma)";
    case TKind::UnknownParameter:
        return "unknown CRC parameter '" + Key + "' (width, poly, init, refin, refout, xorout, check)";
    case TKind::Twice:
        return "the CRC parameter " + Key + " is given twice";
    case TKind::WidthNotDecimal:
        return "the CRC width must be a decimal number from 8 to 64 (" + quoted + ")";
    case TKind::WidthRange:
        return "the CRC width must be from 8 to 64, not " + Value;
    case TKind::NotBool:
        return "the CRC parameter " + quoted + " must be true or false";
    case TKind::Empty:
        return "the CRC parameter " + Key + " is empty";
    case TKind::NotHex:
        return "the CRC parameter " + quoted + " is not a hex number";
    case TKind::TooLong:
        return "the CRC parameter " + quoted + " must be at most 16 hex digits";
    case TKind::NoWidthOrPoly:
        return "a CRC needs at least width and poly";
    case TKind::TooWide: {
        // Gives "the polynomial 0x18005 is wider than 16 bits" for poly, but "the init value
        // 0x..." for the other keys.
        const std::string what = Key == "poly" ? "polynomial" : Key + " value";
        return "the " + what + " 0x" + Value + " is wider than " + std::to_string(Width) + " bits";
    }
    case TKind::EvenPoly:
        return "the polynomial 0x" + Value + " lacks its x^0 term (an odd number is needed)";
    case TKind::WrongCheck:
        return "these CRC parameters give 0x" + Value + " for \"123456789\", not the check value 0x" + Wanted;
    }
    return {};
}

std::string TChecksumSpec::Hex(std::uint64_t value) const {
    // Rounds up to whole digits: width 16 gives 4 and width 13 also gives 4. A wider value is not
    // cut but takes more digits.
    return HexText(value, (Width + 3) / 4);
}

// The check value is left out, as it follows from the others. Parse reads the result back to the
// same parameters.
std::string TChecksumSpec::Parameters() const {
    if (Kind != TKind::Crc)
        return {};
    return "width=" + std::to_string(Width) + ",poly=0x" + Hex(Poly) + ",init=0x" + Hex(Init) +
           ",refin=" + (RefIn ? "true" : "false") + ",refout=" + (RefOut ? "true" : "false") + ",xorout=0x" +
           Hex(XorOut);
}

std::string TChecksumSpec::Describe() const {
    const std::string parameters = Parameters();
    // A CRC that matches no preset has its parameters as its name, so they are not printed a
    // second time.
    return parameters.empty() || parameters == Name ? Name : Name + " (" + parameters + ")";
}

// Name and Check are deliberately not compared: Parse and the choice of engine use this to
// recognise a preset in a spec that came without its name.
bool TChecksumSpec::SameParameters(const TChecksumSpec& other) const {
    return Kind == other.Kind && Width == other.Width && Poly == other.Poly && Init == other.Init &&
           RefIn == other.RefIn && RefOut == other.RefOut && XorOut == other.XorOut;
}
