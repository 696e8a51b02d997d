// The faces a ray in a fixed direction is not offered are faces it cannot
// meet: their planes are met behind the ray's start, or so far outside the face
// that the point-in-face test answers outside. Faces that are not flat or whose
// boundary does not close are offered to every ray.

#include "protocol/faces_along_direction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/duplicate_index.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "geometry/point_in_face.h"
#include "start/start_up.h"
#include "store_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

class FacesAlongDirectionTest : public test::StoreTest {
protected:
    std::mt19937_64 random{3};

    Extended Uniform(Extended low, Extended high) {
        return std::uniform_real_distribution<double>(double(low), double(high))(random);
    }

    Vector3 Around(const Objektdaten* o) {
        return {Uniform(o->xMin - 1, o->xMax + 1), Uniform(o->yMin - 1, o->yMax + 1),
                Uniform(o->zMin - 1, o->zMax + 1)};
    }

    // Rays from many points in a few directions; returns how many faces were
    // left out, so that the caller can see the filing at work.
    size_t ExpectLeftOutFacesMissed(const Objektdaten* o, int directions, int points) {
        const std::vector<FaceNode*> faces = StretchNodes(o->firstFace, o->lastFace);
        const std::vector<FaceReach> reaches = FaceReaches(faces);
        size_t leftOut = 0;
        std::vector<size_t> found;
        for (int k = 0; k < directions; ++k) {
            const Vector3 d{Uniform(-3, 3), Uniform(-3, 3), Uniform(-3, 3)};
            const FacesAlongDirection along(reaches, faces, d);
            for (size_t i = 0; i < along.firstParallel(); ++i)
                EXPECT_GE(fabsl(VecDot(d, faces[i]->plane.normal)), ZeroEpsilon);
            for (int p = 0; p < points; ++p) {
                const Vector3 x = Around(o);
                along.Candidates(x, found);
                EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
                for (size_t i = 0; i < along.firstParallel(); ++i) {
                    Extended t = 0;
                    Vector3 hit;
                    int32_t parallel = 1;
                    LinePlaneIntersection(x, d, faces[i]->plane, t, hit, parallel);
                    const bool offered = std::binary_search(found.begin(), found.end(), i);
                    if (!reaches[i].filed) {
                        EXPECT_TRUE(offered) << "face " << i;
                    }
                    if (offered && !OutsideReach(reaches[i], hit)) continue;
                    leftOut += offered ? 0 : 1;
                    if (t >= 0) {
                        EXPECT_EQ(PointInFace(1, faces[i], hit), -1) << "face " << i;
                    }
                }
                for (const size_t i : found) EXPECT_LT(i, along.firstParallel());
            }
        }
        return leftOut;
    }

    // A quad with one corner lifted out of the plane of the others, and a face
    // whose boundary is an open path of three edges.
    static Objektdaten* TwistedAndOpenFaces() {
        Objektdaten* o = NewObject();
        PointNode* q[4] = {AddPoint(o, 0, 0, 0), AddPoint(o, 1, 0, 0), AddPoint(o, 1, 1, 0.3L),
                           AddPoint(o, 0, 1, 0)};
        FaceNode* twisted = AddFace(o, {0, 0, 1}, 0);
        for (int i = 0; i < 4; ++i) AddEdge(o, q[i], q[(i + 1) % 4], twisted);
        PointNode* p[4] = {AddPoint(o, 0, 0, 2), AddPoint(o, 1, 0, 2), AddPoint(o, 1, 1, 2), AddPoint(o, 0, 1, 2)};
        FaceNode* open = AddFace(o, {0, 0, 1}, 2);
        for (int i = 0; i < 3; ++i) AddEdge(o, p[i], p[i + 1], open);
        o->xMin = o->yMin = o->zMin = 0;
        o->xMax = o->yMax = 1;
        o->zMax = 2;
        return o;
    }
};

TEST_F(FacesAlongDirectionTest, FacesLeftOutAreMissedOrMetFarOutside) {
    const std::vector<std::vector<std::string>> protocols = {
        {"STUFE rot,1,Projekt", "  D(10,20,30)"},
        {"TORUS rot,1,Projekt", "  DEF(1,12,3,270,5)"},
        {"DREHFLAECHE gelb,1,Projekt", "  DEF(2+sin(t),0,t/60,0,360,16,10)"},
        {"FLAECHE oliv,1,Projekt", "  DEF(8-x*x/4-y*y/4,-2,2,8,-2.5,2.5,10,1)"},
    };
    for (const auto& protocol : protocols) {
        SCOPED_TRACE(protocol.back());
        InitialiseAll();
        ASSERT_TRUE(test::RunProtocolLines(protocol)) << model().ErrorText;
        EXPECT_GT(ExpectLeftOutFacesMissed(model().ObjectListTail, 3, 40), 0u);
    }
}

TEST_F(FacesAlongDirectionTest, TwistedAndOpenFacesAreOfferedToEveryRay) {
    InitialiseAll();
    Objektdaten* o = TwistedAndOpenFaces();
    const std::vector<FaceNode*> faces = StretchNodes(o->firstFace, o->lastFace);
    for (const FaceReach& reach : FaceReaches(faces)) EXPECT_FALSE(reach.filed);
    ExpectLeftOutFacesMissed(o, 3, 20);
}

// Along the bottom and top of a box the direction runs parallel: the rays stop
// offering faces at the first of them.
TEST_F(FacesAlongDirectionTest, OnlyFacesBeforeTheFirstParallelPlaneAreOffered) {
    InitialiseAll();
    Objektdaten* box = BuildBox({0, 0, 0}, {1, 1, 1});
    const std::vector<FaceNode*> faces = StretchNodes(box->firstFace, box->lastFace);
    const FacesAlongDirection along(FaceReaches(faces), faces, {1, 0.5L, 0});
    EXPECT_EQ(along.firstParallel(), 0u);  // the bottom comes first
    std::vector<size_t> found{99};
    along.Candidates({-1, 0.5L, 0.5L}, found);
    EXPECT_TRUE(found.empty());
    const FacesAlongDirection slanted(FaceReaches(faces), faces, {1, 0.5L, 0.25L});
    EXPECT_EQ(slanted.firstParallel(), faces.size());
    slanted.Candidates({-1, 0, 0.25L}, found);
    EXPECT_FALSE(found.empty());
}

// A unit square in a steep plane (its normal almost level), the top and bottom
// edges level.
struct SteepSquare {
    Objektdaten* object;
    FaceNode* face;
    Vector3 across, up;  // unit vectors in the plane
};

class SteepFaceTest : public FacesAlongDirectionTest {
protected:
    static constexpr Extended Tilt = 1e-3L;

    static SteepSquare BuildSteepSquare() {
        SteepSquare s;
        s.object = NewObject();
        const Extended level = std::sqrt(1 - Tilt * Tilt);
        const Vector3 n{level, 0, Tilt};
        s.across = {0, 1, 0};
        s.up = {-Tilt, 0, level};
        s.face = AddFace(s.object, n, 0);
        PointNode* c[4];
        for (int i = 0; i < 4; ++i) {
            const Vector3 p = s.across * Extended(i == 1 || i == 2) + s.up * Extended(i >= 2);
            c[i] = AddPoint(s.object, p.x, p.y, p.z);
        }
        for (int i = 0; i < 4; ++i) AddEdge(s.object, c[i], c[(i + 1) % 4], s.face);
        return s;
    }
};

// A ray whose hit parameter is snapped to 0 or 1 hits beside the plane. The
// point-in-face test solved the long edges with x and y, which moved the hit
// along z by its distance from the plane over the normal's z part, and took a
// hit above the square's top edge (or below its bottom edge) for inside; it
// now meets the edges in the plane and finds such a hit outside. The face is
// still offered to the ray and not left out by its reach.
TEST_F(SteepFaceTest, HitSnappedOffThePlaneOfASteepFaceIsOffered) {
    InitialiseAll();
    const SteepSquare square = BuildSteepSquare();
    const std::vector<FaceNode*> faces{square.face};
    const std::vector<FaceReach> reaches = FaceReaches(faces);
    ASSERT_TRUE(reaches[0].filed);
    const Vector3 d{2.5L, 0.7L, 1.1L};
    const FacesAlongDirection along(reaches, faces, d);
    const Vector3& n = square.face->plane.normal;
    for (const Extended parameter : {1 - 5e-6L, 1 + 5e-6L, 5e-7L, -5e-7L}) {
        SCOPED_TRACE(std::to_string(double(parameter)));
        const Extended snapped = parameter > 0.5L ? 1 : 0;
        const Extended offPlane = (snapped - parameter) * VecDot(d, n);
        // Just inside, after the shift along z; the hit itself lies beyond.
        const Extended height = offPlane > 0 ? 1 - 0.1L * fabsl(offPlane) / Tilt : 0.1L * fabsl(offPlane) / Tilt;
        const Vector3 seen = square.across * 0.5L + square.up * height;
        const Vector3 hitWanted = seen + Vector3{0, 0, offPlane / Tilt};
        const Vector3 x = hitWanted - d * snapped;
        Extended t = 0;
        Vector3 hit;
        int32_t parallel = 1;
        LinePlaneIntersection(x, d, square.face->plane, t, hit, parallel);
        ASSERT_EQ(parallel, 0);
        ASSERT_EQ(t, snapped);
        EXPECT_TRUE(hit.z > 1 + 1e-3L || hit.z < -1e-3L) << hit.z;
        EXPECT_EQ(PointInFace(1, square.face, hit), -1);
        EXPECT_FALSE(OutsideReach(reaches[0], hit));
        std::vector<size_t> found;
        along.Candidates(x, found);
        EXPECT_EQ(found, std::vector<size_t>{0});
    }
}

// An edge whose ends are different points at one place is passed over by the
// point-in-face test: the boundary it leaves is open, and the face is offered
// to every ray.
TEST_F(FacesAlongDirectionTest, FaceWithAnEdgeBetweenEqualPointsIsOfferedToEveryRay) {
    InitialiseAll();
    Objektdaten* o = NewObject();
    PointNode* q[5] = {AddPoint(o, 0, 0, 0), AddPoint(o, 1, 0, 0), AddPoint(o, 1, 1, 0),
                       AddPoint(o, 1e-6L, 1, 0), AddPoint(o, 0, 1, 0)};
    FaceNode* split = AddFace(o, {0, 0, 1}, 0);
    for (int i = 0; i < 5; ++i) AddEdge(o, q[i], q[(i + 1) % 5], split);
    PointNode* p[4] = {AddPoint(o, 0, 0, 2), AddPoint(o, 1, 0, 2), AddPoint(o, 1, 1, 2), AddPoint(o, 0, 1, 2)};
    FaceNode* plain = AddFace(o, {0, 0, 1}, 2);
    for (int i = 0; i < 4; ++i) AddEdge(o, p[i], p[(i + 1) % 4], plain);
    const std::vector<FaceReach> reaches = FaceReaches({split, plain});
    EXPECT_FALSE(reaches[0].filed);
    EXPECT_TRUE(reaches[1].filed);
}

}  // namespace
}  // namespace kiv
