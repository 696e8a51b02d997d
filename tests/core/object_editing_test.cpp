// Adding and removing points, edges and edge uses must keep every object's
// stretches, the counters and the faces' boundaries consistent, and must never
// leave a node pointing at a freed one (the sanitizers watch the rest).

#include "core/object_editing.h"

#include <gtest/gtest.h>

#include <vector>

#include "object_fixture.h"

namespace kiv {
namespace {

// Adds a builder for open lines and a readout of x positions. An object's points and edges are a
// stretch of chains that run through all objects, so many tests set the edited object between two
// others: a wrong link or end pointer then shows up at a neighbour.
class ObjectEditingTest : public test::ObjectTest {
protected:
    // A polyline through the given x positions on the x axis.
    static Objektdaten* Polyline(std::initializer_list<int> xs, Objektdaten* object = nullptr) {
        if (!object) object = NewObject();
        // Null until the first point exists, so n positions give n - 1 edges: {0, 1, 2} makes
        // three points and two edges, and a single position makes no edge.
        PointNode* previous = nullptr;
        for (int x : xs) {
            PointNode* p = AddPoint(object, x, 0, 0);
            if (previous) AddEdge(object, previous, p);
            previous = p;
        }
        return object;
    }

    static std::vector<Extended> Xs(const Objektdaten* o) {
        std::vector<Extended> xs;
        // The walk needs the stretch's last point as its end, because that point's next leads on
        // to the following object's points.
        for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) xs.push_back(p->position.x);
        return xs;
    }
};

TEST_F(ObjectEditingTest, ACubeBuiltThroughThePrimitivesIsAClosedSolid) {
    test::Cube cube = BuildCube();
    ExpectConsistent();
    ExpectUnitCube(cube.object);
    EXPECT_EQ(model().PointCount, 8);
    EXPECT_EQ(model().EdgeCount, 12);
    EXPECT_EQ(model().FaceCount, 6);
    for (EdgeNode* e : cube.edges) EXPECT_EQ(e->kind, EdgeNormal);
}

TEST_F(ObjectEditingTest, AddingToAnEmptyObjectInTheMiddleKeepsObjectOrder) {
    test::Cube first = BuildCube();
    Objektdaten* middle = NewObject();
    test::Cube last = BuildCube();
    ExpectConsistent();

    // The middle object has no point to append behind, so the place has to come from its
    // neighbours: after the first cube's last point and before the last cube's first one.
    PointNode* a = AddPoint(middle, 5, 0, 0);
    PointNode* b = AddPoint(middle, 6, 0, 0);
    EdgeNode* e = AddEdge(middle, a, b);
    ExpectConsistent();
    EXPECT_EQ(middle->firstPoint, a);
    EXPECT_EQ(middle->lastPoint, b);
    EXPECT_EQ(middle->firstEdge, e);
    EXPECT_EQ(first.object->lastPoint->next, a);
    EXPECT_EQ(b->next, last.object->firstPoint);
    EXPECT_EQ(e->next, last.object->firstEdge);

    // Later additions to the objects on either side stay out of the middle one.
    AddPoint(last.object, 9, 9, 9);
    // This point belongs between the first cube's old last point and a. The link into the middle
    // object moves to the new point, and the middle stretch still reads 5, 6.
    AddPoint(first.object, 8, 8, 8);
    ExpectConsistent();
    EXPECT_EQ(Xs(middle), (std::vector<Extended>{5, 6}));
}

TEST_F(ObjectEditingTest, AnEmptyFirstObjectTakesThePlaceBeforeEveryOther) {
    Objektdaten* first = NewObject();
    test::Cube cube = BuildCube();
    PointNode* p = AddPoint(first, 7, 0, 0);
    PointNode* q = AddPoint(first, 8, 0, 0);
    AddEdge(first, p, q);
    ExpectConsistent();
    // No object comes before this one, so its first point becomes the head of the whole chain,
    // although the cube's points were added earlier.
    EXPECT_EQ(model().PointListHead, p);
    EXPECT_EQ(q->next, cube.object->firstPoint);
}

TEST_F(ObjectEditingTest, RemovingPointsAtEachPlaceOfAStretch) {
    BuildCube();
    Objektdaten* o = NewObject();
    for (int x = 1; x <= 5; ++x) AddPoint(o, x, 0, 0);
    BuildCube();
    struct Case {
        int position;  // 1-based place in the stretch
        std::vector<Extended> left;
    };
    // Each position refers to what the previous cases left. From 1 to 5 the third goes, then the
    // first, then twice the last, then the only one: 1 2 4 5, then 2 4 5, 2 4, 2 and nothing. That
    // covers the inside, both ends and the emptying of a stretch.
    for (const Case& c : {Case{3, {1, 2, 4, 5}}, Case{1, {2, 4, 5}}, Case{3, {2, 4}}, Case{2, {2}},
                          Case{1, {}}}) {
        PointNode* p = At(c.position, o->firstPoint, o->lastPoint);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(DeleteObjectPoint(o, p));
        ExpectConsistent();
        EXPECT_EQ(Xs(o), c.left);
    }
    EXPECT_EQ(o->pointCount, 0);
    EXPECT_EQ(model().PointCount, 16);
}

// A refusal returns false and changes nothing. Removing a point that edges end at would leave them
// pointing at a freed node, and removing one through the wrong object would spoil both objects'
// counts.
TEST_F(ObjectEditingTest, APointInUseOrOfAnotherObjectIsNotRemoved) {
    test::Cube cube = BuildCube();
    Objektdaten* line = Polyline({0, 1});
    EXPECT_FALSE(RemoveObjectPoint(cube.points[3], cube.object));  // edges end there
    EXPECT_FALSE(RemoveObjectPoint(line->firstPoint, cube.object));
    EXPECT_FALSE(RemoveObjectPoint(nullptr, cube.object));
    ExpectConsistent();
    ExpectUnitCube(cube.object);
    EXPECT_EQ(line->pointCount, 2);
}

TEST_F(ObjectEditingTest, RemovingAnEdgeWithItsPointsKeepsAPointAnotherEdgeUses) {
    BuildCube();
    Objektdaten* line = Polyline({0, 1, 2});
    BuildCube();
    EdgeNode* first = line->firstEdge;
    ASSERT_TRUE(RemoveObjectEdge(first, line, true));
    ExpectConsistent();
    EXPECT_EQ(Xs(line), (std::vector<Extended>{1, 2}));  // 0 went, 1 stays for the other edge
    EXPECT_EQ(line->edgeCount, 1);

    // No other edge holds points 1 and 2 any more, so both go with this one. What remains in the
    // model is the two cubes with 8 points and 12 edges each.
    ASSERT_TRUE(RemoveObjectEdge(line->firstEdge, line, true));
    ExpectConsistent();
    EXPECT_EQ(line->pointCount, 0);
    EXPECT_EQ(line->edgeCount, 0);
    EXPECT_EQ(model().PointCount, 16);
    EXPECT_EQ(model().EdgeCount, 24);
}

TEST_F(ObjectEditingTest, RemovingACubeEdgeWithItsPointsLeavesEveryCorner) {
    test::Cube cube = BuildCube();
    EdgeNode* e = cube.edges[0];  // between faces 2 and 4
    ASSERT_TRUE(RemoveObjectEdge(e, cube.object, true));
    ExpectConsistent();
    // Three edges meet at every corner of a cube, so both ends of the removed edge are still used
    // by two others and stay.
    EXPECT_EQ(cube.object->pointCount, 8);
    EXPECT_EQ(cube.object->edgeCount, 11);
    EXPECT_EQ(cube.faces[2]->edgeCount, 3);
    EXPECT_EQ(cube.faces[4]->edgeCount, 3);
    EXPECT_EQ(cube.faces[0]->edgeCount, 4);
}

TEST_F(ObjectEditingTest, UnlinkEdgeFromFacesLeavesTheEdgesOwnFaceFields) {
    test::Cube cube = BuildCube();
    EdgeNode* e = cube.edges[5];
    FaceNode* f1 = e->face1;
    FaceNode* f2 = e->face2;
    // Works on the faces' side only: their uses of the edge go, while the edge keeps face1 and
    // face2 and can still tell which faces it bounded.
    UnlinkEdgeFromFaces(e);
    EXPECT_EQ(e->face1, f1);
    EXPECT_EQ(e->face2, f2);
    EXPECT_EQ(f1->edgeCount, 3);
    EXPECT_EQ(f2->edgeCount, 3);
    EXPECT_FALSE(FaceUses(f1, e));
    EXPECT_FALSE(FaceUses(f2, e));
    ExpectConsistent();
}

TEST_F(ObjectEditingTest, RemovingFirstAndLastEdgesOfAnObjectBetweenOthers) {
    BuildCube();
    test::Cube cube = BuildCube();
    BuildCube();
    // Read before the deletion, since the deleted edge's next can't be followed afterwards.
    EdgeNode* second = cube.object->firstEdge->next;
    ASSERT_TRUE(DeleteObjectEdge(cube.object, cube.object->firstEdge));
    EXPECT_EQ(cube.object->firstEdge, second);
    EdgeNode* beforeLast = Predecessor(cube.object->lastEdge, cube.object->firstEdge, cube.object->lastEdge);
    ASSERT_TRUE(DeleteObjectEdge(cube.object, cube.object->lastEdge));
    EXPECT_EQ(cube.object->lastEdge, beforeLast);
    ExpectConsistent();
    EXPECT_EQ(cube.object->edgeCount, 10);
    EXPECT_EQ(model().EdgeCount, 34);
}

TEST_F(ObjectEditingTest, AFaceThatUsesAnEdgeBeyondItsTwoFacesLosesThatUseToo) {
    test::Cube cube = BuildCube();
    // The cube's own faces already fill both face slots of this edge, so the third face can be
    // found only by searching the uses of the object's faces. Going by face1 and face2 alone would
    // leave it with a use of a freed edge.
    FaceNode* third = AddFace(cube.object);
    AddUse(third, cube.edges[0]);
    AddUse(third, cube.edges[1]);
    ASSERT_TRUE(DeleteObjectEdge(cube.object, cube.edges[0]));
    ExpectConsistent();
    EXPECT_EQ(third->edgeCount, 1);
    EXPECT_EQ(third->firstEdgeUse->edge, cube.edges[1]);
}

TEST_F(ObjectEditingTest, AnEdgeOfAnotherObjectIsNotRemoved) {
    test::Cube a = BuildCube();
    test::Cube b = BuildCube();
    // The edge is valid but belongs to b, so asking a to remove it has to fail before either
    // object's counts or links change.
    EXPECT_FALSE(RemoveObjectEdge(b.edges[0], a.object, true));
    EXPECT_FALSE(DeleteObjectEdge(a.object, nullptr));
    ExpectConsistent();
    ExpectUnitCube(a.object);
    ExpectUnitCube(b.object);
}

TEST_F(ObjectEditingTest, RedirectEdgePointsMovesEveryEndAtTheDroppedPoint) {
    test::Cube cube = BuildCube();
    // The spare point has the place of corner 0, so the solid is still a unit cube once the
    // corner's three edges have moved over. The kept point is passed before the dropped one.
    PointNode* spare = AddPoint(cube.object, 0, 0, 0);
    RedirectEdgePoints(cube.object, spare, cube.points[0]);
    int atSpare = 0;
    for (EdgeNode* e : cube.edges) {
        EXPECT_NE(e->startPoint, cube.points[0]);
        EXPECT_NE(e->endPoint, cube.points[0]);
        atSpare += (e->startPoint == spare) + (e->endPoint == spare);
    }
    EXPECT_EQ(atSpare, 3);
    // Succeeds only because the redirection left no edge at this point; with one still there it
    // would be refused.
    EXPECT_TRUE(RemoveObjectPoint(cube.points[0], cube.object));
    ExpectConsistent();
    ExpectUnitCube(cube.object);
}

// Two unit squares side by side, each with its own edge on the common side.
TEST_F(ObjectEditingTest, RemoveIsolatedPointsKeepsEveryPointAnEdgeUses) {
    Objektdaten* line = Polyline({0, 1, 2});
    AddPoint(line, 5, 0, 0);
    PointNode* lone = AddPoint(line, 7, 0, 0);
    (void)lone;
    BuildCube();
    RemoveIsolatedPoints(line);
    ExpectConsistent();
    EXPECT_EQ(Xs(line), (std::vector<Extended>{0, 1, 2}));
    // The three points joined by edges and the cube's eight; 5 and 7 had no edge and are gone.
    EXPECT_EQ(model().PointCount, 11);
}

// Lone points first, last, between used ones, or every point, in an object
// between two others: the points the removal keeps, their order and every
// list are those that removing each point on its own keeps.
TEST_F(ObjectEditingTest, RemoveIsolatedPointsKeepsWhatRemovingEachPointKeeps) {
    const std::vector<std::vector<bool>> lonePatterns = {
        {true, false, false, false, true}, {false, true, true, false, false}, {true, true, true, true, true},
        {false, false, false, false, false}, {false, true, false, true, false}};
    for (const auto& lone : lonePatterns) {
        std::vector<std::vector<Extended>> kept;
        std::vector<int32_t> totals;
        // Way 0 removes all lone points in one call, way 1 tries each point by itself, and both
        // start from an emptied model so that the totals compare. For the first pattern both keep
        // 1, 2, 3 and a total of 8 + 3 + 2 = 13.
        for (int way = 0; way < 2; ++way) {
            InitialiseAll();
            BuildCube();
            Objektdaten* o = NewObject();
            std::vector<PointNode*> used;
            for (size_t k = 0; k < lone.size(); ++k) {
                PointNode* p = AddPoint(o, Extended(k), 0, 0);
                if (!lone[k]) used.push_back(p);
            }
            // Written as k + 1 < size because the pattern of lone points alone leaves used empty,
            // and size() - 1 would then wrap to a huge number.
            for (size_t k = 0; k + 1 < used.size(); ++k) AddEdge(o, used[k], used[k + 1]);
            if (used.size() == 1) AddEdge(o, used[0], used[0]);
            Polyline({4, 5});
            if (way == 0) {
                RemoveIsolatedPoints(o);
            } else {
                PointNode* point = o->firstPoint;
                PointNode* last = o->lastPoint;
                while (point) {
                    // Taken before the call, which may free the point. The end is the last point
                    // saved at the start: o->lastPoint moves when that point is removed, and going
                    // on by next would reach the following line's points.
                    PointNode* following = point == last ? nullptr : point->next;
                    // The result is ignored on purpose: points with edges are refused, and just
                    // the lone ones go.
                    RemoveObjectPoint(point, o);
                    point = following;
                }
            }
            ExpectConsistent();
            kept.push_back(Xs(o));
            totals.push_back(model().PointCount);
        }
        EXPECT_EQ(kept[0], kept[1]);
        EXPECT_EQ(totals[0], totals[1]);
    }
}

// Builds two unit squares side by side from six points in a 3 by 2 grid. The common side from p[1]
// to p[4] exists twice, as keep in the left face and as drop in the right one, so the tests can
// merge the pair.
class MergeTest : public ObjectEditingTest {
protected:
    void SetUp() override {
        ObjectEditingTest::SetUp();
        o = NewObject();
        PointNode* p[6];
        for (int i = 0; i < 6; ++i) p[i] = AddPoint(o, i % 3, i / 3, 0);
        left = AddFace(o, {0, 0, 1});
        // Added between the two squares' faces, so a walk over the object's faces meets it before
        // it gets to right.
        if (withEmptyFace) AddFace(o);
        right = AddFace(o, {0, 0, 1});
        AddEdge(o, p[0], p[1], left);
        AddEdge(o, p[3], p[4], left);
        AddEdge(o, p[0], p[3], left);
        keep = AddEdge(o, p[1], p[4], left);
        AddEdge(o, p[1], p[2], right);
        AddEdge(o, p[4], p[5], right);
        AddEdge(o, p[2], p[5], right);
        // Runs from p[4] to p[1], against the direction of keep, so the merge has to cope with
        // duplicates whose ends are swapped.
        drop = AddEdge(o, p[4], p[1], right);
    }

    bool withEmptyFace = false;
    Objektdaten* o = nullptr;
    FaceNode* left = nullptr;
    FaceNode* right = nullptr;
    EdgeNode* keep = nullptr;
    EdgeNode* drop = nullptr;
};

TEST_F(MergeTest, TheKeptEdgeHasOneFaceInEachSlot) {
    MergeDuplicateEdge(o, keep, drop);
    ExpectConsistent();
    EXPECT_EQ(keep->face1, left);
    EXPECT_EQ(keep->face2, right);
    EXPECT_TRUE(FaceUses(right, keep));
    // Still four: the right face lost its use of drop and gained one of keep. The object goes from
    // 8 edges to 7, which gives 6 - 7 + 2 = 1 below.
    EXPECT_EQ(right->edgeCount, 4);
    EXPECT_EQ(o->edgeCount, 7);
    EXPECT_EQ(model().EdgeCount, 7);
    EXPECT_EQ(o->pointCount - o->edgeCount + o->faceCount, 1);  // a disc
}

class MergePastEmptyFaceTest : public MergeTest {
protected:
    void SetUp() override {
        // Has to be set before the base SetUp, which reads it while it builds the faces.
        withEmptyFace = true;
        MergeTest::SetUp();
    }
};

TEST_F(MergePastEmptyFaceTest, AFaceWithoutEdgesDoesNotEndTheWalk) {
    MergeDuplicateEdge(o, keep, drop);
    ExpectConsistent();
    EXPECT_EQ(keep->face2, right);
    EXPECT_TRUE(FaceUses(right, keep));
    EXPECT_EQ(right->edgeCount, 4);
}

}  // namespace
}  // namespace kiv
