// The repair passes must turn a damaged cube back into the closed unit cube, with
// every object's stretches and counts consistent and no node left dangling.

#include "core/object_repair.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/face_removal.h"
#include "object_fixture.h"

namespace kiv {
namespace {

// Damages a known cube through the fixture's add functions or by moving an edge's end, runs one
// repair call on it, then checks the result. The damaged cube usually stands second of three, so a
// repair that mishandles a list's neighbours shows up in the cubes beside it or in the model's
// totals. ExpectConsistent often runs before the repair too, which shows that the damage itself
// kept the lists and counts in order and that a later failure comes from the repair.
class ObjectRepairTest : public test::ObjectTest {
protected:
    // A cube between two others, so that the repairs work inside the global lists.
    test::Cube MiddleCube(const std::function<void(test::Cube&)>& beforeEdges = {}) {
        // Build order matters: ExpectOthersUntouched finds the damaged cube as the second object
        // in the global list. The hook is passed to the middle cube only.
        BuildCube();
        test::Cube cube = BuildCube(nullptr, beforeEdges);
        BuildCube();
        return cube;
    }

    // Skips the list head's successor, so it holds only while MiddleCube's three cubes are the
    // whole model.
    static void ExpectOthersUntouched() {
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail))
            if (o != model().ObjectListHead->next) ExpectUnitCube(o);
    }
};

TEST_F(ObjectRepairTest, CleanUpRemovesADuplicatePointANullEdgeAndADegenerateFace) {
    test::Cube cube = MiddleCube();
    Objektdaten* o = cube.object;
    // Corner 7 is split into two nodes at one place, the second taking edge 6-7.
    PointNode* twin7 = AddPoint(o, 1, 1, 1);
    EdgeNode* e67 = cube.edges[3];
    ASSERT_EQ(e67->endPoint, cube.points[7]);
    e67->endPoint = twin7;
    // Corner 0 is split likewise, its halves joined by an edge of length 0.
    PointNode* twin0 = AddPoint(o, 0, 0, 0);
    // The joining edge takes over both faces of edge 0-1, so each of those outlines gains a side
    // of no length and remains closed.
    EdgeNode* e01 = cube.edges[0];
    ASSERT_EQ(e01->startPoint, cube.points[0]);
    e01->startPoint = twin0;
    AddEdge(o, cube.points[0], twin0, e01->face1, e01->face2);
    // A face of two edges: edge 2-3 and a copy of it.
    FaceNode* flat = AddFace(o);
    // The copy runs the opposite way, from 3 to 2, so the two edges form a closed outline that
    // encloses no area.
    EdgeNode* e23 = cube.edges[1];
    AddEdge(o, e23->endPoint, e23->startPoint, flat);
    AddUse(flat, e23);
    ExpectConsistent();

    CleanUpSolid(o);
    ExpectConsistent();
    ExpectUnitCube(o);
    ExpectOthersUntouched();
    // Three whole cubes: 3 * 8 points, 3 * 12 edges and 3 * 6 faces. Anything the repair left
    // behind would raise these totals.
    EXPECT_EQ(model().PointCount, 24);
    EXPECT_EQ(model().EdgeCount, 36);
    EXPECT_EQ(model().FaceCount, 18);
}

TEST_F(ObjectRepairTest, ANullEdgeWhoseEndsLieApartIsContractedAndTheSolidStaysClosed) {
    test::Cube cube = MiddleCube();
    Objektdaten* o = cube.object;
    // Corner 0 split into two nodes 0.0003 apart: farther than the point
    // tolerance, nearer than a null edge is long.
    PointNode* near0 = AddPoint(o, 0.0003L, 0, 0);
    EdgeNode* e01 = cube.edges[0];
    e01->startPoint = near0;
    AddEdge(o, cube.points[0], near0, e01->face1, e01->face2);
    ExpectConsistent();
    ExpectClosedSolid(o);

    CleanUpSolid(o);
    ExpectConsistent();
    ExpectUnitCube(o);
    // The cube's own corner survives the contraction and near0 gives way, so the edge is back at
    // exactly 0,0,0.
    EXPECT_EQ(e01->startPoint, cube.points[0]);
}

TEST_F(ObjectRepairTest, AFacePresentTwiceLosesOnlyItsSecondCopy) {
    struct Case {
        const char* name;
        bool ownEdges;  // the copy has coincident edges of its own, not the cube's
    };
    for (const Case& c : {Case{"shared edges", false}, Case{"own edges", true}}) {
        SCOPED_TRACE(c.name);
        // The loop runs inside one test, so the model is emptied by hand; otherwise the second
        // round's damaged cube would not be second in the list.
        InitialiseAll();
        test::Cube cube = MiddleCube();
        Objektdaten* o = cube.object;
        FaceNode* top = cube.faces[5];
        FaceNode* copy = AddFace(o, top->plane.normal, top->plane.d);
        for (EdgeUseNode* use : Walk(top->firstEdgeUse, top->lastEdgeUse)) {
            if (c.ownEdges) AddEdge(o, use->edge->startPoint, use->edge->endPoint, copy);
            else AddUse(copy, use->edge);
        }
        ExpectConsistent();

        CleanUpSolid(o);
        ExpectConsistent();
        ExpectUnitCube(o);
        // IndexOf counts from 1, so a result above 0 means found. With the six original nodes
        // still listed, it was the copy that went.
        for (FaceNode* f : cube.faces) EXPECT_GT(IndexOf(f, o->firstFace, o->lastFace), 0);
        ExpectOthersUntouched();
    }
}

TEST_F(ObjectRepairTest, OfTwoDuplicateEdgesTheEarlierWithoutFacesIsDeleted) {
    EdgeNode* loose = nullptr;
    // The hook runs before the cube's own edges are added, which puts the loose edge first in the
    // list. It joins the same corners as edge 0-1 but in reverse, and has no faces.
    test::Cube cube = MiddleCube([&loose](test::Cube& c) {
        loose = AddEdge(c.object, c.points[1], c.points[0]);
    });
    Objektdaten* o = cube.object;
    ASSERT_EQ(o->firstEdge, loose);
    EXPECT_EQ(o->edgeCount, 13);

    CleanUpSolid(o);
    ExpectConsistent();
    ExpectUnitCube(o);
    // Being earlier does not save the loose edge: the one that carries the faces is kept.
    EXPECT_EQ(o->firstEdge, cube.edges[0]);
}

TEST_F(ObjectRepairTest, ACleanCubeIsLeftAsItIs) {
    test::Cube cube = MiddleCube();
    CleanUpSolid(cube.object);
    ExpectConsistent();
    ExpectUnitCube(cube.object);
    // Compares node addresses in list order, so edges that were rebuilt or reordered would fail
    // even if the shape were right.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(At(i + 1, cube.object->firstEdge, cube.object->lastEdge), cube.edges[i]);
}

TEST_F(ObjectRepairTest, RepeatedUsesOfAFaceAreTakenOut) {
    test::Cube cube = MiddleCube();
    Objektdaten* o = cube.object;
    FaceNode* top = cube.faces[5];
    std::vector<EdgeNode*> before;
    for (EdgeUseNode* use : Walk(top->firstEdgeUse, top->lastEdgeUse)) before.push_back(use->edge);
    // Two kinds of repeat are added to the four uses: the same edge again, and a different edge
    // node with the same ends reversed.
    EdgeNode* twin = AddEdge(o, before[2]->endPoint, before[2]->startPoint);
    AddUse(top, before[0]);
    AddUse(top, twin);
    EXPECT_EQ(top->edgeCount, 6);

    RemoveRepeatedFaceEdges(o);
    ExpectConsistent();
    std::vector<EdgeNode*> after;
    for (EdgeUseNode* use : Walk(top->firstEdgeUse, top->lastEdgeUse)) after.push_back(use->edge);
    // The later uses are dropped, and the first four keep their order.
    EXPECT_EQ(after, before);
    EXPECT_EQ(top->edgeCount, 4);
    // Only the face's use of the twin was removed. The edge itself still belongs to the object and
    // must go before the cube has its 12 edges again.
    ASSERT_TRUE(DeleteObjectEdge(o, twin));
    ExpectUnitCube(o);
}

TEST_F(ObjectRepairTest, AnObjectWithoutFacesIsLeftToRepeatedFaceEdges) {
    Objektdaten* o = NewObject();
    PointNode* a = AddPoint(o, 0, 0, 0);
    PointNode* b = AddPoint(o, 1, 0, 0);
    // These two edges coincide, yet both must remain because no face uses them.
    AddEdge(o, a, b);
    AddEdge(o, b, a);
    RemoveRepeatedFaceEdges(o);
    ExpectConsistent();
    EXPECT_EQ(o->edgeCount, 2);
}

TEST_F(ObjectRepairTest, RemovingOneFaceClearsTheEdgesReferencesAndTheSolidMarks) {
    test::Cube cube = MiddleCube();
    Objektdaten* o = cube.object;
    // Set beforehand so that the zeros checked below can only come from the removal.
    o->convex = o->modelled = 1;
    bool done = false;
    RemoveObjectFaces(o, cube.faces[5], done);
    EXPECT_TRUE(done);
    ExpectConsistent();
    EXPECT_EQ(o->faceCount, 5);
    EXPECT_EQ(model().FaceCount, 17);
    EXPECT_EQ(o->convex, 0);
    EXPECT_EQ(o->modelled, 0);
    int open = 0;
    // An edge is open once either face reference is null. The removed face had four sides, and
    // each loses one of its two references.
    for (EdgeNode* e : cube.edges) open += !e->face1 || !e->face2;
    EXPECT_EQ(open, 4);
}

TEST_F(ObjectRepairTest, RemovingEveryFaceOrAForeignOne) {
    test::Cube cube = MiddleCube();
    Objektdaten* o = cube.object;
    Objektdaten* other = model().ObjectListHead;
    bool done = false;
    // A face of another object is refused: done stays false and both cubes remain whole.
    RemoveObjectFaces(o, other->firstFace, done);
    EXPECT_FALSE(done);
    ExpectUnitCube(other);
    ExpectUnitCube(o);

    // Null in place of a face means all faces of the object, so the model drops from 18 to 12. The
    // edges stay, with both references cleared.
    RemoveObjectFaces(o, nullptr, done);
    EXPECT_TRUE(done);
    ExpectConsistent();
    EXPECT_EQ(o->faceCount, 0);
    EXPECT_EQ(model().FaceCount, 12);
    for (EdgeNode* e : cube.edges) {
        EXPECT_EQ(e->face1, nullptr);
        EXPECT_EQ(e->face2, nullptr);
    }
    ExpectOthersUntouched();
}

}  // namespace
}  // namespace kiv
