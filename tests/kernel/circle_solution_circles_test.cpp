// The solution list and the circles made from it: duplicates within 0.05
// count once, and a touching point becomes a vertex of curve and circle alike.

#include "kernel/circle_solution_circles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "kernel/circle_solutions.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// Checks the two steps that turn computed solutions into circle objects: gathering distinct
// entries in the model's solution list, then building circles from that list and splitting the
// touched curve where needed. The list lives in the shared model, so the fixture frees it before
// the base class tears the model down. Tests either fill it from a table or add entries directly,
// then look at the objects and points that result.
class CircleSolutionCirclesTest : public test::HeadlessModelTest {
protected:
    void TearDown() override {
        FreeCircleSolutionList();
        HeadlessModelTest::TearDown();
    }
    static int32_t ListLength() {
        // An empty list has a null head and counts as 0 without being walked.
        const ModelState& m = model();
        return m.CircleSolutionsHead ? Length(m.CircleSolutionsHead, m.CircleSolutionsTail) : 0;
    }
    static bool IsVertex(const Objektdaten* object, const Vector3& p) {
        for (const PointNode* q : Walk(object->firstPoint, object->lastPoint))
            if (PointDistance(q->position, p) < 1e-9L) return true;
        return false;
    }
};

TEST_F(CircleSolutionCirclesTest, CirclesAgreeingWithin005CountOnce) {
    CircleSolutionTable table;
    table.slots[0] = {1, {0, 0, 0}, {1, 0, 0}, {}, 1};
    table.slots[1] = {1, {0.03L, 0, 0}, {1, 0, 0}, {}, 1.04L};  // the first again
    // Lies 0.06 from slot 0 but only 0.03 from slot 1, with radii 0.04 apart. It still counts,
    // because slot 1 was dropped as a duplicate and only kept entries are compared against.
    table.slots[2] = {1, {0.06L, 0, 0}, {1, 0, 0}, {}, 1};      // centre apart
    table.slots[3] = {1, {0, 0, 0}, {1, 0, 0}, {}, 1.06L};      // radius apart
    table.slots[4] = {1, {5, 0, 0}, {1, 0, 0}, {}, 0};          // no circle
    CollectDistinctSolutions(table);
    EXPECT_EQ(ListLength(), 3);
    FreeCircleSolutionList();
    EXPECT_EQ(model().CircleSolutionsHead, nullptr);
}

TEST_F(CircleSolutionCirclesTest, TouchingPointsBecomeVerticesOfCurveAndCircle) {
    // The x axis from 0 to 4 in four steps: (2,0) is a vertex, (2.5,0) is not.
    ASSERT_TRUE(test::RunProtocolLines({"KURVE rot,1,Projekt", "  DEF(t,0,0,0,4,4)"})) << model().ErrorText;
    Objektdaten* curve = model().ObjectListTail;
    ASSERT_EQ(curve->pointCount, 5);
    NewCircleSolution({2, 1, 0}, {2, 0, 0}, {}, {}, 1);
    NewCircleSolution({2.5L, 1, 0}, {2.5L, 0, 0}, {}, {}, 1);
    NewCircleSolution({2, 9, 0}, {2, 8, 0}, {}, {}, 1);  // touching off the curve: no circle
    std::vector<Vector3> touching;
    const int32_t count =
        CreateSolutionCircles(SolutionStart::FromPoint, {0, 0, 1}, {2, 2, 0}, {}, {}, curve, nullptr, touching);
    EXPECT_EQ(count, 2);
    curve = model().ObjectListHead;
    // Only (2.5,0) is inserted, 5 + 1 = 6; (2,0) was a vertex already and is not reported in the
    // touching list either.
    EXPECT_EQ(curve->pointCount, 6);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_NEAR(PointDistance(touching[0], {2.5L, 0, 0}), 0, 1e-12L);
    EXPECT_TRUE(IsVertex(curve, {2.5L, 0, 0}));
    const Objektdaten* second = model().ObjectListTail;
    EXPECT_TRUE(IsVertex(second, {2.5L, 0, 0}));
    // The curve and two circles; the solution touching at (2,8) left no object behind.
    EXPECT_EQ(model().ObjectCount, 3);
}

TEST_F(CircleSolutionCirclesTest, ACircleOnATouchingLineStartsAtTheFootOfItsCentre) {
    ASSERT_TRUE(test::RunProtocolLines({"KURVE rot,1,Projekt", "  DEF(t,0,0,0,4,4)"})) << model().ErrorText;
    NewCircleSolution({1, 1, 0}, {1, 0, 0}, {}, {}, 1);
    std::vector<Vector3> touching;
    // The foot of (1,1) on the line y = 2 is (1,2), at distance 1, which is the radius, so the
    // circle touches the line there and begins at that point. Its other touching point (1,0) is a
    // curve vertex already, so the foot is the only one listed.
    ASSERT_EQ(CreateSolutionCircles(SolutionStart::FromFootOnLine, {0, 0, 1}, {-1, 2, 0}, {3, 2, 0}, {},
                                    model().ObjectListHead, nullptr, touching),
              1);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_NEAR(PointDistance(touching[0], {1, 2, 0}), 0, 1e-12L);
    EXPECT_NEAR(PointDistance(model().ObjectListTail->firstPoint->position, {1, 2, 0}), 0, 1e-12L);
}

}  // namespace
}  // namespace kiv
