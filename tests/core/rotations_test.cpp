/*
 * Checks turning a point about an axis and mirroring it in a plane or a line against results
 * reached another way. Random points are compared with Rodrigues' formula and with properties a
 * true result must have, such as an unchanged distance to the axis. Fixed cases with small numbers
 * pin down the sense of rotation, the treatment of unusual angles and the refusal of degenerate
 * input. A flag or return value of 0 means the input was accepted, 1 that it was refused and the
 * point left as it was.
 */
#include "core/rotations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "support/random_vectors.h"

namespace kiv {
namespace {

using test::Dot;
using test::ExpectNear;
using test::Norm;

using Random = test::RandomNumbers<424242>;

// Rodrigues' formula about the axis through A along k.
Vector3 Rodrigues(const Vector3& a, const Vector3& b, const Vector3& p, Extended degrees) {
    const Vector3 k = 1 / Norm(b - a) * (b - a), v = p - a;
    const Extended th = degrees * 3.141592653589793238462643383279502884L / 180;
    const Vector3 turned = std::cos(th) * v + std::sin(th) * Cross(k, v) + Dot(k, v) * (1 - std::cos(th)) * k;
    return a + turned;
}

// The routine turns the coordinates in place, so p is taken by value and the caller's point
// survives for comparison. The angle stands between x and y in the argument list.
Vector3 Rotated(const Vector3& a, const Vector3& b, Vector3 p, Extended angle, int32_t& flag) {
    RotatePointAboutAxis(a, b, p.x, angle, p.y, p.z, flag);
    return p;
}

TEST(RotatePointAboutAxis, AgainstRodrigues) {
    Random rnd;
    for (int i = 0; i < 100; ++i) {
        const Vector3 a = rnd.point(), b = rnd.point(), p = rnd.point();
        const Extended angle = rnd(-1000, 1000);
        int32_t flag = -1;
        const Vector3 q = Rotated(a, b, p, angle, flag);
        ASSERT_EQ(flag, 0);
        ExpectNear(q, Rodrigues(a, b, p, angle), 1e-9);
        // k is not normalised: both cross products are the distance to the axis times the same
        // axis length.
        const Vector3 k = b - a;
        EXPECT_NEAR(double(Norm(Cross(q - a, k))), double(Norm(Cross(p - a, k))), 1e-9)
            << "distance to the axis";
    }
}

TEST(RotatePointAboutAxis, RightHandedAboutBMinusA) {
    int32_t flag = -1;
    ExpectNear(Rotated({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 90, flag), {0, 1, 0}, 1e-15);
    ExpectNear(Rotated({0, 0, 1}, {0, 0, 0}, {1, 0, 0}, 90, flag), {0, -1, 0}, 1e-15);
}

TEST(RotatePointAboutAxis, Angles) {
    const Vector3 a{0, 0, 0}, b{0, 0, 2}, p{1, 0, 5};
    struct Case { Extended angle; Vector3 out; };
    // Whole turns drop out: 540 acts as 180 and 450 as 90. An angle of 1e-6 degrees would move p
    // by about 1.7e-8, far above the tolerance of 1e-12, so expecting p itself means such an angle
    // counts as none.
    const Case cases[] = {
        {540, {-1, 0, 5}},       {-180, {-1, 0, 5}},      {180, {-1, 0, 5}},
        {1e-6L, p},              {720, p},                {-360, p},
        {450, {0, 1, 5}},        {-270, {0, 1, 5}},       {-90, {0, -1, 5}},
        {360.000001L, p},        {1e30L, Rodrigues(a, b, p, fmodl(1e30L, 360))},
        {std::numeric_limits<Extended>::infinity(), p},
    };
    for (const Case& c : cases) {
        int32_t flag = -1;
        ExpectNear(Rotated(a, b, p, c.angle, flag), c.out, 1e-12);
        EXPECT_EQ(flag, 0) << double(c.angle);
    }
}

TEST(RotatePointAboutAxis, DegenerateAxisAndPointOnAxis) {
    int32_t flag = -1;
    // The tolerance of 0 demands an untouched point. An axis 5e-6 long is refused, while a point
    // 5e-6 off a good axis merely stays put with flag 0.
    ExpectNear(Rotated({1, 1, 1}, {1, 1, 1 + 5e-6L}, {3, 0, 0}, 90, flag), {3, 0, 0}, 0);
    EXPECT_EQ(flag, 1);
    ExpectNear(Rotated({0, 0, 0}, {0, 0, 1}, {5e-6L, 0, 3}, 90, flag), {5e-6L, 0, 3}, 0);
    EXPECT_EQ(flag, 0);
    // A short axis is still an axis.
    ExpectNear(Rotated({0, 0, 0}, {0, 0, 2e-5L}, {1, 0, 0}, 90, flag), {0, 1, 0}, 1e-15);
    EXPECT_EQ(flag, 0);
}

TEST(Reflections, TwiceIsTheIdentity) {
    Random rnd;
    for (int i = 0; i < 50; ++i) {
        const Vector3 p = rnd.point(), n = rnd.point();
        const Plane e{n, rnd()};
        Vector3 q = p;
        ASSERT_EQ(ReflectPointInPlane(e, q.x, q.y, q.z), 0);
        // The midpoint of point and image must lie on the plane, and their difference must run
        // along the normal.
        const Vector3 mid = 0.5L * (p + q);
        EXPECT_NEAR(double(Dot(n, mid) - e.d), 0, 1e-9);
        EXPECT_NEAR(double(Norm(Cross(q - p, n))), 0, 1e-9);
        ASSERT_EQ(ReflectPointInPlane(e, q.x, q.y, q.z), 0);
        ExpectNear(q, p, 1e-9);

        const Vector3 a = rnd.point(), b = rnd.point();
        Vector3 r;
        ASSERT_EQ(ReflectPointInLine(p, a, b, r), 0);
        int32_t flag = -1;
        // Mirroring in a line is the same as half a turn about it.
        ExpectNear(r, Rotated(a, b, p, 180, flag), 1e-9);
        // Here r is input and output at once, so the result must not depend on coordinates already
        // overwritten.
        ASSERT_EQ(ReflectPointInLine(r, a, b, r), 0);
        ExpectNear(r, p, 1e-9);
    }
}

TEST(Reflections, Degenerate) {
    Extended x = 1, y = 2, z = 3;
    EXPECT_EQ(ReflectPointInPlane({{0, 0, 0}, 1}, x, y, z), 1);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(z, 3);
    // A short normal still names a plane: z = 1 here.
    EXPECT_EQ(ReflectPointInPlane({{0, 0, 5e-4L}, 5e-4L}, x, y, z), 0);
    // The refused call left z at 3, so mirroring at z = 1 gives 2 * 1 - 3 = -1.
    EXPECT_NEAR(double(z), -1, 1e-12);
    EXPECT_NEAR(double(x), 1, 1e-15);
    Vector3 r{7, 7, 7};
    EXPECT_EQ(ReflectPointInLine({1, 2, 3}, {0, 0, 0}, {0, 0, 0}, r), 1);
    ExpectNear(r, {7, 7, 7}, 0);
}

}  // namespace
}  // namespace kiv
