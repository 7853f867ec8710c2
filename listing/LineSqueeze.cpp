/*
 * Delays each repeated line by one step, so that a run's last line is still at hand when the run
 * ends. Add compares with First, keeps the newest alike line in Held and counts the one it
 * displaces. A line that doesn't fit goes through CloseRun, which writes the summary and clears
 * the run. Without Finish, a held line and its count never reach the memo.
 */
#include "LineSqueeze.h"

#include "LineFormat.h"
#include "ListingIndex.h"

#include <algorithm>

namespace {

constexpr std::size_t AddressDigits = 6;

// "1,234,567"
std::string Grouped(std::uint32_t value) {
    std::string digits;
    LineFormat::AppendDec(digits, value, 1);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 3063 gets it before the
        // second digit.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

// Where the entry number of a bus table line ("020A02 Adresse-0000: ...") lies: [begin, end).
bool EntryNumber(std::string_view line, std::size_t& begin, std::size_t& end) {
    // Needs at least seven characters; Alike calls this only after IsAddressLine has accepted the
    // line.
    if (line[AddressDigits] != ' ')
        return false;
    const std::size_t dash = line.find('-', AddressDigits);
    const std::size_t colon = line.find(':', AddressDigits);
    if (dash == std::string_view::npos || colon == std::string_view::npos || dash + 1 >= colon)
        return false;
    begin = dash + 1;
    end = colon;
    return std::all_of(line.begin() + static_cast<std::ptrdiff_t>(begin),
                       line.begin() + static_cast<std::ptrdiff_t>(end),
                       [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

TLineSqueeze::TLineSqueeze(TMemo* memo) : Memo(memo) {}

bool TLineSqueeze::IsAddressLine(std::string_view line) {
    std::uint32_t address = 0;
    return TListingIndex::LineAddress(line, address);
}

bool TLineSqueeze::Alike(std::string_view a, std::string_view b) {
    if (a.size() != b.size() || !IsAddressLine(a) || !IsAddressLine(b))
        return false;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t otherBegin = 0;
    std::size_t otherEnd = 0;
    // For "020A02 Adresse-0000: 0x1234" and "020A04 Adresse-0001: 0x1234" only " Adresse-" and ":
    // 0x1234" are compared.
    if (EntryNumber(a, begin, end) && EntryNumber(b, otherBegin, otherEnd) && begin == otherBegin &&
        end == otherEnd)
        return a.substr(AddressDigits, begin - AddressDigits) ==
                   b.substr(AddressDigits, begin - AddressDigits) &&
               a.substr(end) == b.substr(end);
    return a.substr(AddressDigits) == b.substr(AddressDigits);
}

void TLineSqueeze::Write(std::string_view line) {
    if (Memo != nullptr)
        Memo->Append(line);
}

void TLineSqueeze::Add(std::string_view line) {
    if (!First.empty() && Alike(First, line)) {
        if (Holding) {
            ++Collapsed;
            // The address must be taken before Held is overwritten.
            CollapsedAddress.assign(Held, 0, AddressDigits);
        }
        Held.assign(line);
        Holding = true;
        return;
    }
    CloseRun(!IsAddressLine(line));
    Write(line);
    if (IsAddressLine(line))
        First.assign(line);
}

void TLineSqueeze::Finish() {
    CloseRun(true);
}

// At an area's end the held line is written as it is; otherwise it is one more line of the run.
void TLineSqueeze::CloseRun(bool areaEnds) {
    // Of five alike lines, one is written, three are collapsed and one is held. An area's end
    // gives "* 3 more" and the fifth line; another address line gives "* 4 more" alone.
    if (Holding && !areaEnds) {
        ++Collapsed;
        CollapsedAddress.assign(Held, 0, AddressDigits);
    }
    if (Collapsed > 0)
        Write("* " + Grouped(Collapsed) + " more alike up to " + CollapsedAddress);
    if (Holding && areaEnds)
        Write(Held);
    First.clear();
    Holding = false;
    Collapsed = 0;
}
