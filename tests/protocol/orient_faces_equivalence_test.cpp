// The outward turn of face planes and the point inside a face give, bit for
// bit, what they gave when every ray met every face and every point was walked:
// on closed solids of the catalogue and of the surface builders, turned about,
// with planes flipped at random beforehand.

#include "protocol/orient_faces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/intersections.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "geometry/point_in_face.h"
#include "start/start_up.h"
#include "store_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// ----- the plain walks, kept here as the reference -----

namespace reference {

constexpr Extended OffFaceStep = 0.00001L;
// A ray that grazes a face boundary is drawn again; this many grazes in a row
// leave the point undecided instead of looping on.
constexpr int RayAttempts = 200;

enum SolidSide { Inside = 1, OnSurface = 0, Outside = -1, Undecided = -2 };

// The free width of the face along the line from m in the direction dir (a unit
// vector in the face's plane): the nearest boundary crossing or object point on
// that line. -1 when no boundary edge is crossed.
Extended FaceWidthAlongLine(const Objektdaten* object, FaceNode* face, const EdgeUseNode* skipped,
                            const Vector3& dir, const Vector3& m) {
    Extended width = 1e30L;
    int count = 0;
    Vector3 far;
    VecLinComb(m, dir, far, 1, 1);
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (use == skipped) continue;
        Extended s = 0, t = 0;
        Vector3 x;
        int32_t flag = 1;
        LineLineIntersection(use->edge->startPoint->position, use->edge->endPoint->position, m, far, s, t, x,
                             flag);
        if (flag != 0 || fabsl(t) <= Epsilon || s < 0 || s > 1) continue;
        width = std::min(width, fabsl(t));
        ++count;
    }
    if (count == 0) return -1;
    for (const PointNode* p : Walk(object->firstPoint, object->lastPoint)) {
        Vector3 foot;
        Extended distance = 0;
        if (PointLineFoot(p->position, m, far, foot, distance) == 0 && distance < Epsilon)
            width = std::min(width, PointDistance(m, foot));
    }
    return width;
}


bool PlainPointInsideFace(const Objektdaten* object, FaceNode* face, Vector3& point) {
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const Vector3& a = use->edge->startPoint->position;
        const Vector3& b = use->edge->endPoint->position;
        Vector3 m, along, across;
        VecLinComb(a, b, m, 0.5L, 0.5L);
        VecLinComb(b, a, along, 1, -1);
        VecCross(along, face->plane.normal, across);
        VecLinCombUnit(across, Vector3{}, across, 1, 0);
        const Extended width = FaceWidthAlongLine(object, face, use, across, m);
        if (width <= 0) continue;
        for (const Extended side : {0.5L, -0.5L}) {
            VecLinComb(m, across, point, 1, side * width);
            if (PointInFace(1, face, point) == 1) return true;
        }
        // Room too narrow to stand clear of the boundary: another edge may do.
    }
    return false;
}


Vector3 RandomDirection(std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Vector3 d;
    do {
        d = {3 * static_cast<Extended>(unit(random)), 3 * static_cast<Extended>(unit(random)),
             3 * static_cast<Extended>(unit(random))};
    } while (VecLength(d) < 0.1L);
    return d;
}

// One ray: the parity of the faces crossed in front of x, or OnSurface,
// Undecided, or 2 when the ray grazed a face boundary and must be drawn again.
int CastRay(const Objektdaten* object, const Vector3& x, const Vector3& dir) {
    int crossings = 0;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        Extended t = 0;
        Vector3 hit;
        int32_t parallel = 1;
        LinePlaneIntersection(x, dir, face->plane, t, hit, parallel);
        if (parallel != 0) return Undecided;
        if (t < 0) continue;
        const int inFace = PointInFace(1, face, hit);
        if (t == 0) {
            if (inFace >= 0) return OnSurface;
        } else if (inFace == 0) {
            return 2;
        } else if (inFace == 1) {
            ++crossings;
        }
    }
    return crossings % 2 == 1 ? Inside : Outside;
}

// The ray-parity test for a solid that is not convex. No bounding-box shortcut:
// the box is stale while a transformation is being applied.
int SideOfSolid(const Objektdaten* object, const Vector3& x) {
    std::mt19937 random(20231);  // fixed, so that a run can be repeated
    for (int attempt = 0; attempt < RayAttempts; ++attempt) {
        const int side = CastRay(object, x, RandomDirection(random));
        if (side != 2) return side;
    }
    return Undecided;
}

bool Qualifies(const Objektdaten* object) { return object->visible && !object->convex && object->modelled; }


void PlainOrientFaceOutward(Objektdaten* object, FaceNode* face) {
    Vector3 n;
    VecLinCombUnit(face->plane.normal, Vector3{}, n, 1, 0);
    Vector3 inner;
    int side = Undecided;
    if (VecLength(n) > 0 && PlainPointInsideFace(object, face, inner)) {
        Vector3 probe;
        VecLinComb(inner, n, probe, 1, OffFaceStep);
        side = SideOfSolid(object, probe);
    }
    if (side == Inside) {
        VecScale(face->plane.normal, face->plane.normal, -1);
        face->plane.d = -face->plane.d;
    } else if (side != Outside) {
        model().ErrorText = MessageText(233);
    }
}

void PlainOrientFacesOutward(Objektdaten* object) {
    ModelState& m = model();
    Objektdaten* first = object ? object : m.ObjectListHead;
    Objektdaten* last = object ? object : m.ObjectListTail;
    for (Objektdaten* o : Walk(first, last)) {
        if (!Qualifies(o)) continue;
        for (FaceNode* face : Walk(o->firstFace, o->lastFace)) PlainOrientFaceOutward(o, face);
    }
}

}  // namespace reference

// ----- comparing -----

bool SameBits(Extended a, Extended b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

bool SamePoint(const Vector3& a, const Vector3& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

std::vector<Plane> Planes(const Objektdaten* o) {
    std::vector<Plane> planes;
    for (const FaceNode* f : Walk(o->firstFace, o->lastFace)) planes.push_back(f->plane);
    return planes;
}

void SetPlanes(Objektdaten* o, const std::vector<Plane>& planes) {
    size_t i = 0;
    for (FaceNode* f : Walk(o->firstFace, o->lastFace)) f->plane = planes[i++];
}

class OrientFacesEquivalenceTest : public test::StoreTest {
protected:
    // Both turns from the same flipped planes; returns how many planes turned.
    static int ExpectSameTurns(Objektdaten* o, std::mt19937_64& random) {
        std::vector<Plane> start = Planes(o);
        std::bernoulli_distribution flip(0.4);
        for (Plane& p : start)
            if (flip(random)) p = {-p.normal, -p.d};
        SetPlanes(o, start);
        model().ErrorText.clear();
        reference::PlainOrientFacesOutward(o);
        const std::vector<Plane> expected = Planes(o);
        const std::string expectedError = model().ErrorText;
        SetPlanes(o, start);
        model().ErrorText.clear();
        OrientFacesOutward(o);
        const std::vector<Plane> found = Planes(o);
        EXPECT_EQ(model().ErrorText, expectedError);
        int turned = 0;
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_TRUE(SamePoint(found[i].normal, expected[i].normal) && SameBits(found[i].d, expected[i].d))
                << "face " << i;
            turned += SameBits(found[i].d, start[i].d) ? 0 : 1;
        }
        return turned;
    }

    static void ExpectSameInsidePoints(const Objektdaten* o) {
        int i = 0;
        for (FaceNode* f : Walk(o->firstFace, o->lastFace)) {
            Vector3 expected{7, 7, 7}, found{7, 7, 7};
            const bool had = reference::PlainPointInsideFace(o, f, expected);
            EXPECT_EQ(PointInsideFace(o, f, found), had) << "face " << i;
            EXPECT_TRUE(SamePoint(found, expected)) << "face " << i;
            ++i;
        }
    }
};

TEST_F(OrientFacesEquivalenceTest, ClosedSolidsWithFlippedPlanes) {
    const std::vector<std::vector<std::string>> protocols = {
        {"STUFE rot,1,Projekt"},
        {"STUFE rot,1,Projekt", "  D(10,20,30)"},
        {"HKU16G1 gelb,1,Projekt", "  D(0,45,0)"},
        {"WALMY rot,1,Projekt"},
        {"TORUS rot,1,Projekt", "  DEF(1,16,3,360,12)"},
        {"TORUS rot,1,Projekt", "  DEF(1,12,3,270,5)", "  D(10,20,30)"},
        {"DREHFLAECHE gelb,1,Projekt", "  DEF(2+sin(t),0,t/60,0,360,24,12)"},
        {"DREHFLAECHE gelb,1,Projekt", "  DEF(2+sin(t),0,t/60,0,360,16,10)", "  D(5,-30,12)"},
        {"DREHFLAECHE rot,1,Projekt", "  DEF(0,2.5*rad(t),5*cos(t),0,180,20,20)"},
        {"FLAECHE oliv,1,Projekt", "  DEF(8-x*x/4-y*y/4,-2,2,8,-2.5,2.5,10,1)"},
        {"FLAECHE oliv,1,Projekt", "  DEF(sin(40*x)*cos(30*y)+sqr(x)/4+2,-3,3,12,-3,3,12,1)", "  D(3,4,5)"},
        {"FLAECHEUV blau,1,Projekt", "  DEF(cos(u)*cos(v),sin(u)*cos(v),sin(v),0,360,16,-90,90,12)"},
    };
    std::mt19937_64 random(5);
    int solids = 0, turned = 0;
    for (const auto& protocol : protocols) {
        SCOPED_TRACE(protocol.back());
        InitialiseAll();
        ASSERT_TRUE(test::RunProtocolLines(protocol)) << model().ErrorText;
        Objektdaten* o = model().ObjectListTail;
        ASSERT_NE(o, nullptr);
        // Every closed one is asked, convex or not.
        o->convex = 0;
        o->modelled = 1;
        ++solids;
        ExpectSameInsidePoints(o);
        for (int round = 0; round < 2; ++round) turned += ExpectSameTurns(o, random);
    }
    EXPECT_EQ(solids, int(protocols.size()));
    EXPECT_GT(turned, 0);
}

// Bases of 60 edges a ten-thousandth long. Each once blocked the rays within
// 0.1 of its direction, so that every ray ran along one of them and neither
// search found a point; judged by the angle, both find the same one on every face.
TEST_F(OrientFacesEquivalenceTest, FacesOfShortEdgesFindTheirPoint) {
    for (const char* turn : {"  S(1,1,1)", "  D(10,20,30)"}) {
        SCOPED_TRACE(turn);
        InitialiseAll();
        ASSERT_TRUE(test::RunProtocolLines({"PR60G2 rot,1,Projekt", "  S(0.001,0.001,1)", turn})) << model().ErrorText;
        Objektdaten* o = model().ObjectListTail;
        ExpectSameInsidePoints(o);
        int i = 0;
        for (FaceNode* f : Walk(o->firstFace, o->lastFace)) {
            Vector3 found;
            EXPECT_TRUE(PointInsideFace(o, f, found)) << "face " << i++;
        }
    }
}

// A face of 100001 edges, each 6e-4 long, in a plane across (1, 1, 1), where
// an edge blocks the rays within 1.7e-5 of its direction: their directions lie
// closer together than that, so every ray still runs along one of them. The
// search gives up at once, where the plain one would try beside every edge,
// each try a walk of every ray over all of them.
TEST_F(OrientFacesEquivalenceTest, FaceWhereEveryRayRunsAlongAnEdge) {
    constexpr int Corners = 100001;
    const Extended pi = 3.14159265358979323846L;
    const Vector3 u{1 / std::sqrt(2.0L), -1 / std::sqrt(2.0L), 0};
    const Vector3 v{1 / std::sqrt(6.0L), 1 / std::sqrt(6.0L), -2 / std::sqrt(6.0L)};
    Objektdaten* o = NewObject();
    FaceNode* face = AddFace(o, {1 / std::sqrt(3.0L), 1 / std::sqrt(3.0L), 1 / std::sqrt(3.0L)}, 0);
    std::vector<PointNode*> corners;
    for (int k = 0; k < Corners; ++k) {
        const Vector3 p = (10 * cosl(2 * pi * k / Corners)) * u + (10 * sinl(2 * pi * k / Corners)) * v;
        corners.push_back(AddPoint(o, p.x, p.y, p.z));
    }
    for (int k = 0; k < Corners; ++k) AddEdge(o, corners[k], corners[(k + 1) % Corners], face);
    Vector3 found{7, 7, 7};
    EXPECT_FALSE(PointInsideFace(o, face, found));
}

// Many objects at once, as the exports turn them, and a plane that every ray
// of the sequence runs along: a face with no normal.
TEST_F(OrientFacesEquivalenceTest, EveryObjectAndAFaceWithoutNormal) {
    InitialiseAll();
    ASSERT_TRUE(test::RunProtocolLines({"STUFE rot,1,Projekt", "DREHFLAECHE gelb,1,Projekt",
                                        "  DEF(2+sin(t),0,t/60,0,360,20,12)", "TORUS rot,1,Projekt",
                                        "  DEF(1,12,3,270,5)"}))
        << model().ErrorText;
    std::vector<std::vector<Plane>> start;
    for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) {
        o->convex = 0;
        o->modelled = 1;
        start.push_back(Planes(o));
    }
    model().ObjectListHead->firstFace->next->plane = Plane{};
    start[0] = Planes(model().ObjectListHead);
    reference::PlainOrientFacesOutward(nullptr);
    std::vector<std::vector<Plane>> expected;
    for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) expected.push_back(Planes(o));
    const std::string expectedError = model().ErrorText;
    EXPECT_EQ(expectedError, MessageText(233));
    size_t k = 0;
    for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) SetPlanes(o, start[k++]);
    model().ErrorText.clear();
    EXPECT_EQ(OrientFacesOutward(nullptr), expectedError.empty());
    EXPECT_TRUE(model().ErrorText.empty());
    k = 0;
    for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) {
        const std::vector<Plane> found = Planes(o);
        for (size_t i = 0; i < found.size(); ++i)
            EXPECT_TRUE(SamePoint(found[i].normal, expected[k][i].normal) && SameBits(found[i].d, expected[k][i].d))
                << "object " << k << " face " << i;
        ++k;
    }
}

}  // namespace
}  // namespace kiv
