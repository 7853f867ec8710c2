#pragma once

#include <cstddef>
#include <limits>
#include <vector>

// The changes of a comparison in their order, area by area and within an area by line, and a step from a
// place to the next or previous one. Both windows step through them this way: the compare window through
// the lines of its unified text, the main window (F6) through the listed area's new listing and on into the
// next area that changed. An area may differ without a change to step to (its bytes changed, its lines
// read alike): a step into it lands on the area with no line.
//
//   TChangeSteps steps;
//   steps.Add(true, {4, 9});      // area 0: changes begin at lines 4 and 9
//   steps.Add(false, {});         // area 1: alike
//   steps.Next({0, 4});           // {0, 9}
//   steps.Previous({1, 0});       // {0, 9}: the last change of the area before
class TChangeSteps {
public:
    static constexpr std::size_t None = std::numeric_limits<std::size_t>::max();

    // An area by its index (-1 stands before the first area, Areas() after the last) and a line of it;
    // Line None is past the area's last line.
    struct TPlace {
        int Area = -1;
        std::size_t Line = None;
        bool operator==(const TPlace&) const = default;
    };

    // The next area, in order: whether it differs, and where each of its changes begins (ascending).
    void Add(bool differs, std::vector<std::size_t> starts);

    int Areas() const { return static_cast<int>(Steps.size()); }
    bool Differs(int area) const;
    const std::vector<std::size_t>& Starts(int area) const;

    // The first change after the place within its area; else the first area after it that differs, with
    // its first change (None where it has none). Area -1 when there is none.
    TPlace Next(const TPlace& from) const;
    // The last change before the place within its area; else the last area before it that differs, with
    // its last change.
    TPlace Previous(const TPlace& from) const;
    // The first area after / the last one before the given one that differs; -1 for none.
    int NextArea(int area) const;
    int PreviousArea(int area) const;

    // Which change of its area begins at or before the place, counted from 1 (0 before the first).
    std::size_t Number(const TPlace& place) const;
    // The same among the changes of every area.
    std::size_t Ordinal(const TPlace& place) const;
    std::size_t Total() const;

private:
    struct TArea {
        bool Differs = false;
        std::vector<std::size_t> Starts;
    };

    std::vector<TArea> Steps;
};
