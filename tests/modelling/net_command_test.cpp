// The net command and the glue tab commands driven by scripted clicks in the
// front view: a turned cube unfolded face by face into the plane x = -4 that
// two segments span, the refusals, Esc, the strip offer, and the replay.

#include "modelling/net_command.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "modelling/glue_tab_commands.h"
#include "modelling/modelling_fixture.h"
#include "modelling/net_checks.h"
#include "modelling/net_faces.h"
#include "picking/pick_scene_fixture.h"
#include "platform/ui.h"
#include "support/def_lines.h"

namespace kiv::test {
namespace {

// A cube of side 2 turned by 30 degrees about z, so that no two corners meet
// in the front view, and two segments in the plane x = -4.
const std::vector<std::string> CubeScene = {"EW rot,1,Projekt",       "  S(2,2,2)",
                                            "  D(0,0,30)",            "STRECKE gelb,1,Projekt",
                                            "  DEF(-4,6,0,-4,10,0)", "STRECKE gelb,1,Projekt",
                                            "  DEF(-4,6,4,-4,10,4)"};
// Both ends of the first segment and the start of the second. The third point lies off the line of
// the other two, so the three fix the plane x = -4.
const Vector3 PlaneCorners[3] = {{-4, 6, 0}, {-4, 10, 0}, {-4, 6, 4}};

// The command redraws between its picks, and a redraw may fit the view anew:
// each click is placed when its wait begins.
class NetCommand : public PickSceneTest {
protected:
    // Clicks are not queued up front but fed one at a time from this hook, which runs whenever the
    // command waits for a pick. Derived fixtures must call this SetUp, or their scripted clicks
    // never arrive.
    void SetUp() override {
        PickSceneTest::SetUp();
        ui.onPickWait([this] {
            // A pick that is still queued is left to be used first, and an empty script adds
            // nothing.
            if (ui.picksLeft() || script.empty()) return;
            const std::optional<Vector3> next = script.front();
            script.pop_front();
            if (next) ClickAt(*next);
            else ui.queueKey(PickEscKey);
        });
    }
    void Click(const Vector3& p) { script.push_back(p); }
    // An empty entry stands for the Esc key, so key presses keep their place among the clicks.
    void Esc() { script.push_back(std::nullopt); }
    // True only when the command has taken every scripted pick. A remainder means that it stopped
    // asking earlier than the test expects.
    bool ScriptDone() const { return script.empty() && !ui.picksLeft(); }
    std::deque<std::optional<Vector3>> script;

    bool Shown(int message) const {
        for (const MessageRequest& request : ui.messages())
            if (request.text == MessageText(message)) return true;
        return false;
    }
    // A corner of the cube: the turned image of (x, y, z).
    static Vector3 Corner(Extended x, Extended y, Extended z) {
        // The same turn by 30 degrees as in CubeScene, needed to aim at the real corners:
        // Corner(2, 0, 0) is about (1.732, 1, 0). Changing the angle in one place requires
        // changing it in the other.
        const Extended c = cosl(Pi / 6), s = sinl(Pi / 6);
        return {c * x - s * y, s * x + c * y, z};
    }
    // The order is fixed by the command's questions: one click chooses the source, then three give
    // the plane. Laying faces can only follow after these.
    void PickSourceAndPlane() {
        Click(Corner(2, 2, 2));
        for (const Vector3& p : PlaneCorners) Click(p);
    }
    // The bottom face: its corners to three free places in the plane.
    void LayBottomFace() {
        // Clicks come in pairs, a corner of the cube and then its image. The first two images are
        // 2 apart, the length of the edge. The third is not an exact image: it lies about 2.24
        // from the first, where the face's diagonal is about 2.83, yet the face laid must still be
        // congruent.
        Click(Corner(0, 0, 0));
        Click({-4, 7, 1});
        Click(Corner(2, 0, 0));
        Click({-4, 9, 1});
        Click(Corner(2, 2, 0));
        Click({-4, 8, 3});
    }
    // Recognises the net by its single face, however many polygons were laid into it. The cube has
    // six faces and the segments none, so neither is mistaken for it. The result is null when no
    // net was made.
    Objektdaten* Net() const {
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail))
            if (o->faceCount == 1) return o;
        return nullptr;
    }
};

TEST_F(NetCommand, TwoFacesLaidByPicksAndTheProtocolRebuildsThem) {
    Build(CubeScene);
    PickSourceAndPlane();
    LayBottomFace();
    // The side face across the edge just laid; its third image comes by itself.
    Click(Corner(0, 0, 0));
    // The same two images as for the bottom face, so the side face is joined to it along that
    // edge. Only the third corner is clicked without an image.
    Click({-4, 7, 1});
    Click(Corner(2, 0, 0));
    Click({-4, 9, 1});
    Click(Corner(0, 0, 2));
    Esc();
    EXPECT_TRUE(UnfoldNetCommand(3));
    for (const int message : {71, 72, 73}) EXPECT_FALSE(Shown(message)) << message;
    Objektdaten* net = Net();
    ASSERT_NE(net, nullptr);
    // Two squares bring 4 edges each, and the common edge is kept once for each of them, giving 8.
    // Their points are shared there, so 4 + 4 - 2 = 6.
    EXPECT_EQ(net->edgeCount, 8);
    EXPECT_EQ(net->pointCount, 6);
    ExpectPointsInPlaneX(*net, -4);
    Objektdaten* cube = model().ObjectListHead;
    const FaceNode* bottom = FindFaceWithThreePoints(cube, Corner(0, 0, 0), Corner(2, 0, 0), Corner(2, 2, 0));
    const FaceNode* side = FindFaceWithThreePoints(cube, Corner(0, 0, 0), Corner(2, 0, 0), Corner(0, 0, 2));
    ASSERT_TRUE(bottom && side);
    const std::vector<NetPolygon> laid = LaidPolygons(*net, {bottom, side});
    ExpectCongruent(FaceSegments(*bottom), laid[0]);
    ExpectCongruent(FaceSegments(*side), laid[1]);
    ExpectNoOverlaps(laid);
    // The bottom face starts at z = 1 and goes upwards. The side face, 2 high, must go the other
    // way and reach about z = -1. Folded onto the bottom face it would stay above 1.
    EXPECT_LT(net->zMin, -0.9L);  // the side face lies away from the bottom, below z = 1
    // Registered: its reference line heads the protocol, and a new run builds it again.
    ASSERT_EQ(net->firstLine, model().ProtocolHead);
    EXPECT_EQ(model().ProtocolHead->line.substr(0, 1), "~");
    // Taken as values before the protocol runs again, because that run builds its own net to
    // compare with.
    const std::vector<Vector3> points = PointsOf(*net);
    ASSERT_TRUE(RerunWholeProtocol()) << model().ErrorText;
    Objektdaten* rebuilt = Net();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->edgeCount, 8);
    ExpectSamePoints(points, PointsOf(*rebuilt));
}

TEST_F(NetCommand, EscAtTheFirstCornerLeavesNoNet) {
    Build(CubeScene);
    const std::vector<std::string> before = ProtocolTexts();
    // Counted before the command, so that the checks below can show that breaking off leaves no
    // half-made object or face behind.
    const int32_t objects = model().ObjectCount, faces = model().FaceCount;
    PickSourceAndPlane();
    Esc();
    EXPECT_FALSE(UnfoldNetCommand(3));
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(model().ObjectCount, objects);
    EXPECT_EQ(model().FaceCount, faces);
    EXPECT_EQ(model().HiddenObjectCount, 0);
    EXPECT_EQ(Net(), nullptr);
}

TEST_F(NetCommand, AnImageOffThePlaneIsAskedAgain) {
    Build(CubeScene);
    const std::vector<std::string> before = ProtocolTexts();
    PickSourceAndPlane();
    Click(Corner(0, 0, 0));
    // This corner has x of about 0.732, not -4, so message 72 is due and the image is asked for
    // again.
    Click(Corner(2, 2, 2));  // a corner of the cube, off the plane
    Click({-4, 7, 1});
    Esc();
    EXPECT_FALSE(UnfoldNetCommand(3));
    EXPECT_TRUE(Shown(72));
    // Shows that the command did ask again: had it given up after the wrong image, the valid image
    // and Esc would still be in the script.
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(Net(), nullptr);
}

TEST_F(NetCommand, CornersOfNoCommonFaceLayNothing) {
    Build(CubeScene);
    PickSourceAndPlane();
    Click(Corner(0, 0, 0));
    Click({-4, 7, 1});
    Click(Corner(2, 0, 0));
    Click({-4, 9, 1});
    // The first two corners share only the faces z = 0 and y = 0 of the unturned cube, and (2, 2,
    // 2) lies in neither, so no face holds all three.
    Click(Corner(2, 2, 2));  // opposite the first edge
    Click({-4, 8, 3});
    Esc();
    EXPECT_FALSE(UnfoldNetCommand(3));
    EXPECT_TRUE(Shown(73));
    EXPECT_EQ(Net(), nullptr);
}

TEST_F(NetCommand, TheSourceCannotBeTheNetItExtends) {
    // A single square in the plane x = 0. Having one face, it could itself pass for a net, which
    // is the case tested here.
    CacheFacesObject("QUADRAT", {"0 0 0", "0 1 0", "0 1 1", "0 0 1"}, {"1 2", "2 3", "3 4", "4 1"}, {{1, 2, 3, 4}});
    Build({"QUADRAT rot,1,Projekt", "STRECKE gelb,1,Projekt", "  DEF(-4,6,0,-4,10,0)"});
    const std::vector<std::string> before = ProtocolTexts();
    Click({0, 0, 0});
    ui.queueAnswer(Answer::Yes);
    // Another corner of the same square, so source and net to extend would be one object. This is
    // refused with message 58, and the two objects of the scene stay as they were.
    Click({0, 1, 1});
    EXPECT_FALSE(UnfoldNetCommand(3));
    EXPECT_TRUE(Shown(58));
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(model().ObjectCount, 2);
}

TEST_F(NetCommand, AStripIsOfferedAndLaidAutomatically) {
    std::vector<std::string> corners;
    // Corners of a regular hexagon of radius 1, one every 60 degrees. The curve is closed, so the
    // cylinder surface over it has six side faces.
    for (int k = 0; k < 6; ++k)
        corners.push_back(std::to_string(std::cos(k * 3.14159265358979323846 / 3)) + " " +
                          std::to_string(std::sin(k * 3.14159265358979323846 / 3)) + " 0");
    CacheCurve("SECHS", corners, true);
    Build({"ZYLINDERFLAECHE rot,1,Projekt", "  DEF(SECHS,0,0,2)"});
    Objektdaten* mantle = model().ObjectListHead;
    KeepQuadrilaterals(mantle);
    Click(mantle->firstPoint->position);
    ui.queueAnswer(Answer::Yes);
    EXPECT_TRUE(UnfoldNetCommand(3));
    ASSERT_FALSE(ui.questions().empty());
    EXPECT_EQ(ui.questions().front(), MessageText(224));
    Objektdaten* net = Net();
    ASSERT_NE(net, nullptr);
    // Six faces with 4 edges each make 24. A strip of six has seven cross lines with two ends
    // each, and neighbours share those points, hence 14.
    EXPECT_EQ(net->edgeCount, 24);
    EXPECT_EQ(net->pointCount, 14);
    EXPECT_EQ(net->firstLine, model().ProtocolHead);
    // No plane was clicked in this test, so the plane's position is read from the net itself.
    ExpectPointsInPlaneX(*net, net->firstFace->plane.d);
    EXPECT_EQ(ui.numberQuestions().size(), 1u);  // the tab width, cancelled
}

// A cube stored face by face is merged when chosen, and stored under a new
// name, so that the protocol builds the merged cube again.
TEST_F(NetCommand, ASourceOfSeparateFacesIsMergedAndStoredAnew) {
    const int quads[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    const char* corners[8] = {"0 0 0", "1 0 0", "1 1 0", "0 1 0", "0 0 1", "1 0 1", "1 1 1", "0 1 1"};
    std::vector<std::string> points, edges;
    std::vector<std::vector<int>> faces;
    for (int f = 0; f < 6; ++f) {
        for (int k = 0; k < 4; ++k) {
            points.push_back(corners[quads[f][k]]);
            // Each face gets four points and four edges of its own, 24 of each in all, numbered
            // from 1. The remainder closes the ring: for f = 1 and k = 3 the edge is "8 5".
            edges.push_back(std::to_string(4 * f + k + 1) + " " + std::to_string(4 * f + (k + 1) % 4 + 1));
        }
        faces.push_back({4 * f + 1, 4 * f + 2, 4 * f + 3, 4 * f + 4});
    }
    CacheFacesObject("EINZELN", points, edges, faces);
    Build({"EINZELN rot,1,Projekt", "STRECKE gelb,1,Projekt", "  DEF(-4,6,0,-4,10,0)", "STRECKE gelb,1,Projekt",
           "  DEF(-4,6,4,-4,10,4)"});
    Click({1, 1, 1});
    for (const Vector3& p : PlaneCorners) Click(p);
    // Esc at the first corner to be laid makes the command return false without a net, but the
    // merging of the source has already taken place and stays.
    Esc();
    EXPECT_FALSE(UnfoldNetCommand(3));
    Objektdaten* cube = model().ObjectListHead;
    // Each corner was stored three times and each edge twice, so merging brings 24 points down to
    // 8 and 24 edges down to 12.
    EXPECT_EQ(cube->pointCount, 8);
    EXPECT_EQ(cube->edgeCount, 12);
    ASSERT_NE(cube->firstLine, nullptr);
    EXPECT_EQ(cube->firstLine->line.substr(0, 1), "~");
    ASSERT_TRUE(RerunWholeProtocol()) << model().ErrorText;
    EXPECT_EQ(model().ObjectListHead->pointCount, 8);
    // The cube and the two segments. The merged cube replaces the old one instead of joining it.
    EXPECT_EQ(model().ObjectCount, 3);
}

// ----- glue tabs by picks

class GlueTabCommands : public NetCommand {
protected:
    void SetUp() override {
        NetCommand::SetUp();
        CacheFacesObject("QUADRAT", {"0 0 0", "0 1 0", "0 1 1", "0 0 1"}, {"1 2", "2 3", "3 4", "4 1"},
                         {{1, 2, 3, 4}});
        // Two squares side by side as one face. Their common edge is listed twice, as "2 3" and "3
        // 2", which is how a fold line appears in a net.
        CacheFacesObject("ZWEI", {"0 0 0", "0 1 0", "0 1 1", "0 0 1", "0 2 0", "0 2 1"},
                         {"1 2", "2 3", "3 4", "4 1", "2 5", "5 6", "6 3", "3 2"}, {{1, 2, 3, 4, 5, 6, 7, 8}});
    }
};

TEST_F(GlueTabCommands, TheWidthIsAskedAndATabAddedAndRegistered) {
    Build({"QUADRAT rot,1,Projekt"});
    Objektdaten* net = model().ObjectListHead;
    // The first two texts are refused and the third is taken. All three belong to one question,
    // which is why a single number question is counted below.
    for (const char* text : {"0", "0.000001", "-0.3"}) ui.queueNumberText(text);
    Click({0, 0.5L, 0});
    Esc();
    AddGlueTabs(net);
    EXPECT_EQ(ui.refusedNumberTexts(), (std::vector<std::string>{"0", "0.000001"}));
    ASSERT_EQ(ui.numberQuestions().size(), 1u);
    EXPECT_EQ(ui.numberQuestions()[0].caption, "Laschenbreite");
    EXPECT_EQ(ui.numberQuestions()[0].label, "B&reite (>0):");
    // The tab adds four edges to the square's four, its side along the fold included. It hangs
    // from the edge at z = 0 and reaches down to -0.3, outside the square.
    EXPECT_EQ(net->edgeCount, 8);
    EXPECT_NEAR(static_cast<double>(net->zMin), -0.3, 1e-12);
    EXPECT_EQ(net->firstLine, model().ProtocolHead);
    ASSERT_TRUE(RerunWholeProtocol()) << model().ErrorText;
    EXPECT_EQ(model().ObjectListHead->edgeCount, 8);
}

TEST_F(GlueTabCommands, AFoldLineIsAnInnerEdge) {
    Build({"ZWEI rot,1,Projekt"});
    const std::vector<std::string> before = ProtocolTexts();
    ui.queueNumberText("0.3");
    // The middle of the common edge from (0, 1, 0) to (0, 1, 1). An edge with a polygon on both
    // sides has no free side for a tab, so message 19 appears and nothing changes.
    Click({0, 1, 0.5L});
    Esc();
    AddGlueTabs(model().ObjectListHead);
    EXPECT_TRUE(Shown(19));
    EXPECT_EQ(model().ObjectListHead->edgeCount, 8);
    EXPECT_EQ(ProtocolTexts(), before);
}

TEST_F(GlueTabCommands, TabsPickedByTheirFoldsAreRemovedAndRegistered) {
    for (const char* width : {"0.3", "0.5"}) {
        SCOPED_TRACE(width);
        // The character at index 2 is the digit after the point, so the argument is true for "0.3"
        // and false for "0.5", and the two rounds differ in more than the width.
        Restart(width[2] == '3');
        CacheFacesObject("QUADRAT", {"0 0 0", "0 1 0", "0 1 1", "0 0 1"}, {"1 2", "2 3", "3 4", "4 1"},
                         {{1, 2, 3, 4}});
        Build({"QUADRAT rot,1,Projekt"});
        Objektdaten* net = model().ObjectListHead;
        const std::vector<Vector3> before = PointsOf(*net);
        ui.queueNumberText(width);
        Click({0, 0.5L, 0});
        Esc();
        AddGlueTabs(net);
        ASSERT_GT(net->edgeCount, 4);
        // Kept as a copy, because removing the tab has to leave a different line at the head of
        // the protocol.
        const std::string afterTab = model().ProtocolHead->line;
        // The two clicks are not interchangeable: the first chooses the net by its side edge, the
        // second names the tab by the edge it was folded from.
        Click({0, 0, 0.5L});  // a net edge: the net is chosen
        Click({0, 0.5L, 0});  // the fold
        RemoveGlueTab();
        EXPECT_TRUE(ScriptDone());
        EXPECT_EQ(net->edgeCount, 4);
        ExpectSamePoints(before, PointsOf(*net));
        EXPECT_NE(model().ProtocolHead->line, afterTab);  // stored anew
    }
}

}  // namespace
}  // namespace kiv::test
