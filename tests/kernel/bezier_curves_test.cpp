/*
 * Checks the sampling of Bezier curves and the search that finds, for a polygon object, the curve
 * belonging to it. Samples are compared with an independent evaluation of the Bernstein
 * polynomials. For the search, each test first builds the polygon and then its candidate curves as
 * objects; the search receives the polygon alone, so the candidates must already exist when it is
 * called. Its result names the curve, a kind ("K" or "B") and a ratio of curve edges to polygon
 * edges.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/polyline_objects.h"
#include "support/modelling_fixture.h"
#include "support/point_chain.h"

namespace kiv::test {
namespace {

const std::vector<Vector3> Control{{0, 0, 0}, {1, 3, 0}, {4, 3, 2}, {5, 0, 0}, {8, 1, 1}};

// Sums the control points weighted by C(n,k)(1-t)^(n-k)t^k, with n one less than their number. At
// t = 0 and t = 1 it relies on pow(0, 0) being 1, which leaves exactly the first or last point.
Vector3 Bernstein(const std::vector<Vector3>& p, Extended t) {
    const int n = static_cast<int>(p.size()) - 1;
    Vector3 sum;
    Extended binomial = 1;
    for (int k = 0; k <= n; ++k) {
        sum = sum + binomial * std::pow(1 - t, n - k) * std::pow(t, k) * p[static_cast<size_t>(k)];
        // Steps from C(n,k) to C(n,k+1), so it must follow the use above; for n = 4 the factors
        // run 1, 4, 6, 4, 1.
        binomial = binomial * (n - k) / (k + 1);
    }
    return sum;
}

using BezierTest = HeadlessModelTest;

TEST_F(BezierTest, SamplesFollowTheBernsteinForm) {
    PointChain chain(Control);
    matrix x, y, z;
    // Starts non-empty so that the check below proves a successful call clears the message.
    std::string error = "old";
    BezierCurveSamples(chain.head, chain.tail, 16, x, y, z, error);
    EXPECT_TRUE(error.empty());
    // 16 segments have 17 end points, so sample i belongs to t = i/16.
    ASSERT_EQ(x.size(), 17u);
    for (size_t i = 0; i < x.size(); ++i) {
        const Vector3 expected = Bernstein(Control, static_cast<Extended>(i) / 16);
        EXPECT_NEAR(static_cast<double>(x[i]), static_cast<double>(expected.x), 1e-12);
        EXPECT_NEAR(static_cast<double>(y[i]), static_cast<double>(expected.y), 1e-12);
        EXPECT_NEAR(static_cast<double>(z[i]), static_cast<double>(expected.z), 1e-12);
    }
}

TEST_F(BezierTest, SamplesCloserThanTheMinimumStepAreRefused) {
    // Evenly spaced control points on a line make the curve run at constant speed, so all ten
    // steps are equally long.
    PointChain chain({{0, 0, 0}, {0.1L, 0, 0}, {0.2L, 0, 0}});
    matrix x, y, z;
    std::string error;
    BezierCurveSamples(chain.head, chain.tail, 10, x, y, z, error);  // steps of 0.02
    EXPECT_EQ(error, "zu kleine Segmente");
}

class CurveOfPolygonTest : public HeadlessModelTest {
protected:
    Objektdaten* Make(const std::vector<Vector3>& points) {
        const Arrays a = ArraysOf(points);
        return CreatePolylineObject(0, "rot", 1, "", false, nullptr, nullptr, a.x, a.y, a.z);
    }
    // Two points between each pair of corners, off the polygon, so only the corners match.
    static std::vector<Vector3> ThroughEveryThird(const std::vector<Vector3>& corners) {
        std::vector<Vector3> points;
        for (size_t k = 0; k + 1 < corners.size(); ++k) {
            const Vector3 a = corners[k], b = corners[k + 1];
            points.push_back(a);
            points.push_back(a + (1.0L / 3) * (b - a) + Vector3{0, 0, 0.5L});
            points.push_back(a + (2.0L / 3) * (b - a) + Vector3{0, 0, 0.5L});
        }
        // Each pass adds only its starting corner, so the last is added here: 5 corners give 4 * 3
        // + 1 = 13 points. The list of corners must not be empty.
        points.push_back(corners.back());
        return points;
    }
};

TEST_F(CurveOfPolygonTest, ASplineThroughEveryThirdPointHasRatioThree) {
    const std::vector<Vector3> corners{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 8, 0}};
    const Objektdaten* polygon = Make(corners);
    Make({{20, 0, 0}, {21, 0, 0}});  // a single segment is no candidate
    const Objektdaten* curve = Make(ThroughEveryThird(corners));
    const CurveOfPolygon found = FindCurveOfPolygon(*polygon);
    EXPECT_EQ(found.ratio, 3);
    EXPECT_EQ(found.kind, "K");
    EXPECT_EQ(found.curve, curve);
}

TEST_F(CurveOfPolygonTest, AClosedCurveGivesANegativeRatio) {
    const std::vector<Vector3> corners{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}};
    const Objektdaten* polygon = Make(corners);
    ASSERT_EQ(polygon->edgeCount, 4);
    const Objektdaten* curve = Make(ThroughEveryThird(corners));
    ASSERT_EQ(curve->edgeCount, 12);
    const CurveOfPolygon found = FindCurveOfPolygon(*polygon);
    // 12 curve edges over 4 polygon edges give 3; the minus sign marks the closed curve.
    EXPECT_EQ(found.ratio, -3);
    EXPECT_EQ(found.kind, "K");
    EXPECT_EQ(found.curve, curve);
}

TEST_F(CurveOfPolygonTest, TheBezierCurveOfThePolygonIsFound) {
    const std::vector<Vector3> corners{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 2}};
    const Objektdaten* polygon = Make(corners);
    PointChain chain(corners);
    matrix x, y, z;
    std::string error;
    BezierCurveSamples(chain.head, chain.tail, 6, x, y, z, error);
    ASSERT_TRUE(error.empty());
    const Objektdaten* curve = CreateOpenPolylineObject("blau", 1, "", x, y, z, nullptr, nullptr);
    const CurveOfPolygon found = FindCurveOfPolygon(*polygon);
    EXPECT_EQ(found.kind, "B");
    // Six segments over the polygon's three edges.
    EXPECT_EQ(found.ratio, 2);
    EXPECT_EQ(found.curve, curve);
}

TEST_F(CurveOfPolygonTest, NothingIsFoundWhereTheCurveIsTooShortOrThePolygonHasNoEdges) {
    // An open polygon of 4 edges against a closed curve of 12 points: corner 5
    // would be curve point 13, which does not exist.
    const std::vector<Vector3> corners{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 1, 0}};
    const Objektdaten* polygon = Make(corners);
    std::vector<Vector3> closed = ThroughEveryThird({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}});
    Make(closed);
    EXPECT_TRUE(FindCurveOfPolygon(*polygon).kind.empty());
    const Objektdaten* point = Make({{9, 9, 9}});
    const CurveOfPolygon none = FindCurveOfPolygon(*point);
    EXPECT_EQ(none.curve, nullptr);
    EXPECT_EQ(none.ratio, 0);
}

}  // namespace
}  // namespace kiv::test
