/*
 * Checks the cylinder and cone surfaces built over a directrix, which is either a curve object
 * from the text cache or three formulas in t. ProcessDefLine reads the DEF line first and the
 * generator then works on what that left behind, so the order of the two calls is fixed. Some
 * tests count or measure the generated shape directly; others run whole protocol lines and examine
 * the finished objects, their face planes and volumes. Expected values come from geometry, by
 * corner counts and polygon areas. The last tests cover lines that must be refused without leaving
 * an object behind.
 */
#include "protocol/generators/cylinder_cone.h"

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
#include "protocol/orient_faces.h"
#include "protocol/protocol_run.h"
#include "support/def_lines.h"
#include "support/model_fixture.h"
#include "support/model_shape.h"
#include "support/protocol_lines.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

class CylinderConeTest : public test::ModelTest {};

using test::DefLine;

// Ties together what one surface needs: the letter picks the branch in ProcessDefLine, the keyword
// goes into the generator input and make is the generator. The three must belong to the same
// surface, or a line would be read by one rule and built by another.
struct Kind {
    const char* letter;
    const char* keyword;
    bool (*make)(const GeneratorInput&, BuiltinShape&);
};
const Kind Cylinder{"Z", "ZYLINDERFLAECHE", MakeCylinderSurface};
const Kind Cone{"E", "KEGELFLAECHE", MakeConeSurface};

using test::InputFromQuery;

// A formula directrix: the DEF line through its branch in the building pass,
// then the generator on what the branch handed over.
BuiltinShape Generate(const Kind& kind, const std::string& params) {
    BuiltinShape shape;
    EXPECT_TRUE(ProcessDefLine(kind.letter, 0, DefLine(params), nullptr, nullptr, 1)) << params << ": "
                                                                                        << model().ErrorText;
    EXPECT_TRUE(kind.make(InputFromQuery(kind.keyword), shape)) << params;
    return shape;
}

// A curve object: both passes of the branch, then the generator on the record.
BuiltinShape GenerateOverObject(const Kind& kind, const std::string& params) {
    BuiltinShape shape;
    test::RunDefLineBothPasses(kind.letter, params);
    EXPECT_TRUE(kind.make(InputFromQuery(kind.keyword), shape)) << params;
    return shape;
}

using test::CacheCurve;

// A regular polygon of n corners of radius r about the origin in the xy-plane,
// turning one way or the other.
void CachePolygon(const std::string& name, int n, Extended r, bool clockwise) {
    std::vector<std::string> lines;
    for (int k = 0; k < n; ++k) {
        const Extended a = (clockwise ? -1 : 1) * 2 * Pi * k / n;
        // to_string writes six decimals, so the cached corners lie slightly off the circle, and
        // volumes taken from them need a looser tolerance than those from formulas.
        lines.push_back(std::to_string(static_cast<double>(r * cosl(a))) + " " +
                        std::to_string(static_cast<double>(r * sinl(a))) + " 0");
    }
    CacheCurve(name, lines, true);
}

using test::AuxiliaryEdgeCount;
using test::ExpectClosedSolid;
using test::PolygonArea;

// ----- counts

TEST_F(CylinderConeTest, CountsFollowTheDirectrix) {
    CacheCurve("VIER", {"0 0 0", "2 0 0", "2 1 0", "0 1 0"}, true);
    CacheCurve("BOGEN", {"0 0 0", "1 0 1", "2 0 0", "3 0 1"}, false);
    struct Row {
        const Kind* kind;
        std::string params;
        int points, edges, faces;
        bool solid;
    };
    // With n directrix points a closed curve gives 2n points, 3n edges and n sides plus two lids;
    // for the square that is 8, 12 and 6. An open one has n - 1 segments, so the four-point arc
    // gives 8 points, 3 + 3 + 4 = 10 edges and 3 faces. At L = 100 the second curve shrinks to the
    // apex: the closed cone over six points has 7 points, 6 + 6 edges and 6 + 1 faces.
    const Row rows[] = {
        {&Cylinder, "vier,0,0,2", 8, 12, 6, true},
        {&Cylinder, "bogen,0,1,0", 8, 10, 3, false},
        {&Cylinder, "cos(t),sin(t),0,0,360,6,0,0,1", 12, 18, 8, true},  // the repeated point is dropped
        {&Cylinder, "t,t*t,0,0,2,4,0,0,1", 10, 13, 4, false},
        {&Cone, "cos(t),sin(t),0,0,360,6,0,0,3,100", 7, 12, 7, true},
        {&Cone, "cos(t),sin(t),0,0,360,6,0,0,3,50", 12, 18, 8, true},
        {&Cone, "vier,1,0.5,-2,100", 5, 8, 5, true},
        {&Cone, "bogen,0,5,0,100", 5, 7, 3, false},
        {&Cone, "bogen,0,5,0,25", 8, 10, 3, false},
    };
    for (const Row& row : rows) {
        // Rows without a parenthesis go through both passes, which takes in the formula row t,t*t
        // besides the cached curves.
        const bool object = row.params.find("(") == std::string::npos;
        const BuiltinShape shape = object ? GenerateOverObject(*row.kind, row.params) : Generate(*row.kind, row.params);
        EXPECT_EQ(static_cast<int>(shape.points.size()), row.points) << row.params;
        EXPECT_EQ(static_cast<int>(shape.edges.size()), row.edges) << row.params;
        EXPECT_EQ(static_cast<int>(shape.faces.size()), row.faces) << row.params;
        EXPECT_EQ(shape.faceColour, DefaultFaceColour());
        EXPECT_EQ(shape.attributeText, row.solid ? AttributeClosed : AttributeOpen) << row.params;
        if (row.solid) ExpectClosedSolid(shape, row.params);
        FreeProfileLists();
    }
}

TEST_F(CylinderConeTest, PointsAndEdgesStandWhereTheyBelong) {
    // An open directrix: the copy moved by v, the generators from point k to N + k.
    const BuiltinShape cylinder = Generate(Cylinder, "t,0,t*t,0,2,2,1,2,3");
    // The line gives x = t, y = 0, z = t*t for t from 0 to 2 in 2 steps, then v = (1, 2, 3): three
    // points and their three copies.
    ASSERT_EQ(cylinder.points.size(), 6u);
    for (int k = 0; k < 3; ++k) {
        const Vector3& p = cylinder.points[static_cast<size_t>(k)];
        const Vector3& q = cylinder.points[static_cast<size_t>(k + 3)];
        EXPECT_EQ(p.x, k);
        EXPECT_EQ(p.z, k * k);
        EXPECT_EQ(q.x, p.x + 1);
        EXPECT_EQ(q.y, p.y + 2);
        EXPECT_EQ(q.z, p.z + 3);
    }
    // Numbers count from 1. The directrix edges come first, then those of the copy, then the
    // generators, so with N = 3 points the generators are edges 5 to 7.
    const std::vector<std::pair<int, int>> edges = {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {1, 4}, {2, 5}, {3, 6}};
    for (size_t e = 0; e < edges.size(); ++e) {
        EXPECT_EQ(cylinder.edges[e].start, edges[e].first) << e;
        EXPECT_EQ(cylinder.edges[e].end, edges[e].second) << e;
    }
    // Edge 5 joins 1 and 4, edge 3 joins 4 and 5, edge 1 joins 1 and 2, edge 6 joins 2 and 5. In
    // this order they close the loop 1, 4, 5, 2, whichever way an edge is stored.
    EXPECT_EQ(cylinder.faces[0].edges, (std::vector<int>{5, 3, 1, 6}));
    EXPECT_EQ(cylinder.faces[1].edges, (std::vector<int>{6, 4, 2, 7}));

    // A truncated cone: the second curve lies L percent of the way to the apex.
    const BuiltinShape cone = Generate(Cone, "t,0,0,0,2,2,4,4,8,25");
    for (int k = 0; k < 3; ++k) {
        const Vector3& q = cone.points[static_cast<size_t>(k + 3)];
        // The apex is (4, 4, 8) and L is 25, so a point moves a quarter of its way there: k = 2
        // gives x = 2 + 2 * 0.25 = 2.5, while y and z become 1 and 2.
        EXPECT_EQ(q.x, k + (4 - k) * 0.25L);
        EXPECT_EQ(q.y, 1);
        EXPECT_EQ(q.z, 2);
    }
    // A full cone ends every generator at the apex, the last point.
    const BuiltinShape full = Generate(Cone, "t,0,0,0,2,2,4,4,8,100");
    ASSERT_EQ(full.points.size(), 4u);
    EXPECT_EQ(full.points.back().x, 4);
    EXPECT_EQ(full.points.back().z, 8);
    EXPECT_EQ(full.faces[0].edges, (std::vector<int>{3, 1, 4}));
    for (int e = 2; e < 5; ++e) EXPECT_EQ(full.edges[static_cast<size_t>(e)].end, 4) << e;
}

// ----- auxiliary edges

TEST_F(CylinderConeTest, GeneratorsOfFineFormulaDirectricesAreAuxiliary) {
    const BuiltinShape fine = Generate(Cylinder, "t,sin(t),0,0,360,40,0,0,1");
    // Forty steps make 41 points: 40 edges on each curve and 41 generators, which therefore fill
    // the indices 80 to 120.
    ASSERT_EQ(fine.edges.size(), 2u * 40 + 41);
    EXPECT_EQ(AuxiliaryEdgeCount(fine), 41);
    // A negative start point is what marks an edge as auxiliary.
    for (int e = 80; e < 121; ++e) EXPECT_LT(fine.edges[static_cast<size_t>(e)].start, 0) << e;
    // With one step fewer the generators stay visible, so 40 steps is where they begin to be
    // auxiliary.
    EXPECT_EQ(AuxiliaryEdgeCount(Generate(Cylinder, "t,sin(t),0,0,360,39,0,0,1")), 0);
    EXPECT_EQ(AuxiliaryEdgeCount(Generate(Cone, "t,sin(t),0,0,360,40,0,0,5,100")), 41);

    // A curve object of any size keeps them visible.
    std::vector<std::string> lines;
    // Fifty points make 49 segments, enough to pass the limit of 40 if it held for curve objects
    // too.
    for (int k = 0; k < 50; ++k) lines.push_back(std::to_string(k) + " " + std::to_string(k % 3) + " 0");
    CacheCurve("LANG", lines, false);
    const BuiltinShape object = GenerateOverObject(Cylinder, "lang,0,0,1");
    EXPECT_EQ(object.edges.size(), 2u * 49 + 50);
    EXPECT_EQ(AuxiliaryEdgeCount(object), 0);
}

// ----- direction of the directrix and the faces' sides

TEST_F(CylinderConeTest, TheDirectrixRunsSoThatTheFacesFaceOutwards) {
    // A five-pointed star is no convex solid: the builder's planes follow the
    // faces' edges, which the generator turned outwards whichever way the star runs.
    for (const bool clockwise : {false, true}) {
        std::vector<std::string> lines;
        for (int k = 0; k < 10; ++k) {
            // Radii 2.5 and 1 alternate at steps of 36 degrees, which puts a dent between
            // neighbouring tips.
            const Extended a = (clockwise ? -1 : 1) * 2 * Pi * k / 10, r = k % 2 ? 1 : 2.5L;
            lines.push_back(std::to_string(static_cast<double>(r * cosl(a))) + " " +
                            std::to_string(static_cast<double>(r * sinl(a))) + " 0");
        }
        const std::string star = clockwise ? "STERNR" : "STERNL";
        CacheCurve(star, lines, true);
        // The second curve lies above or below the directrix, and in the last entry on the far
        // side from the apex. Which sense of the star makes the faces look outwards depends on
        // that side, so both senses are tried with each entry.
        const std::vector<std::string> protocols[] = {
            {"ZYLINDERFLAECHE rot,1,Projekt", "  DEF(" + star + ",0.5,0,3)"},
            {"ZYLINDERFLAECHE rot,1,Projekt", "  DEF(" + star + ",0.5,0,-3)"},
            {"KEGELFLAECHE rot,1,Projekt", "  DEF(" + star + ",0,0.5,4,100)"},
            {"KEGELFLAECHE rot,1,Projekt", "  DEF(" + star + ",0,0.5,-4,60)"},
            // The second curve beyond the directrix, away from the apex.
            {"KEGELFLAECHE rot,1,Projekt", "  DEF(" + star + ",0,0,4,-50)"},
        };
        for (const auto& lines : protocols) {
            ASSERT_TRUE(test::RunProtocolLines(lines)) << lines[1] << model().ErrorText;
            Objektdaten* object = model().ObjectListTail;
            EXPECT_EQ(object->convex, 0) << lines[1];
            EXPECT_EQ(object->modelled, 1) << lines[1];
            const BuiltinShape shape = test::ShapeOfObject(*object);
            ExpectClosedSolid(shape, lines[1]);
            EXPECT_TRUE(test::FacePlanesAgreeWithOutwardLoops(*object)) << lines[1] << " clockwise " << clockwise;
            OrientFacesOutward(object);
            EXPECT_TRUE(test::FacePlanesAgreeWithOutwardLoops(*object)) << lines[1];
            // The record that served the building pass was turned with the directrix.
            const PointNode* second = model().CachedCurvesHead->firstPoint->next;
            // The second corner lies at plus or minus 36 degrees, so the sign of its y shows which
            // way the curve runs. Equal values mean that object and record run the same way.
            EXPECT_EQ(object->firstPoint->next->position.y, second->position.y) << lines[1];
        }
    }
}

// ----- volumes

TEST_F(CylinderConeTest, VolumesConvergeToThoseOfTheRoundBodies) {
    const Extended r = 1.5L, h = 2;
    Extended previousCylinder = 1, previousCone = 1;
    for (const int k : {8, 16, 32, 64, 128}) {
        const std::string circle = "1.5*cos(t),1.5*sin(t),0,0,360," + std::to_string(k);
        // An oblique translation keeps the height and so the volume.
        const BuiltinShape cylinder = Generate(Cylinder, circle + ",0.7,-0.3,2");
        ExpectClosedSolid(cylinder, circle);
        const Extended prism = test::ShapeVolume(cylinder);
        EXPECT_NEAR(prism, PolygonArea(k, r) * h, 1e-15L) << k;
        const Extended cylinderError = (Pi * r * r * h - prism) / (Pi * r * r * h);
        EXPECT_GT(cylinderError, 0) << k;
        // An inscribed polygon with k corners misses the circle's area by a share of about (2 Pi /
        // k)^2 / 6, so doubling k cuts the error to nearly a quarter; asking for a third leaves
        // some slack. The share is about 0.1 for k = 8 and 0.0004 for k = 128, below the final
        // limit of 0.0005.
        EXPECT_LT(cylinderError, previousCylinder / 3) << k;
        previousCylinder = cylinderError;

        const BuiltinShape cone = Generate(Cone, circle + ",0.4,0.2,-2,100");
        ExpectClosedSolid(cone, circle);
        const Extended pyramid = test::ShapeVolume(cone);
        EXPECT_NEAR(pyramid, PolygonArea(k, r) * h / 3, 1e-15L) << k;
        const Extended coneError = (Pi * r * r * h / 3 - pyramid) / (Pi * r * r * h / 3);
        EXPECT_LT(coneError, previousCone / 3) << k;
        previousCone = coneError;

        // The truncated cone is the pyramid less the pyramid above its top.
        const BuiltinShape frustum = Generate(Cone, circle + ",0.4,0.2,-2,50");
        ExpectClosedSolid(frustum, circle);
        // L = 50 puts the top halfway to the apex. The pyramid cut off is half as large in the
        // three directions, so it holds 0.5 * 0.5 * 0.5 = 0.125 of the volume.
        EXPECT_NEAR(test::ShapeVolume(frustum), pyramid * (1 - 0.125L), 1e-15L) << k;
    }
    EXPECT_LT(previousCylinder, 5e-4L);
    EXPECT_LT(previousCone, 5e-4L);
}

TEST_F(CylinderConeTest, ACylinderAndAConeOverTheBuiltInCircle) {
    ASSERT_TRUE(test::RunProtocolLines({"ZYLINDERFLAECHE rot,1,Projekt", "  DEF(KXY,0,0,3)",
                                        "KEGELFLAECHE blau,1,Projekt", "  DEF(kxy,0,0,-3,100)"}))
        << model().ErrorText;
    Objektdaten* cylinder = model().ObjectListHead;
    Objektdaten* cone = model().ObjectListTail;
    ASSERT_NE(cylinder, cone);
    // The built-in circle has 80 corners, which gives 2 * 80 points, and 80 sides with two lids.
    EXPECT_EQ(cylinder->pointCount, 160);
    EXPECT_EQ(cylinder->faceCount, 82);
    EXPECT_EQ(cylinder->convex, 1);
    EXPECT_EQ(cylinder->modelled, 0);
    EXPECT_TRUE(test::FacePlanesPointAwayFrom(*cylinder, cylinder->insidePoint));
    BuiltinShape shape = test::ShapeOfObject(*cylinder);
    ExpectClosedSolid(shape, "cylinder");
    EXPECT_NEAR(test::ShapeVolume(shape), PolygonArea(80, 1) * 3, 1e-12L);
    EXPECT_NEAR(test::ShapeVolume(shape), Pi * 3, Pi * 3 * 1.1e-3L);

    // Eighty corners and the apex make 81 points, eighty sides and the base 81 faces.
    EXPECT_EQ(cone->pointCount, 81);
    EXPECT_EQ(cone->faceCount, 81);
    EXPECT_EQ(cone->convex, 1);
    EXPECT_TRUE(test::FacePlanesPointAwayFrom(*cone, cone->insidePoint));
    shape = test::ShapeOfObject(*cone);
    ExpectClosedSolid(shape, "cone");
    // Height 3 and the cone's factor 1/3 cancel, which leaves the area of the polygon itself.
    EXPECT_NEAR(test::ShapeVolume(shape), PolygonArea(80, 1), 1e-12L);
    EXPECT_EQ(model().CachedCurveCursor, nullptr) << "both records were taken";
}

TEST_F(CylinderConeTest, CachedCirclesServeInTheOrderOfTheirLines) {
    CachePolygon("KLEIN", 24, 1, false);
    CachePolygon("GROSS", 24, 2, true);
    // KLEIN serves the first and third surface with GROSS in between. Were the records taken out
    // of order, a surface would get the wrong radius, and its volume would show it, since GROSS
    // has four times the area.
    ASSERT_TRUE(test::RunProtocolLines({"ZYLINDERFLAECHE rot,1,Projekt", "  DEF(klein,0,0,1)",
                                        "ZYLINDERFLAECHE gelb,1,Projekt", "  DEF(gross,0,0,1)",
                                        "KEGELFLAECHE blau,1,Projekt", "  DEF(klein,0,0,1,100)"}))
        << model().ErrorText;
    const Extended volumes[] = {PolygonArea(24, 1), PolygonArea(24, 2), PolygonArea(24, 1) / 3};
    int i = 0;
    for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail)) {
        const BuiltinShape shape = test::ShapeOfObject(*object);
        ExpectClosedSolid(shape, std::to_string(i));
        EXPECT_NEAR(test::ShapeVolume(shape), volumes[i], 1e-5L) << i;  // the text holds 6 decimals
        EXPECT_TRUE(test::FacePlanesPointAwayFrom(*object, object->insidePoint)) << i;
        ++i;
    }
    EXPECT_EQ(i, 3);
}

// ----- the DEF line's refusals

std::string FormulaError(const std::string& text) {
    // Lets the parser itself supply the text expected for a broken formula, so the table holds no
    // copy of its wording.
    Extended value = 0;
    std::string message;
    int32_t position = 0;
    EvaluateFormula(1, text, value, message, position);
    return message;
}

TEST_F(CylinderConeTest, BadDefLinesAreRefusedWithTheirMessagesAndBuildNothing) {
    CacheCurve("VIER", {"0 0 0", "2 0 0", "2 1 0", "0 1 0"}, true);
    CacheCurve("PUNKT1", {"1 1 1"}, false);
    struct Row {
        const Kind* kind;
        std::string params;
        std::string text;  // "#" stands for the DEF line
        int32_t column;    // ProtocolErrorPos; 0 where it is not set
    };
    const std::string cone = "|L| > 0, L <= 100% !\n#";
    // Columns count from 1 in the whole DEF line: six characters up to the bracket and the ten of
    // vier,0,0,1 come before the x, so the caret stands at 17. For the cone L = 101 is over the
    // limit, and -0.000001 is refused like 0 although its amount is greater than 0.
    const Row rows[] = {
        {&Cylinder, "vier,0,1", "#\n" + MessageText(196), 0},
        {&Cylinder, "t,0,0,0,1,1,1,1,1,1", "#\n" + MessageText(196), 0},
        {&Cone, "vier,0,0,1", "#\n" + MessageText(196), 0},
        {&Cylinder, "vier,0,0,0.001", "Länge des Schiebvektors > 0 !\n#", 0},
        {&Cylinder, "vier,0,0,1x", FormulaError("1x") + "\n#\n................^.", 17},
        {&Cylinder, "vier,1,0,0", MessageText(259), 0},                      // along the directrix's plane
        {&Cylinder, "cos(t),sin(t),0,0,360,8,1,1,0", MessageText(259), 0},
        {&Cylinder, "nichtda,0,0,1", MessageText(257) + "\n#", 0},
        {&Cylinder, "punkt1,0,0,1", "*", 0},                                  // one point: the builder refuses it
        {&Cylinder, "t*0.0000001,0,0,0,1,1,0,0,1", MessageText(199) + "\n#", 0},  // too short
        {&Cylinder, "1,2,3,0,1,1,0,0,1", MessageText(264) + "\n#", 0},        // no t
        {&Cylinder, "t,0,0,0,1,0.5,0,0,1", MessageText(141) + "\n#\n................^.........", 17},
        {&Cone, "vier,0,0,1,0", cone, 0},
        {&Cone, "vier,0,0,1,101", cone, 0},
        {&Cone, "vier,0,0,1,-0.000001", cone, 0},
        {&Cone, "vier,5,5,0,100", MessageText(260), 0},                      // the apex in the plane
        {&Cone, "cos(t),sin(t),1,0,360,8,3,0,1,50", MessageText(260), 0},
    };
    for (const Row& row : rows) {
        const std::string line = DefLine(row.params);
        std::string expected = row.text;
        if (const size_t at = expected.find('#'); at != std::string::npos) expected.replace(at, 1, line);
        for (const int pass : {0, 1}) {
            // The checks on a curve object's points belong to the checking pass.
            if (pass == 1 && (row.text == MessageText(259) || row.text == MessageText(260)) &&
                row.params.find('(') == std::string::npos)
                continue;
            if (pass == 1 && row.params.rfind("punkt1", 0) == 0) continue;
            // Cleared before each call, since a line refused without a column is expected to leave
            // 0 here and an older value would show through.
            parser().ProtocolErrorPos = 0;
            EXPECT_FALSE(ProcessDefLine(row.kind->letter, 0, line, nullptr, nullptr, pass)) << line;
            // Only the start of the text is compared for this row: rfind with position 0 matches
            // at the very beginning or not at all.
            if (expected == "*") EXPECT_EQ(model().ErrorText.rfind("PUNKT1.dat. ", 0), 0u) << model().ErrorText;
            else EXPECT_EQ(model().ErrorText, expected) << line << " pass " << pass;
            EXPECT_EQ(parser().ProtocolErrorPos, row.column) << line;
            EXPECT_EQ(model().CachedCurvesHead, nullptr) << line;
            EXPECT_EQ(model().ObjectCount, 0) << line;
            EXPECT_EQ(model().PointCount, 0) << line;
        }
        // A whole run builds nothing either.
        EXPECT_FALSE(test::RunProtocolLines({std::string(row.kind->keyword) + " rot,1,Projekt", line})) << line;
        EXPECT_EQ(model().ObjectCount, 0) << line;
        EXPECT_EQ(model().PointCount, 0) << line;
    }
}

TEST_F(CylinderConeTest, TheEditorsCheckRefusesObjectTextsThatAreNoCurves) {
    // Four points, five edges and two triangles that share the diagonal 1-3 as edge 5: a mesh with
    // faces, not a single run of points that could serve as a directrix.
    CacheObjectFile({"ZWEI created by test", "nichtkonvex nichtmodelliert", "0 0 0", "4", "1 0 0", "2 0 0",
                     "2 0 1", "1 0 1", "5", "1 2", "2 3", "3 4", "4 1", "1 3", "2 schwarz", "3 schwarz", "1", "2",
                     "5", "3 schwarz", "3", "4", "5"});
    // Set before the run, so that the lines are only checked. The unsuitable object has to be
    // noticed at this stage already.
    model().ProtocolCheckOnly = 1;
    Texte* first = test::AppendProtocolLines({"ZYLINDERFLAECHE rot,1,Projekt", "  DEF(zwei,0,1,0)"});
    EXPECT_FALSE(RunProtocol("txt", 0, {first, model().ProtocolTail}));
    EXPECT_EQ(model().ErrorText, "ZWEI.dat\n" + MessageText(149));
    EXPECT_EQ(model().ObjectCount, 0);
    EXPECT_EQ(model().CachedCurvesHead, nullptr);
}

}  // namespace
}  // namespace kiv
