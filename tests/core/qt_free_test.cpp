// The core builds and runs without a display: Qt may be included only under
// src/app/ and in folders named ui/. Includes point down the floors only, and
// the modelling kernel neither talks to the user nor leaves its outcome in the
// model's error fields.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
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

// The floor of a path below src/; 0 for a folder the table does not know. A
// file may include its own folder and lower floors only, never a folder of its
// own floor: so no two folders include each other.
int Floor(const fs::path& relative) {
    static const std::map<std::string, int> floors{
        {"core", 1},
        {"platform", 2},
        {"geometry", 3},  {"i18n", 3},
        {"protocol", 4},
        {"kernel", 5},
        {"display", 6},
        {"dialogs", 7},
        {"picking", 8},
        {"commands", 9},  {"export", 9},
        {"menus", 10},
        {"start", 11},
        {"ui", 12},
        {"app", 13}};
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
        const fs::path header = match[1].str();
        if (*header.begin() == *relative.begin()) continue;
        if (Floor(header) >= Floor(relative))
            found.push_back(relative.string() + " includes " + header.string() + ", which is not on a lower floor");
    }
    return found;
}

// What a kernel file may not use: the window seam, the picks, the display's
// services and the message window; and the model's error fields it may not set.
const std::regex& KernelForbidden() {
    static const std::regex pattern(
        R"rx(#\s*include\s*"(platform/(ui|pick_state|display_services|message_window|failure_window|wait_cursor)|core/status_texts)\.h")rx"
        R"rx(|\bui\(\)|\b(ErrorCode|ErrorText)\s*(=[^=]|\+=|\.clear|\.assign|\.append))rx");
    return pattern;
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
    const char* upwards[] = {"core/list.h",          "platform/ui.h",        "geometry/face_planes.h",
                             "protocol/run.h",       "kernel/plane_cut.h",   "display/view_state.h",
                             "dialogs/dialog_frame.h", "picking/pickers.h",  "commands/object_selection.h",
                             "menus/menu_state.h",   "start/start_up.h",     "ui/display/plot_painter.h",
                             "app/main_window.h"};
    for (size_t i = 1; i < std::size(upwards); ++i) EXPECT_LT(Floor(upwards[i - 1]), Floor(upwards[i])) << upwards[i];
    EXPECT_EQ(Floor("commands/object_selection.h"), Floor("export/stl_export.h"));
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

// The window tree's folders, like the floors, include each other one way only.
TEST(Layers, NoTwoWindowFoldersIncludeEachOther) {
    const fs::path src = SourceFolder();
    std::set<std::pair<std::string, std::string>> includes;
    for (const fs::path& file : SourceFiles(src / "ui")) {
        const fs::path relative = fs::relative(file, src);
        const std::string from = std::next(relative.begin())->string();
        for (const std::string& line : MatchingLines(file, "", ProjectInclude())) {
            std::smatch match;
            std::regex_search(line, match, ProjectInclude());
            const fs::path header = match[1].str();
            if (*header.begin() != "ui") continue;
            const std::string to = std::next(header.begin())->string();
            if (to != from) includes.insert({from, to});
        }
    }
    for (const auto& [from, to] : includes) EXPECT_FALSE(includes.count({to, from})) << from << " <-> " << to;
}

TEST(Layers, KernelPatternRecognisesTalkToTheUser) {
    for (const char* line : {"#include \"platform/ui.h\"", "#include \"platform/message_window.h\"", "    ui().beep();",
                             "    m.ErrorCode = 3;", "model().ErrorText.clear();", "m.ErrorText += x;"})
        EXPECT_TRUE(std::regex_search(line, KernelForbidden())) << line;
    for (const char* line : {"#include \"platform/view_services.h\"", "if (m.ErrorCode == 0)", "build();"})
        EXPECT_FALSE(std::regex_search(line, KernelForbidden())) << line;
}

TEST(Layers, KernelTalksToNoOne) {
    const fs::path src = SourceFolder();
    std::vector<std::string> offenders;
    for (const fs::path& file : SourceFiles(src / "kernel"))
        for (const std::string& found : MatchingLines(file, fs::relative(file, src).string(), KernelForbidden()))
            offenders.push_back(found);
    EXPECT_TRUE(offenders.empty()) << Joined(offenders);
}

TEST(Layers, IncludesPointDownOnly) {
    const fs::path src = SourceFolder();
    std::vector<std::string> offenders;
    for (const fs::path& file : SourceFiles(src))
        for (const std::string& found : UpwardIncludes(file, fs::relative(file, src))) offenders.push_back(found);
    EXPECT_TRUE(offenders.empty()) << Joined(offenders);
}

}  // namespace
