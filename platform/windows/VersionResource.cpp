#include "VersionResource.h"

#include "WideText.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>

namespace {

// The value the query names, where it lies wholly within the first cbMax bytes of the block.
bool Query(const std::vector<unsigned char>& block, std::size_t cbMax, const std::wstring& query,
           const void*& value, UINT& units, UINT unitSize) {
    void* found = nullptr;
    if (!VerQueryValueW(block.data(), query.c_str(), &found, &units) || found == nullptr)
        return false;
    value = found;
    const auto* at = static_cast<const unsigned char*>(found);
    const std::size_t end = std::min(cbMax, block.size());
    return at >= block.data() &&
           static_cast<std::size_t>(at - block.data()) + std::size_t{units} * unitSize <= end;
}

} // namespace

bool TVersionResource::Read(const std::string& path, std::size_t cbMax, const std::vector<std::string>& keys,
                            std::vector<std::u16string>& texts) {
    bool ok = false;
    const std::wstring name = TWideText::LongPath(TWideText::FromUtf8(path, ok));
    DWORD handle = 0;
    const DWORD size = ok ? GetFileVersionInfoSizeW(name.c_str(), &handle) : 0;
    if (size == 0)
        return false;
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(name.c_str(), 0, size, block.data()))
        return false;
    const void* translation = nullptr;
    UINT cbTranslation = 0;
    if (!Query(block, cbMax, L"\\VarFileInfo\\Translation", translation, cbTranslation, 1) ||
        cbTranslation < 4)
        return false;
    const auto* ids = static_cast<const WORD*>(translation);
    wchar_t table[16];
    std::swprintf(table, 16, L"%04X%04X", ids[0], ids[1]);
    texts.assign(keys.size(), {});
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::wstring query = L"\\StringFileInfo\\" + std::wstring(table) + L"\\" +
                                   std::wstring(keys[i].begin(), keys[i].end());
        const void* text = nullptr;
        UINT units = 0;
        if (Query(block, cbMax, query, text, units, sizeof(wchar_t))) {
            const auto* chars = static_cast<const char16_t*>(text);
            texts[i].assign(chars, std::find(chars, chars + units, u'\0'));
        }
    }
    return true;
}
