// The Boolean commands driven by scripted picks in the front view. A stand-in
// engine leaves the operands as they are (so the "result" is the operands
// merged) and records what it was given; the commands' own work is what is
// checked: the choice, the order, the recorded line, fading, the failure paths.

#include "commands/boolean_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/object_fading.h"
#include "commands/object_information.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/object_operations.h"
#include "core/preferences.h"
#include "kernel/boolean_engine.h"
#include "picking/pick_scene_fixture.h"
#include "platform/ui.h"
#include "protocol/orient_faces.h"
#include "protocol/point_in_solid.h"

namespace kiv {
namespace {

// Cube A [0,2]³ red width 3, B [1,3]³ blue, C [5,7]³ yellow.
const std::vector<std::string> Cubes = {"EW rot,3,Projekt", "  S(2,2,2)",      "EW blau,1,Projekt",
                                        "  S(2,2,2)",       "  T(1,1,1)",      "EW gelb,1,Projekt",
                                        "  S(2,2,2)",       "  T(5,5,5)"};
const std::vector<std::string> TwoCubes(Cubes.begin(), Cubes.begin() + 5);

// Vertices that only one cube shows in the front view (y, z).
const Vector3 VertexA{0, 0, 0}, VertexB{3, 3, 3}, VertexC{7, 7, 7};

enum class EngineOutcome { Keep, Fail, Cancel, Repair };

struct EngineRecord {
    int runs = 0;
    std::vector<int> objects;            // objects in the lists at each run
    std::vector<Vector3> firstPoint;     // the first object's first point, in user units
    EngineOutcome outcome = EngineOutcome::Keep;
    FaceNode* strayFace = nullptr;  // for Repair: a face of no object
    int strangers = 0;              // operands that were not objects of the model
};
EngineRecord engine;

void AppendSectionEdge(const Vector3& a, const Vector3& b) {
    BooleanEngineState& e = booleanEngine();
    PointNode* p = NewNode<PointNode>();
    PointNode* q = NewNode<PointNode>();
    p->position = a;
    q->position = b;
    Append(p, e.SectionPointsHead, e.SectionPointsTail);
    Append(q, e.SectionPointsHead, e.SectionPointsTail);
    EdgeNode* edge = NewNode<EdgeNode>();
    edge->startPoint = p;
    edge->endPoint = q;
    Append(edge, e.SectionEdgesHead, e.SectionEdgesTail);
}

// Scales the operands as the engine does and leaves a section edge along A's
// edge from (0,0,0) to (2,0,0), in engine units.
Outcome<BooleanRunResult> StandInEngine(const BooleanOptions& options, const RunControl& control) {
    ModelState& m = model();
    ++engine.runs;
    engine.objects.push_back(m.ObjectCount);
    engine.firstPoint.push_back(m.ObjectListHead->firstPoint->position);
    FreeSectionLists();
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail))
        if (IndexOf(entry->object, m.ObjectListHead, m.ObjectListTail) == 0) ++engine.strangers;
    if (engine.strangers > 0) return BooleanRunResult{};
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail)) ScaleObject(entry->object, options.scale);
    AppendSectionEdge({0, 0, 0}, {20, 0, 0});
    if (engine.outcome == EngineOutcome::Fail) return Fail(Fault::NoResult, 62, "check failed (62)");
    if (engine.outcome == EngineOutcome::Cancel && control.cancelled()) return Fail(Fault::Cancelled);
    BooleanRunResult result;
    if (engine.outcome == EngineOutcome::Repair) {
        // Flush faces left an edge on a face plane the result does not have:
        // the recording repairs it and asks for a full replay.
        result.flushContact = true;
        engine.strayFace->plane.normal = {0.6L, 0.8L, 0};
        m.ObjectListHead->firstEdge->face1 = engine.strayFace;
    }
    return result;
}

class BooleanCommandsTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
        engine = EngineRecord{};
        booleanCommands().Engine = StandInEngine;
    }
    void TearDown() override {
        FreeNode(engine.strayFace);
        engine.strayFace = nullptr;
        booleanCommands().Engine = nullptr;
        ResetBooleanEngineState();
        PickSceneTest::TearDown();
    }
    static int StoredObjectLines() {
        int n = 0;
        for (const std::string& line : ProtocolTexts()) n += line.starts_with('~') ? 1 : 0;
        return n;
    }
    static std::string ResultHeaderTail() {
        const std::string header = model().ObjectListTail->firstLine->line;
        return header.substr(header.find(' ') + 1);
    }
};

TEST_F(BooleanCommandsTest, UnionOfThreeChosenCubesRunsTwiceAndKeepsTheFirstCubesLook) {
    Build(Cubes);
    for (const Vector3& v : {VertexA, VertexB, VertexC}) ClickAt(v);
    ui.queueKey(PickEnterKey);
    ui.queueAnswer(Answer::No);
    BooleanOperationCommand(BooleanUnion);
    EXPECT_EQ(engine.runs, 2);
    EXPECT_EQ(engine.objects, (std::vector<int>{2, 2}));
    ASSERT_EQ(model().ObjectCount, 1);
    EXPECT_EQ(model().ObjectListTail->pointCount, 24);
    EXPECT_EQ(ResultHeaderTail(), "rot,3,Projekt");
    EXPECT_EQ(ProtocolTexts().size(), 1u);
    EXPECT_EQ(StoredObjectLines(), 1);
    EXPECT_EQ(model().BooleanMode, 0);
}

// The minuend is the first chosen cube, whichever was made first.
TEST_F(BooleanCommandsTest, DifferenceTakesTheFirstChosenAsMinuend) {
    struct Case {
        Vector3 first, second, minuendCorner;
    };
    const Case cases[] = {{VertexA, VertexB, {0, 0, 0}}, {VertexB, VertexA, {1, 1, 1}}};
    for (const Case& c : cases) {
        Restart(&c == cases);
        Build(TwoCubes);
        ClickAt(c.first);
        ClickAt(c.second);
        ui.queueKey(PickEnterKey);
        ui.queueAnswer(Answer::No);
        BooleanOperationCommand(BooleanDifference);
        ASSERT_EQ(engine.runs, 1);
        EXPECT_TRUE(test::Near(engine.firstPoint[0], c.minuendCorner));
    }
}

// Two visible solids are taken without a pick for union and intersection only.
TEST_F(BooleanCommandsTest, TwoVisibleSolidsAreChosenAtOnceExceptForTheDifference) {
    for (const int operation : {BooleanUnion, BooleanIntersection, BooleanDifference}) {
        Restart(operation == BooleanUnion);
        Build(TwoCubes);
        ui.queueKey(PickEscKey);
        ui.queueAnswer(Answer::No);
        BooleanOperationCommand(operation);
        EXPECT_EQ(engine.runs, operation == BooleanDifference ? 0 : 1) << operation;
        EXPECT_EQ(ui.picksWaited(), operation == BooleanDifference ? 1 : 0) << operation;
    }
}

TEST_F(BooleanCommandsTest, AFadedObjectStaysFadedAndAHiddenOneComesBack) {
    std::vector<std::string> lines = Cubes;
    lines.insert(lines.end(), {"EW schwarz,1,Projekt", "  T(9,9,9)"});
    Build(lines);
    FadeOutObject(ObjectNumber(4));
    RegenerateScene(nullptr);
    ClickAt(VertexA);
    ClickAt(VertexB);
    ui.queueKey(PickEnterKey);
    ui.queueAnswer(Answer::No);
    BooleanOperationCommand(BooleanUnion);
    ASSERT_EQ(engine.runs, 1);
    EXPECT_EQ(engine.objects[0], 2);
    const ModelState& m = model();
    ASSERT_EQ(m.ObjectCount, 3);
    EXPECT_EQ(m.HiddenObjectCount, 1);
    EXPECT_EQ(ObjectNumber(1)->visible, 1);  // the yellow cube, hidden for the run
    EXPECT_EQ(ObjectNumber(2)->visible, 0);
    EXPECT_EQ(ObjectNumber(2)->firstLine->line.front(), '"');
    EXPECT_EQ(m.PointCount, 8 + 8 + 16);
    EXPECT_EQ(m.ObjectListTail->firstLine->line.front(), '~');
}

TEST_F(BooleanCommandsTest, TheSectionEdgesOfferMakesAnObjectOrFreesTheLists) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        Restart(answer == Answer::No);
        Build(TwoCubes);
        ui.queueAnswer(answer);
        BooleanOperationCommand(BooleanUnion);
        ASSERT_EQ(engine.runs, 1);
        EXPECT_EQ(ui.questions(), std::vector<std::string>{MessageText(201)});
        EXPECT_EQ(booleanEngine().SectionEdgesHead, nullptr);
        const int made = answer == Answer::Yes ? 1 : 0;
        ASSERT_EQ(model().ObjectCount, 1 + made);
        EXPECT_EQ(StoredObjectLines(), 1 + made);
        if (made) {
            const Objektdaten* edges = model().ObjectListTail;
            EXPECT_EQ(edges->edgeCount, 1);
            EXPECT_EQ(edges->pointCount, 2);
            EXPECT_EQ(edges->faceCount, 0);
            EXPECT_NEAR(static_cast<double>(PointDistance(edges->firstPoint->position, edges->lastPoint->position)),
                        2.0, 1e-9);
        }
    }
}

// A failure and Esc in the engine leave the project as it was; only the failure speaks.
TEST_F(BooleanCommandsTest, AFailedOrCancelledRunLeavesProtocolAndModelAsTheyWere) {
    for (const EngineOutcome outcome : {EngineOutcome::Fail, EngineOutcome::Cancel}) {
        Restart(outcome == EngineOutcome::Fail);
        Build(TwoCubes);
        const std::vector<std::string> protocol = ProtocolTexts();
        const auto points = ObjectPoints();
        engine.outcome = outcome;
        ui.escapeHeld = outcome == EngineOutcome::Cancel;
        BooleanOperationCommand(BooleanIntersection);
        ui.escapeHeld = false;
        ASSERT_EQ(engine.runs, 1);
        EXPECT_EQ(ProtocolTexts(), protocol);
        EXPECT_EQ(ObjectPoints(), points);
        EXPECT_EQ(model().ObjectCount, 2);
        EXPECT_EQ(model().BooleanMode, 0);
        EXPECT_EQ(booleanEngine().SectionEdgesHead, nullptr);
        EXPECT_EQ(ui.messages().size(), outcome == EngineOutcome::Fail ? 1u : 0u);
    }
}

// The first failure ends a chain of unions: nothing after it runs.
TEST_F(BooleanCommandsTest, AChainStopsAtTheFirstFailure) {
    Build(Cubes);
    engine.outcome = EngineOutcome::Fail;
    for (const Vector3& v : {VertexA, VertexB, VertexC}) ClickAt(v);
    ui.queueKey(PickEnterKey);
    const std::vector<std::string> protocol = ProtocolTexts();
    BooleanOperationCommand(BooleanUnion);
    EXPECT_EQ(engine.runs, 1);
    EXPECT_EQ(ProtocolTexts(), protocol);
    EXPECT_EQ(model().ObjectCount, 3);
}

// A repaired result is replayed from the protocol once after the chain, not
// within it, where the replay would free the operands still to come.
TEST_F(BooleanCommandsTest, ARepairedResultIsReplayedAfterTheChain) {
    Build(Cubes);
    engine.outcome = EngineOutcome::Repair;
    engine.strayFace = NewNode<FaceNode>();
    for (const Vector3& v : {VertexA, VertexB, VertexC}) ClickAt(v);
    ui.queueKey(PickEnterKey);
    BooleanOperationCommand(BooleanUnion);
    EXPECT_EQ(engine.runs, 2);
    EXPECT_EQ(engine.strangers, 0);
    ASSERT_EQ(model().ObjectCount, 1);
    EXPECT_EQ(model().ObjectListTail->pointCount, 24);
    EXPECT_EQ(ProtocolTexts().size(), 1u);
    EXPECT_EQ(booleanCommands().ReplayPending, 0);
}

TEST_F(BooleanCommandsTest, MergingTwoCandidatesNeedsNoChoice) {
    Build(TwoCubes);
    int result = 0;
    CmdMergeAllIntersections(result);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(engine.runs, 1);
    EXPECT_EQ(ui.picksWaited(), 0);
    ASSERT_EQ(model().ObjectCount, 1);
    EXPECT_EQ(StoredObjectLines(), 1);
}

// Three segments closing a triangle merge into a closed plane polygon, which
// is offered a face.
TEST_F(BooleanCommandsTest, AMergedClosedPlanePolygonIsOfferedAFace) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        Restart(answer == Answer::No);
        Build({"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,4,0)", "STRECKE rot,1,Projekt", "  DEF(0,4,0,0,0,3)",
               "STRECKE rot,1,Projekt", "  DEF(0,0,3,0,0,0)"});
        ui.queueKey(PickEnterKey);
        ui.queueAnswer(answer);
        int result = 0;
        CmdMergeAllIntersections(result);
        EXPECT_EQ(result, 3);
        EXPECT_EQ(ui.questions(), std::vector<std::string>{MessageText(250)});
        ASSERT_EQ(model().ObjectCount, 1);
        const Objektdaten* polygon = model().ObjectListTail;
        EXPECT_EQ(polygon->pointCount, 3);
        EXPECT_EQ(polygon->edgeCount, 3);
        EXPECT_EQ(polygon->faceCount, answer == Answer::Yes ? 1 : 0);
    }
}

// With the engine itself: a cube with a cubic cavity. Every face, the cavity's
// walls too, must face out of the material: a point just off the face along
// its normal is outside, just behind it inside.
TEST_F(BooleanCommandsTest, ACavitysWallsFaceIntoTheCavity) {
    booleanCommands().Engine = nullptr;
    Build({"EW rot,1,Projekt", "  S(3,3,3)", "EW blau,1,Projekt", "  T(1,1,1)"});
    ModelState& m = model();
    AppendSelectionEntry(ObjectNumber(1), m.SelectionHead, m.SelectionTail);
    AppendSelectionEntry(ObjectNumber(2), m.SelectionHead, m.SelectionTail);
    PerformBooleanOperation(BooleanDifference, "rot", 1, 1, false);
    ASSERT_EQ(m.ErrorCode, 0) << m.ErrorText;
    ASSERT_EQ(m.ObjectCount, 1);
    Objektdaten* result = m.ObjectListTail;
    EXPECT_EQ(result->faceCount, 12);
    EXPECT_NEAR(static_cast<double>(SolidVolume(result)), 26.0, 1e-9);
    EXPECT_EQ(PointInSolid(result, result->insidePoint), 1);  // not in the cavity, where the big cube's was
    for (FaceNode* face : Walk(result->firstFace, result->lastFace)) {
        Vector3 inside;
        ASSERT_TRUE(PointInsideFace(result, face, inside));
        const Vector3 step = 0.01L * face->plane.normal;
        EXPECT_EQ(PointInSolid(result, inside + step), -1);
        EXPECT_EQ(PointInSolid(result, inside - step), 1);
    }
}

// Flush faces give a result and the warning with it, once, after the redraw.
TEST_F(BooleanCommandsTest, StackedCubesUniteWithTheFlushWarning) {
    booleanCommands().Engine = nullptr;
    Build({"EW rot,1,Projekt", "EW blau,1,Projekt", "  T(0,0,1)"});
    ModelState& m = model();
    AppendSelectionEntry(ObjectNumber(1), m.SelectionHead, m.SelectionTail);
    AppendSelectionEntry(ObjectNumber(2), m.SelectionHead, m.SelectionTail);
    PerformBooleanOperation(BooleanUnion, "rot", 1, 1, true);
    ASSERT_EQ(m.ErrorCode, 0) << m.ErrorText;
    Objektdaten* result = m.ObjectListTail;
    EXPECT_EQ(result->faceCount, 6);
    EXPECT_NEAR(static_cast<double>(SolidVolume(result)), 2.0, 1e-9);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, MessageText(23));
}

}  // namespace
}  // namespace kiv
