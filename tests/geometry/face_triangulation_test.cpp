// Triangulating planar faces with and without holes: the triangles must cover
// the face exactly (known areas, centroids inside, no more triangles than a
// triangulation of such a face has).

#include "commands/object_information.h"
#include "geometry/face_triangulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/object_fixture.h"
#include "support/edge_use_orders.h"

namespace kiv::test {
namespace {

using Ring = std::vector<Vector2>;

struct FaceCase {
    const char* name;
    Ring outer;
    std::vector<Ring> holes;
    Extended area;  // closed form
};

Ring Square(Extended x0, Extended y0, Extended side) {
    return {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
}

Ring Reversed(Ring r) { return {r.rbegin(), r.rend()}; }

// A comb of `teeth` teeth 1 wide and 3 high on a base 1 high, gaps 1 wide.
Ring Comb(int teeth) {
    Ring r{{0, 0}, {Extended(2 * teeth - 1), 0}};
    for (int k = teeth - 1; k >= 0; --k) {
        r.push_back({Extended(2 * k + 1), 4});
        r.push_back({Extended(2 * k), 4});
        if (k > 0) {
            r.push_back({Extended(2 * k), 1});
            r.push_back({Extended(2 * k - 1), 1});
        }
    }
    return r;
}

// The face lies in a tilted plane so that no coordinate axis is special.
Vector3 Lift(const Vector2& p) {
    const Vector3 u{0.6L, 0.8L, 0}, v{-0.48L, 0.36L, 0.8L}, o{2, -1, 3};
    return {o.x + p.x * u.x + p.y * v.x, o.y + p.x * u.y + p.y * v.y, o.z + p.x * u.z + p.y * v.z};
}

class FaceTriangulationTest : public ObjectTest {
protected:
    Objektdaten* object = nullptr;
    FaceNode* face = nullptr;

    void SetUp() override {
        ObjectTest::SetUp();
        object = NewObject();
        face = AddFace(object, {0, 0, 1}, 0);
    }

    std::vector<PointNode*> AddLoop(const Ring& ring) {
        std::vector<PointNode*> points;
        for (const Vector2& p : ring) {
            const Vector3 q = Lift(p);
            points.push_back(AddPoint(object, q.x, q.y, q.z));
        }
        for (size_t i = 0; i < points.size(); ++i) AddEdge(object, points[i], points[(i + 1) % points.size()], face);
        return points;
    }

    // Every centroid inside the outer ring and outside each hole, by the
    // textbook crossing rule on the flat rings.
    static bool InsideFlat(const FaceCase& c, const Vector2& p) {
        auto in = [&](const Ring& r) {
            bool inside = false;
            for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++)
                if ((r[i].y > p.y) != (r[j].y > p.y) &&
                    p.x < (r[j].x - r[i].x) * (p.y - r[i].y) / (r[j].y - r[i].y) + r[i].x)
                    inside = !inside;
            return inside;
        };
        if (!in(c.outer)) return false;
        for (const Ring& h : c.holes)
            if (in(h)) return false;
        return true;
    }

    static Vector2 Flat(const Vector3& q) {
        const Vector3 u{0.6L, 0.8L, 0}, v{-0.48L, 0.36L, 0.8L}, o{2, -1, 3};
        const Vector3 d{q.x - o.x, q.y - o.y, q.z - o.z};
        return {d.x * u.x + d.y * u.y + d.z * u.z, d.x * v.x + d.y * v.y + d.z * v.z};
    }

    void ExpectCovers(const FaceCase& c, const std::vector<FaceTriangle>& triangles) {
        size_t corners = c.outer.size();
        for (const Ring& h : c.holes) corners += h.size();
        // A corner on a straight stretch of boundary may go without a triangle of its own.
        EXPECT_LE(triangles.size(), corners + 2 * c.holes.size() - 2) << c.name;
        Extended sum = 0;
        for (const FaceTriangle& t : triangles) {
            const Extended a = SpaceTriangleArea(t.a, t.b, t.c);
            EXPECT_GT(a, 1e-12L) << c.name;
            sum += a;
            const Vector2 pa = Flat(t.a), pb = Flat(t.b), pc = Flat(t.c);
            EXPECT_TRUE(InsideFlat(c, {(pa.x + pb.x + pc.x) / 3, (pa.y + pb.y + pc.y) / 3})) << c.name;
        }
        EXPECT_NEAR(static_cast<double>(sum), static_cast<double>(c.area), 1e-9 * static_cast<double>(c.area))
            << c.name;
    }
};

// Turned about x, then y, then z, by the angles in degrees.
Vector3 Turned(const Vector3& p, const Vector3& degrees) {
    const auto turn = [](Extended& a, Extended& b, Extended angle) {
        const Extended c = std::cos(angle * M_PIl / 180), s = std::sin(angle * M_PIl / 180);
        const Extended a2 = c * a - s * b;
        b = s * a + c * b;
        a = a2;
    };
    Vector3 q = p;
    turn(q.y, q.z, degrees.x);
    turn(q.z, q.x, degrees.y);
    turn(q.x, q.y, degrees.z);
    return q;
}

// The faults of triangles cut from the loop of points: a triangle of no area,
// a side the triangles, read with the way they turn, do not run once more one
// way than the other where it is a side of the loop (so the loop's way) and
// as often each way elsewhere, or an area other than `area`.
std::string SideFaults(const std::vector<PointNode*>& loop, const std::vector<FaceTriangle>& triangles,
                       Extended area) {
    std::string faults;
    const auto number = [&](const Vector3& p) {
        for (size_t i = 0; i < loop.size(); ++i)
            if (VecLength(loop[i]->position - p) == 0) return static_cast<int>(i);
        return -1;
    };
    const Vector3 turn = TrianglesTurn(triangles);
    std::map<std::pair<int, int>, int> runs;  // from the lower number: +1 up, -1 down
    Extended sum = 0;
    for (const FaceTriangle& t : triangles) {
        const Extended part = SpaceTriangleArea(t.a, t.b, t.c);
        if (!(part > 1e-9L * area)) faults += "; a triangle of area " + std::to_string(static_cast<double>(part));
        sum += part;
        const int ring[3] = {number(t.a), number(t.b), number(t.c)};
        for (int k = 0; k < 3; ++k) {
            const int from = ring[k], to = ring[(k + 1) % 3];
            runs[std::minmax(from, to)] += from < to ? 1 : -1;
        }
    }
    Vector3 loopTurn;
    for (size_t i = 0; i < loop.size(); ++i)
        loopTurn = loopTurn + Cross(loop[i]->position, loop[(i + 1) % loop.size()]->position);
    const int way = VecDot(loopTurn, turn) > 0 ? 1 : -1;
    for (size_t i = 0; i < loop.size(); ++i) {
        const int from = static_cast<int>(i), to = static_cast<int>((i + 1) % loop.size());
        runs[std::minmax(from, to)] -= way * (from < to ? 1 : -1);
    }
    for (const auto& [side, run] : runs)
        if (run != 0)
            faults += "; side " + std::to_string(side.first) + "-" + std::to_string(side.second) + " runs " +
                      std::to_string(run);
    if (std::fabs(sum - area) > 1e-9L * area) faults += "; area " + std::to_string(static_cast<double>(sum));
    return faults;
}

const std::vector<FaceCase>& Cases() {
    static const std::vector<FaceCase> cases{
        {"triangle", {{0, 0}, {4, 0}, {0, 3}}, {}, 6},
        {"convex", {{0, 0}, {3, 0}, {4, 2}, {1, 3}, {-1, 1}}, {}, 10},
        {"L-shaped", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {}, 3},
        {"comb", Comb(5), {}, 9 + 5 * 3},
        {"square with a hole", Square(0, 0, 4), {Square(1, 1, 2)}, 12},
        {"square with two holes", Square(0, 0, 6), {Square(1, 1, 1), Square(3.5L, 3, 2)}, 31},
        {"hole touching the outer corner", Square(0, 0, 4), {{{0, 0}, {1, 2}, {2, 1}}}, 16 - 1.5L},
        {"hole touching a far corner", Square(0, 0, 4), {{{2, 3}, {4, 4}, {3, 2}}}, 16 - 1.5L},
        {"clockwise with a clockwise hole", Reversed(Square(0, 0, 4)), {Reversed(Square(1, 2, 1))}, 15},
    };
    return cases;
}

TEST_F(FaceTriangulationTest, TrianglesCoverEveryFaceOfTheTable) {
    for (const FaceCase& c : Cases()) {
        FinaliseAll();
        SetUp();
        AddLoop(c.outer);
        for (const Ring& h : c.holes) AddLoop(h);
        std::vector<FaceTriangle> triangles;
        EXPECT_TRUE(BuildFaceTriangles(face, triangles)) << c.name;
        ExpectCovers(c, triangles);
    }
}

TEST_F(FaceTriangulationTest, BridgeToTheHoleAndInnerLinesEncloseNothing) {
    const FaceCase c{"bridged", Square(0, 0, 4), {Square(1, 1, 2)}, 12};
    const std::vector<PointNode*> outer = AddLoop(c.outer);
    const std::vector<PointNode*> hole = AddLoop(c.holes[0]);
    EdgeNode* bridge = AddEdge(object, outer[0], hole[0], face);
    AddUse(face, bridge);
    CreateObjectEdge(outer[1], outer[3], object, EdgeNormal, UseInnerLine, face, nullptr);
    std::vector<FaceTriangle> triangles;
    EXPECT_TRUE(BuildFaceTriangles(face, triangles));
    ExpectCovers(c, triangles);
    const FaceBoundary boundary = TraceFaceBoundary(face);
    EXPECT_TRUE(boundary.closed);
    ASSERT_EQ(boundary.loops.size(), 2u);
    EXPECT_EQ(boundary.holeOf, (std::vector<int>{-1, 0}));
}

// The hole's corner is a corner of the outer boundary: one point, four edges.
TEST_F(FaceTriangulationTest, HoleTouchingTheBoundaryAtACorner) {
    const FaceCase c{"touching", Square(0, 0, 4), {{{0, 0}, {1, 2}, {2, 1}}}, 16 - 1.5L};
    const std::vector<PointNode*> outer = AddLoop(c.outer);
    const Vector3 a = Lift({1, 2}), b = Lift({2, 1});
    PointNode* p = AddPoint(object, a.x, a.y, a.z);
    PointNode* q = AddPoint(object, b.x, b.y, b.z);
    AddEdge(object, outer[0], p, face);
    AddEdge(object, p, q, face);
    AddEdge(object, q, outer[0], face);
    std::vector<FaceTriangle> triangles;
    EXPECT_TRUE(BuildFaceTriangles(face, triangles));
    ExpectCovers(c, triangles);
}

// Two squares sharing one corner node, traced as one loop through it: every
// triangle inside one square or the other.
TEST_F(FaceTriangulationTest, ABoundaryThroughOneCornerTwice) {
    const FaceCase c{"pinched", {{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {0, 2}}, {}, 8};
    std::vector<PointNode*> points;
    for (size_t i = 0; i < c.outer.size(); ++i) {
        const Vector3 q = Lift(c.outer[i]);
        points.push_back(i == 6 ? points[2] : AddPoint(object, q.x, q.y, q.z));
    }
    for (size_t i = 0; i < points.size(); ++i) AddEdge(object, points[i], points[(i + 1) % points.size()], face);
    std::vector<FaceTriangle> triangles;
    EXPECT_TRUE(BuildFaceTriangles(face, triangles));
    ExpectCovers(c, triangles);
}

// Loops touching at a point: sharing a corner node, or a corner of one lying
// inside a side of another. Traced by the angles at which the sides leave
// the corner, in whatever order the face lists its edges.
TEST_F(FaceTriangulationTest, LoopsTouchingAtAPointInAnyOrderOfTheEdges) {
    const Ring diamond{{4, 2}, {3, 3}, {2, 2}, {3, 1}};
    const std::vector<FaceCase> cases{
        {"two holes meeting at a corner", Square(0, 0, 4), {Square(1, 1, 1), Square(2, 2, 1)}, 14},
        {"hole at the inner corner of an L", {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}, {Square(1, 1, 1)}, 11},
        {"hole's corner inside an edge of the outline", Square(0, 0, 4), {diamond}, 14},
        {"hole's corner inside another hole's edge", Square(0, 0, 6),
         {Square(1, 1, 2), {{3, 2}, {4, 3}, {5, 2}, {4, 1}}}, 30},
        // A U-shaped hole and a bar touching its arms' tips: the face between
        // them is bounded by both.
        {"loops touching at two points", Square(0, 0, 3),
         {{{0.5L, 0.5L}, {2.5L, 0.5L}, {2.5L, 2.5L}, {2, 2.5L}, {2, 1}, {1, 1}, {1, 2.5L}, {0.5L, 2.5L}},
          {{1, 2.5L}, {2, 2.5L}, {2, 2.75L}, {1, 2.75L}}},
         6.25L},
    };
    for (const FaceCase& c : cases) {
        FinaliseAll();
        SetUp();
        std::map<std::pair<Extended, Extended>, PointNode*> at;
        for (const Ring* ring : {&c.outer, &c.holes[0], c.holes.size() > 1 ? &c.holes[1] : nullptr}) {
            if (!ring) continue;
            std::vector<PointNode*> points;
            for (const Vector2& p : *ring) {
                PointNode*& node = at[{p.x, p.y}];
                const Vector3 q = Lift(p);
                if (!node) node = AddPoint(object, q.x, q.y, q.z);
                points.push_back(node);
            }
            for (size_t i = 0; i < points.size(); ++i) AddEdge(object, points[i], points[(i + 1) % points.size()], face);
        }
        const std::vector<EdgeUseNode*> uses = ListedUses(face);
        for (size_t order = 0; order < 2 * uses.size(); ++order) {
            ListUsesInOrder(face, uses, order);
            std::vector<FaceTriangle> triangles;
            EXPECT_TRUE(BuildFaceTriangles(face, triangles)) << c.name << " " << order;
            ExpectCovers(c, triangles);
        }
    }
}

// A triangle of sides a little beyond the point tolerance far from the origin,
// as a corner cut off a solid there leaves, either way round.
TEST_F(FaceTriangulationTest, ASmallFaceFarFromTheOrigin) {
    const Extended leg = 3e-5L;
    const Vector3 corner{10001, -9999, 10002};
    for (const bool reversed : {false, true}) {
        FinaliseAll();
        SetUp();
        std::vector<PointNode*> points{AddPoint(object, corner.x, corner.y, corner.z),
                                       AddPoint(object, corner.x + leg, corner.y, corner.z),
                                       AddPoint(object, corner.x, corner.y + leg, corner.z)};
        if (reversed) std::swap(points[1], points[2]);
        for (size_t i = 0; i < points.size(); ++i) AddEdge(object, points[i], points[(i + 1) % 3], face);
        std::vector<FaceTriangle> triangles;
        EXPECT_TRUE(BuildFaceTriangles(face, triangles)) << reversed;
        ASSERT_EQ(triangles.size(), 1u) << reversed;
        EXPECT_NEAR(static_cast<double>(SpaceTriangleArea(triangles[0].a, triangles[0].b, triangles[0].c)),
                    static_cast<double>(leg * leg / 2), 1e-18);
    }
}

// A staircase whose corner (2, 1) comes to lie on the straight line of its
// neighbours once the step above it is clipped, as a face of a slab with a
// checkerboard of holes cut by a turned box has it; in its plane as typed,
// turned, and turned and moved far, where rounding puts that corner a hair
// either side of the line. The triangles have positive areas, run every side
// of the outline once and every other side once each way (none passes a
// corner), and add up to the area.
TEST_F(FaceTriangulationTest, ACornerLeftOnAStraightLineKeepsItsSides) {
    const Ring stairs{{0, 0}, {0, 1}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 1}, {4, 1}, {5, 0}};
    struct Frame {
        const char* name;
        Vector3 turn;  // degrees about x, y and z, in this order
        Vector3 shift;
    };
    const Frame frames[] = {
        {"as typed", {0, 0, 0}, {0, 0, 0}},
        {"turned", {17, 23, 41}, {0, 0, 0}},
        {"turned the other way", {-31, 47, -113}, {0.5L, -2, 1}},
        {"turned and far", {17, 23, 41}, {10000, -9000, 11000}},
    };
    for (const Frame& frame : frames)
        for (int start = 0; start < static_cast<int>(stairs.size()); ++start) {
            const std::string name = std::string(frame.name) + ", from corner " + std::to_string(start);
            FinaliseAll();
            SetUp();
            std::vector<PointNode*> points;
            for (size_t k = 0; k < stairs.size(); ++k) {
                const Vector2& p = stairs[(k + static_cast<size_t>(start)) % stairs.size()];
                const Vector3 q = Turned({p.x, p.y, 0}, frame.turn) + frame.shift;
                points.push_back(AddPoint(object, q.x, q.y, q.z));
            }
            for (size_t i = 0; i < points.size(); ++i) AddEdge(object, points[i], points[(i + 1) % points.size()], face);
            std::vector<FaceTriangle> triangles;
            EXPECT_TRUE(BuildFaceTriangles(face, triangles)) << name;
            EXPECT_EQ(SideFaults(points, triangles, 6), "") << name;
        }
}

// A face that is only partly covered gives no surface area, rather than the part that was covered.
TEST_F(FaceTriangulationTest, AFacePartlyCoveredGivesNoSurfaceArea) {
    AddLoop(Square(0, 0, 4));
    Extended area = 0;
    EXPECT_TRUE(CoveredFaceArea(face, area));
    EXPECT_NEAR(SurfaceArea(object), 16, 1e-9L);
    const Vector3 a = Lift({1, 1}), b = Lift({2, 1});
    AddEdge(object, AddPoint(object, a.x, a.y, a.z), AddPoint(object, b.x, b.y, b.z), face);
    EXPECT_FALSE(CoveredFaceArea(face, area));
    EXPECT_EQ(SurfaceArea(object), 0);
}

TEST_F(FaceTriangulationTest, StopsWhenAskedAndWhenALoopStaysOpen) {
    Ring circle;
    for (int k = 0; k < 20000; ++k)
        circle.push_back({std::cos(k * 2 * M_PIl / 20000), std::sin(k * 2 * M_PIl / 20000)});
    AddLoop(circle);
    std::vector<FaceTriangle> triangles;
    EXPECT_FALSE(BuildFaceTriangles(face, triangles, [] { return true; }));
    EXPECT_LT(triangles.size(), circle.size() - 2);

    FinaliseAll();
    SetUp();
    const Vector3 a = Lift({0, 0}), b = Lift({1, 0}), c = Lift({1, 1});
    PointNode* p = AddPoint(object, a.x, a.y, a.z);
    PointNode* q = AddPoint(object, b.x, b.y, b.z);
    PointNode* r = AddPoint(object, c.x, c.y, c.z);
    AddEdge(object, p, q, face);
    AddEdge(object, q, r, face);
    triangles.clear();
    EXPECT_FALSE(BuildFaceTriangles(face, triangles));
    EXPECT_TRUE(triangles.empty());
}

}  // namespace
}  // namespace kiv::test
