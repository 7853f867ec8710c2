#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The version resource of a file as the system reads it: on Windows its string table,
// elsewhere none (the system keeps no version resources there).
class TVersionResource {
public:
    // The texts of keys in the string table that the block's first translation entry names,
    // each empty where the table has no such key or it does not end within the block's first
    // cbMax bytes. False when the file has no version resource or no translation entry.
    static bool Read(const std::string& path, std::size_t cbMax, const std::vector<std::string>& keys,
                     std::vector<std::u16string>& texts);
};
