/*
 * Checks how a list of changes is walked, counted and skipped through, using the four areas that
 * FourAreas builds afresh for each test. A place is an area and a line, and each question is asked
 * from places on, between and beyond the changes. An empty TPlace is the answer when there is no
 * further step.
 */
#include "ChangeSteps.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

using TPlace = TChangeSteps::TPlace;
constexpr std::size_t None = TChangeSteps::None;

// Area 0 changes at lines 2 and 5, area 1 differs with no line to step to, area 2 is alike, area 3 changes
// at its first line.
TChangeSteps FourAreas() {
    TChangeSteps steps;
    // The order of the calls gives each area its index, counted from 0.
    steps.Add(true, {2, 5});
    steps.Add(true, {});
    steps.Add(false, {});
    steps.Add(true, {0});
    return steps;
}

TEST(ChangeStepsTest, StepsWithinAnAreaThenIntoTheNextThatDiffers) {
    const TChangeSteps steps = FourAreas();
    struct TCase {
        const char* What;
        TPlace From;
        TPlace Next;
        TPlace Previous;
    };
    // Area 1 differs without a line, so it is one stop, {1, None}, from both directions: {0, 5}
    // steps on to it and {3, 0} back to it. Any place inside it leaves it: {1, 0} goes on to {3,
    // 0} or back to {0, 5}.
    const TCase cases[] = {
        {"before the first change", {0, 0}, {0, 2}, {}},
        {"on the first change", {0, 2}, {0, 5}, {}},
        {"between two changes", {0, 3}, {0, 5}, {0, 2}},
        {"on the last change: into an area without a line", {0, 5}, {1, None}, {0, 2}},
        {"past the area's last line", {0, None}, {1, None}, {0, 5}},
        {"in the area without a line", {1, 0}, {3, 0}, {0, 5}},
        {"in the alike area", {2, 7}, {3, 0}, {1, None}},
        {"on the last change of all", {3, 0}, {}, {1, None}},
        {"before the first area", {-1, None}, {0, 2}, {}},
        {"after the last area", {4, 0}, {}, {3, 0}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(steps.Next(c.From), c.Next) << c.What;
        EXPECT_EQ(steps.Previous(c.From), c.Previous) << c.What;
    }
}

TEST(ChangeStepsTest, CountsTheChangesWithinAnAreaAndAmongAll) {
    const TChangeSteps steps = FourAreas();
    struct TCase {
        TPlace At;
        std::size_t Number;
        std::size_t Ordinal;
    };
    // In area 3 the first change is number 1, but its ordinal is 2 + 0 + 1 = 3.
    const TCase cases[] = {
        {{0, 1}, 0, 0}, {{0, 2}, 1, 1}, {{0, 4}, 1, 1}, {{0, 5}, 2, 2}, {{1, 0}, 0, 2}, {{3, 0}, 1, 3},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(steps.Number(c.At), c.Number) << c.At.Area << ':' << c.At.Line;
        EXPECT_EQ(steps.Ordinal(c.At), c.Ordinal) << c.At.Area << ':' << c.At.Line;
    }
    EXPECT_EQ(steps.Total(), 3U);
    EXPECT_EQ(steps.Starts(1).size(), 0U);
    EXPECT_EQ(steps.Starts(9).size(), 0U);
}

TEST(ChangeStepsTest, FindsTheNextAndPreviousAreaThatDiffers) {
    const TChangeSteps steps = FourAreas();
    struct TCase {
        int Area;
        int Next;
        int Previous;
    };
    // Here -1 is both the place before the first area and the answer for none.
    const TCase cases[] = {{-1, 0, -1}, {0, 1, -1}, {1, 3, 0}, {2, 3, 1}, {3, -1, 1}, {4, -1, 3}};
    for (const TCase& c : cases) {
        EXPECT_EQ(steps.NextArea(c.Area), c.Next) << c.Area;
        EXPECT_EQ(steps.PreviousArea(c.Area), c.Previous) << c.Area;
    }
    EXPECT_EQ(TChangeSteps().Next({-1, None}), TPlace{});
}

} // namespace
