// Graph surfaces z = f(x, y) and parametric surfaces x, y, z (u, v): their DEF
// line, their grids and numbering, and what a protocol run builds of them.

#include "protocol/generators/formula_surfaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/formula_parser.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/variables.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_line.h"
#include "protocol/point_in_solid.h"
#include "protocol/run_state.h"
#include "support/def_lines.h"
#include "support/model_fixture.h"
#include "support/model_shape.h"
#include "support/protocol_lines.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

class FormulaSurfacesTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
};

// ----- helpers

struct GridCounts {
    size_t points, edges, faces;
};

GridCounts CountsOf(int m, int n, bool solid) {
    const size_t cells = size_t(m - 1) * (n - 1);
    const size_t gridEdges = size_t(n - 1) * m + size_t(m - 1) * n;
    return {size_t(m) * n + cells + (solid ? 4 : 0), gridEdges + 4 * cells + (solid ? 8 : 0),
            4 * cells + (solid ? 5 : 0)};
}

// The DEF branch as the run calls it under a header of the given keyword.
bool ProcessDef(const std::string& keyword, const std::string& defLine, int pass = 1) {
    runState().CurrentObjectName = keyword;
    return ProcessDefLine("F", 0, defLine, nullptr, nullptr, pass);
}

using test::InputFromQuery;

// The object of one DEF line, made by the generator from what the branch left.
BuiltinShape Generate(const std::string& keyword, const std::string& defLine) {
    EXPECT_TRUE(ProcessDef(keyword, defLine)) << model().ErrorText;
    BuiltinShape shape;
    EXPECT_TRUE(MakeFormulaSurface(InputFromQuery(keyword), shape)) << model().ErrorText;
    return shape;
}

using test::AuxiliaryEdgeCount;

Objektdaten* Tail() { return model().ObjectListTail; }

int ObjectCount() { return static_cast<int>(Length(model().ObjectListHead, model().ObjectListTail)); }

std::string Def(const std::string& params) { return "  DEF(" + params + ")"; }

// ----- counts and numbering

TEST_F(FormulaSurfacesTest, CountsFollowTheGrid) {
    struct Case {
        const char* keyword;
        std::string params;
        int m, n;
        bool solid;
    };
    const Case cases[] = {
        {"FLAECHE", "x+y,0,1,2,0,1,2,0", 3, 3, false},
        {"FLAECHE", "x+y+1,0,1,2,0,1,2,1", 3, 3, true},
        {"FLAECHE", "x*y,0,2,5,-1,1,3,1", 6, 4, true},
        {"FLAECHE", "x-y,0,1,1,0,1,1,0", 2, 2, false},
        {"FLAECHEUV", "u,v,u*v,0,1,4,0,2,3", 5, 4, false},
        {"FLAECHE", "x*y,0,1,45,0,1,2,0", 46, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        const BuiltinShape shape = Generate(c.keyword, Def(c.params));
        const GridCounts counts = CountsOf(c.m, c.n, c.solid);
        EXPECT_EQ(shape.points.size(), counts.points);
        EXPECT_EQ(shape.edges.size(), counts.edges);
        EXPECT_EQ(shape.faces.size(), counts.faces);
        EXPECT_EQ(shape.attributeText, c.solid ? AttributeClosed : AttributeOpen);
        EXPECT_EQ(shape.faceColour, DefaultFaceColour());
        for (const BuiltinFace& face : shape.faces) EXPECT_EQ(face.colour, "");
    }
    // The examples with two steps each way: 13 / 28 / 16, and 17 / 36 / 21 as a solid.
    EXPECT_EQ(CountsOf(3, 3, false).points, 13u);
    EXPECT_EQ(CountsOf(3, 3, false).edges, 28u);
    EXPECT_EQ(CountsOf(3, 3, true).faces, 21u);
}

TEST_F(FormulaSurfacesTest, OnlyTheDiagonalsAreAuxiliaryWhateverTheDivisions) {
    for (const std::string params : {"x*y,0,1,2,0,1,3,0", "x*y,0,1,45,0,1,40,0", "x*y+2,0,1,60,0,1,1,1"}) {
        SCOPED_TRACE(params);
        const BuiltinShape shape = Generate("FLAECHE", Def(params));
        const int m = CatalogueQuery().m, n = CatalogueQuery().n;
        const int grid = (n - 1) * m + (m - 1) * n, cells = (m - 1) * (n - 1);
        EXPECT_EQ(AuxiliaryEdgeCount(shape), 4 * cells);
        for (int e = 0; e < static_cast<int>(shape.edges.size()); ++e)
            EXPECT_EQ(shape.edges[size_t(e)].start < 0, e >= grid && e < grid + 4 * cells) << "edge " << e + 1;
    }
}

// Edge and face numbers as the grid gives them: rows, then the edges between
// rows, then four diagonals per cell from its centre; each cell's four triangles
// turn about the centre.
TEST_F(FormulaSurfacesTest, EdgesAndTrianglesFollowTheCells) {
    const BuiltinShape shape = Generate("FLAECHE", Def("x+2*y,0,3,3,0,2,2,0"));
    const int m = 4, n = 3, grid = (n - 1) * m + (m - 1) * n;
    // Row edges: 1-2, 2-3, 4-5, ...; between rows: 1-4, 2-5, ...
    EXPECT_EQ(shape.edges[0].start, 1);
    EXPECT_EQ(shape.edges[0].end, 2);
    EXPECT_EQ(shape.edges[2].start, 4);
    EXPECT_EQ(shape.edges[2].end, 5);
    EXPECT_EQ(shape.edges[size_t((n - 1) * m)].start, 1);
    EXPECT_EQ(shape.edges[size_t((n - 1) * m)].end, 1 + n);
    int cell = 0;
    for (int r = 1; r < m; ++r)
        for (int c = 1; c < n; ++c, ++cell) {
            const int corner = (r - 1) * n + c, centre = m * n + cell + 1;
            const int ends[4] = {corner, corner + 1, corner + n, corner + n + 1};
            for (int k = 0; k < 4; ++k) {
                const BuiltinEdge& e = shape.edges[size_t(grid + 4 * cell + k)];
                EXPECT_EQ(e.start, -centre);
                EXPECT_EQ(e.end, ends[k]);
            }
            const int turn[4][2] = {{corner + 1, corner}, {corner, corner + n}, {corner + n, corner + n + 1},
                                    {corner + n + 1, corner + 1}};
            for (int k = 0; k < 4; ++k) {
                const std::vector<int> loop = test::BoundaryLoop(shape, size_t(4 * cell + k));
                ASSERT_EQ(loop.size(), 3u);
                EXPECT_NE(std::find(loop.begin(), loop.end(), centre), loop.end());
                EXPECT_NE(std::find(loop.begin(), loop.end(), turn[k][0]), loop.end());
                EXPECT_NE(std::find(loop.begin(), loop.end(), turn[k][1]), loop.end());
            }
        }
    // An open sheet: edges inside are shared by two triangles, those on the rim by one.
    const std::vector<int> uses = test::EdgeUseCounts(shape);
    int rim = 0;
    for (int u : uses) {
        EXPECT_TRUE(u == 1 || u == 2);
        rim += u == 1;
    }
    EXPECT_EQ(rim, 2 * (m - 1) + 2 * (n - 1));
    EXPECT_EQ(test::EulerCharacteristic(shape), 1);
}

// ----- sampled values

TEST_F(FormulaSurfacesTest, GraphPointsAreSampledExactly) {
    const BuiltinShape shape = Generate("FLAECHE", Def("x*y,-2,3,5,-1,1,4,0"));
    const int m = 6, n = 5;
    const Extended dx = 1, dy = 0.5L;
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < n; ++c) {
            const Vector3& p = shape.points[size_t(r * n + c)];
            EXPECT_EQ(p.x, -2 + r * dx);
            EXPECT_EQ(p.y, -1 + c * dy);
            EXPECT_EQ(p.z, p.x * p.y);
        }
    for (int k = 0; k < (m - 1) * (n - 1); ++k) {
        const Vector3& p = shape.points[size_t(m * n + k)];
        EXPECT_EQ(p.x, -2 + (k / (n - 1)) * dx + dx / 2);
        EXPECT_EQ(p.y, -1 + (k % (n - 1)) * dy + dy / 2);
        EXPECT_EQ(p.z, p.x * p.y);
    }
}

TEST_F(FormulaSurfacesTest, ParametricPointsLieOnTheSurface) {
    const BuiltinShape shape = Generate("FLAECHEUV", Def("cos(u)*cos(v),sin(u)*cos(v),sin(v),0,360,12,-90,90,6"));
    for (const Vector3& p : shape.points) EXPECT_NEAR(VecLength(p), 1.0L, 1e-15L);
    EXPECT_EQ(shape.referencePoint.x, 0);
    EXPECT_EQ(shape.referencePoint.z, 0);
    // Point (r, c) at u = 30 (r - 1), v = -90 + 30 (c - 1); the centre of the first cell at (15, -75).
    const Vector3& p = shape.points[size_t(2 * 7 + 3)];
    EXPECT_NEAR(p.x, cosl(Pi / 3) * cosl(0), 1e-15L);
    EXPECT_NEAR(p.y, sinl(Pi / 3), 1e-15L);
    const Vector3& centre = shape.points[size_t(13 * 7)];
    EXPECT_NEAR(centre.z, sinl(-75 * Pi / 180), 1e-15L);
    EXPECT_NEAR(atan2l(centre.y, centre.x), 15 * Pi / 180, 1e-15L);
}

// The parameters keep the values of the last point made, the last cell's centre.
TEST_F(FormulaSurfacesTest, SamplingLeavesTheParametersAtTheLastCentre) {
    Generate("FLAECHE", Def("x*y,0,1,4,0,2,2,0"));
    const std::vector<Tvarliste>& list = variables().UserVariableList;
    EXPECT_EQ(list[VariableX].Value, 0.875L);
    EXPECT_EQ(list[VariableY].Value, 1.5L);
    EXPECT_EQ(list[VariableY].ValueText, FormatNumber(NumberDecimals, 1.5L));
    Generate("FLAECHEUV", Def("u,v,0,0,1,2,0,1,2"));
    EXPECT_EQ(list[VariableU].Value, 0.75L);
    EXPECT_EQ(list[VariableV].Value, 0.75L);
}

// ----- the solid

TEST_F(FormulaSurfacesTest, FloorAndReferencePointFollowTheLowestValue) {
    struct Case {
        const char* f;
        Extended floor, reference;
    };
    // Lowest grid values 3, -2 and 0 (at the corner (0, 0)).
    for (const Case c : {Case{"3+sqr(x)+sqr(y)", 0, 1.5L}, Case{"sqr(x)+sqr(y)-2", -4, -3}, Case{"x+y", -2, -1}}) {
        SCOPED_TRACE(c.f);
        const BuiltinShape shape = Generate("FLAECHE", Def(std::string(c.f) + ",0,1,2,0,1,2,1"));
        ASSERT_EQ(shape.points.size(), 17u);
        for (int i = 13; i < 17; ++i) EXPECT_EQ(shape.points[size_t(i)].z, c.floor);
        EXPECT_EQ(shape.referencePoint.x, 0);
        EXPECT_EQ(shape.referencePoint.y, 0);
        EXPECT_EQ(shape.referencePoint.z, c.reference);
        // Floor corners: (x start, y start), (x end, y start), (x end, y end), (x start, y end).
        EXPECT_EQ(shape.points[14].x, 1);
        EXPECT_EQ(shape.points[14].y, 0);
        EXPECT_EQ(shape.points[16].x, 0);
        EXPECT_EQ(shape.points[16].y, 1);
        EXPECT_TRUE(test::EveryEdgeUsedTwice(shape));
        EXPECT_EQ(test::EulerCharacteristic(shape), 2);
        EXPECT_LT(test::LargestFaceNonPlanarity(shape), 1e-15L);
    }
    // An open surface keeps z 0 for the lowest point: the reference lies at -1.
    const BuiltinShape open = Generate("FLAECHE", Def("3+x,0,1,2,0,1,2,0"));
    EXPECT_EQ(open.referencePoint.z, -1);
}

// The volume under the four triangles of every cell down to z = 0: each
// triangle holds a quarter of the cell's area times the mean of its heights.
Extended FanVolume(Extended (*f)(Extended, Extended), Extended start, Extended end, int steps) {
    const Extended h = (end - start) / steps;
    Extended volume = 0;
    for (int i = 0; i < steps; ++i)
        for (int j = 0; j < steps; ++j) {
            const Extended x = start + i * h, y = start + j * h;
            const Extended corners = f(x, y) + f(x + h, y) + f(x, y + h) + f(x + h, y + h);
            volume += h * h * (f(x + h / 2, y + h / 2) / 3 + corners / 6);
        }
    return volume;
}

Extended Paraboloid(Extended x, Extended y) { return 1 + x * x + y * y; }

// Graph, walls and floor close a solid whose volume tends to the integral of f.
TEST_F(FormulaSurfacesTest, ModelledGraphEnclosesTheIntegral) {
    struct Case {
        const char* range;
        Extended start, end;
        Extended exact;  // the integral of 1 + x² + y² over the square
    };
    for (const Case c : {Case{"0,1", 0, 1, 5.0L / 3}, Case{"-1,1", -1, 1, 20.0L / 3}}) {
        SCOPED_TRACE(c.range);
        Extended previous = 1;
        for (int steps : {2, 4, 8, 16}) {
            const std::string s = std::to_string(steps);
            const std::string range = std::string(c.range) + "," + s;
            const std::string def = Def("1+sqr(x)+sqr(y)," + range + "," + range + ",1");
            ASSERT_TRUE(test::RunProtocolLines({"FLAECHE rot,1,Projekt", def})) << model().ErrorText;
            Objektdaten* object = Tail();
            const BuiltinShape shape = test::ShapeOfObject(*object);
            const GridCounts counts = CountsOf(steps + 1, steps + 1, true);
            EXPECT_EQ(size_t(object->pointCount), counts.points);
            EXPECT_EQ(size_t(object->edgeCount), counts.edges);
            EXPECT_EQ(size_t(object->faceCount), counts.faces);
            EXPECT_TRUE(test::EveryEdgeUsedTwice(shape));
            EXPECT_EQ(test::EulerCharacteristic(shape), 2);
            EXPECT_EQ(object->modelled, 1);
            EXPECT_EQ(object->convex, 0);
            EXPECT_EQ(object->colourName, "rot");
            EXPECT_EQ(PointInSolid(object, object->insidePoint), 1);
            EXPECT_TRUE(test::FacePlanesAgreeWithOutwardLoops(*object));
            const Extended volume = test::ShapeVolume(shape);
            EXPECT_NEAR(volume, FanVolume(Paraboloid, c.start, c.end, steps), 1e-15L);
            EXPECT_GT(volume, c.exact);  // the chords of a convex function lie above it
            const Extended error = (volume - c.exact) / c.exact;
            EXPECT_LT(error, previous / 3.5L) << steps;  // second order
            previous = error;
        }
        EXPECT_LT(previous, 2e-3L);
    }
}

// A plane graph makes a box: the builder finds it convex and no longer modelled.
TEST_F(FormulaSurfacesTest, PlaneGraphOverASquareIsAConvexBox) {
    ASSERT_TRUE(test::RunProtocolLines({"FLAECHE blau,1,Projekt", Def("2,0,3,3,0,1,2,1")})) << model().ErrorText;
    const Objektdaten* object = Tail();
    EXPECT_EQ(object->convex, 1);
    EXPECT_EQ(object->modelled, 0);
    EXPECT_NEAR(test::ShapeVolume(test::ShapeOfObject(*object)), 6.0L, 1e-15L);
}

// ----- parametric surfaces through a run

TEST_F(FormulaSurfacesTest, ParametricSphereClosesWhenItsSeamsAreMerged) {
    Extended previous = 1;
    for (int steps : {8, 12, 16}) {
        const std::string s = std::to_string(steps);
        ASSERT_TRUE(test::RunProtocolLines(
            {"FLAECHEUV blau,1,Projekt", Def("cos(u)*cos(v),sin(u)*cos(v),sin(v),0,360," + s + ",-90,90," + s)}))
            << model().ErrorText;
        const Objektdaten* object = Tail();
        const BuiltinShape shape = test::ShapeOfObject(*object);
        EXPECT_EQ(object->modelled, 0);
        EXPECT_TRUE(test::EveryEdgeUsedTwice(shape));
        EXPECT_EQ(test::EulerCharacteristic(shape), 2);
        for (const Vector3& p : shape.points) EXPECT_NEAR(VecLength(p), 1.0L, 1e-15L);
        const Extended volume = test::ShapeVolume(shape);
        EXPECT_LT(volume, 4 * Pi / 3);  // the polyhedron lies inside the sphere
        const Extended error = (4 * Pi / 3 - volume) / (4 * Pi / 3);
        EXPECT_LT(error, previous);
        previous = error;
    }
    EXPECT_LT(previous, 2e-2L);
}

TEST_F(FormulaSurfacesTest, RunBuildsGraphAndSurfaceWithTheirHeaders) {
    ASSERT_TRUE(test::RunProtocolLines({"FLAECHE rot,2,Projekt", Def("x*y,0,1,2,0,1,2,0"), "  T(0,0,1)",
                                        "FLAECHEUV blau,1,Projekt", Def("u,v,0,0,1,3,0,2,1")}))
        << model().ErrorText;
    ASSERT_EQ(ObjectCount(), 2);
    const Objektdaten* graph = model().ObjectListHead;
    EXPECT_EQ(graph->pointCount, 13);
    EXPECT_EQ(graph->edgeCount, 28);
    EXPECT_EQ(graph->faceCount, 16);
    EXPECT_EQ(graph->colourName, "rot");
    EXPECT_EQ(graph->lineWidth, 2);
    EXPECT_EQ(graph->modelled, 0);
    EXPECT_EQ(graph->zMin, 1);
    EXPECT_EQ(graph->zMax, 2);
    const Objektdaten* surface = Tail();
    EXPECT_EQ(surface->pointCount, 8 + 3);
    EXPECT_EQ(surface->faceCount, 12);
    EXPECT_EQ(surface->colourName, "blau");
    EXPECT_EQ(surface->zMax, 0);
    EXPECT_EQ(surface->yMax, 2);
}

// ----- samples that fail

// The check samples the grid only; a centre where the formula fails leaves its
// cell out of an open surface, never a point at a made-up height.
TEST_F(FormulaSurfacesTest, FailedCentreLeavesAGapInAnOpenGraph) {
    const BuiltinShape shape = Generate("FLAECHE", Def("1/(x-0.25),0,1,2,0,1,1,0"));
    EXPECT_EQ(shape.faces.size(), 4u);
    EXPECT_EQ(shape.edges.size(), 8u);
    ASSERT_EQ(shape.points.size(), 5u);
    for (const Vector3& p : shape.points) {
        EXPECT_GE(p.x, 0.5L);
        EXPECT_EQ(p.z, 1 / (p.x - 0.25L));
    }
    EXPECT_EQ(AuxiliaryEdgeCount(shape), 4);
    for (size_t f = 0; f < shape.faces.size(); ++f) EXPECT_EQ(test::BoundaryLoop(shape, f).size(), 3u);

    ASSERT_TRUE(test::RunProtocolLines({"FLAECHE rot,1,Projekt", Def("1/(x-0.25),0,1,2,0,1,1,0")}));
    EXPECT_EQ(Tail()->faceCount, 4);

    // With its only cell gone nothing is left to build.
    ASSERT_TRUE(ProcessDef("FLAECHE", Def("1/(x-0.25),0,0.5,1,0,1,1,0")));
    BuiltinShape nothing;
    EXPECT_FALSE(MakeFormulaSurface(InputFromQuery("FLAECHE"), nothing));
    EXPECT_NE(model().ErrorText, "");
}

TEST_F(FormulaSurfacesTest, FailedCentreRefusesASolid) {
    const std::string def = Def("1/(x-0.25),0,1,2,0,1,1,1");
    EXPECT_FALSE(test::RunProtocolLines({"FLAECHE rot,1,Projekt", def}));
    EXPECT_EQ(ObjectCount(), 0);
    const std::string text = model().ErrorText;
    Extended value = 0;
    std::string message;
    int32_t position = 0;
    EvaluateFormula(1, "1/0", value, message, position);
    EXPECT_EQ(text, message + "\n1/(x-0.25)");
    EXPECT_EQ(model().ProtocolTail->line.front(), '\'');  // the object's lines are commented out
}

// ----- the DEF line's faults

// The caret row under a DEF line: dots as long as the line, "^" in the column.
std::string Caret(const std::string& line, int column) {
    std::string row(line.size(), '.');
    row[size_t(column - 1)] = '^';
    return row;
}

// The 1-based column of the first character of field k of a DEF line.
int FieldColumn(const std::string& line, int k) {
    size_t at = line.find('(');
    for (int i = 1; i < k; ++i) at = line.find(',', at + 1);
    return static_cast<int>(at) + 2;
}

struct Evaluation {
    std::string message;
    int32_t position = 0;
};

Evaluation Evaluate(const std::string& text) {
    Evaluation e;
    Extended value = 0;
    EvaluateFormula(1, text, value, e.message, e.position);
    return e;
}

TEST_F(FormulaSurfacesTest, BadDefLinesAreRefusedWithTheirMessages) {
    struct Case {
        const char* keyword;
        std::string def;
        std::string message;
        int caret;  // 0: the DEF line only, no caret row
        bool lineFirst = false;
    };
    const std::string graph = Def("x*y,0,1,2,0,1,2,0");
    const std::string half = Def("x*y,0,1,2,0,1,2,0.5");
    const std::string broken = Def("x*y,0,1,2,0,1,2,1+*");
    const std::string same = Def("x*y,0,1,2,1,1,2,0");
    const std::string steps = Def("x*y,0,1,2,0,1,2.5,0");
    const std::string badEnd = Def("x*y,0,1,2,0,2*/3,2,0");
    const std::string uvSteps = Def("u,v,0,0,1,2,0,1,0");
    const Evaluation brokenModel = Evaluate("1+*"), brokenEnd = Evaluate("2*/3");
    ASSERT_GT(brokenModel.position, 0);
    ASSERT_GT(brokenEnd.position, 0);
    const Case cases[] = {
        {"FLAECHE", Def("x,0,1,2,0,1"), MessageText(196), 0, true},
        {"FLAECHEUV", Def("u,v,u,0,1,2,0,1,2,0"), MessageText(196), 0, true},
        // The header decides which of the two forms its DEF line must have.
        {"FLAECHE", Def("u,v,u*v,0,1,2,0,1,2"), MessageText(196), 0, true},
        {"FLAECHEUV", graph, MessageText(196), 0, true},
        {"FLAECHE", half, MessageText(254), FieldColumn(half, 8)},
        {"FLAECHE", broken, brokenModel.message, FieldColumn(broken, 8) + brokenModel.position - 1},
        {"FLAECHE", same, MessageText(139), FieldColumn(same, 5)},
        {"FLAECHE", steps, MessageText(141), FieldColumn(steps, 7)},
        {"FLAECHE", badEnd, brokenEnd.message, FieldColumn(badEnd, 6) + brokenEnd.position - 1},
        {"FLAECHEUV", uvSteps, MessageText(141), FieldColumn(uvSteps, 9)},
        {"FLAECHE", Def("x*t,0,1,2,0,1,2,0"), MessageText(171), 0},
        {"FLAECHE", Def("sqrt(x),-1,1,2,0,1,2,0"), Evaluate("sqrt(-1)").message, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def);
        std::string expected = c.lineFirst ? c.def + "\n" + c.message : c.message + "\n" + c.def;
        if (c.caret > 0) expected += "\n" + Caret(c.def, c.caret);
        for (int pass : {0, 1}) {
            // A failed grid check leaves x at the failing value; each pass starts afresh here.
            variables().UserVariableList[VariableX].Value = 0;
            parser().ProtocolErrorPos = 0;
            EXPECT_FALSE(ProcessDef(c.keyword, c.def, pass));
            EXPECT_EQ(model().ErrorText, expected);
            if (c.caret > 0) {
                EXPECT_EQ(parser().ProtocolErrorPos, c.caret);
            }
        }
    }
    // Fewer than two of the three formulas use u or v.
    EXPECT_FALSE(ProcessDef("FLAECHEUV", Def("1,2,u,0,1,2,0,1,2")));
    EXPECT_EQ(model().ErrorText, MessageText(134));
}

TEST_F(FormulaSurfacesTest, GoodDefLinesFillTheQueryBlockInTheBuildingPassOnly) {
    readint& q = CatalogueQuery();
    q.m = q.n = -1;
    ASSERT_TRUE(ProcessDef("FLAECHE", Def("x*y/10,-4,4,8,-5,5,10,1"), 0));
    EXPECT_EQ(q.m, -1);
    ASSERT_TRUE(ProcessDef("FLAECHE", Def("x*y/10,-4,4,8,-5,5,10,1"), 1));
    EXPECT_EQ(model().ErrorText, "");
    EXPECT_EQ(q.m, 9);
    EXPECT_EQ(q.n, 11);
    EXPECT_EQ(q.defText, "x*y/10");
    const Extended expected[10] = {-4, 4, 8, -5, 5, 10, 1, -4, 5, -2};  // the first lowest grid point
    for (int i = 0; i < 10; ++i) EXPECT_EQ(q.defValues[i], expected[i]) << "value " << i + 1;
    // An open graph keeps z 0 for its lowest point.
    ASSERT_TRUE(ProcessDef("FLAECHE", Def("x*y/10,-4,4,8,-5,5,10,0"), 1));
    EXPECT_EQ(q.defValues[9], 0);
    // Two of the three formulas using u or v are enough.
    ASSERT_TRUE(ProcessDef("FLAECHEUV", Def("u,v,0,1,3,4,0,2,1"), 1));
    EXPECT_EQ(q.defText, "u,v,0,1,3,4,0,2,1");
    EXPECT_EQ(q.m, 5);
    EXPECT_EQ(q.n, 2);
    for (int i = 6; i < 10; ++i) EXPECT_EQ(q.defValues[i], 0);
}

}  // namespace
}  // namespace kiv
