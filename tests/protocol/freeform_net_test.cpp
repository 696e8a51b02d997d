/*
 * Checks FreeFormSurfaceMesh, which refines a grid of support points into a finer net, and
 * OffsetFreeFormSurface, which moves each support point along the surface normal. The grids come
 * from formulas for planes, cylinders, rings and a sphere, so the right answer is known without
 * the code under test. A test builds a Grid, passes it to one of the two functions, looks at
 * ErrorText in the shared model state and then compares coordinates. Refusals are recognised by
 * the exact message, partly in both languages.
 */
#include "protocol/freeform_net.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <string>

#include "core/model_state.h"
#include "core/preferences.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class FreeFormNetTest : public test::ModelTest {};

// n + 1 polygons of m + 1 points: point j of polygon i at j + (m + 1)·i.
struct Grid {
    // Counts of steps, not of points: x, y and z each hold (m + 1)(n + 1) values.
    int32_t m = 0, n = 0;
    matrix x, y, z;
    Vector3 at(size_t i) const { return {x[i], y[i], z[i]}; }
};

// The callback takes the polygon index i first and the point index j second, although m, the limit
// of j, comes first here. The inner loop over j produces the layout of Grid: with m = 4, point(2,
// 1) lands at 1 + 5·2 = 11.
Grid MakeGrid(int32_t m, int32_t n, const std::function<Vector3(int, int)>& point) {
    Grid g;
    g.m = m;
    g.n = n;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= m; ++j) {
            const Vector3 p = point(i, j);
            g.x.push_back(p.x);
            g.y.push_back(p.y);
            g.z.push_back(p.z);
        }
    return g;
}

// The net of the grid; m and n of the result are those of the net.
Grid Mesh(const Grid& grid, int32_t k) {
    // The sizes are passed in and out: the call reads those of the support grid and writes back
    // those of the net. Working on the copies in net leaves the caller's grid unchanged.
    Grid net;
    net.m = grid.m;
    net.n = grid.n;
    FreeFormSurfaceMesh(k, net.m, net.n, grid.x, grid.y, grid.z, net.x, net.y, net.z);
    return net;
}

// The result keeps the size of the grid, one point for each support point; k only sets how finely
// the curves are sampled on the way.
Grid Offset(const Grid& grid, int32_t k, Extended distance) {
    Grid out;
    out.m = grid.m;
    out.n = grid.n;
    OffsetFreeFormSurface(k, grid.m, grid.n, distance, grid.x, grid.y, grid.z, out.x, out.y, out.z);
    return out;
}
Extended AxisDistance(const Vector3& p) { return sqrtl(p.x * p.x + p.y * p.y); }

// Uneven steps, so that nothing relies on equal spacing.
Extended Uneven(int i) { return i + 0.15L * sinl(1.7L * i); }

// ----- the net

TEST_F(FreeFormNetTest, ANetHoldsTheSupportPointsExactly) {
    // With k = 1 there are no samples between the support points, so the net must equal the grid
    // bit for bit, even though these four corners do not lie in one plane.
    const Grid square = MakeGrid(1, 1, [](int i, int j) { return Vector3{Extended(j), Extended(i), 0.5L * i * j}; });
    const Grid same = Mesh(square, 1);
    ASSERT_EQ(model().ErrorText, "");
    EXPECT_EQ(same.m, 1);
    EXPECT_EQ(same.n, 1);
    EXPECT_EQ(same.x, square.x);
    EXPECT_EQ(same.y, square.y);
    EXPECT_EQ(same.z, square.z);

    const Grid grid = MakeGrid(2, 2, [](int i, int j) { return Vector3{Uneven(j), Uneven(i), sinl(i + 0.5L * j)}; });
    const Grid net = Mesh(grid, 4);
    ASSERT_EQ(model().ErrorText, "");
    ASSERT_EQ(net.m, 8);
    ASSERT_EQ(net.n, 8);
    ASSERT_EQ(net.x.size(), 81u);
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j) {
            // Support point (i, j) sits in net row 4i and column 4j, and a net row has 2·4 + 1 = 9
            // points. For i = 1, j = 2 that is support index 5 and net index 8 + 36 = 44.
            const size_t support = static_cast<size_t>(j + 3 * i), mesh = static_cast<size_t>(4 * j + 9 * 4 * i);
            EXPECT_EQ(net.x[mesh], grid.x[support]) << i << j;
            EXPECT_EQ(net.y[mesh], grid.y[support]) << i << j;
            EXPECT_EQ(net.z[mesh], grid.z[support]) << i << j;
        }
}

TEST_F(FreeFormNetTest, TheNetThroughAPlaneGridIsThatPlane) {
    // Curved rows and columns inside the plane 0.3x - 0.2y - z + 1 = 0.
    const Grid tilted = MakeGrid(4, 3, [](int i, int j) {
        const Extended x = Uneven(j) + 0.05L * i * i, y = Uneven(i) + 0.05L * j * j;
        return Vector3{x, y, 0.3L * x - 0.2L * y + 1};
    });
    const Grid net = Mesh(tilted, 3);
    ASSERT_EQ(model().ErrorText, "");
    // Four steps divided by 3 give 13 columns, three steps give 10 rows.
    ASSERT_EQ(net.x.size(), 13u * 10u);
    // The plane equation is solved for z at the net's own x and y, so the check does not depend on
    // where the samples fall along the curves.
    for (size_t p = 0; p < net.x.size(); ++p)
        EXPECT_NEAR(net.z[p], 0.3L * net.x[p] - 0.2L * net.y[p] + 1, 1e-15L) << p;

    // A grid in the zx-plane keeps y exactly 0.
    const Grid flat = MakeGrid(3, 2, [](int i, int j) { return Vector3{Uneven(j), 0, Uneven(i) + 0.1L * j * j}; });
    const Grid flatNet = Mesh(flat, 2);
    ASSERT_EQ(model().ErrorText, "");
    for (const Extended y : flatNet.y) EXPECT_EQ(y, 0);
}

TEST_F(FreeFormNetTest, TheNetThroughPolygonsOnACylinderLiesNearTheCylinder) {
    // Half circles of radius 2 about the z axis at uneven heights.
    const Grid cylinder = MakeGrid(6, 3, [](int i, int j) {
        const Extended a = Pi * Uneven(j) / 6;
        return Vector3{2 * cosl(a), 2 * sinl(a), Uneven(i)};
    });
    const Grid net = Mesh(cylinder, 5);
    ASSERT_EQ(model().ErrorText, "");
    // The natural end conditions of the splines bend the end spans the most.
    const size_t columns = 31;
    Extended worst = 0, worstInner = 0;
    for (size_t p = 0; p < net.x.size(); ++p) {
        const Extended off = fabsl(AxisDistance(net.at(p)) - 2);
        const size_t c = p % columns;
        worst = std::max(worst, off);
        // Keeps columns 6 to 24. The first span covers 0 to 5 and the last 25 to 30, so both end
        // spans are left out together with their support columns.
        if (c > 5 && c < columns - 6) worstInner = std::max(worstInner, off);
    }
    // Straight chords over steps of about 30 degrees would sag by nearly 0.07 at radius 2, so this
    // bound also demands that the samples follow the curve.
    EXPECT_LT(worst, 0.04L);
    EXPECT_LT(worstInner, 0.01L);
    EXPECT_GT(worst, 0) << "the samples between support points are spline values";
}

TEST_F(FreeFormNetTest, TheLastColumnOfClosedPolygonsJoinsTheFirstSpanBySpan) {
    // Closed rings: the last point repeats the first, except on polygon 2,
    // whose ring ends 0.001 away (still closed for the spline).
    const int32_t m = 8, n = 4, k = 3;
    const Grid rings = MakeGrid(m, n, [](int i, int j) {
        const Extended a = 2 * Pi * j / m, r = 2 + 0.3L * i;
        Vector3 p{r * cosl(a), r * sinl(a), Uneven(i)};
        if (j == m && i == 2) p.z += 0.001L;
        return p;
    });
    const Grid net = Mesh(rings, k);
    ASSERT_EQ(model().ErrorText, "");
    const size_t columns = static_cast<size_t>(k * m + 1), last = columns - 1;
    auto point = [&](size_t r, size_t c) { return net.at(c + columns * r); };
    for (size_t r = 0; r <= static_cast<size_t>(k * n); ++r) {
        const size_t span = r / k;  // samples between polygons span and span + 1
        const bool knot = r % k == 0;
        // Polygon 2 bounds spans 1 and 2, so only spans 0 and 3 join exactly: rows 1, 2, 10 and
        // 11. Rows 4, 5, 7 and 8 must show a gap. Knot rows hold the support points themselves and
        // are left out of both cases.
        const bool joined = !knot && span != 1 && span != 2;
        if (joined) {
            EXPECT_EQ(point(r, last).x, point(r, 0).x) << r;
            EXPECT_EQ(point(r, last).z, point(r, 0).z) << r;
        } else if (!knot) {
            EXPECT_NE(point(r, last).z, point(r, 0).z) << r;
        }
    }
    // Row 2k is polygon 2 itself, so its gap of 0.001 must survive in full.
    EXPECT_NEAR(point(2 * k, last).z - point(2 * k, 0).z, 0.001L, 1e-15L);
}

TEST_F(FreeFormNetTest, SegmentsTooShortAreRefusedAndLeaveTheSizes) {
    const Grid close = MakeGrid(3, 2, [](int i, int j) {
        return Vector3{j == 2 ? 1 + 1e-6L : Extended(j), Extended(i), 0.2L * i};
    });
    for (const int32_t language : {0, 1}) {
        prefs().CurrentLanguage = language;
        Grid net;
        net.m = close.m;
        net.n = close.n;
        // A marker value: if the refused call cleared or filled the output, the comparison with 7
        // below would fail. Likewise m and n would become 6 and 4 on success.
        net.x = {7};
        FreeFormSurfaceMesh(2, net.m, net.n, close.x, close.y, close.z, net.x, net.y, net.z);
        EXPECT_EQ(model().ErrorText,
                  language == 0 ? "length of some segments too small" : "es gibt zu kleine Segmente");
        EXPECT_EQ(net.m, 3);
        EXPECT_EQ(net.n, 2);
        EXPECT_EQ(net.x, matrix{7});
    }
}

// ----- the offset surface

// out = support + s·d·normal with one sign s for every point.
void ExpectShiftedAlong(const Grid& grid, const Grid& out, Extended d,
                        const std::function<Vector3(const Vector3&)>& normal, Extended tolerance) {
    ASSERT_EQ(out.x.size(), grid.x.size());
    // Which side the surface moves to is left open. The first point fixes the sign and the others
    // must agree: if it moved by -1 along the normal, a later +1 fails.
    int sign = 0;
    for (size_t p = 0; p < grid.x.size(); ++p) {
        const Vector3 shift = out.at(p) - grid.at(p);
        const Vector3 nrm = normal(grid.at(p));
        const Extended along = shift.x * nrm.x + shift.y * nrm.y + shift.z * nrm.z;
        if (sign == 0) sign = along > 0 ? 1 : -1;
        EXPECT_NEAR(along, sign * d, tolerance) << p;
        // The part along the normal and the whole length both equal d, which leaves no room for a
        // sideways shift.
        EXPECT_NEAR(sqrtl(shift.x * shift.x + shift.y * shift.y + shift.z * shift.z), d, tolerance) << p;
    }
}

TEST_F(FreeFormNetTest, TheOffsetOfAPlaneGridIsThePlaneShiftedAlongItsNormal) {
    const Grid level = MakeGrid(3, 2, [](int i, int j) { return Vector3{Uneven(j), Uneven(i), 0}; });
    const Grid out = Offset(level, 4, 1);
    ASSERT_EQ(model().ErrorText, "");
    ExpectShiftedAlong(level, out, 1, [](const Vector3&) { return Vector3{0, 0, 1}; }, 1e-15L);

    // Curved rows in a tilted plane: the constructed tangents give the normal.
    const Extended length = sqrtl(0.09L + 0.04L + 1);
    // The coefficients (0.3, -0.2, -1) of the plane, scaled to length 1.
    const Vector3 normal{0.3L / length, -0.2L / length, -1 / length};
    const Grid tilted = MakeGrid(4, 3, [](int i, int j) {
        const Extended x = Uneven(j) + 0.05L * i * i, y = Uneven(i) + 0.05L * j * j;
        return Vector3{x, y, 0.3L * x - 0.2L * y + 1};
    });
    const Grid shifted = Offset(tilted, 3, 0.75L);
    ASSERT_EQ(model().ErrorText, "");
    ExpectShiftedAlong(tilted, shifted, 0.75L, [&](const Vector3&) { return normal; }, 1e-12L);
}

TEST_F(FreeFormNetTest, TheOffsetOfACylinderGridHasTheRadiusMovedByTheDistance) {
    // Rows are arcs of radius 3 about the z axis, columns straight.
    const Grid cylinder = MakeGrid(5, 3, [](int i, int j) {
        const Extended a = 0.4L * Uneven(j);
        return Vector3{3 * cosl(a), 3 * sinl(a), Uneven(i)};
    });
    const Grid out = Offset(cylinder, 4, 0.5L);
    ASSERT_EQ(model().ErrorText, "");
    ExpectShiftedAlong(cylinder, out, 0.5L, [](const Vector3& p) {
        // The normal points straight away from the axis, so the radius becomes 3.5 or 2.5 while
        // the height stays.
        const Extended r = AxisDistance(p);
        return Vector3{p.x / r, p.y / r, 0};
    }, 1e-6L);
    for (size_t p = 0; p < out.x.size(); ++p) EXPECT_NEAR(out.z[p], cylinder.z[p], 1e-6L);
}

TEST_F(FreeFormNetTest, TheOffsetOfASpherePatchIsTheConcentricSphere) {
    // Latitude and meridian arcs are both circles.
    const Grid sphere = MakeGrid(4, 4, [](int i, int j) {
        // Latitudes run from -0.4 to about 0.62 radians, clear of the poles, where a row would
        // shrink to a point.
        const Extended lat = 0.25L * Uneven(i) - 0.4L, lon = 0.3L * Uneven(j);
        return Vector3{5 * cosl(lat) * cosl(lon), 5 * cosl(lat) * sinl(lon), 5 * sinl(lat)};
    });
    // A negative distance only selects the side. The helper below compares lengths, so it is given
    // the positive 1.
    const Grid out = Offset(sphere, 3, -1);
    ASSERT_EQ(model().ErrorText, "");
    ExpectShiftedAlong(sphere, out, 1, [](const Vector3& p) {
        const Extended r = sqrtl(p.x * p.x + p.y * p.y + p.z * p.z);
        return Vector3{p.x / r, p.y / r, p.z / r};
    }, 1e-6L);
}

TEST_F(FreeFormNetTest, TheOffsetRefusesShortSegmentsAndPointsWithoutNormal) {
    // Support points 0.06 apart sampled in 3 steps: samples 0.02 apart.
    const Grid fine = MakeGrid(3, 2, [](int i, int j) { return Vector3{0.06L * j, Extended(i), 0}; });
    for (const int32_t language : {0, 1}) {
        prefs().CurrentLanguage = language;
        Offset(fine, 3, 1);
        EXPECT_EQ(model().ErrorText, language == 0 ? "length of segment to little" : "es gibt zu kleine Segmente");
    }
    // ErrorText still holds the refusal from the loop, so the empty text below also shows that a
    // successful call resets it.
    Offset(fine, 2, 1);
    EXPECT_EQ(model().ErrorText, "") << "0.03 apart is long enough";

    // Every row and column on the x axis: no plane, no normal.
    const Grid line = MakeGrid(2, 2, [](int i, int j) { return Vector3{Extended(j + 10 * i), 0, 0}; });
    Offset(line, 2, 1);
    EXPECT_EQ(model().ErrorText, "***");
}

}  // namespace
}  // namespace kiv
