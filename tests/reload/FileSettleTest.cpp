/*
 * Drives TFileSettle with made-up times instead of a real clock or file. Each case is a list of
 * looks, run in order on one object, and gives the time, the file state seen and the verdict
 * expected. Loaded comes first and sets the state that later looks are held against; Built follows
 * a Settled verdict and tells whether the build worked. A second test checks the wait that
 * remains.
 */
#include "FileSettle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Built stays at -1 in steps that report no build, and the loop then leaves the object untold.
struct TStep {
    int At; // milliseconds
    TFileSettle::TState State;
    TFileSettle::TVerdict Expected;
    int Built = -1; // 0 or 1: the build after a Settled verdict failed or worked
};

constexpr TFileSettle::TState Old{true, 100, 1};
// New and Mended below differ in the third value alone, so going from one to the other shows that
// this value is enough to count as a change.
constexpr TFileSettle::TState Half{true, 40, 2};
constexpr TFileSettle::TState New{true, 120, 3};
constexpr TFileSettle::TState Mended{true, 120, 4};
constexpr TFileSettle::TState Missing{};

struct TCase {
    const char* Name;
    std::vector<TStep> Steps;
};

// Each case starts with the listing built from Old at time 0; the settle time is 300 ms.
TEST(FileSettle, RewritesSettleOnceAndOnlyAfterTheSettleTime) {
    // The settle time runs from the last change seen. In slow chunks New first shows at 250, so
    // 500 (250 ms later) is still Changing and 550 (exactly 300 ms later) is Settled.
    const TCase cases[] = {
        {"nothing changes", {{100, Old, TFileSettle::Unchanged}, {5000, Old, TFileSettle::Unchanged}}},
        {"in place in slow chunks",
         {{0, Half, TFileSettle::Changing},
          {200, Half, TFileSettle::Changing},
          {250, New, TFileSettle::Changing},
          {500, New, TFileSettle::Changing},
          {550, New, TFileSettle::Settled, 1},
          {600, New, TFileSettle::Unchanged},
          {9000, New, TFileSettle::Unchanged}}},
        {"deleted and made again",
         {{0, Missing, TFileSettle::Changing},
          {50, New, TFileSettle::Changing},
          {400, New, TFileSettle::Settled, 1}}},
        {"truncated, then written again",
         {{0, {true, 0, 2}, TFileSettle::Changing},
          {100, New, TFileSettle::Changing},
          {399, New, TFileSettle::Changing},
          {400, New, TFileSettle::Settled, 1}}},
        {"removed for good: said once",
         {{0, Missing, TFileSettle::Changing},
          {300, Missing, TFileSettle::Gone},
          {600, Missing, TFileSettle::Unchanged},
          {5000, Missing, TFileSettle::Unchanged}}},
        {"removed, then back",
         {{0, Missing, TFileSettle::Changing},
          {300, Missing, TFileSettle::Gone},
          {1000, New, TFileSettle::Changing},
          {1300, New, TFileSettle::Settled, 1}}},
        {"a broken build is not tried again until the file is mended",
         {{0, New, TFileSettle::Changing},
          {300, New, TFileSettle::Settled, 0},
          {400, New, TFileSettle::Unchanged},
          {2000, New, TFileSettle::Unchanged},
          {2100, Mended, TFileSettle::Changing},
          {2400, Mended, TFileSettle::Settled, 1}}},
        {"renamed over with the same size within one step of the file system's clock",
         {{0, {true, 100, 1, 7}, TFileSettle::Changing}, {300, {true, 100, 1, 7}, TFileSettle::Settled, 1}}},
        {"back to the loaded file after a failed build",
         {{0, New, TFileSettle::Changing},
          {300, New, TFileSettle::Settled, 0},
          {500, Old, TFileSettle::Unchanged},
          {900, Old, TFileSettle::Unchanged}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new object for each case, so no loaded state or failed build carries over.
        TFileSettle settle(300ms);
        const TFileSettle::TClock::time_point start{};
        settle.Loaded(Old);
        for (const TStep& step : c.Steps) {
            EXPECT_EQ(settle.Look(step.State, start + std::chrono::milliseconds(step.At)), step.Expected)
                << "at " << step.At << " ms";
            // Must come before the next look: after 1 the same state is Unchanged because it is
            // now the loaded one, after 0 because it has already been tried.
            if (step.Built >= 0)
                settle.Built(step.Built == 1);
        }
    }
}

TEST(FileSettle, SaysHowLongToWaitForTheSettleTime) {
    TFileSettle settle(300ms);
    const TFileSettle::TClock::time_point start{};
    settle.Loaded(Old);
    ASSERT_EQ(settle.Look(New, start + 1000ms), TFileSettle::Changing);
    // New was first seen at 1000, so it settles at 1300: 200 ms are left at 1100. At 1400 that
    // moment is past, and the answer is 0, not -100.
    EXPECT_EQ(settle.SettleTimeLeft(start + 1100ms), 200ms);
    EXPECT_EQ(settle.SettleTimeLeft(start + 1400ms), 0ms);
}

} // namespace
