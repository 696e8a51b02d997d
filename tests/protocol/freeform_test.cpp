/*
 * Runs FREIFORM objects through the protocol and checks the triangulated surfaces they build.
 * CacheSupportSet puts a support polygon set into the object text cache, and a DEF line then names
 * that set and the number of subdivisions. Pass 0 of the protocol stores the net sizes in the
 * cached curves of the shared model state, and pass 1 builds the object from them, so the passes
 * must run in that order. The later tests cover refusals: the exact message, the error column, and
 * that no object is left behind.
 */
#include "protocol/generators/freeform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/formula_parser.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "geometry/support_polygon_sets.h"
#include "protocol/def_line.h"
#include "protocol/protocol_run.h"
#include "support/def_lines.h"
#include "support/model_fixture.h"
#include "support/model_shape.h"
#include "support/protocol_lines.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

class FreeFormTest : public test::ModelTest {};

using test::DefLine;

// Coordinates travel through text in the cached set, which is why the surface tests compare points
// within 1e-12 and not exactly.
std::string Number(Extended x) { return FormatNumber(12, x); }

// A support polygon set as an object text: the points polygon after polygon,
// the edges along each polygon.
void CacheSupportSet(const std::string& name, const std::vector<std::vector<Vector3>>& polygons) {
    std::vector<std::string> text = {name + " created by test", "nichtkonvex nichtmodelliert", "0 0 0"};
    std::vector<std::string> edges;
    int count = 0;
    for (const auto& polygon : polygons) {
        for (size_t j = 0; j < polygon.size(); ++j) {
            const Vector3& p = polygon[j];
            text.push_back(Number(p.x) + " " + Number(p.y) + " " + Number(p.z));
            ++count;
            // Points are numbered from 1 across the whole set, and the first point of a polygon
            // starts no edge. With polygons of 4 points the second one gets the edges 5 6, 6 7 and
            // 7 8, but no 4 5, so the polygons stay separate runs.
            if (j > 0) edges.push_back(std::to_string(count - 1) + " " + std::to_string(count));
        }
    }
    // The number of points is known only after the loop but has to stand before the points,
    // directly after the three header lines.
    text.insert(text.begin() + 3, std::to_string(count));
    text.push_back(std::to_string(edges.size()));
    text.insert(text.end(), edges.begin(), edges.end());
    text.push_back("0 schwarz");
    CacheObjectFile(text);
}

// n + 1 polygons of m + 1 points on a curved surface.
std::vector<std::vector<Vector3>> Polygons(int m, int n, const std::function<Vector3(int, int)>& point) {
    std::vector<std::vector<Vector3>> polygons(static_cast<size_t>(n + 1));
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= m; ++j) polygons[static_cast<size_t>(i)].push_back(point(i, j));
    return polygons;
}

// The product of i and j in z twists the cells, so their four corners are not in one plane and a
// wrongly placed centre shows up in z as well.
Vector3 Saddle(int i, int j) { return {j + 0.1L * i, 1.5L * i, 0.2L * (j - 1.5L) * (i - 1)}; }

// Adds 1 for each edge marked auxiliary. The tests use this to tell the diagonals, and in large
// nets the inner polygons, from the edges that are drawn normally.
int AuxiliaryEdges(const Objektdaten& object) {
    int count = 0;
    for (const EdgeNode* e : Walk(object.firstEdge, object.lastEdge)) count += e->kind == EdgeAuxiliary;
    return count;
}

void ExpectSamePoint(const Vector3& p, const Vector3& q, Extended tolerance, const std::string& what) {
    EXPECT_NEAR(p.x, q.x, tolerance) << what;
    EXPECT_NEAR(p.y, q.y, tolerance) << what;
    EXPECT_NEAR(p.z, q.z, tolerance) << what;
}

// ----- the surface

TEST_F(FreeFormTest, ASupportSetBuildsTheNetWithFourTrianglesPerCell) {
    const auto polygons = Polygons(3, 2, Saddle);
    CacheSupportSet("NETZ", polygons);
    // The blanks and the lower case are deliberate: the name in the DEF line must still find the
    // set cached as NETZ.
    ASSERT_TRUE(test::RunProtocolLines({"FREIFORM rot,1,Projekt", DefLine(" netz ,1")})) << model().ErrorText;
    ASSERT_EQ(model().ObjectCount, 1);
    const Objektdaten& object = *model().ObjectListTail;
    // m = 3, n = 2: 12 + 6 points, 9 + 8 + 24 edges, 24 triangles.
    EXPECT_EQ(object.pointCount, 18);
    // Along the three polygons 3·3 = 9, across between them 4·2 = 8, and four diagonals from the
    // centre to the corners in each of the 6 cells.
    EXPECT_EQ(object.edgeCount, 41);
    EXPECT_EQ(object.faceCount, 24);
    EXPECT_EQ(object.convex, 0);
    EXPECT_EQ(object.modelled, 0);
    EXPECT_EQ(object.colourName, "rot");
    EXPECT_EQ(AuxiliaryEdges(object), 24) << "the diagonals";

    const BuiltinShape shape = test::ShapeOfObject(object);
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 3; ++j)
            ExpectSamePoint(shape.points[static_cast<size_t>(4 * i + j)], Saddle(i, j), 1e-12L,
                            "grid point " + std::to_string(i) + std::to_string(j));
    // Cell centres, row by row: the mean of the four corners.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            // a and b lie on polygon r, d and e on the next one. For the first cell the z values
            // are 0.3, 0.1, 0 and 0, and the centre is (0.55, 0.75, 0.1).
            const Vector3 a = Saddle(r, c), b = Saddle(r, c + 1), d = Saddle(r + 1, c), e = Saddle(r + 1, c + 1);
            const Vector3 mean{(a.x + b.x + d.x + e.x) / 4, (a.y + b.y + d.y + e.y) / 4, (a.z + b.z + d.z + e.z) / 4};
            // The centres follow the 12 grid points, three to a row of cells.
            ExpectSamePoint(shape.points[static_cast<size_t>(12 + 3 * r + c)], mean, 1e-12L, "centre");
        }
    // Each triangle closes; the outline is used once, every inner edge twice.
    for (size_t f = 0; f < shape.faces.size(); ++f) EXPECT_EQ(test::BoundaryLoop(shape, f).size(), 3u) << f;
    const std::vector<int> uses = test::EdgeUseCounts(shape);
    int outline = 0;
    for (const int u : uses) {
        EXPECT_TRUE(u == 1 || u == 2);
        outline += u == 1;
    }
    // The outline has 2m + 2n = 10 edges. The other 31 count twice, and 10 + 62 = 72 matches the
    // three sides of 24 triangles.
    EXPECT_EQ(outline, 2 * 3 + 2 * 2);
    // 18 - 41 + 24 = 1, the value for a single sheet without holes.
    EXPECT_EQ(test::EulerCharacteristic(shape), 1);
}

TEST_F(FreeFormTest, RefinementMultipliesTheSizes) {
    const auto polygons = Polygons(3, 2, Saddle);
    CacheSupportSet("NETZ", polygons);
    ASSERT_TRUE(test::RunProtocolLines({"FREIFORM gelb,1,Projekt", DefLine("netz,2")})) << model().ErrorText;
    const Objektdaten& object = *model().ObjectListTail;
    // m = 6, n = 4: 35 + 24 points, 30 + 28 + 96 edges, 96 triangles.
    EXPECT_EQ(object.pointCount, 59);
    EXPECT_EQ(object.edgeCount, 154);
    EXPECT_EQ(object.faceCount, 96);
    const BuiltinShape shape = test::ShapeOfObject(object);
    // With k = 2 a net row has 7 points, and support polygon i is net row 2i. Support point (1, 2)
    // is therefore net point 14 + 4 = 18.
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 3; ++j)
            ExpectSamePoint(shape.points[static_cast<size_t>(7 * 2 * i + 2 * j)], Saddle(i, j), 1e-12L,
                            "support point " + std::to_string(i) + std::to_string(j));
}

TEST_F(FreeFormTest, FortyPolygonsDrawOnlyTheOuterOnesAndTheAcrossEdges) {
    // The two values sit on either side of the switch, which depends on n, the number of steps
    // between polygons: n = 40 means 41 polygons.
    for (const int n : {39, 40}) {
        model().ErrorText.clear();
        CacheSupportSet("LEITER", Polygons(2, n, [](int i, int j) { return Vector3{Extended(j), 0.1L * i, 0}; }));
        ASSERT_TRUE(test::RunProtocolLines({"FREIFORM rot,1,Projekt", DefLine("leiter,1")})) << model().ErrorText;
        const Objektdaten& object = *model().ObjectListTail;
        const int diagonals = 4 * 2 * n;
        // From n = 40 on, the two edges of each of the n - 1 inner polygons become auxiliary too.
        // That makes 312 for n = 39 and 320 + 78 = 398 for n = 40.
        const int innerAlong = n >= 40 ? 2 * (n - 1) : 0;
        EXPECT_EQ(AuxiliaryEdges(object), diagonals + innerAlong) << n;
        // The next pass caches another set under the same name, so the old text is removed first.
        ClearObjectFileCache();
    }
}

TEST_F(FreeFormTest, EachSurfaceTakesItsOwnCachedSet) {
    CacheSupportSet("EINS", Polygons(3, 2, Saddle));
    // The sizes differ from those of EINS in both directions, so a mix-up of the two sets would
    // show in the counts.
    CacheSupportSet("ZWEI", Polygons(1, 4, [](int i, int j) { return Vector3{Extended(j), Extended(i), 0}; }));
    Texte* first = test::AppendProtocolLines(
        {"FREIFORM rot,1,Projekt", DefLine("eins,1"), "FREIFORM blau,1,Projekt", DefLine("zwei,1")});
    ModelState& m = model();
    ASSERT_TRUE(RunProtocol("kvp", 0, {first, m.ProtocolTail})) << m.ErrorText;
    EXPECT_EQ(m.ObjectCount, 0) << "the temporary sets are gone";
    // Head and tail differ, so each DEF line has left its own entry, in the order of the lines.
    ASSERT_NE(m.CachedCurvesHead, m.CachedCurvesTail);
    EXPECT_EQ(m.CachedCurvesHead->pointCount, 3);
    EXPECT_EQ(m.CachedCurvesHead->secondCount, 2);
    EXPECT_EQ(m.CachedCurvesTail->pointCount, 1);
    EXPECT_EQ(m.CachedCurvesTail->secondCount, 4);
    // Pass 1 gets the same range of lines and uses up the sizes stored by pass 0.
    ASSERT_TRUE(RunProtocol("kvp", 1, {first, m.ProtocolTail})) << m.ErrorText;
    EXPECT_EQ(m.ObjectListHead->faceCount, 24);
    // Two points on each of five polygons, plus one centre for each of the 4 cells.
    EXPECT_EQ(m.ObjectListTail->pointCount, 10 + 4);
    EXPECT_EQ(m.ObjectListTail->faceCount, 16);
}

TEST_F(FreeFormTest, AFailedRefinementIsReportedAndBuildsNothing) {
    // Two support points 1e-6 apart: the refined net has segments too short.
    auto polygons = Polygons(3, 2, Saddle);
    polygons[1][2] = polygons[1][1];
    polygons[1][2].x += 1e-6L;
    CacheSupportSet("ENG", polygons);
    for (const int32_t language : {1, 0}) {
        prefs().CurrentLanguage = language;
        model().ErrorText.clear();
        const std::vector<std::string> lines = {"FREIFORM rot,1,Projekt", DefLine("eng,2")};
        // A failed pass 1 alters the lines themselves, as the check on the leading quote shows, so
        // each language starts with freshly appended ones.
        Texte* first = test::AppendProtocolLines(lines);
        // Pass 0 succeeds because the set is well formed as a grid; the short segment is noticed
        // only when pass 1 refines it.
        EXPECT_TRUE(RunProtocol("kvp", 0, {first, model().ProtocolTail})) << model().ErrorText;
        EXPECT_FALSE(RunProtocol("kvp", 1, {first, model().ProtocolTail}));
        EXPECT_EQ(model().ErrorText,
                  language == 0 ? "length of some segments too small" : "es gibt zu kleine Segmente");
        EXPECT_EQ(model().ObjectCount, 0);
        // Points made before the failure must not stay behind either.
        EXPECT_EQ(model().PointCount, 0);
        EXPECT_EQ(first->line.substr(0, 1), "'") << "the failed object's lines are passed over";
    }
    // Unrefined, the same set builds.
    model().ErrorText.clear();
    EXPECT_TRUE(test::RunProtocolLines({"FREIFORM rot,1,Projekt", DefLine("eng,1")})) << model().ErrorText;
    EXPECT_EQ(model().ObjectCount, 1);
}

TEST_F(FreeFormTest, ANetBeyondTheMemoryIsRefusedBeforeItIsMade) {
    CacheSupportSet("NETZ", Polygons(3, 2, Saddle));
    prefs().CurrentLanguage = 0;
    // Three segments and two polygons less one, each divided k times: the edges
    // (2k + 1)·3k + (3k + 1)·2k + 4·3k·2k pass their limit furthest.
    const struct {
        // The subdivision count as written in the DEF line, where a formula is allowed, and the
        // edge count as the message must print it. For k = 100000 the sum is 60000300000 +
        // 60000200000 + 240000000000. The second k is 1e30, beyond 64-bit integers, and gives 36k²
        // = 3.6e61.
        const char* k;
        const char* edges;
    } cases[] = {{"100000", "360000500000"}, {"10000000000*10000000000*10000000000", "3.6e+61"}};
    for (const auto& c : cases) {
        model().ErrorText.clear();
        EXPECT_FALSE(test::RunProtocolLines({"FREIFORM rot,1,Projekt", DefLine(std::string("netz,") + c.k)})) << c.k;
        EXPECT_EQ(model().ErrorText,
                  MessageText(188) + "\n" + c.edges + " edges asked for, at most 1000000 fit.") << c.k;
        EXPECT_EQ(model().ObjectCount, 0) << c.k;
    }
}

// The size of a set comes back as a value; the words of its refusal are the
// caller's, so the message text stays as it was.
TEST_F(FreeFormTest, TheSetSizeIsReturnedAndWritesNoMessage) {
    CacheSupportSet("NETZ", Polygons(3, 2, Saddle));
    CacheSupportSet("KETTE", Polygons(3, 0, Saddle));
    // Here the sets are built as objects in their own right, NETZ at the head of the list and
    // KETTE at the tail.
    ASSERT_TRUE(test::RunProtocolLines({"NETZ schwarz,1,Projekt", "KETTE schwarz,1,Projekt"}));
    model().ErrorText = "before";
    const Outcome<SupportGridSize> grid = SupportPolygonSetSize(model().ObjectListHead);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid.value().m, 3);
    EXPECT_EQ(grid.value().n, 2);
    // A single polygon has no second direction, so there is no grid size to return.
    const Outcome<SupportGridSize> chain = SupportPolygonSetSize(model().ObjectListTail);
    ASSERT_FALSE(chain);
    EXPECT_EQ(chain.failure().fault, Fault::BadOperands);
    EXPECT_EQ(model().ErrorText, "before");
}

// ----- the DEF line's refusals

TEST_F(FreeFormTest, BadDefLinesAndSetsAreRefusedWithTheirMessages) {
    CacheSupportSet("NETZ", Polygons(3, 2, Saddle));
    // One polygon: its edges form one run.
    CacheSupportSet("KETTE", Polygons(3, 0, Saddle));
    // 11 points for polygons of 4: the grid is not filled.
    auto ragged = Polygons(3, 2, Saddle);
    ragged.back().pop_back();
    CacheSupportSet("LUECKE", ragged);
    // Takes the expected wording from the formula parser itself, so the table does not repeat its
    // text.
    auto formulaError = [](const std::string& text) {
        Extended value = 0;
        std::string message;
        int32_t position = 0;
        EvaluateFormula(1, text, value, message, position);
        return message;
    };
    struct Row {
        std::string params;
        std::string text;  // "#" stands for the DEF line
        int32_t column;    // ProtocolErrorPos; 0 where it is not set
    };
    // The expected texts are German because the language is left as the fixture sets it until the
    // last check switches to 0.
    const std::string subdivisions = "Anzahl der Unterteilungen: 1,2,3,...\n";
    const std::string structure = "Struktur der Stützpolygonsammlung ungültig";
    // The caret marks the column that ProtocolErrorPos reports: eleven dots and then the caret
    // give 12, where the subdivision count starts. For 2x the fault is one column later, at the x.
    const Row rows[] = {
        {"netz", "#\n" + MessageText(196), 0},
        {"netz,1,2", "#\n" + MessageText(196), 0},
        {"netz,0", subdivisions + "#\n\n#\n...........^.", 12},
        {"netz,1.5", subdivisions + "#\n\n#\n...........^...", 12},
        {"netz,-2", subdivisions + "#\n\n#\n...........^..", 12},
        {"netz,2x", "#\n............^.\n" + formulaError("2x"), 13},
        {"nichtda,2", MessageText(257) + "\n#", 0},
        {"kette,1", structure, 0},
        {"qxy,1", structure, 0},
        {"luecke,1", structure, 0},
    };
    for (const Row& row : rows) {
        const std::string line = DefLine(row.params);
        // Reset for each row, so that an expected 0 really means the position was not set, and not
        // a leftover from the row before.
        parser().ProtocolErrorPos = 0;
        EXPECT_FALSE(ProcessDefLine("I", 0, line, nullptr, nullptr, 0)) << line;
        std::string expected = row.text;
        // Puts the DEF line in place of each marker. The loop ends only as long as the line itself
        // contains no such character.
        for (size_t at = expected.find('#'); at != std::string::npos; at = expected.find('#'))
            expected.replace(at, 1, line);
        // ErrorText is not cleared between rows, so the exact match also shows that nothing of the
        // previous message remains.
        EXPECT_EQ(model().ErrorText, expected) << line;
        EXPECT_EQ(parser().ProtocolErrorPos, row.column) << line;
        // A refused line leaves neither an entry in the cached curves nor a temporary set among
        // the objects.
        EXPECT_EQ(model().CachedCurvesHead, nullptr) << line;
        EXPECT_EQ(model().ObjectCount, 0) << line;
    }
    prefs().CurrentLanguage = 0;
    EXPECT_FALSE(ProcessDefLine("I", 0, DefLine("kette,1"), nullptr, nullptr, 0));
    EXPECT_EQ(model().ErrorText, "structure of master polygon set is not okay");
}

}  // namespace
}  // namespace kiv
