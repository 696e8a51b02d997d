// A plane picked by points and edges in the front view: the plane through
// what was picked, the messages of picks that span none and the pick asked
// again, Enter for the plane along the view, and the face of a solid.

#include "picking/plane_picker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "display/projection.h"
#include "display/view_state.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// A and B on a segment along y; an edge in the plane x = 0; an edge skew to
// the line AB; a point on that line.
const std::vector<std::string> Scene = {
    "STRECKE rot,1,Projekt",  "  DEF(0,1,1,0,3,1)", "STRECKE blau,1,Projekt", "  DEF(0,5,2,0,7,4)",
    "STRECKE gelb,1,Projekt", "  DEF(2,9,2,4,9,4)", "STRECKE grau,1,Projekt", "  DEF(0,11,1,0,12,6)"};
// A and B are the two ends of the first segment, so clicks on them hit vertices and fix a line
// along y at z = 1.
const Vector3 A{0, 1, 1}, B{0, 3, 1};
const Vector3 InPlaneEdge{0, 5.5L, 2.5L}, SkewEdge{3, 9, 3};  // beside the edges' middles
// A quarter of the way from A to B, so A is the near end of the edge and B the far one. The order
// of the points in the test of two edges depends on this.
const Vector3 OnFirstEdge{0, 1.5L, 1};
const Vector3 OnLineAB{0, 11, 1};

class PlanePickerTest : public test::PickSceneTest {
protected:
    // The starting values 9 and 99 are results that no test expects, so an output the picker
    // leaves unwritten shows up as a failure.
    struct Result {
        uint8_t ok = 9;
        Vector3 normal;
        Plane plane;
        Objektdaten* object = nullptr;
        FaceNode* face = nullptr;
        EdgeUseNode* edgeUse = nullptr;
        uint16_t key = 99;
    };
    Result Pick(const std::string& prompt = "plane") {
        Result r;
        PickPlane(prompt, r.ok, r.normal, r.plane, r.object, r.face, r.edgeUse, r.key);
        return r;
    }
    void Enter() { ui.queueKey(PickEnterKey); }
};

// A plane holds the points p with normal · p = d, so the difference is the distance from the plane
// when the normal has unit length.
bool InPlane(const Plane& plane, const Vector3& p) { return fabsl(VecDot(plane.normal, p) - plane.d) < 1e-9L; }

TEST_F(PlanePickerTest, ThreePointsGiveThePlaneThroughThem) {
    Build(Scene);
    const Vector3 C{0, 7, 4};
    ClickAt(A);
    ClickAt(B);
    ClickAt(C);
    const Result r = Pick();
    ASSERT_EQ(r.ok, 1);
    EXPECT_EQ(r.key, 0);
    // Here B - A = (0, 2, 0) and C - A = (0, 6, 3), whose cross product (6, 0, 0) gives the normal
    // (1, 0, 0). The check below asks for a vanishing cross product, so a normal pointing the
    // opposite way passes too.
    const Vector3 n = Unit(Cross(B - A, C - A));
    EXPECT_LT(VecLength(Cross(r.normal, n)), 1e-12L);
    EXPECT_TRUE(InPlane(r.plane, A) && InPlane(r.plane, B) && InPlane(r.plane, C));
    EXPECT_TRUE(test::Near(pick().PickedPlanePoints[2], C));
    EXPECT_EQ(pick().PickedPlaneHasFourthPoint, 0);
    // C belongs to object 2; the object reported is the one that A and B lie on.
    EXPECT_EQ(r.object, ObjectNumber(1));
    EXPECT_EQ(r.face, nullptr);
    EXPECT_EQ(ui.status(), "");
}

TEST_F(PlanePickerTest, PicksThatSpanNoPlaneAreRefusedAndAskedAgain) {
    struct Case {
        const char* name;
        std::vector<Vector3> clicks;  // Esc follows
        uint8_t ok;
        std::vector<int> messages;
        int waits;
    };
    // The waits are the clicks, plus one more where the pick is cancelled: two skew edges take 2
    // clicks and then the Esc, so 3. After message 105 or 78 at the third pick the first two
    // points are kept, and the next good click completes the plane.
    const Case cases[] = {
        {"third point on the line AB, then a good one", {A, B, OnLineAB, {0, 7, 4}}, 1, {105}, 4},
        {"two points and a skew edge", {A, B, SkewEdge}, 0, {105}, 4},
        {"two points and an edge in their plane", {A, B, InPlaneEdge}, 1, {}, 3},
        {"a miss at the third pick", {A, B, {0, 20, 20}, {0, 7, 4}}, 1, {78}, 4},
        {"a point and an edge", {A, InPlaneEdge}, 1, {}, 2},
        {"an edge and a point", {OnFirstEdge, {0, 7, 4}}, 1, {}, 2},
        {"two edges in one plane", {OnFirstEdge, InPlaneEdge}, 1, {}, 2},
        {"two skew edges", {OnFirstEdge, SkewEdge}, 0, {105}, 3},
    };
    for (const Case& c : cases) {
        InitialiseAll();
        ResetDisplayBuildState();
        ResetRegenerateState();
        InitialisePickState();
        ui.clear();
        Build(Scene);
        // No Esc is queued explicitly; a pick that finds the script used up ends as if Esc had
        // been pressed, as the key checked below shows.
        for (const Vector3& click : c.clicks) ClickAt(click);
        const Result r = Pick();
        EXPECT_EQ(r.ok, c.ok) << c.name;
        EXPECT_EQ(r.key, c.ok ? 0 : PickEscKey) << c.name;
        EXPECT_EQ(MessagesShown(), c.messages) << c.name;
        EXPECT_EQ(ui.picksWaited(), c.waits) << c.name;
        const auto& points = pick().PickedPlanePoints;
        if (c.ok) {
            // The fourth point counts only when the flag is set, so with three points the last
            // slot is left out of the check.
            for (size_t i = 0; i < (pick().PickedPlaneHasFourthPoint ? 4u : 3u); ++i)
                EXPECT_TRUE(InPlane(r.plane, points[i])) << c.name << " " << i;
        }
    }
}

TEST_F(PlanePickerTest, TwoEdgesKeepTheirFourthPoint) {
    Build(Scene);
    ClickAt(OnFirstEdge);
    ClickAt(InPlaneEdge);
    const Result r = Pick();
    ASSERT_EQ(r.ok, 1);
    EXPECT_EQ(pick().PickedPlaneHasFourthPoint, 1);
    EXPECT_LT(VecLength(Cross(r.normal, {1, 0, 0})), 1e-12L);
    const auto& points = pick().PickedPlanePoints;
    // Each edge was clicked a quarter of the way along, near (0, 1, 1) and near (0, 5, 2), and
    // each gives its other end first.
    EXPECT_TRUE(test::Near(points[0], B) && test::Near(points[1], A));  // the far end first
    EXPECT_TRUE(test::Near(points[2], {0, 7, 4}) && test::Near(points[3], {0, 5, 2}));
}

TEST_F(PlanePickerTest, EnterAtTheThirdPickTakesThePlaneAlongTheView) {
    for (bool central : {false, true}) {
        InitialiseAll();
        ResetDisplayBuildState();
        ResetRegenerateState();
        InitialisePickState();
        Build(Scene);
        ViewState& v = view();
        if (central) {
            v.ProjectionType = ProjectionCentral;
            v.KeepCentralSettings = 1;
            v.PrincipalPoint = {0, 5, 5};
            v.PrincipalDistance = 30;
            // The square of the distance is a field of its own and has to be kept in step by hand:
            // 30 * 30 = 900.
            v.PrincipalDistanceSquared = 900;
            // The projection must be set up before the objects are projected with it, and both
            // must be done before the clicks, whose pixels depend on the view.
            SetUpProjection();
            ProjectAllObjects();
        }
        ClickAt(A);
        ClickAt(B);
        Enter();
        const Result r = Pick();
        ASSERT_EQ(r.ok, 1) << central;
        EXPECT_EQ(r.key, PickEnterKey);
        EXPECT_TRUE(InPlane(r.plane, A) && InPlane(r.plane, B)) << central;
        // Enter stands in for the third point. In the central view the plane runs through the
        // projection centre; in the parallel view it contains the view direction, so its normal is
        // perpendicular to that direction.
        if (central) EXPECT_TRUE(InPlane(r.plane, v.ProjectionCentre));
        else EXPECT_LT(fabsl(VecDot(r.normal, v.ViewDirection)), 1e-12L);
    }
}

TEST_F(PlanePickerTest, ThreeCornersOfAFaceGiveThatFace) {
    // The front view would lay near and far corners of the cube on the same pixels, so a view is
    // used that keeps them apart.
    Build({"EW rot,1,Projekt", "  T(0,5,5)"}, AxonometricViewTag);
    Objektdaten* cube = ObjectNumber(1);
    FaceNode* wanted = cube->firstFace->next;
    // Three corners of the face.
    std::vector<PointNode*> corners;
    // Neighbouring edges share a corner, so each is stored once. The first edge fills the first
    // two places, which makes corners 0 and 1 the ends of one edge.
    for (EdgeUseNode* use : Walk(wanted->firstEdgeUse, wanted->lastEdgeUse))
        for (PointNode* end : {use->edge->startPoint, use->edge->endPoint})
            if (std::find(corners.begin(), corners.end(), end) == corners.end()) corners.push_back(end);
    ASSERT_GE(corners.size(), 3u);
    PointNode* first = corners[0];
    PointNode* second = corners[1];
    for (PointNode* corner : {first, second, corners[2]}) ClickAt(corner->position);
    const Result r = Pick();
    ASSERT_EQ(r.ok, 1);
    EXPECT_EQ(r.object, cube);
    EXPECT_EQ(r.face, wanted);
    // Exact equality is meant: the plane is to be that of the face itself and not one computed
    // anew from the three corners.
    EXPECT_EQ(r.plane.d, wanted->plane.d);
    ASSERT_NE(r.edgeUse, nullptr);
    const EdgeNode* touching = r.edgeUse->edge;
    EXPECT_TRUE(touching->startPoint == first || touching->endPoint == first || touching->startPoint == second ||
                touching->endPoint == second);
}

TEST_F(PlanePickerTest, PointsThatSpanNoPlaneAreRefused) {
    Build(Scene);
    Objektdaten* segment = ObjectNumber(1);
    Objektdaten* other = ObjectNumber(2);
    Plane plane;
    Vector3 normal;
    EXPECT_TRUE(PlaneFromPickedPoints(segment->firstPoint, segment->lastPoint, other->lastPoint, plane, normal));
    EXPECT_LT(VecLength(Cross(normal, {1, 0, 0})), 1e-12L);
    EXPECT_EQ(recorder.segments.size(), 2u);  // 1-3 and 2-3
    // Three ways to span no plane follow: first and second point equal, second and third equal,
    // and three different points on one line. Each shows message 105, and the successful call
    // before adds none.
    EXPECT_FALSE(PlaneFromPickedPoints(segment->firstPoint, segment->firstPoint, other->lastPoint, plane, normal));
    EXPECT_FALSE(PlaneFromPickedPoints(segment->firstPoint, other->lastPoint, other->lastPoint, plane, normal));
    Objektdaten* onLine = ObjectNumber(4);
    EXPECT_FALSE(PlaneFromPickedPoints(segment->firstPoint, segment->lastPoint, onLine->firstPoint, plane, normal));
    EXPECT_EQ(MessagesShown(), (std::vector<int>{105, 105, 105}));
}

}  // namespace
}  // namespace kiv
