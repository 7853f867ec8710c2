/*
 * Answers queries on a version block held in memory. QueryValue and QueryText both rely on
 * FindPath, which starts at the root and has FindChild pick the node for each part of the path.
 * ReadNode decodes a single node and cuts its end to the limit it is given, so a shortened block
 * stays readable as far as it goes.
 */
#include "VersionBlock.h"

#include "Cp1252.h"
#include "LittleEndian.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t cbHeader = 6;
constexpr std::uint16_t TextType = 1;

std::size_t Align4(std::size_t pos) {
    return (pos + 3) & ~std::size_t{3};
}

} // namespace

TVersionBlock::TVersionBlock(std::vector<std::uint8_t> bytes) : Bytes(std::move(bytes)) {}

bool TVersionBlock::QueryValue(std::string_view path, std::vector<std::uint8_t>& value) const {
    TNode node;
    if (!FindPath(path, node))
        return false;
    value.assign(Bytes.begin() + static_cast<std::ptrdiff_t>(node.ValuePos),
                 Bytes.begin() + static_cast<std::ptrdiff_t>(node.ValuePos + node.cbValue));
    return true;
}

bool TVersionBlock::QueryText(std::string_view path, std::string& text) const {
    TNode node;
    if (!FindPath(path, node))
        return false;
    std::u16string units;
    for (std::size_t pos = node.ValuePos; pos + 2 <= node.ValuePos + node.cbValue && Unit(pos) != 0; pos += 2)
        units += Unit(pos);
    text = TCp1252::FromUtf16(units);
    return true;
}

bool TVersionBlock::ReadNode(std::size_t pos, std::size_t limit, TNode& node) const {
    if (pos + cbHeader > limit)
        return false;
    const std::uint16_t cbLength = TLittleEndian::U16(Bytes, pos);
    const std::uint16_t wValueLength = TLittleEndian::U16(Bytes, pos + 2);
    // A length of 0 would also keep FindChild at the same position forever.
    if (cbLength < cbHeader)
        return false;
    node.Pos = pos;
    node.DeclaredEnd = pos + cbLength;
    node.End = std::min(node.DeclaredEnd, limit);
    node.Key.clear();
    std::size_t keyPos = pos + cbHeader;
    for (; keyPos + 2 <= node.End && Unit(keyPos) != 0; keyPos += 2)
        node.Key += Unit(keyPos);
    if (keyPos + 2 > node.End)
        return false;
    node.ValuePos = std::min(Align4(keyPos + 2), node.End);
    // Text lengths count characters, so a stored 5 means 10 bytes.
    const std::size_t cbValue =
        TLittleEndian::U16(Bytes, pos + 4) == TextType ? 2 * wValueLength : wValueLength;
    node.cbValue = std::min(cbValue, node.End - node.ValuePos);
    // Uses the uncut value size: when the value was cut, this lies past End and ReadNode finds no
    // child there.
    node.ChildPos = Align4(node.ValuePos + cbValue);
    return true;
}

bool TVersionBlock::FindChild(const TNode& parent, std::string_view key, TNode& child) const {
    for (std::size_t pos = parent.ChildPos; ReadNode(pos, parent.End, child);
         pos = Align4(child.DeclaredEnd)) {
        if (TCp1252::EqualNoCase(TCp1252::FromUtf16(child.Key), key))
            return true;
    }
    return false;
}

bool TVersionBlock::FindPath(std::string_view path, TNode& node) const {
    if (!ReadNode(0, Bytes.size(), node))
        return false;
    // Runs of backslashes count as one, and a path without any key leaves the root as the result.
    while (!path.empty()) {
        const std::size_t start = path.find_first_not_of('\\');
        if (start == std::string_view::npos)
            break;
        path.remove_prefix(start);
        const std::size_t end = std::min(path.find('\\'), path.size());
        // A separate node, because FindChild still reads the parent while it fills the child.
        TNode child;
        if (!FindChild(node, path.substr(0, end), child))
            return false;
        node = std::move(child);
        path.remove_prefix(end);
    }
    // Only the node asked for must be whole; its parents may be cut. In a block of 700 bytes cut
    // to 512, a child ending at 300 is found but the root is not.
    return node.DeclaredEnd <= Bytes.size();
}

char16_t TVersionBlock::Unit(std::size_t pos) const {
    return TLittleEndian::U16(Bytes, pos);
}
