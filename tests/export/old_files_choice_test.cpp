// The converter's command: what the open dialog is asked, the kind taken from
// the chosen filter, the folder and filter kept, and the report beside the window.

#include "export/old_files_choice.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/text_encoding.h"
#include "platform/message_window.h"
#include "protocol/project_management.h"
#include "support/file_bytes.h"
#include "support/headless_fixture.h"

namespace kiv::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class OldFilesChoiceTest : public HeadlessModelTest {
protected:
    void SetUp() override {
        HeadlessModelTest::SetUp();
        ResetOldFilesChoice();
        std::string pattern = (fs::temp_directory_path() / "kiv-old-choice-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern + "/";
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(folder_, error);
        ResetOldFilesChoice();
        HeadlessModelTest::TearDown();
    }

    // Answers with the files and the filter, and notes what it was asked.
    OldFilesChooser Chooser(Lines files, int filterIndex) {
        return [this, files, filterIndex](const OldFilesRequest& request) -> std::optional<ChosenOldFiles> {
            requests_.push_back(request);
            if (files.empty()) return std::nullopt;
            return ChosenOldFiles{files, filterIndex};
        };
    }

    std::string folder_;
    std::vector<OldFilesRequest> requests_;
};

TEST_F(OldFilesChoiceTest, CancellingConvertsNothing) {
    projectManagement().ProjectDirectory = "/projekte/";
    EXPECT_FALSE(ChooseAndConvertOldFiles(Chooser({}, 2), 300, 40));
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(requests_[0].title, "Projekte,Objekte, Animationen öffnen");
    EXPECT_EQ(requests_[0].filters,
              (Lines{"Projektdateien(*.pro)", "Objektdateien(*.dat)", "Animationen(*.txt)"}));
    EXPECT_EQ(requests_[0].filterIndex, 1);
    EXPECT_EQ(requests_[0].folder, "/projekte/");
    EXPECT_EQ(projectManagement().ProjectDirectory, "/projekte/");
    EXPECT_TRUE(headless.messages().empty());
}

TEST_F(OldFilesChoiceTest, TheChosenFilterSaysWhatKindOfFilesTheyAre) {
    fs::create_directories(folder_ + "a");
    // An object text whatever its extension: the filter was the one of object files.
    WriteFileBytes(folder_ + "a/teil.txt", EncodeTextFileLines({"TEIL", "x"}));
    WriteFileBytes(folder_ + "rad.dat", EncodeTextFileLines({"RAD", "y"}));
    const Lines files = {folder_ + "a/teil.txt", folder_ + "rad.dat"};
    const std::optional<OldFilesRun> run = ChooseAndConvertOldFiles(Chooser(files, 2), 300, 40);
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->complete);
    EXPECT_EQ(run->written, (Lines{folder_ + "a/teil.kvp", folder_ + "rad.kvp"}));
    EXPECT_EQ(FileBytes(folder_ + "a/teil.kvp"), "teil\r\nteil erzeugt von KIV\r\nx\r\n");
    EXPECT_EQ(projectManagement().ProjectDirectory, folder_ + "a/");
    ASSERT_EQ(headless.messages().size(), 1u);
    EXPECT_EQ(headless.messages()[0].text, WrapMessageLines(files[0] + "\n" + files[1] + "\n"));
    EXPECT_EQ(headless.messages()[0].x, 300);
    EXPECT_EQ(headless.messages()[0].y, 40);

    // The next dialog starts with the filter and in the folder of this run.
    EXPECT_FALSE(ChooseAndConvertOldFiles(Chooser({}, 1), 300, 40));
    EXPECT_EQ(requests_.back().filterIndex, 2);
    EXPECT_EQ(requests_.back().folder, folder_ + "a/");
}

}  // namespace
}  // namespace kiv::test
