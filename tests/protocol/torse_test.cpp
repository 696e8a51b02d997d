/*
 * Builds nets of triangles from the tangents of a space curve and checks their counts, numbering
 * and geometry. The curve comes from a formula or from a cached polyline, runs through the
 * protocol as a DEF line, and the finished object is flattened into a shape with 1-based point
 * numbers. In that shape a negative edge start marks an auxiliary edge, which the helpers rely on.
 * With K + 2 curve points the net uses the first K + 1 as vertices; the last one serves only for
 * the tangent before it. The later tests cover the two passes of a run, refused curves and the
 * tangent step itself.
 */
#include "protocol/generators/torse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "core/formula_parser.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "protocol/def_line.h"
#include "protocol/protocol_run.h"
#include "support/def_lines.h"
#include "support/model_fixture.h"
#include "support/model_shape.h"
#include "support/protocol_lines.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

class TorseTest : public test::ModelTest {};

using test::DefLine;

// The built object, its auxiliary edges marked by a negative start point.
BuiltinShape ShapeWithAuxiliaryEdges(const Objektdaten& object) {
    BuiltinShape shape = test::ShapeOfObject(object);
    // Counts along with the list walk, which works because the shape holds its edges in list
    // order.
    size_t i = 0;
    for (const EdgeNode* e : Walk(object.firstEdge, object.lastEdge)) {
        if (e->kind == EdgeAuxiliary) shape.edges[i].start = -shape.edges[i].start;
        ++i;
    }
    // Convex takes precedence over modelled; an open net is expected to be neither and gives
    // "nicht".
    shape.attributeText = object.convex ? "konvex" : object.modelled ? "modelliert" : "nicht";
    return shape;
}

// Returns the last object of the model, or an empty shape if there is none. A failed run is
// recorded without stopping the test, so callers compare the point count with ASSERT before they
// index into the shape.
BuiltinShape RunTorse(const std::string& params) {
    EXPECT_TRUE(test::RunProtocolLines({"TORSE rot,1,Projekt", DefLine(params)})) << params << ": "
                                                                                   << model().ErrorText;
    if (!model().ObjectListTail) return BuiltinShape();
    return ShapeWithAuxiliaryEdges(*model().ObjectListTail);
}

// An open polyline object text of the cache.
using test::CacheCurve;

// Point i (from 0) of a helix of radius 4 rising 1 per quarter turn.
Vector3 QuarterTurnHelixPoint(int i) {
    // Exact coordinates without sine or cosine; point 5 is (0, 4, 5).
    const Extended around[4][2] = {{4, 0}, {0, 4}, {-4, 0}, {0, -4}};
    return {around[i % 4][0], around[i % 4][1], static_cast<Extended>(i)};
}

// That helix as a curve object of n points.
void CacheQuarterTurnHelix(const std::string& name, int n) {
    const char* around[4] = {"4 0 ", "0 4 ", "-4 0 ", "0 -4 "};
    std::vector<std::string> points;
    for (int i = 0; i < n; ++i) points.push_back(around[i % 4] + std::to_string(i));
    CacheCurve(name, points);
}

// The edge groups of the net as its table numbers them (1-based, inclusive ends).
struct EdgeGroups {
    // The number of curve edges in the net, two less than the number of points of the given curve.
    int K;
    bool fine;
    int CurveEnd() const { return K; }
    // A fine net with K = 5 has curve edges 1 to 5, involute edges 6 to 20, tangent edges 21 to 35
    // and centre edges from 36. A coarse net with K = 4 has them at 1 to 4, 5 to 8 and 9 to 12,
    // followed by the diagonals 13 to 15.
    int InvoluteEnd() const { return fine ? K + K * (K + 1) / 2 : 2 * K; }
    int TangentEnd() const { return fine ? K + K * (K + 1) : 3 * K; }
    bool IsTangent(int e) const { return e > InvoluteEnd() && e <= TangentEnd(); }
};

// From a tangent edge, along the tangent edges to the curve point they end at;
// steps counts the edges walked.
int CurvePointOfTangent(const BuiltinShape& shape, const EdgeGroups& groups, int point, int& steps) {
    steps = 0;
    // Points 1 to K + 1 lie on the curve and end the walk. The limit on steps stops it if wrong
    // edges form a cycle, and a point without a tangent edge gives 0.
    while (point > groups.K + 1 && steps <= groups.K) {
        int next = 0;
        // The absolute value is needed because the tangent edges of a coarse net are auxiliary and
        // carry a negative start.
        for (int e = groups.InvoluteEnd() + 1; e <= groups.TangentEnd(); ++e)
            if (std::abs(shape.edges[static_cast<size_t>(e - 1)].start) == point)
                next = shape.edges[static_cast<size_t>(e - 1)].end;
        if (next == 0) return 0;
        point = next;
        ++steps;
    }
    return point;
}

// Adds the chords between two 1-based curve points: from 1 to 3 gives C1C2 plus C2C3, and equal
// ends give 0.
Extended PolygonLength(const BuiltinShape& shape, int from, int to) {
    Extended length = 0;
    for (int i = from; i < to; ++i)
        length += PointDistance(shape.points[static_cast<size_t>(i - 1)], shape.points[static_cast<size_t>(i)]);
    return length;
}

// The arc tangent of cross and dot product stays accurate for tiny angles, where an arc cosine
// near 1 loses its digits. The tests compare angles down to 1e-15.
Extended AngleBetween(const Vector3& u, const Vector3& v) {
    Vector3 w;
    VecCross(u, v, w);
    return atan2l(VecLength(w), VecDot(u, v));
}

// ----- counts, faces and auxiliary edges

TEST_F(TorseTest, NetsHaveTheCountsAndAuxiliaryEdgesOfTheirForm) {
    CacheQuarterTurnHelix("HELIX4", 4);
    CacheQuarterTurnHelix("HELIX6", 6);
    struct Row {
        const char* params;
        int K;
        bool fine;
        int points, edges, faces;
    };
    // A fine net has K + 1 curve points, K(K + 1)/2 involute points and K(K − 1)/2 cell centres,
    // so K = 5 gives 6 + 15 + 10 = 31. Its edges number 3K² = 75 and its faces K(2K − 1) = 45. A
    // coarse net has 2K + 1 points, 4K − 1 edges and 2K − 1 faces, for K = 4 that is 9, 15 and 7.
    // The second field is a formula, and its negative value selects the coarse net.
    const Row rows[] = {
        {"5*cos(t),5*sin(t),t/18,0,180,3", 2, true, 7, 12, 6},  // a helix sampled with 3 steps
        {"5*cos(t),5*sin(t),t/18,0,180,6", 5, true, 31, 75, 45},
        {"helix4", 2, true, 7, 12, 6},
        {"helix4,1", 2, true, 7, 12, 6},
        {"Helix4 , -1", 2, false, 5, 7, 3},
        {"helix6,0-0.5", 4, false, 9, 15, 7},
    };
    for (const Row& row : rows) {
        const BuiltinShape shape = RunTorse(row.params);
        const int K = row.K;
        ASSERT_EQ(static_cast<int>(shape.points.size()), row.points) << row.params;
        ASSERT_EQ(static_cast<int>(shape.edges.size()), row.edges) << row.params;
        ASSERT_EQ(static_cast<int>(shape.faces.size()), row.faces) << row.params;
        EXPECT_EQ(shape.attributeText, "nicht") << row.params;

        // A triangulated disc bounded by the curve, the last tangent and the first involute.
        EXPECT_EQ(test::EulerCharacteristic(shape), 1) << row.params;
        for (size_t f = 0; f < shape.faces.size(); ++f)
            EXPECT_EQ(test::BoundaryLoop(shape, f).size(), 3u) << row.params << " face " << f + 1;
        const std::vector<int> uses = test::EdgeUseCounts(shape);
        EXPECT_TRUE(std::all_of(uses.begin(), uses.end(), [](int u) { return u == 1 || u == 2; })) << row.params;
        // Edges used once form the border. The curve and the first involute have K edges each; the
        // last tangent has K in a fine net but is a single edge in a coarse one, hence 3K or 2K +
        // 1.
        EXPECT_EQ(std::count(uses.begin(), uses.end(), 1), row.fine ? 3 * K : 2 * K + 1) << row.params;

        const EdgeGroups groups{K, row.fine};
        for (int e = 1; e <= row.edges; ++e) {
            const BuiltinEdge& edge = shape.edges[static_cast<size_t>(e - 1)];
            // In a fine net the edges to the cell centres are auxiliary, in a coarse net the
            // tangents are.
            const bool auxiliary = row.fine ? e > groups.TangentEnd() : groups.IsTangent(e);
            EXPECT_EQ(edge.start < 0, auxiliary) << row.params << " edge " << e;
            if (row.fine && auxiliary) {
                // The centres are numbered last; with K = 5 they are points 22 to 31.
                EXPECT_GT(-edge.start, K + 1 + K * (K + 1) / 2) << "from a cell centre";
            }
            if (!row.fine && groups.IsTangent(e)) {
                EXPECT_LE(edge.end, K + 1) << "to the curve point";
            }
        }
    }
}

// ----- the torse of a helix

TEST_F(TorseTest, TheRulingsOfAHelixTorseAreTheHelixTangents) {
    // x = 5 cos t, y = 5 sin t, z = t/18 with t in degrees: per radian the helix rises h = 10/π.
    const int steps = 12;
    // t/18 rises 10 over 180 degrees, which is π radians, hence h = 10/π. Twelve steps make δ 30
    // degrees.
    const Extended r = 5, h = 10 / Pi, delta = 2 * Pi / steps;
    const BuiltinShape shape = RunTorse("5*cos(t),5*sin(t),t/18,0,360," + std::to_string(steps));
    const int K = steps - 1;
    ASSERT_EQ(static_cast<int>(shape.points.size()), K + 1 + K * K);
    const EdgeGroups groups{K, true};

    int rulings = 0;
    for (int e = groups.InvoluteEnd() + 1; e <= groups.TangentEnd(); ++e) {
        const BuiltinEdge& edge = shape.edges[static_cast<size_t>(e - 1)];
        int b = 0;
        // The walk also yields b, the number of tangent edges between the point and the curve. It
        // tells which involute the point belongs to, the one that starts at C(a−b).
        const int a = CurvePointOfTangent(shape, groups, edge.start, b);
        // C1 has no point before it and so no tangent in the net.
        ASSERT_GE(a, 2) << "edge " << e;
        const Vector3& Ca = shape.points[static_cast<size_t>(a - 1)];
        const Vector3& P = shape.points[static_cast<size_t>(edge.start - 1)];
        const Extended theta = (a - 1) * delta;
        // The derivative of the helix by the angle in radians, whose length does not matter for
        // comparing directions.
        const Vector3 analytic = {-r * sinl(theta), r * cosl(theta), h};

        // Along the analytic tangent, towards the curve point, within the sampling's error.
        const Vector3 along = shape.points[static_cast<size_t>(edge.end - 1)] - P;
        // The sampled tangent runs parallel to the chord between the two neighbours. That shrinks
        // the circular part by sin δ/δ, about 1 − δ²/6, while the rise stays exact, so the
        // direction is off by less than δ²/6, here about 0.046.
        EXPECT_LT(AngleBetween(along, analytic), delta * delta / 6) << "edge " << e;
        EXPECT_LT(AngleBetween(Ca - P, analytic), delta * delta / 6) << "edge " << e;

        // The involute from C(a−b) crosses the tangent at Ca one polygon length back.
        EXPECT_NEAR(static_cast<double>(PointDistance(Ca, P)), static_cast<double>(PolygonLength(shape, a - b, a)),
                    1e-12)
            << "edge " << e;
        // The involutes of a helix lie in planes across its axis.
        const Extended startZ = shape.points[static_cast<size_t>(a - b - 1)].z;
        // Going back one chord length along the sampled tangent misses the rise hδ by at most
        // about hδ³/8, here 0.057. Over b chords this adds up, and the factor 1.01 leaves room for
        // higher powers of δ.
        EXPECT_LE(fabsl(P.z - startZ), b * h * delta * delta * delta / 8 * 1.01L) << "edge " << e;
        EXPECT_GT(fabsl(P.z - startZ), 0) << "a polygon, not the curve";
        ++rulings;
    }
    // The tangent at Ca carries a − 1 edges; summed over a = 2 to 12 that is 66.
    EXPECT_EQ(rulings, K * (K + 1) / 2);

    // The first involute point lies one chord back on the tangent at C2, near C1 but not on it.
    const Vector3& C1 = shape.points[0];
    const Vector3& C2 = shape.points[1];
    const Vector3& first = shape.points[static_cast<size_t>(K + 1)];
    EXPECT_NEAR(static_cast<double>(PointDistance(first, C2)), static_cast<double>(PointDistance(C1, C2)), 1e-15);
    EXPECT_GT(PointDistance(first, C1), 1e-3L);
    // The tangent at C2 deviates from the chord C1C2 by at most about δ/2, so the gap stays well
    // below the chord times δ.
    EXPECT_LT(PointDistance(first, C1), PointDistance(C1, C2) * delta);
}

TEST_F(TorseTest, CellCentresAreTheMeansOfTheirCorners) {
    const BuiltinShape shape = RunTorse("3*cos(t),2*sin(t),t*t/5000,0,200,7");
    std::map<int, std::vector<int>> corners;
    for (const BuiltinEdge& edge : shape.edges)
        if (edge.start < 0) corners[-edge.start].push_back(edge.end);
    const int K = 6;
    // Seven steps give K = 6 and therefore 15 cells.
    ASSERT_EQ(static_cast<int>(corners.size()), K * (K - 1) / 2);
    for (const auto& [centre, ends] : corners) {
        ASSERT_EQ(ends.size(), 4u);
        Vector3 mean;
        // Adds a quarter of each of the four corners.
        for (const int p : ends) VecLinComb(mean, shape.points[static_cast<size_t>(p - 1)], mean, 1, 0.25L);
        EXPECT_LT(PointDistance(mean, shape.points[static_cast<size_t>(centre - 1)]), 1e-12L) << centre;
    }
}

TEST_F(TorseTest, ACoarseNetKeepsTheFirstInvoluteAndItsDiagonals) {
    CacheQuarterTurnHelix("SPIRALE", 6);
    const BuiltinShape shape = RunTorse("spirale,-1");
    const int K = 4;
    ASSERT_EQ(static_cast<int>(shape.points.size()), 2 * K + 1);
    for (int a = 2; a <= K + 1; ++a) {
        // P(a, a − 1) on the tangent at Ca, which for points of a helix runs along Ca−1 Ca+1.
        const Vector3& Ca = shape.points[static_cast<size_t>(a - 1)];
        // Point K + a is P(a, a − 1), the end of the first involute on the tangent at Ca; for K =
        // 4 these are points 6 to 9.
        const Vector3& P = shape.points[static_cast<size_t>(K + a - 1)];
        const Vector3 chord = QuarterTurnHelixPoint(a) - QuarterTurnHelixPoint(a - 2);
        EXPECT_LT(AngleBetween(Ca - P, chord), 1e-15L) << a;
        EXPECT_NEAR(static_cast<double>(PointDistance(Ca, P)), static_cast<double>(PolygonLength(shape, 1, a)), 1e-12)
            << a;
        // Its tangent edge, auxiliary, runs from it to Ca.
        const BuiltinEdge& tangent = shape.edges[static_cast<size_t>(2 * K + a - 2)];
        EXPECT_EQ(tangent.start, -(K + a));
        EXPECT_EQ(tangent.end, a);
    }
    for (int a = 2; a <= K; ++a) {
        // The diagonals come after three groups of K edges, so with K = 4 they are edges 13 to 15
        // for a = 2 to 4.
        const BuiltinEdge& diagonal = shape.edges[static_cast<size_t>(3 * K + a - 2)];
        EXPECT_EQ(diagonal.start, K + a + 1) << "visible, from P(a + 1, a)";
        EXPECT_EQ(diagonal.end, a);
    }
}

// Negative steps of a formula curve ask for the coarse net, as s < 0 does for an object.
TEST_F(TorseTest, ACurveObjectGivesTheNetOfTheSameFormulaCurve) {
    CacheQuarterTurnHelix("SPIRALE", 6);
    // 450 degrees in 5 steps are quarter turns that rise by 1, the same six points as the cached
    // helix. Both ways of writing the negative count must work, since the sign is that of the
    // evaluated formula.
    const std::pair<const char*, const char*> pairs[] = {
        {"spirale", "4*cos(t),4*sin(t),t/90,0,450,5"},
        {"spirale,-1", "4*cos(t),4*sin(t),t/90,0,450,-(5)"},
        {"spirale,-1", "4*cos(t),4*sin(t),t/90,0,450,-5"},
    };
    for (const auto& [object, formula] : pairs) {
        const BuiltinShape fromObject = RunTorse(object);
        const BuiltinShape fromFormula = RunTorse(formula);
        ASSERT_EQ(fromObject.points.size(), fromFormula.points.size()) << formula;
        // The formula goes through sine and cosine and the object through typed digits, so the
        // points agree only within a tolerance, while the edge numbers must be equal.
        for (size_t i = 0; i < fromObject.points.size(); ++i)
            EXPECT_LT(PointDistance(fromObject.points[i], fromFormula.points[i]), 1e-12L) << formula << " " << i + 1;
        ASSERT_EQ(fromObject.edges.size(), fromFormula.edges.size()) << formula;
        for (size_t i = 0; i < fromObject.edges.size(); ++i) {
            EXPECT_EQ(fromObject.edges[i].start, fromFormula.edges[i].start) << formula << " " << i + 1;
            EXPECT_EQ(fromObject.edges[i].end, fromFormula.edges[i].end) << formula << " " << i + 1;
        }
        EXPECT_EQ(static_cast<int>(fromFormula.faces.size()), std::string(object) == "spirale" ? 28 : 7) << formula;
    }
}

// ----- runs

TEST_F(TorseTest, TheEditorsExampleBuildsAnOpenSurface) {
    ASSERT_TRUE(test::RunProtocolLines({"TORSE rot,1,Projekt", "  DEF(5*cos(t),5*sin(t),t/18,0,180,20)"}))
        << model().ErrorText;
    const Objektdaten* torse = model().ObjectListTail;
    ASSERT_NE(torse, nullptr);
    EXPECT_EQ(model().ObjectCount, 1);
    // 20 steps give K = 19, so the net has 381 points, 1083 edges and 703 faces.
    EXPECT_EQ(torse->pointCount, 20 + 19 * 19);
    EXPECT_EQ(torse->edgeCount, 3 * 19 * 19);
    EXPECT_EQ(torse->faceCount, 37 * 19);
    EXPECT_EQ(torse->convex, 0);
    EXPECT_EQ(torse->modelled, 0);
    EXPECT_EQ(model().CachedCurvesHead, nullptr) << "a formula curve caches nothing";
}

TEST_F(TorseTest, CurveObjectsAreCachedInTheCheckingPassAndTakenInOrder) {
    CacheQuarterTurnHelix("KURZ", 4);
    CacheQuarterTurnHelix("LANG", 7);
    const std::vector<std::string> lines = {"TORSE gelb,1,Projekt", "  DEF(lang,-1)", "TORSE blau,1,Projekt",
                                            "  DEF(kurz)"};
    Texte* first = test::AppendProtocolLines(lines);
    ModelState& m = model();
    // The checking pass reads each curve object, stores its points in the list of cached curves
    // and removes the object again.
    ASSERT_TRUE(RunProtocol("kvp", 0, {first, m.ProtocolTail})) << m.ErrorText;
    EXPECT_EQ(m.ObjectCount, 0) << "the temporary curves are gone";
    EXPECT_EQ(m.PointCount, 0);
    ASSERT_NE(m.CachedCurvesHead, nullptr);
    EXPECT_EQ(m.CachedCurvesHead->pointCount, 7);
    EXPECT_EQ(m.CachedCurvesTail->pointCount, 4);
    // The building pass takes the cached curves in the order of the DEF lines, so both passes must
    // meet the same lines in the same order.
    ASSERT_TRUE(RunProtocol("kvp", 1, {first, m.ProtocolTail})) << m.ErrorText;
    // A null cursor shows that the pass has used up the list.
    EXPECT_EQ(m.CachedCurveCursor, nullptr);
    const Objektdaten* coarse = m.ObjectListHead;
    const Objektdaten* fine = m.ObjectListTail;
    ASSERT_NE(coarse, fine);
    // The curve LANG has 7 points and gives K = 5; KURZ has 4 and gives K = 2. Swapped curves
    // would show up in these counts.
    EXPECT_EQ(coarse->pointCount, 11);  // K = 5
    EXPECT_EQ(coarse->edgeCount, 19);
    EXPECT_EQ(coarse->faceCount, 9);
    EXPECT_EQ(fine->pointCount, 7);     // K = 2
    EXPECT_EQ(fine->edgeCount, 12);
    EXPECT_EQ(fine->faceCount, 6);
}

// ----- refusals

TEST_F(TorseTest, CurvesThatAreNoSpaceCurvesAndBadDefLinesAreRefused) {
    CacheCurve("FLACH", {"0 0 0", "1 0 0", "1 1 0", "0 1 0", "0 2 0"});
    CacheCurve("GERADE", {"0 0 0", "1 1 1", "2 2 2", "3 3 3"});
    CacheCurve("ZWEI", {"0 0 0", "1 2 3"});
    // Not plane, but marked as closed. ZURUECK is an open chain that returns to its first point
    // and must be refused as well.
    CacheCurve("RING", {"0 0 0", "1 0 0", "1 1 1", "0 1 0"}, true);
    CacheCurve("ZURUECK", {"0 0 0", "1 0 0", "1 1 1", "0 1 0", "0 0 0"});
    // Fetches the message from the formula parser itself, so the expected text follows its
    // wording.
    auto formulaError = [](int32_t mode, const std::string& text) {
        Extended value = 0;
        std::string message;
        int32_t position = 0;
        EvaluateFormula(mode, text, value, message, position);
        return message;
    };
    const std::string m274 = MessageText(274);
    struct Row {
        std::string params;
        std::string text;  // "#" stands for the DEF line
        int32_t column;    // ProtocolErrorPos; 0 where it is not set
    };
    // A DEF line takes one, two or six fields. Where a column is given it counts from 1, and the
    // marker line has one character per character of the DEF line: column 26 is the x of "2x". In
    // the last row the bad second field is reported although the plane curve would be refused too,
    // so that field is evaluated first.
    const Row rows[] = {
        {"t,t*t,t*t*t", "#\n" + MessageText(196), 0},
        {"helix,1,2", "#\n" + MessageText(196), 0},
        {"t,t*t,t*t*t,0,1,4,5", "#\n" + MessageText(196), 0},
        {"5*cos(t),5*sin(t),0,0,360,12", m274, 0},            // a plane circle
        {"5*cos(t),5*sin(t),1,0,90,6", m274, 0},              // a plane arc
        {"cos(t),sin(t),sin(2*t),0,360,12", m274, 0},         // a closed space curve
        {"t,2*t,3*t,0,1,5", m274, 0},                         // a straight segment
        {"cos(t),sin(t),t,0,2x,5", MessageText(173) + "\n#\n.........................^...", 26},
        {"cos(t),sin(t),t,1,1,5", MessageText(139) + "\n#\n......................^.....", 23},
        {"flach", m274, 0},
        {"gerade", m274, 0},
        {"zwei", m274, 0},
        {"ring", m274, 0},
        {"zurueck,-1", m274, 0},
        {"kxy", m274, 0},                                     // a built-in plane figure
        {"nichtda", MessageText(257) + "\n#", 0},
        {"nichtda,-1", MessageText(257) + "\n#", 0},
        {"flach,2x", formulaError(0, "2x"), 0},
    };
    for (const Row& row : rows) {
        const std::string line = DefLine(row.params);
        // The parser is shared between rows; without the reset an earlier column would remain in
        // rows that set none.
        parser().ProtocolErrorPos = 0;
        EXPECT_FALSE(ProcessDefLine("U", 0, line, nullptr, nullptr, 0)) << line;
        std::string expected = row.text;
        if (const size_t at = expected.find('#'); at != std::string::npos) expected.replace(at, 1, line);
        EXPECT_EQ(model().ErrorText, expected) << line;
        EXPECT_EQ(parser().ProtocolErrorPos, row.column) << line;
        // A refused line must leave neither a cached curve nor its temporary object behind.
        EXPECT_EQ(model().CachedCurvesHead, nullptr) << line;
        EXPECT_EQ(model().ObjectCount, 0) << line;
    }
    // The ring's points as an open chain make a space curve.
    CacheCurve("OFFEN", {"0 0 0", "1 0 0", "1 1 1", "0 1 0"});
    EXPECT_TRUE(ProcessDefLine("U", 0, DefLine("offen"), nullptr, nullptr, 0)) << model().ErrorText;
    ASSERT_NE(model().CachedCurvesHead, nullptr);
    EXPECT_EQ(model().CachedCurvesHead->pointCount, 4);
    EXPECT_EQ(model().ObjectCount, 0);
    // A refused line builds nothing in a run either.
    EXPECT_FALSE(test::RunProtocolLines({"TORSE rot,1,Projekt", DefLine("ring")}));
    EXPECT_EQ(model().ObjectCount, 0);
}

// ----- the point back along the tangent

TEST_F(TorseTest, PointBackAlongTangentFollowsTheChordsThatEndAtThePoint) {
    // Collinear neighbours: the tangent is the chord towards the next point.
    const std::vector<Vector3> line = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {6, 0, 0}};
    Vector3 p;
    // The chords that end at point 3 are 2 and 1 long, so two steps back lead from x = 3 to 0.
    // Taking the last chord twice would give -1.
    PointBackAlongTangent(line, 3, p, 2);
    EXPECT_EQ(p.x, 0);
    PointBackAlongTangent(line, 3, p, 1);
    EXPECT_EQ(p.x, 1);
    PointBackAlongTangent(line, 3, p, 0);
    EXPECT_EQ(p.x, 3);
    // On a circle the tangent is the circle's, pointing on along the curve.
    const std::vector<Vector3> arc = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}};
    // The neighbours lie at (0, -1) and (0, 1), so the tangent at (1, 0) points along y. The chord
    // that ends there is √2 long, which leads to (1, -√2).
    PointBackAlongTangent(arc, 2, p, 1);
    EXPECT_NEAR(static_cast<double>(p.x), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(p.y), -sqrt(2.0), 1e-15);
    EXPECT_NEAR(static_cast<double>(p.z), 0, 1e-15);
}

}  // namespace
}  // namespace kiv
