// Cutting a curve down to the chain between two kept points: spurs and lone
// points go, the lone points are handed back, and the counts always match the
// object's stretches.

#include "kernel/dangling_branches.h"

#include <gtest/gtest.h>

#include "support/headless_fixture.h"
#include "support/object_records.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

class DanglingBranchesTest : public test::HeadlessModelTest {
protected:
    // A polyline (0,0,0) ... (0,4,0) of four edges.
    Objektdaten* Polyline() {
        EXPECT_TRUE(test::RunProtocolLines({"KURVE rot,1,Projekt", "  DEF(0,t,0,0,4,4)"}));
        return model().ObjectListHead;
    }
    static PointNode* PointAt(Objektdaten* o, long i) { return At(i, o->firstPoint, o->lastPoint); }
    static void ExpectTrueCounts(const Objektdaten* o) {
        EXPECT_EQ(o->edgeCount, Length(o->firstEdge, o->lastEdge));
        EXPECT_EQ(o->pointCount, Length(o->firstPoint, o->lastPoint));
        EXPECT_EQ(model().PointCount, Length(model().PointListHead, model().PointListTail));
    }
};

TEST_F(DanglingBranchesTest, ASpurAndTheLonePointsItLeavesAreRemoved) {
    Objektdaten* o = Polyline();
    PointNode* tip = test::AddTestPoint(o, {0, 2, 1});
    test::AddTestEdge(o, PointAt(o, 3), tip);
    test::AddTestEdge(o, tip, test::AddTestPoint(o, {0, 2, 2}));
    const PrunedBranches result = PruneDanglingPoints(o, o->firstPoint, PointAt(o, 5));
    EXPECT_TRUE(result.pruned);
    EXPECT_EQ(o->edgeCount, 4);
    EXPECT_EQ(o->pointCount, 5);
    ExpectTrueCounts(o);
    ASSERT_EQ(result.isolatedPoints.size(), 2u);
    EXPECT_TRUE(PointsEqual(result.isolatedPoints[0], {0, 2, 1}));
    EXPECT_TRUE(PointsEqual(result.isolatedPoints[1], {0, 2, 2}));
    EXPECT_TRUE(headless.messages().empty());
}

TEST_F(DanglingBranchesTest, KeptEndsLeaveAChainAlone) {
    Objektdaten* o = Polyline();
    const PrunedBranches result = PruneDanglingPoints(o, o->firstPoint, o->lastPoint);
    EXPECT_FALSE(result.pruned);
    EXPECT_TRUE(result.isolatedPoints.empty());
    EXPECT_EQ(o->edgeCount, 4);
}

TEST_F(DanglingBranchesTest, GivingUpAtTheLastEdgeKeepsTheCountsTrue) {
    Objektdaten* o = Polyline();
    // Neither kept point is an end: the chain is eaten from both ends down to one edge.
    EXPECT_FALSE(PruneDanglingPoints(o, PointAt(o, 2), PointAt(o, 2)).pruned);
    EXPECT_EQ(o->edgeCount, 1);
    ExpectTrueCounts(o);
}

}  // namespace
}  // namespace kiv
