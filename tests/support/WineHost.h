#pragma once

#include <string>

// Whether a Windows test runs under wine, and the Linux side of a path there:
// the tests that check a PDF with poppler's tools start them on the Linux side.
class TWineHost {
public:
    static bool Present();
    // The Linux path of a Windows path (UTF-8 both); empty when not under wine.
    static std::string UnixPath(const std::string& windowsPath);

    // Why a check of pixel widths does not run under wine: its stand-in for the
    // Windows UI font is wider than Windows' own.
    static constexpr const char* WiderUiFont =
        "wine's stand-in for the Windows UI font is wider than Windows' own; the widths are checked on Linux";
};
