// The circle segment, the circle sector and the hyperbola arc: their DEF lines
// with the texts that refuse them, the arcs checked against their circles and
// hyperbolas, and whole runs.

#include "protocol/generators/arcs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/model_records.h"
#include "core/model_state.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_line.h"
#include "protocol/run_state.h"
#include "support/model_fixture.h"
#include "support/model_shape.h"
#include "support/protocol_lines.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

class ArcsTest : public test::ModelTest {};

// What a test needs to reach one arc type from both sides: the keyword finds its generator, the
// letter selects its DEF branch, and count is the number of values in the DEF line. The last value
// is n, so it sits at index count - 1.
struct Kind {
    const char* keyword;
    const char* letter;
    int count;
};
// The DEF values are w, h, m, n: chord width, signed height of the arc over the chord, plane, and
// whether the area is filled.
constexpr Kind Segment{"SEGMENT", "G", 4};
// The DEF values are r, w1, w2, m, n: radius, start and end angle in degrees, plane, and whether
// the area is filled.
constexpr Kind Sector{"SEKTOR", "H", 5};
// The DEF values are a, b, w, m, n: the two half axes, the width between the arc's ends, plane,
// and whether the area is filled.
constexpr Kind Hyperbola{"HYPERBEL", "Y", 5};

// Returns false for a refused line and leaves the reason in model().ErrorText. An accepted line
// fills the block that CatalogueQuery() returns.
bool Def(const Kind& kind, const std::string& text, int pass = 1) {
    return ProcessDefLine(kind.letter, kind.count, text, nullptr, nullptr, pass);
}

// The DEF line through its branch, then the object through the catalogue's table,
// both as the protocol run does it.
BuiltinShape Made(const Kind& kind, const std::string& def) {
    BuiltinShape shape;
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failure the function still returns a shape, so callers check its sizes before
    // indexing.
    EXPECT_TRUE(Def(kind, def)) << def << ": " << model().ErrorText;
    // This block holds the values of the DEF line just processed, so Def has to run first.
    const readint& q = CatalogueQuery();
    GeneratorInput input;
    input.keyword = kind.keyword;
    input.m = q.m;
    input.n = q.n;
    for (int k = 0; k < 12; ++k) input.defValues[k] = q.defValues[k];
    const Generator* generator = FindGenerator(kind.keyword);
    // The chain of && keeps an unknown keyword or an entry without a make function from being
    // called; either one fails the expectation instead.
    EXPECT_TRUE(generator && generator->make && generator->make(input, shape)) << def << ": " << model().ErrorText;
    return shape;
}

// Points are numbered from 1, as in the edges' start and end fields. The number is not checked
// here and must lie between 1 and the size of points.
const Vector3& Point(const BuiltinShape& shape, int number) { return shape.points[static_cast<size_t>(number - 1)]; }

void ExpectPoint(const Vector3& p, Extended x, Extended y, Extended z, const std::string& what) {
    EXPECT_NEAR(p.x, x, 1e-15L) << what;
    EXPECT_NEAR(p.y, y, 1e-15L) << what;
    EXPECT_NEAR(p.z, z, 1e-15L) << what;
}

// Edge i from point i to point i + 1, for every i below `to`.
void ExpectChain(const BuiltinShape& shape, int to) {
    // An arc of `to` points has to - 1 chain edges, so 81 points use edges 1 to 80. An edge that
    // closes the outline is checked separately with ExpectEdge.
    for (int i = 1; i < to; ++i) {
        EXPECT_EQ(shape.edges[static_cast<size_t>(i - 1)].start, i) << "edge " << i;
        EXPECT_EQ(shape.edges[static_cast<size_t>(i - 1)].end, i + 1) << "edge " << i;
    }
}

void ExpectEdge(const BuiltinShape& shape, int number, int start, int end) {
    // Stops this helper before it reads past the end of the edges; the calling test goes on.
    ASSERT_LE(static_cast<size_t>(number), shape.edges.size());
    EXPECT_EQ(shape.edges[static_cast<size_t>(number - 1)].start, start) << "edge " << number;
    EXPECT_EQ(shape.edges[static_cast<size_t>(number - 1)].end, end) << "edge " << number;
}

// One face of every edge in order, closed and flat; or no face at all.
void ExpectFace(const BuiltinShape& shape, bool filled) {
    EXPECT_EQ(shape.attributeText, AttributeOpen);
    EXPECT_EQ(shape.faceColour, DefaultFaceColour());
    if (!filled) {
        EXPECT_TRUE(shape.faces.empty());
        return;
    }
    ASSERT_EQ(shape.faces.size(), 1u);
    EXPECT_EQ(shape.faces[0].colour, "");
    std::vector<int> all;
    // Edge numbers also start at 1, so a face over 81 edges has to list 1 to 81 in this order.
    for (size_t j = 1; j <= shape.edges.size(); ++j) all.push_back(static_cast<int>(j));
    EXPECT_EQ(shape.faces[0].edges, all);
    EXPECT_EQ(test::BoundaryLoop(shape, 0).size(), shape.edges.size());
    EXPECT_LT(test::LargestFaceNonPlanarity(shape), 1e-15L);
    // Points minus edges plus faces: a closed outline has as many edges as points, so one face
    // gives 81 - 81 + 1 = 1.
    EXPECT_EQ(test::EulerCharacteristic(shape), 1);
}

// The coordinates of the arc's own plane: m 0 xy, 1 yz, 2 xz; the third one is 0.
Vector2 InOwnPlane(const Vector3& p, int plane) {
    if (plane == 1) {
        // The dropped coordinate is compared exactly, so even a tiny rounding residue outside the
        // plane fails.
        EXPECT_EQ(p.x, 0);
        return {p.y, p.z};
    }
    if (plane == 2) {
        EXPECT_EQ(p.y, 0);
        return {p.x, p.z};
    }
    EXPECT_EQ(p.z, 0);
    return {p.x, p.y};
}

// ----- the circle segment

TEST_F(ArcsTest, SegmentOfAHalfCircle) {
    // Width 2 and height 1 give radius (4 + 4) / 8 = 1 and a half circle. At 2.25 degrees a step
    // that is 80 steps and 81 points, with point 41 at the top.
    const BuiltinShape upper = Made(Segment, "DEF(2,1,0,1)");
    ASSERT_EQ(upper.points.size(), 81u);
    ASSERT_EQ(upper.edges.size(), 81u);
    ExpectPoint(Point(upper, 1), 1, 0, 0, "first");
    ExpectPoint(Point(upper, 41), 0, 1, 0, "middle");
    ExpectPoint(Point(upper, 81), -1, 0, 0, "last");
    ExpectChain(upper, 81);
    ExpectEdge(upper, 81, 81, 1);  // the diameter
    ExpectFace(upper, true);
    // There is no tolerance here, so the end points must not slip below the diameter through a
    // rounded sine.
    for (const Vector3& p : upper.points) EXPECT_GE(p.y, 0);

    // A negative height turns the arc below its chord. It still runs counterclockwise, so it now
    // starts at the left end and finishes at the right.
    const BuiltinShape lower = Made(Segment, "DEF(2,-1,0,1)");
    ASSERT_EQ(lower.points.size(), 81u);
    ExpectPoint(Point(lower, 1), -1, 0, 0, "first");
    ExpectPoint(Point(lower, 41), 0, -1, 0, "middle");
    ExpectPoint(Point(lower, 81), 1, 0, 0, "last");
    for (const Vector3& p : lower.points) EXPECT_LE(p.y, 0);
}

TEST_F(ArcsTest, SegmentsLieOnTheirCircleOverTheirChord) {
    // The point counts follow from the angle. For w = 2 and h = 0.5 the radius is 5 / 4 = 1.25 and
    // the arc spans about 106.3 degrees; divided by 2.25 that is 47.2, so 47 steps and 48 points.
    // The flat arc spans about 0.15 degrees and still gets two steps.
    const struct {
        const char* def;
        Extended w, h;
        size_t points;
        int plane;
        bool filled;
    } cases[] = {
        {"DEF(2,0.5,0,0)", 2, 0.5L, 48, 0, false},     // less than a half circle
        {"DEF(2,-0.5,2,1)", 2, -0.5L, 48, 2, true},    // the same below its chord
        {"DEF(2,1.5,1,1)", 2, 1.5L, 101, 1, true},     // more than a half circle: 225 degrees
        {"DEF(2,-1.5,0,0)", 2, -1.5L, 101, 0, false},
        {"DEF(3,0.001,0,1)", 3, 0.001L, 3, 0, true},   // a flat arc has the least points
        {"DEF(0.001,4,0,1)", 0.001L, 4, 161, 0, true}, // almost a full circle
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.def);
        const BuiltinShape shape = Made(Segment, c.def);
        ASSERT_EQ(shape.points.size(), c.points);
        ASSERT_EQ(shape.edges.size(), c.filled ? c.points : c.points - 1);
        ExpectChain(shape, static_cast<int>(c.points));
        if (c.filled) ExpectEdge(shape, static_cast<int>(c.points), static_cast<int>(c.points), 1);
        ExpectFace(shape, c.filled);
        EXPECT_EQ(shape.referencePoint.x, 0);
        // The circle through the chord's ends (±w/2, d) and the top (0, d + h) has
        // its centre at the origin: d = ρ − h for h > 0.
        const Extended radius = (c.w * c.w + 4 * c.h * c.h) / (8 * fabsl(c.h));
        // For h < 0 the picture is mirrored: w = 2 and h = -0.5 have radius 1.25, so the chord
        // lies at -0.75 and the lowest point of the arc at -1.25. For h = 1.5 the chord height is
        // negative as well, since the chord then passes below the centre.
        const Extended chordHeight = c.h > 0 ? radius - c.h : -(radius + c.h);
        for (const Vector3& p : shape.points) {
            const Vector2 uv = InOwnPlane(p, c.plane);
            // The tolerance grows with the radius, because the flat case with w = 3 and h = 0.001
            // has a radius of about 1125.
            EXPECT_NEAR(hypotl(uv.x, uv.y), radius, 1e-15L * radius);
            // Every point lies on the arc's side of the chord.
            EXPECT_GE((uv.y - chordHeight) * c.h, -1e-15L);
        }
        const Vector2 first = InOwnPlane(shape.points.front(), c.plane);
        const Vector2 last = InOwnPlane(shape.points.back(), c.plane);
        // Both signs run counterclockwise, so the first point is the right end for h > 0 and the
        // left end for h < 0.
        EXPECT_NEAR(first.x, c.h > 0 ? c.w / 2 : -c.w / 2, 1e-15L);
        EXPECT_NEAR(last.x, c.h > 0 ? -c.w / 2 : c.w / 2, 1e-15L);
        EXPECT_NEAR(first.y, chordHeight, 1e-15L);
        EXPECT_NEAR(last.y, chordHeight, 1e-15L);
        // An even count such as 48 has no point at the top. For 101 points the index 101 / 2 = 50
        // is the 51st, with 50 on either side.
        if (c.points % 2 == 1) {  // the middle point is the top of the arc
            const Vector2 top = InOwnPlane(shape.points[c.points / 2], c.plane);
            EXPECT_NEAR(top.y - chordHeight, c.h, 1e-15L);
        }
    }
}

// ----- the circle sector

TEST_F(ArcsTest, SectorCountsAndEdges) {
    // 90 degrees make 40 steps of 2.25, so 41 arc points and the centre as number 42. The 40 arc
    // edges are followed by the two radii, 41 to 42 and 42 back to 1.
    const BuiltinShape quarter = Made(Sector, "DEF(1,0,90,0,1)");
    ASSERT_EQ(quarter.points.size(), 42u);
    ASSERT_EQ(quarter.edges.size(), 42u);
    ExpectPoint(Point(quarter, 1), 1, 0, 0, "first");
    ExpectPoint(Point(quarter, 41), 0, 1, 0, "last arc point");
    ExpectPoint(Point(quarter, 42), 0, 0, 0, "centre");
    ExpectChain(quarter, 41);
    ExpectEdge(quarter, 41, 41, 42);
    ExpectEdge(quarter, 42, 42, 1);
    ExpectFace(quarter, true);

    // Without filling, both the centre point and the two radii are left out.
    const BuiltinShape arc = Made(Sector, "DEF(1,0,90,0,0)");
    EXPECT_EQ(arc.points.size(), 41u);
    EXPECT_EQ(arc.edges.size(), 40u);
    ExpectFace(arc, false);

    const BuiltinShape half = Made(Sector, "DEF(1,0,180,0,1)");
    ASSERT_EQ(half.points.size(), 81u);
    ASSERT_EQ(half.edges.size(), 81u);
    ExpectEdge(half, 81, 81, 1);  // the diameter, no centre point
    ExpectFace(half, true);

    // 2 / 2.25 would round to a single step; three points show that the arc gets at least two.
    const BuiltinShape smallest = Made(Sector, "DEF(1,0,2,0,0)");
    EXPECT_EQ(smallest.points.size(), 3u);
    EXPECT_EQ(smallest.edges.size(), 2u);

    // Three ways to a full turn: exactly 360 degrees, 361 cut back to 360, and an excess of a
    // millionth taken off.
    const struct {
        const char* def;
        bool filled;
    } fullTurns[] = {{"DEF(1,0,360,0,1)", true}, {"DEF(1,10,371,0,0)", false}, {"DEF(1,-45,315.000001,2,1)", true}};
    for (const auto& c : fullTurns) {
        SCOPED_TRACE(c.def);
        const BuiltinShape full = Made(Sector, c.def);
        ASSERT_EQ(full.points.size(), 160u);  // the last arc point would repeat the first
        ASSERT_EQ(full.edges.size(), 160u);
        ExpectChain(full, 160);
        // The closing edge is there with and without filling, since a full circle is closed
        // anyway; n decides just whether it carries a face.
        ExpectEdge(full, 160, 160, 1);
        ExpectFace(full, c.filled);
    }
}

TEST_F(ArcsTest, SectorPointsLieOnTheCircleBetweenTheAngles) {
    const struct {
        const char* def;
        Extended r, w1, span;
        int plane;
        bool filled;
    } cases[] = {
        {"DEF(2.5,30,100,0,1)", 2.5L, 30, 70, 0, true},
        {"DEF(0.5,-200,-20,1,1)", 0.5L, -200, 180, 1, true},
        {"DEF(3,400,437,2,0)", 3, 400, 37, 2, false},
        // A huge start still turns a full circle of points apart.
        {"DEF(1,10000000000*10000000000,10000000000*10000000000+1000,0,1)", 1, 1e20L, 360, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.def);
        const BuiltinShape shape = Made(Sector, c.def);
        const bool full = c.span == 360, half = c.span == 180;
        // 70 degrees give 31.1 and so 31 steps, 32 arc points and 33 points with the centre; 37
        // degrees give 16.4 and so 16 steps. The least number of steps is left out of this formula
        // because no span here is small enough to need it.
        const int divisions = static_cast<int>(RoundHalfEven(c.span / 2.25L));
        const int arcPoints = full ? divisions : divisions + 1;
        // The centre is a corner only where two radii meet. A half circle closes along its
        // diameter and a full one with its last arc edge, so neither has a centre point.
        const bool centre = c.filled && !full && !half;
        ASSERT_EQ(shape.points.size(), static_cast<size_t>(centre ? arcPoints + 1 : arcPoints));
        for (int i = 1; i <= arcPoints; ++i) {
            const Vector2 uv = InOwnPlane(Point(shape, i), c.plane);
            EXPECT_NEAR(hypotl(uv.x, uv.y), c.r, 1e-15L) << i;
            // The start is reduced before the steps are added, because next to 1e20 a step of 2.25
            // would be lost in rounding. 400 becomes 40 and 1e20 becomes 280; a negative start
            // such as -200 keeps its sign, which sine and cosine accept.
            const Extended angle = (fmodl(c.w1, 360) + (i - 1) * c.span / divisions) * DegToRad;
            EXPECT_NEAR(uv.x, c.r * cosl(angle), 1e-15L) << i;
            EXPECT_NEAR(uv.y, c.r * sinl(angle), 1e-15L) << i;
        }
        if (centre) ExpectPoint(Point(shape, arcPoints + 1), 0, 0, 0, "centre");
        ExpectFace(shape, c.filled);
    }
}

// A span snapped to a full or half turn counts as one, also when adding it to
// the start angle and taking the start off again does not give it back exactly.
TEST_F(ArcsTest, SnappedTurnsStayFullAndHalf) {
    const Extended start = 152.024L;
    ASSERT_NE((start + 360) - start, 360);  // the case that exact comparison misses
    const BuiltinShape full = Made(Sector, "DEF(1,152.024,600,0,1)");
    // The given span of 447.976 degrees is cut to a full turn, so the stored end is 152.024 + 360.
    EXPECT_EQ(CatalogueQuery().defValues[2], start + 360);
    EXPECT_EQ(full.points.size(), 160u);
    EXPECT_EQ(full.edges.size(), 160u);
    ExpectFace(full, true);

    const Extended halfStart = 76.012L;
    // Guards the premise of the test: if the subtraction gave exactly 180 back, the half turn
    // below would pass even with a plain comparison.
    ASSERT_NE((halfStart + 180) - halfStart, 180);
    const BuiltinShape half = Made(Sector, "DEF(1,76.012,256.012000001,0,1)");
    EXPECT_EQ(half.points.size(), 81u);  // no centre on the diameter
    EXPECT_EQ(half.edges.size(), 81u);
    ExpectEdge(half, 81, 81, 1);
    ExpectFace(half, true);
}

TEST_F(ArcsTest, SectorEndIsAdjusted) {
    // The end is what gets changed, and the start stays. A span over 360 is cut to it, so 10 to
    // 371 ends at 370, and 180.000001 becomes 180. A span of 359.99 is too far from a full turn
    // and is kept.
    const struct {
        const char* def;
        Extended w2;
    } cases[] = {
        {"DEF(1,10,371,0,0)", 370},       {"DEF(1,10,370.000001,0,0)", 370}, {"DEF(1,10,369.99,0,0)", 369.99L},
        {"DEF(1,10,190.000001,0,0)", 190}, {"DEF(1,-10,170,0,0)", 170},      {"DEF(1,0,1000,0,0)", 360},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Def(Sector, c.def)) << c.def;
        EXPECT_EQ(CatalogueQuery().defValues[2], c.w2) << c.def;
        // The adjusted end has to reach the run's own values as well as the query block, so that
        // both describe the same arc.
        EXPECT_EQ(runState().Values[2], c.w2) << c.def;
    }
}

// ----- the hyperbola arc

TEST_F(ArcsTest, HyperbolaOfUnitHalfAxes) {
    const BuiltinShape shape = Made(Hyperbola, "DEF(1,1,2,0,0)");
    ASSERT_EQ(shape.points.size(), 81u);
    ASSERT_EQ(shape.edges.size(), 80u);
    // The end has y = sinh(t) = -1, so t = -ln(1 + √2), about -0.881, and x = cosh(t) = √2.
    // Halfway through the 81 points t is 0, which puts the apex (1, 0) at number 41.
    const Extended t1 = -logl(1 + sqrtl(2));
    ExpectPoint(Point(shape, 1), coshl(t1), -1, 0, "first");
    ExpectPoint(Point(shape, 41), 1, 0, 0, "apex");
    ExpectPoint(Point(shape, 81), coshl(t1), 1, 0, "last");
    ExpectChain(shape, 81);
    ExpectFace(shape, false);
}

TEST_F(ArcsTest, HyperbolaPointsLieOnTheHyperbola) {
    const struct {
        const char* def;
        Extended a, b, w;
        int plane;
        bool filled;
    } cases[] = {
        {"DEF(2,3,10,0,1)", 2, 3, 10, 0, true},
        {"DEF(0.5,0.25,0.2,1,0)", 0.5L, 0.25L, 0.2L, 1, false},
        {"DEF(4,0.5,30,2,1)", 4, 0.5L, 30, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.def);
        const BuiltinShape shape = Made(Hyperbola, c.def);
        ASSERT_EQ(shape.points.size(), 81u);
        ASSERT_EQ(shape.edges.size(), c.filled ? 81u : 80u);
        if (c.filled) ExpectEdge(shape, 81, 81, 1);  // the chord
        ExpectFace(shape, c.filled);
        // Any value below the first y will do as a start: for w = 10 the first point has y = -5,
        // which is above -10.
        Extended previous = -c.w;
        for (const Vector3& p : shape.points) {
            const Vector2 uv = InOwnPlane(p, c.plane);
            // Keeps the points on the right-hand branch; the equation in the next check holds for
            // the left one too.
            EXPECT_GT(uv.x, 0);
            EXPECT_NEAR(uv.x * uv.x / (c.a * c.a) - uv.y * uv.y / (c.b * c.b), 1, 1e-15L);
            EXPECT_GT(uv.y, previous);  // from −w/2 up to w/2
            previous = uv.y;
        }
        EXPECT_NEAR(InOwnPlane(shape.points.front(), c.plane).y, -c.w / 2, 1e-15L);
        EXPECT_NEAR(InOwnPlane(shape.points.back(), c.plane).y, c.w / 2, 1e-15L);
    }
}

// ----- the DEF lines

TEST_F(ArcsTest, DefLinesAreRefused) {
    // Values are checked in the order of the line and the first bad one supplies the text:
    // DEF(0,0,5,5) complains about w although h, m and n are wrong too. Lengths of 0.0009 are
    // refused, while 0.001 is accepted in the segment test above. Fractions such as m = 0.5 are
    // refused, not rounded.
    const struct {
        Kind kind;
        const char* def;
        const char* text;
    } cases[] = {
        {Segment, "DEF(0.0009,1,0,0)", "w > 0 !"},   {Segment, "DEF(-2,1,0,0)", "w > 0 !"},
        {Segment, "DEF(0,0,5,5)", "w > 0 !"},        {Segment, "DEF(2,0.0009,0,0)", "h <> 0 !"},
        {Segment, "DEF(2,-0.0009,0,0)", "h <> 0 !"}, {Segment, "DEF(2,1,3,0)", "m = 0, 1, 2 !"},
        {Segment, "DEF(2,1,-1,0)", "m = 0, 1, 2 !"}, {Segment, "DEF(2,1,0.5,0)", "m = 0, 1, 2 !"},
        {Segment, "DEF(2,1,0,2)", "n = 0, 1 !"},     {Segment, "DEF(2,1,0,0.5)", "n = 0, 1 !"},
        {Segment, "DEF(2,1,1,-1)", "n = 0, 1 !"},

        {Sector, "DEF(0.0009,0,90,0,0)", "r > 0 !"},   {Sector, "DEF(1,0,1.5,0,0)", "w2 - w1 > 2 !"},
        {Sector, "DEF(1,90,0,0,0)", "w2 - w1 > 2 !"},  {Sector, "DEF(1,0,90,3,0)", "m = 0, 1, 2 !"},
        {Sector, "DEF(1,0,90,0,2)", "n = 0, 1 !"},     {Sector, "DEF(0,0,0,9,9)", "r > 0 !"},
        // A full turn added to so large a start vanishes in it: no span is left.
        {Sector, "DEF(1,100000*10000000000*10000000000,200000*10000000000*10000000000,0,0)", "w2 - w1 > 2 !"},

        {Hyperbola, "DEF(0.0009,1,1,0,0)", "a > 0 !"}, {Hyperbola, "DEF(1,0,1,0,0)", "b > 0 !"},
        {Hyperbola, "DEF(1,1,0.0009,0,0)", "w > 0 !"}, {Hyperbola, "DEF(1,1,1,2.5,0)", "m = 0, 1, 2 !"},
        {Hyperbola, "DEF(1,1,1,0,3)", "n = 0, 1 !"},   {Hyperbola, "DEF(-1,-1,-1,-1,-1)", "a > 0 !"},
    };
    for (const auto& c : cases)
        for (const int pass : {0, 1}) {
            // Cleared for each pass, so a text left by the case before cannot satisfy the
            // comparison.
            model().ErrorText.clear();
            EXPECT_FALSE(Def(c.kind, c.def, pass)) << c.def;
            EXPECT_EQ(model().ErrorText, c.text) << c.def;
        }
}

TEST_F(ArcsTest, DefLinesFillTheQueryBlock) {
    const struct {
        Kind kind;
        const char* def;
        int m, n;
    } cases[] = {
        {Segment, "DEF(2,1,2,1)", 2, 1},
        {Sector, "DEF(1,0,90,1,0)", 1, 0},
        {Hyperbola, "DEF(1,2,3,2,1)", 2, 1},
    };
    for (const auto& c : cases) {
        // An old error text and leftover values are planted on purpose: an accepted line has to
        // clear the text and reset the slots it does not use, or the checks for slot 11 and the
        // empty text below fail.
        model().ErrorText = "old";
        runState().Values.fill(7);
        ASSERT_TRUE(Def(c.kind, c.def)) << c.def;
        const readint& q = CatalogueQuery();
        EXPECT_EQ(q.m, c.m) << c.def;
        EXPECT_EQ(q.n, c.n) << c.def;
        EXPECT_EQ(q.defValues[0], runState().Values[0]) << c.def;
        // count - 1 is the slot of n: index 3 for the segment, 4 for the sector and the hyperbola.
        EXPECT_EQ(q.defValues[c.kind.count - 1], c.n) << c.def;
        EXPECT_EQ(q.defValues[11], 0) << c.def;  // slots the line does not use are copied too
        EXPECT_TRUE(model().ErrorText.empty()) << c.def;
    }
}

// The generators refuse what their lines refuse, without a point.
TEST_F(ArcsTest, GeneratorsRefuseTheValuesTheirLinesRefuse) {
    // These values go straight to the generator, past the DEF line. NAN makes every ordered
    // comparison false, so a check that merely asks whether a is too small would let it through.
    // 1e4000 still fits an 80-bit long double, but its square does not.
    const struct {
        const char* keyword;
        Extended v1, v2, v3;
        int m, n;
        const char* text;
    } cases[] = {
        {"SEGMENT", 2, 0, 0, 0, 1, "h <> 0 !"},
        {"SEGMENT", 0, 1, 0, 0, 1, "w > 0 !"},
        {"SEGMENT", 2, 1, 0, 3, 1, "m = 0, 1, 2 !"},
        {"SEKTOR", 1, 30, 30, 0, 1, "w2 - w1 > 2 !"},
        {"SEKTOR", 1, 0, 90, 0, 2, "n = 0, 1 !"},
        {"HYPERBEL", 1, 1, 0, 0, 0, "w > 0 !"},
        {"HYPERBEL", NAN, 1, 1, 0, 0, "a > 0 !"},
        // So large an arc overflows: refused rather than made of infinite points.
        {"HYPERBEL", 1e4000L, 0.001L, 1e4000L, 0, 0, "w > 0 !"},
    };
    for (const auto& c : cases) {
        GeneratorInput input;
        input.keyword = c.keyword;
        input.defValues[0] = c.v1;
        input.defValues[1] = c.v2;
        input.defValues[2] = c.v3;
        // m and n travel in their own fields here; the matching slots of defValues are left as
        // GeneratorInput sets them.
        input.m = c.m;
        input.n = c.n;
        BuiltinShape shape;
        model().ErrorText.clear();
        EXPECT_FALSE(FindGenerator(c.keyword)->make(input, shape)) << c.keyword << " " << c.v1;
        EXPECT_EQ(model().ErrorText, c.text) << c.keyword << " " << c.v1;
        // A refusal must leave the shape without points, so nothing half built can be used.
        EXPECT_TRUE(shape.points.empty());
    }
}

// ----- whole runs

TEST_F(ArcsTest, RunsBuildTheArcs) {
    ASSERT_TRUE(test::RunProtocolLines({"SEGMENT rot,1,Projekt", "  DEF(2,1,0,1)", "SEKTOR blau,2,Projekt",
                                        "  DEF(1,0,90,0,1)", "  T(0,0,1)", "HYPERBEL schwarz,1,Projekt",
                                        "  DEF(1,1,2,1,0)"}))
        << model().ErrorText;
    // The objects hang in the list in the order of their protocol lines, so next leads from the
    // segment to the sector and on to the hyperbola.
    const Objektdaten* segment = model().ObjectListHead;
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->pointCount, 81);
    EXPECT_EQ(segment->edgeCount, 81);
    EXPECT_EQ(segment->faceCount, 1);
    EXPECT_EQ(segment->colourName, "rot");
    EXPECT_EQ(test::BoundaryLoop(test::ShapeOfObject(*segment), 0).size(), 81u);

    const Objektdaten* sector = segment->next;
    ASSERT_NE(sector, nullptr);
    EXPECT_EQ(sector->pointCount, 42);
    EXPECT_EQ(sector->edgeCount, 42);
    EXPECT_EQ(sector->faceCount, 1);
    const BuiltinShape sectorShape = test::ShapeOfObject(*sector);
    // The centre is the last point of a filled sector, and T(0,0,1) has carried it from the origin
    // to height 1.
    ExpectPoint(sectorShape.points.back(), 0, 0, 1, "moved centre");
    EXPECT_LT(test::LargestFaceNonPlanarity(sectorShape), 1e-15L);

    const Objektdaten* hyperbola = sector->next;
    ASSERT_NE(hyperbola, nullptr);
    EXPECT_EQ(hyperbola->pointCount, 81);
    EXPECT_EQ(hyperbola->edgeCount, 80);
    EXPECT_EQ(hyperbola->faceCount, 0);
    // m = 1 puts the arc in the yz plane, so x stays 0 and y takes the part of the long axis: with
    // a = b = 1 the equation is y² - z² = 1.
    for (const Vector3& p : test::ShapeOfObject(*hyperbola).points) {
        EXPECT_EQ(p.x, 0);
        EXPECT_NEAR(p.y * p.y - p.z * p.z, 1, 1e-15L);
    }
}

TEST_F(ArcsTest, RunStopsAtARefusedArc) {
    // The valid EW line comes before the refused sector on purpose: not even an object that could
    // have been built may be left in the list.
    EXPECT_FALSE(test::RunProtocolLines({"EW rot,1,Projekt", "SEKTOR rot,1,Projekt", "  DEF(1,0,1.5,0,0)"}));
    EXPECT_EQ(model().ErrorText, "w2 - w1 > 2 !");
    EXPECT_EQ(model().ObjectListHead, nullptr);  // the check pass stops before anything is built
}

}  // namespace
}  // namespace kiv
