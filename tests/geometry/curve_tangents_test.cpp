#include "geometry/curve_tangents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kiv {
namespace {



void ExpectNear(const Vector3& got, const Vector3& want, Extended tolerance, const std::string& what) {
    EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), static_cast<double>(tolerance)) << what;
    EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), static_cast<double>(tolerance)) << what;
    EXPECT_NEAR(static_cast<double>(got.z), static_cast<double>(want.z), static_cast<double>(tolerance)) << what;
}

// A circle in a tilted plane away from the origin: C + r (cos θ u + sin θ v).
struct Circle {
    Vector3 centre{1.5L, -2, 0.75L};
    Vector3 u = Unit({1, 1, 0});
    Vector3 v = Unit({-1, 1, 2});  // perpendicular to u
    Extended r = 3.25L;

    Vector3 At(Extended degrees) const {
        const Extended a = degrees * DegToRad;
        return centre + (r * cosl(a) * u + r * sinl(a) * v);
    }
    // The unit direction of increasing θ.
    Vector3 Forward(Extended degrees) const {
        const Extended a = degrees * DegToRad;
        return -sinl(a) * u + cosl(a) * v;
    }
};

TEST(TangentAtFirstOfThreePointsTest, OnACircleItIsTheCirclesTangentInTheWayFromP2ThroughP1) {
    const Circle circle;
    struct Row {
        Extended p1, p2, p3;  // angles in degrees
        int sense;            // +1 when the run P2, P1, P3 goes the way of increasing θ
    };
    const Row rows[] = {
        {0, -20, 30, +1},    // P1 between its neighbours, as along a curve
        {0, 30, -20, -1},    // the same points taken the other way round
        {0, 30, 60, -1},     // P1 at an end: the run P2, P1, P3 turns back past P1
        {0, 60, 30, +1},
        {100, 250, 170, +1},
        {45, 44, 46, +1},    // close neighbours, a flat triangle
    };
    for (const Row& row : rows) {
        const std::string what = std::to_string(static_cast<double>(row.p1)) + "," +
                                 std::to_string(static_cast<double>(row.p2)) + "," +
                                 std::to_string(static_cast<double>(row.p3));
        uint8_t ok = 0;
        Extended radius = 0;
        Vector3 tangent;
        TangentAtFirstOfThreePoints(circle.At(row.p1), circle.At(row.p2), circle.At(row.p3), ok, radius, tangent);
        EXPECT_EQ(ok, 1) << what;
        EXPECT_NEAR(static_cast<double>(radius), static_cast<double>(circle.r), 1e-9) << what;
        ExpectNear(tangent, row.sense * circle.Forward(row.p1), 1e-9L, what);
    }
}

TEST(TangentAtFirstOfThreePointsTest, CollinearPointsGiveTheChordFromP1ToP3) {
    struct Row {
        Vector3 p1, p2, p3;
    };
    const Row rows[] = {
        {{1, 1, 1}, {0, 0, 0}, {3, 3, 3}},        // P1 between the others
        {{0, 0, 0}, {1, 2, 3}, {2, 4, 6}},        // P1 at an end
        {{2, 0, 5}, {2, 0, 5}, {2, 0, -1}},       // P2 on P1: no plane either
        {{0, 0, 0}, {4, 0, 0}, {1, 1e-13L, 0}},   // off the line by far less than the tolerance
    };
    for (const Row& row : rows) {
        uint8_t ok = 0;
        Extended radius = -1;
        Vector3 tangent;
        TangentAtFirstOfThreePoints(row.p1, row.p2, row.p3, ok, radius, tangent);
        const Vector3 chord = {row.p3.x - row.p1.x, row.p3.y - row.p1.y, row.p3.z - row.p1.z};
        EXPECT_EQ(ok, 1);
        EXPECT_NEAR(static_cast<double>(radius), static_cast<double>(VecLength(chord)), 1e-15);
        ExpectNear(tangent, Unit(chord), 1e-12L, "collinear");
    }
}

TEST(TangentAtFirstOfThreePointsTest, CoincidentFirstAndThirdPointsGiveNoDirection) {
    uint8_t ok = 1;
    Extended radius = -1;
    Vector3 tangent{7, 7, 7};
    TangentAtFirstOfThreePoints({1, 2, 3}, {4, 5, 6}, {1, 2, 3}, ok, radius, tangent);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(radius, 0);
    EXPECT_EQ(tangent.x, 0);
    EXPECT_EQ(tangent.y, 0);
    EXPECT_EQ(tangent.z, 0);
}

}  // namespace
}  // namespace kiv
