// Parses arbitrary bytes as a checksum argument (a preset's name or CRC
// parameters): an accepted set is well-formed, gives its own check value, and
// its parameters written out parse back to the same set; a refused one says why.

#include "FuzzParts.h"

#include "Checksum.h"
#include "ChecksumSpec.h"
#include "FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

void FuzzChecksum(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TChecksumSpec spec;
    std::string reason;
    if (!TChecksumSpec::Parse(text, spec, reason)) {
        FUZZ_CHECK(!reason.empty());
        return;
    }
    FUZZ_CHECK(spec.Width >= 8 && spec.Width <= 64);
    FUZZ_CHECK(TChecksum::Of(spec, "123456789") == spec.Check);
    FUZZ_CHECK((TChecksum::Of(spec, text) & ~spec.Mask()) == 0);
    if (spec.Kind != TChecksumSpec::TKind::Crc)
        return;
    FUZZ_CHECK((spec.Poly & 1) == 1 && (spec.Poly & ~spec.Mask()) == 0);
    FUZZ_CHECK((spec.Init & ~spec.Mask()) == 0 && (spec.XorOut & ~spec.Mask()) == 0);
    TChecksumSpec again;
    FUZZ_CHECK(TChecksumSpec::Parse(spec.Parameters() + ",check=" + spec.Hex(spec.Check), again, reason));
    FUZZ_CHECK(again.SameParameters(spec) && again.Check == spec.Check);
}
