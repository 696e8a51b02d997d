/*
 * Starts new projects, hands out temporary object names, sets up working folders and runs the
 * file-name helpers, checking the global state they leave behind. The fixture resets the project
 * and variable-definition state before and after a test, routes the user interface to a headless
 * one and makes a scratch folder on disk. The new-project tests first fill the model, view,
 * groups, variables and text cache with values that differ from the defaults, so that whatever
 * survives shows up. The other tests write the state they need straight into the global accessors,
 * which is why the resets at both ends matter.
 */
#include "protocol/project_management.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/groups.h"
#include "core/list.h"
#include "core/object_lists.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "core/text_lines.h"
#include "core/variables.h"
#include "display/view_state.h"
#include "platform/headless_ui.h"
#include "protocol/store_fixture.h"
#include "protocol/variable_definitions.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

class ProjectManagementTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        ResetProjectManagement();
        ResetVariableDefinitions();
        setUi(&headless_);
        // mkdtemp writes the chosen name over the six X characters in place, so the pattern has to
        // be a writable string and is read again afterwards. folder_ ends in a slash, so a file
        // name can be appended to it directly.
        std::string pattern = (fs::temp_directory_path() / "kiv-project-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern + "/";
    }
    void TearDown() override {
        // headless_ is a member of the fixture and dies with it, so the global pointer is cleared
        // first. The error_code form of remove_all reports trouble in its argument where the other
        // form would throw out of the teardown.
        setUi(nullptr);
        std::error_code error;
        fs::remove_all(folder_, error);
        ResetProjectManagement();
        ResetVariableDefinitions();
        StoreTest::TearDown();
    }

    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // when the call returns. Its one character lets a test see later whether the file was
    // overwritten.
    void Touch(const std::string& name) const { std::ofstream(folder_ + name) << "x"; }

    // A model with objects, lines, a selection, a display list and an undo snapshot.
    static void FillProject() {
        ModelState& m = model();
        Objektdaten* box = BuildBox({0, 0, 0}, {1, 1, 1});
        GiveLines(box, {"W rot,1,Projekt", "  T(1,0,0)"});
        GiveLines(BuildSquare(), {"QUADRAT blau,1,Projekt"});
        AppendSelectionEntry(box, m.SelectionHead, m.SelectionTail);
        AppendSelectionEntry(box, m.MadeObjectsHead, m.MadeObjectsTail);
        Append(NewNode<DisplayListEntry>(), m.DisplayListHead, m.DisplayListTail);
        // Append gets only the node, head and tail, so the counters and the current snapshot are
        // set by hand to agree with the lists.
        m.DisplayListCount = 1;
        PRhistory* snapshot = NewNode<PRhistory>();
        Append(snapshot, m.SnapshotsHead, m.SnapshotsTail);
        m.SnapshotCount = 1;
        m.CurrentSnapshot = snapshot;
        m.CurrentSnapshotIndex = 1;
        m.ProjectModified = 1;
        m.ReinterpretPending = 1;
        view().ZoomFactor = 2;
        view().PanOffsetX = 40;
        m.ProjectFileName = "/home/u/haus.kvp";
        CacheObjectFile({"~0000001 created by DARA19z", "konvex modelliert"});
        RememberTempObjectFile("~0000001.DAT");
        AddGroup("Wände");
        // Group numbers count from 1: the list already holds "Projekt", so the group just added is
        // number 2.
        prefs().ActiveGroup = 2;
        prefs().ActiveGroupName = "Wände";
        // Two definitions, a and w, join the five built-in variables, which gives the 7 entries
        // that the tests expect when variables are kept.
        variableDefinitions().DefinitionLines = {"a = 2", "w = 0..1,0.25"};
        // A failed ASSERT leaves only this helper; the calling test would go on with a partly
        // filled project, although it is already marked as failed.
        ASSERT_TRUE(ParseVariableDefinitions());
    }

    // Checks the model and the view together, since a new project resets both. EXPECT is used
    // throughout so that one leftover does not hide the next. Zoom 1 and pan 0 differ from the 2
    // and 40 set by FillProject, so an untouched view is noticed.
    static void ExpectEmptyModel() {
        const ModelState& m = model();
        EXPECT_EQ(m.ObjectListHead, nullptr);
        EXPECT_EQ(m.PointListHead, nullptr);
        EXPECT_EQ(m.EdgeListHead, nullptr);
        EXPECT_EQ(m.FaceListHead, nullptr);
        EXPECT_EQ(m.ObjectCount + m.PointCount + m.EdgeCount + m.FaceCount + m.HiddenObjectCount, 0);
        EXPECT_EQ(m.ProtocolHead, nullptr);
        EXPECT_EQ(m.ProtocolLineCount, 0);
        EXPECT_EQ(m.SelectionHead, nullptr);
        EXPECT_EQ(m.MadeObjectsHead, nullptr);
        EXPECT_EQ(m.SnapshotsHead, nullptr);
        EXPECT_EQ(m.CurrentSnapshot, nullptr);
        EXPECT_EQ(m.CurrentSnapshotIndex, 0);
        EXPECT_EQ(m.DisplayListHead, nullptr);
        EXPECT_EQ(m.DisplayListCount, 0);
        EXPECT_EQ(m.ProjectModified, 0);
        EXPECT_EQ(m.ReinterpretPending, 0);
        EXPECT_EQ(view().ZoomFactor, 1);
        EXPECT_EQ(view().PanOffsetX, 0);
    }

    HeadlessUi headless_;
    std::string folder_;
};

TEST_F(ProjectManagementTest, NewProjectEmptiesTheModelAndKeepsWhatTheCommandDecides) {
    FillProject();
    NewProject();
    ExpectEmptyModel();
    EXPECT_EQ(headless_.newProjectsStarted(), 1);
    EXPECT_EQ(headless_.status(), NoObjectsStatusText());
    // Groups, variables and cached texts are the new-project command's to clear.
    EXPECT_EQ(groups().names.size(), 2u);
    EXPECT_EQ(variables().UserVariableList.size(), 7u);
    // Zero is a hit here: the one text cached by FillProject stands at position 0.
    EXPECT_EQ(FindCachedObjectFile("~0000001"), 0);
}

TEST_F(ProjectManagementTest, TheNewProjectCommandLeavesOneGroupAndTheBuiltinVariables) {
    FillProject();
    // Called without choices, the command clears groups and variables too, which NewProject alone
    // leaves in place.
    StartNewProject();
    ExpectEmptyModel();
    EXPECT_EQ(groups().names, std::vector<std::string>{"Projekt"});
    EXPECT_EQ(prefs().ActiveGroup, 1);
    EXPECT_EQ(prefs().ActiveGroupName, "Projekt");
    // The expected text is computed now, after the reset, so the status shown must fit the new
    // state. The search below also requires the word itself to appear in it.
    EXPECT_EQ(headless_.status(), NoObjectsStatusText());
    EXPECT_NE(headless_.status().find("Projekt"), std::string::npos);
    ASSERT_EQ(variables().UserVariableList.size(), 5u);
    // Picks one letter of the literal per position, from "x" at 0 to "v" at 4, so the order of the
    // built-in variables is checked as well as their names.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(variables().UserVariableList[i].Name, std::string(1, "xytuv"[i]));
    EXPECT_TRUE(variableDefinitions().DefinitionLines.empty());
    EXPECT_TRUE(objectTextCache().ObjectFileCache.empty());
    EXPECT_EQ(model().TempObjectFilesHead, nullptr);
    EXPECT_TRUE(model().ProjectFileName.empty());
    EXPECT_EQ(objectStore().ResetGroupsOnClear, 0);
}

TEST_F(ProjectManagementTest, TheNewProjectCommandCanKeepGroupsAndVariables) {
    FillProject();
    // With both choices off, the groups, the active group, the variables and their definition
    // lines survive. The cached object texts go in either case.
    StartNewProject(NewProjectChoices{false, false});
    ExpectEmptyModel();
    EXPECT_EQ(groups().names, (std::vector<std::string>{"Projekt", "Wände"}));
    EXPECT_EQ(prefs().ActiveGroupName, "Wände");
    EXPECT_EQ(variables().UserVariableList.size(), 7u);
    EXPECT_EQ(variableDefinitions().DefinitionLines.size(), 2u);
    EXPECT_TRUE(objectTextCache().ObjectFileCache.empty());
}

TEST_F(ProjectManagementTest, TemporaryNamesAreSevenDigitsAndNeverRepeat) {
    const std::regex form("~[0-9]{7}");
    // Read before the first number is drawn, to have something to measure it against. A day has 24
    // * 3600 * 100 = 8,640,000 hundredths, so a time of day fits into seven digits.
    const int32_t now = TimeOfDayHundredths();
    std::set<int32_t> seen;
    int32_t previous = -1;
    for (int i = 0; i < 500; ++i) {
        // Many of the 500 calls fall into the same hundredth of a second, so the clock alone
        // cannot keep the numbers apart; each must still exceed the one before.
        const int32_t n = NewTempNumber();
        EXPECT_TRUE(std::regex_match(TempObjectName(n), form)) << TempObjectName(n);
        EXPECT_TRUE(seen.insert(n).second) << n;
        EXPECT_GT(n, previous);
        previous = n;
    }
    // The first one is the time of day; the run took far less than a second.
    EXPECT_LE(std::abs(*seen.begin() - now), 100);
    EXPECT_EQ(TempObjectName(42), "~0000042");
}

TEST_F(ProjectManagementTest, ATemporaryNameOfACachedTextIsSkipped) {
    // Sets the last number 10,000 hundredths, or 100 seconds, ahead of the clock, so the next
    // number follows from it and not from the time. The names for last + 1 and last + 2 are taken
    // by cached texts, one with an English and one with a German first line, which leaves last +
    // 3.
    const int32_t last = TimeOfDayHundredths() + 10000;
    model().LastTempNumber = last;
    CacheObjectFile({TempObjectName(last + 1) + " created by DARA19z", "konvex modelliert"});
    CacheObjectFile({TempObjectName(last + 2) + " erzeugt von DARA19z", "konvex modelliert"});
    EXPECT_EQ(NewTempNumber(), last + 3);
    EXPECT_EQ(model().LastTempNumber, last + 3);
}

TEST_F(ProjectManagementTest, TemporaryNamesAreForgottenUnlessKept) {
    for (const char* name : {"~0000001.DAT", "~0000002.DAT", "~0000003.DAT"}) RememberTempObjectFile(name);
    ModelState& m = model();
    // The kept name is written in lower case and the remembered one in upper case: they must match
    // regardless of case, and the remembered spelling is the one that stays.
    AppendTextLine("~0000002.dat", m.KeptTempObjectFilesHead, m.KeptTempObjectFilesTail);
    DeleteUnusedTempFiles();
    ASSERT_NE(m.TempObjectFilesHead, nullptr);
    // Equal head and tail mean a single entry, and show that the tail was moved back when the
    // third name was removed.
    EXPECT_EQ(m.TempObjectFilesHead, m.TempObjectFilesTail);
    EXPECT_EQ(m.TempObjectFilesHead->line, "~0000002.DAT");
    DeleteTempFiles();
    EXPECT_EQ(m.TempObjectFilesHead, nullptr);
    // This test filled the kept list itself, so it empties it before trying the exit path.
    FreeList(m.KeptTempObjectFilesHead, m.KeptTempObjectFilesTail);

    RememberTempObjectFile("~0000004.DAT");
    CacheObjectFile({"~0000004 created by DARA19z", "konvex modelliert"});
    ReleaseFilesOnExit();
    EXPECT_EQ(m.TempObjectFilesHead, nullptr);
    EXPECT_TRUE(objectTextCache().ObjectFileCache.empty());
    // On exit even the built-in variables go, unlike after a new project, where five remain.
    EXPECT_TRUE(variables().UserVariableList.empty());
}

TEST_F(ProjectManagementTest, WorkingFoldersStartAtTheCurrentFolderWithASlash) {
    InitWorkingDirectories();
    const ProjectManagementState& s = projectManagement();
    EXPECT_EQ(s.StartDirectory, fs::current_path().string() + "/");
    std::set<std::string> keys;
    for (const WorkingDirectoryKey& entry : WorkingDirectoryKeys) {
        // entry.directory is a pointer to member, so the table ties each key to a field of the
        // state and the loop reaches the folders without naming them.
        EXPECT_EQ(s.*entry.directory, s.StartDirectory) << entry.key;
        keys.insert(entry.key);
    }
    // The set compares the keys whatever their order; the two checks after it fix what stands at
    // positions 0 and 9.
    EXPECT_EQ(keys, (std::set<std::string>{"PFPRE", "PFPRA", "PFOA", "PFTXT", "PFBEA", "PFBMP", "PFWMF",
                                           "PFVRML", "PFU3D", "PFDXF"}));
    EXPECT_STREQ(WorkingDirectoryKeys[0].key, "PFPRE");
    EXPECT_STREQ(WorkingDirectoryKeys[9].key, "PFDXF");
}

TEST_F(ProjectManagementTest, AddTrailingBackslashEndsAFolderWithASlash) {
    // Blanks around the path are trimmed before the slash is added. Blank text stays empty,
    // because a lone slash would name the root folder.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/home/u", "/home/u/"}, {"/home/u/", "/home/u/"}, {"  /tmp  ", "/tmp/"}, {"   ", ""}, {"", ""}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(AddTrailingBackslash(text), expected) << text;
}

TEST_F(ProjectManagementTest, ReplaceWorkingDirectoryMovesOnlyFoldersAtTheProgramsFolder) {
    // The folders are compared with the program's folder regardless of case: "/OPT/KIV/" follows
    // the move, while the DXF folder, which lies elsewhere, stays. ProgramDirectory is the
    // reference and does not move.
    ProjectManagementState& s = projectManagement();
    s.ProgramDirectory = "/opt/Kiv/";
    s.StartDirectory = "/opt/Kiv/";
    s.ProjectDirectory = "/OPT/KIV/";
    s.SlideDirectory = "/opt/Kiv/";
    s.DxfDirectory = "/home/u/dxf/";
    ReplaceWorkingDirectory("/OPT/kiv/");  // the program's folder itself: nothing moves
    EXPECT_EQ(s.SlideDirectory, "/opt/Kiv/");

    ReplaceWorkingDirectory("/home/u/Projekte/");
    EXPECT_EQ(s.StartDirectory, "/home/u/Projekte/");
    EXPECT_EQ(s.ProjectDirectory, "/home/u/Projekte/");
    EXPECT_EQ(s.SlideDirectory, "/home/u/Projekte/");
    EXPECT_EQ(s.DxfDirectory, "/home/u/dxf/");
    EXPECT_EQ(s.ProgramDirectory, "/opt/Kiv/");
}

TEST_F(ProjectManagementTest, AFolderIsWritableWhenAFileCanBeMadeThere) {
    // A file of this name is already there with known content, so the probe for writing must
    // neither overwrite nor delete it.
    Touch("~~~.kvp");
    Touch("plain");
    EXPECT_TRUE(IsDirectoryWritable(folder_));
    EXPECT_TRUE(IsDirectoryWritable("  " + folder_ + " "));
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder_)) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 2u);  // the probe is gone and a file of that name is left alone
    std::ifstream kept(folder_ + "~~~.kvp");
    std::string content;
    kept >> content;
    EXPECT_EQ(content, "x");

    // Folders that must be refused: one without its closing slash, although it exists and is
    // writable, an empty one, a blank one, a missing one, and a plain file used as a folder.
    // Callers therefore have to pass the slash.
    for (const std::string& folder :
         {folder_.substr(0, folder_.size() - 1), std::string(), std::string("   "), folder_ + "missing/",
          folder_ + "plain/"})
        EXPECT_FALSE(IsDirectoryWritable(folder)) << folder;
}

TEST_F(ProjectManagementTest, FileNameWithoutExtDropsFolderAndExtension) {
    // Both kinds of slash separate folders, only the last dot starts the extension ("a.b.c" gives
    // "a.b"), and a leading dot belongs to the name.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"C:\\Daten\\TEIL.DAT", "TEIL"}, {"/home/u/haus.kvp", "haus"}, {"name", "name"},
        {"a.b.c", "a.b"},                {"/x/.hidden", ".hidden"},    {"~0012345.dat", "~0012345"}};
    for (const auto& [path, expected] : cases) EXPECT_EQ(FileNameWithoutExt(path), expected) << path;
}

TEST_F(ProjectManagementTest, IsFileUsedInProtocolFindsHeaderLinesOnly) {
    EXPECT_FALSE(IsFileUsedInProtocol("~0012345.dat"));
    ModelState& m = model();
    // A name counts when it is the whole object name of a header line, without folder and
    // regardless of case. A line faded with a double quote still counts; one commented out with an
    // apostrophe does not. So "teil.dat" is unused: TEIL stands only in a comment, and TEIL2 is a
    // different name.
    for (const char* line : {"TORUS rot,1,Projekt", "  DEF(1,8,2,360,8)", "~0012345 blau,1,Projekt",
                             "\"HAUS rot,1,Projekt", "' TEIL", "C:\\Daten\\TEIL2 rot,1,Projekt", "GIEBEL"})
        AppendTextLine(line, m.ProtocolHead, m.ProtocolTail);
    const std::vector<std::pair<std::string, bool>> cases = {
        {"~0012345.dat", true}, {"~0012345.DAT", true}, {"/home/u/haus.dat", true}, {"teil.dat", false},
        {"teil2.dat", true},    {"giebel", true},       {"DEF.dat", false},        {"TORUS.dat", true},
        {"", false},            {"~0012346.dat", false}};
    for (const auto& [name, used] : cases) EXPECT_EQ(IsFileUsedInProtocol(name), used) << name;
}

}  // namespace
}  // namespace kiv
