// Distances and angles of the measuring commands against closed forms, and
// their texts byte for byte in English with the values left for copying.

#include "commands/measurement_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "commands/info_values.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class MeasurementTextsTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The expected texts below are the English ones, so the language is set before any of them
        // is made.
        prefs().CurrentLanguage = 0;
    }
    // The tolerance is relative above 1 and absolute below it: an expected 90 allows 9e-8, an
    // expected 0 still allows 1e-9. Without the lower bound of 1, the checks against 0 would
    // demand an exact result.
    static void ExpectRelative(Extended value, Extended expected) {
        EXPECT_LE(std::abs(value - expected), 1e-9L * std::max<Extended>(1, std::abs(expected)))
            << static_cast<double>(value) << " vs " << static_cast<double>(expected);
    }
    // A system turned a quarter about z and moved to (1, 0, 0).
    static void ActivateTurnedSystem() {
        // The axes are given in world coordinates, so a point is converted by subtracting the
        // origin and taking the dot product with each axis. The system is appended to the model's
        // list as well as made active.
        BKSliste* system = NewNode<BKSliste>();
        system->name = "BKS1";
        system->origin = {1, 0, 0};
        system->xAxis = {0, 1, 0};
        system->yAxis = {-1, 0, 0};
        system->zAxis = {0, 0, 1};
        Append(system, model().UserSystemsHead, model().UserSystemsTail);
        model().ActiveUserSystem = system;
    }
};

TEST_F(MeasurementTextsTest, PointLineDistanceGivesFootAndDistance) {
    Vector3 foot;
    const std::string text = DistancePointLineText({1, 2, 3}, {0, 0, 0}, {1, 1, 1}, foot);
    // The foot is t * (1,1,1) with t = (1 + 2 + 3) / 3 = 2. From (1,2,3) to (2,2,2) the distance
    // is sqrt(1 + 0 + 1) = 1.414.
    EXPECT_EQ(text, "$WKS:\nFoot:  2.0/ 2.0/ 2.0\nDistance:  1.414");
    EXPECT_EQ(InfoValueKind(), InfoFootDistance);
    // The first three values hold the foot and the fourth the distance, in full precision and not
    // as rounded for the text.
    ExpectRelative(InfoValues()[3], std::sqrt(2.0L));
    for (int i = 0; i < 3; ++i) ExpectRelative(InfoValues()[static_cast<size_t>(i)], 2);
    // Two equal points give no direction and so no line; the empty text reports that.
    EXPECT_EQ(DistancePointLineText({1, 2, 3}, {1, 1, 1}, {1, 1, 1}, foot), "");
}

TEST_F(MeasurementTextsTest, PointPlaneDistanceUsesTheTrueDistanceForAnUnnormalisedPlane) {
    Vector3 foot;
    const Plane twoX = {{2, 0, 0}, 4};  // x = 2
    // The value 2 * 5 - 4 = 6 must still be divided by the normal's length 2. Leaving that out
    // would show a distance of 6 instead of 3.
    EXPECT_EQ(DistancePointPlaneText({5, 1, 1}, twoX, foot), "$WKS:\nFoot:  2.0/ 1.0/ 1.0\nDistance:  3.0");
    ExpectRelative(InfoValues()[3], 3);
    // A tilted plane: distance |n·p - d| / |n|.
    const Plane tilted = {{1, 2, 2}, 3};
    DistancePointPlaneText({4, -1, 7}, tilted, foot);
    // The normal (1,2,2) has length 3, so the expected distance is 13 / 3. The text is ignored
    // here, as only the stored values matter.
    ExpectRelative(InfoValues()[3], std::abs(4 - 2 + 14 - 3) / 3.0L);
    // The foot must satisfy the plane's own equation, normal · foot = d, with d = 3.
    ExpectRelative(VecDot(foot, tilted.normal), 3);
}

TEST_F(MeasurementTextsTest, SkewLinesGiveTheirCommonPerpendicular) {
    // A fixed seed repeats the same point sets at each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-5, 5);
    const auto point = [&] { return Vector3{coordinate(random), coordinate(random), coordinate(random)}; };
    for (int i = 0; i < 20; ++i) {
        const Vector3 a = point(), b = point(), c = point(), d = point();
        const Vector3 n = Cross(b - a, d - c);
        // The closed form projects a vector between the two lines onto their common normal. It
        // needs lines that are not parallel, since n would be zero otherwise.
        const Extended expected = std::abs(VecDot(c - a, n)) / VecLength(n);
        Vector3 f1, f2;
        bool perpendicular = false;
        DistanceLineLineText(a, b, c, d, f1, f2, perpendicular);
        // The flag starts as false, so a true value must come from the call. The test stops here
        // if it is missing, because the distance and feet checked below belong to the
        // perpendicular case.
        ASSERT_TRUE(perpendicular);
        EXPECT_EQ(InfoValueKind(), InfoDistance);
        ExpectRelative(InfoValues()[0], expected);
        // The feet are checked by what defines them: the vector from one to the other is at right
        // angles to both lines.
        ExpectRelative(VecDot(f2 - f1, b - a), 0);
        ExpectRelative(VecDot(f2 - f1, d - c), 0);
    }
}

TEST_F(MeasurementTextsTest, LineLineTextsForSkewParallelIdenticalAndCrossingLines) {
    struct Case {
        const char* name;
        Vector3 a, b, c, d;
        std::string text;
        uint8_t kind;
    };
    // The points only span the lines and do not bound them: in the skew case the second foot
    // (0,0,2) lies outside the stretch from (0,1,2) to (0,2,2). The order matters too. The
    // parallel case leaves a distance behind, so the identical case passes only if the old kind is
    // cleared.
    const std::vector<Case> cases = {
        {"skew", {0, 0, 0}, {1, 0, 0}, {0, 1, 2}, {0, 2, 2},
         "$WKS:\nFoot 1:  0.0/ 0.0/ 0.0\nFoot 2:  0.0/ 0.0/ 2.0\nDistance:  2.0", InfoDistance},
        {"parallel 2 apart", {0, 0, 0}, {1, 0, 0}, {5, 2, 0}, {7, 2, 0},
         "$g1 is parallel to g2. (247)\nDistance:  2.0", InfoDistance},
        {"identical", {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {5, 0, 0}, "$g1 and g2 are (nearly) identical. (246)",
         InfoNone},
        {"crossing", {0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0},
         "(245) g1 and g2 have (nearly) a point\nof intersection:  1.0/ 1.0/ 0.0", InfoNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 f1, f2;
        bool perpendicular = false;
        EXPECT_EQ(DistanceLineLineText(c.a, c.b, c.c, c.d, f1, f2, perpendicular), c.text);
        EXPECT_EQ(InfoValueKind(), c.kind);
    }
    EXPECT_EQ(InfoCopyText(InfoValueKind(), 0), "");  // the crossing left nothing to copy
}

TEST_F(MeasurementTextsTest, AUserSystemShowsItsCoordinatesFirstAndKeepsTheWorldValues) {
    ActivateTurnedSystem();
    Vector3 foot;
    // The text gives the result twice, first in the active system and then in the world. The
    // distance is the same in both, as the system is only turned and moved.
    const std::string text = DistancePointLineText({1, 2, 3}, {0, 0, 0}, {1, 1, 1}, foot);
    // The world foot (2, 2, 2) is (2, -1, 2) in the turned system.
    EXPECT_EQ(text, "$BKS1:\nFoot:  2.0/ -1.0/ 2.0\nDistance:  1.414\n\nWKS:\nFoot:  2.0/ 2.0/ 2.0\nDistance:  1.414");
    // The first coordinate is 2 in both systems and decides nothing; the second does, being 2 in
    // the world and -1 in the turned system.
    ExpectRelative(InfoValues()[0], 2);
    ExpectRelative(InfoValues()[1], 2);
}

TEST_F(MeasurementTextsTest, AnglesAreShownWithThreeDecimals) {
    // Three decimals are the most shown: trailing zeros are dropped down to one, so 90 appears as
    // 90.0 while 70.5288 appears as 70.529.
    EXPECT_EQ(AngleText(90), "$ Angle:  90.0");
    EXPECT_EQ(InfoValueKind(), InfoAngle);
    // The dihedral angle of a regular tetrahedron at the edge of two faces,
    // their planes facing outwards as a solid's faces do.
    const Vector3 p[4] = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
    // The plane is turned round if the fourth corner lies on the side its normal points to.
    // Negating both the normal and d keeps the same points in the plane and only swaps its sides.
    const auto outward = [](const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& inner) {
        Plane e;
        int32_t failed = 0;
        PlaneThroughPoints(a, b, c, e, failed);
        if (VecDot(e.normal, inner) > e.d) e = {-e.normal, -e.d};
        return e;
    };
    const Plane e1 = outward(p[0], p[1], p[2], p[3]), e2 = outward(p[0], p[1], p[3], p[2]);
    const Extended angle = AngleBetweenPlanes(e1, e2);
    // The outward normals enclose acos(-1/3) = 109.471 degrees, and the angle inside the solid is
    // the supplement, 70.529. Planes facing the other way on one side only would therefore change
    // what is expected here.
    ExpectRelative(angle, std::acos(1.0L / 3) * RadToDeg);
    EXPECT_EQ(AngleText(angle), "$ Angle:  70.529");
    // The second normal has length 3, so the right angle must not depend on unit normals.
    ExpectRelative(AngleBetweenPlanes({{1, 0, 0}, 0}, {{0, 0, 3}, 1}), 90);
}

}  // namespace
}  // namespace kiv
