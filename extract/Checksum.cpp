/*
 * Computes checksums through one small engine interface with zlib, Boost.CRC and plain byte sums
 * behind it. The constructor has MakeEngine choose the engine from the spec's kind and parameters;
 * Update then feeds it and Value reads it. Of and OverRanges are one-shot uses of the same path,
 * the latter feeding parts of an image.
 */
#include "Checksum.h"

#include <boost/crc.hpp>
#include <zlib.h>

#include <array>
#include <climits>
#include <utility>

// Defined here, so users of the header need neither zlib nor Boost. The virtual destructor is
// needed because TChecksum deletes the engine through this base.
struct TChecksum::TEngine {
    virtual ~TEngine() = default;
    virtual void Update(const std::uint8_t* data, std::size_t size) = 0;
    virtual std::uint64_t Value() const = 0;
};

namespace {

using TEngine = TChecksum::TEngine;

// zlib takes at most UINT_MAX bytes a call.
template <typename TCall> void InChunks(const std::uint8_t* data, std::size_t size, const TCall& call) {
    // A size of 0 makes no call. That matters because zlib answers a null pointer with the initial
    // value, which would replace the running sum.
    while (size > 0) {
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(size, UINT_MAX));
        call(data, chunk);
        data += chunk;
        size -= chunk;
    }
}

// zlib's CRC-32 and Adler-32 share their calling convention.
template <uLong (*Step)(uLong, const Bytef*, uInt)> class TZlibSum final : public TEngine {
public:
    void Update(const std::uint8_t* data, std::size_t size) override {
        InChunks(data, size, [this](const std::uint8_t* d, uInt n) { Sum = Step(Sum, d, n); });
    }
    std::uint64_t Value() const override { return Sum; }

private:
    // With a null pointer zlib returns the start value of the algorithm, 0 for CRC-32 and 1 for
    // Adler-32.
    uLong Sum = Step(0, nullptr, 0);
};

// Adds up in 64 bits and cuts to the width on reading, so the sum can go on after Value. The
// digits "123456789" add up to 0x1DD, which Sum-8 shows as 0xDD.
class TByteSum final : public TEngine {
public:
    explicit TByteSum(std::uint64_t mask) : Mask(mask) {}
    void Update(const std::uint8_t* data, std::size_t size) override {
        for (std::size_t i = 0; i < size; ++i)
            Sum += data[i];
    }
    std::uint64_t Value() const override { return Sum & Mask; }

private:
    std::uint64_t Mask;
    std::uint64_t Sum = 0;
};

template <typename TCrc> class TBoostCrc final : public TEngine {
public:
    // Takes no arguments for crc_optimal, whose parameters are in its type, and the five runtime
    // parameters for crc_basic.
    template <typename... TArgs> explicit TBoostCrc(TArgs... args) : Crc(args...) {}
    void Update(const std::uint8_t* data, std::size_t size) override { Crc.process_bytes(data, size); }
    std::uint64_t Value() const override { return Crc.checksum(); }

private:
    TCrc Crc;
};

template <std::size_t Bits, std::uint64_t Poly, std::uint64_t Init, std::uint64_t XorOut, bool RefIn,
          bool RefOut>
std::unique_ptr<TEngine> Optimal() {
    // The xorout value stands before the two reflection flags here, unlike in the Crc helper that
    // builds the presets; mind the order when copying a row.
    return std::make_unique<TBoostCrc<boost::crc_optimal<Bits, Poly, Init, XorOut, RefIn, RefOut>>>();
}

// Ties a preset's exact name to a function that makes its engine. A preset without an entry still
// works, as MakeEngine falls back to the engine of runtime parameters.
struct TFastPreset {
    std::string_view Name;
    std::unique_ptr<TEngine> (*Make)();
};

// The presets that Boost.CRC computes with parameters fixed at compile time (a table a byte).
const std::array<TFastPreset, 9> FastPresets{{
    {"CRC-32/MPEG-2", Optimal<32, 0x04C11DB7, 0xFFFFFFFF, 0, false, false>},
    {"CRC-32/BZIP2", Optimal<32, 0x04C11DB7, 0xFFFFFFFF, 0xFFFFFFFF, false, false>},
    {"CRC-32C", Optimal<32, 0x1EDC6F41, 0xFFFFFFFF, 0xFFFFFFFF, true, true>},
    {"CRC-16/CCITT-FALSE", Optimal<16, 0x1021, 0xFFFF, 0, false, false>},
    {"CRC-16/XMODEM", Optimal<16, 0x1021, 0, 0, false, false>},
    {"CRC-16/KERMIT", Optimal<16, 0x1021, 0, 0, true, true>},
    {"CRC-16/MODBUS", Optimal<16, 0x8005, 0xFFFF, 0, true, true>},
    {"CRC-16/ARC", Optimal<16, 0x8005, 0, 0, true, true>},
    {"CRC-8/MAXIM", Optimal<8, 0x31, 0, 0, true, true>},
}};

std::unique_ptr<TEngine> Crc64Xz() {
    return Optimal<64, 0x42F0E1EBA9EA3693, ~0ULL, ~0ULL, true, true>();
}

template <std::size_t Bits> std::unique_ptr<TEngine> Basic(const TChecksumSpec& spec) {
    using TValue = typename boost::crc_basic<Bits>::value_type;
    return std::make_unique<TBoostCrc<boost::crc_basic<Bits>>>(
        static_cast<TValue>(spec.Poly), static_cast<TValue>(spec.Init), static_cast<TValue>(spec.XorOut),
        spec.RefIn, spec.RefOut);
}

// Boost.CRC's width is a template argument: one engine for each width from 8 to 64.
template <std::size_t... Offsets>
std::unique_ptr<TEngine> BasicOfWidth(const TChecksumSpec& spec, std::index_sequence<Offsets...>) {
    using TMake = std::unique_ptr<TEngine> (*)(const TChecksumSpec&);
    // The offsets 0 to 56 make one entry for each width from 8 to 64, so width 16 is found at
    // index 8. A width outside that range would index past the table, so it must be ruled out
    // beforehand, as Parse does.
    static constexpr TMake Makers[] = {Basic<8 + Offsets>...};
    return Makers[spec.Width - 8](spec);
}

std::unique_ptr<TEngine> MakeEngine(const TChecksumSpec& spec) {
    // The kind is settled first, since Adler-32 and the sums have no CRC parameters to look up.
    if (spec.Kind == TChecksumSpec::TKind::Adler32)
        return std::make_unique<TZlibSum<adler32>>();
    if (spec.Kind == TChecksumSpec::TKind::Sum)
        return std::make_unique<TByteSum>(spec.Mask());
    for (const TChecksumSpec& preset : TChecksumSpec::Presets()) {
        // Matching goes by parameters and not by name, so a CRC spelled out by hand with a
        // preset's values gets the preset's fast engine.
        if (!preset.SameParameters(spec))
            continue;
        // Comparing addresses works because Crc32 returns a reference into the very vector this
        // loop walks.
        if (&preset == &TChecksumSpec::Crc32())
            return std::make_unique<TZlibSum<crc32>>();
        if (preset.Name == "CRC-64/XZ")
            return Crc64Xz();
        for (const TFastPreset& fast : FastPresets)
            if (fast.Name == preset.Name)
                return fast.Make();
    }
    return BasicOfWidth(spec, std::make_index_sequence<57>());
}

} // namespace

TChecksum::TChecksum(const TChecksumSpec& spec) : Engine(MakeEngine(spec)) {}

TChecksum::~TChecksum() = default;

void TChecksum::Update(const std::uint8_t* data, std::size_t size) {
    Engine->Update(data, size);
}

std::uint64_t TChecksum::Value() const {
    return Engine->Value();
}

std::uint64_t TChecksum::Of(const TChecksumSpec& spec, std::string_view bytes) {
    TChecksum sum(spec);
    sum.Update(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return sum.Value();
}

std::uint64_t TChecksum::OverRanges(const THexFileData& image, const std::vector<TAddressRange>& ranges,
                                    const TChecksumSpec& spec) {
    TChecksum sum(spec);
    // Taken by value, so clipping leaves the caller's ranges as they are. Overlapping ranges are
    // counted once for each time they appear.
    for (TAddressRange range : ranges) {
        // Has to come before the clipping, which would turn a range outside the window into one
        // whose end lies before its start.
        if (range.Last < image.AddrStart() || range.First > image.AddrEnd())
            continue;
        range.First = std::max(range.First, image.AddrStart());
        range.Last = std::min(range.Last, image.AddrEnd());
        if (image.HasData()) {
            // The buffer begins at AddrStart, so the offset is the distance from there.
            sum.Update(image.Data() + (range.First - image.AddrStart()), range.Size());
        } else {
            const std::array<std::uint8_t, 256> erased = [] {
                std::array<std::uint8_t, 256> bytes{};
                bytes.fill(0xFF);
                return bytes;
            }();
            // An image without data counts as 0xFF throughout, fed in blocks: 600 bytes go in as
            // 256, 256 and 88.
            for (std::uint64_t left = range.Size(); left > 0;) {
                const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, erased.size()));
                sum.Update(erased.data(), n);
                left -= n;
            }
        }
    }
    return sum.Value();
}
