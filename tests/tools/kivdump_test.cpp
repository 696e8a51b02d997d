// kivdump runs a protocol without a window and prints what it built.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Result {
    int status = -1;
    std::string out;
};

// Runs kivdump on a fixture; standard error goes to the given file.
Result Dump(const std::string& fixture, const std::string& errorFile) {
    const std::string command = std::string("'") + KIV_KIVDUMP + "' '" + KIV_FIXTURES + "/" + fixture + "' 2>'" +
                                errorFile + "'";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Kivdump, PrintsHeaderAndObjectTextOfEveryObject) {
    const Result r = Dump("cube_and_torus.txt", "/dev/null");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, ReadFile(std::string(KIV_FIXTURES) + "/cube_and_torus.expected"));
}

TEST(Kivdump, AFailedRunPrintsTheErrorAndExitsWithOne) {
    const std::string errors = ::testing::TempDir() + "kivdump_errors.txt";
    const Result r = Dump("bad_scaling.txt", errors);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(ReadFile(errors).find("(207)"), std::string::npos);
}

TEST(Kivdump, AMissingFileIsReported) {
    const Result r = Dump("no_such_file.txt", "/dev/null");
    EXPECT_EQ(r.status, 1);
}

}  // namespace
