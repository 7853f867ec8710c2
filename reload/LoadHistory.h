#pragma once

#include "CompareOptions.h"
#include "DecodeRun.h"
#include "LoadChanges.h"

#include <cstddef>
#include <memory>
#include <string>

// The loads of the window's file and what changed between the latest two. A load built whole keeps the
// latest other text of the same file built whole as the one it replaces: a load with a report or of a
// file still being written marks no changes and is never what a later load is compared with. A load of
// the same text keeps the one before, so that what changed stays known until the file changes again. The two
// are compared elsewhere (off the window's thread): the history says when a comparison is wanted and keeps
// its result while that is still of the loads and options wanted. It knows which area the listing marks and
// where F6 / Shift+F6 go.
//
//   history.StartListing(rows, dump);      // true: the same listing again, it marks its changes
//   history.Load(path, text, whole, "10:15:02");
//   if (history.Want(options)) ... compare history.Wanted() aside, then history.Take(pair, changes)
class TLoadHistory {
public:
    using TText = std::shared_ptr<const std::string>;

    // Two loads and the options a comparison of them is made with.
    struct TPair {
        TText Before;
        TText After;
        TCompareOptions Options;
    };

    // Where a step from change to change goes.
    struct TStep {
        enum TKind {
            Searching,      // the comparison is not done yet
            NoEarlierLoad,  // no load to compare with
            NothingChanged, // the two loads list alike
            ToLine,         // a change of the listed area: Line
            ToArea,         // list Row, marking its changes, then its first (last) change
            NoFurther,      // no change beyond this one
        };
        TKind Kind = Searching;
        std::size_t Line = TLoadChanges::None;
        int Row = 0;
    };

    // A load of the path with its text, built whole or not, at a time as the window shows it. True when it
    // changed the text of the same file: whatever shows that file compares again.
    bool Load(const std::string& path, std::string text, bool whole, const std::string& time);
    // The listing is made with these options: true when the changes known are not of them and of the two
    // loads kept, and a comparison of Wanted() is to be made.
    bool Want(const TCompareOptions& options);
    const TPair& Wanted() const { return Compared; }
    // A comparison's result, kept when it is still of the loads and options wanted.
    bool Take(const TPair& pair, TLoadChanges changes);
    // The changes of the two loads kept are known: compared, or nothing to compare.
    bool Ready() const { return ChangesReady; }
    const TLoadChanges& Changes() const { return Found; }

    const TText& Loaded() const { return LoadedText; }
    const TText& Replaced() const { return ReplacedText; }
    const std::string& LoadedTime() const { return LoadedAt; }
    const std::string& ReplacedTime() const { return ReplacedAt; }
    const std::string& LoadedPath() const { return Path; }

    // A listing of the rows is being made: true when it is to mark its changes once loaded (the same
    // listing again, or the one a step into another area made).
    bool StartListing(const TDecodeRun::TSelection& rows, bool dump);
    // The dump around an address: it marks nothing.
    void StartListingAround();
    // The next listing marks its changes although another area is listed (a step into the next area); off
    // again when the step listed nothing.
    void MarkNextListing(bool on);
    // The listing made marks the changes of its row, once a load to compare with is kept.
    void MarkListed(bool mark);
    // The row whose changes the listing marks; 0 for none.
    int MarkedRow() const { return Marked; }
    // The row listed; 0 for the dump around an address or before the first listing.
    int ListedRow() const;

    // From the line of the listing (0-based) to the next (direction > 0) or previous change: within the
    // marked area first, then on into the next (previous) area that changed.
    TStep Step(int direction, std::size_t line) const;
    // The first (direction > 0) or last change of the area a step listed; None when it marks none.
    std::size_t StepInto(int row, int direction) const;
    // Which change of the marked area begins at the line, counted from 1.
    std::size_t ChangeNumber(std::size_t line) const;

private:
    TText LoadedText;
    TText ReplacedText;
    std::string Path;
    TText WholeText;   // the latest load built whole
    TText WholeBefore; // the text built whole before it
    std::string WholeAt;
    std::string WholeBeforeAt;
    std::string LoadedAt;
    std::string ReplacedAt;
    TPair Compared;
    TLoadChanges Found;
    bool ChangesReady = false;
    int Marked = 0;
    // The rows and dump flag of the listing, to know the same listing made again.
    TDecodeRun::TSelection ShownRows{};
    bool ShownDump = false;
    bool ShownArea = false;
    bool MarkNext = false;
};
