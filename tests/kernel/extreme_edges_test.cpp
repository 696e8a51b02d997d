#include "kernel/extreme_edges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/stretch.h"
#include "geometry/point_in_face_image.h"
#include "kernel/new_objects.h"
#include "support/model_fixture.h"
#include "support/object_records.h"

namespace kiv {
namespace {

struct Segment {
    Vector2 from, to;
};

// Where a figure drawn in plane coordinates lies in space, and which way its
// face's normal points.
struct Frame {
    Vector3 origin, e1, e2;
    Extended normalSign = 1;
};

const Frame Flat{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1};
const Frame FlatDown{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, -1};
const Frame TiltedDown{{1, 2, 3}, {0.6L, 0, 0.8L}, {0, 1, 0}, -1};

std::vector<Segment> Ring(std::initializer_list<Vector2> corners) {
    std::vector<Vector2> c(corners);
    std::vector<Segment> sides;
    for (size_t i = 0; i < c.size(); ++i) sides.push_back({c[i], c[(i + 1) % c.size()]});
    return sides;
}

std::vector<Segment> Join(std::initializer_list<std::vector<Segment>> parts) {
    std::vector<Segment> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<Segment> OuterSquare = Ring({{0, 0}, {10, 0}, {10, 10}, {0, 10}});

// A square with three square holes, each bridged to the outer ring or to the
// hole before it, as a Boolean run leaves a face with several holes.
const std::vector<Segment> ThreeHoles =
    Join({OuterSquare, Ring({{1, 1}, {1, 3}, {3, 3}, {3, 1}}), Ring({{4, 4}, {4, 6}, {6, 6}, {6, 4}}),
          Ring({{7, 1}, {7, 3}, {9, 3}, {9, 1}}), {{{0, 0}, {1, 1}}, {{3, 3}, {4, 4}}, {{6, 6}, {7, 3}}}});

// The hole's first side lies across the diagonal through the bridged corner
// (0, 0), where three edges meet; it comes first, so that the scan along that
// diagonal starts before any edge at the corner is collected.
const std::vector<Segment> HoleOnDiagonal =
    Join({{{{1, 2}, {3, 2}}, {{3, 2}, {3, 4}}, {{3, 4}, {1, 4}}, {{1, 4}, {1, 2}}}, {{{0, 0}, {1, 2}}}, OuterSquare});

class ExtremeEdgesTest : public test::ModelTest {
protected:
    // The face in the global lists; the points' image positions are their plane
    // coordinates.
    FaceNode* Build(const std::vector<Segment>& segments, const Frame& frame) {
        object = StartNewObject("rot", 1, "Projekt");
        face = NewNode<FaceNode>();
        face->plane.normal = frame.normalSign * Cross(frame.e1, frame.e2);
        face->plane.d = VecDot(face->plane.normal, frame.origin);
        AddFaceToStretch(face, object);
        edges.clear();
        for (const Segment& s : segments) {
            EdgeNode* edge = test::AddTestEdge(object, PointAt(s.from, frame), PointAt(s.to, frame));
            (edge->face1 ? edge->face2 : edge->face1) = face;
            EdgeUseNode* use = NewNode<EdgeUseNode>();
            use->edge = edge;
            Append(use, face->firstEdgeUse, face->lastEdgeUse);
            ++face->edgeCount;
            edges.push_back(edge);
        }
        return face;
    }

    PointNode* PointAt(const Vector2& p, const Frame& frame) {
        for (PointNode* point : Walk(object->firstPoint, object->lastPoint))
            if (point->projected.x == p.x && point->projected.y == p.y) return point;
        PointNode* point = test::AddTestPoint(object, frame.origin + p.x * frame.e1 + p.y * frame.e2);
        point->projected = p;
        return point;
    }

    std::set<EdgeNode*> EdgesNumbered(const std::vector<int>& indices) const {
        std::set<EdgeNode*> chosen;
        for (int i : indices) chosen.insert(edges[static_cast<size_t>(i)]);
        return chosen;
    }

    // The collected edges; a repeated edge fails the test.
    static std::set<EdgeNode*> Collected(int turned, FaceNode* f) {
        EdgeRefEntry* head = nullptr;
        EdgeRefEntry* tail = nullptr;
        CollectFaceExtremeEdges(turned, f, head, tail);
        std::set<EdgeNode*> found;
        for (EdgeRefEntry* entry : Walk(head, tail)) EXPECT_TRUE(found.insert(entry->edge).second);
        FreeList(head, tail);
        return found;
    }

    Objektdaten* object = nullptr;
    FaceNode* face = nullptr;
    std::vector<EdgeNode*> edges;  // in the order of the segments
};

struct Probe {
    Vector2 point;
    int expected;
};

struct ExtremeCase {
    std::string name;
    const std::vector<Segment>* segments;
    Frame frame;
    std::vector<int> unturned, turned;  // indices of the segments
    std::vector<Probe> probes;          // for faces of more than two bridges
};

TEST_F(ExtremeEdgesTest, ExtremeEdgesOfFacesWithHoles) {
    // The image test of a face of many bridges asks the outline first; inside it
    // the holes still count, so lines seen through a hole stay visible.
    const std::vector<Probe> threeHoleProbes = {{{5, 8}, 1}, {{8, 5}, 1}, {{12, 5}, -1}, {{5, -1}, -1}, {{2, 2}, -1}};
    const std::vector<ExtremeCase> cases = {
        {"three holes", &ThreeHoles, Flat, {0, 1, 2, 3}, {0, 1, 2, 3}, threeHoleProbes},
        {"three holes, tilted, normal reversed", &ThreeHoles, TiltedDown, {0, 1, 2, 3}, {0, 1, 2, 3}, threeHoleProbes},
        // Scanned along (1, 1) first: the corner's three edges block the meeting
        // there, and the hole's side is the last edge met behind its midpoint.
        {"hole side extreme", &HoleOnDiagonal, FlatDown, {5, 6, 7, 8}, {0, 5, 6, 7, 8}, {}},
        // Scanned along (1, -1) first: the corner's sides are collected by then
        // and stand for the meeting at the corner.
        {"hole side behind collected corner", &HoleOnDiagonal, Flat, {5, 6, 7, 8}, {5, 6, 7, 8}, {}},
    };
    for (const ExtremeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build(*c.segments, c.frame);
        EXPECT_EQ(Collected(0, face), EdgesNumbered(c.unturned));
        EXPECT_EQ(Collected(1, face), EdgesNumbered(c.turned));
        for (int turned : {0, 1}) {  // the object's edges are the face's: the same answer
            EdgeRefEntry* head = nullptr;
            EdgeRefEntry* tail = nullptr;
            CollectExtremeEdges(turned, object, face->plane, head, tail);
            std::set<EdgeNode*> found;
            for (EdgeRefEntry* entry : Walk(head, tail)) found.insert(entry->edge);
            FreeList(head, tail);
            EXPECT_EQ(found, EdgesNumbered(turned ? c.turned : c.unturned));
        }
        for (const Probe& probe : c.probes)
            EXPECT_EQ(PointInFaceImageBridged(face, probe.point), probe.expected)
                << probe.point.x << ", " << probe.point.y;
    }
}

// The square's rectangle reaches 1.2 times its extent beyond its first side's
// start and, where the square ends at that side, a fifth of the far margin.
TEST_F(ExtremeEdgesTest, RectangleAroundASquare) {
    Build(OuterSquare, Flat);
    RectangleCorners r;
    ASSERT_TRUE(FaceExtremeRectangle(face, r));
    const Vector3 d = r.b + r.c - r.a;
    const Extended xs[4] = {r.a.x, r.b.x, r.c.x, d.x}, ys[4] = {r.a.y, r.b.y, r.c.y, d.y};
    EXPECT_NEAR(*std::min_element(xs, xs + 4), -2.4L, 1e-12L);
    EXPECT_NEAR(*std::max_element(xs, xs + 4), 12, 1e-12L);
    EXPECT_NEAR(*std::min_element(ys, ys + 4), -2.4L, 1e-12L);
    EXPECT_NEAR(*std::max_element(ys, ys + 4), 12, 1e-12L);
    EXPECT_NEAR(VecLength(Cross(r.c - r.a, {1, 0, 0})), 0, 1e-12L);  // along the first side
    EXPECT_NEAR(VecDot(r.b - r.a, r.c - r.a), 0, 1e-12L);
}

// Edges of no length, a face along one line and a face without a normal give
// no rectangle and nothing collected, without dividing by a zero length; edges
// of no length take no part beside others.
TEST_F(ExtremeEdgesTest, DegenerateFaces) {
    struct Degenerate {
        std::string name;
        std::vector<Segment> segments;
        Extended normalSign;
        bool rectangle;
        std::vector<int> collected;
    };
    const std::vector<Degenerate> cases = {
        {"edges of no length", {{{1, 1}, {1, 1}}, {{2, 2}, {2, 2}}}, 1, false, {}},
        {"along one line", Ring({{0, 0}, {1, 0}, {2, 0}}), 1, false, {}},
        {"no normal", OuterSquare, 0, false, {}},
        // Every edge starts on the first one's line, yet the figure is a triangle.
        {"triangle of edges starting on one line",
         {{{0, 0}, {10, 0}}, {{0, 0}, {5, 5}}, {{10, 0}, {5, 5}}},
         1,
         true,
         {0, 1, 2}},
        {"square with an edge of no length",
         Join({{{{0, 0}, {10, 0}}, {{10, 0}, {10, 0}}}, {OuterSquare.begin() + 1, OuterSquare.end()}}),
         1,
         true,
         {0, 2, 3, 4}},
    };
    for (const Degenerate& c : cases) {
        SCOPED_TRACE(c.name);
        Frame frame = Flat;
        frame.normalSign = c.normalSign;
        Build(c.segments, frame);
        RectangleCorners corners;
        EXPECT_EQ(FaceExtremeRectangle(face, corners), c.rectangle);
        for (int turned : {0, 1}) EXPECT_EQ(Collected(turned, face), EdgesNumbered(c.collected));
    }
}

}  // namespace
}  // namespace kiv
