// Bounding boxes, the model's centre and the small geometric questions asked of
// one object.

#include "core/model_bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/model_state.h"
#include "query_test_objects.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using test::AddBox;
using test::AddEdge;
using test::AddFace;
using test::AddObject;
using test::AddPoint;
using test::AddPolyline;
using test::Fade;

// Helpers for the cases below. ExpectBox compares exactly, without a tolerance, so values that
// should be snapped to zero must really be 0.
class ModelBoundsTest : public test::ModelTest {
protected:
    static void ExpectBox(const Objektdaten* o, const BoundingBox& box) {
        EXPECT_EQ(o->xMin, box.xMin);
        EXPECT_EQ(o->xMax, box.xMax);
        EXPECT_EQ(o->yMin, box.yMin);
        EXPECT_EQ(o->yMax, box.yMax);
        EXPECT_EQ(o->zMin, box.zMin);
        EXPECT_EQ(o->zMax, box.zMax);
    }
    // The bounds are stored in the object, so they are computed here from its points before a test
    // asks for the bounds of the whole model.
    static Objektdaten* BoundedBox(const Vector3& lo, const Vector3& hi) {
        Objektdaten* box = AddBox("WUERFEL rot,1,Projekt", lo, hi);
        UpdateObjectBounds(box);
        return box;
    }
};

// Coordinates of 0.000001, -0.000002 and -0.000009 become 0 while 0.00002 stays, so the limit lies
// between 0.000009 and 0.00002. Only values near zero are snapped: 1 + s is kept and not rounded
// to 1.
TEST_F(ModelBoundsTest, ObjectBoundsSnapValuesNextToZero) {
    const Extended s = 0.000001L;
    Objektdaten* shifted = AddBox("WUERFEL", {s, s, s}, {1 + s, 1 + s, 1 + s});
    UpdateObjectBounds(shifted);
    ExpectBox(shifted, {0, 1 + s, 0, 1 + s, 0, 1 + s});

    Objektdaten* negative = AddBox("WUERFEL", {-2, -0.000009L, -3}, {-0.000002L, 4, 0.00002L});
    UpdateObjectBounds(negative);
    ExpectBox(negative, {-2, 0, 0, 4, -3, 0.00002L});

    // An object without points ends up with the values of a default BoundingBox, and the call with
    // nullptr only has to return.
    Objektdaten* empty = AddObject("LEER");
    UpdateObjectBounds(empty);
    ExpectBox(empty, BoundingBox());
    UpdateObjectBounds(nullptr);
}

TEST_F(ModelBoundsTest, FaceBoundsCoverItsBoundaryOnly) {
    Objektdaten* box = AddBox("WUERFEL", {1, 2, 3}, {4, 6, 8});
    BoundingBox top = GetFaceBounds(box->lastFace);  // the face at z = 8
    EXPECT_EQ(top.xMin, 1);
    EXPECT_EQ(top.xMax, 4);
    EXPECT_EQ(top.yMin, 2);
    EXPECT_EQ(top.yMax, 6);
    EXPECT_EQ(top.zMin, 8);
    EXPECT_EQ(top.zMax, 8);
    // Without a face the box is inverted, with 1e30 as minimum and -1e30 as maximum. Callers can
    // recognise it by a minimum above its maximum.
    BoundingBox none = GetFaceBounds(nullptr);
    EXPECT_EQ(none.xMin, 1e30L);
    EXPECT_EQ(none.zMax, -1e30L);
}

TEST_F(ModelBoundsTest, ModelBoundsOverVisibleObjects) {
    BoundedBox({0, 0, 0}, {1, 1, 1});
    BoundedBox({-2, 3, 0}, {0, 5, 2});
    // The faded box is far larger than the others, so counting it by mistake would change all six
    // limits.
    Fade(BoundedBox({-100, -100, -100}, {100, 100, 100}));
    BoundingBox box;
    Extended diagonal = 0;
    GetModelBounds(box, diagonal);
    EXPECT_EQ(box.xMin, -2);
    EXPECT_EQ(box.xMax, 1);
    EXPECT_EQ(box.yMin, 0);
    EXPECT_EQ(box.yMax, 5);
    EXPECT_EQ(box.zMin, 0);
    EXPECT_EQ(box.zMax, 2);
    // The visible extents are 3, 5 and 2, which gives the root of 38, about 6.16.
    EXPECT_NEAR(diagonal, std::sqrt(9.0L + 25 + 4), 1e-15L);
}

TEST_F(ModelBoundsTest, ModelBoundsWithoutVisibleObjectKeepTheStartValues) {
    // The first pass has an empty model, the second one a single faded object; both must give the
    // same answer.
    for (bool withFadedObject : {false, true}) {
        if (withFadedObject) Fade(BoundedBox({0, 0, 0}, {1, 1, 1}));
        BoundingBox box;
        Extended diagonal = 0;
        GetModelBounds(box, diagonal);
        EXPECT_EQ(box.xMin, 1e30L);
        EXPECT_EQ(box.yMax, -1e30L);
        // The inverted box measures -2e30 along each axis. Squaring drops the sign, so the
        // diagonal is 2e30 times the root of 3. Dividing by 1e30 brings it to a size where the
        // tolerance makes sense.
        EXPECT_NEAR(diagonal / 1e30L, 2 * std::sqrt(3.0L), 1e-15L);
    }
}

TEST_F(ModelBoundsTest, ModelCentre) {
    struct Case { Vector3 lo, hi, centre; };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {4, 2, 0}, {2, 1, 2}},      // flat: z centre from the larger of x and y
        {{0, -6, 0}, {2, 2, 0}, {1, -2, 1}},
        {{0, 0, 0}, {4, 2, 6}, {2, 1, 3}},
        {{-1, -1, -1}, {1, 1, 1}, {0, 0, 0}},  // cz 0 becomes the larger of cx, cy: 0
    };
    for (const Case& c : cases) {
        // Each case needs a model of its own, because the plate of the case before would widen the
        // bounds. The old model is released before the new one is set up.
        FinaliseAll();
        InitialiseAll();
        // Three points are enough to span the whole box, as lo and hi are opposite corners.
        Objektdaten* plate = AddPolyline("POLY4", {c.lo, {c.hi.x, c.lo.y, c.lo.z}, c.hi}, true);
        UpdateObjectBounds(plate);
        // None of the expected results is -1, so an output that is never written fails the
        // comparison.
        Extended cx = -1, cy = -1, cz = -1, size = -1;
        GetModelCentre(cx, cy, cz, size);
        EXPECT_EQ(cx, c.centre.x);
        EXPECT_EQ(cy, c.centre.y);
        EXPECT_EQ(cz, c.centre.z);
        Extended dx = c.hi.x - c.lo.x, dy = c.hi.y - c.lo.y, dz = c.hi.z - c.lo.z;
        // The size is twice the diagonal of the box: for the plate of 4 by 2 that is 2 times the
        // root of 20, about 8.94.
        EXPECT_NEAR(size, 2 * std::sqrt(dx * dx + dy * dy + dz * dz), 1e-15L);
    }
}

// The test for a point is its distance to both ends, not to the line. (2, 3, 0) is 3.61 from each
// end, less than the edge length of 4, and counts as on it. (5, 0, 0) is only 1 from one end but 5
// from the other and does not.
TEST_F(ModelBoundsTest, PointOnObjectEdges) {
    Objektdaten* segment = AddPolyline("STRECKE", {{0, 0, 0}, {4, 0, 0}});
    struct Case { Vector3 p; bool on; };
    for (const Case& c : std::vector<Case>{{{4, 0, 0}, true},        // an end point
                                           {{2, 0, 0}, true},        // on the edge
                                           {{2, 3, 0}, true},        // nearer to both ends than 4
                                           {{2, 3.5L, 0}, false},    // 4.03 from each end
                                           {{5, 0, 0}, false},
                                           {{-1, 0, 0}, false}})
        EXPECT_EQ(PointOnObjectEdges(c.p, segment), c.on) << c.p.x << " " << c.p.y;
    // Without an object the answer is true, so callers can't take true as proof that an object
    // exists.
    EXPECT_TRUE(PointOnObjectEdges({99, 99, 99}, nullptr));
}

TEST_F(ModelBoundsTest, FacePlanesOfAnObject) {
    Objektdaten* box = AddBox("WUERFEL", {0, 0, 0}, {2, 2, 2});
    Plane top{{0, 0, 1}, 2};
    // Negating both the normal and the distance describes the same plane, so the direction of the
    // normal must not matter. The middle plane is parallel to the top but lies between two faces.
    Plane topReversed{{0, 0, -1}, -2};
    Plane middle{{0, 0, 1}, 1};
    Plane slanted{{0.6L, 0.8L, 0}, 1};
    EXPECT_TRUE(ObjectHasFacePlane(top, box));
    EXPECT_TRUE(ObjectHasFacePlane(topReversed, box));
    EXPECT_FALSE(ObjectHasFacePlane(middle, box));
    EXPECT_FALSE(ObjectHasFacePlane(slanted, box));
    EXPECT_FALSE(ObjectHasFacePlane(top, nullptr));
    // Every edge of an unchanged box borders on faces of that box, so there is none to report.
    EXPECT_EQ(FindEdgeOffFacePlanes(box), nullptr);
}

TEST_F(ModelBoundsTest, EdgeOffFacePlanesPassesOverEdgesWithoutTwoFaces) {
    Objektdaten* box = AddBox("WUERFEL", {0, 0, 0}, {2, 2, 2});
    Objektdaten* other = AddBox("WUERFEL", {5, 0, 0}, {6, 1, 3});
    EdgeNode* open = box->firstEdge;
    open->face2 = nullptr;  // an edge with one face only is skipped
    EdgeNode* foreign = box->firstEdge->next;
    // Box has planes at z = 0 and z = 2 only, so a face at z = 3 makes this edge the one to be
    // found, after the open edge before it has been passed over.
    foreign->face1 = other->lastFace;  // the plane z = 3 is none of box's
    EXPECT_EQ(FindEdgeOffFacePlanes(box), foreign);
    // Taking away face1 must have the same effect as taking away face2: the edge is skipped, not
    // reported.
    foreign->face1 = nullptr;
    EXPECT_EQ(FindEdgeOffFacePlanes(box), nullptr);
    EXPECT_EQ(FindEdgeOffFacePlanes(nullptr), nullptr);
}

// A square p0 p1 p2 p3 with its four edges, and a diagonal p0 p2 drawn across it.
TEST_F(ModelBoundsTest, FaceForEdgeTouchesBothEnds) {
    Objektdaten* o = AddObject("FLAECHE");
    PointNode* p[5];
    const Vector3 at[5] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {5, 5, 0}};
    for (int i = 0; i < 5; ++i) p[i] = AddPoint(o, at[i]);
    EdgeNode* side[4];
    // The modulo closes the ring, so side 3 runs from p3 back to p0. AddFace below relies on the
    // sides being in this order round the square.
    for (int i = 0; i < 4; ++i) side[i] = AddEdge(o, p[i], p[(i + 1) % 4]);
    EdgeNode* diagonal = AddEdge(o, p[0], p[2]);
    // No side reaches p4, so this edge can touch the square only at p1.
    EdgeNode* stray = AddEdge(o, p[4], p[1]);
    FaceNode* square = AddFace(o, {side[0], side[1], side[2], side[3]});
    EXPECT_EQ(FindFaceForEdge(diagonal, o), square);
    // Edges are counted, not ends: sides 0 and 1 both meet the stray edge at p1.
    EXPECT_EQ(FindFaceForEdge(stray, o), square);
    // A face whose walk meets the edge itself first is not taken.
    FaceNode* later = AddFace(o, {diagonal, side[0], side[1]});
    EXPECT_EQ(FindFaceForEdge(diagonal, o), square);
    // The last face that qualifies wins.
    FaceNode* last = AddFace(o, {side[3], side[2], diagonal});
    // Sides 3 and 2 touch the diagonal at p0 and p2 before the walk reaches the diagonal itself,
    // so this face qualifies. In the face before it the diagonal comes first, which rules that one
    // out.
    EXPECT_EQ(FindFaceForEdge(diagonal, o), last);
    EXPECT_NE(later, last);
    EXPECT_EQ(FindFaceForEdge(nullptr, o), nullptr);
    EXPECT_EQ(FindFaceForEdge(diagonal, nullptr), nullptr);
}

TEST_F(ModelBoundsTest, FaceForEdgeNeedsTwoTouchingEdges) {
    Objektdaten* o = AddObject("FLAECHE");
    PointNode* a = AddPoint(o, {0, 0, 0});
    PointNode* b = AddPoint(o, {1, 0, 0});
    PointNode* c = AddPoint(o, {1, 1, 0});
    PointNode* far1 = AddPoint(o, {7, 0, 0});
    PointNode* far2 = AddPoint(o, {7, 1, 0});
    EdgeNode* ab = AddEdge(o, a, b);
    EdgeNode* bc = AddEdge(o, b, c);
    EdgeNode* ca = AddEdge(o, c, a);
    EdgeNode* away = AddEdge(o, far1, far2);
    EdgeNode* touchOnce = AddEdge(o, far1, a);  // shares only a with ab, ca
    AddFace(o, {ab, bc, ca});
    // The edge shares no point with the triangle, so the count stays at 0 and no face is returned.
    EXPECT_EQ(FindFaceForEdge(away, o), nullptr);
    // One shared point is enough when two edges of the face meet there, since the count goes by
    // edges and reaches 2.
    EXPECT_EQ(FindFaceForEdge(touchOnce, o), o->firstFace);  // ab and ca both end at a
}

}  // namespace
}  // namespace kiv
