// Surface areas and volumes of solids against closed forms, and against sums
// computed here from the solids' own loops by Newell's formula and the
// divergence theorem.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "commands/object_information.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "protocol/orient_faces.h"
#include "support/model_fixture.h"
#include "support/model_shape.h"
#include "support/protocol_lines.h"
#include "support/shape_checks.h"

namespace kiv::test {
namespace {

// Builds solids from protocol lines and compares SurfaceArea and SolidVolume with values got
// another way: closed forms for simple shapes, or sums over the object's own loops for round ones.
// Solids that are not convex start as plane loops, which PrismText raises to a prism and
// ObjectText writes out as an object text. That text goes into the object cache before Build runs
// a line with its name, so the order of the two calls matters. Some tests then change the built
// object by hand, by its planes, a corner or a flag, and measure it again.
class ObjectMeasuresTest : public ModelTest {
protected:
    // Takes the tail of the object list as the object just built. A failed run is reported but
    // does not stop the test, because a fatal assertion cannot be used in a function that returns
    // a value; callers therefore check the pointer themselves. The message reads lines[0], so the
    // list must not be empty.
    static Objektdaten* Build(const std::vector<std::string>& lines) {
        EXPECT_TRUE(RunProtocolLines(lines)) << lines[0] << ": " << model().ErrorText;
        return model().ObjectListTail;
    }
};

// The tolerance grows with the expected value: for 24 it is 2.4e-8. An expected value of zero
// would leave no tolerance at all, so zero results are compared with EXPECT_EQ instead.
void ExpectRelative(Extended value, Extended exact, const std::string& what) {
    EXPECT_NEAR(static_cast<double>(value), static_cast<double>(exact), 1e-9 * std::fabs(static_cast<double>(exact)))
        << what;
}

// Sums Newell's normal over the loop and halves its length, so the direction of the loop does not
// matter and dents are counted correctly. The unit square (0,0), (1,0), (1,1), (0,1) gives n.z = 0
// + 0 + 2 + 0, hence area 1. Loop entries count from 1, hence the - 1, and the modulo joins the
// last corner to the first.
Extended LoopArea(const BuiltinShape& shape, const std::vector<int>& loop) {
    Vector3 n;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vector3& p = shape.points[static_cast<size_t>(loop[i] - 1)];
        const Vector3& q = shape.points[static_cast<size_t>(loop[(i + 1) % loop.size()] - 1)];
        n.x += (p.y - q.y) * (p.z + q.z);
        n.y += (p.z - q.z) * (p.x + q.x);
        n.z += (p.x - q.x) * (p.y + q.y);
    }
    return std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z) / 2;
}

// Every face one loop: the sum of the loops' Newell areas.
Extended NewellSurface(const BuiltinShape& shape) {
    Extended sum = 0;
    for (size_t f = 0; f < shape.faces.size(); ++f) sum += LoopArea(shape, BoundaryLoop(shape, f));
    return sum;
}

// The prism and pyramid stand on a regular polygon of 12 sides with corners at distance 1 and have
// height 1. Its side is 2 sin 15° = 0.5176 and its apothem cos 15° = 0.9659, so each pyramid side
// has the slant height sqrt(1 + apothem²) = 1.3903. The stretched cube has 2 * (6 + 12 + 8) = 52
// as its surface.
TEST_F(ObjectMeasuresTest, BuiltInSolidsMatchTheirPolyhedralValues) {
    const int n = 12;
    const Extended base = PolygonArea(n, 1);
    const Extended side = 2 * std::sin(Pi / n);
    const Extended apothem = std::cos(Pi / n);
    struct Case {
        std::vector<std::string> lines;
        Extended surface, volume;  // NaN: from the object's own loops
    };
    // NaN is unequal even to itself, so the loop below has to ask std::isnan and cannot compare
    // with this value.
    const Extended fromLoops = NAN;
    const std::vector<Case> cases{
        {{"W rot,1,Projekt"}, 6, 1},
        {{"W rot,1,Projekt", "  S(2,3,4)"}, 2 * (6 + 12 + 8), 24},
        {{"PR12G2 rot,1,Projekt"}, 2 * base + n * side, base},
        {{"PY12G1 rot,1,Projekt"}, base + n * side * std::sqrt(1 + apothem * apothem) / 2, base / 3},
        {{"KUGEL16 rot,1,Projekt"}, fromLoops, fromLoops},
        {{"TORUS rot,1,Projekt", "  DEF(1,12,3,360,16)"}, fromLoops, fromLoops},
    };
    for (const Case& c : cases) {
        Objektdaten* o = Build(c.lines);
        ASSERT_NE(o, nullptr);
        // Read back from the built object, so the sphere and torus are measured as the polyhedra
        // they are, not as the smooth bodies.
        const BuiltinShape shape = ShapeOfObject(*o);
        const Extended surface = std::isnan(c.surface) ? NewellSurface(shape) : c.surface;
        const Extended volume = std::isnan(c.volume) ? ShapeVolume(shape) : c.volume;
        ExpectRelative(SurfaceArea(o), surface, c.lines[0]);
        ExpectRelative(SolidVolume(o), volume, c.lines[0]);
    }
}

// An object text from corner loops: the edges are made from the loops, each
// face lists its loops' edges one after the other.
std::vector<std::string> ObjectText(const std::string& name, const std::vector<Vector3>& points,
                                    const std::vector<std::vector<std::vector<int>>>& faces) {
    // Maps a pair of corners to the number of its edge, counted from 1 in the order of the edges
    // list.
    std::map<std::pair<int, int>, int> edgeNumbers;
    std::vector<std::string> edges;
    std::vector<std::string> faceLines;
    for (const auto& face : faces) {
        std::vector<std::string> uses;
        // The loops of a face follow each other with no mark between them, but each closes on
        // itself through the modulo.
        for (const auto& loop : face)
            for (size_t i = 0; i < loop.size(); ++i) {
                const int a = loop[i], b = loop[(i + 1) % loop.size()];
                // Neighbouring faces may run along an edge in opposite directions. Ordering the
                // pair makes 2-1 and 1-2 the same key, so the edge is written once and both faces
                // refer to it.
                const std::pair<int, int> key{std::min(a, b), std::max(a, b)};
                if (!edgeNumbers.count(key)) {
                    edges.push_back(std::to_string(a) + " " + std::to_string(b));
                    edgeNumbers[key] = static_cast<int>(edges.size());
                }
                uses.push_back(std::to_string(edgeNumbers[key]));
            }
        // The count covers all loops of the face: a square with a square hole gives 8.
        faceLines.push_back(std::to_string(uses.size()) + " rot");
        faceLines.insert(faceLines.end(), uses.begin(), uses.end());
    }
    // The order of the blocks is fixed: heading, the convexity line, an inner point, then points,
    // edges and faces, each block led by its count. The inner point is the same for every text, so
    // a figure used here should contain (0.5, 0.5, 0.5).
    std::vector<std::string> text{name + " created by test", "nichtkonvex modelliert", "0.5 0.5 0.5",
                                  std::to_string(points.size())};
    // std::to_string writes six decimals, so finer coordinates would be rounded; the figures in
    // these tests have whole numbers.
    for (const Vector3& p : points)
        text.push_back(std::to_string(static_cast<double>(p.x)) + " " + std::to_string(static_cast<double>(p.y)) +
                       " " + std::to_string(static_cast<double>(p.z)));
    text.push_back(std::to_string(edges.size()));
    text.insert(text.end(), edges.begin(), edges.end());
    text.push_back(std::to_string(faces.size()) + " rot");
    text.insert(text.end(), faceLines.begin(), faceLines.end());
    return text;
}

// A prism over the loops of one plane figure (outer loop first, holes after),
// from z = 0 to z = h: points k and k + count lie over each other.
std::vector<std::string> PrismText(const std::string& name, const std::vector<std::vector<Vector2>>& loops,
                                   Extended h) {
    std::vector<Vector3> points;
    std::vector<std::vector<int>> bottom, top;
    for (const auto& loop : loops) {
        bottom.emplace_back();
        for (const Vector2& p : loop) {
            points.push_back({p.x, p.y, 0});
            bottom.back().push_back(static_cast<int>(points.size()));
        }
    }
    // Taken before the top points are added, since it is both the limit of the copying loop and
    // the distance from a bottom number to the one above it.
    const int count = static_cast<int>(points.size());
    for (int k = 0; k < count; ++k) points.push_back({points[static_cast<size_t>(k)].x,
                                                     points[static_cast<size_t>(k)].y, h});
    // Face 0 is the bottom and face 1 the top, filled loop by loop below; the sides follow. Bottom
    // and top run the same way round, so the loops alone do not describe outward faces.
    std::vector<std::vector<std::vector<int>>> faces{bottom, {}};
    for (const auto& loop : bottom) {
        faces[1].emplace_back();
        for (const int k : loop) faces[1].back().push_back(k + count);
        for (size_t i = 0; i < loop.size(); ++i) {
            const int a = loop[i], b = loop[(i + 1) % loop.size()];
            // One side for each edge of the figure, hole edges included. With the six corners of
            // the L, edge 1-2 gives the side 1, 2, 8, 7.
            faces.push_back({{a, b, b + count, a + count}});
        }
    }
    return ObjectText(name, points, faces);
}

std::vector<Vector2> Square(Extended x0, Extended y0, Extended side) {
    return {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
}

// Surface is twice the figure's area plus its perimeter times the height. The comb is 5 by 4 less
// a notch of 3 by 3, which leaves 11, and its outline is 24 long: 2 * 11 + 24 = 46.
TEST_F(ObjectMeasuresTest, SolidsThatAreNotConvexGetTheirExactVolume) {
    struct Case {
        const char* name;
        std::vector<std::vector<Vector2>> loops;
        Extended height, surface, volume;
    };
    const std::vector<Case> cases{
        {"LPRISMA", {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}}, 1, 2 * 3 + 8, 3},
        {"BOHRWUERFEL", {Square(0, 0, 3), Square(1, 1, 1)}, 3, 2 * 8 + 4 * 9 + 4 * 3, 24},
        // a deep notch: no inner point sees every vertex
        {"KAMM", {{{0, 0}, {5, 0}, {5, 4}, {4, 4}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}}, 1, 2 * 11 + 24, 11},
    };
    for (const Case& c : cases) {
        CacheObjectFile(PrismText(c.name, c.loops, c.height));
        Objektdaten* o = Build({std::string(c.name) + " rot,1,Projekt"});
        ASSERT_NE(o, nullptr);
        // A solid marked convex could be measured in another way, and the case would then miss
        // what it is meant to test.
        ASSERT_FALSE(o->convex) << c.name;
        ExpectRelative(SurfaceArea(o), c.surface, c.name);
        ExpectRelative(SolidVolume(o), c.volume, c.name);
        EXPECT_EQ(InnerPointSeesAllVertices(o, {0.5L, 0.5L, 0.5L}), c.name != std::string("KAMM")) << c.name;
        // Turning every plane round changes nothing.
        for (FaceNode* f : Walk(o->firstFace, o->lastFace)) {
            // Normal and d change sign together, so the plane keeps its points and just its outer
            // side is exchanged. The volume below must not depend on that side.
            f->plane.normal = {-f->plane.normal.x, -f->plane.normal.y, -f->plane.normal.z};
            f->plane.d = -f->plane.d;
        }
        ExpectRelative(SolidVolume(o), c.volume, c.name);
        // Turned outward again, the stored planes give the volume by the divergence theorem.
        OrientFacesOutward(o);
        // Each face adds its signed distance from the origin times its area over 3. For the L the
        // planes x = 2, y = 1, x = 1 and y = 2 add 2/3 + 1/3 + 1/3 + 2/3, the top adds 1, and
        // faces through the origin add nothing: 3 in all. Dividing by the normal's length allows
        // normals that are not of length 1.
        Extended signedSum = 0;
        for (const FaceNode* f : Walk(o->firstFace, o->lastFace))
            signedSum += f->plane.d / VecLength(f->plane.normal) * FaceArea(o, f) / 3;
        ExpectRelative(signedSum, c.volume, std::string(c.name) + " turned outward");
    }
}

// Far from the origin, with a corner a little off its faces' planes (as a
// contact settled within the tolerance leaves one), the volume stays that of
// the solid, not of the departure times the distance.
TEST_F(ObjectMeasuresTest, ASolidFarFromTheOriginWithACornerOffItsPlanes) {
    CacheObjectFile(PrismText("LPRISMA", {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}}, 1));
    Objektdaten* o = Build({"LPRISMA rot,1,Projekt", "  T(10000,-10000,10000)"});
    ASSERT_NE(o, nullptr);
    ASSERT_FALSE(o->convex);
    // Moves one corner and leaves the stored planes alone. A departure of 4e-6 times a distance of
    // 10000 is 0.04, far more than the 1e-4 allowed below.
    o->firstPoint->position.y += 4e-6L;
    EXPECT_NEAR(static_cast<double>(SolidVolume(o)), 3, 1e-4);
}

TEST_F(ObjectMeasuresTest, OpenSurfacesHaveAreaButNoVolume) {
    CacheObjectFile(PrismText("OFFEN", {Square(0, 0, 2)}, 1));
    Objektdaten* o = Build({"OFFEN rot,1,Projekt"});
    ASSERT_NE(o, nullptr);
    // The text says nichtkonvex modelliert, so the flag is cleared after building. The shape is
    // still a closed prism, which is why its area stays 2 * 4 + 8 = 16 while the volume must be
    // exactly 0.
    o->modelled = 0;
    EXPECT_EQ(SolidVolume(o), 0);
    ExpectRelative(SurfaceArea(o), 2 * 4 + 8, "prism read as open");
    EXPECT_EQ(SurfaceArea(nullptr), 0);
}

}  // namespace
}  // namespace kiv::test
