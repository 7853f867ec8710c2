/*
 * Reads the text form of a pixel packing into a spec, writes it back, and works out the byte sizes
 * that follow from it. Parse goes through the comma-separated items: a preset is expanded by a
 * nested Parse, and a known key goes to Take, which checks the value and stores it. Rules that
 * join several parameters are tested after the last item, when all values are in place. The size
 * methods derive from the stored fields, where a stride of 0 stands for the tightly packed size.
 */
#include "PictureSpec.h"

#include <algorithm>
#include <cctype>

namespace {

// Parameters must be text that Parse accepts, because the nested call's result is not checked.
// FindPreset and the error messages read this same table.
constexpr std::array<TPictureSpec::TPreset, 5> PresetTable{{
    {"font8x8", "glyph=8x8"},
    {"font8x16", "glyph=8x16"},
    {"font5x8", "glyph=5x8,glyph-stride=8"},
    {"lcd128x64", "layout=pages,bits=lsb,width=128"},
    {"bitmap", "width=128"},
}};

// The order matters: Parse keeps one seen flag for each position and tests 3 (width), 5 (glyph)
// and 6 to 8 (glyph-stride, skip, columns) by number.
constexpr std::array<std::string_view, 11> Keys{"bpp",     "bits",   "layout",       "width",
                                                "stride",  "glyph",  "glyph-stride", "skip",
                                                "columns", "invert", "scale"};

// The size test comes first because std::equal reads as many characters of b as a has. The casts
// keep bytes over 127 from reaching tolower as negative numbers.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Decimal, or hex after 0x; false for anything else and for values over limit.
bool ParseNumber(std::string_view text, unsigned low, unsigned high, unsigned& value) {
    unsigned base = 10;
    // A bare "0x" is not longer than 2, so it stays decimal and fails at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return false;
    std::uint64_t number = 0;
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        const int digit = std::isdigit(u)                  ? c - '0'
                          : base == 16 && std::isxdigit(u) ? std::tolower(u) - 'a' + 10
                                                           : -1;
        if (digit < 0)
            return false;
        number = number * base + static_cast<unsigned>(digit);
        // Testing after each digit keeps number within 32 bits before the next multiplication, so
        // a text of any length cannot overflow it.
        if (number > high)
            return false;
    }
    if (number < low)
        return false;
    value = static_cast<unsigned>(number);
    return true;
}

std::string Quoted(std::string_view key, std::string_view value) {
    std::string text = "(";
    text.append(key).append("=").append(value).append(")");
    return text;
}

std::string KeyList() {
    std::string text;
    for (const std::string_view key : Keys)
        text.append(text.empty() ? "" : ", ").append(key);
    text += "; a preset first:";
    for (const TPictureSpec::TPreset& preset : PresetTable)
        text.append(" ").append(preset.Name);
    return text;
}

const TPictureSpec::TPreset* FindPreset(std::string_view name) {
    for (const TPictureSpec::TPreset& preset : PresetTable)
        if (EqualNoCase(name, preset.Name))
            return &preset;
    return nullptr;
}

// Views into the parsed text. HasValue tells "invert" from "invert=", which both have an empty
// Value.
struct TItem {
    std::string_view Key;
    std::string_view Value;
    bool HasValue = false;
};

TItem Split(std::string_view item) {
    const std::size_t equals = item.find('=');
    if (equals == std::string_view::npos)
        return {item, {}, false};
    return {item.substr(0, equals), item.substr(equals + 1), true};
}

} // namespace

const std::array<TPictureSpec::TPreset, 5>& TPictureSpec::Presets() {
    return PresetTable;
}

bool TPictureSpec::Parse(std::string_view text, TPictureSpec& spec, std::string& reason) {
    if (text.empty()) {
        reason = "no picture parameters (a preset, or key=value items: " + KeyList() + ")";
        return false;
    }
    TPictureSpec result;
    std::array<bool, Keys.size()> seen{};
    bool first = true;
    while (true) {
        // Without a comma, substr takes the whole rest. A comma at the end leaves an empty text
        // for one more round, which the empty-item test below then reports.
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const TItem parts = Split(item);
        if (item.empty()) {
            reason = "an empty picture parameter (two commas, or one at an end)";
            return false;
        }
        const auto known = std::find_if(Keys.begin(), Keys.end(),
                                        [&](std::string_view k) { return EqualNoCase(k, parts.Key); });
        if (known == Keys.end()) {
            // An item with "=" is never taken as a preset, so "bitmap=1" is reported as unknown.
            const TPreset* preset = parts.HasValue ? nullptr : FindPreset(item);
            if (preset == nullptr) {
                reason = "unknown picture parameter '" + std::string(item) + "' (" + KeyList() + ")";
                return false;
            }
            if (!first) {
                reason = "the preset " + std::string(preset->Name) + " must come first";
                return false;
            }
            std::string presetReason;
            // This overwrites the whole result, so a preset has to come before the other items.
            // The nested call has its own seen flags, which lets "font8x8,glyph=5x8" override the
            // preset without counting as given twice.
            Parse(preset->Parameters, result, presetReason);
        } else {
            bool& was = seen[static_cast<std::size_t>(known - Keys.begin())];
            if (was) {
                reason = "the picture parameter " + std::string(*known) + " is given twice";
                return false;
            }
            was = true;
            if (!result.Take(*known, parts.Value, parts.HasValue, reason))
                return false;
        }
        first = false;
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    // Only keys written in the text itself count here: "font8x8,width=64" passes, and width
    // replaces the preset's glyph.
    if (seen[3] && seen[5]) {
        reason = "the picture parameters width and glyph exclude each other (a glyph's width is its W)";
        return false;
    }
    if (!result.Glyphs()) {
        for (const std::size_t glyphOnly : {6U, 7U, 8U})
            if (seen[glyphOnly]) {
                reason =
                    "the picture parameter " + std::string(Keys[glyphOnly]) + " is for glyphs (glyph=WxH)";
                return false;
            }
        // For "font5x8,width=64" this drops the preset's glyph-stride of 8.
        result.GlyphStride = result.Skip = 0; // a preset's, for the glyphs that width replaced
        result.Columns = 16;
    } else {
        // Each glyph takes its width plus a gap of one pixel, except that no gap follows the last:
        // 16 columns of 8 pixels make 16 * 9 - 1 = 143.
        const std::uint64_t wide = static_cast<std::uint64_t>(result.Columns) * (result.GlyphWidth + 1) - 1;
        if (wide > MaxWidth) {
            reason = "columns=" + std::to_string(result.Columns) +
                     " glyphs of glyph=" + std::to_string(result.GlyphWidth) + "x" +
                     std::to_string(result.GlyphHeight) + " make " + std::to_string(wide) +
                     " pixels a row, over " + std::to_string(MaxWidth);
            return false;
        }
    }
    // The caller's spec is written only here, so a failed Parse leaves it as it was.
    spec = result;
    return true;
}

// Expects the key as spelled in Keys, which Parse passes whatever the case in the text; the
// comparisons below are therefore exact.
bool TPictureSpec::Take(std::string_view key, std::string_view value, bool hasValue, std::string& reason) {
    const auto fail = [&](std::string_view rule) {
        reason = "the picture parameter " + std::string(key) + " must be " + std::string(rule) + " " +
                 Quoted(key, value);
        return false;
    };
    if (key == "invert") {
        if (hasValue) {
            reason = "the picture parameter invert takes no value " + Quoted(key, value);
            return false;
        }
        Invert = true;
        return true;
    }
    if (!hasValue)
        return fail("given a value");
    if (key == "bpp") {
        unsigned bpp = 0;
        // A power of two shares no bit with the number below it: 4 & 3 is 0, while 6 & 5 is 4 and
        // is refused.
        if (!ParseNumber(value, 1, 8, bpp) || (bpp & (bpp - 1)) != 0)
            return fail("1, 2, 4 or 8");
        Bpp = bpp;
    } else if (key == "bits") {
        if (!EqualNoCase(value, "msb") && !EqualNoCase(value, "lsb"))
            return fail("msb or lsb");
        Lsb = EqualNoCase(value, "lsb");
    } else if (key == "layout") {
        if (!EqualNoCase(value, "rows") && !EqualNoCase(value, "pages"))
            return fail("rows or pages");
        Layout = EqualNoCase(value, "rows") ? TLayout::Rows : TLayout::Pages;
    } else if (key == "width") {
        if (!ParseNumber(value, 1, MaxWidth, Width))
            return fail("a number of pixels from 1 to 65536");
        // A glyph width of 0 makes Glyphs() false, which is how width replaces a preset's glyph.
        GlyphWidth = GlyphHeight = 0;
    } else if (key == "stride" || key == "glyph-stride") {
        // 0 is refused because a stored 0 means that no stride was given.
        if (!ParseNumber(value, 1, MaxBytes, key == "stride" ? Stride : GlyphStride))
            return fail("a number of bytes from 1 to 16777216");
    } else if (key == "skip") {
        if (!ParseNumber(value, 0, MaxBytes, Skip))
            return fail("a number of bytes from 0 to 16777216");
    } else if (key == "columns") {
        if (!ParseNumber(value, 1, MaxColumns, Columns))
            return fail("a number of glyphs from 1 to 4096");
    } else if (key == "scale") {
        if (!ParseNumber(value, 1, MaxScale, Scale))
            return fail("a whole number from 1 to 16");
    } else if (key == "glyph") {
        if (!TakeGlyph(value, reason))
            return fail("WxH, each a number of pixels from 1 to 4096 (as 8x8)");
    }
    return true;
}

bool TPictureSpec::TakeGlyph(std::string_view value, std::string& /*reason*/) {
    const std::size_t x = value.find_first_of("xX");
    if (x == std::string_view::npos || value.substr(0, x).starts_with("0x") ||
        value.substr(x + 1).starts_with("0x"))
        return false;
    // Both sides are parsed into locals first, so the fields change together or not at all. An
    // empty side, as in "8x", fails in ParseNumber.
    unsigned w = 0;
    unsigned h = 0;
    if (!ParseNumber(value.substr(0, x), 1, MaxGlyphSide, w) ||
        !ParseNumber(value.substr(x + 1), 1, MaxGlyphSide, h))
        return false;
    GlyphWidth = w;
    GlyphHeight = h;
    return true;
}

// In pages each byte is one pixel column, so the count is the width at any bpp. Rows round up to
// whole bytes: 10 pixels of 2 bits are 20 bits, hence 3 bytes.
unsigned TPictureSpec::LineBytes() const {
    if (Layout == TLayout::Pages)
        return PackedWidth();
    return static_cast<unsigned>((static_cast<std::uint64_t>(PackedWidth()) * Bpp + 7) / 8);
}

// A started page counts as a whole one: 12 rows at 1 bpp need (12 + 7) / 8 = 2 pages.
unsigned TPictureSpec::GlyphLines() const {
    if (Layout == TLayout::Pages)
        return (GlyphHeight + PixelsPerByte() - 1) / PixelsPerByte();
    return GlyphHeight;
}

// The last line counts with its full stride too: skip=1 and 8x8 at 1 bpp give 1 + 8 * 1 = 9. The
// product needs 64 bits, as 4096 lines of 16 MiB exceed 32.
std::uint64_t TPictureSpec::GlyphBytes() const {
    return Skip + static_cast<std::uint64_t>(GlyphLines()) * LineStride();
}

std::string TPictureSpec::Text() const {
    std::string text = "bpp=" + std::to_string(Bpp) + (Lsb ? ",bits=lsb" : ",bits=msb") +
                       (Layout == TLayout::Pages ? ",layout=pages" : ",layout=rows");
    if (Glyphs())
        text += ",glyph=" + std::to_string(GlyphWidth) + "x" + std::to_string(GlyphHeight);
    else
        text += ",width=" + std::to_string(Width);
    // Zero strides are left out because Parse refuses them; their absence gives the same 0 back.
    if (Stride != 0)
        text += ",stride=" + std::to_string(Stride);
    if (Glyphs()) {
        if (GlyphStride != 0)
            text += ",glyph-stride=" + std::to_string(GlyphStride);
        if (Skip != 0)
            text += ",skip=" + std::to_string(Skip);
        text += ",columns=" + std::to_string(Columns);
    }
    if (Invert)
        text += ",invert";
    if (Scale != 1)
        text += ",scale=" + std::to_string(Scale);
    return text;
}
