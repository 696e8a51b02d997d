/*
 * Checks the built-in solids made from a keyword, first as closed convex bodies and then family by
 * family. A table of expected counts and volumes drives the general test, and later tests compare
 * cubes, wedges, corner-standing cubes, the stair step and the houses with rules for their
 * coordinates or colours. Each shape is made afresh from its keyword and measured by the shared
 * shape checks, which are themselves tried on damaged cubes at the end. Point and edge numbers
 * stored in a shape count from 1, while the vectors holding points, edges and faces are indexed
 * from 0.
 */
#include "protocol/generators/table_solids.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/preferences.h"
#include "support/model_fixture.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

class TableSolidsTest : public test::ModelTest {};

// EXPECT_NEAR compares doubles, so extended values are narrowed explicitly here; differences finer
// than a double are lost.
double D(Extended x) { return static_cast<double>(x); }

Extended Distance(const Vector3& p, const Vector3& q) {
    return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z));
}

// Takes a number as edges and loops store it, so 1 is points[0]; 0 or a negative number must not
// be passed. The result refers into the shape, which has to outlive it.
const Vector3& Point(const BuiltinShape& shape, int number) { return shape.points[number - 1]; }

// One row of expectations. The three counts must satisfy points - edges + faces = 2, as in 8 - 12
// + 6 for a cube or 10 - 17 + 9 for WALMX.
struct Solid {
    const char* keyword;
    size_t points, edges, faces;
    Extended volume;
    double tolerance;  // of the volume and of the planarity of the faces
};

// Volumes from closed forms: a hipped roof on a by b with ridge c and height h
// holds b·h·(2a + c)/6; the stair step is 6 times the quadrilateral between the
// radii 20 and 100 over 15°.
const Solid Solids[] = {
    {"EW", 8, 12, 6, 1, 1e-15},
    {"W", 8, 12, 6, 1, 1e-15},
    {"HEXAEDER", 8, 12, 6, 1, 1e-15},
    {"EK", 6, 9, 5, 0.5L, 1e-15},
    {"EKR", 6, 9, 5, 0.5L, 1e-15},
    {"EKL", 6, 9, 5, 0.5L, 1e-15},
    {"EKV", 6, 9, 5, 0.5L, 1e-15},
    {"EKH", 6, 9, 5, 0.5L, 1e-15},
    {"QPZ", 5, 8, 5, 1.0L / 3, 1e-15},
    {"QP", 5, 8, 5, 1.0L / 3, 1e-15},
    {"HX", 10, 15, 7, 1.25L, 1e-15},
    {"HY", 10, 15, 7, 1.25L, 1e-15},
    {"WALMX", 10, 17, 9, 2 + 1 * 0.5L * (2 * 2 + 1) / 6, 1e-15},
    {"WALMY", 10, 17, 9, 2 + 1 * 0.5L * (2 * 2 + 1) / 6, 1e-15},
    {"KWX", 8, 12, 6, 1, 1e-10},
    {"KWY", 8, 12, 6, 1, 1e-10},
    {"KWZ", 8, 12, 6, 1, 1e-10},
    {"STUFE", 8, 12, 6, 6 * 0.5L * (100 * 100 - 20 * 20) * std::sin(15 * DegToRad), 1e-3},
};

TEST_F(TableSolidsTest, EveryTableSolidIsAClosedConvexSolid) {
    for (const Solid& s : Solids) {
        SCOPED_TRACE(s.keyword);
        const BuiltinShape shape = MakeTableSolid(s.keyword);
        EXPECT_TRUE(IsTableSolid(s.keyword));
        EXPECT_EQ(shape.attributeText, "konvex nichtmodelliert");
        EXPECT_EQ(shape.points.size(), s.points);
        EXPECT_EQ(shape.edges.size(), s.edges);
        EXPECT_EQ(shape.faces.size(), s.faces);
        EXPECT_TRUE(test::EveryEdgeUsedTwice(shape));
        EXPECT_EQ(test::EulerCharacteristic(shape), 2);
        // Numbers start at 1, so a zero would mean an unset entry. In a face a negative number
        // marks an inner line, and these solids have none.
        for (const BuiltinEdge& edge : shape.edges) EXPECT_GT(edge.start, 0);
        for (const BuiltinFace& face : shape.faces)
            for (int number : face.edges) EXPECT_GT(number, 0);
        // The tolerance follows the coordinates: 1e-15 where they are simple fractions, 1e-10 for
        // the corner-standing cubes with their eleven-decimal values, 1e-3 for the large stair
        // step, whose volume is about 7454.
        EXPECT_NEAR(D(test::ShapeVolume(shape)), D(s.volume), s.tolerance);
        EXPECT_LT(D(test::LargestFaceNonPlanarity(shape)), s.tolerance);
        EXPECT_TRUE(test::ConvexContains(shape, shape.referencePoint));
    }
}

TEST_F(TableSolidsTest, OtherKeywordsAreNoTableSolids) {
    for (const char* keyword : {"PR", "KUGEL", "ew", "", "HKUG0"}) {
        EXPECT_FALSE(IsTableSolid(keyword)) << keyword;
        // An unknown keyword gives an empty shape from MakeTableSolid and false from
        // GenerateTableSolid. The lower-case "ew" shows that case matters.
        EXPECT_TRUE(MakeTableSolid(keyword).points.empty()) << keyword;
        GeneratorInput input;
        input.keyword = keyword;
        BuiltinShape shape;
        EXPECT_FALSE(GenerateTableSolid(input, shape)) << keyword;
    }
    GeneratorInput input;
    input.keyword = "QP";
    // The count n has no influence on a table solid: QP keeps its 5 points although 7 is asked
    // for.
    input.n = 7;
    BuiltinShape shape;
    EXPECT_TRUE(GenerateTableSolid(input, shape));
    EXPECT_EQ(shape.points.size(), 5u);
}

TEST_F(TableSolidsTest, SomeFacesListTheirEdgesOutOfOrder) {
    // Consecutive entries of these faces share no point, yet each face traces
    // into one loop through its four corners.
    const std::pair<const char*, size_t> faces[] = {{"EW", 2}, {"EK", 3}, {"HX", 0}, {"KWX", 2}};
    for (const auto& [keyword, face] : faces) {
        const BuiltinShape shape = MakeTableSolid(keyword);
        const std::vector<int> loop = test::BoundaryLoop(shape, face);
        // A closed loop has as many corners as edges. BoundaryLoop returns an empty loop when the
        // edges do not close, so a failed trace cannot pass here.
        EXPECT_EQ(loop.size(), shape.faces[face].edges.size()) << keyword;
    }
}

TEST_F(TableSolidsTest, CubesAndWedgesHaveTheirCentroidAsReferencePoint) {
    for (const char* keyword : {"EW", "W", "HEXAEDER", "EK", "EKR", "EKL", "EKV", "EKH", "KWX", "KWY", "KWZ"}) {
        SCOPED_TRACE(keyword);
        const BuiltinShape shape = MakeTableSolid(keyword);
        const Vector3 centroid = test::ShapeCentroid(shape);
        EXPECT_NEAR(D(centroid.x), D(shape.referencePoint.x), 1e-10);
        EXPECT_NEAR(D(centroid.y), D(shape.referencePoint.y), 1e-10);
        EXPECT_NEAR(D(centroid.z), D(shape.referencePoint.z), 1e-10);
    }
    const BuiltinShape ew = MakeTableSolid("EW");
    const BuiltinShape w = MakeTableSolid("W");
    const BuiltinShape hexaeder = MakeTableSolid("HEXAEDER");
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(w.points[k].x, hexaeder.points[k].x);
        // EW is the same cube shifted by half a unit on each axis. Halves are exact in binary, so
        // the coordinates can be compared with EXPECT_EQ.
        EXPECT_EQ(w.points[k].x, ew.points[k].x - 0.5L);
        EXPECT_EQ(w.points[k].y, ew.points[k].y - 0.5L);
        EXPECT_EQ(w.points[k].z, ew.points[k].z - 0.5L);
    }
}

// The wedge tables follow one rule from the first six points of the cube EW.
TEST_F(TableSolidsTest, WedgesFollowFromTheCube) {
    using Rule = Vector3 (*)(const Vector3&);
    // EK and EKR only shift the cube's points, EKL also mirrors y, EKV makes a quarter turn and
    // EKH mirrors across a diagonal. A point (1, 0, z) goes to (0.5, -0.5, z) under EK, (0.5, 0.5,
    // z) under EKL and (-0.5, -0.5, z) under EKV.
    const std::pair<const char*, Rule> rules[] = {
        {"EK", [](const Vector3& p) { return Vector3{p.x - 0.5L, p.y - 0.5L, p.z}; }},
        {"EKR", [](const Vector3& p) { return Vector3{p.x - 0.5L, p.y - 0.5L, p.z}; }},
        {"EKL", [](const Vector3& p) { return Vector3{p.x - 0.5L, 0.5L - p.y, p.z}; }},
        {"EKV", [](const Vector3& p) { return Vector3{p.y - 0.5L, 0.5L - p.x, p.z}; }},
        {"EKH", [](const Vector3& p) { return Vector3{0.5L - p.y, 0.5L - p.x, p.z}; }},
    };
    const BuiltinShape cube = MakeTableSolid("EW");
    for (const auto& [keyword, rule] : rules) {
        const BuiltinShape wedge = MakeTableSolid(keyword);
        for (size_t k = 0; k < 6; ++k) {
            const Vector3 expected = rule(cube.points[k]);
            EXPECT_EQ(wedge.points[k].x, expected.x) << keyword << " point " << k + 1;
            EXPECT_EQ(wedge.points[k].y, expected.y) << keyword << " point " << k + 1;
            EXPECT_EQ(wedge.points[k].z, expected.z) << keyword << " point " << k + 1;
        }
        // The vertical face is a unit square, the sloped face a 1 by √2 rectangle.
        const std::vector<int> vertical = test::BoundaryLoop(wedge, 3);
        const std::vector<int> sloped = test::BoundaryLoop(wedge, 4);
        ASSERT_EQ(vertical.size(), 4u);
        ASSERT_EQ(sloped.size(), 4u);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(D(Distance(Point(wedge, vertical[k]), Point(wedge, vertical[(k + 1) % 4]))), 1, 1e-15);
            // Neighbouring corners must share x or y, which rules out a unit square standing
            // diagonally to the axes.
            EXPECT_EQ(Point(wedge, vertical[k]).x == Point(wedge, vertical[(k + 1) % 4]).x ||
                          Point(wedge, vertical[k]).y == Point(wedge, vertical[(k + 1) % 4]).y,
                      true);
        }
        // The loop may start on either a short or a long side, so two adjacent sides are checked
        // by product and minimum: a product of √2 with a smaller side of 1 leaves √2 for the
        // other.
        const Extended a = Distance(Point(wedge, sloped[0]), Point(wedge, sloped[1]));
        const Extended b = Distance(Point(wedge, sloped[1]), Point(wedge, sloped[2]));
        EXPECT_NEAR(D(a * b), std::sqrt(2.0), 1e-15) << keyword;
        EXPECT_NEAR(D(std::fmin(a, b)), 1, 1e-15) << keyword;
    }
}

TEST_F(TableSolidsTest, CubesOnACornerStandOnTheirDiagonal) {
    const std::pair<const char*, int> axes[] = {{"KWX", 0}, {"KWY", 1}, {"KWZ", 2}};
    for (const auto& [keyword, axis] : axes) {
        SCOPED_TRACE(keyword);
        const BuiltinShape shape = MakeTableSolid(keyword);
        for (const BuiltinEdge& edge : shape.edges)
            EXPECT_NEAR(D(Distance(Point(shape, edge.start), Point(shape, edge.end))), 1, 1e-10);
        // Points 2 and 8 are the ends of the space diagonal, which has length √3 in a unit cube,
        // so they lie √3/2 = 0.866... either side of the origin on the chosen axis.
        const Vector3& low = Point(shape, 2);
        const Vector3& high = Point(shape, 8);
        const Extended lowCoordinates[3] = {low.x, low.y, low.z};
        const Extended highCoordinates[3] = {high.x, high.y, high.z};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(lowCoordinates[k], k == axis ? -0.86602540378L : 0);
            EXPECT_EQ(highCoordinates[k], k == axis ? 0.86602540378L : 0);
        }
    }
}

TEST_F(TableSolidsTest, StairStepSpansFifteenDegreesBetweenTheRadii) {
    const BuiltinShape step = MakeTableSolid("STUFE");
    const Extended radii[4] = {20, 100, 100, 20};
    const Extended angles[4] = {0, 0, 15, 15};
    // Points 1 to 4 form the bottom and 5 to 8 repeat them at height 6, hence k % 4: k = 2 and k =
    // 6 both expect radius 100 at 15°.
    for (int k = 0; k < 8; ++k) {
        const Vector3& p = step.points[k];
        EXPECT_NEAR(D(std::hypot(p.x, p.y)), D(radii[k % 4]), 1e-5) << k + 1;
        EXPECT_NEAR(D(std::atan2(p.y, p.x) * RadToDeg), D(angles[k % 4]), 1e-5) << k + 1;
        EXPECT_EQ(p.z, k < 4 ? 0 : 6) << k + 1;
    }
}

// Roofs are red: exactly the faces whose outward normal points upwards.
void ExpectRedRoofs(const BuiltinShape& shape) {
    // The loops must run counter-clockwise seen from outside, otherwise the sign of normalZ below
    // would say nothing about up and down.
    const auto loops = test::OutwardLoops(shape);
    ASSERT_TRUE(loops.has_value());
    for (size_t f = 0; f < loops->size(); ++f) {
        const std::vector<int>& loop = (*loops)[f];
        Extended normalZ = 0;
        for (size_t k = 0; k < loop.size(); ++k) {
            const Vector3& p = Point(shape, loop[k]);
            const Vector3& q = Point(shape, loop[(k + 1) % loop.size()]);
            // Sums to twice the signed area of the face projected onto the xy-plane. The square
            // (0,0), (1,0), (1,1), (0,1) gives 0 + 0 + 2 + 0 = 2, and the reverse order gives -2.
            normalZ += (p.x - q.x) * (p.y + q.y);
        }
        // Walls project to nearly zero and floors to a negative value; the small threshold keeps
        // rounding in a wall from counting as upwards.
        EXPECT_EQ(shape.faces[f].colour == "rot", normalZ > 1e-9) << "face " << f + 1;
    }
}

TEST_F(TableSolidsTest, HousesKeepTheirOwnColours) {
    // Set before any shape is made, so that the houses can be seen to ignore it while KWZ below
    // turns "blau".
    prefs().DrawingColour = 4;
    for (const char* keyword : {"HX", "HY", "WALMX", "WALMY"}) {
        SCOPED_TRACE(keyword);
        const BuiltinShape shape = MakeTableSolid(keyword);
        EXPECT_EQ(shape.faceColour, "grau");
        ExpectRedRoofs(shape);
        // The gabled houses HX and HY name "grau" on each face that is not red, whereas the hipped
        // ones leave that face colour empty.
        const bool gable = keyword[0] == 'H';
        for (const BuiltinFace& face : shape.faces) {
            if (face.colour != "rot") {
                EXPECT_EQ(face.colour, gable ? "grau" : "");
            }
        }
    }
    // The other solids take the drawing colour and give their faces none.
    const BuiltinShape cube = MakeTableSolid("KWZ");
    EXPECT_EQ(cube.faceColour, "blau");
    for (const BuiltinFace& face : cube.faces) EXPECT_EQ(face.colour, "");
}

// The checks themselves must reject what is not a closed solid.
TEST_F(TableSolidsTest, ShapeChecksRejectOpenAndBrokenShapes) {
    BuiltinShape open = MakeTableSolid("EW");
    open.faces.pop_back();
    EXPECT_FALSE(test::EveryEdgeUsedTwice(open));
    // NaN is how ShapeVolume reports a shape it cannot measure, so a comparison with an expected
    // volume fails as well.
    EXPECT_TRUE(std::isnan(D(test::ShapeVolume(open))));

    BuiltinShape broken = MakeTableSolid("EW");
    broken.faces[0].edges[2] = 6;  // a face whose edges do not close
    EXPECT_TRUE(test::BoundaryLoop(broken, 0).empty());
    EXPECT_TRUE(std::isnan(D(test::ShapeVolume(broken))));

    // An inner line (negative number) takes no part in the boundary.
    BuiltinShape inner = MakeTableSolid("EW");
    // The cube has 12 edges, so the added one is number 13 and is entered in the face as -13. The
    // loop below keeps 4 corners although the face now lists five edges.
    inner.edges.push_back({1, 3});
    inner.faces[0].edges.push_back(-13);
    EXPECT_EQ(test::BoundaryLoop(inner, 0).size(), 4u);

    // Moving a point off its faces' planes is seen.
    BuiltinShape bent = MakeTableSolid("EW");
    // Index 6 is point 7. Only its height changes, so the edges still close and just the planarity
    // check can notice it.
    bent.points[6].z = 1.1L;
    EXPECT_GT(D(test::LargestFaceNonPlanarity(bent)), 0.01);
    EXPECT_FALSE(test::ConvexContains(MakeTableSolid("EW"), {1.5L, 0.5L, 0.5L}));
}

}  // namespace
}  // namespace kiv
