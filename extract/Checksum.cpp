/*
 * Computes checksums by handing bytes to an engine that is chosen once, when the checksum is
 * constructed, from the parameters of the spec. zlib, Boost.CRC and a plain byte sum sit behind
 * one small interface, so Update and Value merely forward to it. The engine holds the running
 * state, and reading the value does not end the sum: more bytes may follow. Of and OverRanges are
 * built on the same object, one for a single block and the other for parts of an image.
 */
#include "Checksum.h"

#include "CrcPresets.h"

#include <boost/crc.hpp>
#include <zlib.h>

#include <array>
#include <climits>
#include <utility>

struct TChecksum::TEngine {
    virtual ~TEngine() = default;
    virtual void Update(const std::uint8_t* data, std::size_t size) = 0;
    virtual std::uint64_t Value() const = 0;
};

namespace {

using TEngine = TChecksum::TEngine;

// zlib takes at most UINT_MAX bytes a call.
template <typename TCall> void InChunks(const std::uint8_t* data, std::size_t size, const TCall& call) {
    // Size zero makes no call at all, so the null pointer of an empty block never reaches zlib,
    // which would answer it with its start value and lose the sum so far.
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
    // With a null buffer zlib returns the start value of the sum, which differs by function: 0 for
    // crc32, 1 for adler32.
    uLong Sum = Step(0, nullptr, 0);
};

class TByteSum final : public TEngine {
public:
    explicit TByteSum(std::uint64_t mask) : Mask(mask) {}
    void Update(const std::uint8_t* data, std::size_t size) override {
        for (std::size_t i = 0; i < size; ++i)
            Sum += data[i];
    }
    // Masking only on reading is enough: the 64-bit sum wraps at a multiple of 2^Width, so the low
    // bits stay right. "123456789" adds up to 0x1DD, which an 8-bit mask turns into 0xDD.
    std::uint64_t Value() const override { return Sum & Mask; }

private:
    std::uint64_t Mask;
    std::uint64_t Sum = 0;
};

template <typename TCrc> class TBoostCrc final : public TEngine {
public:
    // Takes no arguments for crc_optimal, whose parameters are in the type, and five for
    // crc_basic, which gets them at run time.
    template <typename... TArgs> explicit TBoostCrc(TArgs... args) : Crc(args...) {}
    void Update(const std::uint8_t* data, std::size_t size) override { Crc.process_bytes(data, size); }
    std::uint64_t Value() const override { return Crc.checksum(); }

private:
    TCrc Crc;
};

// A preset that Boost.CRC computes with its parameters fixed at compile time (a table a byte).
template <std::size_t Index> std::unique_ptr<TEngine> Optimal() {
    constexpr TCrcPreset p = CrcPresets[Index];
    return std::make_unique<
        TBoostCrc<boost::crc_optimal<p.Width, p.Poly, p.Init, p.XorOut, p.RefIn, p.RefOut>>>();
}

// The presets after the first, CRC-32, which is zlib's.
template <std::size_t... Offsets>
std::unique_ptr<TEngine> OptimalOf(std::size_t index, std::index_sequence<Offsets...>) {
    using TMake = std::unique_ptr<TEngine> (*)();
    // A table of functions turns the runtime index into a template argument. It starts at preset
    // 1, so index 0 must not come here; index 3 picks Makers[2], which is Optimal<3>.
    static constexpr TMake Makers[] = {Optimal<1 + Offsets>...};
    return Makers[index - 1]();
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
    // The first entry is width 8, so width 16 picks Makers[8]. The index is not checked here: a
    // width outside 8 to 64 would read past the table, and TChecksumSpec::Parse refuses such
    // widths.
    static constexpr TMake Makers[] = {Basic<8 + Offsets>...};
    return Makers[spec.Width - 8](spec);
}

std::unique_ptr<TEngine> MakeEngine(const TChecksumSpec& spec) {
    if (spec.Kind == TChecksumSpec::TKind::Adler32)
        return std::make_unique<TZlibSum<adler32>>();
    if (spec.Kind == TChecksumSpec::TKind::Sum)
        return std::make_unique<TByteSum>(spec.Mask());
    // An index into Presets() is used as an index into CrcPresets, which holds only while the CRC
    // presets lead that list in the same order. The match is by parameters, not by name, so a spec
    // written out as parameters also gets the preset's fixed engine.
    const std::vector<TChecksumSpec>& presets = TChecksumSpec::Presets();
    for (std::size_t index = 0; index < CrcPresets.size(); ++index) {
        if (!presets[index].SameParameters(spec))
            continue;
        if (index == 0)
            return std::make_unique<TZlibSum<crc32>>();
        return OptimalOf(index, std::make_index_sequence<CrcPresets.size() - 1>());
    }
    return BasicOfWidth(spec, std::make_index_sequence<57>());
}

} // namespace

TChecksum::TChecksum(const TChecksumSpec& spec) : Engine(MakeEngine(spec)) {}

// Defined here because unique_ptr needs the complete TEngine to delete it, and the header only
// declares that type.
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
    // One sum runs through all ranges, so their order matters and an address given twice counts
    // twice. If no range meets the image, the result is the checksum of no bytes.
    TChecksum sum(spec);
    for (TAddressRange range : ranges) {
        if (range.Last < image.AddrStart() || range.First > image.AddrEnd())
            continue;
        // Both ends are inclusive: with a window of 0x20000-0x201FF, the range 0x1FFF0-0x2000F
        // becomes 0x20000-0x2000F, 16 bytes.
        range.First = std::max(range.First, image.AddrStart());
        range.Last = std::min(range.Last, image.AddrEnd());
        if (image.HasData()) {
            sum.Update(image.Data() + (range.First - image.AddrStart()), range.Size());
        } else {
            // An image without a data buffer still has a window, and its bytes count as 0xFF. They
            // are fed from a small block, so a large range needs no memory of its size: 300 bytes
            // go as 256 and 44.
            const std::array<std::uint8_t, 256> erased = [] {
                std::array<std::uint8_t, 256> bytes{};
                bytes.fill(0xFF);
                return bytes;
            }();
            for (std::uint64_t left = range.Size(); left > 0;) {
                const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, erased.size()));
                sum.Update(erased.data(), n);
                left -= n;
            }
        }
    }
    return sum.Value();
}
