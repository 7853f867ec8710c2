/*
 * Compares each look at the file with the one before and restarts the settle clock on a
 * difference, so that Settled or Gone is said once per state seen.
 */
#include "FileSettle.h"

void TFileSettle::Loaded(const TState& state) {
    LoadedState = state;
    Seen = state;
    Reported = true;
}

TFileSettle::TVerdict TFileSettle::Look(const TState& state, TClock::time_point now) {
    if (!(state == Seen)) {
        Seen = state;
        SeenSince = now;
        Reported = false;
    }
    // A file back in exactly its loaded state needs no build.
    if (Reported || (Seen == LoadedState && Seen.Exists))
        return Unchanged;
    if (now - SeenSince < SettleTime)
        return Changing;
    Reported = true;
    return Seen.Exists ? Settled : Gone;
}

void TFileSettle::Built(bool ok) {
    if (ok)
        LoadedState = Seen;
}

TFileSettle::TClock::duration TFileSettle::SettleTimeLeft(TClock::time_point now) const {
    const TClock::duration passed = now - SeenSince;
    return passed < SettleTime ? SettleTime - passed : TClock::duration::zero();
}
