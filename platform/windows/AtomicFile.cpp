#include "AtomicFile.h"

#include "WideText.h"

#include <windows.h>

namespace {

// NAME.PID-N.tmp beside the file, NAME shortened where the whole would pass the 255
// characters a name may have.
std::wstring TemporaryName(const std::wstring& path, int attempt) {
    constexpr std::size_t Longest = 255;
    const std::size_t slash = path.find_last_of(L"\\/:");
    const std::size_t start = slash == std::wstring::npos ? 0 : slash + 1;
    const std::wstring suffix =
        L"." + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(attempt) + L".tmp";
    std::wstring name = path.substr(start);
    if (name.size() + suffix.size() > Longest)
        name.resize(Longest - suffix.size());
    return path.substr(0, start) + name + suffix;
}

HANDLE CreateTemporary(const std::wstring& path, std::wstring& tempPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = TemporaryName(path, attempt);
        const HANDLE file = CreateFileW(TWideText::LongPath(tempPath).c_str(), GENERIC_WRITE | DELETE, 0,
                                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE file, std::string_view text) {
    while (!text.empty()) {
        // WriteFile counts in 32 bits, so a larger text goes in pieces of at most 1 GiB: 2.5 GiB
        // takes at least three calls.
        const DWORD chunk = text.size() < (1u << 30) ? static_cast<DWORD>(text.size()) : (1u << 30);
        DWORD written = 0;
        if (!WriteFile(file, text.data(), chunk, &written, nullptr) || written == 0)
            return false;
        text.remove_prefix(written);
    }
    return true;
}

// Whether the file goes when its handle closes: set while it is written, so that a
// program ended by Ctrl-C or killed leaves no temporary file; cleared before the move.
bool SetDeleteOnClose(HANDLE file, bool remove) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = remove ? TRUE : FALSE;
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

} // namespace

bool TAtomicFile::Replace(const std::string& path, std::string_view text) {
    bool ok = false;
    const std::wstring target = TWideText::FromUtf8(path, ok);
    if (!ok || target.empty())
        return false;
    std::wstring tempPath;
    const HANDLE file = CreateTemporary(target, tempPath);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool pending = SetDeleteOnClose(file, true);
    ok = WriteAll(file, text) && FlushFileBuffers(file) && (!pending || SetDeleteOnClose(file, false));
    ok = CloseHandle(file) && ok;
    // std::rename does not replace an existing file here; the write-through
    // returns only once the move is on the disk.
    ok = ok && MoveFileExW(TWideText::LongPath(tempPath).c_str(), TWideText::LongPath(target).c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok)
        DeleteFileW(TWideText::LongPath(tempPath).c_str());
    return ok;
}
