// Solid predicates, point visibility and the conversions between view angles.

#include "display/visibility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "display/solid_scenes.h"
#include "display/view_angles.h"
#include "geometry/solid_predicates.h"
#include "platform/headless_ui.h"
#include "support/headless_fixture.h"

namespace kiv {
namespace {

class VisibilityTest : public test::HeadlessModelTest {};

double D(Extended x) { return static_cast<double>(x); }

PointNode* PointOf(Objektdaten* object, const Vector3& position) {
    for (PointNode* p : Walk(object->firstPoint, object->lastPoint))
        if (PointsEqual(p->position, position)) return p;
    return nullptr;
}

EdgeNode* EdgeOf(Objektdaten* object, const Vector3& a, const Vector3& b) {
    for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge))
        if ((PointsEqual(e->startPoint->position, a) && PointsEqual(e->endPoint->position, b)) ||
            (PointsEqual(e->startPoint->position, b) && PointsEqual(e->endPoint->position, a)))
            return e;
    return nullptr;
}

// ----- solid predicates

// The unit cube whose top face has a square hole, joined to the outer ring by
// one bridge edge from (0, 0, 1) to (0.25, 0.25, 1).
Objektdaten* CubeWithHoleInTop(EdgeNode*& bridge, FaceNode*& top) {
    Objektdaten* o = test::NewTestObject();
    const std::vector<test::Ring> rings = test::BoxRings({0, 0, 0}, {1, 1, 1});
    for (size_t f = 0; f < rings.size(); ++f)
        if (f != 1) test::AddRingFace(o, rings[f]);
    top = test::AddTestFace(o);
    const test::Ring& outer = rings[1];
    const test::Ring inner = {{0.25L, 0.25L, 1}, {0.75L, 0.25L, 1}, {0.75L, 0.75L, 1}, {0.25L, 0.75L, 1}};
    auto side = [&](const test::Ring& ring, size_t i) {
        return test::EdgeBetweenPoints(o, test::PointAt(o, ring[i]), test::PointAt(o, ring[(i + 1) % 4]));
    };
    for (size_t i = 0; i < 4; ++i) {
        test::AddTestUse(top, side(outer, i));
        test::AddTestUse(top, side(inner, i));
    }
    bridge = test::EdgeBetweenPoints(o, test::PointAt(o, outer[0]), test::PointAt(o, inner[0]));
    test::AddTestUse(top, bridge);
    return o;
}

TEST_F(VisibilityTest, BridgeEdgesAndThirdFacesMakeASolidNonStandard) {
    Objektdaten* cube = test::AddBox({0, 0, 0}, {1, 1, 1}).object;
    EXPECT_FALSE(IsNonStandardSolid(cube));
    EXPECT_FALSE(HasEdgeOnThirdFace(cube));

    EdgeNode* bridge = nullptr;
    FaceNode* top = nullptr;
    Objektdaten* holed = CubeWithHoleInTop(bridge, top);
    int bridges = 0;
    for (EdgeUseNode* use : Walk(top->firstEdgeUse, top->lastEdgeUse)) {
        EXPECT_EQ(IsBridgeEdge(top, use), use->edge == bridge);
        bridges += IsBridgeEdge(top, use);
    }
    EXPECT_EQ(bridges, 1);
    EXPECT_TRUE(IsNonStandardSolid(holed));

    // Two cubes of one object that share the edge x = y = 1: its ends lie on
    // the faces of the second cube as well.
    Objektdaten* twin = test::NewTestObject();
    for (const Vector3 offset : {Vector3{0, 0, 0}, Vector3{1, 1, 0}}) {
        const Extended x0 = offset.x, y0 = offset.y, x1 = x0 + 1, y1 = y0 + 1;
        const std::vector<std::vector<Vector3>> rings = {
            {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}}, {{x0, y0, 1}, {x1, y0, 1}, {x1, y1, 1}, {x0, y1, 1}},
            {{x0, y0, 0}, {x1, y0, 0}, {x1, y0, 1}, {x0, y0, 1}}, {{x0, y1, 0}, {x0, y1, 1}, {x1, y1, 1}, {x1, y1, 0}},
            {{x0, y0, 0}, {x0, y0, 1}, {x0, y1, 1}, {x0, y1, 0}}, {{x1, y0, 0}, {x1, y1, 0}, {x1, y1, 1}, {x1, y0, 1}}};
        for (const auto& ring : rings) test::AddRingFace(twin, ring);
    }
    EXPECT_TRUE(HasEdgeOnThirdFace(twin));
    EXPECT_TRUE(IsNonStandardSolid(twin));

    // A box without its top is open: false at its first free edge.
    Objektdaten* open = test::NewTestObject();
    const std::vector<test::Ring> boxFaces = test::BoxRings({5, 5, 5}, {6, 6, 6});
    for (size_t f = 0; f < boxFaces.size(); ++f)
        if (f != 1) test::AddRingFace(open, boxFaces[f]);
    EXPECT_FALSE(HasEdgeOnThirdFace(open));
    EXPECT_FALSE(IsNonStandardSolid(open));

    Objektdaten* line = test::NewTestObject();
    test::AddTestEdge(line, test::AddTestPoint(line, {0, 0, 0}), test::AddTestPoint(line, {1, 0, 0}));
    EXPECT_FALSE(IsNonStandardSolid(line));
}

TEST_F(VisibilityTest, ACornerOffItsPlaneBeyondEpsilonBendsTheFace) {
    struct Case {
        Extended offset;
        bool planar;
    };
    const Case cases[] = {{0, true}, {0.000001L, true}, {0.00002L, false}, {0.001L, false}, {-0.001L, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(D(c.offset));
        Objektdaten* cube = test::AddBox({0, 0, 0}, {1, 1, 1}).object;
        PointOf(cube, {1, 1, 1})->position.z += c.offset;
        EXPECT_EQ(AllFacesPlanar(cube), c.planar);
        int bent = 0;
        for (FaceNode* face : Walk(cube->firstFace, cube->lastFace)) bent += IsFaceNonPlanar(face);
        EXPECT_EQ(bent, c.planar ? 0 : 1);  // only the top face leaves its plane
    }
}

// ----- points and faces

TEST_F(VisibilityTest, PointSideAlongViewTellsWhereThePlaneLies) {
    test::LookFrom(0, 0);  // looking along -x
    struct Case {
        Plane plane;
        int side;
    };
    const Case cases[] = {
        {{{1, 0, 0}, -1}, 1},   // x = -1 lies beyond the point
        {{{1, 0, 0}, 1}, -1},   // x = 1 lies between the viewer and the point
        {{{-2, 0, 0}, -2}, -1}, // the same plane, its normal turned round
        {{{1, 0, 0}, 0}, 0},    // through the point
        {{{0, 1, 0}, 1}, 1},    // parallel to the view
    };
    for (const Case& c : cases) EXPECT_EQ(PointSideAlongView({0, 0, 0}, c.plane), c.side);

    // The central projection casts its rays from the eye.
    test::AddBox({-1, -1, -1}, {1, 1, 1});
    test::LookFrom(0, 0, ProjectionCentral);
    const Vector3 eye = view().ProjectionCentre;
    ASSERT_GT(D(eye.x), 1);
    const Vector3 p{0, 5, 0};  // off the principal ray: the ray is not along x
    const Plane between{{1, 0, 0}, eye.x / 2};
    EXPECT_EQ(PointSideAlongView(p, between), -1);
    EXPECT_EQ(PointSideAlongView(p, Plane{{1, 0, 0}, -3}), 1);
}

TEST_F(VisibilityTest, FacesInFrontHideAPointUnlessTheyUseTheIgnoredEdge) {
    Objektdaten* cube = test::AddBox({0, 0, 0}, {1, 1, 1}).object;
    test::LookFrom(0, 0);  // the front face is x = 1
    EXPECT_EQ(PointVisibility({0.5L, 0.5L, 0.5L}, nullptr), -1);
    EXPECT_EQ(PointHiddenInSpace({0.5L, 0.5L, 0.5L}), -1);
    EXPECT_EQ(PointVisibility({2, 0.5L, 0.5L}, nullptr), 1);
    EXPECT_EQ(PointHiddenInSpace({2, 0.5L, 0.5L}), 1);
    EXPECT_EQ(PointVisibility({-3, 2, 0.5L}, nullptr), 1);  // behind, but beside the cube
    EXPECT_EQ(PointVisibility({1, 0, 0}, EdgeOf(cube, {1, 0, 0}, {1, 1, 0})), 1);

    // In the default view the corner (0, 0, 0) is hidden by the three front
    // faces, which do not use its edges; the corner (1, 1, 1) is on them.
    test::LookFrom(34.3L, 23.2L);
    for (EdgeNode* ignored : {static_cast<EdgeNode*>(nullptr), EdgeOf(cube, {0, 0, 0}, {1, 0, 0})}) {
        EXPECT_EQ(PointVisibility({0, 0, 0}, ignored), -1);
        EXPECT_EQ(PointHiddenInSpace({0, 0, 0}), -1);
    }
    EXPECT_EQ(PointVisibility({1, 1, 1}, EdgeOf(cube, {1, 1, 1}, {1, 1, 0})), 1);
    EXPECT_EQ(PointVisibility({0.5L, 0.5L, 1}, nullptr), 1);
    // A hidden object hides nothing.
    cube->visible = 0;
    EXPECT_EQ(PointVisibility({0, 0, 0}, nullptr), 1);
    EXPECT_EQ(PointHiddenInSpace({0, 0, 0}), 1);
}

// Seen from the front, the back edges lie on the outline of the front face:
// behind it they are hidden, the front edges drawn there are not.
TEST_F(VisibilityTest, APointBehindAFaceOnItsOutlineIsHidden) {
    Objektdaten* cube = test::AddBox({0, 0, 0}, {1, 1, 1}).object;
    test::LookFrom(0, 0);  // the front face is x = 1
    EXPECT_EQ(PointVisibility({0, 0, 0.5L}, EdgeOf(cube, {0, 0, 0}, {0, 0, 1})), -1);
    EXPECT_EQ(PointVisibility({0, 1, 1}, EdgeOf(cube, {0, 1, 1}, {1, 1, 1})), -1);
    EXPECT_EQ(PointVisibility({1, 0, 0.5L}, EdgeOf(cube, {1, 0, 0}, {1, 0, 1})), 1);
    EXPECT_EQ(PointVisibility({1, 1, 1}, EdgeOf(cube, {0, 1, 1}, {1, 1, 1})), 1);
}

TEST_F(VisibilityTest, EdgeAtPointPrefersEdgesThatAreDrawn) {
    // A prism with auxiliary side edges, then a lone auxiliary segment.
    test::SceneSolid prism = test::AddPrism(test::RegularPolygon(12, 1), 0, 2, true);
    Objektdaten* segment = test::NewTestObject();
    EdgeNode* lone = test::AddTestEdge(segment, test::AddTestPoint(segment, {5, 5, 5}),
                                       test::AddTestPoint(segment, {6, 5, 5}));
    lone->kind = EdgeAuxiliary;
    test::LookFrom(34.3L, 23.2L);
    const Vector3 corner = prism.faces[1][0];  // a top corner

    view().OutlineOnly = 0;
    EdgeNode* found = nullptr;
    FindEdgeAtPoint(corner, found);
    EdgeNode* first = nullptr;
    for (EdgeNode* e : Walk(model().EdgeListHead, model().EdgeListTail))
        if (!first && (PointsEqual(e->startPoint->position, corner) || PointsEqual(e->endPoint->position, corner)))
            first = e;
    EXPECT_EQ(found, first);

    view().OutlineOnly = 1;
    found = nullptr;
    FindEdgeAtPoint(corner, found);
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found->kind, EdgeAuxiliary);
    EXPECT_TRUE(PointsEqual(found->startPoint->position, corner) || PointsEqual(found->endPoint->position, corner));

    // A segment edge has no faces, so it is a contour, and it is taken.
    found = nullptr;
    EXPECT_EQ(FindEdgeAtPoint({6, 5, 5}, found), lone);
    EXPECT_EQ(lone->kind, EdgeContour);

    EdgeNode* kept = lone;
    EXPECT_EQ(FindEdgeAtPoint({9, 9, 9}, kept), lone);  // no edge there
}

// ----- view angles

TEST_F(VisibilityTest, DirectionsGiveTheirViewAngles) {
    struct Case {
        Vector3 direction;
        Extended L, B;
    };
    const Case cases[] = {
        {{0, 0, 5}, 0, 90},   {{0, 0, -2}, 0, -90}, {{-1, -1, 0}, -135, 0}, {{1, -1, 0}, -45, 0},
        {{1, 0, 0}, 0, 0},    {{0, 3, 0}, 90, 0},   {{0, -3, 4}, -90, atanl(4.0L / 3) * RadToDeg},
        {{-1, 1, sqrtl(2)}, 135, 45},
    };
    for (const Case& c : cases) {
        Extended L = 7, B = 7;
        DirectionToViewAngles(c.direction, L, B);
        EXPECT_NEAR(D(L), D(c.L), 1e-12);
        EXPECT_NEAR(D(B), D(c.B), 1e-12);
    }
    // The view direction of a set-up view looks back at its angles.
    for (Extended L : {-170.0L, -90.0L, 12.5L, 100.0L}) {
        for (Extended B : {-60.0L, 0.0L, 33.0L}) {
            test::LookFrom(L, B);
            const Vector3 g = view().ViewDirection;
            Extended L2 = 0, B2 = 0;
            DirectionToViewAngles({-g.x, -g.y, -g.z}, L2, B2);
            EXPECT_NEAR(D(L2), D(L), 1e-3);
            EXPECT_NEAR(D(B2), D(B), 1e-3);
        }
    }
}

// The signed angle from the image of the z axis to that of another axis,
// anticlockwise positive, straight from the projected images.
Extended ImageAngle(const Vector3& axis) {
    Vector2 o, z, a;
    ProjectPoint({0, 0, 0}, o);
    ProjectPoint({0, 0, 1}, z);
    ProjectPoint(axis, a);
    const Extended zx = z.x - o.x, zy = z.y - o.y, ax = a.x - o.x, ay = a.y - o.y;
    return atan2l(zx * ay - zy * ax, zx * ax + zy * ay) * RadToDeg;
}

TEST_F(VisibilityTest, AxisAnglesAreTheAnglesBetweenTheAxisImages) {
    for (Extended L = -175; L <= 175; L += 20) {  // no axis image straight up or down
        for (Extended B : {-75.0L, -40.0L, -10.0L, 10.0L, 23.2L, 50.0L, 85.0L}) {
            SCOPED_TRACE(testing::Message() << "L " << D(L) << " B " << D(B));
            test::LookFrom(L, B);
            Extended zx = 0, zy = 0;
            ViewAnglesToAxisAngles(zx, zy, L, B);
            EXPECT_NEAR(D(zx), D(ImageAngle({1, 0, 0})), 1e-3);
            EXPECT_NEAR(D(zy), D(ImageAngle({0, 1, 0})), 1e-3);
            Extended L2 = 0, B2 = 0;
            ASSERT_TRUE(AxisAnglesToViewAngles(L2, B2, zx, zy));
            EXPECT_NEAR(D(L2), D(L), 2e-3);
            EXPECT_NEAR(D(B2), D(B), 2e-3);
        }
    }
}

TEST_F(VisibilityTest, KnownAxisAnglesAndSingularViews) {
    Extended L = 0, B = 0;
    ASSERT_TRUE(AxisAnglesToViewAngles(L, B, 120, -105));  // the default view
    EXPECT_NEAR(D(L), 34.27, 0.01);
    EXPECT_NEAR(D(B), 23.16, 0.005);
    ASSERT_TRUE(AxisAnglesToViewAngles(L, B, 120, -120));  // isometric
    EXPECT_NEAR(D(L), 45, 1e-9);
    EXPECT_NEAR(D(B), D(atanl(1 / sqrtl(2)) * RadToDeg), 1e-9);

    // Angles that no normal axonometry has leave the view angles alone.
    for (const auto& [zx, zy] : std::vector<std::pair<Extended, Extended>>{{150, -150}, {-170, 110}, {0, 30}}) {
        L = 11;
        B = 22;
        EXPECT_FALSE(AxisAnglesToViewAngles(L, B, zx, zy));
        EXPECT_EQ(D(L), 11);
        EXPECT_EQ(D(B), 22);
    }

    struct Case {
        Extended L, B, zx, zy;
    };
    const Case special[] = {{30, 90, 150, -120}, {30, -90, 30, -60}, {-30, 90, -150, -60},
                            {-30, -90, -30, -120}, {0, 45, 180, -90}, {0, -45, 0, -90}};
    for (const Case& c : special) {
        Extended zx = 1, zy = 1;
        ViewAnglesToAxisAngles(zx, zy, c.L, c.B);
        EXPECT_EQ(D(zx), D(c.zx));
        EXPECT_EQ(D(zy), D(c.zy));
    }
    // Front, side and back views have no axis angles: nothing changes, and the
    // front view no longer divides 0 by 0.
    for (Extended frontL : {0.0L, 90.0L, -135.0L}) {
        test::LookFrom(frontL, 0);
        Extended zx = 5, zy = 6;
        ViewAnglesToAxisAngles(zx, zy, frontL, 0);
        EXPECT_EQ(D(zx), 5);
        EXPECT_EQ(D(zy), 6);
    }
}

}  // namespace
}  // namespace kiv
