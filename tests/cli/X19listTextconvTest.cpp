#include "ChildProcess.h"
#include "CompilerOutput.h"
#include "TempFolder.h"
#include "X19listRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// X19LIST and EXAMPLE_FILE come from the build; GIT where the build found it.
// --textconv is x19list as git's diff driver: status 0 once the file is read, every area as
// --all lists it, each report once as "# " note lines above the listing, and a file without
// the section as a note and its own lines.

namespace {

namespace fs = std::filesystem;

class X19listTextconvTest : public TX19listRun {
protected:
    void SetUp() override {
        Example = TTempFolder::Read(EXAMPLE_FILE);
        ASSERT_FALSE(Example.empty());
        // Line 5 is a data record of the parameter block: a wrong checksum there.
        std::size_t pos = 0;
        for (int i = 1; i < 5; ++i)
            pos = Example.find('\n', pos) + 1;
        BadRecord = Example;
        const std::size_t digit = BadRecord.find('\r', pos) - 1;
        BadRecord[digit] = BadRecord[digit] == '0' ? '1' : '0';
        BadLine = BadRecord.substr(pos, BadRecord.find('\r', pos) - pos);
        NoSection = Example;
        NoSection.replace(NoSection.find("<UserSoftware>"), 14, "<UserSoftwar>");
    }

    std::string Example;
    std::string BadRecord;
    std::string BadLine;
    std::string NoSection;
};

TEST_F(X19listTextconvTest, AGoodFileIsTheListingOfAll) {
    const TProcessResult all = Run({"--all", EXAMPLE_FILE});
    const TProcessResult textconv = Run({"--textconv", EXAMPLE_FILE});
    EXPECT_EQ(textconv.Status, 0);
    EXPECT_EQ(textconv.Err, "");
    EXPECT_EQ(textconv.Out, all.Out);
    const TProcessResult squeezed = Run({"--textconv", "--squeeze", "--dump", EXAMPLE_FILE});
    EXPECT_EQ(squeezed.Out, Run({"--all", "--squeeze", "--dump", EXAMPLE_FILE}).Out);
}

TEST_F(X19listTextconvTest, ABadRecordIsNotedOnceAboveTheListing) {
    const std::string path = WriteInput("bad.x19", BadRecord);
    const TProcessResult all = Run({"--all", path});
    ASSERT_EQ(all.Status, 1);
    const TProcessResult textconv = Run({"--textconv", path});
    EXPECT_EQ(textconv.Status, 0);
    EXPECT_EQ(textconv.Err, "");
    // The report that --all shows for each area, once, each line a note; then the same listing.
    const std::string report = all.Err.substr(0, all.Err.find("\nx19list: ") + 1);
    std::string notes;
    for (std::size_t at = 0; at < report.size(); at = report.find('\n', at) + 1) {
        const std::string line = report.substr(at, report.find('\n', at) - at);
        notes += line.empty() ? "#\n" : "# " + line + "\n";
    }
    notes += "# line 5 of the file: the build stopped at this record; the areas below show what was "
             "stored before it\n";
    EXPECT_EQ(textconv.Out, notes + all.Out);
    EXPECT_NE(notes.find("# checksumme-error '" + BadLine + "'!\n"), std::string::npos) << notes;
}

TEST_F(X19listTextconvTest, AFileWithoutTheSectionIsANoteAndItsOwnLines) {
    const std::string note = "# no section <UserSoftware>; the file's own lines follow\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"<Header>\r\nKD358\r\n", "<Header>\nKD358\n"},
        {"one line without its line end", "one line without its line end\n"},
    };
    for (const auto& [text, lines] : cases) {
        const TProcessResult r = Run({"--textconv", WriteInput("nosection.x19", text)});
        EXPECT_EQ(r.Status, 0) << text;
        EXPECT_EQ(r.Err, "") << text;
        EXPECT_EQ(r.Out, note + lines) << text;
    }
    const TProcessResult renamed = Run({"--textconv", WriteInput("renamed.x19", NoSection)});
    EXPECT_EQ(renamed.Status, 0);
    ASSERT_EQ(renamed.Out.rfind(note, 0), 0u);
    EXPECT_NE(renamed.Out.find("\n<UserSoftwar>\n"), std::string::npos);
    EXPECT_EQ(renamed.Out.find('\r'), std::string::npos);
}

// A read outside the image window ends the listing (status 2 for --all): noted above what was listed.
TEST_F(X19listTextconvTest, AListingEndedPartWayIsNotedAboveIt) {
    const std::string path = WriteInput(
        "runaway.x19", CompilerOutput::File({{0x40000, {'A', 'B', 0x00}},
                                             {0x4FFF0, CompilerOutput::Bytes(0x80000 - 0x4FFF0, 'x')}}));
    const TProcessResult all = Run({"--all", path});
    ASSERT_EQ(all.Status, 2);
    const TProcessResult textconv = Run({"--textconv", path});
    EXPECT_EQ(textconv.Status, 0);
    EXPECT_EQ(textconv.Err, "");
    EXPECT_EQ(textconv.Out.rfind("# THexFileData::GetPointer()-Error\n# * dwAddr > dwAddrEnd *\n", 0), 0u)
        << textconv.Out.substr(0, 400);
    const std::string end = "# the listing below ends where this report ended it\n";
    const std::size_t listing = textconv.Out.find(end);
    ASSERT_NE(listing, std::string::npos);
    EXPECT_EQ(textconv.Out.substr(listing + end.size()), all.Out);
}

TEST_F(X19listTextconvTest, AFileThatCannotBeReadIsStillAnError) {
    const TProcessResult r = Run({"--textconv", (Dir / "missing.x19").string()});
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, "x19list: " + (Dir / "missing.x19").string() + ": no such file; nothing listed\n");
}

#ifdef GIT
// The README's set-up over a history with a good build, a bad record, a lost section and an
// empty file: git log -p shows every commit and ends with status 0.
TEST_F(X19listTextconvTest, GitLogShowsAWholeHistoryWithBrokenCommits) {
    const fs::path repo = Dir / "repo";
    fs::create_directories(repo);
    // Only the repository's own configuration counts: no user's or system's.
    const auto git = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"HOME=" + Dir.string(), "GIT_CONFIG_NOSYSTEM=1", GIT, "-C", repo.string(),
                                   "-c", "user.name=Test", "-c", "user.email=test@example.org"});
        return RunProcess("/usr/bin/env", args, Dir);
    };
    ASSERT_EQ(git({"init", "-q"}).Status, 0);
    ASSERT_EQ(git({"config", "diff.x19.textconv", "'" + std::string(X19LIST) + "' --textconv"}).Status, 0);
    Folder.Write("repo/.gitattributes", "*.x19 diff=x19\n");
    const std::pair<const char*, std::string> builds[] = {
        {"good", Example}, {"bad record", BadRecord}, {"no section", NoSection}, {"empty", ""}};
    for (const auto& [message, text] : builds) {
        Folder.Write("repo/fw.x19", text);
        ASSERT_EQ(git({"add", "."}).Status, 0);
        ASSERT_EQ(git({"commit", "-q", "-m", message}).Status, 0) << message;
    }
    const TProcessResult log = git({"log", "-p", "--format=commit %s"});
    EXPECT_EQ(log.Status, 0) << log.Err;
    EXPECT_EQ(log.Err, "");
    std::size_t at = 0;
    // Newest first: each commit's diff of the listings, as x19list --textconv gives them.
    for (const char* expected :
         {"commit empty\n", " # no section <UserSoftware>; the file's own lines follow\n", "-<UserSoftwar>\n",
          "commit no section\n", "-# line 5 of the file: ",
          "+# no section <UserSoftware>; the file's own lines follow\n", "+<UserSoftwar>\n",
          "commit bad record\n", "+# line 5 of the file: ", "commit good\n", "+Geraete-Parameter\n"}) {
        const std::size_t found = log.Out.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << " after offset " << at << "\n"
                                            << log.Out.substr(0, 3000);
        at = found;
    }
}
#endif

} // namespace
