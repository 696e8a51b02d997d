// The searches for duplicate, null and degenerate elements and the other
// questions asked of one object, on small objects whose answers are plain.

#include "core/object_searches.h"

#include <gtest/gtest.h>

#include <vector>

#include "object_fixture.h"

namespace kiv {
namespace {

// The tests build small objects node by node and compare the answers of the searches with the very
// nodes that were added, by address, so a node that merely looks equal does not pass. Polyline
// gives an object with edges and no face, Square one with a closed ring and a face, and BuildCube
// a solid whose points, edges and faces can be named by index. Most tests first ask for something
// that is present and then for something absent, where a null pointer, 0 or false is due. Several
// depend on the order of insertion, since a search that finds a pair names the earlier node first.
class ObjectSearchesTest : public test::ObjectTest {
protected:
    // An open polyline through the given points.
    static Objektdaten* Polyline(std::initializer_list<Vector3> positions) {
        Objektdaten* o = NewObject();
        // Null until the first point is in, so n points give n - 1 edges and the line stays open.
        PointNode* previous = nullptr;
        for (const Vector3& v : positions) {
            PointNode* p = AddPoint(o, v.x, v.y, v.z);
            if (previous) AddEdge(o, previous, p);
            previous = p;
        }
        return o;
    }

    // A unit square in the plane z = 0 with one face, starting at (x, 0, 0).
    static Objektdaten* Square(Extended x) {
        Objektdaten* o = NewObject();
        PointNode* p[4] = {AddPoint(o, x, 0, 0), AddPoint(o, x + 1, 0, 0), AddPoint(o, x + 1, 1, 0),
                           AddPoint(o, x, 1, 0)};
        FaceNode* f = AddFace(o, {0, 0, 1});
        // The remainder joins the last corner to the first. Edge 1 lies on y = 0 and edge 2 on the
        // side at x + 1, an order the test of the nearest edge relies on.
        for (int i = 0; i < 4; ++i) AddEdge(o, p[i], p[(i + 1) % 4], f);
        return o;
    }

    // n counts from 1 in both helpers, unlike the indices of the cube's arrays.
    static EdgeNode* EdgeNo(const Objektdaten* o, int n) { return At(n, o->firstEdge, o->lastEdge); }
    static PointNode* PointNo(const Objektdaten* o, int n) { return At(n, o->firstPoint, o->lastPoint); }
};

TEST_F(ObjectSearchesTest, DuplicatePointsAreThoseWithinThePointTolerance) {
    Objektdaten* o = NewObject();
    PointNode* a = AddPoint(o, 0, 0, 0);
    PointNode* b = AddPoint(o, 1, 0, 0);
    // Each coordinate is off by 0.9e-5 but the distance is about 1.27e-5, so this point is a
    // duplicate only if the tolerance holds per coordinate.
    PointNode* nearA = AddPoint(o, 0.000009L, -0.000009L, 0);
    AddPoint(o, 1.00002L, 0, 0);  // just beyond the tolerance of b
    // The search passes over the point it is asked about; otherwise a would be its own duplicate.
    EXPECT_EQ(FindDuplicatePoint(o, a), nearA);
    EXPECT_EQ(FindDuplicatePoint(o, nearA), a);
    EXPECT_EQ(FindDuplicatePoint(o, b), nullptr);
    PointNode *keep, *drop;
    FindDuplicatePointPair(o, keep, drop);
    EXPECT_EQ(keep, a);
    EXPECT_EQ(drop, nearA);

    test::Cube cube = BuildCube();
    // keep and drop still hold the pair found above, so the nulls show that a search without
    // success clears both.
    FindDuplicatePointPair(cube.object, keep, drop);
    EXPECT_EQ(keep, nullptr);
    EXPECT_EQ(drop, nullptr);
}

TEST_F(ObjectSearchesTest, DuplicateEdgesJoinTheSamePositionsInEitherOrder) {
    Objektdaten* o = Polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    EdgeNode* e1 = EdgeNo(o, 1);
    EdgeNode* e2 = EdgeNo(o, 2);
    // The same two points as e1, taken from end to start.
    EdgeNode* back = AddEdge(o, PointNo(o, 2), PointNo(o, 1));
    EXPECT_EQ(FindDuplicateEdge(o, e1), back);
    EXPECT_EQ(FindDuplicateEdge(o, back), e1);
    EXPECT_EQ(FindDuplicateEdge(o, e2), nullptr);
    EdgeNode *keep, *drop;
    FindDuplicateEdgePair(o, keep, drop);
    EXPECT_EQ(keep, e1);
    EXPECT_EQ(drop, back);
    ScanDuplicateEdges(o, keep, drop);
    EXPECT_EQ(keep, e1);
    EXPECT_EQ(drop, back);

    // Without a pair, the scan still names the last edge it looked at.
    test::Cube cube = BuildCube();
    FindDuplicateEdgePair(cube.object, keep, drop);
    EXPECT_EQ(keep, nullptr);
    EXPECT_EQ(drop, nullptr);
    ScanDuplicateEdges(cube.object, keep, drop);
    EXPECT_EQ(keep, cube.object->lastEdge);
    // Only drop tells whether the scan found a pair; keep is set either way.
    EXPECT_EQ(drop, nullptr);
}

TEST_F(ObjectSearchesTest, ANullEdgeIsShorterThanTheNullEdgeLength) {
    struct Case {
        Extended length;
        bool null;
    };
    for (const Case& c : {Case{0, true}, Case{0.0004L, true}, Case{0.0005L, false}, Case{0.001L, false}}) {
        SCOPED_TRACE(static_cast<double>(c.length));
        // The first edge has length 1 and the second has length c.length, so only edge 2 can be
        // the null edge. The limit itself is excluded: 0.0004 counts as null, 0.0005 does not.
        Objektdaten* o = Polyline({{5, 0, 0}, {6, 0, 0}, {6, c.length, 0}});
        EXPECT_EQ(FindNullEdge(o), c.null ? EdgeNo(o, 2) : nullptr);
    }
}

TEST_F(ObjectSearchesTest, ADegenerateFaceHasAtMostTwoEdges) {
    test::Cube cube = BuildCube();
    EXPECT_EQ(FindDegenerateFace(cube.object), nullptr);
    FaceNode* flat = AddFace(cube.object);
    EXPECT_EQ(FindDegenerateFace(cube.object), flat);  // no edges at all
    // Two uses still enclose no area; the third one below ends the degenerate state.
    AddUse(flat, cube.edges[0]);
    AddUse(flat, cube.edges[1]);
    EXPECT_EQ(FindDegenerateFace(cube.object), flat);
    AddUse(flat, cube.edges[2]);
    EXPECT_EQ(FindDegenerateFace(cube.object), nullptr);
    // An object without faces has no degenerate face either, however few edges it has.
    EXPECT_EQ(FindDegenerateFace(Polyline({{0, 0, 0}, {1, 0, 0}})), nullptr);
}

TEST_F(ObjectSearchesTest, EdgesOfAFaceAndCoincidentUses) {
    test::Cube cube = BuildCube();
    FaceNode* bottom = cube.faces[4];  // z = 0
    EXPECT_TRUE(FaceHasEdgeAt({1, 0, 0}, {0, 0, 0}, bottom));
    EXPECT_TRUE(FaceHasEdgeAt({1, 1, 0}, {1, 0, 0}, bottom));
    EXPECT_FALSE(FaceHasEdgeAt({0, 0, 0}, {1, 1, 0}, bottom));  // a diagonal
    // This is an edge of the cube, but one that stands on the bottom face and is not part of its
    // boundary.
    EXPECT_FALSE(FaceHasEdgeAt({0, 0, 0}, {0, 0, 1}, bottom));
    EXPECT_EQ(FindCoincidentEdgeUse(bottom->firstEdgeUse, bottom), nullptr);

    // A separate edge node with the ends exchanged. The uses must therefore be matched by the
    // positions of their ends, not by the edge they refer to.
    EdgeNode* twin = AddEdge(cube.object, cube.points[1], cube.points[0]);
    AddUse(bottom, twin);
    EXPECT_EQ(FindCoincidentEdgeUse(bottom->firstEdgeUse, bottom), bottom->lastEdgeUse);
    EXPECT_EQ(FindCoincidentEdgeUse(bottom->lastEdgeUse, bottom), bottom->firstEdgeUse);
}

TEST_F(ObjectSearchesTest, EdgesBetweenPointsAndCoincidentEdges) {
    test::Cube cube = BuildCube();
    Objektdaten* o = cube.object;
    EXPECT_EQ(FindEdgeBetween(o, cube.points[3], cube.points[1]), cube.edges[5]);
    EXPECT_EQ(FindEdgeBetween(o, cube.points[0], cube.points[7]), nullptr);

    EdgeNode* twin = AddEdge(o, cube.points[3], cube.points[1]);
    EdgeRefEntry *head = nullptr, *tail = nullptr;
    // The list takes in the edge asked about as well, in the order of the object's edges.
    CollectCoincidentEdges(o, twin, head, tail);
    std::vector<EdgeNode*> found;
    for (EdgeRefEntry* r : Walk(head, tail)) found.push_back(r->edge);
    EXPECT_EQ(found, (std::vector<EdgeNode*>{cube.edges[5], twin}));
    // The entries belong to the caller. The edges they refer to stay in the object and are used
    // again below.
    FreeList(head, tail);

    // The twin itself lies outside both stretches. The first contains edges[5], which coincides
    // with it; the second starts just after that edge.
    EXPECT_TRUE(CoincidentEdgeInList(twin, {o->firstEdge, cube.edges[11]}));
    EXPECT_FALSE(CoincidentEdgeInList(twin, {cube.edges[6], cube.edges[11]}));
}

TEST_F(ObjectSearchesTest, TheNearestEdgeHasThePointBetweenItsEnds) {
    Objektdaten* square = Square(0);
    // Near the middle of the bottom edge, and beyond the square's reach.
    EXPECT_EQ(NearestEdgeToPoint(square, {0.5L, -0.1L, 0}), EdgeNo(square, 1));
    EXPECT_EQ(NearestEdgeToPoint(square, {1.05L, 0.5L, 0}), EdgeNo(square, 2));
    // The foot of the perpendicular falls at 5 on each side's line, outside the range 0 to 1, so
    // no edge qualifies at any distance.
    EXPECT_EQ(NearestEdgeToPoint(square, {5, 5, 0}), nullptr);
}

TEST_F(ObjectSearchesTest, TheOnlyEdgeAtAPoint) {
    Objektdaten* o = Polyline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EdgeNode* e1 = EdgeNo(o, 1);
    EdgeNode* e2 = EdgeNo(o, 2);
    // It is not a point of the object, so an edge can be found only through the position.
    PointNode* other = NewNode<PointNode>();  // a node of a working list
    struct Case {
        Extended x;
        EdgeNode* excluded;
        // 1 for the start of the edge, 2 for its end, 0 when no edge or more than one is left at
        // the position. At x = 1 two edges meet, and excluding one makes the other the only edge.
        int which;
        EdgeNode* edge;
    };
    for (const Case& c : {Case{0, nullptr, 1, e1}, Case{2, nullptr, 2, e2}, Case{1, e1, 1, e2},
                          Case{1, e2, 2, e1}, Case{1, nullptr, 0, nullptr}, Case{7, nullptr, 0, nullptr}}) {
        SCOPED_TRACE(static_cast<double>(c.x));
        other->position = {c.x, 0, 0};
        // Neither start value is right for the cases without an answer, so the function has to
        // write both results there too.
        int which = -1;
        EdgeNode* edge = e1;
        FindOnlyEdgeAtPoint(o, c.excluded, other, which, edge);
        EXPECT_EQ(which, c.which);
        EXPECT_EQ(edge, c.edge);
    }
    FreeNode(other);
}

TEST_F(ObjectSearchesTest, FreeEndsOfEdges) {
    Objektdaten* o = Polyline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    EXPECT_EQ(FreeEdgeEnd(o, EdgeNo(o, 1)), 1);  // start free, end joined
    EXPECT_EQ(FreeEdgeEnd(o, EdgeNo(o, 2)), 0);
    EXPECT_EQ(FreeEdgeEnd(o, EdgeNo(o, 3)), 2);
    Objektdaten* closed = Square(5);
    // In a ring each end is joined to a neighbour.
    for (EdgeNode* e : Walk(closed->firstEdge, closed->lastEdge)) EXPECT_EQ(FreeEdgeEnd(closed, e), 0);
}

TEST_F(ObjectSearchesTest, DuplicateObjectsAmongTheSelection) {
    Objektdaten* shifted = Square(3);
    Objektdaten* a = Square(0);
    Objektdaten* b = Square(0);
    EXPECT_TRUE(EveryPointInObject(a, b));
    EXPECT_TRUE(EveryEdgeInFirstFace(a, b));
    EXPECT_FALSE(EveryPointInObject(shifted, a));
    EXPECT_FALSE(EveryEdgeInFirstFace(shifted, a));
    // The polyline has no face in which the edges could be found.
    EXPECT_FALSE(EveryEdgeInFirstFace(a, Polyline({{0, 0, 0}, {1, 0, 0}})));

    Objektdaten *x = nullptr, *y = nullptr;
    // a and b coincide already, but nothing is selected, and only selected objects are compared.
    FindDuplicateSelectedPair(x, y);
    EXPECT_EQ(x, nullptr);
    EXPECT_EQ(y, nullptr);
    // The shifted square goes first, so the pair is not simply the first two entries.
    for (Objektdaten* o : {shifted, a, b}) {
        SelectionEntry* entry = NewNode<SelectionEntry>();
        entry->object = o;
        Append(entry, model().SelectionHead, model().SelectionTail);
    }
    FindDuplicateSelectedPair(x, y);
    EXPECT_EQ(x, a);
    EXPECT_EQ(y, b);
}

TEST_F(ObjectSearchesTest, LengthsOfEdgesAndFaceBoundaries) {
    test::Cube cube = BuildCube();
    // Every edge counts once although two faces share it; adding up the six perimeters would give
    // 24.
    EXPECT_EQ(TotalEdgeLength(cube.object), 12);
    for (FaceNode* f : cube.faces) EXPECT_EQ(FacePerimeter(f), 4);
    Objektdaten* triangle = Polyline({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    // The closing edge has length 5, so the sum is 3 + 4 + 5.
    AddEdge(triangle, triangle->lastPoint, triangle->firstPoint);
    EXPECT_EQ(TotalEdgeLength(triangle), 12);
}

}  // namespace
}  // namespace kiv
