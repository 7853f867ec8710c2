/*
 * Gathers the version numbers, language, code page and texts of our executables as compile-time
 * constants, which Block hands to the builder.
 */
#pragma once

#include "OwnVersionText.h"
#include "ProjectVersion.h"
#include "VersionBlockBuilder.h"

#include <array>
#include <cstdint>

// What the version block of our own executables says.
struct TOwnVersion {
    static constexpr std::array<std::uint16_t, 4> Version = {
        DISASSEMBLER_VERSION_MAJOR, DISASSEMBLER_VERSION_MINOR, DISASSEMBLER_VERSION_PATCH,
        DISASSEMBLER_VERSION_TWEAK};
    // Together with the code page this names the string table, here 040704E4, and it is stored
    // again in the translation entry.
    static constexpr std::uint16_t wLanguage = 0x0407; // German
    static constexpr std::uint16_t wCodePage = 0x04E4; // Windows-1252
    // The count must match the entries: spare ones would hold null pointers, which the builder
    // reads through.
    static constexpr std::array<TVersionBlockBuilder::TString, 10> Strings = {{
        {"CompanyName", OWN_VERSION_COMPANY},
        {"FileDescription", OWN_VERSION_NAME},
        {"FileVersion", DISASSEMBLER_VERSION},
        {"InternalName", OWN_VERSION_NAME},
        {"LegalCopyright", OWN_VERSION_COMPANY},
        {"OriginalFilename", OWN_VERSION_NAME},
        {"ProductName", OWN_VERSION_NAME},
        {"ProductVersion", DISASSEMBLER_VERSION},
        {"Comments", OWN_VERSION_COMMENTS},
        {"LegalTrademarks", OWN_VERSION_COMPANY},
    }};

    static constexpr TVersionBlockBuilder Block() {
        return TVersionBlockBuilder::Make(Version, wLanguage, wCodePage, Strings);
    }
};
