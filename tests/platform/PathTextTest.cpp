// Generated path texts through the platform layer: valid UTF-8 of every
// sequence length comes back byte for byte, text that is not UTF-8 is refused
// the way the layer says, and nothing crashes. A fixed seed makes every
// failure reproducible; the messages name it.

#include "FileSystemPath.h"
#include "FolderAccess.h"
#include "TempFolder.h"

#ifdef _WIN32
#include "windows/WideText.h"
#endif

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Repeats the samples only with the same standard library, since the results of
// std::uniform_int_distribution are left to the implementation.
constexpr std::uint32_t Seed = 0x19C0FFEE;

// Valid says whether Code may be used. Look at it first, because the code points of an invalid
// sample mean nothing.
struct TSample {
    std::string Bytes;
    std::u32string Code; // the code points, for valid samples only
    bool Valid = true;
};

// Shows at most the first 64 bytes, since a sample can run to hundreds of thousands.
std::string Hex(const std::string& bytes) {
    static const char* const digits = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && i < 64; ++i) {
        // Without the cast a byte from 0x80 up could be negative and index outside digits.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text += digits[byte >> 4];
        text += digits[byte & 15];
        text += ' ';
    }
    if (bytes.size() > 64)
        text += "... (" + std::to_string(bytes.size()) + " bytes)";
    return text;
}

// The seed is printed in decimal, 432078830. The index counts the corpus files first, so adding
// one there shifts the number of the generated samples behind it.
std::string Describe(std::size_t index, const TSample& sample) {
    return "seed " + std::to_string(Seed) + ", sample " + std::to_string(index) + ": " + Hex(sample.Bytes);
}

// Encodes without checking: a surrogate passed in comes out as three bytes.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // 0xE4 gives C3 A4: 0xE4 >> 6 is 3, and the low six bits are 0x24.
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        // 0x1F600 gives F0 9F 98 80.
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// An independent decoder: the code points of strict UTF-8, or false.
bool DecodeUtf8(const std::string& bytes, std::u32string& codes) {
    // On false, codes keeps what was decoded before the bad sequence, so callers use it only after
    // true. Empty input is valid and gives no code points.
    codes.clear();
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // Length 0 marks bytes that cannot start a sequence: continuation bytes, C0 and C1, which
        // could only begin overlong forms, and F5 upwards, which would pass U+10FFFF.
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        // Tested before the loop below, which would otherwise read past the end when the last
        // sequence is cut short.
        if (length == 0 || i + length > bytes.size())
            return false;
        // The mask leaves the payload bits of the lead byte: 0x1F, 0x0F and 0x07 for lengths 2, 3
        // and 4. A single byte is taken whole, as the mask for length 1 would drop its bit 6.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Smallest code point for each length, indexed by length. It catches overlong forms that
        // the lead byte alone does not show: E0 80 80 decodes to 0, which is below 0x800.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        codes += code;
        i += length;
    }
    return true;
}

// Draws everything from one random engine, so adding, removing or reordering a call changes the
// samples made after it.
class TSampleMaker {
public:
    explicit TSampleMaker(std::uint32_t seed) : Random(seed) {}

    // Gives 0 to bound - 1. The bound must be at least 1, because 0 - 1 would wrap round to the
    // largest size_t.
    std::size_t Below(std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(Random);
    }

    // Returns no surrogates, so what AppendUtf8 makes of the result is valid UTF-8.
    char32_t CodePoint() {
        // Both sides of the points where the encoded length changes and of the surrogate gap, with
        // a few single values.
        static const std::array<char32_t, 14> edges = {0x0,     0x7F,    0x80,     0x7FF,  0x800,
                                                       0xD7FF,  0xE000,  0xFFFD,   0xFEFF, 0xFFFF,
                                                       0x10000, 0x1F600, 0x10FFFF, 0xE4};
        // The choice comes first so that short encodings stay common; one even draw over the whole
        // range would give four-byte sequences about 94 times in 100.
        switch (Below(6)) {
        case 0:
            return edges[Below(edges.size())];
        case 1:
            return static_cast<char32_t>(Below(0x80));
        case 2:
            return static_cast<char32_t>(0x80 + Below(0x800 - 0x80));
        case 3: {
            // The range is shortened by the 0x800 surrogates, and results from 0xD800 up are moved
            // past them: 0xD800 becomes 0xE000 and 0xF7FF becomes 0xFFFF.
            const auto code = static_cast<char32_t>(0x800 + Below(0x10000 - 0x800 - 0x800));
            return code < 0xD800 ? code : code + 0x800;
        }
        case 4:
            return static_cast<char32_t>(0x10000 + Below(0x110000 - 0x10000));
        default:
            return static_cast<char32_t>(0x20 + Below(0x5F));
        }
    }

    // The length counts code points, so Bytes can be up to four times as long. Length 0 gives an
    // empty sample that is valid.
    TSample Valid(std::size_t length) {
        TSample sample;
        for (std::size_t i = 0; i < length; ++i) {
            sample.Code += CodePoint();
            AppendUtf8(sample.Bytes, sample.Code.back());
        }
        return sample;
    }

    // A valid text with one broken sequence put in at any place.
    TSample Invalid(std::size_t length) {
        TSample sample = Valid(length);
        std::size_t at = 0;
        // One more than the number of code points, so that the broken part can also land behind
        // the last one.
        const std::size_t cut = Below(sample.Code.size() + 1);
        // Adding up encoded lengths puts the insertion between two sequences. The byte that
        // follows is then a lead byte and cannot complete a sequence cut short in front of it.
        for (std::size_t i = 0; i < cut; ++i)
            at += Utf8Length(sample.Code[i]);
        sample.Bytes.insert(at, Broken());
        sample.Code.clear();
        sample.Valid = false;
        return sample;
    }

    // A name every file system takes: no control characters, none of <>:"/\|?*, not ending in a dot or space.
    std::string FileName(std::size_t length) {
        // The length is a minimum in bytes. The last character may pass it by up to three, and the
        // closing underscore adds one, so 16 gives at most 20 bytes.
        std::string name;
        while (name.size() < length) {
            const char32_t code = CodePoint();
            if (code >= 0x20 && std::u32string_view(U"<>:\"/\\|?*").find(code) == std::u32string_view::npos)
                AppendUtf8(name, code);
        }
        return name + "_";
    }

private:
    // Has to agree with AppendUtf8, or Invalid would put its bytes in the middle of a sequence.
    static std::size_t Utf8Length(char32_t code) {
        return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    }

    char Continuation() { return static_cast<char>(0x80 + Below(0x40)); }

    std::string Broken() {
        std::string bytes;
        switch (Below(7)) {
        case 0: // lone continuation bytes
            for (std::size_t i = 0, n = 1 + Below(3); i < n; ++i)
                bytes += Continuation();
            break;
        case 1: { // an overlong form of a code point that has a shorter one
            // The second byte is kept below the first value allowed after E0 or F0: E0 9F BF would
            // be 0x7FF, which fits in two bytes, and F0 8F BF BF would be 0xFFFF, which fits in
            // three.
            const std::size_t length = 2 + Below(3);
            if (length == 2)
                bytes = {static_cast<char>(0xC0 + Below(2)), Continuation()};
            else if (length == 3)
                bytes = {'\xE0', static_cast<char>(0x80 + Below(0x20)), Continuation()};
            else
                bytes = {'\xF0', static_cast<char>(0x80 + Below(0x10)), Continuation(), Continuation()};
            break;
        }
        case 2: // a UTF-16 surrogate encoded as if it were a code point
            bytes = {'\xED', static_cast<char>(0xA0 + Below(0x20)), Continuation()};
            break;
        case 3: { // a sequence cut short
            std::string whole;
            // A code of 0x80 or more takes at least two bytes, so the bound passed to Below is
            // never 0 and the prefix is neither empty nor complete.
            AppendUtf8(whole, static_cast<char32_t>(0x80 + Below(0x110000 - 0x80)) | 0x80);
            bytes = whole.substr(0, 1 + Below(whole.size() - 1));
            break;
        }
        case 4: // beyond U+10FFFF, or a byte that never starts a sequence
            bytes = Below(2) == 0 ? std::string{'\xF4', static_cast<char>(0x90 + Below(0x30)), Continuation(),
                                                Continuation()}
                                  : std::string(1, static_cast<char>(0xF5 + Below(0x0B)));
            break;
        case 5: // a lead byte followed by a byte that does not continue it
            // The lead is C2 to F4 and promises at least one continuation byte, but the second
            // byte is ASCII.
            bytes = {static_cast<char>(0xC2 + Below(0x33)), static_cast<char>(Below(0x80))};
            break;
        default: // the byte-order mark's bytes of UTF-16, then a stray byte
            bytes = {'\xFF', '\xFE'};
            break;
        }
        return bytes;
    }

    std::mt19937 Random;
};

std::vector<TSample> CorpusSamples() {
    std::vector<TSample> samples;
    for (const auto& entry : std::filesystem::directory_iterator(DATEINAME_CORPUS)) {
        // Binary mode keeps Windows from changing line ends in the sample.
        std::ifstream file(entry.path(), std::ios::binary);
        TSample sample;
        sample.Bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        // A corpus file carries no expectation of its own: the decoder in this file decides
        // whether it counts as valid.
        sample.Valid = DecodeUtf8(sample.Bytes, sample.Code);
        samples.push_back(sample);
    }
    return samples;
}

// Generates 300 + 1,500 + 4 = 1,804 valid samples and as many invalid ones, in addition to the
// corpus.
std::vector<TSample> Samples() {
    TSampleMaker maker(Seed);
    std::vector<TSample> samples = CorpusSamples();
    for (std::size_t length = 0; length < 300; ++length) {
        samples.push_back(maker.Valid(length));
        samples.push_back(maker.Invalid(length));
    }
    for (int i = 0; i < 3000; ++i) {
        const std::size_t length = maker.Below(40);
        samples.push_back(i % 2 == 0 ? maker.Valid(length) : maker.Invalid(length));
    }
    for (const std::size_t length :
         {std::size_t{259}, std::size_t{260}, std::size_t{32767}, std::size_t{300000}}) {
        samples.push_back(maker.Valid(length));
        samples.push_back(maker.Invalid(length));
    }
    return samples;
}

const std::vector<TSample>& AllSamples() {
    // Built on the first call and then shared, so tests see the same samples at the same index
    // whichever of them run.
    static const std::vector<TSample> samples = Samples();
    return samples;
}

// The other tests rely on Valid and Code, so both are checked here against the decoder.
TEST(PathText, GeneratorMakesWhatItClaims) {
    std::size_t valid = 0;
    for (std::size_t i = 0; i < AllSamples().size(); ++i) {
        const TSample& sample = AllSamples()[i];
        std::u32string codes;
        ASSERT_EQ(DecodeUtf8(sample.Bytes, codes), sample.Valid) << Describe(i, sample);
        if (sample.Valid) {
            ASSERT_EQ(codes, sample.Code) << Describe(i, sample);
        }
        valid += sample.Valid ? 1 : 0;
    }
    EXPECT_GT(valid, 1000U);
    EXPECT_GT(AllSamples().size() - valid, 1000U);
}

TEST(PathText, FolderAccessProbesTheNamedFolderOnly) {
    const TTempFolder temp;
    const std::string base = TFileSystemPath::Text(temp.Path()) + "/";
    TSampleMaker maker(Seed);
    for (int i = 0; i < 40; ++i) {
        const std::string name = maker.FileName(1 + maker.Below(16));
        // A name drawn twice does no harm: create_directory leaves an existing folder as it is.
        std::filesystem::create_directory(TFileSystemPath::From(base + name));
        EXPECT_TRUE(TFolderAccess::IsWritable(base + name)) << "seed " << Seed << ", folder " << Hex(name);
        EXPECT_FALSE(TFolderAccess::IsWritable(base + name + "\xFF"))
            << "seed " << Seed << ", folder " << Hex(name);
    }
    // A folder named with the replacement character: a byte that is not UTF-8 must not name it.
    std::filesystem::create_directory(TFileSystemPath::From(base + "a\xEF\xBF\xBD"));
    // Must hold first, or the refusals below would prove nothing. A conversion that turned the bad
    // byte into U+FFFD would arrive at this very folder.
    ASSERT_TRUE(TFolderAccess::IsWritable(base + "a\xEF\xBF\xBD"));
    EXPECT_FALSE(TFolderAccess::IsWritable(base + "a\xFF"));
    EXPECT_FALSE(TFolderAccess::IsWritable(base + "a\xED\xA0\x80"));
    EXPECT_FALSE(TFolderAccess::IsWritable(""));
}

#ifdef _WIN32

// Builds the expected text without the layer under test. 0x1F600 less 0x10000 is 0xF600, which
// splits into D83D and DE00.
std::wstring Utf16(const std::u32string& codes) {
    std::wstring wide;
    for (const char32_t code : codes) {
        if (code < 0x10000) {
            wide += static_cast<wchar_t>(code);
        } else {
            wide += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return wide;
}

TEST(PathText, ValidUtf8GoesToUtf16AndBackExactly) {
    for (std::size_t i = 0; i < AllSamples().size(); ++i) {
        const TSample& sample = AllSamples()[i];
        if (!sample.Valid)
            continue;
        // Starts as false so that the call has to set it.
        bool ok = false;
        const std::wstring wide = TWideText::FromUtf8(sample.Bytes, ok);
        ASSERT_TRUE(ok) << Describe(i, sample);
        ASSERT_EQ(wide, Utf16(sample.Code)) << Describe(i, sample);
        ASSERT_EQ(TWideText::ToUtf8(wide), sample.Bytes) << Describe(i, sample);
        // The path must hold the same UTF-16 units as the direct conversion.
        ASSERT_EQ(TFileSystemPath::From(sample.Bytes).wstring(), wide) << Describe(i, sample);
    }
}

// On Windows a path goes through UTF-16: UTF-8 text comes back byte for byte.
TEST(PathText, FileSystemPathGivesBackTheBytes) {
    for (std::size_t i = 0; i < AllSamples().size(); ++i) {
        const TSample& sample = AllSamples()[i];
        if (!sample.Valid)
            continue;
        ASSERT_EQ(TFileSystemPath::Text(TFileSystemPath::From(sample.Bytes)), sample.Bytes)
            << Describe(i, sample);
    }
}

TEST(PathText, TextThatIsNotUtf8IsRefused) {
    for (std::size_t i = 0; i < AllSamples().size(); ++i) {
        const TSample& sample = AllSamples()[i];
        if (sample.Valid)
            continue;
        bool ok = true;
        // The text is refused whole, without a converted beginning. An empty result alone would
        // not show that, as empty valid text gives one too, hence the check of ok.
        ASSERT_EQ(TWideText::FromUtf8(sample.Bytes, ok), L"") << Describe(i, sample);
        ASSERT_FALSE(ok) << Describe(i, sample);
    }
}

// std::filesystem reads such text in the ANSI code page; what comes back is UTF-8 all the same.
TEST(PathText, PathOfTextThatIsNotUtf8GivesUtf8Back) {
    for (std::size_t i = 0; i < AllSamples().size(); ++i) {
        const TSample& sample = AllSamples()[i];
        if (sample.Valid)
            continue;
        std::u32string codes;
        const std::string back = TFileSystemPath::Text(TFileSystemPath::From(sample.Bytes));
        ASSERT_TRUE(DecodeUtf8(back, codes)) << Describe(i, sample);
        ASSERT_NE(back, sample.Bytes) << Describe(i, sample);
    }
}

// Wide names and command lines may hold unpaired surrogates: each comes out as U+FFFD, the rest exactly.
TEST(PathText, WideTextGoesToUtf8WithUnpairedSurrogatesReplaced) {
    std::mt19937 random(Seed);
    auto below = [&random](unsigned bound) {
        return std::uniform_int_distribution<unsigned>(0, bound - 1)(random);
    };
    for (int n = 0; n < 3000; ++n) {
        std::wstring wide;
        std::string expected;
        for (unsigned i = 0, length = below(40); i < length; ++i) {
            // A high surrogate at the end is a lone one, since a finished pair ends in a low
            // surrogate.
            const bool afterLoneHigh = !wide.empty() && wide.back() >= 0xD800 && wide.back() < 0xDC00;
            unsigned kind = below(5);
            if (kind == 1 && afterLoneHigh)
                kind = 3;                 // a low surrogate there would make a pair
            if (kind == 0 || kind == 1) { // a lone high or low surrogate
                // Three bytes are expected for each lone unit, so two in a row give two
                // replacement characters.
                wide += static_cast<wchar_t>((kind == 0 ? 0xD800 : 0xDC00) + below(0x400));
                expected += "\xEF\xBF\xBD";
            } else if (kind == 2) { // a pair
                // 0x10000 to 0x10FFFF, the code points that need a pair.
                const char32_t code = 0x10000 + below(0x100000);
                wide += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
                wide += static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
                AppendUtf8(expected, code);
            } else {
                // As in CodePoint, values from 0xD800 up are moved past the surrogates, so this
                // branch adds no unpaired one.
                const char32_t code = below(0xF800);
                wide += static_cast<wchar_t>(code < 0xD800 ? code : code + 0x800);
                AppendUtf8(expected, code < 0xD800 ? code : code + 0x800);
            }
        }
        ASSERT_EQ(TWideText::ToUtf8(wide), expected) << "seed " << Seed << ", sample " << n;
    }
}

#endif

} // namespace
