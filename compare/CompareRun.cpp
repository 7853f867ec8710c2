#include "CompareRun.h"

#include "ComparedFiles.h"
#include "ReportCaption.h"

bool TCompareRun::TResult::Trouble() const {
    if (Problems[0] != TInputCheck::None || Problems[1] != TInputCheck::None || !Reports.empty() || !Compared)
        return true;
    for (const TAreaDiff& area : Areas)
        if (area.OldEnded || area.NewEnded)
            return true;
    return false;
}

bool TCompareRun::TResult::Differs() const {
    for (const TAreaDiff& area : Areas)
        if (area.Differs)
            return true;
    return false;
}

TCompareRun::TReport TCompareRun::Recorded(const TComparedFiles& files, const TErrorReport::TShown& shown) {
    const TComparison::TSide side = files.Comparison().Building();
    return {side, shown, TReportCaption::IsAboutRecord(shown.Caption) ? files.RecordLine(side) : 0};
}

TCompareRun::TResult TCompareRun::Run(const TInput& oldInput, const TInput& newInput,
                                      const TCompareOptions& options) {
    TResult result;
    result.Paths[0] = oldInput.Path;
    result.Paths[1] = newInput.Path;
    TComparedFiles files(options);
    TErrorReport::TScope scope([&result, &files](const TErrorReport::TShown& shown) {
        result.Reports.push_back(Recorded(files, shown));
    });
    const TInput* inputs[2] = {&oldInput, &newInput};
    files.LoadAndBuild([&result, &inputs](TComparison::TSide side, TMemoryStream& stream) {
        if (const std::optional<std::string_view>& text = inputs[side]->Text) {
            stream.Assign(*text);
            return true;
        }
        if (stream.LoadFromFile(result.Paths[side]))
            return true;
        result.Problems[side] = TInputCheck::Check(result.Paths[side]);
        if (result.Problems[side] == TInputCheck::None)
            result.Problems[side] = TInputCheck::Unreadable;
        return false;
    });
    if (!files.Comparable())
        return result;
    TComparison& comparison = files.Comparison();
    result.OutsideBytes = comparison.ImagesEqual() ? 0 : comparison.BytesChangedOutsideTheAreas();
    result.Areas = files.CompareEveryArea();
    result.Compared = true;
    return result;
}
