/*
 * Asks for the module's file name with a buffer that doubles from MAX_PATH until it fits.
 */
#include "OwnExecutable.h"

#include "WideText.h"

#include <windows.h>

std::string TOwnExecutable::Path() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD count = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (count == 0)
            return {};
        // A path cut short gives the whole buffer size as its count.
        if (count < buffer.size()) {
            buffer.resize(count);
            return TWideText::ToUtf8(buffer);
        }
        buffer.resize(buffer.size() * 2);
    }
}
