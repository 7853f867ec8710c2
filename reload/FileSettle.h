#pragma once

#include <chrono>
#include <cstdint>

// When a file that a compiler rewrites is ready to be read again: it has changed
// since the listing was built from it and then kept its size, time and file
// for the settle time. The caller looks at the file (without opening it) whenever a watch
// or a poll says it may have changed, and says how the build went.
//
//   TFileSettle settle(std::chrono::milliseconds(300));
//   settle.Loaded(state);                           // the listing was built from this
//   switch (settle.Look(stateNow, now)) { case TFileSettle::Settled: ... build; settle.Built(ok) }
class TFileSettle {
public:
    using TClock = std::chrono::steady_clock;

    struct TState {
        bool Exists = false;
        std::uint64_t Size = 0;
        std::int64_t Modified = 0; // any unit, as long as it is the same each time
        // Which file the name reaches (FileIdentity.h): a file renamed over it with the same
        // size within one step of the file system's clock is still another file.
        std::uint64_t File = 0;
        bool operator==(const TState&) const = default;
    };

    enum TVerdict {
        Unchanged, // as it was loaded, or as a build that failed left it
        Changing,  // changed, not yet for the settle time still
        Settled,   // ready to be built
        Gone,      // missing for the settle time; said once until the file comes back
    };

    explicit TFileSettle(TClock::duration settleTime) : SettleTime(settleTime) {}

    void Loaded(const TState& state);
    TVerdict Look(const TState& state, TClock::time_point now);
    // After a Settled verdict: a build that failed is not tried again until the file changes once more.
    void Built(bool ok);
    // Still changing: the caller should look again this long after the latest change.
    TClock::duration SettleTimeLeft(TClock::time_point now) const;

private:
    TClock::duration SettleTime;
    TState LoadedState;
    TState Seen;
    TClock::time_point SeenSince{};
    bool Reported = false; // the verdict for Seen was given
};
