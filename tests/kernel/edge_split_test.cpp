// Splitting an edge at a point: the lists stay whole, and a face keeps its
// meaning (area, inside and outside) whatever uses the split edge had.

#include "kernel/edge_split.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/object_fixture.h"
#include "geometry/face_triangulation.h"
#include "geometry/point_in_face.h"

namespace kiv::test {
namespace {

class EdgeSplitTest : public ObjectTest {
protected:
    static Extended FaceArea(const FaceNode* face) {
        std::vector<FaceTriangle> triangles;
        EXPECT_TRUE(BuildFaceTriangles(face, triangles));
        Extended area = 0;
        for (const FaceTriangle& t : triangles) area += SpaceTriangleArea(t.a, t.b, t.c);
        return area;
    }

    // Closed ring of edges over the points, all used by the face.
    std::vector<EdgeNode*> Ring(Objektdaten* o, FaceNode* f, const std::vector<PointNode*>& p) {
        std::vector<EdgeNode*> edges;
        for (size_t i = 0; i < p.size(); ++i) edges.push_back(AddEdge(o, p[i], p[(i + 1) % p.size()], f));
        return edges;
    }

    std::vector<PointNode*> Points(Objektdaten* o, const std::vector<Vector3>& at) {
        std::vector<PointNode*> p;
        for (const Vector3& v : at) p.push_back(AddPoint(o, v.x, v.y, v.z));
        return p;
    }

    // Each use of `old` directly followed by one of `added` with the same bytes.
    static void ExpectUsesFollow(const FaceNode* f, const EdgeNode* old, const EdgeNode* added) {
        long olds = 0, addeds = 0;
        for (const EdgeUseNode* use : Walk(f->firstEdgeUse, f->lastEdgeUse)) {
            olds += use->edge == old;
            addeds += use->edge == added;
            if (use->edge != old) continue;
            ASSERT_NE(use, f->lastEdgeUse);
            EXPECT_EQ(use->next->edge, added);
            EXPECT_EQ(use->next->orientation, use->orientation);
            EXPECT_EQ(use->next->mark, use->mark);
        }
        EXPECT_EQ(olds, addeds);
    }
};

// A 6 x 6 square in z = 0 with a 2 x 2 hole joined by a bridge the face uses
// twice, and a diagonal drawn inside the face; a second object follows so that
// the stretches' borders are tested too.
TEST_F(EdgeSplitTest, AFaceKeepsItsAreaAndInsideWhicheverEdgeIsSplit) {
    Objektdaten* o = NewObject();
    FaceNode* f = AddFace(o, {0, 0, 1}, 0);
    const std::vector<PointNode*> outer = Points(o, {{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}});
    const std::vector<PointNode*> hole = Points(o, {{2, 2, 0}, {2, 4, 0}, {4, 4, 0}, {4, 2, 0}});
    const std::vector<EdgeNode*> outerEdges = Ring(o, f, outer);
    Ring(o, f, hole);
    EdgeNode* bridge = AddEdge(o, outer[0], hole[0], f);
    AddUse(f, bridge);
    PointNode* inner = AddPoint(o, 5, 1, 0);
    EdgeNode* diagonal = AddEdge(o, outer[2], inner);
    diagonal->face1 = f;
    EdgeUseNode* innerUse = NewNode<EdgeUseNode>();
    innerUse->edge = diagonal;
    innerUse->orientation = UseInnerLine;
    Append(innerUse, f->firstEdgeUse, f->lastEdgeUse);
    ++f->edgeCount;
    EdgeNode* closing = AddEdge(o, inner, outer[1], nullptr);  // ends the object's stretches
    Objektdaten* after = NewObject();
    AddEdge(after, AddPoint(after, 9, 9, 9), AddPoint(after, 9, 9, 8));
    ExpectConsistent();
    ASSERT_NEAR(FaceArea(f), 32, 1e-9);

    const std::vector<Vector3> inside = {{1, 1.5L, 0}, {5, 3, 0}, {3, 5, 0}, {1, 0.5L, 0}};
    const std::vector<Vector3> outside = {{3, 3, 0}, {7, 3, 0}, {-1, 1, 0}};
    struct Case {
        const char* name;
        EdgeNode* edge;
        Extended t;  // where along the edge
    };
    for (const Case& c : {Case{"boundary", outerEdges[1], 0.3L}, Case{"bridge used twice", bridge, 0.5L},
                          Case{"inner line", diagonal, 0.25L}, Case{"last edge from the last point", closing, 0.5L},
                          Case{"closing edge", outerEdges[3], 0.5L}}) {
        SCOPED_TRACE(c.name);
        const Vector3 s = c.edge->startPoint->position, e = c.edge->endPoint->position;
        const Vector3 x = s + c.t * (e - s);
        const int32_t points = o->pointCount, edges = o->edgeCount, uses = f->edgeCount;
        const long edgeUses = UsesOf(o, c.edge);
        PointNode* end = c.edge->endPoint;
        SplitEdgeAtPoint(o, c.edge, x);
        ExpectConsistent();
        EXPECT_EQ(o->pointCount, points + 1);
        EXPECT_EQ(o->edgeCount, edges + 1);
        EXPECT_EQ(f->edgeCount, uses + edgeUses);
        ASSERT_TRUE(PointsEqual(c.edge->endPoint->position, x));
        EdgeNode* added = c.edge->next;
        EXPECT_EQ(added->startPoint, c.edge->endPoint);
        EXPECT_EQ(added->endPoint, end);
        EXPECT_EQ(c.edge->startPoint->next, c.edge->endPoint);  // the new point follows S
        ExpectUsesFollow(f, c.edge, added);
        EXPECT_NEAR(FaceArea(f), 32, 1e-9);
        for (const Vector3& p : inside) EXPECT_EQ(PointInFace(1, f, p), 1) << p.x << " " << p.y;
        for (const Vector3& p : outside) EXPECT_EQ(PointInFace(1, f, p), -1) << p.x << " " << p.y;
    }
}

TEST_F(EdgeSplitTest, APointAtAnEndOfTheEdgeChangesNothing) {
    Objektdaten* o = NewObject();
    const std::vector<PointNode*> p = Points(o, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    EdgeNode* edge = AddEdge(o, p[0], p[1]);
    AddEdge(o, p[1], p[2]);
    for (const Vector3& x : {Vector3{0.0004L, 0, 0}, Vector3{0.9996L, 0, 0}}) {
        SplitEdgeAtPoint(o, edge, x);
        EXPECT_EQ(o->pointCount, 3);
        EXPECT_EQ(o->edgeCount, 2);
        EXPECT_EQ(edge->endPoint, p[1]);
    }
    SplitEdgeAtPoint(o, edge, {0.0006L, 0, 0});
    EXPECT_EQ(o->pointCount, 4);
    ExpectConsistent();
}

}  // namespace
}  // namespace kiv::test
