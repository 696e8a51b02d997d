// Targets that cannot be written, for the project save and every export:
// kivdump fails with the system's words for the cause, leaves what was there
// and writes nothing else; no sanitizer speaks.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/kivdump_run.h"

namespace kiv::test {
namespace {

namespace fs = std::filesystem;

// Runs kivdump against targets in a fresh temporary folder and checks exit status, error text and
// what is on disk afterwards. SetUp creates that folder with one subfolder, "ordner"; "fehlt" is
// never created, so paths below it lack a parent. The tests cover refused targets, names of
// exactly the permitted length, and symbolic links. TearDown removes the whole tree, so tests
// share no files.
class KivdumpWriteRefusals : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so this must be a writable array, not a pointer to a
        // literal.
        char pattern[] = "/tmp/kiv_refusals_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        fs::create_directory(folder_ / "ordner");
    }
    void TearDown() override {
        // With an error_code, remove_all reports a failure there instead of throwing out of the
        // teardown.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string In(const std::string& name) const { return (folder_ / name).string(); }
    fs::path folder_;
};

// Looks for both forms: AddressSanitizer and its relatives print their name, while UBSan's lines
// say "runtime error".
bool SanitizerSpoke(const std::string& errors) {
    return errors.find("Sanitizer") != std::string::npos || errors.find("runtime error") != std::string::npos;
}

TEST_F(KivdumpWriteRefusals, EachWriterRefusesWithTheCause) {
    struct Row {
        std::string option, target, cause;
    };
    const std::string tooLong = std::string(256, 'n');
    const std::vector<Row> rows = {
        {"--save", In("ordner") + "/", "Is a directory"},
        {"--save", In("fehlt/p.kvp"), "No such file or directory"},
        {"--save", In(tooLong.substr(4) + ".kvp"), "File name too long"},
        {"--export png", In("ordner") + "/", "Is a directory"},
        {"--export jpg", In("fehlt/bild.jpg"), "No such file or directory"},
        {"--export png", In(tooLong + ".png"), "File name too long"},
        {"--export stl", In("ordner"), "Is a directory"},
        {"--export dxf", In("fehlt/plan.dxf"), "No such file or directory"},
        {"--export wrl", In("ordner") + "/", "Is a directory"},
        {"--export emf", In("fehlt/plan.emf"), "No such file or directory"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.option + " " + row.target);
        const KivdumpRun run = RunKivdumpOn("unit_cube.txt", "--view plan --mode 3 " + row.option + " '" + row.target + "'");
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.errors.find(row.cause), std::string::npos) << run.errors;
        EXPECT_FALSE(SanitizerSpoke(run.errors)) << run.errors;
    }
    // Nothing was written anywhere: no hidden ".kvp" in the folder, no temporary file.
    EXPECT_TRUE(fs::is_empty(folder_ / "ordner"));
    // The single entry is "ordner"; a created "fehlt" or a leftover temporary file would raise the
    // count.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(KivdumpWriteRefusals, LongNamesUpToTheLimitAreWritten) {
    for (const std::string& option : {std::string("--save"), std::string("--export png")}) {
        SCOPED_TRACE(option);
        // 251 n's and a four-character extension make exactly 255. A writer that lengthened this
        // name for a temporary file beside it would fail here.
        const std::string target = In(std::string(251, 'n') + (option == "--save" ? ".kvp" : ".png"));
        const KivdumpRun run = RunKivdumpOn("unit_cube.txt", "--view plan " + option + " '" + target + "'");
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_TRUE(fs::is_regular_file(target));
    }
}

// Every writer replaces a link at the target by its file, as a rename does.
TEST_F(KivdumpWriteRefusals, ALinkAtTheTargetIsReplaced) {
    fs::create_directory(folder_ / "outside");
    for (const std::string& format : {std::string("png"), std::string("jpg"), std::string("stl"), std::string("kvp")}) {
        SCOPED_TRACE(format);
        const fs::path victim = folder_ / "outside" / ("victim." + format);
        const fs::path link = folder_ / "ordner" / ("chosen." + format);
        {
            std::FILE* f = std::fopen(victim.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fputs("not yours", f);
            std::fclose(f);
        }
        // Link and victim lie in different folders, so the victim's bytes show whether the writer
        // followed the link.
        fs::create_symlink(victim, link);
        const std::string option = format == "kvp" ? "--save" : "--export " + format;
        const KivdumpRun run = RunKivdumpOn("unit_cube.txt", "--view plan " + option + " '" + link.string() + "'");
        EXPECT_EQ(run.status, 0) << run.errors;
        // is_symlink examines the link itself, but is_regular_file follows links and would also
        // pass with the old link still in place.
        EXPECT_FALSE(fs::is_symlink(link));
        EXPECT_TRUE(fs::is_regular_file(link));
        EXPECT_EQ(FileBytes(victim.string()), "not yours");
    }
}

}  // namespace
}  // namespace kiv::test
