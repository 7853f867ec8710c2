#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The Windows-1252 code page: its mapping to UTF-16 and its case folding.
class TCp1252 {
public:
    static constexpr char16_t ToUnicode(unsigned char c) {
        if (c < 0x80 || c >= 0xA0)
            return c;
        return High[c - 0x80];
    }

    // How a listing shows the byte: a C0 control as its Unicode control picture (U+2400 + c),
    // DEL as U+2421, the five unassigned codes (C1 controls in Unicode, some of which
    // terminals obey, such as 0x9D, the start of an operating system command) as the
    // replacement character U+FFFD, every other byte as its character. No control reaches
    // a screen or terminal.
    static constexpr char16_t ToShown(unsigned char c) {
        if (c < 0x20)
            return static_cast<char16_t>(0x2400 + c);
        if (c == 0x7F)
            return 0x2421;
        return IsUndefined(c) ? 0xFFFD : ToUnicode(c);
    }

    // One of the five codes that the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
    static constexpr bool IsUndefined(unsigned char c) {
        const char16_t u = ToUnicode(c);
        return u >= 0x80 && u < 0xA0;
    }

    // '?' for a code unit that the code page cannot show.
    static char FromUnicode(char16_t u);
    static std::string FromUtf16(std::u16string_view text);

    // The lower-case form of a letter, any other character unchanged.
    static unsigned char Fold(unsigned char c);
    static bool EqualNoCase(std::string_view a, std::string_view b);

private:
    // 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to the C1 controls of the same value, as Windows does.
    static constexpr char16_t High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
};
