#include "protocol/generators/conoid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/formula_parser.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_line.h"
#include "protocol/protocol_run.h"
#include "support/def_lines.h"
#include "support/model_fixture.h"
#include "support/model_shape.h"
#include "support/protocol_lines.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

class ConoidTest : public test::ModelTest {};

std::string DefLine(const std::string& params) { return "  DEF(" + params + ")"; }

// The surface dialog's example: c1 an arc over x = 5, c2 the line x = 0, z = 5,
// the director plane the xz plane, 5 parts.
const char* Example = "5,5*cos(t),5*sin(t),30,150,20,0,t,5,-6,6,12,0, 1, 0,5";

// The DEF line through both passes of its branch (the checking pass, as the
// editor runs it, caches the curve objects and checks the curves), then the
// generator on what the building pass handed over.
bool Generate(const std::string& params, BuiltinShape& shape) {
    model().ProtocolCheckOnly = 1;
    EXPECT_TRUE(ProcessDefLine("O", 0, DefLine(params), nullptr, nullptr, 0)) << params << ": " << model().ErrorText;
    model().ProtocolCheckOnly = 0;
    model().CachedCurveCursor = model().CachedCurvesHead;
    EXPECT_TRUE(ProcessDefLine("O", 0, DefLine(params), nullptr, nullptr, 1)) << params << ": " << model().ErrorText;
    const bool made = MakeConoid(test::InputFromQuery("KONOID"), shape);
    FreeProfileLists();
    return made;
}

BuiltinShape Generate(const std::string& params) {
    BuiltinShape shape;
    EXPECT_TRUE(Generate(params, shape)) << params << ": " << model().ErrorText;
    return shape;
}

void CacheCurve(const std::string& name, const std::vector<std::string>& pointLines, bool closed) {
    const int n = static_cast<int>(pointLines.size());
    std::vector<std::string> text = {name + " created by test", "nichtkonvex nichtmodelliert", "0 0 0",
                                     std::to_string(n)};
    text.insert(text.end(), pointLines.begin(), pointLines.end());
    const int edges = n < 2 ? 0 : closed ? n : n - 1;
    text.push_back(std::to_string(edges));
    for (int i = 1; i <= edges; ++i) text.push_back(std::to_string(i) + " " + std::to_string(i < n ? i + 1 : 1));
    text.push_back("0 schwarz");
    CacheObjectFile(text);
}

Vector3 Sub(const Vector3& p, const Vector3& q) { return {p.x - q.x, p.y - q.y, p.z - q.z}; }

using test::AuxiliaryEdgeCount;

int FacesOfSize(const BuiltinShape& shape, size_t size) {
    return static_cast<int>(std::count_if(shape.faces.begin(), shape.faces.end(),
                                          [&](const BuiltinFace& f) { return f.edges.size() == size; }));
}

// Every face bounded by one loop; an open surface of one piece without holes.
void ExpectDisc(const BuiltinShape& shape, const std::string& what) {
    for (size_t f = 0; f < shape.faces.size(); ++f) EXPECT_FALSE(test::BoundaryLoop(shape, f).empty()) << what << f;
    EXPECT_EQ(test::EulerCharacteristic(shape), 1) << what;
    for (const int uses : test::EdgeUseCounts(shape)) EXPECT_TRUE(uses == 1 || uses == 2) << what;
}

// ----- the net

TEST_F(ConoidTest, TheExampleHas21GeneratorsInFiveParts) {
    const BuiltinShape shape = Generate(Example);
    EXPECT_EQ(shape.points.size(), 21u * 6 + 20 * 5);
    EXPECT_EQ(shape.edges.size(), 20u * 6 + 21 * 5 + 400);
    EXPECT_EQ(shape.faces.size(), 400u);
    EXPECT_EQ(FacesOfSize(shape, 3), 400);
    EXPECT_EQ(AuxiliaryEdgeCount(shape), 400);  // the centre edges
    EXPECT_EQ(shape.attributeText, AttributeOpen);
    EXPECT_EQ(shape.faceColour, DefaultFaceColour());
    ExpectDisc(shape, Example);
    // Generator j runs from (5, 5 cos t, 5 sin t) to (0, 5 cos t, 5), parallel to the xz plane.
    for (int j = 0; j < 21; ++j) {
        const Extended t = (30 + 6 * j) * DegToRad;
        const Vector3 &p = shape.points[j], &q = shape.points[5 * 21 + j];
        EXPECT_NEAR(p.x, 5, 1e-15L) << j;
        EXPECT_NEAR(p.y, 5 * cosl(t), 1e-12L) << j;
        EXPECT_NEAR(p.z, 5 * sinl(t), 1e-12L) << j;
        EXPECT_NEAR(q.x, 0, 1e-15L) << j;
        EXPECT_NEAR(q.y, p.y, 1e-12L) << j;
        EXPECT_NEAR(q.z, 5, 1e-12L) << j;
        for (int k = 1; k < 6; ++k) {
            const Vector3& level = shape.points[k * 21 + j];
            EXPECT_NEAR(level.y, p.y, 1e-12L) << j << " " << k;  // each part parallel to the director plane
            EXPECT_NEAR(level.x, 5 - k, 1e-12L) << j << " " << k;
        }
    }
    // The first cell's centre is the mean of its four corners.
    const Vector3 centre = shape.points[126];
    const Vector3 corners[] = {shape.points[0], shape.points[1], shape.points[21], shape.points[22]};
    EXPECT_NEAR(centre.x, (corners[0].x + corners[1].x + corners[2].x + corners[3].x) / 4, 1e-12L);
    EXPECT_NEAR(centre.y, (corners[0].y + corners[1].y + corners[2].y + corners[3].y) / 4, 1e-12L);
}

TEST_F(ConoidTest, ANegativeCountMakesTheSameEdgesWithoutFaces) {
    const BuiltinShape faces = Generate(Example);
    std::string params = Example;
    params.replace(params.rfind(',') + 1, std::string::npos, "-(5)");
    const BuiltinShape edges = Generate(params);
    EXPECT_EQ(edges.points.size(), faces.points.size());
    ASSERT_EQ(edges.edges.size(), faces.edges.size());
    for (size_t e = 0; e < edges.edges.size(); ++e) {
        EXPECT_EQ(edges.edges[e].start, faces.edges[e].start) << e;
        EXPECT_EQ(edges.edges[e].end, faces.edges[e].end) << e;
    }
    EXPECT_TRUE(edges.faces.empty());
}

TEST_F(ConoidTest, EveryGeneratorIsParallelToATiltedDirectorPlaneAndEndsOnTheFormulaCurve) {
    // c2 a coarse half circle of radius 3 at height 4; the planes x + y = const.
    const BuiltinShape shape = Generate("t,0,0,-2.5,2.5,10,3*cos(t),3*sin(t),4,0,180,6,1,1,0,2");
    ASSERT_EQ(shape.points.size(), 11u * 3 + 10 * 2);
    for (int j = 0; j < 11; ++j) {
        const Vector3 &p = shape.points[j], &q = shape.points[2 * 11 + j];
        const Vector3 d = Sub(q, p);
        EXPECT_LT(fabsl(d.x + d.y) / VecLength(d), 1e-7L) << j;
        // On the circle itself, not on the chord of its six segments.
        EXPECT_NEAR(hypotl(q.x, q.y), 3, 1e-9L) << j;
        EXPECT_NEAR(q.z, 4, 1e-15L) << j;
    }
    ExpectDisc(shape, "tilted");
}

TEST_F(ConoidTest, AFormulaCurveLeftAndACurveObjectRightOrTheOtherWayRound) {
    // c2 as an object: the line of the example, 13 points.
    std::vector<std::string> line;
    for (int i = -6; i <= 6; ++i) line.push_back("0 " + std::to_string(i) + " 5");
    CacheCurve("LEIT2", line, false);
    const BuiltinShape object = Generate("5,5*cos(t),5*sin(t),30,150,20,leit2,0,1,0,5");
    const BuiltinShape formula = Generate(Example);
    ASSERT_EQ(object.points.size(), formula.points.size());
    for (size_t i = 0; i < object.points.size(); ++i) EXPECT_TRUE(PointsEqual(object.points[i], formula.points[i])) << i;
    EXPECT_EQ(object.faces.size(), formula.faces.size());

    // c1 as an object, c2 a formula: the range of c1 is where its planes meet c2.
    CacheCurve("LEIT1", {"5 -8 0", "5 -4 1", "5 0 2", "5 4 1", "5 8 0"}, false);
    const BuiltinShape left = Generate("leit1,0,t,5,-6,6,12,0,1,0,1");
    ASSERT_EQ(left.points.size(), 3u * 2 + 2);  // generators at y = -4, 0, 4
    EXPECT_EQ(left.points[0].y, -4);
    EXPECT_EQ(left.points[3].y, -4);
    EXPECT_EQ(left.points[3].x, 0);
    // Both curves objects.
    const BuiltinShape both = Generate("leit1,leit2,0,1,0,1");
    ASSERT_EQ(both.points.size(), left.points.size());
    for (size_t i = 0; i < both.points.size(); ++i) EXPECT_TRUE(PointsEqual(both.points[i], left.points[i])) << i;
}

// ----- generators that shrink to a point

TEST_F(ConoidTest, CurvesThatShareTheirFirstPointsMakeAFan) {
    // c1 (t, t, 5 + t²/6) and c2 (0, t, 5) start at (0, 0, 5); planes y = const.
    const BuiltinShape shape = Generate("t,t,5+t*t/6,0,6,6,0,t,5,0,6,6,0,1,0,3");
    const int G = 6, n = 3;
    ASSERT_EQ(shape.points.size(), static_cast<size_t>(G * (n + 1) + (G - 1) * n + 1));
    EXPECT_EQ(shape.edges.size(), static_cast<size_t>((G - 1) * (n + 1) + G * n + 4 * (G - 1) * n + n + 1));
    EXPECT_EQ(shape.faces.size(), static_cast<size_t>(4 * (G - 1) * n + n));
    // The shared point comes last and ends the fan edges.
    const Vector3& shared = shape.points.back();
    EXPECT_TRUE(PointsEqual(shared, {0, 0, 5}));
    const int point = static_cast<int>(shape.points.size());
    int fanEdges = 0;
    for (const BuiltinEdge& e : shape.edges) fanEdges += e.start == point || e.end == point ? 1 : 0;
    EXPECT_EQ(fanEdges, n + 1);
    // The grid starts at the second point of c1.
    EXPECT_TRUE(PointsEqual(shape.points[0], {1, 1, 5 + 1.0L / 6}));
    ExpectDisc(shape, "fan");
}

TEST_F(ConoidTest, ParallelGeneratorsMakeOneFacePerStrip) {
    // The two halves of the unit circle, both from (1, 0, 0) to (-1, 0, 0); the planes x = const.
    const int m = 12;
    const BuiltinShape shape = Generate("cos(t),sin(t),0,0,180,12,cos(t),-sin(t),0,0,180,12,1,0,0,4");
    EXPECT_EQ(shape.points.size(), static_cast<size_t>(2 * m));
    EXPECT_EQ(shape.edges.size(), static_cast<size_t>(3 * m - 1));
    ASSERT_EQ(shape.faces.size(), static_cast<size_t>(m));
    EXPECT_EQ(shape.faces.front().edges.size(), 3u);
    EXPECT_EQ(shape.faces.back().edges.size(), 3u);
    EXPECT_EQ(FacesOfSize(shape, 4), m - 2);
    ExpectDisc(shape, "parallel");
    // The faces together cover the 24-gon in the unit circle.
    Extended area = 0;
    for (size_t f = 0; f < shape.faces.size(); ++f) {
        const std::vector<int> loop = test::BoundaryLoop(shape, f);
        Extended twice = 0;
        for (size_t i = 0; i < loop.size(); ++i) {
            const Vector3 &a = shape.points[loop[i] - 1], &b = shape.points[loop[(i + 1) % loop.size()] - 1];
            twice += a.x * b.y - b.x * a.y;
        }
        area += fabsl(twice) / 2;
    }
    EXPECT_NEAR(area, 12 * sinl(15 * DegToRad), 1e-12L);
    // The edge model of the same.
    EXPECT_TRUE(Generate("cos(t),sin(t),0,0,180,12,cos(t),-sin(t),0,0,180,12,1,0,0,-4").faces.empty());
}

// ----- refusals of the generator (outside the editor's check)

TEST_F(ConoidTest, CurvesThatCarryNoConoidBuildNothing) {
    struct Row {
        const char* params;
        int32_t message;
    };
    const Row rows[] = {
        {"5,t,0,10,20,5,0,t,5,-6,6,12,0,1,0,5", 270},         // no plane through c1 meets c2
        {"5,t,0,-20,-6,7,0,t,5,-6,6,12,0,1,0,5", 270},        // only the last one does
        {"t,t,5+t*t/4,-3,3,6,0,t,5,-6,6,12,0,1,0,4", 273},    // c1 meets c2 at an inner point
        {"t,t,5,-3,3,6,0,t,5,-6,6,12,0,1,0,4", 273},          // the same with parallel generators
    };
    for (const Row& row : rows) {
        model().CachedCurveCursor = nullptr;
        ASSERT_TRUE(ProcessDefLine("O", 0, DefLine(row.params), nullptr, nullptr, 1)) << row.params;
        const readint& q = CatalogueQuery();
        GeneratorInput input;
        input.keyword = "KONOID";
        std::copy(std::begin(q.defValues), std::end(q.defValues), std::begin(input.defValues));
        input.defText = q.defText;
        input.planeNormal = q.planeNormal;
        input.signedN = q.signedN;
        BuiltinShape shape;
        EXPECT_FALSE(MakeConoid(input, shape)) << row.params;
        EXPECT_EQ(model().ErrorText, MessageText(row.message)) << row.params;
        // A whole run outside the editor's check builds nothing and stops with the message.
        EXPECT_FALSE(test::RunProtocolLines({"KONOID rot,1,Projekt", DefLine(row.params)})) << row.params;
        EXPECT_EQ(model().ErrorText, MessageText(row.message)) << row.params;
        EXPECT_EQ(model().ObjectCount, 0) << row.params;
        EXPECT_EQ(model().PointCount, 0) << row.params;
    }
}

// ----- the DEF line

std::string FormulaError(const std::string& text) {
    Extended value = 0;
    std::string message;
    int32_t position = 0;
    EvaluateFormula(1, text, value, message, position);
    return message;
}

// Dots up to the last field, then the marker.
std::string CountMarker(const std::string& line) {
    return line + "\n" + std::string(line.rfind(',') + 1, '.') + "^ |n|=1,2,3...";
}

TEST_F(ConoidTest, BadDefLinesAreRefusedWithTheirMessagesAndBuildNothing) {
    CacheCurve("LEIT", {"0 -6 5", "0 6 5"}, false);
    CacheCurve("PUNKT1", {"1 1 1"}, false);
    struct Row {
        std::string params;
        std::string text;  // "#" stands for the DEF line, "n" for the marker under the last field
        int32_t position;  // ProtocolErrorPos; 0 where it is not set
    };
    const std::string example = Example;
    const std::string head = example.substr(0, example.rfind(',') + 1);  // all but n
    const int32_t last = static_cast<int32_t>(head.size()) + 1;         // n's start among the parameters
    // The message, the line and a row of dots with "^" in the column.
    auto marked = [](const std::string& message, const std::string& params, int32_t column) {
        std::string row(DefLine(params).size(), '.');
        row[static_cast<size_t>(column - 1)] = '^';
        return message + "\n#\n" + row;
    };
    const std::string badNormal = "5,5*cos(t),5*sin(t),30,150,20,0,t,5,-6,6,12,0,1x,0,5";
    const std::string badRange = "t,0,0,0,1,0.5,leit,0,1,0,5";
    const Row rows[] = {
        {"5,5*cos(t),5*sin(t),30,150,20,0,t,5,-6,6,12,0,1,0,5,7", "#\n" + MessageText(196), 0},
        {"5,5*cos(t),5*sin(t),30,150,20,leit,0,1,0", "#\n" + MessageText(196), 0},
        {head + "0", "n", last},
        {head + "2.5", "n", last},
        {head + "-2.5", "n", last},
        {head + "5x", "n", last},
        {"leit,leit,0,1,0,0", "n", 17},
        {"5,5*cos(t),5*sin(t),30,150,20,0,t,5,-6,6,12,0,0,0,5", MessageText(268), 0},
        {badNormal, marked(FormulaError("1x"), badNormal, 54), 54},
        {"nichtda,leit,0,1,0,5", MessageText(257) + "\n#", 0},
        {"leit,nichtda,0,1,0,5", MessageText(257) + "\n#", 0},
        {"5,5*cos(t),5*sin(t),30,150,20,nichtda,0,1,0,5", MessageText(257) + "\n#", 0},
        {"leit,1,2,3,0,1,1,0,1,0,5", MessageText(264), 0},
        {badRange, marked(MessageText(141), badRange, 17), 17},
    };
    for (const Row& row : rows) {
        const std::string line = DefLine(row.params);
        std::string expected = row.text == "n" ? CountMarker(line) : row.text;
        if (const size_t at = expected.find('#'); at != std::string::npos) expected.replace(at, 1, line);
        for (const int pass : {0, 1}) {
            if (pass == 1 && row.text == MessageText(264)) continue;  // a check of the checking pass
            parser().ProtocolErrorPos = 0;
            EXPECT_FALSE(ProcessDefLine("O", 0, line, nullptr, nullptr, pass)) << line;
            EXPECT_EQ(model().ErrorText, expected) << line << " pass " << pass;
            EXPECT_EQ(parser().ProtocolErrorPos, row.position) << line;
            EXPECT_EQ(model().CachedCurvesHead, nullptr) << line;
            EXPECT_EQ(model().ObjectCount, 0) << line;
            EXPECT_EQ(model().PointCount, 0) << line;
        }
        EXPECT_FALSE(test::RunProtocolLines({"KONOID rot,1,Projekt", line})) << line;
        EXPECT_EQ(model().ObjectCount, 0) << line;
        EXPECT_EQ(model().PointCount, 0) << line;
    }
    // A single point spans no curve.
    EXPECT_FALSE(ProcessDefLine("O", 0, DefLine("punkt1,leit,0,1,0,5"), nullptr, nullptr, 0));
    EXPECT_EQ(model().ObjectCount, 0);
}

TEST_F(ConoidTest, TheEditorsCheckRefusesCurvesThatCarryNoConoid) {
    struct Row {
        const char* params;
        std::string text;
    };
    const Row rows[] = {
        {"cos(t),sin(t),5,0,90,4,0,t,5,-6,6,12,0,0,1,5", "c1: Leitkurve ist parallel\nzur Richtebene."},
        {"5,t,t*t,-1,1,4,cos(t),sin(t),5,0,90,4,0,0,1,5", "c2: Leitkurve ist parallel\nzur Richtebene."},
        {"5,t,0,10,20,5,0,t,5,-6,6,12,0,1,0,5", MessageText(270)},
        {"t,t,5+t*t/4,-3,3,6,0,t,5,-6,6,12,0,1,0,4", MessageText(273)},
    };
    for (const Row& row : rows) {
        model().ProtocolCheckOnly = 1;
        Texte* first = test::AppendProtocolLines({"KONOID rot,1,Projekt", DefLine(row.params)});
        EXPECT_FALSE(RunProtocol("txt", 0, {first, model().ProtocolTail})) << row.params;
        EXPECT_EQ(model().ErrorText, row.text) << row.params;
    }
    // Chords parallel to the director plane are only a warning: the line passes.
    model().ProtocolCheckOnly = 1;
    Texte* first = test::AppendProtocolLines({"KONOID rot,1,Projekt", DefLine("5,t*t,t,-1,1,1,0,t,5,-6,6,12,0,1,0,5")});
    EXPECT_TRUE(RunProtocol("txt", 0, {first, model().ProtocolTail})) << model().ErrorText;
    EXPECT_EQ(model().ErrorText, "");
}

// ----- whole runs

TEST_F(ConoidTest, AWholeRunBuildsTheConoidsWithTheirOwnCurves) {
    std::vector<std::string> line;
    for (int i = -6; i <= 6; ++i) line.push_back("0 " + std::to_string(i) + " 5");
    CacheCurve("LEIT2", line, false);
    CacheCurve("KURZ", {"0 -6 5", "0 6 5"}, false);
    CacheCurve("LEIT1", {"5 -8 0", "5 -4 1", "5 0 2", "5 4 1", "5 8 0"}, false);
    model().ProtocolCheckOnly = 1;
    ASSERT_TRUE(test::RunProtocolLines({"KONOID rot,1,Projekt", DefLine(Example), "T(1,0,0)",
                                        "KONOID gelb,1,Projekt", DefLine("5,5*cos(t),5*sin(t),30,150,20,leit2,0,1,0,5"),
                                        "KONOID blau,1,Projekt", DefLine("leit1,kurz,0,1,0,2")}))
        << model().ErrorText;
    ASSERT_EQ(model().ObjectCount, 3);
    const Objektdaten* first = model().ObjectListHead;
    const Objektdaten* second = first->next;
    const Objektdaten* third = second->next;
    EXPECT_EQ(first->pointCount, 226);
    EXPECT_EQ(first->edgeCount, 625);
    EXPECT_EQ(first->faceCount, 400);
    EXPECT_EQ(second->pointCount, 226);
    EXPECT_EQ(second->faceCount, 400);
    EXPECT_EQ(third->pointCount, 3 * 3 + 2 * 2);
    EXPECT_EQ(third->faceCount, 4 * 2 * 2);
    EXPECT_EQ(first->colourName, "rot");
    EXPECT_EQ(first->convex, 0);
    EXPECT_EQ(first->modelled, 0);
    // The transformation line moved the first conoid only.
    EXPECT_NEAR(first->xMin, 1, 1e-12L);
    EXPECT_NEAR(second->xMin, 0, 1e-12L);
    const BuiltinShape shape = test::ShapeOfObject(*first);
    ExpectDisc(shape, "run");
    EXPECT_EQ(model().CachedCurveCursor, nullptr);
}

}  // namespace
}  // namespace kiv
