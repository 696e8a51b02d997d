// The built-in markers and plane figures: their tables as given, checked also
// against what they must be (unit circle, parabola, closed planar faces).

#include "protocol/generators/plane_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/model_state.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/object_builder.h"
#include "support/model_fixture.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

// Builds each marker and plane figure through its generator and compares points, edges and faces
// with literal tables and with geometry computed here. Make looks up the generator and returns a
// BuiltinShape; the helpers read it by numbers that count from 1, and test::BoundaryLoop turns a
// face's edges into the point loop used for area and plane checks. Coordinates from fixed tables
// are compared exactly, computed ones within a small tolerance. The last test takes the longer
// way, through BuildObject, and checks the counts on the object at the tail of the model's list.
class PlaneFiguresTest : public test::ModelTest {};

// Made through the catalogue's table, as the builder makes it.
BuiltinShape Make(const std::string& keyword, int n = 40) {
    BuiltinShape shape;
    const Generator* generator = FindGenerator(keyword);
    EXPECT_TRUE(generator && generator->make) << keyword;
    // The ASSERT macros need a function returning void, so a missing generator is recorded with
    // EXPECT above and caught here by hand; the caller then gets an empty shape.
    if (!generator || !generator->make) return shape;
    GeneratorInput input;
    input.keyword = keyword;
    input.n = n;
    EXPECT_TRUE(generator->make(input, shape)) << keyword;
    return shape;
}

// Numbers count from 1, so 1 is points[0], and a negative number names the same point as its
// positive. Zero is not allowed: it would index before the first point. The reference returned
// lives only as long as the shape.
const Vector3& Point(const BuiltinShape& shape, int number) { return shape.points[std::abs(number) - 1]; }

void ExpectPoint(const Vector3& p, Extended x, Extended y, Extended z, const std::string& what) {
    EXPECT_EQ(p.x, x) << what;
    EXPECT_EQ(p.y, y) << what;
    EXPECT_EQ(p.z, z) << what;
}

// Reduces the edges to start and end pairs, so that a whole table compares in one step. Both the
// order of the edges and the direction of each one count.
std::vector<std::vector<int>> EdgeRows(const BuiltinShape& shape) {
    std::vector<std::vector<int>> rows;
    for (const BuiltinEdge& e : shape.edges) rows.push_back({e.start, e.end});
    return rows;
}

// Twice the area vector of a closed loop of point numbers (Newell).
Vector3 AreaVector(const BuiltinShape& shape, const std::vector<int>& loop) {
    Vector3 n;
    for (size_t k = 0; k < loop.size(); ++k) {
        const Vector3& p = Point(shape, loop[k]);
        // The modulo joins the last point back to the first; without that closing edge the sum
        // would miss a term.
        const Vector3& q = Point(shape, loop[(k + 1) % loop.size()]);
        n.x += (p.y - q.y) * (p.z + q.z);
        n.y += (p.z - q.z) * (p.x + q.x);
        n.z += (p.x - q.x) * (p.y + q.y);
    }
    // The sum is twice the area and is halved here, so the length of the result is the plain area
    // of a flat loop. For (0,0), (1,0), (1,1), (0,1) in the xy plane only the third edge adds to
    // z, (1 - 0) * (1 + 1) = 2, which gives 1.
    return {n.x / 2, n.y / 2, n.z / 2};
}

Extended Length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Extended EdgeLength(const BuiltinShape& shape, const BuiltinEdge& e) {
    const Vector3& p = Point(shape, e.start);
    const Vector3& q = Point(shape, e.end);
    return Length({p.x - q.x, p.y - q.y, p.z - q.z});
}

TEST_F(PlaneFiguresTest, EveryKindIsOpenAndTakesTheDrawingColour) {
    for (const char* keyword : {"KA", "KE", "PUNKT", "EX", "EY", "EZ", "QXY", "QXZ", "QYZ", "POLY", "KXY", "KYZ",
                                "KXZ", "PXY0", "PXY1", "PYZ0", "PYZ1", "PXZ0", "PXZ1"}) {
        // The 5 matters for POLY, whose corner count follows n; the circles keep their 80 corners
        // whatever Make passes.
        const BuiltinShape shape = Make(keyword, 5);
        EXPECT_EQ(shape.attributeText, AttributeOpen) << keyword;
        EXPECT_EQ(shape.faceColour, DefaultFaceColour()) << keyword;
        for (const BuiltinFace& face : shape.faces) EXPECT_TRUE(face.colour.empty()) << keyword;
        for (const BuiltinEdge& e : shape.edges) EXPECT_GT(e.start, 0) << keyword;
        EXPECT_TRUE(ShapeDataError(shape).empty()) << keyword;
    }
}

TEST_F(PlaneFiguresTest, AxesDrawAnArrowHeadOnXOnly) {
    const BuiltinShape shape = Make("KA");
    ASSERT_EQ(shape.points.size(), 8u);
    const Extended expected[8][3] = {{0, 0, 0},     {1, 0, 0}, {0.95L, 0.02L, 0}, {0.95L, -0.02L, 0},
                                     {0, 1, 0},     {0, 0, 1}, {0.95L, 0, 0.02L}, {0.95L, 0, -0.02L}};
    for (int i = 0; i < 8; ++i)
        ExpectPoint(shape.points[i], expected[i][0], expected[i][1], expected[i][2], "KA " + std::to_string(i + 1));
    // Edges 1, 5 and 6 are the axes. Edges 2 to 4 close one arrow triangle in the xy plane, and 7
    // to 9 a second one in the xz plane, both with their tip at point 2, the end of the x axis.
    // The length check below therefore picks indices 0, 4 and 5.
    EXPECT_EQ(EdgeRows(shape), (std::vector<std::vector<int>>{
                                   {1, 2}, {2, 3}, {3, 4}, {4, 2}, {1, 5}, {1, 6}, {2, 7}, {2, 8}, {7, 8}}));
    EXPECT_TRUE(shape.faces.empty());
    ExpectPoint(shape.referencePoint, 0, 0, 0, "KA reference");
    // The three axes are unit segments from the origin.
    for (int e : {0, 4, 5}) EXPECT_EQ(EdgeLength(shape, shape.edges[e]), 1) << e;
}

TEST_F(PlaneFiguresTest, PointMarkerIsAStarOfHalfDiagonals) {
    const BuiltinShape shape = Make("PUNKT");
    ASSERT_EQ(shape.points.size(), 9u);
    ASSERT_EQ(shape.edges.size(), 8u);
    ExpectPoint(shape.points[0], 0.5L, -0.5L, -0.5L, "PUNKT 1");
    ExpectPoint(shape.points[4], -0.5L, 0.5L, 0.5L, "PUNKT 5");
    ExpectPoint(shape.points[8], 0, 0, 0, "PUNKT 9");
    std::vector<std::vector<int>> corners;
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(shape.edges[k - 1].start, k);
        EXPECT_EQ(shape.edges[k - 1].end, 9);
        // Half the space diagonal of a unit cube, √3 / 2 or about 0.866, since each edge runs from
        // a corner to the centre.
        EXPECT_NEAR(static_cast<double>(EdgeLength(shape, shape.edges[k - 1])), std::sqrt(3.0) / 2, 1e-15);
        const Vector3& p = shape.points[k - 1];
        // The signs of the three coordinates name the corner: point 1 at (0.5, -0.5, -0.5) becomes
        // {1, 0, 0}.
        corners.push_back({p.x > 0, p.y > 0, p.z > 0});
    }
    // Every corner of the cube once.
    std::sort(corners.begin(), corners.end());
    // After sorting, equal triples would be neighbours, and std::unique returns the end only if
    // there are none. Eight different triples out of eight possible ones cover the cube.
    EXPECT_EQ(std::unique(corners.begin(), corners.end()), corners.end());
    EXPECT_TRUE(shape.faces.empty());
}

TEST_F(PlaneFiguresTest, UnitSegmentsRunAlongTheirAxes) {
    const struct {
        const char* keyword;
        Vector3 end;
    } cases[] = {{"EX", {1, 0, 0}}, {"EY", {0, 1, 0}}, {"EZ", {0, 0, 1}}};
    for (const auto& c : cases) {
        const BuiltinShape shape = Make(c.keyword);
        ASSERT_EQ(shape.points.size(), 2u) << c.keyword;
        ExpectPoint(shape.points[0], 0, 0, 0, c.keyword);
        ExpectPoint(shape.points[1], c.end.x, c.end.y, c.end.z, c.keyword);
        EXPECT_EQ(EdgeRows(shape), (std::vector<std::vector<int>>{{1, 2}})) << c.keyword;
        EXPECT_TRUE(shape.faces.empty()) << c.keyword;
        // The reference point is the same for all three segments and lies off each of them, not at
        // the segment's middle.
        ExpectPoint(shape.referencePoint, 0.5L, 0.5L, 0.5L, c.keyword);
    }
}

// The one coordinate that is 0 on every point of a face loop, or -1.
int ZeroCoordinate(const BuiltinShape& shape, const std::vector<int>& loop) {
    // Axes are tried in the order x, y, z and the first that fits wins. An empty loop would count
    // as zero on x, so callers assert the loop's size beforehand.
    for (int axis = 0; axis < 3; ++axis) {
        bool zero = true;
        for (int p : loop) {
            const Vector3& v = Point(shape, p);
            zero = zero && (axis == 0 ? v.x : axis == 1 ? v.y : v.z) == 0;
        }
        if (zero) return axis;
    }
    return -1;
}

TEST_F(PlaneFiguresTest, UnitSquaresAreClosedPlanarUnitFaces) {
    const struct {
        const char* keyword;
        int plane;  // the coordinate that stays 0
        // The third point is the corner opposite the origin; the reference point is the centre of
        // the square, half of it on each axis.
        Vector3 third, reference;
    } cases[] = {{"QXY", 2, {1, 1, 0}, {0.5L, 0.5L, 0}},
                 {"QXZ", 1, {1, 0, 1}, {0.5L, 0, 0.5L}},
                 {"QYZ", 0, {0, 1, 1}, {0, 0.5L, 0.5L}}};
    for (const auto& c : cases) {
        const BuiltinShape shape = Make(c.keyword);
        ASSERT_EQ(shape.points.size(), 4u) << c.keyword;
        ExpectPoint(shape.points[0], 0, 0, 0, c.keyword);
        ExpectPoint(shape.points[2], c.third.x, c.third.y, c.third.z, c.keyword);
        ExpectPoint(shape.referencePoint, c.reference.x, c.reference.y, c.reference.z, c.keyword);
        EXPECT_EQ(EdgeRows(shape), (std::vector<std::vector<int>>{{1, 2}, {2, 3}, {3, 4}, {4, 1}})) << c.keyword;
        ASSERT_EQ(shape.faces.size(), 1u) << c.keyword;
        EXPECT_EQ(shape.faces[0].edges, (std::vector<int>{1, 2, 3, 4})) << c.keyword;
        const std::vector<int> loop = test::BoundaryLoop(shape, 0);
        ASSERT_EQ(loop.size(), 4u) << c.keyword;
        EXPECT_EQ(ZeroCoordinate(shape, loop), c.plane) << c.keyword;
        EXPECT_EQ(test::LargestFaceNonPlanarity(shape), 0) << c.keyword;
        // Area and side lengths are needed together: four unit sides alone would also fit a
        // slanted rhombus, whose area is below 1.
        EXPECT_EQ(Length(AreaVector(shape, loop)), 1) << c.keyword;
        for (const BuiltinEdge& e : shape.edges) EXPECT_EQ(EdgeLength(shape, e), 1) << c.keyword;
    }
}

TEST_F(PlaneFiguresTest, CoordinatePlanesAreThreeSquaresOfSideOneAndAHalf) {
    const BuiltinShape shape = Make("KE");
    ASSERT_EQ(shape.points.size(), 11u);
    ASSERT_EQ(shape.edges.size(), 15u);
    ASSERT_EQ(shape.faces.size(), 3u);
    ExpectPoint(shape.referencePoint, 1.5L, 1.5L, 1.5L, "KE reference");
    ExpectPoint(shape.points[6], 0, 1.5L, 1.5L, "KE 7");
    ExpectPoint(shape.points[10], 1.4L, 0, -0.05L, "KE 11");
    // Three separate squares would need 12 sides, but edges 1, 4 and 5 start or end at point 1 and
    // serve two squares each, which leaves 9. Edges 10 to 15 draw two arrow triangles that meet at
    // point 2.
    EXPECT_EQ(EdgeRows(shape), (std::vector<std::vector<int>>{{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5},
                                                              {6, 2}, {4, 7}, {5, 7}, {5, 6}, {2, 8},
                                                              {8, 9}, {9, 2}, {2, 10}, {2, 11}, {10, 11}}));
    EXPECT_EQ(shape.faces[0].edges, (std::vector<int>{1, 2, 3, 4}));
    // Neighbours in this list share a point but not a direction: edge 4 runs from 4 to 1 and edge
    // 7 from 4 to 7. The loop is 1, 4, 7, 5.
    EXPECT_EQ(shape.faces[1].edges, (std::vector<int>{4, 7, 8, 5}));
    EXPECT_EQ(shape.faces[2].edges, (std::vector<int>{1, 5, 9, 6}));
    const int planes[3] = {2, 0, 1};  // xy, yz, xz
    for (size_t f = 0; f < 3; ++f) {
        const std::vector<int> loop = test::BoundaryLoop(shape, f);
        ASSERT_EQ(loop.size(), 4u) << f;
        EXPECT_EQ(ZeroCoordinate(shape, loop), planes[f]) << f;
        EXPECT_EQ(Length(AreaVector(shape, loop)), 2.25L) << f;
    }
    EXPECT_EQ(test::LargestFaceNonPlanarity(shape), 0);
    // Index 9 is edge 10, the first arrow edge; no face may use one, or its boundary would no
    // longer be a plain square.
    const std::vector<int> uses = test::EdgeUseCounts(shape);
    for (size_t e = 9; e < 15; ++e) EXPECT_EQ(uses[e], 0) << "edge " << e + 1;
    // The arrow edges stay at the end of the x axis.
    for (size_t e = 9; e < 15; ++e) {
        // The starts cover points 2, 8, 9 and 10. Point 11 occurs only as an end, and its x of 1.4
        // is checked above.
        const Vector3& p = Point(shape, shape.edges[e].start);
        EXPECT_GE(p.x, 1.4L);
    }
}

struct PolygonCase {
    const char* keyword;
    int n;
    int plane;  // the coordinate that stays 0
};

void ExpectRegularPolygonOnUnitCircle(const BuiltinShape& shape, const PolygonCase& c) {
    const std::string what = std::string(c.keyword) + " " + std::to_string(c.n);
    // A failed ASSERT leaves only this helper, which keeps the loops below from indexing past a
    // short table; the calling test itself carries on.
    ASSERT_EQ(shape.points.size(), static_cast<size_t>(c.n)) << what;
    ASSERT_EQ(shape.edges.size(), static_cast<size_t>(c.n)) << what;
    ASSERT_EQ(shape.faces.size(), 1u) << what;
    // The chord between neighbouring corners of a unit circle; for n = 4 it is 2 * sin(45°), about
    // 1.414.
    const Extended side = 2 * std::sin(Pi / c.n);
    for (const Vector3& p : shape.points) {
        const Extended coordinates[3] = {p.x, p.y, p.z};
        EXPECT_EQ(coordinates[c.plane], 0) << what;
        EXPECT_NEAR(static_cast<double>(Length(p)), 1.0, 1e-15) << what;
    }
    for (int i = 1; i <= c.n; ++i) {
        EXPECT_EQ(shape.edges[i - 1].start, i) << what;
        // The last edge returns to point 1, so n points need exactly n edges.
        EXPECT_EQ(shape.edges[i - 1].end, i < c.n ? i + 1 : 1) << what;
        EXPECT_NEAR(static_cast<double>(EdgeLength(shape, shape.edges[i - 1])), static_cast<double>(side), 1e-15)
            << what;
        EXPECT_EQ(shape.faces[0].edges[i - 1], i) << what;
    }
    const std::vector<int> loop = test::BoundaryLoop(shape, 0);
    EXPECT_EQ(loop.size(), static_cast<size_t>(c.n)) << what;
    EXPECT_EQ(test::LargestFaceNonPlanarity(shape), 0) << what;
    // The polygon is n triangles around the centre, each with two sides of 1 and an angle of 2 *
    // Pi / n between them; n = 4 gives 4 * 1 / 2 = 2.
    const Extended area = c.n * std::sin(2 * Pi / c.n) / 2;
    // Wider than the tolerance on a single length, because the area sums rounding from every
    // corner.
    EXPECT_NEAR(static_cast<double>(Length(AreaVector(shape, loop))), static_cast<double>(area), 1e-14) << what;
    ExpectPoint(shape.referencePoint, 0, 0, 0, what);
}

TEST_F(PlaneFiguresTest, PolygonsAreRegularOnTheUnitCircle) {
    // Runs from the smallest polygon, 3 corners, through odd and even counts; 2 is refused, as a
    // later test shows.
    for (int n : {3, 4, 5, 7, 12, 40, 81}) ExpectRegularPolygonOnUnitCircle(Make("POLY", n), {"POLY", n, 2});
    // The first point lies on the x axis.
    ExpectPoint(Make("POLY", 7).points[0], 1, 0, 0, "POLY7");
}

TEST_F(PlaneFiguresTest, SquareFromPolyFourIsSnappedExactly) {
    // Sine and cosine of multiples of Pi / 2 leave tiny residues in floating point where 0 is
    // meant. The comparison is exact, so it holds only if those residues are set to 0.
    const BuiltinShape shape = Make("POLY", 4);
    ExpectPoint(shape.points[0], 1, 0, 0, "POLY4 1");
    ExpectPoint(shape.points[1], 0, 1, 0, "POLY4 2");
    ExpectPoint(shape.points[2], -1, 0, 0, "POLY4 3");
    ExpectPoint(shape.points[3], 0, -1, 0, "POLY4 4");
}

TEST_F(PlaneFiguresTest, CirclesAreEightyGonsInTheirPlanes) {
    const PolygonCase cases[] = {{"KXY", 80, 2}, {"KYZ", 80, 0}, {"KXZ", 80, 1}};
    for (const PolygonCase& c : cases) {
        const BuiltinShape shape = Make(c.keyword);
        ExpectRegularPolygonOnUnitCircle(shape, c);
        // Point 1 on the plane's first axis, point 21 (a quarter turn) on its second.
        const Vector3& first = shape.points[0];
        // Index 20 is a quarter of the 80 steps around the circle. It fixes the sense of rotation,
        // which the symmetric checks on lengths and area cannot tell.
        const Vector3& quarter = shape.points[20];
        if (c.plane == 2) {
            ExpectPoint(first, 1, 0, 0, c.keyword);
            ExpectPoint(quarter, 0, 1, 0, c.keyword);
        } else if (c.plane == 0) {
            ExpectPoint(first, 0, 1, 0, c.keyword);
            ExpectPoint(quarter, 0, 0, 1, c.keyword);
        } else {
            ExpectPoint(first, 1, 0, 0, c.keyword);
            ExpectPoint(quarter, 0, 0, 1, c.keyword);
        }
    }
}

TEST_F(PlaneFiguresTest, PolygonWithTooFewCornersIsNotMade) {
    GeneratorInput input;
    input.keyword = "POLY";
    input.n = 2;
    BuiltinShape shape;
    // The maker is called directly because Make would record the refusal as a failure.
    EXPECT_FALSE(MakeRegularPolygon(input, shape));
}

struct ParabolaCase {
    const char* plane;
    int first, second;  // the axes of t and of 1 − 4t²
    Vector3 reference;
};

// Each reference point lies halfway between the chord's middle at 0 and the apex at height 1, on
// the second axis.
const ParabolaCase ParabolaCases[] = {
    {"XY", 0, 1, {0, 0.5L, 0}}, {"YZ", 1, 2, {0, 0, 0.5L}}, {"XZ", 0, 2, {0, 0, 0.5L}}};

Extended Axis(const Vector3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

TEST_F(PlaneFiguresTest, ParabolasRunThroughTheirThreeKnownPoints) {
    for (const ParabolaCase& c : ParabolaCases) {
        for (const char* form : {"0", "1"}) {
            const std::string keyword = std::string("P") + c.plane + form;
            const BuiltinShape shape = Make(keyword);
            ASSERT_EQ(shape.points.size(), 81u) << keyword;
            ExpectPoint(shape.referencePoint, c.reference.x, c.reference.y, c.reference.z, keyword);
            // The axis numbers 0, 1 and 2 add up to 3, so subtracting the two in use leaves the
            // third: for YZ, 3 - 1 - 2 = 0, the x axis.
            const int unused = 3 - c.first - c.second;
            for (size_t i = 0; i < 81; ++i) {
                const Vector3& p = shape.points[i];
                const Extended t = Axis(p, c.first);
                EXPECT_EQ(Axis(p, unused), 0) << keyword << " " << i + 1;
                // The parameter falls from 0.5 in 80 steps of 1/80, so point 41 (i = 40) sits at
                // 0, the apex.
                EXPECT_NEAR(static_cast<double>(t), 0.5 - i * 0.0125, 1e-15) << keyword << " " << i + 1;
                // The height is computed from the point's own t, not from i, so the curve is
                // tested apart from the spacing. At i = 20, t is 0.25 and the height 1 - 4 *
                // 0.0625 = 0.75.
                EXPECT_NEAR(static_cast<double>(Axis(p, c.second)), static_cast<double>(1 - 4 * t * t), 1e-15)
                    << keyword << " " << i + 1;
            }
            // Ends and apex exact.
            EXPECT_EQ(Axis(shape.points[0], c.first), 0.5L) << keyword;
            EXPECT_EQ(Axis(shape.points[0], c.second), 0) << keyword;
            EXPECT_EQ(Axis(shape.points[40], c.first), 0) << keyword;
            EXPECT_EQ(Axis(shape.points[40], c.second), 1) << keyword;
            EXPECT_EQ(Axis(shape.points[80], c.first), -0.5L) << keyword;
            EXPECT_EQ(Axis(shape.points[80], c.second), 0) << keyword;
        }
    }
}

TEST_F(PlaneFiguresTest, OpenParabolaIsAnArcAndClosedOneAFaceWithItsChord) {
    for (const ParabolaCase& c : ParabolaCases) {
        const std::string open = std::string("P") + c.plane + "0";
        const BuiltinShape arc = Make(open);
        ASSERT_EQ(arc.edges.size(), 80u) << open;
        for (int i = 1; i <= 80; ++i) {
            EXPECT_EQ(arc.edges[i - 1].start, i) << open;
            // 81 points joined by 80 edges: the arc stops at point 81 and does not return to the
            // start.
            EXPECT_EQ(arc.edges[i - 1].end, i + 1) << open;
        }
        EXPECT_TRUE(arc.faces.empty()) << open;

        const std::string closed = std::string("P") + c.plane + "1";
        const BuiltinShape segment = Make(closed);
        ASSERT_EQ(segment.edges.size(), 81u) << closed;
        // The chord is the one edge added to the arc; it runs from the last point back to the
        // first along the first axis, where the height is 0.
        EXPECT_EQ(segment.edges[80].start, 81) << closed;
        EXPECT_EQ(segment.edges[80].end, 1) << closed;
        ASSERT_EQ(segment.faces.size(), 1u) << closed;
        ASSERT_EQ(segment.faces[0].edges.size(), 81u) << closed;
        for (int j = 1; j <= 81; ++j) EXPECT_EQ(segment.faces[0].edges[j - 1], j) << closed;
        const std::vector<int> loop = test::BoundaryLoop(segment, 0);
        EXPECT_EQ(loop.size(), 81u) << closed;
        EXPECT_EQ(test::LargestFaceNonPlanarity(segment), 0) << closed;
        // The area under 1 − 4t² over [−0.5, 0.5] is 2/3; the polygon falls short
        // by the trapezoid rule's error, h² / 12 · |f''| with h = 1/80.
        const Extended h = 0.0125L;
        // The second derivative is -8 everywhere and the interval has length 1, so the error term
        // is an exact value here, not a bound. It comes to about 0.000104, leaving an area of
        // 0.6665625, which is why so tight a tolerance can hold.
        EXPECT_NEAR(static_cast<double>(Length(AreaVector(segment, loop))),
                    static_cast<double>(2.0L / 3 - h * h / 12 * 8), 1e-15)
            << closed;
    }
}

TEST_F(PlaneFiguresTest, UnknownKeywordsAreNotMade) {
    GeneratorInput input;
    BuiltinShape shape;
    // Every keyword goes to all three makers, so none may accept a near miss: a wrong final digit,
    // letters that are no axes, or an axis named twice. POLY5 fails too, since the maker expects
    // the bare POLY with the count in n.
    for (const char* keyword : {"", "KB", "PXY2", "PAB0", "KXX", "POLY5", "QXX"}) {
        input.keyword = keyword;
        EXPECT_FALSE(MakeFixedFigure(input, shape)) << keyword;
        EXPECT_FALSE(MakeParabola(input, shape)) << keyword;
        EXPECT_FALSE(MakeRegularPolygon(input, shape)) << keyword;
    }
}

TEST_F(PlaneFiguresTest, TheBuilderMakesEachNameIntoAnObject) {
    const struct {
        // Names are given here as a user of the builder would: the corner count is part of the
        // name, as in POLY7, and the lower-case ke must yield the same counts as KE.
        const char* name;
        int points, edges, faces;
    } cases[] = {{"KA", 8, 9, 0},     {"ke", 11, 15, 3},   {"PUNKT", 9, 8, 0},  {"EZ", 2, 1, 0},
                 {"QYZ", 4, 4, 1},    {"POLY7", 7, 7, 1},  {"POLY6", 6, 6, 1},  {"KXZ", 80, 80, 1},
                 {"PYZ0", 81, 80, 0}, {"PXZ1", 81, 81, 1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(BuildObject(nullptr, BuiltinObjectType(c.name), std::string(c.name) + ".dat"))
            << c.name << ": " << model().ErrorText;
        // A newly built object is read from the tail of the list, so this must follow the
        // BuildObject call directly, before another object is added.
        const Objektdaten* object = model().ObjectListTail;
        EXPECT_EQ(object->pointCount, c.points) << c.name;
        EXPECT_EQ(object->edgeCount, c.edges) << c.name;
        EXPECT_EQ(object->faceCount, c.faces) << c.name;
        EXPECT_EQ(object->convex, 0) << c.name;
        // With modelled at 0, OrientFacesOutward passes such an object by, which suits a flat
        // figure that has no inside.
        EXPECT_EQ(object->modelled, 0) << c.name;
    }
}

}  // namespace
}  // namespace kiv
