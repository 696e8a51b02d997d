/*
 * Runs AddRecentProject on real files in a temporary folder and checks two results: the linked
 * list of paths in the shared model state, and the order in which the registered menu is told to
 * drop and refill its items. The fixture creates the folder and registers a recording menu before
 * a test, then undoes both. A call with a path tries to enter that project; a call without one
 * weeds out entries whose files are gone.
 */
#include "protocol/recent_projects.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/text_case.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

// Records the list's length each time the window is told to take out or put in its items.
struct RecordingMenu : RecentProjectsMenu {
    std::vector<std::string> calls;
    // The length is read at the moment of the call, so the recorded numbers show whether the list
    // had already changed by then.
    void removeItems() override { calls.push_back("remove " + std::to_string(Count())); }
    void insertItems() override { calls.push_back("insert " + std::to_string(Count())); }
    static long Count() { return Length(model().RecentProjectsHead, model().RecentProjectsTail); }
};

class RecentProjectsTest : public test::ModelTest {
protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "kiv-recent-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs a writable buffer, and pattern
        // holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        setRecentProjectsMenu(&menu_);
    }
    void TearDown() override {
        // menu_ dies with the fixture, so the registered pointer has to be withdrawn first or it
        // would dangle.
        setRecentProjectsMenu(nullptr);
        // The overload with an error code reports a failed removal instead of throwing out of
        // TearDown.
        std::error_code error;
        fs::remove_all(folder_, error);
        test::ModelTest::TearDown();
    }

    // A project file that exists on disk.
    std::string Project(const std::string& name) {
        const fs::path path = folder_ / name;
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before its path is returned.
        std::ofstream(path) << "EW rot,1,Projekt\r\n";
        return path.string();
    }

    static std::vector<std::string> List() {
        std::vector<std::string> entries;
        ModelState& m = model();
        if (m.RecentProjectsHead)
            for (Texte* entry : Walk(m.RecentProjectsHead, m.RecentProjectsTail)) entries.push_back(entry->line);
        return entries;
    }

    fs::path folder_;
    RecordingMenu menu_;
};

using Entries = std::vector<std::string>;

TEST_F(RecentProjectsTest, TheSeventhProjectDropsTheOldest) {
    std::vector<std::string> files;
    for (int i = 1; i <= 7; ++i) files.push_back(Project("p" + std::to_string(i) + ".kvp"));
    for (int i = 0; i < 6; ++i) AddRecentProject(files[i]);
    EXPECT_EQ(List(), (Entries{files[0], files[1], files[2], files[3], files[4], files[5]}));

    // The list is full at six. The new entry goes to the tail and the head, files[0], drops out.
    AddRecentProject(files[6]);
    EXPECT_EQ(List(), (Entries{files[1], files[2], files[3], files[4], files[5], files[6]}));
}

TEST_F(RecentProjectsTest, AListedProjectChangesNothing) {
    const std::string a = Project("Haus.kvp");
    const std::string b = Project("Brücke.kvp");
    const std::string c = Project("turm.kvp");
    for (const std::string& file : {a, b, c}) AddRecentProject(file);

    AddRecentProject(b);
    // The whole path changes case, folder included, so on a case-sensitive disk these spellings
    // name no file. They still count as the listed project, which keeps its place and its first
    // spelling.
    AddRecentProject(UpperCase(b));
    AddRecentProject(LowerCase(a));
    EXPECT_EQ(List(), (Entries{a, b, c}));
}

TEST_F(RecentProjectsTest, DeletedFilesDisappearAtTheNextChange) {
    const std::string a = Project("a.kvp");
    const std::string b = Project("b.kvp");
    const std::string c = Project("c.kvp");
    const std::string d = Project("d.kvp");
    for (const std::string& file : {a, b, c, d}) AddRecentProject(file);

    fs::remove(a);
    fs::remove(b);  // two in a row, at the head
    fs::remove(d);  // and the tail
    EXPECT_EQ(List().size(), 4u);  // nothing is checked before the next change

    AddRecentProject();
    EXPECT_EQ(List(), (Entries{c}));

    const std::string e = Project("e.kvp");
    fs::remove(c);
    // One call both weeds out c, the sole entry left, and enters e, so the list passes through
    // empty.
    AddRecentProject(e);
    EXPECT_EQ(List(), (Entries{e}));
}

TEST_F(RecentProjectsTest, ObjectTextsAreNotEntered) {
    const std::string a = Project("a.kvp");
    AddRecentProject(a);
    // With its file gone, a would vanish if either of the next calls reached the weeding step.
    fs::remove(a);
    menu_.calls.clear();

    AddRecentProject(Project("TEIL.dat"));
    AddRecentProject(Project("teil2.DAT"));
    // Nothing happens at all: the entry of the deleted file stays, the menu is not touched.
    EXPECT_EQ(List(), (Entries{a}));
    EXPECT_TRUE(menu_.calls.empty());
}

TEST_F(RecentProjectsTest, TheMenuIsRebuiltAroundEachChange) {
    AddRecentProject(Project("a.kvp"));
    AddRecentProject(Project("b.kvp"));
    AddRecentProject();
    // Removal comes before the list changes and insertion after it: the first call goes from 0 to
    // 1, the second from 1 to 2. The call without a path rebuilds the menu even though both
    // entries stay.
    EXPECT_EQ(menu_.calls, (Entries{"remove 0", "insert 1", "remove 1", "insert 2", "remove 2", "insert 2"}));
}

TEST_F(RecentProjectsTest, ASmallerMaximumShortensTheList) {
    for (int i = 1; i <= 5; ++i) AddRecentProject(Project("p" + std::to_string(i) + ".kvp"));
    model().RecentProjectsMax = 3;
    const std::string last = Project("p6.kvp");
    AddRecentProject(last);
    const Entries list = List();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.back(), last);
    // Entering p6 makes six entries against a maximum of three, so p1, p2 and p3 go in a single
    // call.
    EXPECT_EQ(fs::path(list.front()).filename(), "p4.kvp");
}

}  // namespace
}  // namespace kiv
