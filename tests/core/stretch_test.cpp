// Objects own stretches of the global lists; adding and removing nodes of one
// object must leave every other object's stretch and the global counts right.

#include "core/stretch.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// Fixture of three objects whose points and edges lie one stretch behind the other in the global
// lists. A stretch has no links of its own: firstPoint and lastPoint mark a part of the global
// list, and both are null for an object without points.
class StretchTest : public test::ModelTest {
protected:
    // Three objects with points numbered 10*k+1.. and edges between them.
    void SetUp() override {
        ModelTest::SetUp();
        for (int k = 0; k < 3; ++k) {
            Objektdaten* o = NewNode<Objektdaten>();
            // The object joins the object list before it gets nodes; the order of that list is the
            // order ExpectConsistent demands of the stretches.
            Append(o, model().ObjectListHead, model().ObjectListTail);
            objects.push_back(o);
            // For k = 2 this makes points 21, 22, 23 and edges 21, 22, so a number tells which
            // object a node belongs to.
            for (int i = 1; i <= 3; ++i) AddPointToStretch(MakePoint(10 * k + i), o);
            for (int i = 1; i <= 2; ++i) AddEdgeToStretch(MakeEdge(10 * k + i), o);
        }
    }

    static PointNode* MakePoint(int number) {
        PointNode* p = NewNode<PointNode>();
        p->number = number;
        return p;
    }
    static EdgeNode* MakeEdge(int number) {
        EdgeNode* e = NewNode<EdgeNode>();
        e->number = number;
        return e;
    }

    // The point numbers of the global list, in order.
    static std::vector<int> GlobalPoints() {
        std::vector<int> numbers;
        if (model().PointListHead)
            for (PointNode* p : Walk(model().PointListHead, model().PointListTail)) numbers.push_back(p->number);
        return numbers;
    }

    static std::vector<int> ObjectPoints(const Objektdaten* o) {
        std::vector<int> numbers;
        if (o->firstPoint)
            for (PointNode* p : Walk(o->firstPoint, o->lastPoint)) numbers.push_back(p->number);
        return numbers;
    }

    // Every stretch follows the previous one directly and the counts agree.
    void ExpectConsistent() {
        ModelState& m = model();
        // The node where the next non-empty stretch must begin. It starts at the global head and,
        // once object 0 with points 1, 2, 3 is passed, stands on point 11.
        PointNode* expectedPoint = m.PointListHead;
        EdgeNode* expectedEdge = m.EdgeListHead;
        int points = 0, edges = 0;
        for (Objektdaten* o : Walk(m.ObjectListHead, m.ObjectListTail)) {
            EXPECT_EQ(Length(o->firstPoint, o->lastPoint), o->pointCount);
            EXPECT_EQ(Length(o->firstEdge, o->lastEdge), o->edgeCount);
            // An empty object leaves the expected node as it is, so the stretches on both sides of
            // it must touch.
            if (o->firstPoint) {
                EXPECT_EQ(o->firstPoint, expectedPoint);
                expectedPoint = o->lastPoint->next;
            }
            if (o->firstEdge) {
                EXPECT_EQ(o->firstEdge, expectedEdge);
                expectedEdge = o->lastEdge->next;
            }
            points += o->pointCount;
            edges += o->edgeCount;
        }
        // Behind the last stretch nothing may remain; a node left over would belong to no object.
        EXPECT_EQ(expectedPoint, nullptr);
        EXPECT_EQ(expectedEdge, nullptr);
        EXPECT_EQ(points, m.PointCount);
        EXPECT_EQ(edges, m.EdgeCount);
        // The sums above compare counters with counters; here the global counters are held against
        // the lists themselves.
        EXPECT_EQ(Length(m.PointListHead, m.PointListTail), m.PointCount);
        EXPECT_EQ(Length(m.EdgeListHead, m.EdgeListTail), m.EdgeCount);
    }

    std::vector<Objektdaten*> objects;
};

TEST_F(StretchTest, AddingToAnyObjectKeepsTheOthers) {
    for (int k : {0, 1, 2}) {
        // For objects 0 and 1 the new node lands inside the global list, ahead of the next
        // object's first point; for object 2 it becomes the global tail.
        AddPointToStretch(MakePoint(10 * k + 4), objects[k]);
        ExpectConsistent();
    }
    EXPECT_EQ(GlobalPoints(), (std::vector<int>{1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24}));
    EXPECT_EQ(ObjectPoints(objects[1]), (std::vector<int>{11, 12, 13, 14}));
}

TEST_F(StretchTest, RemovingFirstMiddleAndLastNodesOfEachObject) {
    for (int k : {0, 1, 2}) {
        Objektdaten* o = objects[k];
        PointNode* first = o->firstPoint;
        PointNode* middle = first->next;
        PointNode* last = o->lastPoint;
        // This order removes an inner node, then the end of the stretch, then the single node
        // left, which is firstPoint and lastPoint at once.
        for (PointNode* p : {middle, last, first}) {
            // Removal unlinks the node and leaves freeing to the caller. ASSERT ends the test on
            // failure, so a node that is still linked is not freed.
            ASSERT_TRUE(RemovePointFromStretch(p, o));
            FreeNode(p);
            ExpectConsistent();
        }
        EXPECT_EQ(o->firstPoint, nullptr);
        EXPECT_EQ(o->lastPoint, nullptr);
    }
    EXPECT_EQ(model().PointCount, 0);
    EXPECT_EQ(model().PointListHead, nullptr);
    EXPECT_EQ(model().PointListTail, nullptr);
}

TEST_F(StretchTest, AnEmptyStretchInTheMiddleTakesItsPlaceInObjectOrder) {
    Objektdaten* middle = objects[1];
    while (middle->firstEdge) {
        EdgeNode* e = middle->firstEdge;
        ASSERT_TRUE(RemoveEdgeFromStretch(e, middle));
        FreeNode(e);
    }
    ExpectConsistent();
    // The middle object has no node left to append behind, so the place follows from its
    // neighbours: edge 99 goes between edge 2 and edge 21.
    AddEdgeToStretch(MakeEdge(99), middle);
    ExpectConsistent();
    // The next append to the last object must not land inside the middle one.
    AddEdgeToStretch(MakeEdge(77), objects[2]);
    ExpectConsistent();
    EXPECT_EQ(middle->firstEdge->number, 99);
    EXPECT_EQ(middle->lastEdge->number, 99);
    EXPECT_EQ(objects[2]->lastEdge->number, 77);
}

TEST_F(StretchTest, AnEmptyFirstObjectOpensTheGlobalList) {
    Objektdaten* first = objects[0];
    while (first->firstPoint) {
        PointNode* p = first->firstPoint;
        ASSERT_TRUE(RemovePointFromStretch(p, first));
        FreeNode(p);
    }
    // Point 5 must come before point 11 of the next object, which makes it the new global head.
    AddPointToStretch(MakePoint(5), first);
    ExpectConsistent();
    EXPECT_EQ(model().PointListHead->number, 5);
}

TEST_F(StretchTest, ANodeOfAnotherObjectIsNotRemoved) {
    PointNode* foreign = objects[2]->firstPoint;
    // Point 21 is in the global list but outside the stretch of objects[0], so the call must
    // refuse and change no link or counter.
    EXPECT_FALSE(RemovePointFromStretch(foreign, objects[0]));
    ExpectConsistent();
    EXPECT_EQ(ObjectPoints(objects[2]), (std::vector<int>{21, 22, 23}));
}

TEST_F(StretchTest, FacesFollowTheSameRules) {
    // The order 2, 0, 1 puts a face into an empty list, then one ahead of it, then one between the
    // two.
    for (int k : {2, 0, 1}) AddFaceToStretch(NewNode<FaceNode>(), objects[k]);
    ModelState& m = model();
    EXPECT_EQ(m.FaceCount, 3);
    EXPECT_EQ(m.FaceListHead, objects[0]->firstFace);
    EXPECT_EQ(objects[0]->lastFace->next, objects[1]->firstFace);
    EXPECT_EQ(objects[1]->lastFace->next, objects[2]->firstFace);
    EXPECT_EQ(m.FaceListTail, objects[2]->lastFace);
    FaceNode* f = objects[1]->firstFace;
    ASSERT_TRUE(RemoveFaceFromStretch(f, objects[1]));
    FreeNode(f);
    EXPECT_EQ(objects[0]->lastFace->next, objects[2]->firstFace);
    EXPECT_EQ(m.FaceCount, 2);
}

}  // namespace
}  // namespace kiv
