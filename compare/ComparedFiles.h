#pragma once

#include "AreaDiff.h"
#include "CompareOptions.h"
#include "Comparison.h"
#include "MemoryStream.h"

#include <cstddef>
#include <functional>
#include <vector>

// The step that every comparison of two files starts with, x19list --diff's and the
// compare window's alike: load both files, then build the image of each one that loaded.
// A file that could not be loaded still leaves the other one built, so that its reports
// are shown; they go through the thread's report handler while Comparison().Building()
// names their side.
//
//   TComparedFiles files(options);
//   files.LoadAndBuild([&](TComparison::TSide side, TMemoryStream& stream) {
//       return stream.LoadFromFile(paths[side]);
//   });
//   if (files.Comparable())
//       TAreaDiff diff = files.Comparison().CompareRow(2);
class TComparedFiles {
public:
    // Fills the stream with that side's file; false when it could not (the loader says why).
    using TLoader = std::function<bool(TComparison::TSide side, TMemoryStream& stream)>;

    explicit TComparedFiles(const TCompareOptions& options);

    // Old's file, then New's, are loaded before either image is built. False when a file
    // was not loaded or the build of its image failed.
    bool LoadAndBuild(const TLoader& load);
    // Both files loaded and both sections found: the areas can be compared.
    bool Comparable() const;
    TComparison& Comparison() { return Compared; }
    const TComparison& Comparison() const { return Compared; }
    // Every area of the area table compared, in the table's order.
    std::vector<TAreaDiff> CompareEveryArea();
    // The line of that side's file that holds the record read last (counted from 1).
    std::size_t RecordLine(TComparison::TSide side) const;

private:
    TComparison Compared;
    TMemoryStream Streams[2];
    bool Loaded[2] = {false, false};
};
