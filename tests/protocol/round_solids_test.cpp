/*
 * Builds spheres, domes and tori straight from hand-filled generator inputs, without any DEF line,
 * and checks their numbering, shape and volume. Small helpers turn a division into a finished
 * shape, which the tests compare with closed formulas for points, edges and faces, with the exact
 * surface, and with the volume that finer divisions approach. The remaining tests cover the torus
 * value check and refused divisions, where the message arrives in the shared model state.
 */
#include "protocol/generators/round_solids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "support/model_fixture.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

class RoundSolidsTest : public test::ModelTest {};

BuiltinShape Sphere(int v) {
    GeneratorInput input;
    input.keyword = "KUGEL";
    // The number of points from pole to pole, both included. For v = 16 that is 9, seven of them
    // between the poles, spaced at the same angle as the 16 meridians.
    input.n = v / 2 + 1;
    input.m = v;
    BuiltinShape shape;
    EXPECT_TRUE(MakeSphere(input, shape)) << v;
    return shape;
}

BuiltinShape Dome(const char* keyword, int n) {
    GeneratorInput input;
    input.keyword = keyword;
    input.n = n;
    // The fifth character of the keyword tells the two kinds apart: 1 gives a dome closed by a
    // base face, 0 an open one.
    input.m = keyword[4] == '1' ? 1 : 0;
    BuiltinShape shape;
    EXPECT_TRUE(MakeDome(input, shape)) << keyword << " " << n;
    return shape;
}

GeneratorInput TorusInput(Extended r, int m, Extended R, Extended W, int n) {
    GeneratorInput input;
    input.keyword = "TORUS";
    // The divisions go in twice, among the DEF values and as the integers m and n, and the two
    // must agree. The values keep the order r, m, R, W, n.
    input.defValues[0] = r;
    input.defValues[1] = m;
    input.defValues[2] = R;
    input.defValues[3] = W;
    input.defValues[4] = n;
    input.m = m;
    input.n = n;
    return input;
}

BuiltinShape Torus(Extended r, int m, Extended R, Extended W, int n) {
    BuiltinShape shape;
    EXPECT_TRUE(MakeTorus(TorusInput(r, m, R, W, n), shape)) << m << " " << W << " " << n;
    return shape;
}

using test::AuxiliaryEdgeCount;
using test::ExpectClosedConvexSolid;

// The relative errors of a row of ever finer solids shrink, and the finest is small.
void ExpectConverges(const std::vector<Extended>& volumes, Extended exact, Extended finalTolerance) {
    // Starting at 1 requires even the coarsest solid to be off by less than 100 percent. The
    // volumes must come in order from coarse to fine.
    Extended previous = 1;
    for (Extended volume : volumes) {
        const Extended error = fabsl(volume - exact) / exact;
        EXPECT_LT(error, previous) << volume;
        previous = error;
    }
    EXPECT_LT(previous, finalTolerance);
}

TEST_F(RoundSolidsTest, SphereCountsAndSeams) {
    struct Case {
        int v;
        size_t points, edges, faces;
        int auxiliary;
    };
    // Points are (v / 2 - 1) * v + 2: for v = 8, three rings of 8 and two poles make 26. Edges are
    // 3 * 8 on the rings and 4 * 8 along the meridians, 56 together, and there are 4 * 8 = 32
    // faces. At v = 40 all edges are auxiliary, at 16 none.
    for (const Case c : {Case{40, 762, 1560, 800, 1560}, Case{16, 114, 240, 128, 0}, Case{8, 26, 56, 32, 0}}) {
        SCOPED_TRACE(testing::Message() << "KUGEL" << c.v);
        const BuiltinShape shape = Sphere(c.v);
        ASSERT_EQ(shape.points.size(), c.points);
        ASSERT_EQ(shape.edges.size(), c.edges);
        ASSERT_EQ(shape.faces.size(), c.faces);
        EXPECT_EQ(AuxiliaryEdgeCount(shape), c.auxiliary);
        EXPECT_EQ(shape.faceColour, "schwarz");
        const int L = c.v / 2 - 1;
        // The quadrilaterals between the rings are stored first, followed by the triangles at both
        // poles. For v = 8 that is 16 of each.
        const int quads = (L - 1) * c.v;
        for (size_t f = 0; f < shape.faces.size(); ++f) {
            EXPECT_EQ(shape.faces[f].edges.size(), int(f) < quads ? 4u : 3u);
            EXPECT_EQ(shape.faces[f].colour, "");
        }
        for (const Vector3& p : shape.points) EXPECT_NEAR(VecLength(p), 1.0L, 1e-15L);
        // The poles follow all the ring points, north before south, and lie at exactly 1 and -1.
        EXPECT_EQ(shape.points[L * c.v].z, 1.0L);
        EXPECT_EQ(shape.points[L * c.v + 1].z, -1.0L);
        EXPECT_EQ(shape.referencePoint.z, 0.0L);
        ExpectClosedConvexSolid(shape);
    }
}

TEST_F(RoundSolidsTest, SphereVolumeConverges) {
    std::vector<Extended> volumes;
    for (int v : {8, 16, 40, 80, 160}) volumes.push_back(test::ShapeVolume(Sphere(v)));
    ExpectConverges(volumes, 4 * Pi / 3, 2e-3L);
}

TEST_F(RoundSolidsTest, SphereMeridiansRunFromNorthToSouth) {
    const BuiltinShape shape = Sphere(16);  // n 9: 7 points on each meridian
    // Points are stored meridian by meridian here, so neighbours in the array differ in latitude,
    // not in longitude.
    for (int k = 0; k < 16; ++k)
        for (int r = 1; r < 7; ++r) EXPECT_LT(shape.points[k * 7 + r].z, shape.points[k * 7 + r - 1].z);
    // x must be exactly 0, which a plain cosine of a rounded pi / 2 would not give.
    EXPECT_EQ(shape.points[7 * 4].x, 0.0L);  // meridian 5 lies at 90°
    EXPECT_GT(shape.points[7 * 4].y, 0.0L);
}

TEST_F(RoundSolidsTest, DomeCountsAndSeams) {
    struct Case {
        const char* keyword;
        int n;
    };
    for (const Case c : {Case{"HKUG0", 40}, Case{"HKUG1", 40}, Case{"PARA0", 40}, Case{"PARA1", 8},
                         Case{"HKUG1", 8}, Case{"HKUG0", 12}}) {
        SCOPED_TRACE(testing::Message() << c.keyword << " " << c.n);
        const BuiltinShape shape = Dome(c.keyword, c.n);
        const bool closed = c.keyword[4] == '1';
        // n / 4 rings of n points lead from the equator up to the apex. For n = 8 that is 2 rings,
        // so 16 points and the apex, 16 ring and 16 meridian edges, and 16 faces without the base.
        const int q = c.n / 4, P = c.n * c.n / 4;
        ASSERT_EQ(shape.points.size(), size_t(P + 1));
        ASSERT_EQ(shape.edges.size(), size_t(c.n * c.n / 2));
        ASSERT_EQ(shape.faces.size(), size_t(closed ? P + 1 : P));
        EXPECT_EQ(shape.attributeText, closed ? AttributeConvex : AttributeOpen);
        EXPECT_EQ(shape.faceColour, DefaultFaceColour());
        EXPECT_EQ(shape.referencePoint.z, 0.5L);
        // Faces are numbered strip by strip from the equator upwards, so the last of each strip is
        // the triangle at the apex: numbers 2, 4, 6 and so on for n = 8.
        for (int i = 1; i <= P; ++i) EXPECT_EQ(shape.faces[i - 1].edges.size(), i % q == 0 ? 3u : 4u) << i;
        if (closed) {
            EXPECT_EQ(shape.faces[P].edges.size(), size_t(c.n));
        }
        // The equator is never auxiliary; every other edge is when n ≥ 40.
        for (int e = 0; e < c.n * c.n / 2; ++e)
            EXPECT_EQ(shape.edges[e].start < 0, c.n >= 40 && e >= c.n) << "edge " << e + 1;
        // The first equator edge runs backwards, from point 2 to point 1.
        EXPECT_EQ(shape.edges[0].start, 2);
        EXPECT_EQ(shape.edges[0].end, 1);
        const std::vector<int> uses = test::EdgeUseCounts(shape);
        // The first n edges form the equator. In an open dome they belong to one face, and the
        // base of a closed one adds the second.
        for (int e = 0; e < c.n * c.n / 2; ++e) EXPECT_EQ(uses[e], e < c.n && !closed ? 1 : 2) << "edge " << e + 1;
        // A loop that is not empty means that the face's edges join up into one boundary, which is
        // required of open domes as well.
        for (size_t f = 0; f < shape.faces.size(); ++f) EXPECT_FALSE(test::BoundaryLoop(shape, f).empty()) << f;
        if (closed) ExpectClosedConvexSolid(shape);
    }
}

TEST_F(RoundSolidsTest, DomeSurfaces) {
    const BuiltinShape hemisphere = Dome("HKUG1", 16);
    for (const Vector3& p : hemisphere.points) {
        EXPECT_NEAR(VecLength(p), 1.0L, 1e-15L);
        EXPECT_GE(p.z, 0.0L);
    }
    const BuiltinShape paraboloid = Dome("PARA1", 8);
    ASSERT_EQ(paraboloid.points.size(), 17u);
    // The paraboloid has height 1 over a unit circle. On its second ring the radius is cos(45°),
    // so z = 1 - 0.5 = 0.5.
    for (const Vector3& p : paraboloid.points) EXPECT_NEAR(p.z, 1 - p.x * p.x - p.y * p.y, 1e-15L);
    for (int i = 8; i < 16; ++i) EXPECT_NEAR(paraboloid.points[i].z, 0.5L, 1e-15L);  // the ring at 45°
    for (int i = 0; i < 8; ++i) EXPECT_EQ(paraboloid.points[i].z, 0.0L);
    EXPECT_EQ(paraboloid.points[2].x, 0.0L);  // longitude 90°
    EXPECT_EQ(paraboloid.points[2].y, 1.0L);
    EXPECT_EQ(paraboloid.points[16].z, 1.0L);
}

TEST_F(RoundSolidsTest, DomeVolumesConverge) {
    std::vector<Extended> hemispheres, paraboloids;
    for (int n : {8, 16, 40, 80, 160}) {
        hemispheres.push_back(test::ShapeVolume(Dome("HKUG1", n)));
        paraboloids.push_back(test::ShapeVolume(Dome("PARA1", n)));
    }
    // Half a unit ball holds 2/3 pi, and the paraboloid holds half of its enclosing cylinder, pi /
    // 2.
    ExpectConverges(hemispheres, 2 * Pi / 3, 2e-3L);
    ExpectConverges(paraboloids, Pi / 2, 2e-3L);
}

TEST_F(RoundSolidsTest, FullTorus) {
    const BuiltinShape shape = Torus(1, 8, 3, 360, 8);
    // An 8 by 8 grid that wraps round both ways has one face and two edges for each point, so 64 -
    // 128 + 64 = 0.
    ASSERT_EQ(shape.points.size(), 64u);
    ASSERT_EQ(shape.edges.size(), 128u);
    ASSERT_EQ(shape.faces.size(), 64u);
    EXPECT_EQ(shape.attributeText, AttributeClosed);
    EXPECT_EQ(shape.faceColour, "schwarz");
    EXPECT_EQ(shape.referencePoint.x, 0.0L);
    EXPECT_EQ(shape.referencePoint.y, 0.0L);
    EXPECT_EQ(AuxiliaryEdgeCount(shape), 0);
    EXPECT_TRUE(test::EveryEdgeUsedTwice(shape));
    EXPECT_EQ(test::EulerCharacteristic(shape), 0);
    EXPECT_LT(test::LargestFaceNonPlanarity(shape), 1e-12L);
    EXPECT_GT(test::ShapeVolume(shape), 0);
    // Outwards is away from the middle circle.
    const Extended R = 3;
    // The centre of a ring lies outside its material, so each face is judged from its own inner
    // point: the nearest one on the middle circle. A face point (4, 0, 0), for instance, is
    // measured from (3, 0, 0).
    EXPECT_TRUE(test::FacesPointOutwards(shape, [R](const Vector3& c) {
        const Extended d = std::hypot(c.x, c.y);
        return Vector3{R * c.x / d, R * c.y / d, 0};
    }));
    for (const Vector3& p : shape.points) EXPECT_NEAR(std::hypot(std::hypot(p.x, p.y) - R, p.z), 1.0L, 1e-15L);
    EXPECT_EQ(shape.points[2].z, 1.0L);  // meridian point 3 lies at 90°
    EXPECT_EQ(shape.points[2].x, 3.0L);

    const BuiltinShape smooth = Torus(1, 40, 3, 360, 5);
    // A full ring has no end circles that would have to stay visible, so m = 40 makes all its
    // edges auxiliary even with 5 segments.
    EXPECT_EQ(AuxiliaryEdgeCount(smooth), int(smooth.edges.size()));
}

TEST_F(RoundSolidsTest, TorusVolumeConverges) {
    std::vector<Extended> volumes;
    for (int division : {8, 16, 40, 80, 160})
        volumes.push_back(test::ShapeVolume(Torus(0.5L, division, 2, 360, division)));
    ExpectConverges(volumes, 2 * Pi * Pi * 2 * 0.25L, 2e-3L);
    // Without this the coarse 120° piece would be compared with the error of the finest full ring,
    // and with the wrong exact volume.
    volumes.clear();
    for (int division : {8, 16, 40, 80, 160})
        volumes.push_back(test::ShapeVolume(Torus(0.5L, division, 2, 120, division)));
    ExpectConverges(volumes, 2 * Pi * Pi * 2 * 0.25L / 3, 2e-3L);
}

TEST_F(RoundSolidsTest, TorusPieces) {
    struct Case {
        int m;
        Extended R, W;
        int n;
        size_t points, edges, faces;
        const char* attribute;
        Vector3 reference;
    };
    const Extended c30 = cosl(Pi / 6), s30 = 0.5L, c45 = sqrtl(0.5L);
    // A piece has m * (n + 1) points, m * (2n + 1) edges and m * n + 2 faces: 24, 36 and 14 for m
    // = 12, n = 1. For even n the reference point is the centre of the middle circle; for odd n it
    // is halfway between the two circles around the middle. With R = 3, W = 270 and n = 1 these
    // are centred at (3, 0) and (0, -3), which gives (1.5, -1.5).
    const Case cases[] = {
        {12, 4, 150, 1, 24, 36, 14, AttributeConvex, {2 * (1 - c30), 2 * s30, 0}},
        {8, 3, 270, 1, 16, 24, 10, AttributeConvex, {1.5L, -1.5L, 0}},
        {8, 3, 90, 3, 32, 56, 26, AttributeClosed, {1.5L * (c30 + s30), 1.5L * (s30 + c30), 0}},
        {8, 3, 90, 2, 24, 40, 18, AttributeClosed, {3 * c45, 3 * c45, 0}},
        {8, 3, 120, 1, 16, 24, 10, AttributeConvex, {1.5L * (1 - 0.5L), 1.5L * sinl(2 * Pi / 3), 0}},
        {40, 3, 270, 6, 280, 520, 242, AttributeClosed, {3 * cosl(3 * Pi / 4), 3 * sinl(3 * Pi / 4), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "m " << c.m << " W " << c.W << " n " << c.n);
        const BuiltinShape shape = Torus(1, c.m, c.R, c.W, c.n);
        ASSERT_EQ(shape.points.size(), c.points);
        ASSERT_EQ(shape.edges.size(), c.edges);
        ASSERT_EQ(shape.faces.size(), c.faces);
        EXPECT_EQ(shape.attributeText, c.attribute);
        // The two end faces come last and have one edge for each point of the circle.
        EXPECT_EQ(shape.faces[c.faces - 1].edges.size(), size_t(c.m));
        EXPECT_EQ(shape.faces[c.faces - 2].edges.size(), size_t(c.m));
        EXPECT_NEAR(shape.referencePoint.x, c.reference.x, 1e-15L);
        EXPECT_NEAR(shape.referencePoint.y, c.reference.y, 1e-15L);
        EXPECT_EQ(shape.referencePoint.z, 0.0L);
        EXPECT_TRUE(test::EveryEdgeUsedTwice(shape));
        EXPECT_EQ(test::EulerCharacteristic(shape), 2);
        EXPECT_LT(test::LargestFaceNonPlanarity(shape), 1e-12L);
        EXPECT_GT(test::ShapeVolume(shape), 0);
        // The first edge of the last circle runs backwards, as in the first circle of a closed prism.
        EXPECT_EQ(shape.edges[c.m * c.n].start, c.m * c.n + 2);
        EXPECT_EQ(shape.edges[c.m * c.n].end, c.m * c.n + 1);
        // The end circles stay visible; with m ≥ 40 every other edge is auxiliary.
        for (int e = 0; e < int(shape.edges.size()); ++e) {
            // Circle edges come first, circle by circle. With m = 40 and n = 6 the two ends are
            // indices 0 to 39 and 240 to 279.
            const bool endCircle = e < c.m || (e >= c.m * c.n && e < c.m * (c.n + 1));
            EXPECT_EQ(shape.edges[e].start < 0, c.m >= 40 && !endCircle) << "edge " << e + 1;
        }
        // A single straight segment is convex, so its reference point can serve to judge all its
        // faces. A bent piece of several segments is not, and these two checks would not apply.
        if (c.n == 1) {
            EXPECT_TRUE(test::ConvexContains(shape, shape.referencePoint));
            EXPECT_TRUE(test::FacesPointAwayFromReference(shape));
        }
    }
}

TEST_F(RoundSolidsTest, TorusValuesAreChecked) {
    struct Case {
        Extended r, m, R, W, n;
        int message;
    };
    // Message 0 means that the values are accepted. R must exceed r, since equal radii already
    // give 52, and W must lie above 0 and not beyond 360. The NAN rows need care: NaN compares
    // false with any number, so a check written as "refuse if r <= 0" would let it pass.
    const Case cases[] = {
        {1, 8, 3, 360, 8, 0},       {1, 12, 4, 150, 1, 0},    {1, 8, 3, 360, 3, 0},
        {0, 8, 3, 360, 8, 112},     {-1, 8, 3, 360, 8, 112},  {1, 8, 0, 360, 8, 112},
        {2, 8, 1, 360, 8, 52},      {1, 8, 1, 360, 8, 52},    {1, 10, 3, 360, 8, 113},
        {1, 4, 3, 360, 8, 113},     {1, 8.5L, 3, 360, 8, 113}, {1, 8, 3, 0, 8, 11},
        {1, 8, 3, 360.5L, 8, 11},   {1, 8, 3, 360, 2.5L, 24}, {1, 8, 3, 90, 0, 24},
        // A closed ring needs three segments: one folds onto itself, two lie flat.
        {1, 8, 3, 360, 1, 109},     {1, 8, 3, 360, 2, 109},   {1, 8, 3, 359, 2, 0},
        {1, 12, 4, 180, 1, 0},      {1, 8, 3, 180, 2, 0},     {1, 8, 3, 179, 1, 0},
        {NAN, 8, 3, 360, 8, 112},   {1, 8, 3, NAN, 8, 11},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TorusValuesFault(c.r, c.m, c.R, c.W, c.n), c.message)
            << c.r << " " << c.m << " " << c.R << " " << c.W << " " << c.n;

    struct Refusal {
        Extended W;
        int n, message;
    };
    for (const Refusal c : {Refusal{360, 1, 109}, Refusal{360, 2, 109}}) {
        BuiltinShape shape;
        model().ErrorText.clear();
        // The generator itself must apply the same check, report through the model and leave the
        // shape untouched.
        EXPECT_FALSE(MakeTorus(TorusInput(1, 8, 3, c.W, c.n), shape));
        EXPECT_EQ(model().ErrorText, MessageText(c.message));
        EXPECT_TRUE(shape.points.empty());
    }
}

TEST_F(RoundSolidsTest, DivisionsOutsideTheNamesAreRefused) {
    GeneratorInput input;
    BuiltinShape shape;
    input.keyword = "HKUG0";
    // 10 cannot be divided by 4, so no whole number of steps fits between equator and apex.
    input.n = 10;
    EXPECT_FALSE(MakeDome(input, shape));
    EXPECT_EQ(model().ErrorText, MessageText(113));
    input.keyword = "KUGEL";
    // Eight meridians go with 8 / 2 + 1 = 5 points from pole to pole, so 3 does not match.
    input.n = 3;
    input.m = 8;
    // Both refusals use the same message, so the first has to be cleared for the second to prove
    // anything.
    model().ErrorText.clear();
    EXPECT_FALSE(MakeSphere(input, shape));
    EXPECT_EQ(model().ErrorText, MessageText(113));
}

}  // namespace
}  // namespace kiv
