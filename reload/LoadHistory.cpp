/*
 * Keeps the texts of the loads as shared pointers and decides from them what is compared, which
 * listing carries marks and where a step goes. Load picks the pair, Want records it as the
 * comparison wanted, and Take accepts only a result for that pair. The calls around a listing set
 * the marked row, from which the steps start. Rows count from 1 with 0 for none, while the areas
 * of the steps count from 0.
 */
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
    // Whole loads of A, B and B again leave B replacing A, since the repeat is skipped here. A
    // load not built whole changes neither text.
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
    // Pointers are compared, not texts: Load keeps the pointer while the text of the same file is
    // unchanged, so the pair can still match after such a reload.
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
    // The exchange stands first so that this listing uses up the request even when it is the same
    // one again.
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

// Within the marked area from the line on; else from beside the listed area, so that it is the first one
// stepped into when its listing left its changes unmarked; else from beside the whole table.
TLoadHistory::TStep TLoadHistory::Step(int direction, std::size_t line) const {
    if (!ChangesReady)
        return {};
    if (!Found.Known() || !Found.Any())
        return {ReplacedText == nullptr ? TStep::NoEarlierLoad : TStep::NothingChanged};
    using TPlace = TChangeSteps::TPlace;
    const TChangeSteps& steps = Found.Steps();
    const int listed = ListedRow() - 1; // the listed row's area; -1 for none
    TPlace from;
    if (Marked != 0)
        from = {Marked - 1, line};
    else if (listed >= 0)
        from = direction > 0 ? TPlace{listed - 1, TChangeSteps::None} : TPlace{listed + 1, 0};
    else
        from = direction > 0 ? TPlace{-1, TChangeSteps::None} : TPlace{steps.Areas(), 0};
    const TPlace to = direction > 0 ? steps.Next(from) : steps.Previous(from);
    if (to.Area < 0)
        return {TStep::NoFurther};
    // Marked 0 gives -1 here, which no area reaching this line has, so an unmarked listing gets
    // ToArea even for its own area.
    if (to.Area == Marked - 1)
        return {TStep::ToLine, to.Line};
    return {TStep::ToArea, TLoadChanges::None, to.Area + 1};
}

std::size_t TLoadHistory::StepInto(int row, int direction) const {
    const std::vector<std::size_t>& starts = Found.Starts(Marked);
    if (Marked != row || starts.empty())
        return TLoadChanges::None;
    return direction > 0 ? starts.front() : starts.back();
}

std::size_t TLoadHistory::ChangeNumber(std::size_t line) const {
    return Found.Steps().Number({Marked - 1, line});
}
