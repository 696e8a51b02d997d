/*
 * Runs the generators for prisms, pyramids and four Platonic solids directly and inspects the
 * shape they fill, without any protocol text. Make covers the accepted inputs and returns the
 * shape; refused sizes call the generator themselves and look at the model's error text. Edges
 * name points by 1-based numbers, a negative start marks an auxiliary edge, and the order of edges
 * and faces is part of what is checked. The size checks are fatal, since the lines after them
 * index into the lists.
 */
#include "protocol/generators/prisms_pyramids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "support/model_fixture.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

using Generate = bool (*)(const GeneratorInput&, BuiltinShape&);

class PrismsPyramidsTest : public test::ModelTest {};

// A refusal is recorded as a failure, but the shape is still returned, because a function with a
// result cannot use the ASSERT macros. Callers therefore check the list sizes before they index.
// The defaults for n and m are what the Platonic solids are called with.
BuiltinShape Make(Generate generate, const char* keyword, int n = 40, int m = 0) {
    GeneratorInput input;
    input.keyword = keyword;
    input.n = n;
    input.m = m;
    BuiltinShape shape;
    EXPECT_TRUE(generate(input, shape)) << keyword << " " << n << " " << m;
    return shape;
}

using test::AuxiliaryEdgeCount;
using test::ExpectClosedConvexSolid;
using test::PolygonArea;

// Takes an edge's start or end as it stands: the sign that marks an auxiliary edge is dropped and
// the 1-based number becomes an index, so -8 gives points[7]. Zero is not a point number and would
// index outside the list.
const Vector3& Point(const BuiltinShape& shape, int number) { return shape.points[std::abs(number) - 1]; }

// The value m counts the caps: 0 is an open tube, 1 has the base, 2 has base and top. For n 7 and
// m 2 that makes 14 points, 21 edges and 9 faces.
TEST_F(PrismsPyramidsTest, PrismCountsAndCaps) {
    struct Case {
        int n, m;
    };
    for (const Case c : {Case{3, 0}, Case{3, 1}, Case{3, 2}, Case{4, 1}, Case{7, 2}, Case{39, 0}, Case{-40, 1}}) {
        SCOPED_TRACE(testing::Message() << "PR n " << c.n << " m " << c.m);
        const BuiltinShape shape = Make(MakePrism, "PR", c.n, c.m);
        const int n = std::abs(c.n);
        ASSERT_EQ(shape.points.size(), size_t(2 * n));
        ASSERT_EQ(shape.edges.size(), size_t(3 * n));
        ASSERT_EQ(shape.faces.size(), size_t(n + c.m));
        EXPECT_EQ(shape.attributeText, c.m == 2 ? AttributeConvex : AttributeOpen);
        EXPECT_EQ(shape.faceColour, DefaultFaceColour());
        for (const BuiltinFace& face : shape.faces) EXPECT_EQ(face.colour, "");
        if (c.m >= 1) {
            EXPECT_EQ(shape.faces[0].edges.size(), size_t(n));
        }
        // A side face comes last whatever the caps, so the caps have to be stored before the
        // sides.
        EXPECT_EQ(shape.faces.back().edges.size(), 4u);
        // An open end is a ring of edges with one face each.
        const std::vector<int> uses = test::EdgeUseCounts(shape);
        for (int e = 0; e < 3 * n; ++e) {
            // Edges 0 to n-1 form the base ring, the next n the top ring and the last n the
            // uprights. For n 4 and m 1 the edges 4 to 7 are used once and the others twice.
            const bool baseOpen = e < n && c.m == 0;
            const bool topOpen = e >= n && e < 2 * n && c.m < 2;
            EXPECT_EQ(uses[e], baseOpen || topOpen ? 1 : 2) << "edge " << e + 1;
        }
        for (size_t f = 0; f < shape.faces.size(); ++f) EXPECT_FALSE(test::BoundaryLoop(shape, f).empty());
    }
    // The base ring changes direction with the base: edge 1 runs from 1 to 2 on the open tube and
    // from 2 to 1 once the base face exists.
    const BuiltinShape open = Make(MakePrism, "PR", 4, 0);
    EXPECT_EQ(open.edges[0].start, 1);
    EXPECT_EQ(open.edges[0].end, 2);
    const BuiltinShape based = Make(MakePrism, "PR", 4, 1);
    EXPECT_EQ(based.edges[0].start, 2);
    EXPECT_EQ(based.edges[0].end, 1);
}

TEST_F(PrismsPyramidsTest, ClosedPrismIsTheRegularPrism) {
    for (int n : {3, 4, 5, 6, 12, 39, 100}) {
        SCOPED_TRACE(testing::Message() << "PR" << n << "G2");
        const BuiltinShape shape = Make(MakePrism, "PR", n, 2);
        // The height is 1, so the area of the base polygon in the unit circle is also the expected
        // volume.
        ExpectClosedConvexSolid(shape, PolygonArea(n, 1), 1e-12L);
        for (const Vector3& p : shape.points) {
            EXPECT_NEAR(std::hypot(p.x, p.y), 1.0L, 1e-15L);
            EXPECT_TRUE(p.z == 0 || p.z == 1);
        }
    }
}

// Exact comparison is intended here: a cosine or sine taken in floating point may miss 0 or 1 by a
// tiny residue, and the generator has to remove it. Point k + 1 stands at 360 * k / n degrees, so
// points[3] of the hexagon is at 180 degrees.
TEST_F(PrismsPyramidsTest, SnappedCoordinates) {
    const BuiltinShape shape = Make(MakePrism, "PR", 6, 2);
    EXPECT_EQ(shape.points[3].x, -1.0L);
    EXPECT_EQ(shape.points[3].y, 0.0L);
    EXPECT_EQ(shape.points[0].x, 1.0L);
    EXPECT_NEAR(shape.points[1].x, 0.5L, 1e-18L);
    EXPECT_NEAR(shape.points[1].y, sqrtl(3.0L) / 2, 1e-18L);
    // The top point above base point 4 is computed from its own angle and snapped alike.
    EXPECT_EQ(shape.points[9].x, -1.0L);
    EXPECT_EQ(shape.points[9].y, 0.0L);
    EXPECT_EQ(shape.points[9].z, 1.0L);
    const BuiltinShape square = Make(MakePyramid, "PY", 4, 1);
    EXPECT_EQ(square.points[1].x, 0.0L);
    EXPECT_EQ(square.points[1].y, 1.0L);
    EXPECT_EQ(square.points[3].y, -1.0L);
}

TEST_F(PrismsPyramidsTest, CylinderHasSmoothSeams) {
    const BuiltinShape cylinder = Make(MakePrism, "PR", -40, 2);
    ASSERT_EQ(cylinder.points.size(), 80u);
    ASSERT_EQ(cylinder.edges.size(), 120u);
    ASSERT_EQ(cylinder.faces.size(), 42u);
    // The first 80 edges are the two rings and stay visible; the 40 uprights after them are
    // auxiliary, so the sides look like one smooth surface.
    for (int e = 0; e < 120; ++e) EXPECT_EQ(cylinder.edges[e].start < 0, e >= 80) << "edge " << e + 1;
    for (int k = 1; k <= 40; ++k) {
        EXPECT_EQ(cylinder.edges[79 + k].start, -k);
        EXPECT_EQ(cylinder.edges[79 + k].end, 40 + k);
    }
    ExpectClosedConvexSolid(cylinder, PolygonArea(40, 1), 1e-12L);
    // The inscribed 40-sided prism has the volume 20 * sin(9 degrees), about 3.129, which lies
    // within one percent of Pi.
    EXPECT_NEAR(test::ShapeVolume(cylinder), Pi, 0.01L * Pi);

    const BuiltinShape same = Make(MakePrism, "PR", 40, 2);
    ASSERT_EQ(same.edges.size(), cylinder.edges.size());
    for (size_t e = 0; e < same.edges.size(); ++e) {
        EXPECT_EQ(same.edges[e].start, cylinder.edges[e].start);
        EXPECT_EQ(same.edges[e].end, cylinder.edges[e].end);
    }
    // The uprights turn auxiliary between 39 and 40 corners, and the open tube with 41 follows the
    // same rule.
    EXPECT_EQ(AuxiliaryEdgeCount(Make(MakePrism, "PR", 39, 2)), 0);
    EXPECT_EQ(AuxiliaryEdgeCount(Make(MakePrism, "PR", 41, 0)), 41);
}

TEST_F(PrismsPyramidsTest, VolumeConvergesToTheCylinder) {
    // The start value only has to exceed the first error: the octagon prism has about 2.828, so
    // its error is about 0.313. Inscribed prisms stay below Pi, which keeps the errors positive.
    Extended previous = 1;
    for (int n : {8, 40, 160, 640}) {
        const Extended error = Pi - test::ShapeVolume(Make(MakePrism, "PR", n, 2));
        EXPECT_GT(error, 0) << n;
        EXPECT_LT(error, previous) << n;
        previous = error;
    }
    EXPECT_LT(previous, 1e-4L);
}

TEST_F(PrismsPyramidsTest, PyramidCountsAndCone) {
    for (int n : {3, 5, 8, 39}) {
        for (int m : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "PY n " << n << " m " << m);
            const BuiltinShape shape = Make(MakePyramid, "PY", n, m);
            ASSERT_EQ(shape.points.size(), size_t(n + 1));
            ASSERT_EQ(shape.edges.size(), size_t(2 * n));
            ASSERT_EQ(shape.faces.size(), size_t(n + m));
            EXPECT_EQ(AuxiliaryEdgeCount(shape), 0);
            EXPECT_EQ(shape.faces.back().edges.size(), 3u);
            // As with the prism, the base ring is reversed when the base face exists.
            EXPECT_EQ(shape.edges[0].start, m == 1 ? 2 : 1);
            if (m == 1) {
                ExpectClosedConvexSolid(shape, PolygonArea(n, 1) / 3, 1e-12L);
            } else {
                EXPECT_EQ(shape.attributeText, AttributeOpen);
                const std::vector<int> uses = test::EdgeUseCounts(shape);
                for (int e = 0; e < 2 * n; ++e) EXPECT_EQ(uses[e], e < n ? 1 : 2) << "edge " << e + 1;
            }
        }
    }
    const BuiltinShape cone = Make(MakePyramid, "PY", -40, 1);
    ASSERT_EQ(cone.points.size(), 41u);
    ASSERT_EQ(cone.edges.size(), 80u);
    ASSERT_EQ(cone.faces.size(), 41u);
    EXPECT_EQ(cone.points[40].x, 0.0L);
    EXPECT_EQ(cone.points[40].y, 0.0L);
    EXPECT_EQ(cone.points[40].z, 1.0L);
    for (int e = 0; e < 80; ++e) {
        EXPECT_EQ(cone.edges[e].start < 0, e >= 40) << "edge " << e + 1;
        // The apex is the last point, number 41, and the 40 slanted edges all end there.
        if (e >= 40) {
            EXPECT_EQ(cone.edges[e].end, 41);
        }
    }
    ExpectClosedConvexSolid(cone, PolygonArea(40, 1) / 3, 1e-12L);
    EXPECT_NEAR(test::ShapeVolume(cone), Pi / 3, 0.01L * Pi / 3);
}

TEST_F(PrismsPyramidsTest, SizesOutsideTheNamesAreRefused) {
    struct Case {
        Generate generate;
        int n, m;
    };
    // Both generators need at least 3 corners, counted without the sign; m may be 0 to 2 for a
    // prism but only 0 or 1 for a pyramid.
    for (const Case c : {Case{MakePrism, 2, 2}, Case{MakePrism, -2, 0}, Case{MakePrism, 5, 3}, Case{MakePrism, 5, -1},
                         Case{MakePyramid, 0, 1}, Case{MakePyramid, 6, 2}}) {
        GeneratorInput input;
        input.n = c.n;
        input.m = c.m;
        BuiltinShape shape;
        model().ErrorText.clear();
        EXPECT_FALSE(c.generate(input, shape)) << c.n << " " << c.m;
        EXPECT_EQ(model().ErrorText, MessageText(109));
    }
}

TEST_F(PrismsPyramidsTest, PlatonicSolids) {
    const Extended root5 = sqrtl(5.0L);
    struct Case {
        const char* keyword;
        Generate generate;
        size_t points, edges, faces, faceEdges;
        Extended volume;
    };
    const Case cases[] = {
        {"TETRAEDER", MakeTetrahedron, 4, 6, 4, 3, sqrtl(2.0L) / 12},
        {"OKTAEDER", MakeOctahedron, 6, 12, 8, 3, sqrtl(2.0L) / 3},
        {"DODEKAEDER", MakeDodecahedron, 20, 30, 12, 5, (15 + 7 * root5) / 4},
        {"IKOSAEDER", MakeIcosahedron, 12, 30, 20, 3, 5 * (3 + root5) / 12},
    };
    // The volumes are the closed formulas for edge length 1, which the distance check below
    // confirms edge by edge.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        const BuiltinShape shape = Make(c.generate, c.keyword);
        ASSERT_EQ(shape.points.size(), c.points);
        ASSERT_EQ(shape.edges.size(), c.edges);
        ASSERT_EQ(shape.faces.size(), c.faces);
        EXPECT_EQ(shape.faceColour, DefaultFaceColour());
        for (const BuiltinFace& face : shape.faces) {
            EXPECT_EQ(face.edges.size(), c.faceEdges);
            EXPECT_EQ(face.colour, "");
        }
        for (const BuiltinEdge& e : shape.edges) {
            EXPECT_GT(e.start, 0);
            EXPECT_NEAR(PointDistance(Point(shape, e.start), Point(shape, e.end)), 1.0L, 1e-15L);
        }
        ExpectClosedConvexSolid(shape, c.volume, 1e-14L);
    }
}

TEST_F(PrismsPyramidsTest, PlatonicSolidsStandOnAFace) {
    struct Case {
        Generate generate;
        int bottomPoints;
        Extended top;
    };
    for (const Case c : {Case{MakeDodecahedron, 5, 2.2270327288232132L}, Case{MakeIcosahedron, 3, 1.5115226281523415L}}) {
        const BuiltinShape shape = Make(c.generate, "");
        const auto [low, high] = std::minmax_element(shape.points.begin(), shape.points.end(),
                                                     [](const Vector3& a, const Vector3& b) { return a.z < b.z; });
        // The bottom must lie at exactly 0, because the count below compares z with 0 without a
        // tolerance.
        EXPECT_EQ(low->z, 0.0L);
        EXPECT_NEAR(high->z, c.top, 1e-15L);
        EXPECT_EQ(std::count_if(shape.points.begin(), shape.points.end(), [](const Vector3& p) { return p.z == 0; }),
                  c.bottomPoints);
        EXPECT_NEAR(shape.referencePoint.z, c.top / 2, 1e-15L);
    }
    // The tetrahedron has no face opposite its base, so its reference point is not at half the
    // height but at a quarter: sqrt(2/3) / 4 is sqrt(6) / 12.
    const BuiltinShape tetrahedron = Make(MakeTetrahedron, "TETRAEDER");
    EXPECT_NEAR(tetrahedron.referencePoint.z, sqrtl(6.0L) / 12, 1e-18L);
    EXPECT_NEAR(tetrahedron.points[3].z, sqrtl(2.0L / 3), 1e-18L);
}

}  // namespace
}  // namespace kiv
