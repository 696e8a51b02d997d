/*
 * Exercises deleting single objects, clearing the model or the protocol, and building the single
 * object that a Boolean operation leaves behind. The tests work on global state reached through
 * model(), objectStore() and protocolComposition(), so a loop that needs a fresh model calls
 * InitialiseAll and ResetLocalState before building again. BuildThree links three objects and nine
 * protocol lines in a fixed order, and the expected numbers and texts depend on it. ExpectTotals
 * then holds the stored counters against what a walk over the lists finds. The Boolean tests
 * replace the three objects with two operands and compare the geometry before and after the call.
 */
#include "protocol/object_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "protocol/protocol_append.h"
#include "start/start_up.h"
#include "store_fixture.h"

namespace kiv {
namespace {

// Points, edges and faces of the three objects of the model.
struct Sizes {
    // The order of the fields matters, since the constants below and the sums are filled by
    // position.
    int points, edges, faces;
};
// The segment has no face, so deleting it or its neighbours also covers an object whose stretch of
// the face list is empty.
constexpr Sizes CubeSize{8, 12, 6}, SquareSize{4, 4, 1}, SegmentSize{2, 1, 0};

class ObjectStoreTest : public test::StoreTest {
protected:
    // BuildThree sets these three anew. After DeleteObject the pointer to the victim is stale, so
    // the tests go on only with the objects still listed.
    Objektdaten* cube = nullptr;
    Objektdaten* square = nullptr;
    Objektdaten* segment = nullptr;

    // A cube, a flat square and a segment, each with a header, a DEF line and a
    // transformation line.
    void BuildThree() {
        // The order of building is the order in the object list and in the protocol: cube, square,
        // segment. It puts the square in the middle, so deleting it has to join the neighbours on
        // both sides.
        cube = BuildCube().object;
        // Three lines for each object give the protocol count of 9 that the tests expect, and 6
        // once one object has gone with its lines.
        GiveLines(cube, {"WUERFEL rot,1,Projekt", "  DEF(1)", "  T(0,0,0)"});
        square = BuildSquare();
        GiveLines(square, {"QUADRAT blau,1,Projekt", "  DEF(1)", "  D(0,0,0,0,0,1,30)"});
        segment = BuildSegment();
        GiveLines(segment, {"STRECKE schwarz,1,Projekt", "  DEF(0,0,0,2,0,0)", "  S(1,2,1)"});
    }

    // Takes the sizes of the objects that should be left. Text objects must not be in the list
    // when this is called: they have a counter of their own but would still add to the length of
    // the object list, which is compared with the same number as ObjectCount.
    static void ExpectTotals(std::initializer_list<Sizes> remaining) {
        Sizes sum{0, 0, 0};
        for (const Sizes& s : remaining) {
            sum.points += s.points;
            sum.edges += s.edges;
            sum.faces += s.faces;
        }
        const ModelState& m = model();
        EXPECT_EQ(m.PointCount, sum.points);
        EXPECT_EQ(m.EdgeCount, sum.edges);
        EXPECT_EQ(m.FaceCount, sum.faces);
        // Counter and list are checked apart, since a delete could lower the counter without
        // unlinking the nodes, or the other way round.
        EXPECT_EQ(CountGlobalPoints(), sum.points);
        EXPECT_EQ(CountGlobalEdges(), sum.edges);
        EXPECT_EQ(CountGlobalFaces(), sum.faces);
        EXPECT_EQ(m.ObjectCount, static_cast<int>(remaining.size()));
        EXPECT_EQ(Length(m.ObjectListHead, m.ObjectListTail), static_cast<long>(remaining.size()));
        ExpectConsistent();
    }
};

// The stretches of the remaining objects still follow one another, with the
// same first and last nodes, whichever objects go and in whatever order.
TEST_F(ObjectStoreTest, DeletingInEveryOrderKeepsTheOtherStretches) {
    // next_permutation reaches all six orders only when it starts from the sorted one; it returns
    // false when it wraps round to 0, 1, 2, and that ends the loop.
    std::array<int, 3> order{0, 1, 2};
    do {
        // The round before deleted its three objects, so each order needs a new model and new
        // pointers.
        InitialiseAll();
        ResetLocalState();
        BuildThree();
        Objektdaten* objects[3] = {cube, square, segment};
        const Sizes sizes[3] = {CubeSize, SquareSize, SegmentSize};
        // The ends are kept as node addresses. Comparing addresses shows a stretch that has
        // slipped onto a neighbour's node even where the counts still agree.
        struct Ends {
            PointNode *p0, *p1;
            EdgeNode *e0, *e1;
            FaceNode *f0, *f1;
        } ends[3];
        for (int i = 0; i < 3; ++i) {
            const Objektdaten* o = objects[i];
            // Noted once all three objects stand and before the first delete, so that later checks
            // compare with the undisturbed lists.
            ends[i] = {o->firstPoint, o->lastPoint, o->firstEdge, o->lastEdge, o->firstFace, o->lastFace};
        }
        const std::vector<std::string> protocol = ProtocolTexts();
        bool gone[3] = {false, false, false};
        for (int victim : order) {
            // Names the order and the victim in a failure message, for example "order 102,
            // deleting 0".
            SCOPED_TRACE("order " + std::to_string(order[0]) + std::to_string(order[1]) +
                         std::to_string(order[2]) + ", deleting " + std::to_string(victim));
            DeleteObject(0, objects[victim]);
            gone[victim] = true;
            std::vector<Sizes> left;
            for (int i = 0; i < 3; ++i) {
                // An object already deleted must not be read again; only its flag in gone is
                // consulted.
                if (gone[i]) continue;
                left.push_back(sizes[i]);
                const Objektdaten* o = objects[i];
                // A place above zero counts as being in the list.
                EXPECT_EQ(IndexOf(o, model().ObjectListHead, model().ObjectListTail) > 0, true);
                EXPECT_EQ(o->firstPoint, ends[i].p0);
                EXPECT_EQ(o->lastPoint, ends[i].p1);
                EXPECT_EQ(o->firstEdge, ends[i].e0);
                EXPECT_EQ(o->lastEdge, ends[i].e1);
                EXPECT_EQ(o->firstFace, ends[i].f0);
                EXPECT_EQ(o->lastFace, ends[i].f1);
                EXPECT_EQ(o->pointCount, sizes[i].points);
                EXPECT_EQ(o->edgeCount, sizes[i].edges);
                EXPECT_EQ(o->faceCount, sizes[i].faces);
            }
            // Summed here by hand because ExpectTotals takes an initializer_list, which cannot be
            // made from a vector. With the square gone first, the sums are 10 points, 13 edges and
            // 6 faces.
            Sizes sum{0, 0, 0};
            for (const Sizes& s : left) {
                sum.points += s.points;
                sum.edges += s.edges;
                sum.faces += s.faces;
            }
            EXPECT_EQ(model().PointCount, sum.points);
            EXPECT_EQ(model().EdgeCount, sum.edges);
            EXPECT_EQ(model().FaceCount, sum.faces);
            EXPECT_EQ(model().ObjectCount, static_cast<int>(left.size()));
            ExpectConsistent();
        }
        // After the third victim the lists must be empty, whichever object went last.
        EXPECT_EQ(model().ObjectListHead, nullptr);
        EXPECT_EQ(model().PointListHead, nullptr);
        EXPECT_EQ(model().EdgeListTail, nullptr);
        EXPECT_EQ(model().FaceListTail, nullptr);
        // Mode 0 leaves the protocol as it was.
        EXPECT_EQ(ProtocolTexts(), protocol);
        EXPECT_EQ(model().ProtocolLineCount, 9);
        // Mode 0 neither counts the deletion nor asks for an undo snapshot; the next test sees
        // both values at 1 after a delete in mode 1.
        EXPECT_EQ(objectStore().ObjectsDeleted, 0);
        EXPECT_EQ(model().UndoSnapshotPending, 0);
    } while (std::next_permutation(order.begin(), order.end()));
}

// The square's lines lie between those of the cube and the segment, so taking them out must link
// the cube's last line to the segment's first.
TEST_F(ObjectStoreTest, ModeOneTakesTheObjectsLinesAlong) {
    BuildThree();
    // Both pointers are aimed at lines about to go. The delete has to set them to null, or they
    // would go on naming lines that are no longer in the protocol.
    protocolComposition().LastAppendedLine = square->lastLine;
    protocolComposition().NewObjectFirstLine = square->firstLine;
    DeleteObject(1, square);
    EXPECT_EQ(ProtocolTexts(), (std::vector<std::string>{"WUERFEL rot,1,Projekt", "  DEF(1)", "  T(0,0,0)",
                                                         "STRECKE schwarz,1,Projekt", "  DEF(0,0,0,2,0,0)",
                                                         "  S(1,2,1)"}));
    // Nine lines less the square's three.
    EXPECT_EQ(model().ProtocolLineCount, 6);
    EXPECT_EQ(Length(model().ProtocolHead, model().ProtocolTail), 6);
    EXPECT_EQ(model().UndoSnapshotPending, 1);
    EXPECT_EQ(objectStore().ObjectsDeleted, 1);
    EXPECT_EQ(protocolComposition().LastAppendedLine, nullptr);
    EXPECT_EQ(protocolComposition().NewObjectFirstLine, nullptr);
    ExpectTotals({CubeSize, SegmentSize});

    // The last object's lines end the protocol: the tail moves back.
    Texte* cubeLast = cube->lastLine;
    // With the square's lines already out, the line before the segment's first is the cube's last,
    // so that one becomes the tail and 6 - 3 = 3 lines stay.
    DeleteObject(1, segment);
    EXPECT_EQ(model().ProtocolTail, cubeLast);
    EXPECT_EQ(model().ProtocolLineCount, 3);
    // The lines of the only object left are both head and tail of the protocol, so both ends must
    // become null.
    DeleteObject(1, cube);
    EXPECT_EQ(model().ProtocolHead, nullptr);
    EXPECT_EQ(model().ProtocolTail, nullptr);
    EXPECT_EQ(model().ProtocolLineCount, 0);
    ExpectTotals({});
}

TEST_F(ObjectStoreTest, FadedAndTextObjectsLowerTheirOwnCounters) {
    // The four numbers are the counter after the delete minus the counter before it, so -1 stands
    // for one object fewer.
    struct Case {
        bool text, visible;
        int objects, hidden, texts, hiddenTexts;  // changes of the four counters
    };
    // A faded object is counted twice, in the total of its sort and in the hidden counter of that
    // sort, so both must fall. A text object leaves the two geometric counters alone.
    const Case cases[] = {
        {false, true, -1, 0, 0, 0},
        {false, false, -1, -1, 0, 0},
        {true, true, 0, 0, -1, 0},
        {true, false, 0, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text ? "text" : "geometric") + (c.visible ? ", visible" : ", faded"));
        InitialiseAll();
        ResetLocalState();
        BuildThree();
        // One visible and one faded text object stay behind, as does the faded square. The four
        // counters are therefore above zero before the victim is made, and lowering the wrong one
        // shows up as a difference.
        NewTextObject(true);
        NewTextObject(false);
        // The flag and the counter are set together by hand, since writing the flag alone would
        // leave HiddenObjectCount behind.
        square->visible = 0;
        ++model().HiddenObjectCount;
        Objektdaten* victim = c.text ? NewTextObject(c.visible) : BuildSquare();
        if (!c.text && !c.visible) {
            victim->visible = 0;
            ++model().HiddenObjectCount;
        }
        // A copy by value and not a reference, because the delete changes the live state. Only its
        // counters are read afterwards.
        const ModelState before = model();
        DeleteObject(0, victim);
        const ModelState& m = model();
        EXPECT_EQ(m.ObjectCount - before.ObjectCount, c.objects);
        EXPECT_EQ(m.HiddenObjectCount - before.HiddenObjectCount, c.hidden);
        EXPECT_EQ(m.TextObjectCount - before.TextObjectCount, c.texts);
        EXPECT_EQ(m.HiddenTextObjectCount - before.HiddenTextObjectCount, c.hiddenTexts);
        // 8 + 4 + 2 points of the three lasting objects. A second square as victim brought the
        // count to 18 and must take its four along; a text object adds none.
        EXPECT_EQ(m.PointCount, 14);
        ExpectConsistent();
    }
}

TEST_F(ObjectStoreTest, DeletedObjectLeavesTheSelectionAndTheMadeObjects) {
    BuildThree();
    ModelState& m = model();
    // The square stands last in the selection and first among the made objects, so one delete
    // covers both ends: cube, square becomes cube, and square, segment becomes segment.
    AppendSelectionEntry(cube, m.SelectionHead, m.SelectionTail);
    AppendSelectionEntry(square, m.SelectionHead, m.SelectionTail);
    AppendSelectionEntry(square, m.MadeObjectsHead, m.MadeObjectsTail);
    AppendSelectionEntry(segment, m.MadeObjectsHead, m.MadeObjectsTail);
    DeleteObject(0, square);
    EXPECT_EQ(Listed({m.SelectionHead, m.SelectionTail}), std::vector<const Objektdaten*>{cube});
    EXPECT_EQ(Listed({m.MadeObjectsHead, m.MadeObjectsTail}), std::vector<const Objektdaten*>{segment});
    // The segment is the only made object by now, so its delete has to empty that list, head and
    // tail, without touching the selection.
    DeleteObject(0, segment);
    EXPECT_EQ(m.MadeObjectsHead, nullptr);
    EXPECT_EQ(m.MadeObjectsTail, nullptr);
    EXPECT_EQ(Listed({m.SelectionHead, m.SelectionTail}), std::vector<const Objektdaten*>{cube});
}

TEST_F(ObjectStoreTest, ObjectOutsideTheListIsLeftAlone) {
    BuildThree();
    // Made as a bare node and never linked into the object list, which is what DeleteObject has to
    // notice before it follows the borrowed point pointers.
    Objektdaten* stranger = NewNode<Objektdaten>();
    stranger->firstPoint = cube->firstPoint;  // would free the cube's points
    stranger->lastPoint = cube->lastPoint;
    // Mode 1 is the telling choice here, as a delete that went through would raise ObjectsDeleted
    // and could take protocol lines.
    DeleteObject(1, stranger);
    DeleteObject(1, nullptr);
    // The refused delete leaves the node with the test, which has to free it itself.
    FreeNode(stranger);
    ExpectTotals({CubeSize, SquareSize, SegmentSize});
    EXPECT_EQ(model().ProtocolLineCount, 9);
    EXPECT_EQ(objectStore().ObjectsDeleted, 0);
}

TEST_F(ObjectStoreTest, ClearModelFreesEveryObjectAndAllGeometry) {
    // Both settings of the group flag run on the same model, so only the list of group names may
    // differ at the end.
    for (const bool resetGroups : {false, true}) {
        SCOPED_TRACE(resetGroups ? "groups reset" : "groups kept");
        InitialiseAll();
        ResetLocalState();
        BuildThree();
        NewTextObject(false);
        cube->visible = 0;
        ++model().HiddenObjectCount;
        // A reference to the live state, so the checks after ClearModel read the cleared values
        // and not a copy.
        ModelState& m = model();
        AppendSelectionEntry(cube, m.SelectionHead, m.SelectionTail);
        AppendSelectionEntry(segment, m.MadeObjectsHead, m.MadeObjectsTail);
        AddGroup("Wände");
        // With 1 the added group goes and only "Projekt" stays; with 0 both names outlast the
        // clearing.
        objectStore().ResetGroupsOnClear = resetGroups ? 1 : 0;
        ClearModel();
        EXPECT_EQ(m.ObjectListHead, nullptr);
        EXPECT_EQ(m.ObjectListTail, nullptr);
        EXPECT_EQ(m.PointListHead, nullptr);
        EXPECT_EQ(m.EdgeListHead, nullptr);
        EXPECT_EQ(m.FaceListHead, nullptr);
        EXPECT_EQ(m.SelectionHead, nullptr);
        EXPECT_EQ(m.MadeObjectsHead, nullptr);
        // Before the call these stood at 3, 1, 1, 1, 14, 17 and 7, so a counter that was forgotten
        // cannot pass as zero by chance.
        for (int32_t count : {m.ObjectCount, m.HiddenObjectCount, m.TextObjectCount, m.HiddenTextObjectCount,
                              m.PointCount, m.EdgeCount, m.FaceCount})
            EXPECT_EQ(count, 0);
        EXPECT_EQ(m.ProtocolLineCount, 9);  // the protocol is not the model's
        const std::vector<std::string> expected =
            resetGroups ? std::vector<std::string>{"Projekt"} : std::vector<std::string>{"Projekt", "Wände"};
        EXPECT_EQ(groups().names, expected);
    }
}

TEST_F(ObjectStoreTest, ClearModelWithOnlyTextObjects) {
    // Neither object owns points, edges or faces, so the clearing must get by with empty geometry
    // lists and still free the objects.
    NewTextObject(true);
    NewTextObject(false);
    ClearModel();
    EXPECT_EQ(model().ObjectListHead, nullptr);
    EXPECT_EQ(model().ObjectListTail, nullptr);
    EXPECT_EQ(model().TextObjectCount, 0);
    EXPECT_EQ(model().HiddenTextObjectCount, 0);
    ExpectTotals({});
}

TEST_F(ObjectStoreTest, ClearProtocolAndHistoryLeavesNoLineBehind) {
    BuildThree();
    ModelState& m = model();
    // Two snapshots, each with its own list of lines filled by CopyList, so the history has lines
    // to give up besides those of the protocol.
    for (const char* name : {"", "Lesezeichen"}) {
        PRhistory* snapshot = NewNode<PRhistory>();
        snapshot->name = name;
        CopyList(m.ProtocolHead, m.ProtocolTail, snapshot->firstLine, snapshot->lastLine);
        snapshot->lineCount = 9;
        Append(snapshot, m.SnapshotsHead, m.SnapshotsTail);
        ++m.SnapshotCount;
        m.CurrentSnapshot = snapshot;
    }
    // Kept in step with CurrentSnapshot, which the loop left on the second entry.
    m.CurrentSnapshotIndex = 2;
    objectStore().ProtocolLineCountBeforeLoad = 9;
    // Points into the protocol, so it has to be null once the lines are gone.
    protocolComposition().LastAppendedLine = m.ProtocolTail;
    ClearProtocolAndHistory();
    EXPECT_EQ(m.ProtocolHead, nullptr);
    EXPECT_EQ(m.ProtocolTail, nullptr);
    EXPECT_EQ(m.ProtocolLineCount, 0);
    EXPECT_EQ(objectStore().ProtocolLineCountBeforeLoad, 0);
    EXPECT_EQ(m.SnapshotsHead, nullptr);
    EXPECT_EQ(m.SnapshotsTail, nullptr);
    EXPECT_EQ(m.SnapshotCount, 0);
    EXPECT_EQ(m.CurrentSnapshot, nullptr);
    EXPECT_EQ(m.CurrentSnapshotIndex, 0);
    EXPECT_EQ(protocolComposition().LastAppendedLine, nullptr);
    // The objects outlive their lines. Their line pointers must be cleared, because a later delete
    // in mode 1 goes by them.
    for (const Objektdaten* o : {cube, square, segment}) {
        EXPECT_EQ(o->firstLine, nullptr);
        EXPECT_EQ(o->lastLine, nullptr);
    }
    ExpectTotals({CubeSize, SquareSize, SegmentSize});
    // A later delete with its lines finds none to take.
    DeleteObject(1, square);
    ExpectTotals({CubeSize, SegmentSize});
}

TEST_F(ObjectStoreTest, GlobalCountsWalkTheLists) {
    // Empty lists have to give 0 before anything is built.
    EXPECT_EQ(CountGlobalPoints(), 0);
    EXPECT_EQ(CountGlobalEdges(), 0);
    EXPECT_EQ(CountGlobalFaces(), 0);
    BuildThree();
    // 8 + 4 + 2 points, then 12 + 4 + 1 edges and 6 + 1 + 0 faces.
    EXPECT_EQ(CountGlobalPoints(), 14);
    EXPECT_EQ(CountGlobalEdges(), 17);
    EXPECT_EQ(CountGlobalFaces(), 7);
}

// ----- the result object of a Boolean operation -----

class BooleanResultTest : public ObjectStoreTest {
protected:
    // Set by BuildOperands. After the result is built the tests take the object from the list, as
    // the operands are no longer in it.
    Objektdaten* first = nullptr;
    Objektdaten* second = nullptr;

    // The first operand owns a unit cube; the second owns a second cube apart
    // from it or nothing, as when the working geometry is one solid.
    void BuildOperands(bool twoSolids, bool convexFirst, bool convexSecond) {
        first = BuildCube().object;
        first->convex = convexFirst;
        first->modelled = 1;
        // Off the centre on purpose: a point taken over from this operand reads 0.25, 0.5, 0.75,
        // while one computed for the cube reads 0.5 three times.
        first->insidePoint = {0.25, 0.5, 0.75};
        GiveLines(first, {"WUERFEL rot,1,Projekt"});
        // The second cube begins at x = 3, which leaves a gap of 2 and makes the geometry reach to
        // x = 4. Without it the operand is an object with no geometry at all.
        second = twoSolids ? BuildBox({3, 0, 0}, {4, 1, 1}) : NewObject();
        second->convex = convexSecond;
        second->visible = 0;  // a faded operand
        ++model().HiddenObjectCount;
        // Together with the first operand's single line this makes the three protocol lines
        // counted later.
        GiveLines(second, {"QUADER blau,1,Projekt", "  DEF(1,1,1)"});
        // One operand sits in the selection and the other among the made objects, so both lists
        // hold an entry that must go with the operands.
        AppendSelectionEntry(first, model().SelectionHead, model().SelectionTail);
        AppendSelectionEntry(second, model().MadeObjectsHead, model().MadeObjectsTail);
    }

    // Every face plane turned round, so that its normal points into the solid.
    static std::vector<Plane> TurnFacePlanesInwards() {
        std::vector<Plane> planes;
        for (FaceNode* f : Walk(model().FaceListHead, model().FaceListTail)) {
            // Normal and d change sign together. That keeps the plane in its place and only swaps
            // its sides; changing one alone would shift a plane that does not pass through the
            // origin.
            VecScale(f->plane.normal, f->plane.normal, -1);
            f->plane.d = -f->plane.d;
            planes.push_back(f->plane);
        }
        return planes;
    }

    // Reads the faces in list order, the same order as TurnFacePlanesInwards, which SamePlanes
    // needs because it compares by index.
    static std::vector<Plane> FacePlanes() {
        std::vector<Plane> planes;
        for (const FaceNode* f : Walk(model().FaceListHead, model().FaceListTail)) planes.push_back(f->plane);
        return planes;
    }

    // Each plane holds its face's corners and faces away from the inside point.
    static bool PlanesFaceOutwards(const Objektdaten* o) {
        for (const FaceNode* f : Walk(o->firstFace, o->lastFace)) {
            // An inside point that lies on the plane, at distance 0, fails as well as one on the
            // outer side.
            if (PointPlaneDistance(o->insidePoint, f->plane) >= 0) return false;
            for (const EdgeUseNode* use : Walk(f->firstEdgeUse, f->lastEdgeUse))
                if (fabsl(PointPlaneDistance(use->edge->startPoint->position, f->plane)) > 1e-9L) return false;
        }
        return true;
    }

    // Compares without a tolerance, since the planes are meant to be untouched and not merely
    // close. The sizes are checked first because the loop indexes both vectors.
    static bool SamePlanes(const std::vector<Plane>& a, const std::vector<Plane>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].normal.x != b[i].normal.x || a[i].normal.y != b[i].normal.y ||
                a[i].normal.z != b[i].normal.z || a[i].d != b[i].d)
                return false;
        return true;
    }
};

TEST_F(BooleanResultTest, WorkingGeometryBecomesTheOnlyObject) {
    // The first four fields set up the operands and the call; the rest is what the result must
    // show.
    struct Case {
        int mode;
        bool twoSolids, convexFirst, convexSecond;
        bool modelled, convex;
        Vector3 inside;
        Extended xMax;
    };
    const Vector3 operandPoint{0.25, 0.5, 0.75}, centre{0.5, 0.5, 0.5};
    // The expected xMax is 4 with the second cube and 1 without it. Two cubes apart give a result
    // that is not convex in modes 2 and 4 even though both operands are, so there the operands'
    // flags alone do not settle it.
    const Case cases[] = {
        {1, true, true, true, false, false, operandPoint, 4},     // intersection edges only
        {1, false, true, true, false, false, operandPoint, 1},    // never convex, even for one cube
        {2, true, true, true, true, false, operandPoint, 4},      // two solids apart
        {2, false, false, false, true, true, centre, 1},          // the convexity test decides
        {3, false, true, true, true, true, centre, 1},            // two convex operands
        {3, true, true, false, true, false, operandPoint, 4},     // one operand not convex: the test
        {4, false, false, true, true, true, centre, 1},
        {4, true, true, true, true, false, operandPoint, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.twoSolids ? ", two solids" : ", one solid") +
                     (c.convexFirst ? ", A convex" : "") + (c.convexSecond ? ", B convex" : ""));
        InitialiseAll();
        ResetLocalState();
        BuildOperands(c.twoSolids, c.convexFirst, c.convexSecond);
        // Turned before the call, so that planes computed again, which face outwards, differ from
        // planes left alone. The copies returned are the reference for the second kind.
        const std::vector<Plane> inwards = TurnFacePlanesInwards();
        // The result must take over the global lists whole: 16 points, 24 edges and 12 faces for
        // two cubes, half of that for one.
        const int points = model().PointCount, edges = model().EdgeCount, faces = model().FaceCount;
        PointNode* firstPoint = model().PointListHead;
        FaceNode* lastFace = model().FaceListTail;
        BuildBooleanResultObject(c.mode);

        const ModelState& m = model();
        // Stops the test here, as the checks below go through this pointer.
        ASSERT_NE(m.ObjectListHead, nullptr);
        ASSERT_EQ(m.ObjectListHead, m.ObjectListTail);
        const Objektdaten* result = m.ObjectListHead;
        EXPECT_EQ(m.ObjectCount, 1);
        // The second operand was faded, so its share of the counter has to go with it.
        EXPECT_EQ(m.HiddenObjectCount, 0);
        EXPECT_EQ(m.TextObjectCount, 0);
        EXPECT_EQ(result->pointCount, points);
        EXPECT_EQ(result->edgeCount, edges);
        EXPECT_EQ(result->faceCount, faces);
        EXPECT_EQ(result->firstPoint, firstPoint);
        EXPECT_EQ(result->lastFace, lastFace);
        // The result gets just the last protocol line as both first and last line. The count of 3
        // shows that the operands' lines stay and that none is added.
        EXPECT_EQ(result->firstLine, m.ProtocolTail);
        EXPECT_EQ(result->lastLine, m.ProtocolTail);
        EXPECT_EQ(m.ProtocolLineCount, 3);
        EXPECT_EQ(result->visible, 1);
        EXPECT_EQ(result->transparency, 0);
        EXPECT_EQ(result->textData, nullptr);
        EXPECT_EQ(result->colourName, "schwarz");
        EXPECT_EQ(result->modelled, c.modelled);
        EXPECT_EQ(result->convex, c.convex);
        // Exact comparison is possible because 0.25, 0.5 and 0.75 have exact binary values.
        EXPECT_EQ(result->insidePoint.x, c.inside.x);
        EXPECT_EQ(result->insidePoint.y, c.inside.y);
        EXPECT_EQ(result->insidePoint.z, c.inside.z);
        EXPECT_EQ(result->xMin, 0);
        EXPECT_EQ(result->xMax, c.xMax);
        EXPECT_EQ(result->zMax, 1);
        // The planes of a convex result are computed again and face away from
        // its inside point; those of any other result stay as they were.
        if (c.convex) EXPECT_TRUE(PlanesFaceOutwards(result));
        else EXPECT_TRUE(SamePlanes(FacePlanes(), inwards));
        EXPECT_EQ(m.SelectionHead, nullptr);
        EXPECT_EQ(m.MadeObjectsHead, nullptr);
        ExpectConsistent();
    }
}

TEST_F(BooleanResultTest, ColourNameOfTheDrawingColour) {
    BuildOperands(true, false, false);
    // Set before the call, because the result takes its colour name from this preference and not
    // from an operand.
    prefs().DrawingColour = 4;
    BuildBooleanResultObject(2);
    EXPECT_EQ(model().ObjectListHead->colourName, "blau");
}

}  // namespace
}  // namespace kiv
