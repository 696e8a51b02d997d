// Point in solid: an L-shaped prism, whose notch a convexity test would miss, a
// catalogue cube and torus, the box rejection, and the indexed form against the
// walk over every face.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/model_bounds.h"
#include "core/model_state.h"
#include "protocol/point_in_solid.h"
#include "protocol/store_fixture.h"
#include "support/protocol_lines.h"
#include "support/random_vectors.h"

namespace kiv::test {
namespace {

struct Case {
    Vector3 p;
    int expected;
};

class PointInSolidTest : public StoreTest {
protected:
    static Objektdaten* BuildL() {
        Objektdaten* l = BuildPrism({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 0, 1);
        UpdateObjectBounds(l);
        return l;
    }
    static Objektdaten* Build(const std::vector<std::string>& lines) {
        EXPECT_TRUE(RunProtocolLines(lines)) << lines[0] << ": " << model().ErrorText;
        return model().ObjectListTail;
    }
    static void Expect(Objektdaten* solid, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << double(c.p.x) << " " << double(c.p.y) << " " << double(c.p.z));
            EXPECT_EQ(PointInSolid(solid, c.p), c.expected);
        }
    }
};

TEST_F(PointInSolidTest, TellsInsideOutsideAndSurfaceOfANonConvexSolid) {
    Objektdaten* l = BuildL();
    ASSERT_FALSE(l->convex);
    Expect(l, {
                  {{0.5L, 1.5L, 0.5L}, 1},   {{1.5L, 0.5L, 0.5L}, 1},   {{0.5L, 0.5L, 0.5L}, 1},
                  {{1.5L, 1.5L, 0.5L}, -1},  // in the notch
                  {{3, 3, 3}, -1},           {{0.5L, 0.5L, -0.2L}, -1}, {{0.5L, 0.5L, 0}, 0},
                  {{1, 1.5L, 0.5L}, 0},      {{2, 0.5L, 0.25L}, 0},     {{1, 1, 0.5L}, 0},  // the inner edge
                  {{1.5L, 1.5L, 0}, -1},  // in the bottom's plane, in the notch
                  {{1.5L, 1.5L, 1}, -1},  // in the top's plane, in the notch
              });
}

// The cube of side 4 about the origin is built convex, its normals outwards.
TEST_F(PointInSolidTest, AConvexSolidIsAskedForThePlaneSides) {
    Objektdaten* cube = Build({"W rot,1,Projekt", "  S(4,4,4)"});
    ASSERT_TRUE(cube->convex);
    const Extended hair = Epsilon / 1000, beyond = Epsilon / 50;
    Expect(cube, {
                     {{0, 0, 0}, 1},
                     {{1.9L, -1.9L, 1.9L}, 1},
                     {{2, 0.3L, -1}, 0},
                     {{2, 2, 2}, 0},
                     {{-2 - hair, 1, 1}, 0},  // within the plane tolerance
                     {{1, 2 - hair, 0}, 0},
                     {{0, 0, 2 + beyond}, -1},
                     {{-1, -2 - beyond, 1}, -1},
                     {{0, 0, 2 - beyond}, 1},
                     {{5, 0, 0}, -1},
                 });
}

// The stored box decides before any face is asked: a box shrunk below the
// solid makes a point inside the solid outside, except for a single face.
TEST_F(PointInSolidTest, TheStoredBoxRejectsOnlyObjectsOfMoreThanOneFace) {
    Objektdaten* l = BuildL();
    Objektdaten* square = BuildSquare();
    UpdateObjectBounds(square);
    ASSERT_EQ(PointInSolid(l, {0.5L, 1.5L, 0.5L}), 1);
    ASSERT_EQ(PointInSolid(square, {0.5L, 0.5L, 0}), 0);
    for (Objektdaten* object : {l, square}) object->xMax = object->yMax = 0.25L;
    EXPECT_EQ(PointInSolid(l, {0.5L, 1.5L, 0.5L}), -1);
    EXPECT_EQ(PointInSolid(l, {0.25L + Epsilon / 2, 0.25L, 0.5L}), 1);  // within Epsilon of the box
    EXPECT_EQ(PointInSolid(square, {0.5L, 0.5L, 0}), 0);
}

TEST_F(PointInSolidTest, NoSolidIsUndecided) {
    EXPECT_EQ(PointInSolid(nullptr, {0, 0, 0}), -2);
    EXPECT_EQ(PointInSolid(BuildSegment(), {0, 0, 0}), -2);
}

// Random points, corners, edge midpoints and points a hair off the surface.
std::vector<Vector3> ProbePoints(Objektdaten* solid, int count) {
    RandomNumbers<2602> random;
    std::vector<Vector3> points;
    const Vector3 low{solid->xMin - 0.5L, solid->yMin - 0.5L, solid->zMin - 0.5L};
    const Vector3 size{solid->xMax - solid->xMin + 1, solid->yMax - solid->yMin + 1, solid->zMax - solid->zMin + 1};
    for (int k = 0; k < count; ++k)
        points.push_back({low.x + random(0, 1) * size.x, low.y + random(0, 1) * size.y, low.z + random(0, 1) * size.z});
    for (const EdgeNode* e : Walk(solid->firstEdge, solid->lastEdge)) {
        const Vector3 a = e->startPoint->position, b = e->endPoint->position;
        points.push_back(a);
        points.push_back(0.5L * (a + b));
        points.push_back(0.5L * (a + b) + 1e-4L * random.unit());
    }
    return points;
}

TEST_F(PointInSolidTest, TheIndexAnswersAsTheWalk) {
    Objektdaten* torus = Build({"TORUS rot,1,Projekt", "  DEF(1,12,3,360,16)"});
    Objektdaten* l = BuildL();
    for (Objektdaten* solid : {torus, l}) {
        ASSERT_FALSE(solid->convex);
        FaceBoxIndex index;
        index.Build(solid->firstFace, solid->lastFace, Epsilon);
        int inside = 0, surface = 0;
        for (const Vector3& p : ProbePoints(solid, 1500)) {
            const int plain = PointInSolid(solid, p);
            ASSERT_EQ(PointInSolid(solid, p, index), plain)
                << double(p.x) << " " << double(p.y) << " " << double(p.z);
            inside += plain == 1;
            surface += plain == 0;
        }
        EXPECT_GT(inside, 100);  // the points reach every kind of answer
        EXPECT_GT(surface, 30);
    }
}

// Away from the faceted surface (its corners lie on the round torus, r 1 about
// a ring of radius 3 round z; the facets stray less than 0.12 from it), the
// answer is the round torus's.
TEST_F(PointInSolidTest, TheTorusAgreesWithItsEquation) {
    Objektdaten* torus = Build({"TORUS rot,1,Projekt", "  DEF(1,12,3,360,16)"});
    const auto ringDistance = [](const Vector3& p) {
        return std::hypot(std::hypot(double(p.x), double(p.y)) - 3, double(p.z));
    };
    for (const PointNode* p : Walk(torus->firstPoint, torus->lastPoint))
        ASSERT_NEAR(ringDistance(p->position), 1, 1e-9);
    FaceBoxIndex index;
    index.Build(torus->firstFace, torus->lastFace, Epsilon);
    int checked = 0;
    for (const Vector3& p : ProbePoints(torus, 1500)) {
        const double d = ringDistance(p);
        if (std::fabs(d - 1) < 0.15) continue;  // where facets and round surface part
        const int expected = d < 1 ? 1 : -1;
        EXPECT_EQ(PointInSolid(torus, p, index), expected) << double(p.x) << " " << double(p.y) << " " << double(p.z);
        ++checked;
    }
    EXPECT_GT(checked, 900);
}

}  // namespace
}  // namespace kiv::test
