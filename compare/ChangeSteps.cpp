#include "ChangeSteps.h"

#include <algorithm>
#include <utility>

void TChangeSteps::Add(bool differs, std::vector<std::size_t> starts) {
    Steps.push_back({differs, std::move(starts)});
}

bool TChangeSteps::Differs(int area) const {
    return area >= 0 && area < Areas() && Steps[static_cast<std::size_t>(area)].Differs;
}

const std::vector<std::size_t>& TChangeSteps::Starts(int area) const {
    static const std::vector<std::size_t> none;
    return area >= 0 && area < Areas() ? Steps[static_cast<std::size_t>(area)].Starts : none;
}

TChangeSteps::TPlace TChangeSteps::Next(const TPlace& from) const {
    const std::vector<std::size_t>& starts = Starts(from.Area);
    const auto next = std::upper_bound(starts.begin(), starts.end(), from.Line);
    if (next != starts.end())
        return {from.Area, *next};
    const int area = NextArea(from.Area);
    if (area < 0)
        return {};
    const std::vector<std::size_t>& first = Starts(area);
    return {area, first.empty() ? None : first.front()};
}

TChangeSteps::TPlace TChangeSteps::Previous(const TPlace& from) const {
    const std::vector<std::size_t>& starts = Starts(from.Area);
    const auto next = std::lower_bound(starts.begin(), starts.end(), from.Line);
    if (next != starts.begin())
        return {from.Area, *(next - 1)};
    const int area = PreviousArea(from.Area);
    if (area < 0)
        return {};
    const std::vector<std::size_t>& last = Starts(area);
    return {area, last.empty() ? None : last.back()};
}

int TChangeSteps::NextArea(int area) const {
    for (int next = std::max(area + 1, 0); next < Areas(); ++next)
        if (Steps[static_cast<std::size_t>(next)].Differs)
            return next;
    return -1;
}

int TChangeSteps::PreviousArea(int area) const {
    for (int previous = std::min(area - 1, Areas() - 1); previous >= 0; --previous)
        if (Steps[static_cast<std::size_t>(previous)].Differs)
            return previous;
    return -1;
}

std::size_t TChangeSteps::Number(const TPlace& place) const {
    const std::vector<std::size_t>& starts = Starts(place.Area);
    return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), place.Line) -
                                    starts.begin());
}

std::size_t TChangeSteps::Ordinal(const TPlace& place) const {
    std::size_t before = 0;
    for (int area = 0; area < place.Area && area < Areas(); ++area)
        before += Steps[static_cast<std::size_t>(area)].Starts.size();
    return before + Number(place);
}

std::size_t TChangeSteps::Total() const {
    std::size_t total = 0;
    for (const TArea& area : Steps)
        total += area.Starts.size();
    return total;
}
