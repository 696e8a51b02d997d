// The line and plane commands run by scripted clicks in the front view: the
// lines they append, the messages of impossible constructions, and undo.

#include "commands/line_plane_commands.h"

#include <gtest/gtest.h>

#include <cmath>

#include "commands/command_prompts.h"
#include "core/preferences.h"
#include "display/undo_history.h"
#include "picking/pick_scene_fixture.h"
#include "picking/snap_modes.h"

namespace kiv {
namespace {

// Two parallel segments along y, the second 3 above the first.
const std::vector<std::string> Scene = {"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,4,0)", "STRECKE blau,1,Projekt",
                                        "  DEF(0,1,3,0,3,3)"};

class LinePlaneCommandsTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
    // Clicks placed at each wait, in the view as it then stands: a step redraws with the view fitted anew.
    void ClickEachWait(std::vector<Vector3> points) {
        ui.onPickWait([this, points] {
            const size_t wait = static_cast<size_t>(ui.picksWaited()) - 1;
            if (wait < points.size()) ClickAt(points[wait]);
        });
    }
    std::string Header(const std::string& keyword) const { return keyword + " " + CurrentColourName() + ",1,Projekt"; }
};

TEST_F(LinePlaneCommandsTest, PerpendicularToALineAppendsTheSegmentToTheFootAndUndoTakesItBack) {
    Build(Scene);
    ClickAt({0, 1, 3});      // the point: the second segment's end
    ClickAt({0, 2.5L, 0});   // the line: the first segment
    CmdPerpendicularToLine();  // then Esc
    std::vector<std::string> expected = Scene;
    expected.push_back(Header("STRECKE"));
    expected.push_back("  DEF( 0.0, 1.0, 3.0, 0.0, 1.0, 0.0)");
    EXPECT_EQ(ProtocolTexts(), expected);
    EXPECT_EQ(model().ObjectCount, 3);
    EXPECT_EQ(pick().PickActive, 0);
    Undo();
    EXPECT_EQ(ProtocolTexts(), Scene);
}

TEST_F(LinePlaneCommandsTest, TheCommandRepeatsUntilEsc) {
    Build(Scene);
    ClickEachWait({{0, 1, 3}, {0, 2.5L, 0}, {0, 3, 3}, {0, 2.5L, 0}});
    CmdPerpendicularToLine();
    EXPECT_EQ(ProtocolTexts().size(), Scene.size() + 4);
    EXPECT_EQ(ProtocolTexts().back(), "  DEF( 0.0, 3.0, 3.0, 0.0, 3.0, 0.0)");
}

TEST_F(LinePlaneCommandsTest, ParallelLinesHaveNoCommonPerpendicular) {
    Build(Scene);
    ClickAt({0, 2.5L, 0});
    ClickAt({0, 2, 3});
    CmdCommonPerpendicular();
    EXPECT_EQ(ProtocolTexts(), Scene);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back().text, std::string(CommandPromptsB[38][0]));
}

TEST_F(LinePlaneCommandsTest, TwoEdgesSharingAnEndMakeATriangle) {
    Build({"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,4,0)", "STRECKE blau,1,Projekt", "  DEF(0,0,0,0,0,3)"});
    ClickAt({0, 1, 0});
    ClickAt({0, 0, 1});
    CmdAddFaces();
    ASSERT_EQ(model().ObjectCount, 3);
    const Objektdaten* face = model().ObjectListTail;
    EXPECT_EQ(Length(face->firstPoint, face->lastPoint), 3);
    ASSERT_NE(face->firstFace, nullptr);
    EXPECT_NEAR(fabsl(face->firstFace->plane.normal.x), 1, 1e-9);
    EXPECT_EQ(ProtocolTexts().size(), 5u);
    EXPECT_EQ(ProtocolTexts().back().front(), '~');
    Undo();
    EXPECT_EQ(ProtocolTexts().size(), 4u);
}

// Keeps the marked points as they stand when a message shows.
struct MarksAtMessage : HeadlessUi {
    void showMessage(const MessageRequest& request) override {
        marked.clear();
        for (const PointNode* p : Walk(model().MarkedPointsHead, model().MarkedPointsTail))
            marked.push_back(p->position);
        HeadlessUi::showMessage(request);
    }
    std::vector<Vector3> marked;
};

// The plane x = 0 by two edges, then a line picked near its end (1, 2, 2).
const std::vector<std::string> PlaneEdges = {"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,4,0)", "STRECKE blau,1,Projekt",
                                             "  DEF(0,0,0,0,0,3)", "STRECKE blau,1,Projekt"};
const Vector3 PlaneAndLineClicks[] = {{0, 1, 0}, {0, 0, 1}, {0, 1.75L, 1.75L}};

TEST_F(LinePlaneCommandsTest, LineMeetsPlaneInAPoint) {
    std::vector<std::string> lines = PlaneEdges;
    lines.push_back("  DEF(-1,1,1,1,2,2)");
    Build(lines);
    for (const Vector3& c : PlaneAndLineClicks) ClickAt(c);
    CmdIntersectLinePlane();
    EXPECT_EQ(ProtocolTexts().back(), "  T( 0.0, 1.50, 1.50)");
}

// A parallel line is refused while its two ends, the picked one first, stand marked.
TEST_F(LinePlaneCommandsTest, ParallelLineIsRefusedWithItsEndsMarked) {
    std::vector<std::string> lines = PlaneEdges;
    lines.push_back("  DEF(1,1,1,1,2,2)");
    Build(lines);
    MarksAtMessage marks;
    for (const Vector3& c : PlaneAndLineClicks) {
        int32_t x = 0, y = 0;
        ASSERT_TRUE(SpacePointToPixel(c, x, y));
        marks.queueClick(x, y);
    }
    setUi(&marks);
    CmdIntersectLinePlane();
    setUi(&ui);
    EXPECT_EQ(ProtocolTexts(), lines);
    ASSERT_EQ(marks.messages().size(), 1u);
    EXPECT_EQ(marks.messages()[0].text, CurrentText(CommandPromptsA[53]));
    ASSERT_EQ(marks.marked.size(), 2u);
    EXPECT_TRUE(PointsEqual(marks.marked[0], {1, 2, 2}));
    EXPECT_TRUE(PointsEqual(marks.marked[1], {1, 1, 1}));
}

// Through the snap dialog the plane's three points, a constructed midpoint
// among them, become the corners of the face.
TEST_F(LinePlaneCommandsTest, SnapDialogPlaneGivesTheFaceOfItsPoints) {
    Build({"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,4,0)", "STRECKE blau,1,Projekt", "  DEF(0,0,0,0,0,3)"});
    prefs().ExtendedSnap = 1;
    ui.queueSnapChoice({true, SnapVertex, "1", "2", "5"});
    ui.queueSnapChoice({true, SnapVertex, "1", "2", "5"});
    ui.queueSnapChoice({true, SnapMidpoint, "1", "2", "5"});
    ClickAt({0, 4, 0});
    ClickAt({0, 0, 3});
    ClickAt({0, 1, 0});  // on the first segment: its midpoint (0, 2, 0)
    CmdAddFaces();
    prefs().ExtendedSnap = 0;
    ASSERT_EQ(model().ObjectCount, 3);
    const Objektdaten* face = model().ObjectListTail;
    std::vector<Vector3> corners;
    for (const PointNode* p : Walk(face->firstPoint, face->lastPoint)) corners.push_back(p->position);
    ASSERT_EQ(corners.size(), 3u);
    for (const Vector3& expected : {Vector3{0, 4, 0}, Vector3{0, 0, 3}, Vector3{0, 2, 0}}) {
        bool found = false;
        for (const Vector3& c : corners) found = found || PointDistance(c, expected) < 1e-9L;
        EXPECT_TRUE(found) << expected.x << "," << expected.y << "," << expected.z;
    }
    ASSERT_NE(face->firstFace, nullptr);
    EXPECT_NEAR(fabsl(face->firstFace->plane.normal.x), 1, 1e-9);
}

TEST_F(LinePlaneCommandsTest, SymmetryPlaneIsAPatchThroughTheMidpoint) {
    Build(Scene);
    ClickAt({0, 1, 0});
    CmdSymmetryPlane();
    ASSERT_EQ(model().ObjectCount, 3);
    const Objektdaten* patch = model().ObjectListTail;
    EXPECT_EQ(Length(patch->firstPoint, patch->lastPoint), 4);
    for (const PointNode* p : Walk(patch->firstPoint, patch->lastPoint)) EXPECT_NEAR(p->position.y, 2, 1e-9);
    EXPECT_EQ(ProtocolTexts().size(), Scene.size() + 1);
    EXPECT_EQ(ProtocolTexts().back().front(), '~');
}

}  // namespace
}  // namespace kiv
