// kivdump --convert: an old project written as a project file into the folder
// given, its path printed, and the project run by kivdump itself; a failed
// conversion writes nothing and exits with 1.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "kivdump_run.h"

namespace kiv::test {
namespace {

namespace fs = std::filesystem;

class KivdumpConvertTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kiv-convert-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        out_ = pattern + "/";
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(out_, error);
    }
    KivdumpRun Convert(const std::string& oldFile) {
        return RunKivdumpWith("--convert '" + FixturePath("old/" + oldFile) + "' '" + out_ + "'");
    }
    std::string out_;
};

TEST_F(KivdumpConvertTest, TheWrittenProjectRuns) {
    const KivdumpRun converted = Convert("keller.pro");
    ASSERT_EQ(converted.status, 0) << converted.errors;
    EXPECT_EQ(converted.out, out_ + "keller.kvp\n");
    const KivdumpRun run = RunKivdumpWith("--info 4 '" + out_ + "keller.kvp'");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.out.find(" 56 Punkte"), std::string::npos) << run.out;
}

TEST_F(KivdumpConvertTest, AFailedConversionWritesNothing) {
    const KivdumpRun converted = Convert("fehlt.pro");
    EXPECT_EQ(converted.status, 1);
    EXPECT_EQ(converted.out, "");
    EXPECT_NE(converted.errors.find("WEG.dat  existiert nicht"), std::string::npos) << converted.errors;
    EXPECT_TRUE(fs::is_empty(out_));
}

}  // namespace
}  // namespace kiv::test
