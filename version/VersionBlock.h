#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A version block in the layout of a Windows version resource: a tree of
// nodes, each a 16-bit length, a 16-bit value length (in characters for a text
// value, in bytes otherwise), a 16-bit type (1 text, 0 binary), a UTF-16 key
// with its NUL, the value and the children, each of these starting on a
// 32-bit boundary.
//
//   TVersionBlock block(bytes);
//   block.QueryValue("\\VarFileInfo\\Translation", value);
//   block.QueryText("\\StringFileInfo\\040704E4\\FileVersion", text);
//
// A path is the keys from the root's children down, each after a backslash,
// matched without regard to case; "\" alone is the root. A block that was cut
// short keeps what lies wholly inside it: a node is found only when it ends
// inside the block.
class TVersionBlock {
public:
    explicit TVersionBlock(std::vector<std::uint8_t> bytes);

    bool QueryValue(std::string_view path, std::vector<std::uint8_t>& value) const;
    // The value's text up to its NUL, in Windows-1252.
    bool QueryText(std::string_view path, std::string& text) const;

private:
    struct TNode {
        std::size_t Pos = 0;
        std::size_t End = 0; // the node's end, cut to its parent's end
        std::size_t DeclaredEnd = 0;
        std::size_t ValuePos = 0;
        std::size_t cbValue = 0;
        std::size_t ChildPos = 0;
        std::u16string Key;
    };

    bool ReadNode(std::size_t pos, std::size_t limit, TNode& node) const;
    bool FindChild(const TNode& parent, std::string_view key, TNode& child) const;
    bool FindPath(std::string_view path, TNode& node) const;
    char16_t Unit(std::size_t pos) const;

    std::vector<std::uint8_t> Bytes;
};
