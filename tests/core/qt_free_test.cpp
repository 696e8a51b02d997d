// The core builds and runs without a display: Qt may be included only under
// src/app/ and in folders named ui/. Includes point down the floors only, the
// modelling kernel neither talks to the user nor leaves its outcome in the
// model's error fields, and the floors below it do not show messages. The
// rules themselves live in support/layer_rules; layer_rules_test shows on
// small trees that each of them bites.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/layer_rules.h"
#include "support/paths.h"

namespace kiv::test {
namespace {

namespace fs = std::filesystem;

// The files below the kernel that still show messages themselves; the kernel
// reaches none of their routines that talk. They are the project files with
// their questions, the new project's status line, the animation's, the checked
// saving of texts and of object texts for the commands (*_shown.cpp, whose
// routines the kernel may not name), the packed object texts of a project, and
// the checks of formula curves, which show only beside a dialog. A protocol
// run tells what it has to say to its control's tell.
const std::set<std::string>& QuietExceptions() {
    static const std::set<std::string> files{
        "protocol/animation.cpp",
        "protocol/formula_curves.cpp",
        "protocol/object_text_writer_shown.cpp",
        "protocol/packed_object_texts.cpp",
        "protocol/project_file_reader.cpp",
        "protocol/project_file_writer.cpp",
        "protocol/project_management.cpp",
        "protocol/text_file_save_shown.cpp",
    };
    return files;
}

fs::path SourceFolder() { return fs::path(SourcePath("src")); }

// Every fault of the real tree with no file excused, found once.
const std::vector<LayerFault>& UnexcusedFaults() {
    static const std::vector<LayerFault> faults = LayerFaults(SourceFolder(), {});
    return faults;
}

bool Excused(const LayerFault& fault) {
    if (fault.rule != LayerRule::QuietFloorTalks) return false;
    const std::string file = fault.text.substr(0, fault.text.find(':'));
    return QuietExceptions().count(file) > 0;
}

// The faults of the real tree under the given rules.
std::vector<LayerFault> TreeFaults(std::initializer_list<LayerRule> rules) {
    std::vector<LayerFault> chosen;
    for (const LayerFault& fault : UnexcusedFaults())
        if (std::find(rules.begin(), rules.end(), fault.rule) != rules.end() && !Excused(fault))
            chosen.push_back(fault);
    return chosen;
}

TEST(QtFree, OnlyAppAndUiFoldersIncludeQt) {
    ASSERT_TRUE(fs::is_directory(SourceFolder()));
    const auto faults = TreeFaults({LayerRule::QtOutsideWindows});
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

TEST(Layers, FloorsFollowTheOrder) {
    const char* upwards[] = {"core", "platform", "geometry", "protocol", "kernel", "display", "dialogs",
                             "picking", "commands", "menus", "start", "ui", "app"};
    for (size_t i = 1; i < std::size(upwards); ++i)
        EXPECT_LT(FolderFloor(upwards[i - 1]), FolderFloor(upwards[i])) << upwards[i];
    EXPECT_EQ(FolderFloor("commands"), FolderFloor("export"));
    EXPECT_EQ(FolderFloor("geometry"), FolderFloor("i18n"));
}

TEST(Layers, EveryFolderHasAFloor) {
    std::vector<std::string> unknown;
    for (const auto& entry : fs::directory_iterator(SourceFolder()))
        if (entry.is_directory() && FolderFloor(entry.path().filename().string()) == 0)
            unknown.push_back(entry.path().filename().string());
    EXPECT_TRUE(unknown.empty()) << unknown.front() << ": no floor in the table of the layer rules";
}

TEST(Layers, IncludesPointDownOnly) {
    const auto faults = TreeFaults({LayerRule::IncludeUpwards, LayerRule::IncludeWithoutFloor});
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

// The window tree's folders, like the floors, include each other one way only.
TEST(Layers, NoTwoWindowFoldersIncludeEachOther) {
    const auto faults = TreeFaults({LayerRule::WindowFoldersBothWays});
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

TEST(Layers, KernelTalksToNoOne) {
    const auto faults = TreeFaults({LayerRule::KernelTalks, LayerRule::KernelWritesErrors});
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

TEST(Layers, FloorsBelowTheKernelShowNoMessages) {
    const auto faults = TreeFaults({LayerRule::QuietFloorTalks});
    EXPECT_TRUE(faults.empty()) << Describe(faults);
    // A listed file that no longer talks leaves the list.
    for (const std::string& file : QuietExceptions()) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(fs::exists(SourceFolder() / file));
        EXPECT_TRUE(std::any_of(UnexcusedFaults().begin(), UnexcusedFaults().end(), [&](const LayerFault& fault) {
            return fault.rule == LayerRule::QuietFloorTalks && fault.text.rfind(file + ":", 0) == 0;
        }));
    }
}

// The routines that show for the commands are known by their files' names.
TEST(Layers, RoutinesThatShowForTheCommandsAreKnown) {
    const std::set<std::string> names = ShowingRoutines(SourceFolder());
    for (const char* name : {"WriteObjectFile", "ShowObjectTextFailure", "SaveTextFileChecked", "NormalizePolygonShown"})
        EXPECT_TRUE(names.count(name)) << name;
    EXPECT_FALSE(names.count("WriteObjectText"));
}

TEST(Layers, TheWholeTreeKeepsEveryRule) {
    const auto faults = LayerFaults(SourceFolder(), QuietExceptions());
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

}  // namespace
}  // namespace kiv::test
