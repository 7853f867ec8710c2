#pragma once

#include "Ausgabe.h"
#include "CompilerOutput.h"
#include "HexFileData.h"
#include "Memo.h"
#include "ReportRecorder.h"
#include "User.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The objects the window holds, on the standard window 0x00000..0x7FFFF, with
// every error report recorded instead of shown.
class ListingFixture : public ::testing::Test {
protected:
    void Load(const std::vector<CompilerOutput::TPatch>& patches) {
        TMemoryStream stream;
        stream.Assign(CompilerOutput::File(patches));
        ASSERT_TRUE(Data.Read(stream, "UserSoftware"));
    }

    const std::vector<std::string>& Lines() const { return Memo.Lines(); }

    TReportRecorder Recorder;
    std::vector<TErrorReport::TShown>& Reports = Recorder.Shown;
    THexFileData Data{0, 0x7FFFF, 0};
    TMemo Memo;
    TAusgabe Ausgabe{&Memo};
    TUser User{&Ausgabe};
};
