#pragma once

#include <QString>

#include <cstdint>

// A count as the window writes it everywhere, in groups of three as the memo's notes: "65.536".
class TNumberText {
public:
    static QString Grouped(std::uint64_t value);
};
