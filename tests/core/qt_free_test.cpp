// The core builds and runs without a display: Qt may be included only under
// src/app/ and in folders named ui/. And includes point down the floors only:
// core and platform, geometry, protocol, display and dialogs, the commands
// (modelling, constructions, export, i18n), then start, app and every ui/ folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "support/paths.h"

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

// The floor of a path below src/; 0 for a folder the table does not know.
int Floor(const fs::path& relative) {
    static const std::map<std::string, int> floors{
        {"core", 1},      {"platform", 1},
        {"geometry", 2},
        {"protocol", 3},
        {"display", 4},   {"dialogs", 4},
        {"picking", 5},
        {"modelling", 6}, {"constructions", 6}, {"export", 6}, {"i18n", 6}, {"commands", 6},
        {"start", 7},     {"app", 7}};
    for (const fs::path& part : relative)
        if (part == "ui") return 7;
    const auto found = floors.find(relative.begin()->string());
    return found == floors.end() ? 0 : found->second;
}

const std::regex& ProjectInclude() {
    static const std::regex pattern(R"rx(^\s*#\s*include\s*"([^"]+/[^"]+)")rx");
    return pattern;
}

std::vector<fs::path> SourceFiles(const fs::path& src) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp" || ext == ".hpp")) files.push_back(entry.path());
    }
    return files;
}

// "file: line" for every line of the file that matches the pattern.
std::vector<std::string> MatchingLines(const fs::path& file, const std::string& name, const std::regex& pattern) {
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (std::regex_search(line, pattern)) found.push_back(name + ": " + line);
    return found;
}

// "file includes header" for every include of a higher floor than the file's.
std::vector<std::string> UpwardIncludes(const fs::path& file, const fs::path& relative) {
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
        if (!std::regex_search(line, match, ProjectInclude())) continue;
        if (Floor(match[1].str()) > Floor(relative))
            found.push_back(relative.string() + " includes " + match[1].str() + ", which is on a higher floor");
    }
    return found;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

fs::path SourceFolder() { return fs::path(kiv::test::SourcePath("src")); }

TEST(QtFree, PatternRecognisesQtHeaders) {
    EXPECT_TRUE(std::regex_search("#include <QString>", QtInclude()));
    EXPECT_TRUE(std::regex_search("  #  include <QtWidgets/QWidget>", QtInclude()));
    EXPECT_TRUE(std::regex_search("#include \"QPainter\"", QtInclude()));
    EXPECT_FALSE(std::regex_search("#include <queue>", QtInclude()));
    EXPECT_FALSE(std::regex_search("#include \"core/list.h\"", QtInclude()));
}

TEST(QtFree, OnlyAppAndUiFoldersIncludeQt) {
    const fs::path src = SourceFolder();
    ASSERT_TRUE(fs::is_directory(src));
    std::vector<std::string> offenders;
    int scanned = 0;
    for (const fs::path& file : SourceFiles(src)) {
        const fs::path relative = fs::relative(file, src);
        ++scanned;
        if (MayUseQt(relative.parent_path())) continue;
        for (const std::string& found : MatchingLines(file, relative.string(), QtInclude())) offenders.push_back(found);
    }
    EXPECT_GT(scanned, 0);
    EXPECT_TRUE(offenders.empty()) << Joined(offenders);
}

TEST(Layers, FloorsFollowTheOrder) {
    EXPECT_EQ(Floor("core/list.h"), Floor("platform/ui.h"));
    EXPECT_LT(Floor("core/list.h"), Floor("geometry/face_planes.h"));
    EXPECT_LT(Floor("geometry/face_planes.h"), Floor("protocol/generators/torus.cpp"));
    EXPECT_LT(Floor("protocol/object_store.h"), Floor("display/view_state.h"));
    EXPECT_EQ(Floor("display/view_state.h"), Floor("dialogs/form_services.h"));
    EXPECT_LT(Floor("dialogs/form_services.h"), Floor("picking/pickers.h"));
    EXPECT_LT(Floor("picking/pickers.h"), Floor("export/metafile_writer.h"));
    EXPECT_LT(Floor("i18n/main_window_texts.h"), Floor("start/start_up.h"));
    EXPECT_EQ(Floor("start/start_up.h"), Floor("app/main_window.h"));
    EXPECT_EQ(Floor("display/ui/plot_painter.h"), Floor("app/main_window.h"));
    EXPECT_TRUE(std::regex_search("#include \"display/view_state.h\"", ProjectInclude()));
    EXPECT_FALSE(std::regex_search("#include <vector>", ProjectInclude()));
}

TEST(Layers, EveryFolderHasAFloor) {
    std::vector<std::string> unknown;
    for (const auto& entry : fs::directory_iterator(SourceFolder()))
        if (entry.is_directory() && Floor(entry.path().filename()) == 0)
            unknown.push_back(entry.path().filename().string() + ": no floor in the table of this test");
    EXPECT_TRUE(unknown.empty()) << Joined(unknown);
}

TEST(Layers, IncludesPointDownOnly) {
    const fs::path src = SourceFolder();
    std::vector<std::string> offenders;
    for (const fs::path& file : SourceFiles(src))
        for (const std::string& found : UpwardIncludes(file, fs::relative(file, src))) offenders.push_back(found);
    EXPECT_TRUE(offenders.empty()) << Joined(offenders);
}

}  // namespace
