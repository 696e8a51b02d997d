// The core builds and runs without a display: Qt may be included only under
// src/app/ and in folders named ui/.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool MayUseQt(const fs::path& relative) {
    auto it = relative.begin();
    if (it != relative.end() && *it == "app") return true;
    for (const fs::path& part : relative)
        if (part == "ui") return true;
    return false;
}

const std::regex& QtInclude() {
    static const std::regex pattern(R"(^\s*#\s*include\s*[<"](Q[A-Za-z]*|Qt[A-Za-z]*/[^>"]*)[>"])");
    return pattern;
}

TEST(QtFree, PatternRecognisesQtHeaders) {
    EXPECT_TRUE(std::regex_search("#include <QString>", QtInclude()));
    EXPECT_TRUE(std::regex_search("  #  include <QtWidgets/QWidget>", QtInclude()));
    EXPECT_TRUE(std::regex_search("#include \"QPainter\"", QtInclude()));
    EXPECT_FALSE(std::regex_search("#include <queue>", QtInclude()));
    EXPECT_FALSE(std::regex_search("#include \"core/list.h\"", QtInclude()));
}

TEST(QtFree, OnlyAppAndUiFoldersIncludeQt) {
    const fs::path src = fs::path(KIV_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src));
    std::vector<std::string> offenders;
    int scanned = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), src);
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp" && ext != ".hpp") continue;
        ++scanned;
        if (MayUseQt(relative.parent_path())) continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line))
            if (std::regex_search(line, QtInclude())) offenders.push_back(relative.string() + ": " + line);
    }
    EXPECT_GT(scanned, 0);
    EXPECT_TRUE(offenders.empty()) << [&] {
        std::string all;
        for (const auto& o : offenders) all += o + "\n";
        return all;
    }();
}

}  // namespace
