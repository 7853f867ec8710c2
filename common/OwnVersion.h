/*
 * Holds the data of a version block as compile-time constants and passes it to
 * TVersionBlockBuilder, which makes the block from it. The four version numbers and the two
 * version strings come from separate macros, so they agree only while those macros name the same
 * version.
 */
#pragma once

#include "ProjectVersion.h"
#include "VersionBlockBuilder.h"

#include <array>
#include <cstdint>

// What the version block of our own executables says.
struct TOwnVersion {
    static constexpr std::array<std::uint16_t, 4> Version = {
        DISASSEMBLER_VERSION_MAJOR, DISASSEMBLER_VERSION_MINOR, DISASSEMBLER_VERSION_PATCH,
        DISASSEMBLER_VERSION_TWEAK};
    static constexpr std::uint16_t wLanguage = 0x0407; // German
    static constexpr std::uint16_t wCodePage = 0x04E4; // Windows-1252
    // The array size has to follow the entries: a smaller number does not compile, a larger one
    // leaves value-initialised entries at the end.
    static constexpr std::array<TVersionBlockBuilder::TString, 10> Strings = {{
        {"CompanyName", "KD358vano"},
        {"FileDescription", "Disassembler"},
        {"FileVersion", DISASSEMBLER_VERSION},
        {"InternalName", "Disassembler"},
        {"LegalCopyright", "KD358vano"},
        {"OriginalFilename", "Disassembler"},
        {"ProductName", "Disassembler"},
        {"ProductVersion", DISASSEMBLER_VERSION},
        {"Comments", "Listings of the KD358 user software"},
        {"LegalTrademarks", "KD358vano"},
    }};

    static constexpr TVersionBlockBuilder Block() {
        return TVersionBlockBuilder::Make(Version, wLanguage, wCodePage, Strings);
    }
};
