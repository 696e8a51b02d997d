#include "geometry/point_in_face.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/model_state.h"
#include "display/face_test_objects.h"
#include "geometry/point_in_face_image.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using Embedding = std::function<Vector3(const Vector2&)>;

// Parity and the boundary survive any affine map of the plane into space.
const Embedding Flat = [](const Vector2& p) { return Vector3{p.x, p.y, 0}; };
const Embedding Tilted = [](const Vector2& p) {
    return Vector3{1 + p.x + 0.3L * p.y, 2 + p.y, 3 + 0.5L * p.x - 0.7L * p.y};
};

Vector3 Normal(const Embedding& embed) {
    const Vector3 o = embed({0, 0}), a = embed({1, 0}), b = embed({0, 1});
    Vector3 n;
    VecCross({a.x - o.x, a.y - o.y, a.z - o.z}, {b.x - o.x, b.y - o.y, b.z - o.z}, n);
    const Extended length = VecLength(n);
    return {n.x / length, n.y / length, n.z / length};
}

// One face in every form the tests take: the face with its stored plane and its
// image (the plane coordinates), and a point chain.
struct Figure {
    Embedding embed;
    FaceNode* face = nullptr;
    PointNode* chainFirst = nullptr;
    PointNode* chainLast = nullptr;
};

class PointInFaceTest : public test::ModelTest {
protected:
    void TearDown() override {
        for (Figure& f : figures) FreeList(f.chainFirst, f.chainLast);
        SetFaceExtremeEdgeCollector(nullptr);
        ModelTest::TearDown();
    }

    // A ring of distinct corners, each a new point and each side a new edge:
    // rings of many thousand corners build at once.
    Figure& Build(const std::vector<Vector2>& ring, const Embedding& embed) {
        Objektdaten* object = test::NewTestObject();
        std::vector<Vector3> corners;
        std::vector<PointNode*> points;
        for (const Vector2& p : ring) {
            corners.push_back(embed(p));
            points.push_back(test::AddTestPoint(object, corners.back()));
            points.back()->projected = p;
        }
        Figure f;
        f.embed = embed;
        f.face = test::AddTestFace(object);
        for (size_t i = 0; i < points.size(); ++i)
            test::AddTestUse(f.face, test::AddTestEdge(object, points[i], points[(i + 1) % points.size()]));
        f.face->plane.normal = Normal(embed);
        test::MakePointChain(corners, f.chainFirst, f.chainLast);
        figures.push_back(f);
        return figures.back();
    }

    // The image of every corner of an object is its plane position.
    static void SetImages(Objektdaten* object, const Embedding& embed, const std::vector<Vector2>& plane) {
        for (const Vector2& p : plane) test::PointAt(object, embed(p))->projected = p;
    }

    std::deque<Figure> figures;  // references stay valid while more are built
};

struct Variant {
    const char* name;
    std::function<int(Figure&, const Vector2&)> test;
};

const Variant Variants[] = {
    {"PointInFace with stored plane", [](Figure& f, const Vector2& p) { return PointInFace(1, f.face, f.embed(p)); }},
    {"PointInFace", [](Figure& f, const Vector2& p) { return PointInFace(0, f.face, f.embed(p)); }},
    {"PointInFaceBothSides", [](Figure& f, const Vector2& p) { return PointInFaceBothSides(0, f.face, f.embed(p)); }},
    {"PointInFaceBothSides with stored plane",
     [](Figure& f, const Vector2& p) { return PointInFaceBothSides(1, f.face, f.embed(p)); }},
    {"PointInFaceDistinctCrossings",
     [](Figure& f, const Vector2& p) { return PointInFaceDistinctCrossings(0, f.face, f.embed(p)); }},
    {"PointInPolygon",
     [](Figure& f, const Vector2& p) { return PointInPolygon(4, {f.chainFirst, f.chainLast}, f.embed(p)); }},
    {"PointInFaceImage", [](Figure& f, const Vector2& p) { return PointInFaceImage(f.face, p); }},
    {"PointInFaceImageBridged", [](Figure& f, const Vector2& p) { return PointInFaceImageBridged(f.face, p); }},
};

// Those that cast their rays in space.
const std::span<const Variant> SpaceVariants(Variants, 6);

struct Case {
    Vector2 point;
    int expected;
};

void ExpectEveryVariant(Figure& figure, const std::vector<Case>& cases,
                        std::span<const Variant> variants = Variants) {
    for (const Variant& v : variants)
        for (const Case& c : cases)
            EXPECT_EQ(v.test(figure, c.point), c.expected)
                << v.name << " at (" << static_cast<double>(c.point.x) << ", " << static_cast<double>(c.point.y)
                << ")";
}

TEST_F(PointInFaceTest, UnitSquare) {
    const std::vector<Case> cases = {
        {{0.5L, 0.5L}, 1},   {{0.2L, 0.9L}, 1},   {{0.75L, 0.25L}, 1},  // its first fixed ray meets a corner
        {{2, 0.5L}, -1},     {{-0.5L, -0.5L}, -1}, {{1.5L, 0}, -1},      // beyond the end of an edge
        {{1, 0.5L}, 0},      {{0.5L, 1}, 0},       {{0, 0}, 0},          {{1, 1}, 0},
    };
    for (const Embedding* embed : {&Flat, &Tilted}) {
        SCOPED_TRACE(embed == &Flat ? "flat" : "tilted");
        ExpectEveryVariant(Build({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, *embed), cases);
    }
}

// Regular polygons whose corners lie far closer than the rays of the test are
// apart: each edge of length L once blocked the rays within 1e-5 / L of its
// direction, and beyond about 1400 √R corners every ray was blocked and every
// point undecided. Judged by the angle, a ray is blocked by an edge only
// within 1e-5 of its direction, at any radius, tilt and place.
TEST_F(PointInFaceTest, PointInFaceDecidesOnFacesOfManyShortEdges) {
    const Extended pi = 3.14159265358979323846L;
    for (const Extended radius : {0.01L, 1.0L, 100.0L}) {
        for (const Extended perRoot : {1300.0L, 5000.0L}) {  // just below the old limit, far above it
            const int n = static_cast<int>(perRoot * std::sqrt(radius));
            std::vector<Vector2> ring;
            for (int k = 0; k < n; ++k) ring.push_back({radius * cosl(2 * pi * k / n), radius * sinl(2 * pi * k / n)});
            // Toward the middle of side k, at a multiple of the inner radius.
            const auto towardSide = [&](int k, Extended times) {
                const Extended a = 2 * pi * (k + 0.5L) / n, r = times * radius * cosl(pi / n);
                return Vector2{r * cosl(a), r * sinl(a)};
            };
            const Vector2 sideMiddle{(ring[0].x + ring[1].x) / 2, (ring[0].y + ring[1].y) / 2};
            const std::vector<Case> cases = {
                {{0, 0}, 1},
                {{0.3L * radius, -0.4L * radius}, 1},
                {towardSide(n / 3, 0.99L), 1},
                {towardSide(n / 3, 1.01L), -1},
                {{1.01L * ring[n / 4].x, 1.01L * ring[n / 4].y}, -1},
                {{-2 * radius, 3 * radius}, -1},
                {ring[n / 2], 0},
                {sideMiddle, 0},
            };
            for (const Extended moved : {0.0L, 1000.0L}) {
                for (const Embedding* embed : {&Flat, &Tilted}) {
                    SCOPED_TRACE("radius " + std::to_string(double(radius)) + ", " + std::to_string(n) +
                                 " corners, moved by " + std::to_string(double(moved)) +
                                 (embed == &Flat ? ", flat" : ", tilted"));
                    const Embedding placed = [embed, moved](const Vector2& p) {
                        const Vector3 q = (*embed)(p);
                        return Vector3{q.x + moved, q.y + moved, q.z + moved};
                    };
                    ExpectEveryVariant(Build(ring, placed), cases, SpaceVariants);
                }
            }
        }
    }
}

TEST_F(PointInFaceTest, ConcavePolygon) {
    // A U open to the top.
    const std::vector<Vector2> u = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const std::vector<Case> cases = {
        {{1.5L, 2}, -1},  {{1.5L, 3}, -1},  {{1.5L, 4}, -1}, {{0.5L, 2}, 1}, {{2.5L, 2.5L}, 1},
        {{1.5L, 0.5L}, 1}, {{1.5L, 1}, 0}, {{2, 2}, 0},      {{1, 3}, 0},    {{2, 1}, 0},
    };
    for (const Embedding* embed : {&Flat, &Tilted}) {
        SCOPED_TRACE(embed == &Flat ? "flat" : "tilted");
        ExpectEveryVariant(Build(u, *embed), cases);
    }
}

// A step at a corner of two edges little longer than the point tolerance, as a
// strip cut off beside the corner leaves: no ray may count as along either.
TEST_F(PointInFaceTest, AStepOfShortEdgesAtACorner) {
    const Extended h = 1.2e-5L;
    const std::vector<Vector2> stepped = {{0, 0}, {1, 0}, {1, 1 - h}, {1 - h, 1 - h}, {1 - h, 1}, {0, 1}};
    const std::vector<Case> cases = {{{0.5L, 0.5L}, 1}, {{0.2L, 0.9L}, 1}, {{2, 0.5L}, -1}, {{0.5L, 2}, -1}};
    for (const Embedding* embed : {&Flat, &Tilted}) {
        SCOPED_TRACE(embed == &Flat ? "flat" : "tilted");
        Figure& figure = Build(stepped, *embed);
        // The image tests solve in the plane of the picture, with a threshold of their own.
        for (const Variant& v : Variants) {
            if (std::string(v.name).find("Image") != std::string::npos) continue;
            for (const Case& c : cases)
                EXPECT_EQ(v.test(figure, c.point), c.expected)
                    << v.name << " at (" << static_cast<double>(c.point.x) << ", " << static_cast<double>(c.point.y)
                    << ")";
        }
    }
}

// An upright square with a corner a little off its stored plane, as a corner
// settled within the plane tolerance leaves it, asked at points as far off.
TEST_F(PointInFaceTest, ACornerOffThePlane) {
    const Embedding upright = [](const Vector2& p) { return Vector3{p.x, 0, p.y}; };
    Figure& f = Build({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, upright);
    test::PointAt(model().ObjectListTail, upright({20, 20}))->position.y = 4e-5L;
    const std::vector<Case> cases = {{{10, 10}, 1}, {{19.9L, 19.9L}, 1}, {{10, 25}, -1}, {{-5, 10}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(double(c.point.x)) + ", " + std::to_string(double(c.point.y)));
        const Vector3 p{c.point.x, 2e-5L, c.point.y};
        EXPECT_EQ(PointInFace(1, f.face, p), c.expected);
        EXPECT_EQ(PointInFaceBothSides(1, f.face, p), c.expected);
    }
}

// A triangle drawn inside a square face is no boundary: a point inside the
// triangle, or on it, is inside the face.
TEST_F(PointInFaceTest, InnerLinesAreSkipped) {
    for (uint8_t mark : {UseInnerLine, UseBoundary}) {
        Figure& f = Build({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, Flat);
        Objektdaten* object = model().ObjectListTail;
        const std::vector<Vector2> triangle = {{1, 1}, {3, 1}, {2, 3}};
        for (int i = 0; i < 3; ++i) {
            PointNode* a = test::PointAt(object, Flat(triangle[i]));
            PointNode* b = test::PointAt(object, Flat(triangle[(i + 1) % 3]));
            test::AddTestUse(f.face, test::AddTestEdge(object, a, b), mark);
        }
        SetImages(object, Flat, triangle);
        const Vector2 inTriangle{2, 1.5L}, onTriangle{2, 1};
        const int expected = mark == UseInnerLine ? 1 : -1;
        EXPECT_EQ(PointInFace(0, f.face, Flat(inTriangle)), expected);
        EXPECT_EQ(PointInFace(1, f.face, Flat(inTriangle)), expected);
        EXPECT_EQ(PointInFaceBothSides(0, f.face, Flat(inTriangle)), expected);
        EXPECT_EQ(PointInFaceDistinctCrossings(0, f.face, Flat(inTriangle)), expected);
        EXPECT_EQ(PointInFaceImage(f.face, inTriangle), expected);
        EXPECT_EQ(PointInFaceImageBridged(f.face, inTriangle), expected);
        if (mark == UseInnerLine) {
            EXPECT_EQ(PointInFace(0, f.face, Flat(onTriangle)), 1);
            EXPECT_EQ(PointInFaceImage(f.face, onTriangle), 1);
        }
    }
}

// The boundary taken once answers as the walk over every use, also after a
// line of another mark came to the face across the U and a corner moved.
TEST_F(PointInFaceTest, TakenBoundaryAnswersAsTheWalk) {
    Figure& f = Build({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, Tilted);
    Objektdaten* object = model().ObjectListTail;
    const BoundaryEdges boundary = TakeBoundaryEdges(f.face);
    test::AddTestUse(f.face, test::AddTestEdge(object, test::PointAt(object, Tilted({0, 2})),
                                               test::PointAt(object, Tilted({3, 2}))),
                     UseIntersection);
    const std::vector<Vector2> points = {{1.5L, 2}, {0.5L, 2}, {2.8L, 3.5L}, {1.5L, 0.5L}, {2, 2}, {4, 1}};
    for (const bool moved : {false, true}) {
        if (moved) test::PointAt(object, Tilted({3, 3}))->position = Tilted({3, 4});
        for (const Vector2& p : points)
            EXPECT_EQ(PointInFace(boundary, Tilted(p)), PointInFace(1, f.face, Tilted(p)))
                << static_cast<double>(p.x) << ", " << static_cast<double>(p.y) << (moved ? ", moved" : "");
    }
    EXPECT_EQ(PointInFace(boundary, Tilted({2.8L, 3.5L})), 1);  // beside the moved corner, now inside
}

// A square whose top side is listed twice: crossing it at one place counts once.
TEST_F(PointInFaceTest, DistinctCrossingsCountOnePlaceOnce) {
    Figure& f = Build({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, Flat);
    Objektdaten* object = model().ObjectListTail;
    test::AddTestUse(f.face, test::AddTestEdge(object, test::PointAt(object, {1, 1, 0}),
                                               test::PointAt(object, {0, 1, 0})));
    const Vector3 belowTop{0.5L, 0.9L, 0};
    EXPECT_EQ(PointInFaceDistinctCrossings(0, f.face, belowTop), 1);
    EXPECT_EQ(PointInFaceBothSides(0, f.face, belowTop), -1);
}

// A hole joined to the outer boundary by a bridge edge: the bridged image test
// leaves the bridge out.
TEST_F(PointInFaceTest, BridgedHole) {
    Objektdaten* object = test::NewTestObject();
    FaceNode* face = test::AddTestFace(object);
    auto corner = [&](Extended x, Extended y) { return test::PointAt(object, {x, y, 0}); };
    auto side = [&](PointNode* a, PointNode* b) { test::AddTestUse(face, test::AddTestEdge(object, a, b)); };
    PointNode* outer[4] = {corner(0, 0), corner(4, 0), corner(4, 4), corner(0, 4)};
    PointNode* hole[4] = {corner(1, 1), corner(1, 3), corner(3, 3), corner(3, 1)};
    for (int i = 0; i < 4; ++i) side(outer[i], outer[(i + 1) % 4]);
    side(outer[0], hole[0]);
    for (int i = 0; i < 4; ++i) side(hole[i], hole[(i + 1) % 4]);
    for (PointNode* p : Walk(object->firstPoint, object->lastPoint))
        p->projected = {p->position.x, p->position.y};
    const std::vector<Case> cases = {{{2, 2}, -1}, {{0.5L, 3}, 1},  {{3.5L, 0.5L}, 1}, {{0.5L, 0.5L}, 1},
                                     {{2, 1}, 0},   {{3, 3}, 0},    {{5, 2}, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(PointInFaceImageBridged(face, c.point), c.expected)
            << static_cast<double>(c.point.x) << ", " << static_cast<double>(c.point.y);
}

// With more than two bridges the test goes by the face's extreme edges, which
// the modelling operations collect; auxiliary edges among them are left out.
TEST_F(PointInFaceTest, ManyBridgesUseTheExtremeEdges) {
    Objektdaten* object = test::NewTestObject();
    FaceNode* face = test::AddTestFace(object);
    auto corner = [&](Extended x, Extended y) { return test::PointAt(object, {x, y, 0}); };
    auto side = [&](PointNode* a, PointNode* b) { test::AddTestUse(face, test::AddTestEdge(object, a, b)); };
    // Corners between the bridged ones keep the outer sides from looking like bridges.
    const Vector2 ring[8] = {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {5, 10}, {0, 10}, {0, 5}};
    for (int i = 0; i < 8; ++i)
        side(corner(ring[i].x, ring[i].y), corner(ring[(i + 1) % 8].x, ring[(i + 1) % 8].y));
    const Extended holeLeft[3] = {1, 4, 7};
    for (Extended x : holeLeft) {
        PointNode* h[4] = {corner(x, 1), corner(x + 1, 1), corner(x + 1, 2), corner(x, 2)};
        for (int i = 0; i < 4; ++i) side(h[i], h[(i + 1) % 4]);
    }
    side(corner(0, 0), corner(1, 1));
    side(corner(10, 0), corner(8, 1));
    side(corner(10, 10), corner(5, 2));
    EdgeNode* auxiliary = test::AddTestEdge(object, corner(6, 0.5L), corner(6, 2.5L));
    auxiliary->kind = EdgeAuxiliary;
    for (PointNode* p : Walk(object->firstPoint, object->lastPoint))
        p->projected = {p->position.x, p->position.y};

    const Vector2 inMiddleHole{4.5L, 1.5L};
    SetFaceExtremeEdgeCollector(nullptr);  // start-up installs one
    EXPECT_EQ(PointInFaceImageBridged(face, inMiddleHole), -1);  // no collector: all bridges left out

    static EdgeNode* outerEdges[9];
    for (int i = 0; i < 8; ++i) outerEdges[i] = At(i + 1, object->firstEdge, object->lastEdge);
    outerEdges[8] = auxiliary;
    SetFaceExtremeEdgeCollector([](int, FaceNode*, EdgeRefEntry*& head, EdgeRefEntry*& tail) {
        for (EdgeNode* edge : outerEdges) {
            EdgeRefEntry* entry = NewNode<EdgeRefEntry>();
            entry->edge = edge;
            Append(entry, head, tail);
        }
    });
    EXPECT_EQ(PointInFaceImageBridged(face, inMiddleHole), -1);  // inside the outline, the hole decides
    EXPECT_EQ(PointInFaceImageBridged(face, {11, 1.5L}), -1);
    EXPECT_EQ(PointInFaceImageBridged(face, {0.5L, 5}), 1);

    // The outline is asked first: one that holds nothing leaves every point outside.
    SetFaceExtremeEdgeCollector([](int, FaceNode*, EdgeRefEntry*&, EdgeRefEntry*&) {});
    EXPECT_EQ(PointInFaceImageBridged(face, {0.5L, 5}), -1);
    SetFaceExtremeEdgeCollector(nullptr);
}

TEST_F(PointInFaceTest, PolygonWithRepeatedLastPoint) {
    PointNode* first = nullptr;
    PointNode* last = nullptr;
    test::MakePointChain({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, first, last);
    EXPECT_EQ(PointInPolygon(5, {first, last}, {0.5L, 0.5L, 0}), 1);
    EXPECT_EQ(PointInPolygon(5, {first, last}, {1.5L, 0.5L, 0}), -1);
    EXPECT_EQ(PointInPolygon(5, {first, last}, {0, 0, 0}), 0);
    FreeList(first, last);
}

TEST_F(PointInFaceTest, DegenerateFiguresAreUndecided) {
    Figure& line = Build({{0, 0}, {1, 0}, {2, 0}}, Flat);
    EXPECT_EQ(PointInFace(0, line.face, {0.5L, 0.5L, 0}), 0);
    EXPECT_EQ(PointInPolygon(3, {line.chainFirst, line.chainLast}, {0.5L, 0.5L, 0}), 0);
    FaceNode* empty = test::AddTestFace(model().ObjectListTail);
    EXPECT_EQ(PointInFace(0, empty, {0, 0, 0}), 0);
    EXPECT_EQ(PointInFaceBothSides(1, empty, {0, 0, 0}), 0);
    EXPECT_EQ(PointInFaceImage(empty, {0, 0}), -1);  // no edge to cross
    EXPECT_EQ(PointInFaceImageBridged(empty, {0, 0}), -1);
}

}  // namespace
}  // namespace kiv
