/*
 * Checks TLoadHistory through sequences of calls. Load keeps the latest text and the one it
 * replaced, Want asks for their comparison, Wanted gives the pair to compare and Take accepts a
 * result only for that pair. The listing calls decide whether the changes are marked, and Step
 * then goes from change to change or on to another area. Texts, times and changes are made by
 * hand, so no file is read and no comparison is run.
 */
#include "LoadHistory.h"
#include "LoadChangesFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using LoadChangesFixture::Differing;
using LoadChangesFixture::Hunk;
using LoadChangesFixture::WithAreas;

// Row numbers count from 1. The step tests rely on their order: 2 comes before 15 and 15 before
// 21, which decides the area a step forward or back leads to.
constexpr int AdressTabelle = 2;
constexpr int UserTexte = 15;
constexpr int UserData = 21;

TDecodeRun::TSelection Rows(int row) {
    TDecodeRun::TSelection rows{};
    // The selection is indexed from 0, so row 15 sets element 14. A row of 0 would wrap to a huge
    // index.
    rows[std::size_t(row - 1)] = true;
    return rows;
}

// Whole is false for a load with a report.
struct TLoad {
    const char* Path;
    const char* Text;
    bool Whole;
    const char* Time;
};

// Which load the latest one replaces, after each load of a sequence.
TEST(LoadHistoryTest, KeepsTheLoadReplacedOnlyForTheSameFileBuiltWhole) {
    struct TCase {
        const char* What;
        std::vector<TLoad> Loads;
        const char* Replaced; // nullptr: none kept
        const char* ReplacedTime;
        const char* LoadedTime;
        bool Changed; // the latest load changed the same file's text
    };
    // A load with a report leaves no replaced load, yet the last whole build is remembered: after
    // 1 whole, 2 with a report and 3 whole, the replaced text is 1 from 10:00:00. Another file in
    // between ends that memory, so a, b, a keeps none. Loading the same whole text twice in a row
    // changes nothing, not even LoadedTime, which stays 10:00:05.
    const TCase cases[] = {
        {"the first load", {{"a.x19", "1", true, "10:00:00"}}, nullptr, "", "10:00:00", false},
        {"the text changed",
         {{"a.x19", "1", true, "10:00:00"}, {"a.x19", "2", true, "10:00:05"}},
         "1",
         "10:00:00",
         "10:00:05",
         true},
        {"the same text again keeps the one before",
         {{"a.x19", "1", true, "10:00:00"},
          {"a.x19", "2", true, "10:00:05"},
          {"a.x19", "2", true, "10:00:09"}},
         "1",
         "10:00:00",
         "10:00:05",
         false},
        {"another file",
         {{"a.x19", "1", true, "10:00:00"}, {"b.x19", "2", true, "10:00:05"}},
         nullptr,
         "",
         "10:00:05",
         false},
        {"a load with a report",
         {{"a.x19", "1", true, "10:00:00"}, {"a.x19", "2", false, "10:00:05"}},
         nullptr,
         "",
         "10:00:05",
         true},
        {"after a load with a report",
         {{"a.x19", "1", false, "10:00:00"}, {"a.x19", "2", true, "10:00:05"}},
         nullptr,
         "",
         "10:00:05",
         true},
        {"a load with a report between two whole builds",
         {{"a.x19", "1", true, "10:00:00"},
          {"a.x19", "2", false, "10:00:05"},
          {"a.x19", "3", true, "10:00:09"}},
         "1",
         "10:00:00",
         "10:00:09",
         true},
        {"the last whole build again after one with a report",
         {{"a.x19", "1", true, "10:00:00"},
          {"a.x19", "2", true, "10:00:05"},
          {"a.x19", "3", false, "10:00:07"},
          {"a.x19", "2", true, "10:00:09"}},
         "1",
         "10:00:00",
         "10:00:09",
         true},
        {"another file between",
         {{"a.x19", "1", true, "10:00:00"},
          {"b.x19", "2", true, "10:00:05"},
          {"a.x19", "3", true, "10:00:09"}},
         nullptr,
         "",
         "10:00:09",
         false},
    };
    for (const TCase& c : cases) {
        TLoadHistory history;
        bool changed = false;
        // Each load overwrites the answer, so only that of the last one is checked.
        for (const TLoad& load : c.Loads)
            changed = history.Load(load.Path, load.Text, load.Whole, load.Time);
        EXPECT_EQ(*history.Loaded(), c.Loads.back().Text) << c.What;
        // ReplacedTime is compared only where a load is kept; the empty strings of the other cases
        // are not looked at.
        if (c.Replaced == nullptr) {
            EXPECT_EQ(history.Replaced(), nullptr) << c.What;
        } else {
            // ASSERT, because the next line dereferences the pointer.
            ASSERT_NE(history.Replaced(), nullptr) << c.What;
            EXPECT_EQ(*history.Replaced(), c.Replaced) << c.What;
            EXPECT_EQ(history.ReplacedTime(), c.ReplacedTime) << c.What;
        }
        EXPECT_EQ(history.LoadedTime(), c.LoadedTime) << c.What;
        EXPECT_EQ(history.LoadedPath(), c.Loads.back().Path) << c.What;
        EXPECT_EQ(changed, c.Changed) << c.What;
    }
}

// A comparison is wanted once for two loads and options; a result of other loads or options is dropped.
TEST(LoadHistoryTest, TakesOnlyTheComparisonOfTheLoadsWanted) {
    TLoadHistory history;
    history.Load("a.x19", "1", true, "10:00:00");
    // One load has nothing to be compared with, so no comparison is wanted and none is waited for:
    // Ready is true at once.
    EXPECT_FALSE(history.Want({}));
    EXPECT_TRUE(history.Ready());
    history.Load("a.x19", "2", true, "10:00:05");
    TCompareOptions dump;
    dump.Dump = true;
    ASSERT_TRUE(history.Want(dump));
    EXPECT_FALSE(history.Ready());
    const TLoadHistory::TPair wanted = history.Wanted();
    // Compares the pointers, not the texts: the pair must name the very loads the history holds.
    EXPECT_EQ(wanted.Before, history.Replaced());
    EXPECT_EQ(wanted.After, history.Loaded());
    EXPECT_TRUE(wanted.Options.Dump);
    // The same pair with the same options is already wanted, so asking again must not start a
    // second comparison.
    EXPECT_FALSE(history.Want(dump));

    // The right loads with one option changed. The result is refused, and the history goes on
    // waiting for the one it wants.
    TLoadHistory::TPair other = wanted;
    other.Options.Listing.Chars = true;
    EXPECT_FALSE(history.Take(other, WithAreas({Differing(UserTexte)})));
    EXPECT_FALSE(history.Ready());

    // A load of a third text while the second was compared: its pair is wanted next.
    history.Load("a.x19", "3", true, "10:00:09");
    EXPECT_TRUE(history.Want(dump));
    // The late result of the first pair (1 and 2) is refused although its options fit, since 2 and
    // 3 are wanted now. The two results name different areas, so the checks below show which one
    // was kept.
    EXPECT_FALSE(history.Take(wanted, WithAreas({Differing(UserTexte)})));
    EXPECT_TRUE(history.Take(history.Wanted(), WithAreas({Differing(UserData)})));
    EXPECT_TRUE(history.Ready());
    EXPECT_TRUE(history.Changes().Differs(UserData));
    EXPECT_FALSE(history.Changes().Differs(UserTexte));
    // Other options: the changes known are not theirs.
    EXPECT_TRUE(history.Want({}));
    EXPECT_FALSE(history.Changes().Any());
}

// The same listing made again marks its changes, as does the one a step into another area makes; a
// listing of another area, or the dump around an address, does not.
TEST(LoadHistoryTest, MarksTheSameListingMadeAgain) {
    TLoadHistory history;
    EXPECT_FALSE(history.StartListing(Rows(UserTexte), false));
    // True means that this listing repeats the last one. Both the rows and the second argument
    // must match, as the next two calls show.
    EXPECT_TRUE(history.StartListing(Rows(UserTexte), false));
    EXPECT_FALSE(history.StartListing(Rows(UserTexte), true));
    EXPECT_FALSE(history.StartListing(Rows(UserData), true));
    // Holds for one listing only: UserTexte is accepted although UserData was listed before it,
    // and the UserData listing after that is refused again.
    history.MarkNextListing(true);
    EXPECT_TRUE(history.StartListing(Rows(UserTexte), false));
    EXPECT_FALSE(history.StartListing(Rows(UserData), false));
    // Sets the listed row to 0, so the UserData listing that follows counts as new although
    // UserData was also the last one before.
    history.StartListingAround();
    EXPECT_EQ(history.ListedRow(), 0);
    EXPECT_FALSE(history.StartListing(Rows(UserData), false));
    EXPECT_EQ(history.ListedRow(), UserData);

    // Marked only once a load to compare with is kept.
    history.Load("a.x19", "1", true, "10:00:00");
    history.MarkListed(true);
    EXPECT_EQ(history.MarkedRow(), 0);
    history.Load("a.x19", "2", true, "10:00:05");
    history.MarkListed(false);
    EXPECT_EQ(history.MarkedRow(), 0);
    history.MarkListed(true);
    EXPECT_EQ(history.MarkedRow(), UserData);
    // Starting a listing clears the mark even when it returns true; the row is marked again only
    // by the next MarkListed.
    EXPECT_TRUE(history.StartListing(Rows(UserData), false));
    EXPECT_EQ(history.MarkedRow(), 0);
}

// Two loads whose UserTexte changed three times (changes begin at lines 0, 2 and 4) and whose
// AdressTabelle and UserData changed too.
class LoadHistoryStep : public testing::Test {
protected:
    // The order matters: there is no pair to want before the second load, and Take accepts only a
    // pair that Want has asked for.
    void SetUp() override {
        History.Load("a.x19", "1", true, "10:00:00");
        History.Load("a.x19", "2", true, "10:00:05");
        ASSERT_TRUE(History.Want({}));
        ASSERT_TRUE(History.Take(History.Wanted(), WithAreas({Differing(AdressTabelle, {Hunk(1, " -+")}),
                                                              Differing(UserTexte, {Hunk(1, "-+ + -")}),
                                                              Differing(UserData, {Hunk(1, "+")})})));
    }
    // Lists the row as the window does, marking it when asked.
    void List(int row, bool markNext = false) {
        // Set on each call, false included, and before StartListing, which uses it. What
        // StartListing returns then decides the mark.
        History.MarkNextListing(markNext);
        History.MarkListed(History.StartListing(Rows(row), false));
    }

    TLoadHistory History;
};

TEST_F(LoadHistoryStep, GoesFromChangeToChangeAndOnIntoTheNextArea) {
    // Listed twice because the first listing of an area is not marked; the second repeats it and
    // is.
    List(UserTexte);
    List(UserTexte);
    ASSERT_EQ(History.MarkedRow(), UserTexte);
    struct TCase {
        int Direction;
        std::size_t Line;
        TLoadHistory::TStep::TKind Kind;
        std::size_t To;
        int Row;
    };
    // A step looks strictly past the given line: forward from 4 finds nothing more in UserTexte
    // and leads to UserData, while back from 3 finds 2. A step to an area gives no line, since
    // that area is not listed yet.
    const TCase cases[] = {
        {+1, 0, TLoadHistory::TStep::ToLine, 2, 0},
        {+1, 3, TLoadHistory::TStep::ToLine, 4, 0},
        {+1, 4, TLoadHistory::TStep::ToArea, TLoadChanges::None, UserData},
        {-1, 3, TLoadHistory::TStep::ToLine, 2, 0},
        {-1, 0, TLoadHistory::TStep::ToArea, TLoadChanges::None, AdressTabelle},
    };
    for (const TCase& c : cases) {
        const TLoadHistory::TStep step = History.Step(c.Direction, c.Line);
        EXPECT_EQ(step.Kind, c.Kind) << c.Direction << " from " << c.Line;
        EXPECT_EQ(step.Line, c.To) << c.Direction << " from " << c.Line;
        EXPECT_EQ(step.Row, c.Row) << c.Direction << " from " << c.Line;
    }
    // Changes are numbered from 1 in line order, so those at 0, 2 and 4 are 1, 2 and 3.
    EXPECT_EQ(History.ChangeNumber(0), 1U);
    EXPECT_EQ(History.ChangeNumber(4), 3U);
}

TEST_F(LoadHistoryStep, StepsIntoTheAreaItListsAtItsFirstOrLastChange) {
    List(UserData);
    EXPECT_EQ(History.MarkedRow(), 0);
    // The listed area first, while a listing of another area left its changes unmarked.
    const TLoadHistory::TStep listed = History.Step(-1, 0);
    EXPECT_EQ(listed.Kind, TLoadHistory::TStep::ToArea);
    EXPECT_EQ(listed.Row, UserData);
    List(UserTexte, true);
    EXPECT_EQ(History.MarkedRow(), UserTexte);
    // Going forward enters an area at its first change, going back at its last.
    EXPECT_EQ(History.StepInto(UserTexte, +1), 0U);
    EXPECT_EQ(History.StepInto(UserTexte, -1), 4U);
    // UserTexte is the area listed, so there is no line to give for UserData.
    EXPECT_EQ(History.StepInto(UserData, +1), TLoadChanges::None);
    List(UserData, true);
    // UserData is the last changed area and AdressTabelle the first. Stepping beyond either end
    // stops there and does not wrap around.
    EXPECT_EQ(History.Step(+1, 0).Kind, TLoadHistory::TStep::NoFurther);
    List(AdressTabelle, true);
    EXPECT_EQ(History.Step(-1, 1).Kind, TLoadHistory::TStep::NoFurther);
}

TEST(LoadHistoryTest, SaysWhyThereIsNoStep) {
    TLoadHistory history;
    history.Load("a.x19", "1", true, "10:00:00");
    history.Want({});
    // The reasons follow the state of the history: no second load yet, then a comparison wanted
    // but not taken, then one taken that has no differing areas.
    EXPECT_EQ(history.Step(+1, 0).Kind, TLoadHistory::TStep::NoEarlierLoad);
    history.Load("a.x19", "2", true, "10:00:05");
    history.Want({});
    EXPECT_EQ(history.Step(+1, 0).Kind, TLoadHistory::TStep::Searching);
    history.Take(history.Wanted(), WithAreas({}));
    EXPECT_EQ(history.Step(+1, 0).Kind, TLoadHistory::TStep::NothingChanged);
}

} // namespace
