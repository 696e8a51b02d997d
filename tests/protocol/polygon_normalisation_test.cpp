// Polylines and polygons stored in any order come out as clean chains.

#include "protocol/polygon_normalisation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_fixture.h"
#include "core/object_searches.h"
#include "core/object_text_cache.h"
#include "display/projection.h"
#include "start/start_up.h"

namespace kiv {
namespace {

using Positions = std::vector<Vector3>;
using Segments = std::vector<std::pair<int, int>>;

// Feeds small point-and-edge objects to NormalizePolygonShown and judges the rebuilt point and
// edge lists, the return value and the text cached under the file's name. An object comes from
// Build with a chosen storage order, or from BuildScrambled with a shuffled one. ExpectCleanChain
// then checks how edges and points link up, and SamePositions or SameChain compares the positions,
// with or without regard to where the chain starts and which way it runs. Model and text cache are
// shared state, so loops over cases call InitialiseAll before building, and no object pointer may
// be kept across that call.
class PolygonNormalisationTest : public test::ObjectTest {
protected:
    // The points in the given order, then an edge for every pair of point indices.
    static Objektdaten* Build(const Positions& points, const Segments& edges) {
        // Points and edges are added exactly in the order given, and the tests rely on this: which
        // point counts as the earlier one, and which edge as the first or last, is decided by the
        // position in these lists. Every index in a segment must be below the number of points.
        Objektdaten* o = NewObject();
        std::vector<PointNode*> nodes;
        for (const Vector3& p : points) nodes.push_back(AddPoint(o, p.x, p.y, p.z));
        for (auto [a, b] : edges) AddEdge(o, nodes[a], nodes[b]);
        return o;
    }

    // The shape's segments in a shuffled order, each drawn either way, and its
    // points stored in a shuffled order too.
    static Objektdaten* BuildScrambled(const Positions& shape, bool closed, unsigned seed) {
        std::mt19937 random(seed);
        const int n = static_cast<int>(shape.size());
        // place[i] is the storage slot of the shape's point i, so edges have to go through place
        // to join the right points. With place = {2, 0, 1}, shape point 0 is stored third and the
        // segment from 0 to 1 becomes the pair 2, 0.
        std::vector<int> place(n);
        for (int i = 0; i < n; ++i) place[i] = i;
        std::shuffle(place.begin(), place.end(), random);
        Positions stored(n);
        for (int i = 0; i < n; ++i) stored[place[i]] = shape[i];
        Segments edges;
        // An open shape of n points gives n - 1 segments, a closed one n. For a closed square i
        // runs from 0 to 3, and at i = 3 the remainder takes (3 + 1) % 4 back to point 0.
        for (int i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
            int a = place[i], b = place[(i + 1) % n];
            // One random bit decides the drawing direction, so start and end points need not
            // follow the chain.
            if (random() & 1) std::swap(a, b);
            edges.push_back({a, b});
        }
        std::shuffle(edges.begin(), edges.end(), random);
        return Build(stored, edges);
    }

    static Positions PointsOf(const Objektdaten* o) {
        Positions points;
        for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) points.push_back(p->position);
        return points;
    }

    // Edge i joins point i and point i + 1, a closed chain's last edge returns to
    // the first point; no two points coincide and no edge is null.
    static void ExpectCleanChain(const Objektdaten* o, bool closed) {
        std::vector<const PointNode*> points;
        for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) points.push_back(p);
        const size_t n = points.size();
        // A failed ASSERT leaves only this helper, and the calling test carries on. The size is
        // still checked first, because the checks below need at least one segment to be
        // meaningful.
        ASSERT_GE(n, 2u);
        // The exact edge count also keeps points[i] in range in the walk below, since i can then
        // not reach n.
        ASSERT_EQ(Length(o->firstEdge, o->lastEdge), static_cast<long>(closed ? n : n - 1));
        size_t i = 0;
        for (const EdgeNode* e : Walk(o->firstEdge, o->lastEdge)) {
            // Nodes are compared by address, not by position, so an edge hanging on a coincident
            // duplicate of the right point would fail.
            EXPECT_EQ(e->startPoint, points[i]) << "edge " << i;
            EXPECT_EQ(e->endPoint, points[(i + 1) % n]) << "edge " << i;
            ++i;
        }
        // All pairs are compared, not just neighbours, so two equal points far apart in the chain
        // are found as well.
        for (size_t a = 0; a < n; ++a)
            for (size_t b = a + 1; b < n; ++b)
                EXPECT_FALSE(PointsEqual(points[a]->position, points[b]->position));
        EXPECT_EQ(FindNullEdge(o), nullptr);
    }

    // Exact on purpose: a tolerant comparison could not tell which of two merged points survived,
    // as they differ by less than the tolerance.
    static bool Same(const Vector3& p, const Vector3& q) { return p.x == q.x && p.y == q.y && p.z == q.z; }

    static bool SamePositions(const Positions& a, const Positions& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), Same);
    }

    // The same sequence of positions; a closed chain may start anywhere, and
    // either chain may run backwards.
    static bool SameChain(const Positions& actual, const Positions& expected, bool closed) {
        if (actual.size() != expected.size()) return false;
        const size_t n = actual.size();
        // Direction 1 reads expected forwards and -1 backwards; shift then rotates the start. For
        // n = 4, direction -1 and shift 1, actual[0] meets expected[(3 + 1) % 4], which is point
        // 0, and actual[1] meets point 3. An open chain tries shift 0 only, as its ends are fixed.
        for (int direction : {1, -1})
            for (size_t shift = 0; shift < (closed ? n : 1); ++shift) {
                bool same = true;
                for (size_t i = 0; i < n && same; ++i) {
                    size_t j = direction == 1 ? i : n - 1 - i;
                    same = Same(actual[i], expected[(j + shift) % n]);
                }
                if (same) return true;
            }
        return false;
    }

    // Takes the name without folder and extension. The result points at the cache's own entry, not
    // at a copy, and is null when nothing is cached under the name.
    static const StringList* CachedText(const std::string& name) {
        const int index = FindCachedObjectFile(name);
        return index < 0 ? nullptr : &objectTextCache().ObjectFileCache[static_cast<size_t>(index)];
    }
};

// Each point lies 0.25 higher than the one before, so the figure is a helix and not plane. Drawn
// closed with twelve points, its last segment drops from z = 2.75 back to 0.
Positions Circle(int n, Extended r) {
    Positions points;
    for (int i = 0; i < n; ++i) {
        const Extended a = 2 * 3.14159265358979323846L * i / n;
        points.push_back({r * std::cos(a), r * std::sin(a), 0.25L * i});
    }
    return points;
}

const Positions Square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const Positions Zigzag = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {3, 2, 1}, {3, 5, 1}, {-1, 5, 2}};

// Start and direction of the result depend on the shuffle, so SameChain is used here; the exact
// starting point is pinned down in the next test.
TEST_F(PolygonNormalisationTest, ScrambledPolygonsAndPolylinesComeOutInChainOrder) {
    struct Shape {
        const char* name;
        Positions points;
        bool closed;
    };
    const Shape shapes[] = {
        {"square", Square, true},
        {"zigzag polyline", Zigzag, false},
        {"twelve-gon", Circle(12, 3), true},
        {"open arc", Circle(9, 2), false},
        {"a bent line of two segments", {{0, 0, 0}, {0, 0, 4}, {0, 3, 4}}, false},
    };
    for (const Shape& shape : shapes)
        for (unsigned seed = 1; seed <= 12; ++seed) {
            // Names shape and seed in a failure, so that the one failing combination can be run
            // alone.
            SCOPED_TRACE(std::string(shape.name) + " seed " + std::to_string(seed));
            InitialiseAll();  // frees the model of the case before
            Objektdaten* o = BuildScrambled(shape.points, shape.closed, seed);
            EXPECT_TRUE(NormalizePolygonShown(o, "CURVE.dat"));
            ExpectCleanChain(o, shape.closed);
            EXPECT_TRUE(SameChain(PointsOf(o), shape.points, shape.closed));
            ExpectConsistent();
        }
}

TEST_F(PolygonNormalisationTest, AnOpenChainStartsAtTheFreeEndOfItsFirstEdgeWithOne) {
    // Stored edges C–D, A–B, B–C: D is the free end of the first edge.
    const Positions abcd = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    Objektdaten* o = Build(abcd, {{2, 3}, {0, 1}, {1, 2}});
    ASSERT_TRUE(NormalizePolygonShown(o, "LINE.dat"));
    ExpectCleanChain(o, false);
    // SamePositions, because here the start and the direction are themselves the claim; SameChain
    // would accept the reverse order too.
    EXPECT_TRUE(SamePositions(PointsOf(o), {abcd[3], abcd[2], abcd[1], abcd[0]}));

    // A closed polygon starts at its last edge's start point and runs on to its end.
    Objektdaten* q = Build(Square, {{2, 3}, {1, 0}, {2, 1}, {3, 0}});
    ASSERT_TRUE(NormalizePolygonShown(q, "QUAD.dat"));
    ExpectCleanChain(q, true);
    // The last edge is stored as 3, 0, so the chain begins at point 3, goes to 0 and continues
    // with 1 and 2.
    EXPECT_TRUE(SamePositions(PointsOf(q), {Square[3], Square[0], Square[1], Square[2]}));
    ExpectConsistent();
}

TEST_F(PolygonNormalisationTest, CleaningMergesPointsContractsNullEdgesAndDropsRepeatedEdges) {
    const Extended e = 0.9e-5L;  // within the point tolerance in every coordinate
    struct Case {
        const char* name;
        Positions points;
        Segments edges;
        bool closed;
        Positions chain;  // the expected positions along the result
    };
    // The contraction limit is strict: 0.0004 goes and 0.0005 stays. The last case shows why
    // repeated edges matter after contraction too: points 2 and 3 are 0.0002 apart, so once 3
    // becomes 2 the edge 1, 3 repeats 1, 2. One of them must go, leaving the four edges 0-1, 1-2,
    // 2-4 and 4-0.
    const Case cases[] = {
        {"coincident points become the earlier one",
         {{0, 0, 0}, {1, 0, 0}, {1 + e, e, -e}, {2, 0, 0}},
         {{0, 1}, {2, 3}},
         false,
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        {"an edge of 0.0004 is contracted to its earlier end",
         {{-1, 0, 0}, {0, 0, 0}, {0.0004L, 0, 0}, {1, 0, 0}},
         {{0, 1}, {1, 2}, {2, 3}},
         false,
         {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
        {"the later end goes even when it is the edge's start",
         {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0.0004L, 0, 0}},
         {{0, 1}, {3, 1}, {3, 2}},
         false,
         {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
        {"an edge of exactly 0.0005 stays",
         {{-1, 0, 0}, {0, 0, 0}, {0.0005L, 0, 0}, {1, 0, 0}},
         {{0, 1}, {1, 2}, {2, 3}},
         false,
         {{-1, 0, 0}, {0, 0, 0}, {0.0005L, 0, 0}, {1, 0, 0}}},
        {"a null edge in a closed polygon keeps it closed",
         {{0, 0, 0}, {1, 0, 0}, {1, 0.0003L, 0}, {1, 1, 0}, {0, 1, 0}},
         {{3, 4}, {0, 1}, {2, 1}, {2, 3}, {4, 0}},
         true,
         Square},
        {"a repeated edge, drawn the other way, goes",
         Square,
         {{0, 1}, {1, 2}, {2, 1}, {2, 3}, {3, 0}},
         true,
         Square},
        {"a null edge that makes two edges repeat each other",
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0.0002L}, {0, 1, 0}},
         {{0, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 4}, {4, 0}},
         true,
         Square},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitialiseAll();  // frees the model of the case before
        Objektdaten* o = Build(c.points, c.edges);
        EXPECT_TRUE(NormalizePolygonShown(o, "P1.dat"));
        ExpectCleanChain(o, c.closed);
        EXPECT_TRUE(SameChain(PointsOf(o), c.chain, c.closed));
        ExpectConsistent();
    }
}

TEST_F(PolygonNormalisationTest, WhatIsNoSingleChainGivesFalse) {
    struct Case {
        const char* name;
        Positions points;
        Segments edges;
    };
    const Positions star = {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 2, 0}};
    // Counting edges per point is not enough to recognise a chain: in the two triangles every
    // point has exactly two edges, and there are as many edges as points, yet the figure falls
    // into two loops.
    const Case cases[] = {
        {"a branch: three edges at one point", star, {{1, 0}, {0, 2}, {0, 3}, {3, 4}}},
        {"a branch stored in chain order", star, {{1, 0}, {0, 3}, {3, 4}, {4, 0}, {0, 2}}},
        {"two separate triangles",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}},
         {{0, 1}, {3, 4}, {1, 2}, {4, 5}, {2, 0}, {5, 3}}},
        {"two separate segments", {{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {6, 0, 0}}, {{0, 1}, {2, 3}}},
        {"a point that no edge reaches", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {9, 9, 9}}, {{1, 2}, {0, 1}}},
        // In stored chain order with as many positions as points, but A is met twice
        // and the loose point X is lost: not a chain.
        {"a loop and a tail in chain order",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, -1, 0}, {7, 7, 7}},
         {{0, 1}, {1, 2}, {2, 0}, {0, 3}}},
        {"a polygon smaller than the point tolerance",
         {{0, 0, 0}, {0.000004L, 0, 0}, {0, 0.000004L, 0}},
         {{0, 1}, {1, 2}, {2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitialiseAll();  // frees the model of the case before
        Objektdaten* o = Build(c.points, c.edges);
        EXPECT_FALSE(NormalizePolygonShown(o, "BAD.dat"));
        // Even where all points lie within the tolerance of each other, as in the last case, the
        // object must not be left without edges.
        EXPECT_GE(o->edgeCount, 1);
        ExpectConsistent();
    }
}

TEST_F(PolygonNormalisationTest, AnObjectWithOneEdgeIsLeftAlone) {
    // The first and third points coincide and the third has no edge. Cleaning would change this
    // object, so the unchanged count of three shows that it was skipped altogether.
    Objektdaten* o = Build({{1, 2, 3}, {0, 0, 0}, {1, 2, 3}}, {{0, 1}});
    EXPECT_TRUE(NormalizePolygonShown(o, "ONE.dat"));
    EXPECT_EQ(o->pointCount, 3);
    EXPECT_TRUE(SamePositions(PointsOf(o), {{1, 2, 3}, {0, 0, 0}, {1, 2, 3}}));
    EXPECT_EQ(CachedText("ONE"), nullptr);
}

TEST_F(PolygonNormalisationTest, TheTextIsWrittenInChainOrderExceptForAPlaneFigureAlreadyInOrder) {
    Objektdaten* o = Build(Square, {{2, 3}, {1, 0}, {2, 1}, {3, 0}});
    ASSERT_TRUE(NormalizePolygonShown(o, "/some/folder/SQUARE.dat"));
    // The text is filed under SQUARE, so folder and extension do not belong to the key.
    const StringList* text = CachedText("SQUARE");
    ASSERT_NE(text, nullptr);
    // Title, attributes, inside point, point count and points, then the edges.
    ASSERT_GE(text->size(), 4u + 4u + 1u + 4u);
    // Entries 0 to 2 are title, attributes and inside point, entry 3 the point count, 4 to 7 the
    // points, 8 the edge count and 9 to 12 the edges. Points are numbered from 1 in the text.
    EXPECT_EQ((*text)[3], "4");
    EXPECT_EQ((*text)[8], "4");
    EXPECT_EQ((*text)[9], "1 2");
    EXPECT_EQ((*text)[10], "2 3");
    EXPECT_EQ((*text)[11], "3 4");
    EXPECT_EQ((*text)[12], "4 1");

    // Already in chain order: a built-in plane figure's name is not written, any other is.
    Objektdaten* q = Build(Square, {{0, 1}, {1, 2}, {2, 3}, {3, 0}});
    ASSERT_TRUE(NormalizePolygonShown(q, "QXY.dat"));
    // This has to be checked before the third object is normalised, which writes under the same
    // name.
    EXPECT_EQ(CachedText("QXY"), nullptr);
    // The same object again, by now certainly in order, so that only the name differs between the
    // two calls.
    ASSERT_TRUE(NormalizePolygonShown(q, "OWN.dat"));
    EXPECT_NE(CachedText("OWN"), nullptr);

    // Not in order, the plane figure's text is written too.
    Objektdaten* r = Build(Square, {{1, 2}, {0, 1}, {2, 3}, {3, 0}});
    ASSERT_TRUE(NormalizePolygonShown(r, "QXY.dat"));
    EXPECT_NE(CachedText("QXY"), nullptr);
    ExpectConsistent();
}

TEST_F(PolygonNormalisationTest, AFailedOrderingKeepsTheCleaningAndItsText) {
    // A branch with a coincident point: the point merge is written, the result is false.
    Objektdaten* o = Build({{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 0}},
                           {{1, 0}, {4, 2}, {0, 3}});
    EXPECT_FALSE(NormalizePolygonShown(o, "BRANCH.dat"));
    // Five points become four as point 4 merges into point 0. Only then do three edges meet at
    // point 0, which makes the branch.
    EXPECT_EQ(o->pointCount, 4);
    EXPECT_NE(CachedText("BRANCH"), nullptr);
    ExpectConsistent();
}

TEST_F(PolygonNormalisationTest, EverySegmentKeepsItsKindAndItsFace) {
    // A square with one face; its edge from (1,0) to (1,1) is auxiliary.
    Objektdaten* o = NewObject();
    FaceNode* face = AddFace(o, {0, 0, 1}, 0);
    std::vector<PointNode*> p;
    for (const Vector3& v : Square) p.push_back(AddPoint(o, v.x, v.y, v.z));
    AddEdge(o, p[2], p[3], face);
    EdgeNode* hidden = AddEdge(o, p[2], p[1], face);
    hidden->kind = EdgeAuxiliary;
    AddEdge(o, p[0], p[1], face);
    AddEdge(o, p[3], p[0], face);
    Objektdaten* after = Build(Zigzag, {{0, 1}, {1, 2}});  // a later object's stretches follow

    ASSERT_TRUE(NormalizePolygonShown(o, "FIGURE.dat"));
    ExpectCleanChain(o, true);
    EXPECT_TRUE(SameChain(PointsOf(o), Square, true));
    int auxiliary = 0;
    for (const EdgeNode* e : Walk(o->firstEdge, o->lastEdge)) {
        const Vector3& a = e->startPoint->position;
        const Vector3& b = e->endPoint->position;
        // True only for the edge between (1,0) and (1,1), whichever way it is drawn, so the check
        // survives a reversal of the edge.
        const bool right = a.x == 1 && b.x == 1;
        EXPECT_EQ(e->kind == EdgeAuxiliary, right);
        auxiliary += e->kind == EdgeAuxiliary;
        EXPECT_EQ(e->face1, face);
        EXPECT_EQ(UsesOf(o, e), 1);
    }
    // The loop alone would also pass if the auxiliary edge had vanished; the count rules that out.
    EXPECT_EQ(auxiliary, 1);
    EXPECT_EQ(face->edgeCount, 4);
    EXPECT_EQ(after->edgeCount, 2);
    ExpectConsistent();
}

TEST_F(PolygonNormalisationTest, TheCleanedPointsAreProjectedAgain) {
    Objektdaten* o = Build(Zigzag, {{2, 3}, {0, 1}, {4, 5}, {1, 2}, {3, 4}});
    // Overwrites the images with an absurd value, so that a point which is not projected again
    // cannot match below.
    for (PointNode* p : Walk(o->firstPoint, o->lastPoint)) p->projected = {1e9L, 1e9L};
    ASSERT_TRUE(NormalizePolygonShown(o, "ZZ.dat"));
    for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) {
        Vector2 image;
        ProjectPoint(p->position, image);
        EXPECT_EQ(p->projected.x, image.x);
        EXPECT_EQ(p->projected.y, image.y);
    }
}

}  // namespace
}  // namespace kiv
