// Bringing chains to extent 10 and back, and the centre of a conic curve at
// any size.

#include "geometry/chain_scale.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/model_state.h"
#include "geometry/conic_centre.h"
#include "support/model_fixture.h"
#include "support/point_chain.h"

namespace kiv {
namespace {

using Chain = test::PointChain;

// Uneven steps, so that nothing relies on equal spacing.
std::vector<Extended> Parameters(Extended from, Extended to, int count) {
    std::vector<Extended> t;
    for (int i = 0; i < count; ++i) {
        // count must be at least 2, or this divides by zero. The sine term is zero at f = 0 and f
        // = 1, so the range ends on from and to, and its slope stays below 0.48, so the parameters
        // still rise strictly.
        const Extended f = static_cast<Extended>(i) / (count - 1);
        t.push_back(from + (to - from) * (f + 0.05L * sinl(3 * f * Pi)));
    }
    return t;
}

TEST(ChainScaleTest, TheLargestExtentBecomesTenAndUndoingRestoresThePoints) {
    const std::vector<Vector3> points = {{1, -2, 3}, {4.5L, 7, 3}, {-0.25L, 1, 3}, {2, 2.5L, 3}};  // y spans 9
    for (const Extended scale : {0.001L, 1.0L, 1234.5L}) {
        std::vector<Vector3> scaled;
        for (const Vector3& p : points) scaled.push_back(scale * p);
        Chain chain(scaled);
        // A marker in the image position, to show that normalising touches only the position in
        // space.
        chain.at(2)->projected = {17, 19};
        Extended factor = 0;
        NormalizeChainScale(chain, factor);
        // The factor is 10 over the largest extent: 10 / 9 = 1.11 at scale 1, and about 0.0009 at
        // scale 1234.5.
        EXPECT_NEAR(factor * scale * 9, 10, 1e-15L);
        // Points 1 and 2 hold the lowest and highest y, -2 and 7, so their distance in y is the
        // extent that becomes 10.
        EXPECT_NEAR(chain.at(2)->position.y - chain.at(1)->position.y, 10, 1e-15L);
        EXPECT_EQ(chain.at(2)->projected.x, 17);  // image positions stay
        UndoChainScale(chain, factor);
        for (long i = 1; i <= 4; ++i) {
            const Vector3& p = chain.at(i)->position;
            const Vector3& q = scaled[static_cast<size_t>(i - 1)];
            // Scaling and undoing each round once, so the points come back only to within a few
            // last digits. The bound is relative to the coordinate, which keeps it equally strict
            // at all three scales.
            for (const auto& [a, b] : {std::pair{p.x, q.x}, std::pair{p.y, q.y}, std::pair{p.z, q.z}})
                EXPECT_LE(fabsl(a - b), 2 * LDBL_EPSILON * fabsl(b)) << "point " << i;
        }
        // Source and target are the same vector here, so both functions must also work in place.
        Vector3 v{3, -4, 5};
        ScaleVector(v, factor, v);
        UnscaleVector(v, factor, v);
        EXPECT_NEAR(PointDistance(v, {3, -4, 5}), 0, 1e-17L);
    }
}

// Ellipse 2 x 1, parabola and hyperbola branch in a tilted plane, at sizes
// from 0.01 to 1000: a centre exactly where the closed form puts it.
TEST(ChainScaleTest, ConicCentresDoNotDependOnTheCurvesSize) {
    // The inner product is the plane's normal, (-3, 2, 2); crossing it with (2, 1, 2) again gives
    // (2, 10, -7), which is square to u. The curve equations below hold only because u and w are
    // perpendicular unit vectors.
    const Vector3 u = Unit({2, 1, 2}), w = Unit(Cross(Cross({2, 1, 2}, {0, 1, -1}), {2, 1, 2}));
    const Vector3 c{1.25L, -0.5L, 2};
    struct Shape {
        const char* name;
        // The first ellipse is an open arc that stops short of a full turn, while the whole
        // ellipse ends on its starting point, so a repeated vertex must do no harm.
        Extended from, to;
        int kind;                   // 0 ellipse, 1 parabola, 2 hyperbola
        bool centre;
    };
    const Shape shapes[] = {{"ellipse", 0.1L, 5.5L, 0, true},
                            {"whole ellipse", 0, 2 * Pi, 0, true},
                            {"parabola", -1.5L, 2, 1, false},
                            {"hyperbola", -1.2L, 1, 2, true}};
    for (const Shape& shape : shapes)
        for (const Extended scale : {0.01L, 0.1L, 1.0L, 10.0L, 100.0L, 1000.0L}) {
            SCOPED_TRACE(std::string(shape.name) + " at " + std::to_string(static_cast<double>(scale)));
            std::vector<Vector3> points;
            for (const Extended t : Parameters(shape.from, shape.to, 40)) {
                Extended s = 0, v = 0;
                // In the plane's coordinates the curves are s²/4 + v² = 1, v = s²/2 and s² - 4v² =
                // 1. The ellipse and the hyperbola are centred on s = v = 0, which is c in space.
                if (shape.kind == 0) s = 2 * cosl(t), v = sinl(t);
                if (shape.kind == 1) s = t, v = t * t / 2;
                if (shape.kind == 2) s = coshl(t), v = 0.5L * sinhl(t);
                points.push_back(scale * (c + (s * u + v * w)));
            }
            Chain chain(points);
            // A marker value: for the parabola, which has no centre, the call must return false
            // and leave the output as it was.
            Vector3 centre{-7, -7, -7};
            ASSERT_EQ(ConicCentreOfChain(chain, centre), shape.centre);
            if (shape.centre)
                EXPECT_LT(PointDistance(centre, scale * c), 1e-9L * scale);
            else
                EXPECT_TRUE(PointsEqual(centre, {-7, -7, -7}));
            // The search may bring the chain to another size for its own work, but the caller must
            // find the points where they were.
            for (long i = 1; i <= 40; ++i) EXPECT_TRUE(PointsEqual(chain.at(i)->position, points[size_t(i - 1)]));
        }
}

class LastObjectCentreTest : public test::ModelTest {};

TEST_F(LastObjectCentreTest, TheMostRecentObjectsCurveIsAsked) {
    Vector3 centre;
    EXPECT_FALSE(CurveConicCentre(centre));  // no object
    std::vector<Vector3> points;
    // An ellipse with semi-axes 400 and 200 about (300, -200, 50). The parameter stops at 6, a
    // little short of the full turn of 6.28.
    for (const Extended t : Parameters(0, 6, 30)) points.push_back({300 + 400 * cosl(t), -200 + 200 * sinl(t), 50});
    Chain chain(points);
    Objektdaten* object = NewNode<Objektdaten>();
    object->firstPoint = chain.head;
    object->lastPoint = chain.tail;
    Append(object, model().ObjectListHead, model().ObjectListTail);
    ASSERT_TRUE(CurveConicCentre(centre));
    EXPECT_LT(PointDistance(centre, {300, -200, 50}), 1e-7L);
    object->firstPoint = object->lastPoint = nullptr;  // the chain is the test's
}

}  // namespace
}  // namespace kiv
