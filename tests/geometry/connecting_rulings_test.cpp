#include "geometry/connecting_rulings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/point_lists.h"
#include "core/vectors.h"

namespace kiv {
namespace {

// A private point chain, freed at the end of the test.
class Chain : public ListEnds<PointNode> {
public:
    explicit Chain(const std::vector<Vector3>& points) {
        for (const Vector3& p : points) {
            PointNode* node = NewNode<PointNode>();
            node->position = p;
            Append(node, head, tail);
        }
    }
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;
    ~Chain() { FreePointChain(head, tail); }
};


Extended Degrees(Extended a) { return a * DegToRad; }

// count points of the circle of radius r about the z axis at height z, from
// angle `from` in steps of `step` degrees; a full circle does not repeat its start.
std::vector<Vector3> Circle(Extended r, Extended z, int count, Extended step = -1, Extended from = 0) {
    if (step < 0) step = 360.0L / count;
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        const Extended a = Degrees(from + i * step);
        points.push_back({r * cosl(a), r * sinl(a), z});
    }
    return points;
}

// The rulings as two vectors; the lists are freed.
struct Rulings {
    std::vector<Vector3> l1, l2;
};

Rulings Find(bool c1Closed, bool c2Closed, const std::vector<Vector3>& c1, const std::vector<Vector3>& c2) {
    Chain a(c1), b(c2);
    OwnedList<PointNode> l1, l2;
    ConnectingTorseRulings(c1Closed, c2Closed, a, b, l1, l2);
    Rulings r;
    for (PointNode* p : l1) r.l1.push_back(p->position);
    for (PointNode* p : l2) r.l2.push_back(p->position);
    return r;
}

Extended AngleOf(const Vector3& p) { return atan2l(p.y, p.x); }

// The tangent of the circle about the z axis through p.
Vector3 CircleTangent(const Vector3& p) { return Unit({-p.y, p.x, 0}); }

// The volume spanned by the unit tangents at both ends of a ruling and the
// ruling's direction: 0 when the tangent plane is the same along the ruling.
Extended Twist(const Vector3& t1, const Vector3& t2, const Vector3& p, const Vector3& q) {
    return fabsl(VecDot(Cross(Unit(t1), Unit(t2)), Unit(q - p)));
}

// ----- connecting two circles

TEST(ConnectingRulings, CoaxialCirclesGiveACylinderOrACone) {
    struct Case {
        const char* what;
        Extended r2;
        int n1, n2;
    };
    const Case cases[] = {
        {"equal circles, vertices one above the other", 2, 24, 24},
        {"a frustum, vertices one above the other", 1, 24, 24},
        {"a frustum with 60 and 40 vertices", 1, 60, 40},
        {"a frustum widening upwards, 36 and 50 vertices", 3, 36, 50},
    };
    for (const Case& c : cases) {
        const Rulings r = Find(true, true, Circle(2, 0, c.n1), Circle(c.r2, 3, c.n2));
        ASSERT_EQ(r.l1.size(), static_cast<size_t>(c.n1)) << c.what;
        ASSERT_EQ(r.l2.size(), r.l1.size()) << c.what;
        const std::vector<Vector3> c1 = Circle(2, 0, c.n1);
        for (size_t i = 0; i < r.l1.size(); ++i) {
            const Vector3 &p = r.l1[i], &q = r.l2[i];
            EXPECT_TRUE(PointsEqual(p, c1[i])) << c.what << " vertex " << i;
            // The partner lies on the upper circle, at the same angle: the tangents are parallel.
            EXPECT_NEAR(static_cast<double>(hypotl(q.x, q.y)), static_cast<double>(c.r2), 1e-6) << c.what << i;
            EXPECT_NEAR(static_cast<double>(q.z), 3, 1e-9) << c.what << i;
            EXPECT_LT(VecLength(Cross(CircleTangent(p), CircleTangent(q))), 1e-6) << c.what << " ruling " << i;
            if (c.r2 != 2) {
                // Every ruling of a cone passes through its apex.
                const Extended apexZ = 3 * 2 / (2 - c.r2);
                const Vector3 toApex = (Vector3{0, 0, apexZ} - p);
                EXPECT_LT(VecLength(Cross(Unit(q - p), Unit(toApex))), 1e-6) << c.what << " ruling " << i;
            } else {
                EXPECT_LT(VecLength(Cross(Unit(q - p), {0, 0, 1})), 1e-6) << c.what << " ruling " << i;
            }
        }
    }
}

// c1 a space curve over the circle of radius 5, c2 the circle of radius 3 in
// the xy plane (the surface dialog's example): every ruling keeps one tangent
// plane, checked against the curves' own tangents.
TEST(ConnectingRulings, RulingsOfASpaceCurveKeepOneTangentPlane) {
    auto c1At = [](Extended t) {
        const Extended a = Degrees(t);
        return Vector3{5 * cosl(a), 5 * sinl(a), 6 + 4 * sinl(a) * cosl(a)};
    };
    auto c1Tangent = [](Extended t) {
        const Extended a = Degrees(t);
        return Vector3{-5 * sinl(a), 5 * cosl(a), 4 * cosl(2 * a)};
    };
    std::vector<Vector3> c1;
    for (int i = 0; i < 120; ++i) c1.push_back(c1At(3.0L * i));
    const Rulings r = Find(true, true, c1, Circle(3, 0, 90));
    ASSERT_EQ(r.l1.size(), c1.size());
    for (size_t i = 0; i < r.l1.size(); ++i) {
        const Vector3 &p = r.l1[i], &q = r.l2[i];
        EXPECT_NEAR(static_cast<double>(hypotl(q.x, q.y)), 3, 1e-6) << i;
        EXPECT_LT(Twist(c1Tangent(3.0L * i), CircleTangent(q), p, q), 2e-3) << "ruling " << i;
    }
    // Neighbouring rulings lie (nearly) in one plane: the surface can be developed.
    for (size_t i = 0; i + 1 < r.l1.size(); ++i) {
        const Vector3 n = Cross((r.l2[i] - r.l1[i]), (r.l1[i + 1] - r.l1[i]));
        EXPECT_LT(fabsl(VecDot(Unit(n), (r.l2[i + 1] - r.l1[i]))), 1e-3) << "strip " << i;
    }
}

// c2 no plane curve, so no conic either: the partners come from the circles
// through three of its vertices.
TEST(ConnectingRulings, APolylinePartnerLiesOnTheArcWhereTheTangentPlaneTouches) {
    auto c2At = [](Extended t) {
        const Extended a = Degrees(t);
        return Vector3{cosl(a), sinl(a), 3 + 0.3L * cosl(2 * a)};
    };
    auto c2Tangent = [](const Vector3& q) {
        const Extended a = atan2l(q.y, q.x);
        return Vector3{-sinl(a), cosl(a), -0.6L * sinl(2 * a)};
    };
    std::vector<Vector3> c2;
    for (int i = 0; i < 180; ++i) c2.push_back(c2At(2.0L * i));
    const std::vector<Vector3> c1 = Circle(2, 0, 72);
    const Rulings r = Find(true, true, c1, c2);
    ASSERT_EQ(r.l1.size(), c1.size());
    for (size_t i = 0; i < r.l1.size(); ++i) {
        const Vector3 &p = r.l1[i], &q = r.l2[i];
        EXPECT_NEAR(static_cast<double>(hypotl(q.x, q.y)), 1, 1e-5) << i;
        EXPECT_LT(Twist(CircleTangent(p), c2Tangent(q), p, q), 1e-3) << "ruling " << i;
    }
}

// ----- where the walk ends

TEST(ConnectingRulings, PartnersThatWouldTurnBackOnAnOpenCurveEndTheWalk) {
    // c1 runs out to 30 degrees and back; c2 is an open arc from 0 to 90 degrees.
    std::vector<Vector3> c1;
    for (const Extended a : {0.0L, 10.0L, 20.0L, 30.0L, 25.0L, 20.0L}) c1.push_back(Circle(2, 0, 1, 0, a)[0]);
    const std::vector<Vector3> c2 = Circle(1, 3, 11, 9);
    const Rulings r = Find(false, false, c1, c2);
    ASSERT_EQ(r.l1.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(PointsEqual(r.l1[i], c1[i])) << i;
        EXPECT_NEAR(static_cast<double>(AngleOf(r.l2[i]) * RadToDeg), 10.0 * static_cast<double>(i), 1e-6) << i;
    }
    // Round the other way the partners would all run backwards from the start: no stop.
    std::vector<Vector3> back(c1.begin(), c1.begin() + 4);
    std::vector<Vector3> c2Reversed(c2.rbegin(), c2.rend());
    EXPECT_EQ(Find(false, false, back, c2Reversed).l1.size(), 4u);
}

TEST(ConnectingRulings, AVertexWithoutATangentIsPassedOver) {
    // Three collinear vertices at the start of c1: its head has no circle to give a tangent.
    std::vector<Vector3> c1 = {{2, -2, 0}, {2, -1, 0}};
    for (const Vector3& p : Circle(2, 0, 7, 10)) c1.push_back(p);
    const Rulings r = Find(false, true, c1, Circle(1, 3, 36));
    ASSERT_FALSE(r.l1.empty());
    EXPECT_FALSE(PointsEqual(r.l1.front(), c1.front()));
    EXPECT_TRUE(PointsEqual(r.l1.front(), c1[1]));
    // The vertices on the circular part are joined as on a cone.
    ASSERT_EQ(r.l1.size(), c1.size() - 1);
    for (size_t i = 2; i < r.l1.size(); ++i)
        EXPECT_NEAR(static_cast<double>(AngleOf(r.l2[i])), static_cast<double>(AngleOf(r.l1[i])), 1e-6) << i;
}

TEST(ConnectingRulings, CurvesWithoutTangentsOrPartnersGiveNoRulings) {
    const std::vector<Vector3> line = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    EXPECT_TRUE(Find(false, true, line, Circle(1, 3, 24)).l1.empty());     // no tangent anywhere on c1
    EXPECT_TRUE(Find(true, false, Circle(2, 0, 24), {{0, 0, 3}}).l1.empty());  // one point is no curve
    EXPECT_TRUE(Find(true, true, Circle(2, 0, 24), {}).l1.empty());
    EXPECT_TRUE(Find(true, true, {}, Circle(2, 0, 24)).l1.empty());
}

// ----- the pieces

TEST(ConnectingRulings, CircleTouchingPointsFollowTheTangentsFromAPoint) {
    Plane xy;
    PlaneFromPointNormal({0, 0, 0}, {0, 0, 1}, xy);
    const Vector3 centre{0, 0, 0};
    Vector3 x1, x2;
    // From (2, 0, 0) the tangents of the unit circle touch at (1/2, ±√3/2).
    ASSERT_TRUE(CircleTouchingPoints(false, xy, centre, 1, {}, {2, 0, 0}, x1, x2));
    EXPECT_NEAR(static_cast<double>(x1.x), 0.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(x2.x), 0.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(fabsl(x1.y)), std::sqrt(0.75), 1e-12);
    EXPECT_NEAR(static_cast<double>(x1.y + x2.y), 0, 1e-12);
    // On the circle both are the point itself; inside there are none, nor at the centre.
    ASSERT_TRUE(CircleTouchingPoints(false, xy, centre, 1, {}, {0, 1, 0}, x1, x2));
    EXPECT_TRUE(PointsEqual(x1, {0, 1, 0}) && PointsEqual(x2, {0, 1, 0}));
    EXPECT_FALSE(CircleTouchingPoints(false, xy, centre, 1, {}, {0.5L, 0, 0}, x1, x2));
    EXPECT_FALSE(CircleTouchingPoints(false, xy, centre, 1, {}, centre, x1, x2));
    // Tangents parallel to AB (along x) touch at (0, ±1); AB across the plane gives none.
    ASSERT_TRUE(CircleTouchingPoints(true, xy, centre, 1, {0, 0, 5}, {3, 0, 5}, x1, x2));
    EXPECT_NEAR(static_cast<double>(fabsl(x1.y)), 1, 1e-12);
    EXPECT_NEAR(static_cast<double>(x1.y + x2.y), 0, 1e-12);
    EXPECT_NEAR(static_cast<double>(x1.x), 0, 1e-12);
    EXPECT_FALSE(CircleTouchingPoints(true, xy, centre, 1, {0, 0, 5}, {0, 0, 6}, x1, x2));
}

TEST(ConnectingRulings, ChainPositionsCompareByIndexThenAlongTheSegment) {
    Chain chain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    struct Case {
        Vector3 g, o;
        long indexG, indexO;
        int32_t expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1.5L, 0, 0}, 1, 2, 1},      // O on a later segment
        {{1.5L, 0, 0}, {0.5L, 0, 0}, 2, 1, -1},  // O on an earlier one
        {{0.2L, 0, 0}, {0.7L, 0, 0}, 1, 1, 1},   // farther along the same segment
        {{0.7L, 0, 0}, {0.2L, 0, 0}, 1, 1, -1},
        {{0.5L, 0, 0}, {0.5000001L, 0, 0}, 1, 1, 0},  // the same place
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareChainPositions(c.g, c.o, c.indexG, chain, c.indexO), c.expected)
            << c.g.x << " " << c.o.x;
}

TEST(ConnectingRulings, PartnerSearchesFromAVertex) {
    // A conic c2: the unit circle at height 3; from P = (2, 0, 0) with tangent along y
    // the points with parallel tangents are (±1, 0, 3), the one nearer to S wins.
    Chain c2(Circle(1, 3, 24));
    Plane plane;
    PlaneFromPointNormal({0, 0, 3}, {0, 0, 1}, plane);
    Vector3 partner;
    ASSERT_TRUE(PartnerOnConic({2, 0, 0}, {0, 1, 0}, At(13, c2), c2, plane, true, partner));
    EXPECT_TRUE(PointsEqual(partner, {-1, 0, 3}));
    ASSERT_TRUE(PartnerOnConic({2, 0, 0}, {0, 1, 0}, c2.head, c2, plane, true, partner));
    EXPECT_TRUE(PointsEqual(partner, {1, 0, 3}));
    // The polyline search from S: S itself when its tangent is parallel to t1.
    PointNode* s = c2.head;
    ASSERT_TRUE(PartnerOnPolyline({2, 0, 0}, {0, 1, 0}, s, c2, true, partner));
    EXPECT_TRUE(PointsEqual(partner, {1, 0, 3}));
    EXPECT_EQ(s, c2.head);
    // Else the first arc from S that holds the touching point: at 40 degrees, the arc about the vertex at 30.
    const Vector3 p{2 * cosl(Degrees(40)), 2 * sinl(Degrees(40)), 0};
    s = c2.head;
    ASSERT_TRUE(PartnerOnPolyline(p, CircleTangent(p), s, c2, true, partner));
    EXPECT_NEAR(static_cast<double>(AngleOf(partner) * RadToDeg), 40, 1e-6);
    EXPECT_EQ(s, At(3, c2));
}

}  // namespace
}  // namespace kiv
