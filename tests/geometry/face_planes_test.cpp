#include "geometry/face_planes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "commands/object_information.h"
#include "core/model_state.h"
#include "display/face_test_objects.h"
#include "geometry/solid_predicates.h"
#include "kernel/boolean_engine.h"
#include "platform/headless_ui.h"
#include "support/boolean_cases.h"
#include "support/headless_fixture.h"
#include "support/solid_check.h"

namespace kiv {
namespace {

class FacePlanesTest : public test::HeadlessModelTest {};

Extended Length(const Vector3& v) { return VecLength(v); }

// The unit cube with every face's edge uses listed out of ring order and some
// edges running against the ring.
Objektdaten* BuildCube() {
    Objektdaten* cube = test::NewTestObject();
    cube->convex = 1;
    cube->insidePoint = {0.5L, 0.5L, 0.5L};
    const std::vector<std::vector<Vector3>> faces = {
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}},
        {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}},
    };
    const std::vector<std::vector<int>> orders = {{2, 0, 3, 1}, {1, 3, 0, 2}, {3, 1, 2, 0},
                                                  {0, 2, 1, 3}, {2, 3, 1, 0}, {1, 0, 3, 2}};
    for (size_t f = 0; f < faces.size(); ++f) test::AddRingFace(cube, faces[f], orders[f], {1, 2});
    return cube;
}

TEST_F(FacePlanesTest, CubeNormalsAreUnitAndPointOutwards) {
    Objektdaten* cube = BuildCube();
    EXPECT_TRUE(ComputeFacePlanes(nullptr).ok());
    int faces = 0;
    for (FaceNode* face : Walk(cube->firstFace, cube->lastFace)) {
        ++faces;
        const Plane& plane = face->plane;
        EXPECT_NEAR(static_cast<double>(Length(plane.normal)), 1, 1e-15);
        // Every corner lies in the plane, and the inside point lies behind it.
        for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            EXPECT_NEAR(static_cast<double>(VecDot(plane.normal, use->edge->startPoint->position) - plane.d), 0,
                        1e-15);
        EXPECT_NEAR(static_cast<double>(VecDot(plane.normal, cube->insidePoint) - plane.d), -0.5, 1e-15);
    }
    EXPECT_EQ(faces, 6);
    EXPECT_EQ(facePlanes().PlaneFailureObject, nullptr);
    EXPECT_TRUE(headless.messages().empty());
}

// A ring that runs anticlockwise seen from +z, with a reflex corner right after
// its first edge: the first corners beyond it would give the opposite normal.
const std::vector<Vector3> NotchedRing = {{0, 0, 0}, {2, 0, 0}, {3, -1, 0}, {4, -1, 0}, {4, 2, 0}, {0, 2, 0}};

TEST_F(FacePlanesTest, NormalFollowsTheTracedRingDirection) {
    struct Case {
        const char* name;
        std::vector<int> order;
        std::initializer_list<int> reversed;
        Extended normalZ;
    };
    const Case cases[] = {
        {"in ring order", {0, 1, 2, 3, 4, 5}, {}, 1},
        {"out of order", {0, 4, 2, 5, 1, 3}, {2, 4}, 1},
        {"first edge reversed", {0, 3, 5, 1, 4, 2}, {0, 3}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Objektdaten* object = test::NewTestObject();
        FaceNode* face = test::AddRingFace(object, NotchedRing, c.order, c.reversed);
        EXPECT_TRUE(ComputeFacePlanes(object).ok());
        EXPECT_NEAR(static_cast<double>(face->plane.normal.z), static_cast<double>(c.normalZ), 1e-15);
        EXPECT_NEAR(static_cast<double>(face->plane.d), 0, 1e-15);
    }
}

TEST_F(FacePlanesTest, KeptOrientationKeepsTheSideOfTheOldNormal) {
    Objektdaten* object = test::NewTestObject();
    FaceNode* face = test::AddRingFace(object, NotchedRing);
    face->plane = {{0, 0, -1}, 0};
    facePlanes().KeepFaceOrientation = 1;
    EXPECT_TRUE(ComputeFacePlanes(object).ok());
    EXPECT_EQ(face->plane.normal.z, -1);
    facePlanes().KeepFaceOrientation = 0;
    EXPECT_TRUE(ComputeFacePlanes(object).ok());
    EXPECT_EQ(face->plane.normal.z, 1);
}

TEST_F(FacePlanesTest, EscapeLeavesThePlanesAlone) {
    Objektdaten* cube = BuildCube();
    model().LastKey = 27;
    EXPECT_TRUE(ComputeFacePlanes(cube).ok());
    for (FaceNode* face : Walk(cube->firstFace, cube->lastFace)) EXPECT_EQ(Length(face->plane.normal), 0);
}

// The failure comes back by value: nothing is shown and the model's error
// fields keep what they held.
TEST_F(FacePlanesTest, FaceWithoutPlaneReportsAndStops) {
    Objektdaten* good = test::NewTestObject();
    test::AddRingFace(good, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(ComputeFacePlanes(good).ok());
    ASSERT_EQ(facePlanes().PlaneFailureObject, nullptr);

    Objektdaten* flat = test::NewTestObject();
    FaceNode* first = test::AddRingFace(flat, {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}});
    FaceNode* line = test::AddRingFace(flat, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    FaceNode* later = test::AddRingFace(flat, {{0, 0, 7}, {1, 0, 7}, {0, 1, 7}});
    FaceNode* empty = test::AddTestFace(flat);
    model().ErrorCode = 3;
    model().ErrorText = "before";
    const Status all = ComputeFacePlanes(nullptr);
    ASSERT_FALSE(all.ok());
    EXPECT_EQ(all.failure().message, 219);
    EXPECT_EQ(all.failure().fault, Fault::Inconsistent);
    EXPECT_TRUE(all.failure().text.empty());
    EXPECT_EQ(first->plane.d, 5);
    EXPECT_EQ(Length(line->plane.normal), 0);
    EXPECT_EQ(Length(later->plane.normal), 0);  // not reached
    EXPECT_EQ(facePlanes().PlaneFailureObject, flat);
    EXPECT_EQ(model().ErrorCode, 3);
    EXPECT_EQ(model().ErrorText, "before");
    EXPECT_TRUE(headless.messages().empty());

    // A face without edge uses fails as well; a later success clears the failure.
    ASSERT_TRUE(RemoveFaceFromStretch(line, flat));
    FreeNode(line);
    EXPECT_FALSE(ComputeFacePlanes(flat).ok());
    EXPECT_EQ(later->plane.d, 7);
    EXPECT_EQ(facePlanes().PlaneFailureObject, flat);
    EXPECT_EQ(Length(empty->plane.normal), 0);
    EXPECT_TRUE(ComputeFacePlanes(good).ok());
    EXPECT_EQ(facePlanes().PlaneFailureObject, nullptr);
}

TEST_F(FacePlanesTest, PolygonPlaneFromInnerCorner) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        int mode;
        int failed;
        Vector3 normal;
    };
    const Case cases[] = {
        {"notched, anticlockwise", NotchedRing, 6, 0, {0, 0, 1}},
        {"notched, clockwise", {{2, 0, 0}, {0, 0, 0}, {0, 2, 0}, {4, 2, 0}, {4, -1, 0}, {3, -1, 0}}, 6, 0,
         {0, 0, -1}},
        {"square in the yz plane", {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}, 4, 0, {1, 0, 0}},
        {"points on a line", {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}}, 4, 1, {}},
        {"triangle, boundary accepted", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 3, 0, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointNode* first = nullptr;
        PointNode* last = nullptr;
        test::MakePointChain(c.points, first, last);
        int32_t failed = -1;
        Plane plane{{9, 9, 9}, 9};
        PolygonPlaneFromInnerCorner(c.mode, {first, last}, failed, plane);
        EXPECT_EQ(failed, c.failed);
        if (c.failed == 0) {
            EXPECT_NEAR(static_cast<double>(plane.normal.x), static_cast<double>(c.normal.x), 1e-15);
            EXPECT_NEAR(static_cast<double>(plane.normal.y), static_cast<double>(c.normal.y), 1e-15);
            EXPECT_NEAR(static_cast<double>(plane.normal.z), static_cast<double>(c.normal.z), 1e-15);
        } else {
            EXPECT_EQ(plane.d, 9);
        }
        FreeList(first, last);
    }
}

// The side x = 2 of a box less a cube that overlaps it by `notch`: the corner
// after the first edge lies within the tolerance of that edge's line, and so do
// all three first corners of the plane z = 0.
std::vector<Vector3> NotchedSide(Extended size, Extended notch) {
    const Extended x = 2 * size;
    return {{x, 0, 0}, {x - notch, 1.5L * size, 0}, {x, x, 0}, {x, x, size}, {x, 0, size}};
}

// The normal through the first edge and the corner (x, x, size), the first
// clear of that edge's line.
Vector3 NotchedSideNormal(Extended size, Extended notch) {
    const Vector3 n{1.5L * size, notch, -2 * notch};
    return (1 / VecLength(n)) * n;
}

// Turned by 30 degrees about z, then by 25 about x, then moved.
Vector3 Turned(const Vector3& p, const Vector3& shift = {}) {
    const Extended a = 30 * Pi / 180, b = 25 * Pi / 180;
    const Vector3 q{p.x * cosl(a) - p.y * sinl(a), p.x * sinl(a) + p.y * cosl(a), p.z};
    return {q.x + shift.x, q.y * cosl(b) - q.z * sinl(b) + shift.y, q.y * sinl(b) + q.z * cosl(b) + shift.z};
}

std::vector<Vector3> Turned(std::vector<Vector3> ring, const Vector3& shift = {}) {
    for (Vector3& p : ring) p = Turned(p, shift);
    return ring;
}

// Each corner 4e-6 off the line through the edge before it.
std::vector<Vector3> RegularPolygon(int n) {
    std::vector<Vector3> ring;
    for (int k = 0; k < n; ++k) ring.push_back({cosl(2 * Pi * k / n), sinl(2 * Pi * k / n), 0.5L});
    return ring;
}

// The volume as the information text shows it.
std::string ShownVolume(Objektdaten* object) {
    const std::string label = "Volumen =";
    std::istringstream text(ObjectInformationText(object));
    std::string line, number;
    while (std::getline(text, line, '\r'))
        if (line.rfind(label, 0) == 0) std::istringstream(line.substr(label.size())) >> number;
    return number;
}

TEST_F(FacePlanesTest, AFacePlaneIgnoresNearlyCollinearCorners) {
    struct Case {
        const char* name;
        std::vector<Vector3> ring;
        Vector3 normal;  // zero: no plane
    };
    const Case cases[] = {
        {"notched side", NotchedSide(1, 1e-7L), NotchedSideNormal(1, 1e-7L)},
        {"turned", Turned(NotchedSide(1, 1e-7L)), Turned(NotchedSideNormal(1, 1e-7L))},
        {"1000 times smaller, notched as deep", NotchedSide(1e-3L, 1e-7L), NotchedSideNormal(1e-3L, 1e-7L)},
        {"turned, near 1e4", Turned(NotchedSide(1, 1e-7L), {1e4L, -1e4L, 1e4L}),
         Turned(NotchedSideNormal(1, 1e-7L))},
        {"regular 3000-gon", RegularPolygon(3000), {0, 0, 1}},
        {"sliver within the tolerance of a line", {{0, 0, 0}, {2, 0, 0}, {3, 8e-6L, 0}, {1, 8e-6L, 0}}, {0, 0, 1}},
        {"corners on one line", {{0, 0, 0}, {1, 2, 3}, {2, 4, 6}, {3, 6, 9}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Objektdaten* object = test::NewTestObject();
        FaceNode* face = test::AddRingFace(object, c.ring);
        const Status planed = ComputeFacePlanes(object);
        if (Length(c.normal) == 0) {
            ASSERT_FALSE(planed.ok());
            EXPECT_EQ(planed.failure().message, PlaneFailedMessage);
            EXPECT_EQ(Length(face->plane.normal), 0);
            continue;
        }
        ASSERT_TRUE(planed.ok());
        const Plane& plane = face->plane;
        EXPECT_NEAR(double(plane.normal.x), double(c.normal.x), 1e-12);
        EXPECT_NEAR(double(plane.normal.y), double(c.normal.y), 1e-12);
        EXPECT_NEAR(double(plane.normal.z), double(c.normal.z), 1e-12);
        EXPECT_NEAR(double(plane.d), double(VecDot(c.normal, c.ring.front())), 1e-9);
    }

    // The box less the cube, its contacts taken as they are: its side x = 2
    // keeps the cube's corner (1.9999999, 1.5, 0) after its first edge.
    const test::ObjectLines box{"EW rot,1,Projekt", "  S(2,2,1)"};
    const test::ObjectLines cube{"EW blau,1,Projekt", "  T(1.9999999,0.5,0)"};
    const test::BooleanOutcome out = test::RunBooleanCase(box, cube, BooleanDifference, false);
    ASSERT_NE(out.result, nullptr) << out.errorText;
    const Extended area = 16 + 6;  // the operands' surfaces
    EXPECT_NEAR(double(test::OrientedLoopVolume(*out.result)), 4, double(Epsilon * area));
    EXPECT_EQ(ShownVolume(out.result), "4.00");
}

// A corner cut off by a nick 2e-5 wide leaves two corners where one was, the
// second 5e-6 above the face: the plane through the first edge and that
// corner, clear of the edge's line by 2e-5, tilts 14 degrees.
std::vector<Vector3> NickedSquare(Extended size) {
    return {{0, 0, 0}, {size, 0, 0}, {size, 2e-5L, 5e-6L}, {size, size, 0}, {0, size, 0}};
}

TEST_F(FacePlanesTest, ACornerBarelyClearOfTheFirstEdgeDoesNotTiltThePlane) {
    struct Case {
        const char* name;
        std::vector<Vector3> ring;
        Vector3 normal;
    };
    const Case cases[] = {
        {"nicked square", NickedSquare(1), {0, 0, 1}},
        {"a hundred times larger", NickedSquare(100), {0, 0, 1}},
        {"turned, near 1e4", Turned(NickedSquare(1), {1e4L, -1e4L, 1e4L}), Turned({0, 0, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Objektdaten* object = test::NewTestObject();
        FaceNode* face = test::AddRingFace(object, c.ring);
        ASSERT_TRUE(ComputeFacePlanes(object).ok());
        EXPECT_LE(double(FacePlaneDeviation(face)), double(Epsilon));
        EXPECT_GT(double(VecDot(face->plane.normal, c.normal)), 1 - 1e-9);
    }
}

// A convex solid whose inside point lies within the tolerance of a face, a
// hair on its outer side: the face still faces away from the solid.
TEST_F(FacePlanesTest, AConvexFaceThroughTheInsidePointFacesAwayFromTheOtherCorners) {
    Objektdaten* tetrahedron = test::NewTestObject();
    tetrahedron->convex = 1;
    tetrahedron->insidePoint = {0.25L, 0.25L, -1e-6L};
    const Vector3 o{0, 0, 0}, x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    for (const std::vector<Vector3>& ring : {std::vector<Vector3>{o, x, y}, {o, y, z}, {o, z, x}, {x, z, y}})
        test::AddRingFace(tetrahedron, ring);
    ASSERT_TRUE(ComputeFacePlanes(tetrahedron).ok());
    for (FaceNode* face : Walk(tetrahedron->firstFace, tetrahedron->lastFace))
        for (const Vector3& corner : {o, x, y, z})
            EXPECT_LE(double(PointPlaneDistance(corner, face->plane)), 1e-15);
}

}  // namespace
}  // namespace kiv
