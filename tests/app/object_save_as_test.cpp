// Saving an object to a file of its own: the file reads back to the same
// object, the protocol keeps one reference line, and refused names bring the
// dialog back without writing anything.

#include "app/object_save_as.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/list.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "display/regenerate_fixture.h"
#include "protocol/definition_lines.h"
#include "protocol/object_store.h"
#include "protocol/project_files.h"
#include "protocol/project_management.h"
#include "protocol/protocol_run.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

class ObjectSaveTest : public test::RegenerateTest {
protected:
    void SetUp() override {
        RegenerateTest::SetUp();
        // The message and title texts compared below are those of language 0.
        prefs().CurrentLanguage = 0;
        std::string pattern = (fs::temp_directory_path() / "kiv-object-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so pattern must be writable and holds the
        // real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // With an error code, a folder that cannot be removed does not throw, and the base class
        // is still torn down.
        std::error_code error;
        fs::remove_all(folder, error);
        RegenerateTest::TearDown();
    }
    std::string Path(const std::string& name) const { return (fs::path(folder) / name).string(); }

    // Answers the dialog with the names in turn, then cancels.
    SaveFileChooser Chooser(std::vector<std::string> names) {
        // The queue is shared, so copies of the chooser go on from the same place instead of each
        // starting again with the first name.
        auto queue = std::make_shared<std::deque<std::string>>(names.begin(), names.end());
        return [queue, this](const SaveFileRequest& request) -> std::optional<std::string> {
            // Recorded before the queue is looked at, so the request that is answered by
            // cancelling counts as well.
            requests.push_back(request);
            if (queue->empty()) return std::nullopt;
            std::string next = queue->front();
            queue->pop_front();
            return next;
        };
    }

    static std::vector<std::string> Protocol() {
        std::vector<std::string> lines;
        for (const Texte* t : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(t->line);
        return lines;
    }
    // Sorted by x, then y, then z, because an object that is read back need not list its points in
    // the same order.
    static std::vector<Vector3> SortedPoints(const Objektdaten& o) {
        std::vector<Vector3> p;
        for (const PointNode* q : Walk(o.firstPoint, o.lastPoint)) p.push_back(q->position);
        std::sort(p.begin(), p.end(), [](const Vector3& a, const Vector3& b) {
            return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.z < b.z;
        });
        return p;
    }
    static void ExpectSame(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
        // Stops this helper when the sizes differ, so the loop never reads past the end of b.
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) EXPECT_LT(PointDistance(a[i], b[i]), 1e-9L) << i;
    }

    std::string folder;
    std::vector<SaveFileRequest> requests;
};

TEST_F(ObjectSaveTest, ASavedCubeReadsBackAndLeavesOneReferenceLine) {
    AppendAndRegenerate({"W blau,2,Projekt", "  S(2,2,2)", "  T(1,2,3)"});
    Objektdaten* cube = model().ObjectListHead;
    // Taken as copies now, since the model is cleared before the cube is built again.
    const std::vector<Vector3> before = SortedPoints(*cube);

    ASSERT_TRUE(SaveObjectAs(cube, Chooser({Path("box.kvp")})));
    EXPECT_TRUE(fs::exists(Path("box.kvp")));
    // Three lines have become one header: the name comes from the file name without its ending,
    // while the color blau and the width 2 are kept.
    EXPECT_EQ(Protocol(), std::vector<std::string>{ObjectHeaderLine("box", "blau", 2, 1)});
    EXPECT_GE(FindCachedObjectFile("box"), 0);
    EXPECT_EQ(projectManagement().ObjectSaveDirectory, AddTrailingBackslash(folder));

    // A new run of the protocol builds the cube from the cached text.
    ClearModel();
    ModelState& m = model();
    // The same lines are run twice, with 0 and then with 1, and the object list is looked at only
    // after the second run.
    ASSERT_TRUE(RunProtocol("kvp", 0, {m.ProtocolHead, m.ProtocolTail}));
    ASSERT_TRUE(RunProtocol("kvp", 1, {m.ProtocolHead, m.ProtocolTail}));
    ASSERT_NE(m.ObjectListHead, nullptr);
    ExpectSame(before, SortedPoints(*m.ObjectListHead));

    // The file alone, opened into an empty project, gives the same cube.
    ClearModel();
    // Protocol and cached text are cleared as well as the model, so the cube can come only from
    // the file on disk.
    ClearProtocolAndHistory();
    ClearObjectFileCache();
    std::string caption;
    ASSERT_TRUE(OpenProjectFile(Path("box.kvp"), caption)) << m.ErrorText;
    RegenerateScene(protocolComposition().NewObjectFirstLine);
    ASSERT_NE(m.ObjectListHead, nullptr);
    ExpectSame(before, SortedPoints(*m.ObjectListHead));
}

// Only point markers are refused, not an object whose name holds the word.
TEST_F(ObjectSaveTest, AnObjectNamedEndpunktCanBeSavedAgain) {
    AppendAndRegenerate({"W blau,2,Projekt"});
    // The first save gives the object the name endpunkt; the second then has to accept an object
    // of that name.
    ASSERT_TRUE(SaveObjectAs(model().ObjectListHead, Chooser({Path("endpunkt.kvp")})));
    ASSERT_TRUE(SaveObjectAs(model().ObjectListHead, Chooser({Path("zweiter.kvp")})));
    EXPECT_TRUE(fs::exists(Path("zweiter.kvp")));
}

TEST_F(ObjectSaveTest, RefusedNamesBringTheDialogBack) {
    AppendAndRegenerate({"W blau,2,Projekt", "  S(2,2,2)", "W rot,1,Projekt", "  T(5,0,0)"});
    // The second cube is saved first, so that the name "other" is already taken when the first
    // cube asks for it below.
    ASSERT_TRUE(SaveObjectAs(model().ObjectListTail, Chooser({Path("other.kvp")})));
    projectManagement().ProgramDirectory = folder + "/program/";
    // The program folder really exists, so a file in it is not refused merely because its folder
    // is missing.
    fs::create_directories(folder + "/program");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"~1234567.kvp", "(242)"},
        {"box blau.kvp", "a color name must not be"},
        {"box 7.kvp", "a color name must not be"},
        {"W.kvp", "(86)"},
        {"other.kvp", "(54)"},
        {"program/box.kvp", "(265)"},
        {"no/such/folder/box.kvp", "(265)"},
        {"a(b.kvp", "Spezial character ( in filename"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // Messages pile up over the cases, so each case counts from here and must add exactly one.
        const size_t shown = ui.messages().size();
        requests.clear();
        EXPECT_FALSE(SaveObjectAs(model().ObjectListHead, Chooser({Path(name)})));
        ASSERT_EQ(ui.messages().size(), shown + 1);
        EXPECT_NE(ui.messages().back().text.find(text), std::string::npos) << ui.messages().back().text;
        // The first request is answered with the refused name; the second shows that the dialog
        // came back, and the empty queue then cancels it, which makes the save return false.
        ASSERT_EQ(requests.size(), 2u);
        // The dialog comes back with the refused name filled in, so the user can mend it.
        EXPECT_EQ(requests[1].fileName, Path(name));
        EXPECT_EQ(requests[0].title, "Save OBJECT");
        // Nothing was written into the folder: it holds just the file saved at the start and the
        // program folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);  // other.kvp, program
    }
    EXPECT_EQ(Protocol().size(), 3u);  // the cube's two lines and the reference to other
}

TEST_F(ObjectSaveTest, AnExistingFileIsOverwrittenOnlyWhenTheUserAgrees) {
    AppendAndRegenerate({"W blau,2,Projekt", "  S(2,2,2)"});
    { std::ofstream(Path("box.kvp")) << "old\n"; }
    // After No the chooser has no further name, so the save ends without success and the cube
    // keeps its two lines.
    ui.queueAnswer(Answer::No);
    EXPECT_FALSE(SaveObjectAs(model().ObjectListHead, Chooser({Path("box.kvp")})));
    EXPECT_EQ(Protocol().size(), 2u);
    ui.queueAnswer(Answer::Yes);
    EXPECT_TRUE(SaveObjectAs(model().ObjectListHead, Chooser({Path("box.kvp")})));
    // Only the agreed save replaces the cube's two lines by one reference.
    EXPECT_EQ(Protocol().size(), 1u);
    // The old content, "old" and a line break, is 4 bytes long, so a larger file shows that the
    // object was written.
    EXPECT_GT(fs::file_size(Path("box.kvp")), 4u);
}

}  // namespace
}  // namespace kiv
