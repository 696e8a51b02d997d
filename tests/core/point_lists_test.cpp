// Freeing, copying and searching point lists and chains.

#include "core/point_lists.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/model_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// The tests run the point list functions on chains whose nodes they know, and compare results by
// address where a node is sought and by position where a copy is made. Chain fills the list held
// by the fixture, while AppendTo fills any list, including the model's lists of marks. ObjectWith
// puts an object's points into the model's common point list, so that an object is only a stretch
// of a longer chain. Many tests therefore pass a first and a last node and check that nothing
// beyond the last one is seen.
class PointListTest : public test::ModelTest {
protected:
    void TearDown() override {
        // The list under test hangs on no list of the model, so the fixture has to free it. Where
        // a test has freed it already, both ends are null and nothing is left to do.
        FreeList(head, tail);
        ModelTest::TearDown();
    }

    // Appends points at the positions to the list under test; returns them in order.
    std::vector<PointNode*> Chain(const std::vector<Vector3>& positions) {
        return AppendTo(positions, head, tail);
    }
    static std::vector<PointNode*> AppendTo(const std::vector<Vector3>& positions, PointNode*& h,
                                            PointNode*& t) {
        std::vector<PointNode*> nodes;
        for (const Vector3& p : positions) {
            PointNode* node = NewNode<PointNode>();
            // Numbers start at 1 in each call, also when the call extends a list that already has
            // nodes.
            node->number = int32_t(nodes.size()) + 1;
            node->position = p;
            Append(node, h, t);
            nodes.push_back(node);
        }
        return nodes;
    }
    static std::vector<Vector3> Positions(ListEnds<const PointNode> chain) {
        std::vector<Vector3> out;
        for (const PointNode* p : chain) out.push_back(p->position);
        return out;
    }
    // An object of the model whose point stretch holds the positions.
    Objektdaten* ObjectWith(const std::vector<Vector3>& positions) {
        ModelState& m = model();
        Objektdaten* object = NewNode<Objektdaten>();
        Append(object, m.ObjectListHead, m.ObjectListTail);
        // The points of successive objects follow one another in one list. The next pointer of an
        // object's last point can thus lead into the next object, and only lastPoint marks the
        // end.
        auto nodes = AppendTo(positions, m.PointListHead, m.PointListTail);
        // Without positions there is no front or back to take, and the object keeps the ends it
        // was created with.
        if (!nodes.empty()) {
            object->firstPoint = nodes.front();
            object->lastPoint = nodes.back();
            object->pointCount = int32_t(nodes.size());
        }
        return object;
    }

    PointNode* head = nullptr;
    PointNode* tail = nullptr;
};

bool Same(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    // Equal lengths come first, as the loop indexes both vectors by the size of a. The coordinates
    // are compared exactly, without the tolerance of the searches.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
    return true;
}

// Four corners without a repeat of the first. The side from (0, 1, 0) back to (0, 0, 0) exists
// only where a function is told that the chain is closed.
const std::vector<Vector3> Square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

// ---------------------------------------------------------------- freeing

TEST_F(PointListTest, FreeingTheHighlightedSegmentsAlsoFreesTheMarkedPoints) {
    ModelState& m = model();
    AppendTo({{1, 2, 3}}, m.MarkedPointsHead, m.MarkedPointsTail);
    AppendTo({{0, 0, 0}, {1, 0, 0}}, m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    // Only the segments are passed, yet the marked points have to go with them.
    FreePointList(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    EXPECT_EQ(m.MarkedSegmentsHead, nullptr);
    EXPECT_EQ(m.MarkedSegmentsTail, nullptr);
    EXPECT_EQ(m.MarkedPointsHead, nullptr);
    EXPECT_EQ(m.MarkedPointsTail, nullptr);
}

TEST_F(PointListTest, OtherListsAndTheRuleFreeVariantLeaveTheMarkedPoints) {
    ModelState& m = model();
    AppendTo({{1, 2, 3}}, m.MarkedPointsHead, m.MarkedPointsTail);
    Chain({{0, 0, 0}});
    FreePointList(head, tail);  // an ordinary list
    // The list of marked segments is empty here too, so its head is also null. Equal null heads
    // must not make this list pass for the segments, or the marked points would be lost.
    PointNode* emptyHead = nullptr;
    PointNode* emptyTail = nullptr;
    FreePointList(emptyHead, emptyTail);  // empty, like the segments list now
    AppendTo({{0, 0, 0}, {1, 0, 0}}, m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    // This variant frees just the chain it is given, even when that chain is the marked segments.
    FreePointChain(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    EXPECT_EQ(m.MarkedSegmentsHead, nullptr);
    ASSERT_NE(m.MarkedPointsHead, nullptr);
    EXPECT_EQ(Length(m.MarkedPointsHead, m.MarkedPointsTail), 1);
}

// The marks of one step go, those made before it stay; a list freed whole
// meanwhile (and marked again, perhaps at the freed nodes' addresses) keeps
// nothing of its new marks, and an empty list keeps nothing either.
TEST_F(PointListTest, TheMarksMadeAfterTheKeptEndsAreFreed) {
    enum Forget { Nothing, Both, SegmentsAlone };
    struct Case {
        int segmentsBefore, pointsBefore;  // marks made before the step
        Forget forget;                     // the lists freed meanwhile
    };
    // The middle cases free lists between noting the ends and making new marks; the others differ
    // in how many marks there are to keep, down to none.
    const Case cases[] = {{2, 1, Nothing}, {0, 0, Nothing},      {2, 0, Nothing},
                          {2, 1, Both},    {2, 1, SegmentsAlone}, {4, 3, Both}};
    for (const Case& c : cases) {
        ModelState& m = model();
        // All cases share one model, so the marks left by the case before must go first.
        FreePickMarks();
        // Marks to be kept have x = 0 in the segments and x = 1 in the points; later ones get 5, 6
        // and 7. The checks at the end can thus tell old from new by x alone.
        for (int i = 0; i < c.segmentsBefore; ++i)
            AppendTo({{0, 0, Extended(i)}}, m.MarkedSegmentsHead, m.MarkedSegmentsTail);
        AppendTo(std::vector<Vector3>(c.pointsBefore, {1, 1, 1}), m.MarkedPointsHead, m.MarkedPointsTail);
        PointNode* const segmentsEnd = m.MarkedSegmentsTail;
        PointNode* const pointsEnd = m.MarkedPointsTail;
        // Has to be taken before anything is freed or added, as it records where the old marks
        // end.
        const PickMarkEnds kept = CurrentPickMarkEnds();
        if (c.forget == Both) FreePickMarks();
        // FreePointList would take the marked points along, and the case needs them to stay.
        if (c.forget == SegmentsAlone) FreePointChain(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
        // More new marks than were kept, so that no count alone could tell them.
        for (int i = 0; i <= c.segmentsBefore; ++i)
            AppendTo({{5, 0, Extended(i)}, {6, 0, Extended(i)}}, m.MarkedSegmentsHead, m.MarkedSegmentsTail);
        AppendTo(std::vector<Vector3>(c.pointsBefore + 1, {7, 0, 0}), m.MarkedPointsHead, m.MarkedPointsTail);
        FreePickMarksAfter(kept);
        // A list freed in the meantime has lost its old marks, so all that it holds now is new and
        // goes. With 2 segments and 1 point before and only the segments freed, 0 segments and 1
        // point remain.
        const long segments = c.forget == Nothing ? c.segmentsBefore : 0;
        const long points = c.forget == Both ? 0 : c.pointsBefore;
        EXPECT_EQ(Length(m.MarkedSegmentsHead, m.MarkedSegmentsTail), segments) << c.segmentsBefore << c.forget;
        EXPECT_EQ(Length(m.MarkedPointsHead, m.MarkedPointsTail), points) << c.pointsBefore << c.forget;
        // The noted end may point to a freed node, so it is compared only when something was kept.
        EXPECT_EQ(m.MarkedSegmentsTail, segments ? segmentsEnd : nullptr);
        EXPECT_EQ(m.MarkedPointsTail, points ? pointsEnd : nullptr);
        // The nodes after the kept end are gone, so the end must no longer lead to them.
        if (m.MarkedSegmentsTail) EXPECT_EQ(m.MarkedSegmentsTail->next, nullptr);
        for (const PointNode* p : Walk(m.MarkedSegmentsHead, m.MarkedSegmentsTail)) EXPECT_EQ(p->position.x, 0);
        for (const PointNode* p : Walk(m.MarkedPointsHead, m.MarkedPointsTail)) EXPECT_EQ(p->position.x, 1);
    }
}

// ---------------------------------------------------------------- copies

TEST_F(PointListTest, CopiesOfAStretchHoldOnlyTheStretch) {
    auto nodes = Chain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    // Set on a node inside the stretch, to show that a copy carries more than the position.
    nodes[2]->projected = {7, 8};
    PointNode* first;
    PointNode* last;

    // The ends are not initialised, so the function has to set both. The copied stretch has x from
    // 1 to 3; the nodes at 0 and 4 stay out.
    CopyPointList(nodes[1], nodes[3], first, last);
    EXPECT_TRUE(Same(Positions({first, last}), {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    EXPECT_EQ(first->next->number, 3);  // copied whole
    EXPECT_EQ(first->next->projected.x, 7);
    // The original of this node leads on to nodes[4]; a copy that kept the pointer would run into
    // the source list.
    EXPECT_EQ(last->next, nullptr);
    // IndexOf gives 0 for a node that is not in the list, so the copy consists of new nodes.
    EXPECT_EQ(IndexOf(nodes[1], first, last), 0);
    FreePointChain(first, last);

    CopyPointListReversed(nodes[1], nodes[3], first, last);
    EXPECT_TRUE(Same(Positions({first, last}), {{3, 0, 0}, {2, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(last->next, nullptr);
    FreePointChain(first, last);

    CopyPointRange(nodes[3], nodes[4], first, last);
    EXPECT_TRUE(Same(Positions({first, last}), {{3, 0, 0}, {4, 0, 0}}));
    FreePointChain(first, last);

    // An empty stretch gives an empty copy.
    CopyPointListReversed(nullptr, nullptr, first, last);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(last, nullptr);
}

// ---------------------------------------------------------------- searches

TEST_F(PointListTest, FindPointComparesPerCoordinateAndFindPointNearByDistance) {
    const Vector3 target{1, 1, 0};
    EXPECT_EQ(FindPoint(target, {}), nullptr);
    EXPECT_EQ(FindPointNear(target, {}), nullptr);  // guarded, not dereferenced

    // Each coordinate is within 1e-5, but the distance is 1.13e-5.
    auto nodes = Chain({{0, 0, 0}, {1 + 0.8e-5L, 1 + 0.8e-5L, 0}, {1, 1 + 0.5e-5L, 0}});
    // nodes[2] matches as well and is closer, but FindPoint takes the first match in list order.
    // By distance nodes[1] is out of reach, so FindPointNear goes on to nodes[2].
    EXPECT_EQ(FindPoint(target, {head, tail}), nodes[1]);
    EXPECT_EQ(FindPointNear(target, {head, tail}), nodes[2]);
    // A search over a stretch does not see the nodes after it.
    EXPECT_EQ(FindPoint(target, {nodes[0], nodes[0]}), nullptr);
}

TEST_F(PointListTest, IndexOfPointOnChain) {
    Chain(Square);
    struct Case {
        const char* name;
        Vector3 position;
        bool closed;
        // Counted from 1, with 0 for a position off the chain. A position inside a segment gets
        // the index of the segment's first point: (1, 0.5, 0) lies between points 2 and 3 and
        // gives 2.
        long expected;
    };
    const Case cases[] = {
        {"a vertex", {1, 1, 0}, false, 3},
        {"middle of the second segment", {1, 0.5L, 0}, false, 2},
        {"middle of the closing segment, closed", {0, 0.5L, 0}, true, 4},
        {"middle of the closing segment, open", {0, 0.5L, 0}, false, 0},
        {"far away", {5, 5, 0}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IndexOfPointOnChain(c.position, c.closed, {head, tail}), c.expected);
    }
    EXPECT_EQ(IndexOfPointOnChain({0, 0, 0}, true, {}), 0);
}

TEST_F(PointListTest, ObjectPointQueries) {
    Objektdaten* line = ObjectWith({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    // Two points of the line in reverse order, so being contained must not depend on the order.
    Objektdaten* part = ObjectWith({{2, 0, 0}, {1, 0, 0}});
    Objektdaten* ring = ObjectWith({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}});
    Objektdaten* empty = ObjectWith({});

    EXPECT_TRUE(ObjectHasPoint({3, 0, 0}, line));
    EXPECT_FALSE(ObjectHasPoint({1, 1, 0}, line));  // a point of the next object
    EXPECT_FALSE(ObjectHasPoint({0, 0, 0}, nullptr));
    EXPECT_FALSE(ObjectHasPoint({0, 0, 0}, empty));

    EXPECT_TRUE(ObjectPointsContained(part, line));
    EXPECT_FALSE(ObjectPointsContained(line, part));
    EXPECT_FALSE(ObjectPointsContained(nullptr, line));
    EXPECT_FALSE(ObjectPointsContained(line, nullptr));

    // Both functions give the number of points on one side of the match, so 0 means that the
    // position is at that end of the object.
    EXPECT_EQ(PointsBefore({0, 0, 0}, line), 0);
    EXPECT_EQ(PointsBefore({2, 0, 0}, line), 2);
    EXPECT_EQ(PointsAfter({3, 0, 0}, line), 0);
    EXPECT_EQ(PointsAfter({1, 0, 0}, line), 2);
    // The first point of a closed ring is also its last.
    EXPECT_EQ(PointsAfter({0, 0, 0}, ring), 0);
    EXPECT_EQ(PointsBefore({0, 0, 0}, ring), 0);
    // -1 keeps a missing position apart from one with no points beside it.
    EXPECT_EQ(PointsBefore({9, 9, 9}, line), -1);
    EXPECT_EQ(PointsAfter({9, 9, 9}, line), -1);
}

TEST_F(PointListTest, PolylineRepeatsSegment) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        bool repeats;
    };
    // A segment counts as repeated in either direction: the first case runs it backwards, the
    // second forwards. In the closed square only a point recurs, and a single point has no
    // segment.
    const Case cases[] = {
        {"back and forth", {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, true},
        {"the first segment again", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0}}, true},
        {"closed square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, false},
        {"one point", {{0, 0, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chain(c.points);
        EXPECT_EQ(PolylineRepeatsSegment({head, tail}), c.repeats);
        // Chain appends, so without this the next case would continue the polyline of this one.
        FreeList(head, tail);
    }
    // The repeat lies beyond the stretch: only the stretch's own segments count.
    auto nodes = Chain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}});
    EXPECT_FALSE(PolylineRepeatsSegment({nodes[0], nodes[2]}));
}

TEST_F(PointListTest, PointNeighboursWrapOnlyOnClosedChains) {
    auto n = Chain(Square);
    PointNode* previous;
    PointNode* following;
    PointNeighbours(true, n[0], {head, tail}, previous, following);
    EXPECT_EQ(previous, n[3]);
    EXPECT_EQ(following, n[1]);
    PointNeighbours(true, n[3], {head, tail}, previous, following);
    EXPECT_EQ(previous, n[2]);
    EXPECT_EQ(following, n[0]);
    // The same end points as above, now without wrapping: the side beyond the end is null while
    // the other is unchanged.
    PointNeighbours(false, n[0], {head, tail}, previous, following);
    EXPECT_EQ(previous, nullptr);
    EXPECT_EQ(following, n[1]);
    PointNeighbours(false, n[3], {head, tail}, previous, following);
    EXPECT_EQ(previous, n[2]);
    EXPECT_EQ(following, nullptr);
    // The end of a stretch inside a longer chain has no following point when open.
    PointNeighbours(false, n[2], {n[0], n[2]}, previous, following);
    EXPECT_EQ(following, nullptr);
    // n[3] follows the stretch directly, but a node outside it has no neighbours, even on a closed
    // chain. Both results held something else or were unset before, so they must be written.
    PointNeighbours(true, n[3], {n[0], n[2]}, previous, following);  // not on the stretch
    EXPECT_EQ(previous, nullptr);
    EXPECT_EQ(following, nullptr);
}

TEST_F(PointListTest, FourNeighbourPointsFollowTheTableOnBothKindsOfChain) {
    const long n = 7;
    std::vector<Vector3> positions;
    for (long i = 1; i <= n; ++i) positions.push_back({Extended(i), 0, 0});
    Chain(positions);
    // Points are given by their numbers from 1. A closed chain supplies two points on each side
    // and wraps at the ends. An open one takes the missing points from the other side, in
    // ascending order and without the point itself: of 7 points, point 6 gets 3, 4, 5 and 7.
    struct Row {
        long point;
        long closed[4];
        long open[4];
    };
    // Together the rows cover all 7 points. From 3 to 5 there are two points on each side, so both
    // kinds of chain agree.
    const Row rows[] = {
        {1, {n - 1, n, 2, 3}, {2, 3, 4, 5}},
        {2, {n, 1, 3, 4}, {1, 3, 4, 5}},
        {n, {n - 2, n - 1, 1, 2}, {n - 4, n - 3, n - 2, n - 1}},
        {n - 1, {n - 3, n - 2, n, 1}, {n - 4, n - 3, n - 2, n}},
        {3, {1, 2, 4, 5}, {1, 2, 4, 5}},
        {4, {2, 3, 5, 6}, {2, 3, 5, 6}},
        {5, {3, 4, 6, 7}, {3, 4, 6, 7}},
    };
    for (const Row& row : rows) {
        for (bool closed : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "point " << row.point << (closed ? " closed" : " open"));
            PointNode* got[4];
            ASSERT_TRUE(FourNeighbourPoints(closed, At(row.point, head, tail), {head, tail}, got[0],
                                            got[1], got[2], got[3]));
            const long* want = closed ? row.closed : row.open;
            for (int i = 0; i < 4; ++i) EXPECT_EQ(IndexOf(got[i], head, tail), want[i]) << "slot " << i;
        }
    }
}

TEST_F(PointListTest, FourNeighbourPointsRefusesShortChainsAndForeignPoints) {
    // Four points leave only three others, too few for four different neighbours whether or not
    // the chain is closed.
    auto nodes = Chain(Square);
    PointNode* got[4];
    for (bool closed : {true, false}) {
        EXPECT_FALSE(FourNeighbourPoints(closed, nodes[0], {head, tail}, got[0], got[1], got[2], got[3]));
        // After a refusal all four results are null.
        for (PointNode* p : got) EXPECT_EQ(p, nullptr);
    }
    // This extends the square to six points. The stretch from nodes[1] to the tail then has five,
    // which is long enough, so the refusal below comes from nodes[0] lying outside it.
    Chain({{5, 0, 0}, {6, 0, 0}});
    EXPECT_FALSE(FourNeighbourPoints(false, nodes[0], {nodes[1], tail}, got[0], got[1], got[2], got[3]));
    EXPECT_FALSE(FourNeighbourPoints(false, nodes[0], {}, got[0], got[1], got[2], got[3]));
}

}  // namespace
}  // namespace kiv
