// Each hostile file of the fault table, loaded from disk, built into the image
// and listed in every area with and without the dump flag.

#include "AreaTable.h"
#include "Ausgabe.h"
#include "DecodeRun.h"
#include "FaultCases.h"
#include "HexFileData.h"
#include "Memo.h"
#include "ReportRecorder.h"
#include "TempFolder.h"
#include "User.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

// Members are constructed in the order declared, and each of Ausgabe, User and Run is given ones
// above it, so the order must stay. Lines counts what the memo receives, through the handler set
// in SetUp.
class ImageFault : public ::testing::TestWithParam<TFaultCase> {
protected:
    TTempFolder Folder;
    TMemo Memo;
    TAusgabe Ausgabe{&Memo};
    TUser User{&Ausgabe};
    THexFileData FileData{0, 0x7FFFF, 0};
    TDecodeRun Run{FileData, User, Memo};
    std::size_t Lines = 0;

    void SetUp() override {
        Memo.SetLineHandler([this](std::string_view, const TLineInfo&) { ++Lines; });
    }
};

TEST_P(ImageFault, ReportsAtMostOnceAndListsEveryArea) {
    const TFaultCase& fault = GetParam();
    ASSERT_TRUE(Run.LoadFile(Folder.Write("input.x19", fault.Make())));
    TReportRecorder recorder;
    bool found = false;
    bool result = false;
    try {
        // Three outcomes are told apart: true, false after a report, and an exception when the
        // section is missing. found is set only if Read returns, so the exception leaves both
        // flags false.
        result = FileData.Read(*Run.MemoryStream(), "UserSoftware");
        found = true;
    } catch (const E_ErrorStr& error) {
        ASSERT_EQ(recorder.Shown.size(), 1u);
        EXPECT_EQ(error.GetText(), recorder.Shown[0].Text);
    }
    EXPECT_EQ(found, fault.Found);
    EXPECT_EQ(result, found && fault.Caption.empty());
    ASSERT_EQ(recorder.Shown.size(), fault.Caption.empty() ? 0u : 1u);
    if (!fault.Caption.empty()) {
        EXPECT_EQ(recorder.Shown[0].Caption, fault.Caption);
        EXPECT_EQ(recorder.Shown[0].Text.substr(0, fault.Message.size()), fault.Message);
    }

    // Checked even after a failed read, so the bytes taken in before the error must be right too.
    for (std::uint32_t dwAddr = 0x20000; dwAddr <= 0x7FFFF; ++dwAddr)
        ASSERT_EQ(FileData.GetByte(dwAddr), fault.Byte ? fault.Byte(dwAddr) : 0xFF) << std::hex << dwAddr;

    for (const TAreaRow& row : AreaTable) {
        row.List(User, FileData, false);
        if (row.TakesDump())
            row.List(User, FileData, true);
    }
    // The same count as before the listing, so listing a damaged image may add no report.
    EXPECT_EQ(recorder.Shown.size(), fault.Caption.empty() ? 0u : 1u);
    EXPECT_GT(Lines, 0u);
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ImageFault, ::testing::ValuesIn(FaultCases()),
                         [](const ::testing::TestParamInfo<TFaultCase>& info) { return info.param.Name; });

} // namespace
