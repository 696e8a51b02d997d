// Searches over edges, faces and edge uses, on a small model: a tetrahedron
// and a single segment behind it.

#include "core/edge_face_lists.h"

#include <gtest/gtest.h>

#include <array>

#include "core/model_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// The fixture builds the model anew before each test. Objects hold no lists of their own: points
// and edges go to the shared model lists, and an object marks its stretch with first and last
// pointers. The tetrahedron is made completely before the segment, so the two stretches follow
// each other without overlapping.
class EdgeFaceTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ModelState& m = model();
        tetra = NewObject();
        const Vector3 corners[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (int i = 0; i < 4; ++i) p[i] = AddPoint(tetra, corners[i]);
        const int ends[6][2] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}};
        for (int i = 0; i < 6; ++i) e[i] = AddEdge(tetra, {p[ends[i][0]], p[ends[i][1]]});
        // Each row holds indices into e. An index occurs in exactly two rows, which is what closes
        // the solid: edge 4, from p[1] to p[3], is in rows 1 and 2, so its slots end up holding
        // f[1] and f[2].
        const int boundaries[4][3] = {{0, 1, 2}, {0, 4, 3}, {1, 5, 4}, {2, 3, 5}};
        for (int i = 0; i < 4; ++i) {
            f[i] = NewNode<FaceNode>();
            Append(f[i], m.FaceListHead, m.FaceListTail);
            for (int k : boundaries[i]) AddUse(f[i], e[k]);
        }
        tetra->firstFace = f[0];
        tetra->lastFace = f[3];

        // The segment has its own point nodes at the positions of p[2] and p[1], in the reverse
        // order of e[1], and gets no faces. This lets the tests tell a match by node from a match
        // by position.
        segment = NewObject();
        PointNode* a = AddPoint(segment, {0, 1, 0});
        PointNode* b = AddPoint(segment, {1, 0, 0});
        AddEdge(segment, {a, b});
    }

    static Objektdaten* NewObject() {
        Objektdaten* object = NewNode<Objektdaten>();
        Append(object, model().ObjectListHead, model().ObjectListTail);
        return object;
    }
    // Appending extends the object's stretch to the new tail of the model list. Adding to two
    // objects in turn would therefore pull nodes of one into the stretch of the other.
    static PointNode* AddPoint(Objektdaten* object, const Vector3& position) {
        PointNode* point = NewNode<PointNode>();
        point->position = position;
        Append(point, model().PointListHead, model().PointListTail);
        if (!object->firstPoint) object->firstPoint = point;
        object->lastPoint = point;
        return point;
    }
    // The chain is used here as a plain pair of ends. For edge 2 its head p[2] even comes after
    // its tail p[0] in the point list, so it must not be walked.
    static EdgeNode* AddEdge(Objektdaten* object, ListEnds<PointNode> chain) {
        EdgeNode* edge = NewNode<EdgeNode>();
        edge->startPoint = chain.head;
        edge->endPoint = chain.tail;
        Append(edge, model().EdgeListHead, model().EdgeListTail);
        if (!object->firstEdge) object->firstEdge = edge;
        object->lastEdge = edge;
        return edge;
    }
    // The first face to use an edge takes face1 and the next takes face2. A third would overwrite
    // face2, so the boundaries may name an edge at most twice.
    static void AddUse(FaceNode* face, EdgeNode* edge) {
        EdgeUseNode* use = NewNode<EdgeUseNode>();
        use->edge = edge;
        Append(use, face->firstEdgeUse, face->lastEdgeUse);
        ++face->edgeCount;
        (edge->face1 ? edge->face2 : edge->face1) = face;
    }

    Objektdaten* tetra = nullptr;
    Objektdaten* segment = nullptr;
    std::array<PointNode*, 4> p{};
    std::array<EdgeNode*, 6> e{};
    std::array<FaceNode*, 4> f{};
};

TEST_F(EdgeFaceTest, ObjectIsClosedNeedsTwoDifferentFacesAtEveryEdge) {
    EXPECT_TRUE(ObjectIsClosed(tetra));
    EXPECT_FALSE(ObjectIsClosed(segment));
    EXPECT_FALSE(ObjectIsClosed(nullptr));
    // With no edges there is none that could lack a face, so a plain loop over them would report
    // this object as closed.
    Objektdaten* bare = NewObject();  // no edges at all
    EXPECT_FALSE(ObjectIsClosed(bare));

    FaceNode* kept = e[4]->face2;
    e[4]->face2 = e[4]->face1;  // both slots hold the same face
    EXPECT_FALSE(ObjectIsClosed(tetra));
    e[4]->face2 = nullptr;
    EXPECT_FALSE(ObjectIsClosed(tetra));
    e[4]->face2 = kept;
    EXPECT_TRUE(ObjectIsClosed(tetra));
}

// The search is bounded by the objects passed in and by their edge stretches, and hiding an object
// takes its edges out of the search.
TEST_F(EdgeFaceTest, ObjectWithEdgeSearchesVisibleObjectsOnly) {
    ModelState& m = model();
    EXPECT_EQ(ObjectWithEdge(e[5], {m.ObjectListHead, m.ObjectListTail}), tetra);
    EXPECT_EQ(ObjectWithEdge(segment->firstEdge, {m.ObjectListHead, m.ObjectListTail}), segment);
    // The tetrahedron's stretch ends before the segment's edge.
    EXPECT_EQ(ObjectWithEdge(segment->firstEdge, {tetra, tetra}), nullptr);
    tetra->visible = 0;
    EXPECT_EQ(ObjectWithEdge(e[5], {m.ObjectListHead, m.ObjectListTail}), nullptr);
}

TEST_F(EdgeFaceTest, EdgeBetweenPointNodesInEitherDirection) {
    EXPECT_EQ(EdgeBetween(p[0], p[1], tetra), e[0]);
    EXPECT_EQ(EdgeBetween(p[1], p[0], tetra), e[0]);
    EXPECT_EQ(EdgeBetween(p[3], p[2], tetra), e[5]);
    // The segment joins the positions of p[2] and p[1], but not their nodes.
    EXPECT_EQ(EdgeBetween(p[2], p[1], segment), nullptr);
    EXPECT_EQ(EdgeBetween(p[0], p[1], nullptr), nullptr);
}

// Here positions decide, not nodes: e[1] shares no point node with the segment and still finds it.
TEST_F(EdgeFaceTest, FindSegmentObjectMatchesPositionsInEitherOrder) {
    EXPECT_EQ(FindSegmentObject(e[1]), segment);  // (1,0,0)-(0,1,0) against (0,1,0)-(1,0,0)
    segment->visible = 0;
    EXPECT_EQ(FindSegmentObject(e[1]), segment);  // faded objects count too
    EXPECT_EQ(FindSegmentObject(e[0]), nullptr);
    EXPECT_EQ(FindSegmentObject(nullptr), nullptr);
}

TEST_F(EdgeFaceTest, OtherFaceWithEdge) {
    // e[0] is used by f[0] and f[1].
    EXPECT_EQ(OtherFaceWithEdge(e[0], f[0], nullptr), f[1]);
    // The two face arguments are faces to pass over, and either may be null. With both users of
    // e[0] excluded nothing remains, and an edge without faces gives null as well.
    EXPECT_EQ(OtherFaceWithEdge(e[0], nullptr, f[0]), f[1]);
    EXPECT_EQ(OtherFaceWithEdge(e[0], f[0], f[1]), nullptr);
    EXPECT_EQ(OtherFaceWithEdge(segment->firstEdge, nullptr, nullptr), nullptr);
}

TEST_F(EdgeFaceTest, EdgeUseSearches) {
    FaceNode* face = f[0];  // edges 0, 1, 2: the triangle in z = 0
    EXPECT_TRUE(EdgeUsesTouchPoint({0, 1, 0}, {face->firstEdgeUse, face->lastEdgeUse}));
    EXPECT_FALSE(EdgeUsesTouchPoint({0, 0, 1}, {face->firstEdgeUse, face->lastEdgeUse}));
    EXPECT_TRUE(EdgeUsesContainEdge(e[2], {face->firstEdgeUse, face->lastEdgeUse}));
    EXPECT_FALSE(EdgeUsesContainEdge(e[3], {face->firstEdgeUse, face->lastEdgeUse}));
    EXPECT_EQ(EdgeUseOfEdge(e[1], {face->firstEdgeUse, face->lastEdgeUse}), face->firstEdgeUse->next);
    EXPECT_EQ(EdgeUseOfEdge(e[3], {face->firstEdgeUse, face->lastEdgeUse}), nullptr);
    EXPECT_EQ(EdgeUseOfEdge(e[1], {}), nullptr);  // an empty boundary
    // A stretch of the boundary: the search stops at its last use.
    EXPECT_EQ(EdgeUseOfEdge(e[2], {face->firstEdgeUse, face->firstEdgeUse->next}), nullptr);
}

TEST_F(EdgeFaceTest, IndexOfAForeignEdgeIsZero) {
    // Positions count from 1, which leaves 0 free to mean that the edge is not in the stretch.
    EXPECT_EQ(IndexOf(e[2], tetra->firstEdge, tetra->lastEdge), 3);
    EXPECT_EQ(IndexOf(segment->firstEdge, tetra->firstEdge, tetra->lastEdge), 0);
}

TEST_F(EdgeFaceTest, UnlinkEdgeUseReportsWhetherTheUseWasThere) {
    FaceNode* face = f[0];
    // This use belongs to f[1], so unlinking it from the boundary of f[0] has to change neither
    // list. Relinking its neighbours without looking for it first would damage f[1].
    EdgeUseNode* foreign = f[1]->lastEdgeUse;
    EdgeUseNode* const headBefore = face->firstEdgeUse;
    EdgeUseNode* const tailBefore = face->lastEdgeUse;
    EXPECT_FALSE(Unlink(foreign, face->firstEdgeUse, face->lastEdgeUse));
    EXPECT_EQ(face->firstEdgeUse, headBefore);
    EXPECT_EQ(face->lastEdgeUse, tailBefore);
    EXPECT_EQ(Length(face->firstEdgeUse, face->lastEdgeUse), 3);
    EXPECT_EQ(f[1]->lastEdgeUse, foreign);  // the other face keeps it

    EdgeUseNode* middle = headBefore->next;
    EXPECT_TRUE(Unlink(middle, face->firstEdgeUse, face->lastEdgeUse));
    EXPECT_EQ(headBefore->next, tailBefore);
    // Unlink takes the use out of the chain but does not free it, so that is left to the caller.
    FreeNode(middle);
}

TEST_F(EdgeFaceTest, FaceRefListContains) {
    FaceRefEntry* head = nullptr;
    FaceRefEntry* tail = nullptr;
    EXPECT_FALSE(FaceRefListContains(f[0], {head, tail}));
    // The entries refer to faces that stay linked in the model's own face list, so a face can be
    // in several such lists at once.
    for (FaceNode* face : {f[1], f[2]}) {
        FaceRefEntry* entry = NewNode<FaceRefEntry>();
        entry->face = face;
        Append(entry, head, tail);
    }
    EXPECT_TRUE(FaceRefListContains(f[2], {head, tail}));
    EXPECT_FALSE(FaceRefListContains(f[0], {head, tail}));
    EXPECT_FALSE(FaceRefListContains(nullptr, {head, tail}));
    FreeList(head, tail);
}

}  // namespace
}  // namespace kiv
