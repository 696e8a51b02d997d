// Taking faces and edges out of built solids, checked by counting what is left
// and by the shared solid check; the face and edge set questions on a cube.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/brep_editing.h"
#include "core/list.h"
#include "core/model_state.h"
#include "support/model_fixture.h"
#include "support/object_records.h"
#include "support/protocol_lines.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

// Checks edits of a solid's topology on freshly built objects: faces and edges are taken out, a
// closed face is laid through a chain of points, and sets of edges are compared with a face. Build
// runs protocol lines and hands back the newest object; the tests then count what is left, both in
// the object's own lists and in the counters of the shared model. The counting helpers walk faces,
// edges and edge uses, so they notice a leftover reference that a plain count would not show.
class BrepEditingTest : public ModelTest {
protected:
    // A failed run is only reported here and execution goes on, so callers still test the returned
    // pointer before using it. The message reads lines[0], so the list must not be empty.
    static Objektdaten* Build(const std::vector<std::string>& lines) {
        EXPECT_TRUE(RunProtocolLines(lines)) << lines[0] << ": " << model().ErrorText;
        return model().ObjectListTail;
    }
};

// Counts uses rather than presence: each comparison adds 1 or 0, so an edge used twice by the same
// face gives 2.
long EdgeUses(const FaceNode* face, const EdgeNode* edge) {
    long n = 0;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) n += use->edge == edge;
    return n;
}

long UsesInObject(const Objektdaten* o, const EdgeNode* edge) {
    long n = 0;
    for (const FaceNode* face : Walk(o->firstFace, o->lastFace)) n += EdgeUses(face, edge);
    return n;
}

bool NamedByAnEdge(const Objektdaten* o, const FaceNode* face) {
    for (const EdgeNode* e : Walk(o->firstEdge, o->lastEdge))
        if (e->face1 == face || e->face2 == face) return true;
    return false;
}

TEST_F(BrepEditingTest, RemovedFaceLeavesItsFourEdgesOpen) {
    Objektdaten* o = Build({"W rot,1,Projekt"});
    ASSERT_NE(o, nullptr);
    const int32_t globalFaces = model().FaceCount;
    FaceNode* face = o->firstFace->next;
    RemoveFaceFromObject(o, face);
    EXPECT_EQ(o->faceCount, 5);
    EXPECT_EQ(Length(o->firstFace, o->lastFace), 5);
    EXPECT_EQ(model().FaceCount, globalFaces - 1);
    EXPECT_EQ(o->convex, 0);
    EXPECT_EQ(o->modelled, 0);
    // The removed face serves only as an address to compare with; nothing is read through it after
    // the removal.
    EXPECT_FALSE(NamedByAnEdge(o, face));
    long open = 0;
    // Each edge of the removed square has one neighbour left and gets its own line from the solid
    // check, so four matching lines mean four open edges. Other failures are not counted.
    for (const std::string& line : SolidCheckFailures(*o)) open += line.find("bounds 1 faces") != std::string::npos;
    EXPECT_EQ(open, 4);
}

TEST_F(BrepEditingTest, EdgeDeletedWithinAFaceSet) {
    struct Case {
        const char* what;
        bool setHasFace1, setHasFace2, emptySet;
        int faceCount;  // left in the object
    };
    const std::vector<Case> cases{
        {"both faces in the set", true, true, false, 6},
        {"only face1 in the set", true, false, false, 5},
        {"only face2 in the set", false, true, false, 5},
        {"no set", false, false, true, 6},
    };
    // Each case adds another cube to the same model, so the global edge count is compared with a
    // value taken just before the edit, not with a fixed number.
    for (const Case& c : cases) {
        Objektdaten* o = Build({"W rot,1,Projekt"});
        ASSERT_NE(o, nullptr);
        EdgeNode* edge = o->firstEdge;
        // Both neighbours are noted before the edit, since the edge must not be read once it has
        // been deleted.
        FaceNode* face1 = edge->face1;
        FaceNode* face2 = edge->face2;
        ASSERT_TRUE(face1 && face2) << c.what;
        FaceRefEntry *head = nullptr, *tail = nullptr;
        for (const auto& [in, face] : {std::pair{c.setHasFace1, face1}, std::pair{c.setHasFace2, face2}})
            if (in) {
                FaceRefEntry* ref = NewNode<FaceRefEntry>();
                ref->face = face;
                Append(ref, head, tail);
            }
        if (!c.emptySet && !head) {  // a set that names neither face
            FaceRefEntry* ref = NewNode<FaceRefEntry>();
            ref->face = o->lastFace == face1 || o->lastFace == face2 ? o->firstFace : o->lastFace;
            Append(ref, head, tail);
        }
        const int32_t globalEdges = model().EdgeCount;
        DeleteEdgeInFaceSet(edge, o, {head, tail});
        // The test owns the reference entries and frees them itself; the faces they name belong to
        // the object.
        FreeList(head, tail);
        // A face is lost only when exactly one neighbour is in the set: 6 - 1 = 5. With both or
        // neither in it, all six stay.
        EXPECT_EQ(o->faceCount, c.faceCount) << c.what;
        EXPECT_EQ(o->edgeCount, 11) << c.what;
        EXPECT_EQ(model().EdgeCount, globalEdges - 1) << c.what;
        EXPECT_EQ(o->pointCount, 8) << c.what;  // both ends keep two more edges
        EXPECT_EQ(UsesInObject(o, edge), 0) << c.what;
        // Only faces still in the object are visited, so a neighbour that was removed is never
        // read. One that stayed has given up its use of the edge: 4 - 1 = 3.
        for (FaceNode* face : Walk(o->firstFace, o->lastFace)) {
            if (face == face1 || face == face2) {
                EXPECT_EQ(face->edgeCount, 3) << c.what;
            }
        }
    }
}

TEST_F(BrepEditingTest, EdgeDeletedAtTheEndOfAnOpenCurveTakesItsLoosePoint) {
    Objektdaten* o = Build({"KURVE rot,1,Projekt", "  DEF(0,t,0,0,4,4)"});
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(o->edgeCount, 4);
    ASSERT_EQ(o->pointCount, 5);
    EdgeNode* edge = o->lastEdge;
    PointNode* start = edge->startPoint;
    PointNode* end = edge->endPoint;
    long edgesAtEnd = 0;
    for (const EdgeNode* e : Walk(o->firstEdge, o->lastEdge)) edgesAtEnd += e->startPoint == end || e->endPoint == end;
    // Makes sure the last edge ends at the loose end of the curve; with a second edge there, the
    // point would have to stay.
    ASSERT_EQ(edgesAtEnd, 1);
    EXPECT_FALSE(PointHasNoEdges(start, o));
    const int32_t globalPoints = model().PointCount;
    DeleteEdgeInFaceSet(edge, o, {});
    EXPECT_EQ(o->edgeCount, 3);
    EXPECT_EQ(o->pointCount, 4);
    EXPECT_EQ(model().PointCount, globalPoints - 1);
    EXPECT_FALSE(PointHasNoEdges(start, o));
    // Index 0 means not found. The point is looked up by address only, as it has left the object.
    EXPECT_EQ(IndexOf(end, o->firstPoint, o->lastPoint), 0);
}

TEST_F(BrepEditingTest, PointWithoutEdges) {
    Objektdaten* o = Build({"W rot,1,Projekt"});
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(PointHasNoEdges(o->firstPoint, o));
    PointNode* loose = AddTestPoint(o, {5, 5, 5});
    EXPECT_TRUE(PointHasNoEdges(loose, o));
}

TEST_F(BrepEditingTest, FaceEdgesInASet) {
    Objektdaten* o = Build({"W rot,1,Projekt"});
    ASSERT_NE(o, nullptr);
    FaceNode* face = o->firstFace;
    std::vector<EdgeNode*> own;
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) own.push_back(use->edge);
    ASSERT_EQ(own.size(), 4u);
    EdgeNode* foreign = nullptr;
    // Keeps the last edge that does not border the face, to show that an edge from elsewhere never
    // counts towards it.
    for (EdgeNode* e : Walk(o->firstEdge, o->lastEdge))
        if (e->face1 != face && e->face2 != face) foreign = e;
    ASSERT_NE(foreign, nullptr);
    struct Case {
        std::vector<EdgeNode*> set;
        bool all, two;
    };
    // An empty set satisfies neither question. Two of the four edges are enough for the second,
    // and they need not be neighbours; order and an extra foreign edge change nothing.
    const std::vector<Case> cases{
        {{}, false, false},
        {{own[0], foreign}, false, false},
        {{own[0], own[2]}, false, true},
        {{own[0], own[1], own[2], own[3]}, true, true},
        {{foreign, own[3], own[1], own[0], own[2]}, true, true},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EdgeRefEntry *head = nullptr, *tail = nullptr;
        for (EdgeNode* e : cases[i].set) {
            EdgeRefEntry* ref = NewNode<EdgeRefEntry>();
            ref->edge = e;
            Append(ref, head, tail);
        }
        EXPECT_EQ(FaceEdgesAllInSet(face, {head, tail}), cases[i].all) << "case " << i;
        EXPECT_EQ(FaceHasTwoEdgesInSet(face, {head, tail}), cases[i].two) << "case " << i;
        FreeList(head, tail);
    }
}

TEST_F(BrepEditingTest, ChainFaceRunsAroundThePoints) {
    Objektdaten* o = Build({"KURVE rot,1,Projekt", "  DEF(0,t,t*t,0,4,4)"});
    ASSERT_NE(o, nullptr);
    const int32_t globalEdges = model().EdgeCount;
    ListEnds<EdgeNode> edges;
    // The points lie on a parabola, so they are not all on one line and span a plane.
    FaceNode* face = BuildChainFace(o->firstPoint, o->lastPoint, 5, edges);
    ASSERT_NE(face, nullptr);
    // The new edges come back through the list passed in and are not counted in the model.
    EXPECT_EQ(model().EdgeCount, globalEdges);
    EXPECT_EQ(face->edgeCount, 5);
    EXPECT_EQ(face->colour, 16777215);
    EXPECT_EQ(Length(edges), 5);
    std::vector<PointNode*> points;
    for (PointNode* p : Walk(o->firstPoint, o->lastPoint)) points.push_back(p);
    int number = 1;
    EdgeUseNode* use = face->firstEdgeUse;
    for (EdgeNode* e : Walk(edges)) {
        EXPECT_EQ(e->number, number);
        EXPECT_EQ(e->startPoint, points[static_cast<size_t>(number - 1)]);
        // The remainder closes the ring: edge 1 ends at points[1], edge 5 at points[5 % 5], which
        // is the first point again.
        EXPECT_EQ(e->endPoint, points[static_cast<size_t>(number % 5)]);
        ASSERT_NE(use, nullptr);
        EXPECT_EQ(use->edge, e);
        use = use->next;
        ++number;
    }
    // Edges and face were not handed to the object, so the test releases both.
    FreeList(edges);
    FreeNode(face);
}

}  // namespace
}  // namespace kiv::test
