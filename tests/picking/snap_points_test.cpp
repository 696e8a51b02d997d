// The crossing of two picked edges: in space, else in the picture (on the
// first edge), none for edges that do not cross even in the picture; and
// where the snap point lands.

#include "picking/snap_points.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/user_systems.h"
#include "display/projection.h"
#include "display/view_state.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

class SnapPointsTest : public test::PickSceneTest {
protected:
    // Two segment objects; the crossing of their edges.
    uint8_t Snap(const std::string& first, const std::string& second, bool mark = false, bool inUserSystem = false) {
        Build({"STRECKE rot,1,Projekt", "  DEF(" + first + ")", "STRECKE blau,1,Projekt", "  DEF(" + second + ")"});
        pick().SnapEdge = ObjectNumber(2)->firstEdge;
        uint8_t ok = 9;
        SnapToEdgeIntersection(ObjectNumber(1)->firstEdge, ObjectNumber(2)->firstEdge, mark, ok, inUserSystem);
        return ok;
    }
};

TEST_F(SnapPointsTest, EdgesThatMeetInSpaceSnapToTheirMeetingPoint) {
    ASSERT_EQ(Snap("0,0,0,4,4,4", "4,0,0,0,4,4", true), 1);
    EXPECT_TRUE(test::Near(pick().SnapPoint, {2, 2, 2}));
    ASSERT_EQ(recorder.marked.size(), 1u);
    EXPECT_TRUE(test::Near(recorder.marked[0], {2, 2, 2}));
    ASSERT_NE(model().MarkedPointsTail, nullptr);
    EXPECT_TRUE(test::Near(model().MarkedPointsTail->position, {2, 2, 2}));
}

TEST_F(SnapPointsTest, SkewEdgesCrossingInTheFrontViewGiveThePointOfTheFirstEdge) {
    // The first edge runs at x 1..3, the second stands upright at x = 5; seen
    // from the front they cross at y = 0, z = 0.
    ASSERT_EQ(Snap("1,-1,0,3,1,0", "5,0,-1,5,0,1"), 1);
    EXPECT_TRUE(test::Near(pick().SnapPoint, {2, 0, 0}));
    EXPECT_EQ(pick().SnapEdge, ObjectNumber(2)->firstEdge);
    EXPECT_TRUE(recorder.marked.empty());
}

TEST_F(SnapPointsTest, InTheCentralProjectionThePointCoversTheSecondEdge) {
    Build({"STRECKE rot,1,Projekt", "  DEF(1,-1,0,3,1,0.5)", "STRECKE blau,1,Projekt", "  DEF(5,0.3,-1,6,0.2,1)"});
    ViewState& v = view();
    v.ProjectionType = ProjectionCentral;
    v.KeepCentralSettings = 1;
    v.PrincipalPoint = {0, 0, 0};
    v.PrincipalDistance = 20;
    v.PrincipalDistanceSquared = 400;
    v.ViewLongitude = 0;  // exact sines: the eye at (20, 0, 0), looking down x
    v.ViewLatitude = 0;
    SetUpProjection();
    uint8_t ok = 0;
    EdgeNode* first = ObjectNumber(1)->firstEdge;
    EdgeNode* second = ObjectNumber(2)->firstEdge;
    SnapToEdgeIntersection(first, second, false, ok, false);
    ASSERT_EQ(ok, 1);
    const Vector3 x = pick().SnapPoint;
    // On the first edge's line ...
    EXPECT_LT(VecLength(Cross(x - first->startPoint->position, first->endPoint->position - first->startPoint->position)),
              1e-12L);
    // ... and its image on the image of the second edge.
    Vector2 image, c, d;
    ProjectPoint(x, image);
    ProjectPoint(second->startPoint->position, c);
    ProjectPoint(second->endPoint->position, d);
    EXPECT_LT(fabsl(Triangle2SignedArea(image, c, d)), 1e-12L);
}

TEST_F(SnapPointsTest, EdgesParallelInThePictureGiveNoSnapPoint) {
    pick().SnapPoint = {7, 7, 7};
    EXPECT_EQ(Snap("0,0,0,0,4,0", "3,0,1,3,4,1", true), 0);
    EXPECT_EQ(pick().SnapEdge, nullptr);
    EXPECT_TRUE(test::Near(pick().SnapPoint, {7, 7, 7}));
    EXPECT_TRUE(recorder.marked.empty());
    EXPECT_EQ(model().MarkedPointsHead, nullptr);
}

TEST_F(SnapPointsTest, TheSnapPointComesInTheUserSystemWhenAsked) {
    BKSliste* system = NewNode<BKSliste>();
    system->origin = {1, 1, 1};
    system->xAxis = {0, 1, 0};
    system->yAxis = {-1, 0, 0};
    system->zAxis = {0, 0, 1};
    Append(system, model().UserSystemsHead, model().UserSystemsTail);
    model().ActiveUserSystem = system;
    ASSERT_EQ(Snap("0,0,0,4,4,4", "4,0,0,0,4,4", true, true), 1);
    EXPECT_TRUE(test::Near(pick().SnapPoint, {1, -1, 1}));
    EXPECT_TRUE(test::Near(recorder.marked.at(0), {2, 2, 2}));  // the mark stays in the world
}

}  // namespace
}  // namespace kiv
