#include "LoadHistory.h"

#include <algorithm>
#include <utility>

namespace {

bool SameOptions(const TCompareOptions& a, const TCompareOptions& b) {
    return a.Dump == b.Dump && a.Listing.Chars == b.Listing.Chars && a.Listing.Gaps == b.Listing.Gaps &&
           a.Listing.Squeeze == b.Listing.Squeeze;
}

int FirstRow(const TDecodeRun::TSelection& rows) {
    const auto row = std::find(rows.begin(), rows.end(), true);
    return row == rows.end() ? 0 : static_cast<int>(row - rows.begin()) + 1;
}

} // namespace

bool TLoadHistory::Load(const std::string& path, std::string text, bool whole, const std::string& time) {
    const bool sameFile = LoadedText != nullptr && path == Path;
    const bool changed = !sameFile || *LoadedText != text;
    if (!sameFile) {
        WholeText.reset();
        WholeBefore.reset();
    }
    if (changed) {
        LoadedAt = time;
        LoadedText = std::make_shared<const std::string>(std::move(text));
    }
    if (whole && (WholeText == nullptr || *WholeText != *LoadedText)) {
        WholeBefore = std::exchange(WholeText, LoadedText);
        WholeBeforeAt = std::exchange(WholeAt, LoadedAt);
    }
    ReplacedText = whole ? WholeBefore : nullptr;
    ReplacedAt = WholeBeforeAt;
    Path = path;
    return sameFile && changed;
}

bool TLoadHistory::Want(const TCompareOptions& options) {
    if (Compared.Before == ReplacedText && Compared.After == LoadedText &&
        SameOptions(Compared.Options, options))
        return false;
    Found = {};
    Compared = {ReplacedText, LoadedText, options};
    ChangesReady = ReplacedText == nullptr;
    return !ChangesReady;
}

bool TLoadHistory::Take(const TPair& pair, TLoadChanges changes) {
    if (pair.Before != Compared.Before || pair.After != Compared.After ||
        !SameOptions(pair.Options, Compared.Options))
        return false;
    Found = std::move(changes);
    ChangesReady = true;
    return true;
}

bool TLoadHistory::StartListing(const TDecodeRun::TSelection& rows, bool dump) {
    const bool again = ShownArea && rows == ShownRows && dump == ShownDump;
    Marked = 0;
    ShownRows = rows;
    ShownDump = dump;
    ShownArea = true;
    return std::exchange(MarkNext, false) || again;
}

void TLoadHistory::StartListingAround() {
    ShownArea = false;
    Marked = 0;
}

void TLoadHistory::MarkNextListing(bool on) {
    MarkNext = on;
}

void TLoadHistory::MarkListed(bool mark) {
    if (mark && ReplacedText != nullptr)
        Marked = ListedRow();
}

int TLoadHistory::ListedRow() const {
    return ShownArea ? FirstRow(ShownRows) : 0;
}

TLoadHistory::TStep TLoadHistory::Step(int direction, std::size_t line) const {
    if (!ChangesReady)
        return {};
    if (!Found.Known() || !Found.Any())
        return {ReplacedText == nullptr ? TStep::NoEarlierLoad : TStep::NothingChanged};
    if (Marked != 0) {
        const std::size_t at =
            direction > 0 ? Found.NextChange(Marked, line) : Found.PreviousChange(Marked, line);
        if (at != TLoadChanges::None)
            return {TStep::ToLine, at};
    }
    // The listed area, when a listing of it left its changes unmarked; else the next one that changed.
    const int listed = ListedRow();
    int row = direction > 0 ? Found.NextArea(listed)
                            : Found.PreviousArea(listed == 0 ? TDecodeRun::AreaCount + 1 : listed);
    if (Marked == 0 && listed != 0 && Found.Differs(listed))
        row = listed;
    if (row == 0)
        return {TStep::NoFurther};
    return {TStep::ToArea, TLoadChanges::None, row};
}

std::size_t TLoadHistory::StepInto(int row, int direction) const {
    const std::vector<std::size_t>& starts = Found.Starts(Marked);
    if (Marked != row || starts.empty())
        return TLoadChanges::None;
    return direction > 0 ? starts.front() : starts.back();
}

std::size_t TLoadHistory::ChangeNumber(std::size_t line) const {
    const std::vector<std::size_t>& starts = Found.Starts(Marked);
    return std::size_t(std::lower_bound(starts.begin(), starts.end(), line) - starts.begin()) + 1;
}
