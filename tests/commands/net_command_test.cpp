// The net command and the glue tab commands driven by scripted clicks in the
// front view: a turned cube unfolded face by face into the plane x = -4 that
// two segments span, the refusals, Esc, the strip offer, and the replay.

#include "commands/net_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commands/glue_tab_commands.h"
#include "commands/net_messages.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "kernel/net_faces.h"
#include "kernel/net_overlap.h"
#include "picking/pick_scene_fixture.h"
#include "platform/ui.h"
#include "support/def_lines.h"
#include "support/modelling_fixture.h"
#include "support/net_checks.h"

namespace kiv::test {
namespace {

// A cube of side 2 turned by 30 degrees about z, so that no two corners meet
// in the front view, and two segments in the plane x = -4.
const std::vector<std::string> CubeScene = {"EW rot,1,Projekt",       "  S(2,2,2)",
                                            "  D(0,0,30)",            "STRECKE gelb,1,Projekt",
                                            "  DEF(-4,6,0,-4,10,0)", "STRECKE gelb,1,Projekt",
                                            "  DEF(-4,6,4,-4,10,4)"};
const Vector3 PlaneCorners[3] = {{-4, 6, 0}, {-4, 10, 0}, {-4, 6, 4}};

// The command redraws between its picks, and a redraw may fit the view anew:
// each click is placed when its wait begins.
class NetCommand : public PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        ui.onPickWait([this] {
            if (ui.picksLeft() || script.empty()) return;
            const std::optional<Vector3> next = script.front();
            script.pop_front();
            if (next) ClickAt(*next);
            else ui.queueKey(PickEscKey);
        });
    }
    void Click(const Vector3& p) { script.push_back(p); }
    void Esc() { script.push_back(std::nullopt); }
    bool ScriptDone() const { return script.empty() && !ui.picksLeft(); }
    std::deque<std::optional<Vector3>> script;

    bool Shown(int message) const {
        for (const MessageRequest& request : ui.messages())
            if (request.text == MessageText(message)) return true;
        return false;
    }
    // A corner of the cube: the turned image of (x, y, z).
    static Vector3 Corner(Extended x, Extended y, Extended z) {
        const Extended c = cosl(Pi / 6), s = sinl(Pi / 6);
        return {c * x - s * y, s * x + c * y, z};
    }
    void PickSourceAndPlane() {
        Click(Corner(2, 2, 2));
        for (const Vector3& p : PlaneCorners) Click(p);
    }
    // The bottom face: its corners to three free places in the plane.
    void LayBottomFace() {
        Click(Corner(0, 0, 0));
        Click({-4, 7, 1});
        Click(Corner(2, 0, 0));
        Click({-4, 9, 1});
        Click(Corner(2, 2, 0));
        Click({-4, 8, 3});
    }
    // The side face y = 0 across the bottom's first edge; its third image comes by itself.
    void LayFrontFace() {
        Click(Corner(0, 0, 0));
        Click({-4, 7, 1});
        Click(Corner(2, 0, 0));
        Click({-4, 9, 1});
        Click(Corner(0, 0, 2));
    }
    // The undo history: a step that changes nothing adds no snapshot.
    struct History {
        int32_t count;
        const PRhistory* current;
    };
    static History HistoryNow() { return {model().SnapshotCount, model().CurrentSnapshot}; }
    static void ExpectHistoryKept(const History& before) {
        EXPECT_EQ(model().SnapshotCount, before.count);
        EXPECT_EQ(model().CurrentSnapshot, before.current);
    }
    // The z range of the net polygon.
    static std::pair<Extended, Extended> ZRange(const NetPolygon& polygon) {
        Extended low = 1e30L, high = -1e30L;
        for (const NetSegment& s : polygon)
            for (const Vector3& p : {s.first, s.second}) {
                low = std::min(low, p.z);
                high = std::max(high, p.z);
            }
        return {low, high};
    }
    Objektdaten* Net() const {
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail))
            if (o->faceCount == 1) return o;
        return nullptr;
    }
};

// The hint after the first face goes by itself: a modal one would take the next picks.
TEST_F(NetCommand, TheHintAfterTheFirstFaceLeavesThePicksToTheCommand) {
    Build(CubeScene);
    PickSourceAndPlane();
    LayBottomFace();
    Esc();
    EXPECT_TRUE(UnfoldNetCommand(3));
    const MessageRequest* hint = nullptr;
    for (const MessageRequest& request : ui.messages())
        if (request.text.find("<ESC>") != std::string::npos) hint = &request;
    ASSERT_NE(hint, nullptr);
    EXPECT_NE(hint->mode, MessageMode::Modal);
    EXPECT_TRUE(ScriptDone());
}

TEST_F(NetCommand, TwoFacesLaidByPicksAndTheProtocolRebuildsThem) {
    Build(CubeScene);
    const int32_t snapshots = model().SnapshotCount;
    PickSourceAndPlane();
    LayBottomFace();
    LayFrontFace();
    Esc();
    EXPECT_TRUE(UnfoldNetCommand(3));
    for (const int message : {71, 72, 73}) EXPECT_FALSE(Shown(message)) << message;
    Objektdaten* net = Net();
    ASSERT_NE(net, nullptr);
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
    // P3 went to Q3's side of Q1 Q2 (z = 1), its mirror image would lie
    // below; the side face lies away from the bottom, below z = 1. Clicks
    // beside the corners fall on whole pixels of 0.05.
    const auto [bottomLow, bottomHigh] = ZRange(laid[0]);
    EXPECT_NEAR(static_cast<double>(bottomLow), 1, 0.01);
    EXPECT_NEAR(static_cast<double>(bottomHigh), 3, 0.01);
    const auto [sideLow, sideHigh] = ZRange(laid[1]);
    EXPECT_NEAR(static_cast<double>(sideLow), -1, 0.01);
    EXPECT_NEAR(static_cast<double>(sideHigh), 1, 0.01);
    EXPECT_GT(model().SnapshotCount, snapshots);  // the net can be undone
    // Registered: its reference line heads the protocol, and a new run builds it again.
    ASSERT_EQ(net->firstLine, model().ProtocolHead);
    EXPECT_EQ(model().ProtocolHead->line.substr(0, 1), "~");
    const std::vector<Vector3> points = PointsOf(*net);
    ASSERT_TRUE(RerunWholeProtocol()) << model().ErrorText;
    Objektdaten* rebuilt = Net();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->edgeCount, 8);
    ExpectSamePoints(points, PointsOf(*rebuilt));
}

TEST_F(NetCommand, EscAtTheFirstCornerLeavesNoNet) {
    Build(CubeScene);
    const History history = HistoryNow();
    const std::vector<std::string> before = ProtocolTexts();
    const int32_t objects = model().ObjectCount, faces = model().FaceCount;
    PickSourceAndPlane();
    Esc();
    EXPECT_FALSE(UnfoldNetCommand(3));
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(model().ObjectCount, objects);
    EXPECT_EQ(model().FaceCount, faces);
    EXPECT_EQ(model().HiddenObjectCount, 0);
    EXPECT_EQ(Net(), nullptr);
    ExpectHistoryKept(history);
}

TEST_F(NetCommand, AnImageOffThePlaneIsAskedAgain) {
    Build(CubeScene);
    const std::vector<std::string> before = ProtocolTexts();
    PickSourceAndPlane();
    Click(Corner(0, 0, 0));
    Click(Corner(2, 2, 2));  // a corner of the cube, off the plane
    Click({-4, 7, 1});
    Esc();
    EXPECT_FALSE(UnfoldNetCommand(3));
    EXPECT_TRUE(Shown(72));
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
    Click(Corner(2, 2, 2));  // opposite the first edge
    Click({-4, 8, 3});
    Esc();
    EXPECT_FALSE(UnfoldNetCommand(3));
    EXPECT_TRUE(Shown(73));
    EXPECT_EQ(Net(), nullptr);
}

TEST_F(NetCommand, TheSourceCannotBeTheNetItExtends) {
    CacheFacesObject("QUADRAT", {"0 0 0", "0 1 0", "0 1 1", "0 0 1"}, {"1 2", "2 3", "3 4", "4 1"}, {{1, 2, 3, 4}});
    Build({"QUADRAT rot,1,Projekt", "STRECKE gelb,1,Projekt", "  DEF(-4,6,0,-4,10,0)"});
    const History history = HistoryNow();
    const std::vector<std::string> before = ProtocolTexts();
    Click({0, 0, 0});
    ui.queueAnswer(Answer::Yes);
    Click({0, 1, 1});
    EXPECT_FALSE(UnfoldNetCommand(3));
    EXPECT_TRUE(Shown(58));
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(model().ObjectCount, 2);
    ExpectHistoryKept(history);
}

// The first face of a run that extends a net goes freely, as that of a new
// net: Q1 and Q2 are clicked beside the net's corners and Q3 is picked.
TEST_F(NetCommand, AnExistingNetIsExtendedByAFreelyPlacedFace) {
    CacheFacesObject("ALTNETZ", {"-4 6 0", "-4 7 0", "-4 7 1", "-4 6 1"}, {"1 2", "2 3", "3 4", "4 1"},
                     {{1, 2, 3, 4}});
    Build({"EW rot,1,Projekt", "  S(2,2,2)", "  D(0,0,30)", "ALTNETZ gelb,1,Projekt"});
    Objektdaten* net = Net();
    ASSERT_NE(net, nullptr);
    const std::vector<Vector3> old = PointsOf(*net);
    Click(Corner(2, 2, 2));
    ui.queueAnswer(Answer::Yes);
    Click({-4, 6, 0.5L});  // the net
    Click(Corner(0, 0, 0));
    Click({-4, 8, 1});
    Click(Corner(2, 0, 0));
    Click({-4, 10, 1});
    Click(Corner(2, 2, 0));
    Click({-4, 9, 3});
    Esc();
    EXPECT_TRUE(UnfoldNetCommand(3));
    EXPECT_TRUE(ScriptDone());
    for (const int message : {71, 72, 73}) EXPECT_FALSE(Shown(message)) << message;
    EXPECT_EQ(Net(), net);
    EXPECT_EQ(net->edgeCount, 8);
    // The square's own corners, then those of the bottom face, P3 on Q3's
    // side (clicks beside the corners fall on whole pixels of 0.05).
    const std::vector<Vector3> points = PointsOf(*net);
    ASSERT_EQ(points.size(), 8u);
    ExpectSamePoints(old, {points.begin(), points.begin() + 4});
    for (const Vector3& corner : std::vector<Vector3>{{-4, 8, 1}, {-4, 10, 1}, {-4, 10, 3}, {-4, 8, 3}})
        EXPECT_TRUE(std::any_of(points.begin() + 4, points.end(),
                                [&](const Vector3& p) { return PointDistance(p, corner) < 0.01L; }))
            << corner.y << " " << corner.z;
    EXPECT_EQ(net->firstLine, model().ProtocolHead);  // stored anew
}

TEST_F(NetCommand, ASourceWithoutFacesIsRefused) {
    Build(CubeScene);
    const std::vector<std::string> before = ProtocolTexts();
    Click({-4, 8, 0});  // a segment
    Esc();
    EXPECT_FALSE(UnfoldNetCommand(3));
    EXPECT_TRUE(Shown(74));
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(ProtocolTexts(), before);
}

// A face laid across a fold line would cover one of the two faces there: it is
// refused, the faces named, and the net keeps its two faces.
TEST_F(NetCommand, AFaceThatWouldCoverTheNetIsRefused) {
    Build(CubeScene);
    Objektdaten* cube = model().ObjectListHead;
    PickSourceAndPlane();
    LayBottomFace();
    LayFrontFace();
    // The face x = 2 with its bottom edge onto the fold just made.
    Click(Corner(2, 0, 0));
    Click({-4, 7, 1});
    Click(Corner(2, 2, 0));
    Click({-4, 9, 1});
    Click(Corner(2, 0, 2));
    Esc();
    EXPECT_TRUE(UnfoldNetCommand(3));
    const auto number = [cube](const Vector3& a, const Vector3& b, const Vector3& c) {
        return FaceNumberIn(cube, FindFaceWithThreePoints(cube, Corner(a.x, a.y, a.z), Corner(b.x, b.y, b.z),
                                                          Corner(c.x, c.y, c.z)));
    };
    const int bottom = number({0, 0, 0}, {2, 0, 0}, {2, 2, 0}), front = number({0, 0, 0}, {2, 0, 0}, {0, 0, 2}),
              right = number({2, 0, 0}, {2, 2, 0}, {2, 0, 2});
    bool refused = false;
    for (const MessageRequest& request : ui.messages())
        for (const int covered : {bottom, front})
            refused |= request.text == FaceOverlapText(right, {covered}, OverlapRefusal::PickedFace);
    EXPECT_TRUE(refused);
    Objektdaten* net = Net();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->edgeCount, 8);
    EXPECT_TRUE(ScriptDone());
}

TEST_F(NetCommand, AStripIsOfferedAndLaidAutomatically) {
    std::vector<std::string> corners;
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
    EXPECT_EQ(net->edgeCount, 24);
    EXPECT_EQ(net->pointCount, 14);
    EXPECT_EQ(net->firstLine, model().ProtocolHead);
    ExpectPointsInPlaneX(*net, net->firstFace->plane.d);
    EXPECT_EQ(ui.numberQuestions().size(), 1u);  // the tab width, cancelled
}

// Two pairs of squares, each pair joined along an edge, the pairs apart:
// every face has one neighbour, so the strip is offered, yet it breaks off
// after the first pair.
const std::vector<std::string> TwoPairsPoints = {"0 0 0", "0 1 0", "0 1 1", "0 0 1", "0 2 0", "0 2 1",
                                                  "0 0 3", "0 1 3", "0 1 4", "0 0 4", "0 2 3", "0 2 4"};
const std::vector<std::string> TwoPairsEdges = {"1 2", "2 3",  "3 4",  "4 1",   "2 5",   "5 6",   "6 3",
                                                "7 8", "8 9", "9 10", "10 7", "8 11", "11 12", "12 9"};

class NetStripOffer : public NetCommand {
protected:
    void SetUp() override {
        NetCommand::SetUp();
        CacheFacesObject("PAARE", TwoPairsPoints, TwoPairsEdges,
                         {{1, 2, 3, 4}, {5, 6, 7, 2}, {8, 9, 10, 11}, {12, 13, 14, 9}});
        Build({"PAARE rot,1,Projekt"});
    }
};

TEST_F(NetStripOffer, AStripThatBreaksOffLeavesTheModelAsItWas) {
    const History history = HistoryNow();
    const std::vector<std::string> before = ProtocolTexts();
    const int32_t objects = model().ObjectCount, faces = model().FaceCount;
    Click({0, 0, 0.5L});
    ui.queueAnswer(Answer::Yes);
    EXPECT_FALSE(UnfoldNetCommand(3));
    EXPECT_EQ(ui.questions(), std::vector<std::string>{MessageText(224)});
    EXPECT_TRUE(Shown(56));
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(model().ObjectCount, objects);
    EXPECT_EQ(model().FaceCount, faces);
    EXPECT_EQ(model().HiddenObjectCount, 0);
    ExpectHistoryKept(history);
}

// A strip that would come back over itself is not laid: the first face that
// would cover others is named with them, and the model stays as it was.
TEST_F(NetCommand, AStripThatWouldOverlapItselfIsRefused) {
    CacheSaddleFan("FAECHER");
    Build({"FAECHER rot,1,Projekt"});
    const std::vector<std::string> before = ProtocolTexts();
    const int32_t objects = model().ObjectCount, faces = model().FaceCount;
    Click({0.5L, 0, 0.4L});  // the middle of the first edge from the apex
    ui.queueAnswer(Answer::Yes);
    EXPECT_FALSE(UnfoldNetCommand(3));
    EXPECT_EQ(ui.questions(), std::vector<std::string>{MessageText(224)});
    EXPECT_TRUE(Shown(56));
    const std::string ending = FaceOverlapText(1, {}, OverlapRefusal::Strip);
    const std::string refusalEnd = ending.substr(ending.find(':'));
    EXPECT_TRUE(std::any_of(ui.messages().begin(), ui.messages().end(), [&refusalEnd](const MessageRequest& m) {
        return m.text.size() > refusalEnd.size() && m.text.compare(m.text.size() - refusalEnd.size(), refusalEnd.size(), refusalEnd) == 0;
    }));
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(model().ObjectCount, objects);
    EXPECT_EQ(model().FaceCount, faces);
    EXPECT_EQ(Net(), nullptr);
}

// Declined, the offer leads on to the plane of a net laid by picks.
TEST_F(NetStripOffer, DeclinedTheCommandAsksForThePlane) {
    const std::vector<std::string> before = ProtocolTexts();
    Click({0, 0, 0.5L});
    ui.queueAnswer(Answer::No);
    Esc();
    EXPECT_FALSE(UnfoldNetCommand(3));
    EXPECT_EQ(ui.questions(), std::vector<std::string>{MessageText(224)});
    EXPECT_FALSE(Shown(56));
    EXPECT_TRUE(ScriptDone());
    const std::vector<std::string>& statuses = ui.statusHistory();
    EXPECT_TRUE(std::any_of(statuses.begin(), statuses.end(),
                            [](const std::string& s) { return s.find("NETZ: Zielebene") != std::string::npos; }));
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(Net(), nullptr);
}

// A cube stored face by face is merged when chosen, and stored under a new
// name, so that the protocol builds the merged cube again.
TEST_F(NetCommand, ASourceOfSeparateFacesIsMergedAndStoredAnew) {
    CacheCubeOfSeparateFaces("EINZELN");
    Build({"EINZELN rot,1,Projekt", "STRECKE gelb,1,Projekt", "  DEF(-4,6,0,-4,10,0)", "STRECKE gelb,1,Projekt",
           "  DEF(-4,6,4,-4,10,4)"});
    Click({1, 1, 1});
    for (const Vector3& p : PlaneCorners) Click(p);
    Esc();
    EXPECT_FALSE(UnfoldNetCommand(3));
    Objektdaten* cube = model().ObjectListHead;
    EXPECT_EQ(cube->pointCount, 8);
    EXPECT_EQ(cube->edgeCount, 12);
    ASSERT_NE(cube->firstLine, nullptr);
    EXPECT_EQ(cube->firstLine->line.substr(0, 1), "~");
    ASSERT_TRUE(RerunWholeProtocol()) << model().ErrorText;
    EXPECT_EQ(model().ObjectListHead->pointCount, 8);
    EXPECT_EQ(model().ObjectCount, 3);
}

// ----- glue tabs by picks

class GlueTabCommands : public NetCommand {
protected:
    void SetUp() override {
        NetCommand::SetUp();
        CacheFacesObject("QUADRAT", {"0 0 0", "0 1 0", "0 1 1", "0 0 1"}, {"1 2", "2 3", "3 4", "4 1"},
                         {{1, 2, 3, 4}});
        CacheFacesObject("ZWEI", {"0 0 0", "0 1 0", "0 1 1", "0 0 1", "0 2 0", "0 2 1"},
                         {"1 2", "2 3", "3 4", "4 1", "2 5", "5 6", "6 3", "3 2"}, {{1, 2, 3, 4, 5, 6, 7, 8}});
    }
};

TEST_F(GlueTabCommands, TheWidthIsAskedAndATabAddedAndRegistered) {
    Build({"QUADRAT rot,1,Projekt"});
    Objektdaten* net = model().ObjectListHead;
    for (const char* text : {"0", "0.000001", "-0.3"}) ui.queueNumberText(text);
    Click({0, 0.5L, 0});
    Esc();
    AddGlueTabs(net);
    EXPECT_EQ(ui.refusedNumberTexts(), (std::vector<std::string>{"0", "0.000001"}));
    ASSERT_EQ(ui.numberQuestions().size(), 1u);
    EXPECT_EQ(ui.numberQuestions()[0].caption, "Laschenbreite");
    EXPECT_EQ(ui.numberQuestions()[0].label, "B&reite (>0):");
    EXPECT_EQ(net->edgeCount, 8);
    EXPECT_NEAR(static_cast<double>(net->zMin), -0.3, 1e-12);
    EXPECT_EQ(net->firstLine, model().ProtocolHead);
    ASSERT_TRUE(RerunWholeProtocol()) << model().ErrorText;
    EXPECT_EQ(model().ObjectListHead->edgeCount, 8);
}

TEST_F(GlueTabCommands, ACancelledWidthChangesNothing) {
    Build({"QUADRAT rot,1,Projekt"});
    const History history = HistoryNow();
    const std::vector<std::string> before = ProtocolTexts();
    Click({0, 0.5L, 0});
    AddGlueTabs(model().ObjectListHead);
    EXPECT_EQ(ui.numberQuestions().size(), 1u);
    EXPECT_FALSE(ScriptDone());  // no edge was asked for
    EXPECT_EQ(model().ObjectListHead->edgeCount, 4);
    EXPECT_EQ(ProtocolTexts(), before);
    ExpectHistoryKept(history);
}

TEST_F(GlueTabCommands, AFoldLineIsAnInnerEdge) {
    Build({"ZWEI rot,1,Projekt"});
    const History history = HistoryNow();
    const std::vector<std::string> before = ProtocolTexts();
    ui.queueNumberText("0.3");
    Click({0, 1, 0.5L});
    Esc();
    AddGlueTabs(model().ObjectListHead);
    EXPECT_TRUE(Shown(19));
    EXPECT_EQ(model().ObjectListHead->edgeCount, 8);
    EXPECT_EQ(ProtocolTexts(), before);
    ExpectHistoryKept(history);
}

// An edge without a tab: message 53, and the next pick is asked for. A net
// of at most five edges holds no tab: the first edge picked gives message 55
// and ends the removal; a pick of two corners that join no edge is a miss
// and asks again.
TEST_F(GlueTabCommands, RemovalFindsNoTab) {
    struct Case {
        const char* net;
        std::vector<Vector3> clicks;  // after the net's edge (0, 0, 0.5)
        bool esc;
        int message;
        int32_t edges;
    };
    const Case cases[] = {
        {"ZWEI", {{0, 0.5L, 0}}, true, 53, 8},
        {"QUADRAT", {{0, 0, 0}, {0, 1, 1}, {0, 0.5L, 0}}, false, 55, 4},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.net);
        Restart(first);
        first = false;
        Build({std::string(c.net) + " rot,1,Projekt"});
        const History history = HistoryNow();
        const std::vector<std::string> before = ProtocolTexts();
        Click({0, 0, 0.5L});
        for (const Vector3& p : c.clicks) Click(p);
        if (c.esc) Esc();
        RemoveGlueTab();
        EXPECT_TRUE(ScriptDone());
        EXPECT_TRUE(Shown(c.message));
        EXPECT_EQ(model().ObjectListHead->edgeCount, c.edges);
        EXPECT_EQ(ProtocolTexts(), before);
        ExpectHistoryKept(history);
    }
}

TEST_F(GlueTabCommands, TabsPickedByTheirFoldsAreRemovedAndRegistered) {
    for (const char* width : {"0.3", "0.5"}) {
        SCOPED_TRACE(width);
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
        const std::string afterTab = model().ProtocolHead->line;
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
