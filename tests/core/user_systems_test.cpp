// User coordinate systems and motion texts. The motion between two point
// triples is checked by running its DG and T lines through the transformation
// lines and comparing with a map built here from orthonormal frames.

#include "core/user_systems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "protocol/transform_lines.h"
#include "support/model_fixture.h"
#include "support/random_vectors.h"

namespace kiv {
namespace {

using test::Dot;

Vector3 Normalised(const Vector3& v) { return (1 / std::sqrt(Dot(v, v))) * v; }

void ExpectNear(const Vector3& actual, const Vector3& expected, double tol, const std::string& what = "") {
    EXPECT_NEAR(double(actual.x), double(expected.x), tol) << what;
    EXPECT_NEAR(double(actual.y), double(expected.y), tol) << what;
    EXPECT_NEAR(double(actual.z), double(expected.z), tol) << what;
}

std::string Joined(int decimals, const std::vector<Extended>& numbers) {
    std::string text;
    for (Extended x : numbers) text += (text.empty() ? "" : ",") + FormatNumber(decimals, x);
    return text;
}

using Random = test::RandomNumbers<19>;

class UserSystemsTest : public test::ModelTest {
protected:
    // Makes the system of origin u, x-axis point x and xy-plane point y the active one.
    BKSliste* Activate(const Vector3& u, const Vector3& x, const Vector3& y) {
        BKSliste* s = NewNode<BKSliste>();
        Append(s, model().UserSystemsHead, model().UserSystemsTail);
        s->origin = u;
        int32_t flag = 1;
        std::string error;
        UserAxesFromPoints(u, x, y, s->xAxis, s->yAxis, s->zAxis, flag, error);
        EXPECT_EQ(flag, 0);
        model().ActiveUserSystem = s;
        return s;
    }
};

// ---------------------------------------------------------------- systems

TEST_F(UserSystemsTest, AxesAreOrthonormalRightHandedAndFollowThePoints) {
    Random random;
    for (int i = 0; i < 50; ++i) {
        const Vector3 u = random.point(), x = random.point(), y = random.point();
        Vector3 ax, ay, az;
        int32_t flag = 1;
        std::string error = "old";
        UserAxesFromPoints(u, x, y, ax, ay, az, flag, error);
        ASSERT_EQ(flag, 0);
        EXPECT_EQ(error, "");
        ExpectNear(ax, Normalised(x - u), 1e-15, "x axis towards X");
        for (const Vector3& a : {ax, ay, az}) EXPECT_NEAR(double(Dot(a, a)), 1.0, 1e-15);
        EXPECT_NEAR(double(Dot(ax, ay)), 0.0, 1e-15);
        ExpectNear(Cross(ax, ay), az, 1e-15, "right-handed");
        // Y lies in the xy-plane, on the side of the positive y axis.
        EXPECT_NEAR(double(Dot(y - u, az)), 0.0, 1e-13);
        EXPECT_GT(Dot(y - u, ay), 0);
    }
}

TEST_F(UserSystemsTest, KnownSystemConvertsBothWays) {
    // x axis along world y, y axis along world x, z axis along world -z.
    Activate({1, 2, 3}, {1, 4, 3}, {6, 3, 3});
    Vector3 q;
    WorldToUserCoords({4, 6, -2}, q);
    ExpectNear(q, {4, 3, 5}, 1e-15);
    UserToWorldCoords({4, 3, 5}, q);
    ExpectNear(q, {4, 6, -2}, 1e-15);
    // Directions ignore the origin.
    WorldToUserVector({0, 0, 1}, q);
    ExpectNear(q, {0, 0, -1}, 1e-15);
    UserToWorldVector({1, 0, 0}, q);
    ExpectNear(q, {0, 1, 0}, 1e-15);
}

TEST_F(UserSystemsTest, WorldUserWorldRoundTrip) {
    Random random;
    Activate(random.point(), random.point(), random.point());
    for (int i = 0; i < 100; ++i) {
        const Vector3 p = random.point();
        Vector3 user, back, userVector;
        WorldToUserCoords(p, user);
        UserToWorldCoords(user, back);
        ExpectNear(back, p, 1e-14);
        // Distances from the origin are kept: the map is rigid.
        EXPECT_NEAR(double(Dot(user, user)),
                    double(Dot(p - model().ActiveUserSystem->origin, p - model().ActiveUserSystem->origin)),
                    1e-12);
        WorldToUserVector(p, userVector);
        UserToWorldVector(userVector, back);
        ExpectNear(back, p, 1e-14);
    }
}

TEST_F(UserSystemsTest, WithoutActiveSystemPointsStayAsTheyAre) {
    Vector3 q;
    WorldToUserCoords({1, 2, 3}, q);
    ExpectNear(q, {1, 2, 3}, 0);
    UserToWorldVector({4, 5, 6}, q);
    ExpectNear(q, {4, 5, 6}, 0);
    Plane e{{1, 1, 1}, 9};
    UserCoordinatePlane(0, e);
    EXPECT_EQ(e.d, 9);
}

TEST_F(UserSystemsTest, CoordinatePlanesOfTheActiveSystem) {
    const BKSliste* s = Activate({1, 2, 3}, {1, 4, 3}, {6, 3, 3});
    struct Case { int kind; Vector3 normal; Extended d; };
    for (const Case& c : {Case{0, {0, 0, -1}, -3}, Case{1, {0, 1, 0}, 2}, Case{2, {1, 0, 0}, 1}}) {
        Plane e;
        UserCoordinatePlane(c.kind, e);
        ExpectNear(e.normal, c.normal, 1e-15, "kind " + std::to_string(c.kind));
        EXPECT_NEAR(double(e.d), double(c.d), 1e-15);
        EXPECT_NEAR(double(Dot(e.normal, s->origin) - e.d), 0.0, 1e-15);
    }
    for (int kind : {3, 5, -1}) {
        Plane e{{1, 1, 1}, 9};
        UserCoordinatePlane(kind, e);
        ExpectNear(e.normal, {1, 1, 1}, 0);
        EXPECT_EQ(e.d, 9);
    }
}

TEST_F(UserSystemsTest, PointsWithoutPlaneGiveMessage179AndKeepTheAxes) {
    const Vector3 u{1, 1, 1};
    for (const auto& [x, y] : std::vector<std::pair<Vector3, Vector3>>{
             {{3, 3, 3}, {2, 2, 2}},   // X on the line UY
             {{1, 1, 1}, {2, 0, 0}},   // X = U
             {{2, 0, 0}, {1, 1, 1}},   // Y = U
             {{2, 0, 0}, {2, 0, 0}},   // X = Y
             {{1, 1, 1}, {1, 1, 1}}}) {
        Vector3 ax{7, 7, 7}, ay{7, 7, 7}, az{7, 7, 7};
        int32_t flag = 0;
        std::string error;
        UserAxesFromPoints(u, x, y, ax, ay, az, flag, error);
        EXPECT_EQ(flag, 1);
        EXPECT_EQ(error, MessageText(179));
        for (const Vector3& a : {ax, ay, az}) ExpectNear(a, {7, 7, 7}, 0);
    }
}

// ---------------------------------------------------------------- translation

TEST_F(UserSystemsTest, TranslationVectorText) {
    std::string text = "old", error = "old";
    int32_t flag = 7;
    TranslationVectorText({1, 2, 3}, {2.5L, 2, -1}, text, flag, error);
    EXPECT_EQ(text, " 1.50, 0.0, -4.0");
    EXPECT_EQ(text, Joined(NumberDecimals, {1.5L, 0, -4}));
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(error, "");
    for (const Vector3& b : {Vector3{1, 2, 3}, Vector3{1, 2, 3 + 0.5e-5L}}) {
        TranslationVectorText({1, 2, 3}, b, text, flag, error);
        EXPECT_EQ(text, "");
        EXPECT_EQ(flag, 1);
        EXPECT_EQ(error, MessageText(175));
    }
}

// ---------------------------------------------------------------- motions

struct Motion {
    std::string translation, rotation, error;
    int32_t flag = -1;
};

Motion MotionOf(const Vector3 (&p)[3], const Vector3 (&q)[3]) {
    Motion m{"old", "old", "old", -1};
    MotionBetweenPointTriples(p[0], p[1], p[2], q[0], q[1], q[2], m.translation, m.rotation, m.flag, m.error);
    return m;
}

// The point moved by the DG and then the T line of the motion.
Vector3 Moved(const Motion& m, Vector3 point) {
    if (!m.rotation.empty()) {
        EXPECT_TRUE(ParseTransformationLine("  DG(" + m.rotation + ")", 7)) << model().ErrorText;
        TransformPoint(point.x, point.y, point.z);
    }
    if (!m.translation.empty()) {
        EXPECT_TRUE(ParseTransformationLine("  T(" + m.translation + ")", 3)) << model().ErrorText;
        TransformPoint(point.x, point.y, point.z);
    }
    return point;
}

// Where a rigid motion that takes P1 to Q1, P2 onto the ray Q1Q2 and P3 into the
// half-plane of Q3 must take the point: the orthonormal frames of both triples.
Vector3 Expected(const Vector3 (&p)[3], const Vector3 (&q)[3], const Vector3& point) {
    auto frame = [](const Vector3 (&t)[3], Vector3 (&f)[3]) {
        f[0] = Normalised(t[1] - t[0]);
        const Vector3 r = t[2] - t[0];
        f[1] = Normalised(r - Dot(r, f[0]) * f[0]);
        f[2] = Cross(f[0], f[1]);
    };
    Vector3 fp[3], fq[3];
    frame(p, fp);
    frame(q, fq);
    const Vector3 d = point - p[0];
    Vector3 image = q[0];
    for (int i = 0; i < 3; ++i) image = image + Dot(d, fp[i]) * fq[i];
    return image;
}

// A coordinate near 0 may have been snapped to 0 by the transformation.
void ExpectLandsOn(const Vector3& actual, const Vector3& expected, const std::string& what) {
    const Extended a[3] = {actual.x, actual.y, actual.z}, e[3] = {expected.x, expected.y, expected.z};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(double(a[i]), double(e[i]), std::fabs(double(e[i])) < 2e-5 ? 2e-5 : 1e-9)
            << what << " coordinate " << i;
}

void ExpectCarriesSourceOntoDestination(const Vector3 (&p)[3], const Vector3 (&q)[3], const std::string& what) {
    const Motion m = MotionOf(p, q);
    ASSERT_EQ(m.flag, 0) << what;
    EXPECT_EQ(m.error, "") << what;
    for (int i = 0; i < 3; ++i)
        ExpectLandsOn(Moved(m, p[i]), Expected(p, q, p[i]), what + ": point " + std::to_string(i + 1));
    // A point off the plane of the source goes along: the motion is no mirror.
    const Vector3 off = p[0] + Cross(p[1] - p[0], p[2] - p[0]);
    ExpectLandsOn(Moved(m, off), Expected(p, q, off), what + ": point off the plane");
    // The angle of the DG text lies in 0..180.
    if (!m.rotation.empty()) {
        Extended angle = -1;
        ASSERT_TRUE(TryParseNumber(m.rotation.substr(0, m.rotation.find(',')), angle));
        EXPECT_GT(angle, 0);
        EXPECT_LE(angle, 180);
    }
}

// p turned by degrees about the line through a along the unit vector k (Rodrigues).
Vector3 Turned(const Vector3& p, const Vector3& a, const Vector3& k, Extended degrees) {
    const Vector3 v = p - a;
    const Extended c = std::cos(degrees * Pi / 180), s = std::sin(degrees * Pi / 180);
    return a + (c * v + s * Cross(k, v) + Dot(k, v) * (1 - c) * k);
}

class MotionTest : public UserSystemsTest {};

TEST_F(MotionTest, IdenticalTriplesNeedNoMotion) {
    const Vector3 p[3] = {{1, 2, 3}, {4, -1, 0}, {0, 5, 2}};
    const Motion m = MotionOf(p, p);
    EXPECT_EQ(m.translation, "");
    EXPECT_EQ(m.rotation, "");
    EXPECT_EQ(m.flag, 0);
    EXPECT_EQ(m.error, "");
}

TEST_F(MotionTest, PureTranslationGivesOnlyTheTranslation) {
    const Vector3 t{1.25L, -2, 0};
    const Vector3 p[3] = {{1, 2, 3}, {4, -1, 0}, {0, 5, 2}};
    const Vector3 q[3] = {p[0] + t, p[1] + t, p[2] + t};
    const Motion m = MotionOf(p, q);
    EXPECT_EQ(m.translation, Joined(12, {1.25L, -2, 0}));
    EXPECT_EQ(m.rotation, "");
    EXPECT_EQ(m.flag, 0);
}

TEST_F(MotionTest, QuarterTurnsAboutZCarryTheirSenseInTheAxisOrder) {
    const Vector3 p[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const Vector3 left[3] = {{0, 0, 0}, {0, 1, 0}, {-1, 0, 0}};   // +90° about z
    const Vector3 right[3] = {{0, 0, 0}, {0, -1, 0}, {1, 0, 0}};  // -90° about z
    Motion m = MotionOf(p, left);
    EXPECT_EQ(m.translation, "");
    EXPECT_EQ(m.rotation, Joined(12, {90, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(m.flag, 0);
    m = MotionOf(p, right);
    EXPECT_EQ(m.translation, "");
    EXPECT_EQ(m.rotation, Joined(12, {90, 0, 0, 0, 0, 0, -1}));
}

TEST_F(MotionTest, KnownTurnAndShiftAwayFromTheOrigin) {
    const Vector3 p[3] = {{1, 1, 0}, {3, 1, 0}, {1, 4, 0}};
    const Vector3 q[3] = {{5, 5, 5}, {5, 5, 7}, {5, 2, 5}};  // x to z, y to -y
    ExpectCarriesSourceOntoDestination(p, q, "known");
    const Motion m = MotionOf(p, q);
    EXPECT_EQ(m.translation, Joined(12, {4, 4, 5}));
}

TEST_F(MotionTest, RandomTriplesLandOnTheirDestinations) {
    Random random;
    for (int i = 0; i < 200; ++i) {
        const Vector3 p[3] = {random.point(), random.point(), random.point()};
        const Vector3 q[3] = {random.point(), random.point(), random.point()};
        ExpectCarriesSourceOntoDestination(p, q, "random " + std::to_string(i));
    }
}

TEST_F(MotionTest, TurnsThatFixAPointOrFlipThePlane) {
    Random random;
    // Destinations made from the source by turns about axes through P1: along P1P2
    // (P2 stays on its ray), through the point above the middle of P1P2 on the
    // side of P3 (which the motion uses in place of P3), along P1P3, in the plane
    // (a half-turn flips the plane) and anywhere.
    for (int i = 0; i < 40; ++i) {
        const Vector3 p[3] = {random.point(), random.point(), random.point()};
        const Vector3 t = random.point();
        const Vector3 u = Normalised(p[1] - p[0]);
        const Vector3 r = p[2] - p[0];
        const Vector3 up = Normalised(r - Dot(r, u) * u);
        const Extended half = std::sqrt(Dot(p[1] - p[0], p[1] - p[0])) / 2;
        const Vector3 above = half * u + half * up;
        const std::vector<Vector3> axes = {u, Normalised(above), Normalised(r),
                                           Normalised(random() * u + random() * up),
                                           Normalised(random.point())};
        for (size_t a = 0; a < axes.size(); ++a) {
            for (Extended degrees : {180.0L, Extended(random(1, 179)), Extended(random(-179, -1))}) {
                Vector3 q[3];
                for (int k = 0; k < 3; ++k) q[k] = Turned(p[k], p[0], axes[a], degrees) + t;
                const std::string what = "turn " + std::to_string(i) + "/" + std::to_string(a);
                ExpectCarriesSourceOntoDestination(p, q, what + " by " + std::to_string(double(degrees)));
            }
        }
    }
}

TEST_F(MotionTest, TriplesWithoutPlaneStopWithTheirMessage) {
    const Vector3 good[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    struct Case {
        Vector3 p[3], q[3];
        int message;
    };
    const std::vector<Case> cases = {
        {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, 176},  // collinear source
        {{{0, 0, 0}, {0, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, 176},  // P1 = P2
        {{{0, 0, 0}, {0.5e-5L, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, 176},  // P1P2 too short
        {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {3, 0, 0}, {5, 0, 0}}, 177},  // collinear destination
        {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}, {1, 1, 0}}, 177},  // Q2 = Q3
    };
    for (const Case& c : cases) {
        const Motion m = MotionOf(c.p, c.q);
        EXPECT_EQ(m.flag, 1) << c.message;
        EXPECT_EQ(m.error, MessageText(c.message));
        EXPECT_EQ(m.rotation, "");
        // The translation is set before the triples are looked at.
        EXPECT_EQ(m.translation, Joined(12, {1, 0, 0}));
    }
    const Motion m = MotionOf(good, good);
    EXPECT_EQ(m.flag, 0);
}

}  // namespace
}  // namespace kiv
