#include "protocol/generators/translation_surface.h"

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

class TranslationSurfaceTest : public test::ModelTest {};

using test::DefLine;

// The DEF line through both passes of its branch (the checking pass caches the
// curve objects), then the generator on what the building pass handed over.
BuiltinShape Generate(const std::string& params) {
    BuiltinShape shape;
    test::RunDefLineBothPasses("C", params);
    EXPECT_TRUE(MakeTranslationSurface(test::InputFromQuery("SCHIEBFLAECHE"), shape)) << params;
    FreeProfileLists();
    return shape;
}

using test::CacheCurve;

using test::AuxiliaryEdgeCount;
using test::ExpectClosedSolid;

const char* Square = "cos(t),sin(t),0,45,405,4";  // corners (±√½, ±√½, 0): area 2

// ----- counts

TEST_F(TranslationSurfaceTest, CountsFollowTheProfileThePathAndThePercentage) {
    CacheCurve("WEG", {"0 0 0", "0 1 1", "0 2 4"}, false);
    CacheCurve("VIER", {"0 0 0", "2 0 0", "2 1 0", "0 1 0"}, true);
    struct Row {
        std::string params;
        int points, edges, faces, triangles;
        bool solid;
    };
    const Row rows[] = {
        // An open profile of 3 points along an open path of 4 points.
        {"t,0,0,0,2,2,0,t,t*t,0,3,3", 12, 17, 6, 0, false},
        {"t,0,0,0,2,2,0,t,t*t,0,3,3,0", 10, 15, 6, 2, false},
        {"t,0,0,0,2,2,0,t,t*t,0,3,3,40", 12, 17, 6, 0, false},
        // A closed plane profile of 4 points along a path of 2 edges.
        {std::string(Square) + ",0,0.5*t,t,0,2,2", 12, 20, 10, 0, true},
        {std::string(Square) + ",0,0.5*t,t,0,2,2,0", 9, 16, 9, 4, true},
        {std::string(Square) + ",weg", 12, 20, 10, 0, true},
        {"vier,weg", 12, 20, 10, 0, true},
        {"vier,weg,0", 9, 16, 9, 4, true},
        {"vier,t,0,2*t,0,1,1", 8, 12, 6, 0, true},
        {"weg,t,0,0,0,1,1", 6, 7, 2, 0, false},
    };
    for (const Row& row : rows) {
        const BuiltinShape shape = Generate(row.params);
        EXPECT_EQ(static_cast<int>(shape.points.size()), row.points) << row.params;
        EXPECT_EQ(static_cast<int>(shape.edges.size()), row.edges) << row.params;
        EXPECT_EQ(static_cast<int>(shape.faces.size()), row.faces) << row.params;
        EXPECT_EQ(shape.attributeText, row.solid ? AttributeClosed : AttributeOpen) << row.params;
        EXPECT_EQ(shape.faceColour, DefaultFaceColour());
        const int triangles = static_cast<int>(std::count_if(shape.faces.begin(), shape.faces.end(),
                                                             [](const BuiltinFace& f) { return f.edges.size() == 3; }));
        EXPECT_EQ(triangles, row.triangles) << row.params;
        if (row.solid) ExpectClosedSolid(shape, row.params);
        else EXPECT_FALSE(test::EveryEdgeUsedTwice(shape)) << row.params;
    }
}

TEST_F(TranslationSurfaceTest, EdgesAndFacesStandWhereTheyBelong) {
    // Profile (0,0,0) (1,0,0) (2,0,0) along (0,0,0) (0,1,0) (0,2,-2).
    const BuiltinShape open = Generate("t,0,0,0,2,2,0,t,t-t*t,0,2,2");
    ASSERT_EQ(open.points.size(), 9u);
    const std::vector<std::pair<int, int>> edges = {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {7, 8}, {8, 9},
                                                    {1, 4}, {4, 7}, {2, 5}, {5, 8}, {3, 6}, {6, 9}};
    ASSERT_EQ(open.edges.size(), edges.size());
    for (size_t e = 0; e < edges.size(); ++e) {
        EXPECT_EQ(open.edges[e].start, edges[e].first) << e;
        EXPECT_EQ(open.edges[e].end, edges[e].second) << e;
    }
    EXPECT_EQ(open.faces[0].edges, (std::vector<int>{1, 3, 7, 9}));
    EXPECT_EQ(open.faces[3].edges, (std::vector<int>{4, 6, 10, 12}));
    EXPECT_EQ(open.points[4].x, 1);
    EXPECT_EQ(open.points[4].y, 1);
    EXPECT_EQ(open.points[4].z, 0);

    // A closed solid: the first profile edge and the first path edge run backwards,
    // face 1 starts with its path edge, the end faces come last.
    const BuiltinShape solid = Generate(std::string(Square) + ",0,0,t,0,2,2");
    EXPECT_EQ(solid.edges[0].start, 2);
    EXPECT_EQ(solid.edges[0].end, 1);
    EXPECT_EQ(solid.edges[12].start, 5);
    EXPECT_EQ(solid.edges[12].end, 1);
    EXPECT_EQ(solid.faces[0].edges, (std::vector<int>{13, 5, 1, 15}));
    EXPECT_EQ(solid.faces[3].edges, (std::vector<int>{4, 8, 19, 13}));
    EXPECT_EQ(solid.faces[8].edges, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(solid.faces[9].edges, (std::vector<int>{9, 10, 11, 12}));

    // At 0 % the path edges of the last strip end at the path's end point.
    const BuiltinShape apex = Generate("t,0,0,0,2,2,0,t,t-t*t,0,2,2,0");
    ASSERT_EQ(apex.points.size(), 7u);
    EXPECT_EQ(apex.points.back().y, 2);
    EXPECT_EQ(apex.edges.size(), 4u + 6u);
    for (const size_t e : {5u, 7u, 9u}) EXPECT_EQ(apex.edges[e].end, 7) << e;
    EXPECT_EQ(apex.faces[2].edges, (std::vector<int>{3, 6, 8}));
}

TEST_F(TranslationSurfaceTest, CopiesShrinkOrGrowLinearlyAboutTheirPathPoints) {
    // A circle of radius 2 about Q1 = (1, 0, 0) along the z axis to half its size.
    const BuiltinShape half = Generate("1+2*cos(t),2*sin(t),0,0,360,12,1,0,t,0,4,4,50");
    ASSERT_EQ(half.points.size(), 12u * 5);
    for (int r = 0; r < 5; ++r) {
        const Extended s = 1 - 0.5L * r / 4;
        for (int k = 0; k < 12; ++k) {
            const Vector3& p = half.points[static_cast<size_t>(r * 12 + k)];
            EXPECT_NEAR(hypotl(p.x - 1, p.y), 2 * s, 1e-15L) << r << " " << k;
            EXPECT_EQ(p.z, r) << r << " " << k;
        }
    }
    // At 200 % the last copy is twice the first.
    const BuiltinShape twice = Generate("1+2*cos(t),2*sin(t),0,0,360,12,1,0,t,0,4,1,200");
    EXPECT_NEAR(hypotl(twice.points[12].x - 1, twice.points[12].y), 4, 1e-15L);
}

// ----- auxiliary edges

TEST_F(TranslationSurfaceTest, FineFormulaCurvesMakeTheInnerLinesAuxiliary) {
    // A profile of 40 edges: the path edges of its 39 inner columns.
    const BuiltinShape fineProfile = Generate("t,sin(9*t),0,0,40,40,0,0,t,0,3,3");
    const int R = 40 * 4;
    ASSERT_EQ(fineProfile.edges.size(), static_cast<size_t>(R + 41 * 3));
    for (int e = 0; e < static_cast<int>(fineProfile.edges.size()); ++e) {
        const int column = e < R ? 0 : (e - R) / 3 + 1;
        EXPECT_EQ(fineProfile.edges[static_cast<size_t>(e)].start < 0, column >= 2 && column <= 40) << e;
    }
    // All columns of a closed profile.
    const BuiltinShape ring = Generate("cos(t),sin(t),0,0,360,40,0,0,t,0,3,3");
    EXPECT_EQ(AuxiliaryEdgeCount(ring), 40 * 3);
    // A path of 40 edges: the profile edges of rows 2 to 40.
    const BuiltinShape finePath = Generate("t,0,0,0,2,2,0,sin(9*t),t,0,40,40");
    EXPECT_EQ(AuxiliaryEdgeCount(finePath), 2 * 39);
    for (int e = 0; e < 2; ++e) EXPECT_GT(finePath.edges[static_cast<size_t>(e)].start, 0);
    for (int e = 80; e < 82; ++e) EXPECT_GT(finePath.edges[static_cast<size_t>(e)].start, 0);
    EXPECT_EQ(AuxiliaryEdgeCount(Generate("t,sin(9*t),0,0,40,39,0,sin(9*t),t,0,40,39")), 0);

    // Curve objects of any size keep them visible.
    std::vector<std::string> lines;
    for (int k = 0; k < 50; ++k) lines.push_back(std::to_string(k) + " " + std::to_string(k % 3) + " 0");
    CacheCurve("LANG", lines, false);
    EXPECT_EQ(AuxiliaryEdgeCount(Generate("lang,0,0,t,0,2,2")), 0);
}

// ----- volumes and the faces' sides

TEST_F(TranslationSurfaceTest, ASquareAlongASegmentIsABox) {
    CacheCurve("STRECKE3", {"0 0 0", "0 0 3"}, false);
    ASSERT_TRUE(test::RunProtocolLines({"SCHIEBFLAECHE rot,1,Projekt", "  DEF(qxy,strecke3)"})) << model().ErrorText;
    Objektdaten* box = model().ObjectListTail;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->pointCount, 8);
    EXPECT_EQ(box->edgeCount, 12);
    EXPECT_EQ(box->faceCount, 6);
    EXPECT_EQ(box->convex, 1);
    EXPECT_TRUE(test::FacePlanesPointAwayFrom(*box, box->insidePoint));
    const BuiltinShape shape = test::ShapeOfObject(*box);
    ExpectClosedSolid(shape, "box");
    EXPECT_NEAR(test::ShapeVolume(shape), 3, 1e-15L);
    EXPECT_EQ(model().CachedCurveCursor, nullptr);
}

TEST_F(TranslationSurfaceTest, VolumesFollowCavalieri) {
    struct Row {
        std::string path;
        Extended volume;  // area 2 of the square times its rise, or a frustum of it
    };
    const Row rows[] = {
        {"t,0.3*t*t,2*t,0,2,8", 2 * 4},                         // sheared slabs of height 4
        {"0.5*t,0,-t,0,3,6", 2 * 3},                            // along -z: the profile is turned round
        {"0,0,t,0,3,5,50", 2 * 3 / 3.0L * (1 + 0.5L + 0.25L)},  // a frustum
        {"0,0,t,0,3,5,0", 2 * 3 / 3.0L},                        // a pyramid
        {"0,0,t,0,3,2,150", 2 * 3 / 3.0L * (1 + 1.5L + 2.25L)},
    };
    for (const Row& row : rows) {
        const std::string params = std::string(Square) + "," + row.path;
        const BuiltinShape shape = Generate(params);
        ExpectClosedSolid(shape, params);
        EXPECT_NEAR(test::ShapeVolume(shape), row.volume, 1e-15L) << params;
    }
    // A circle along a segment converges to the cylinder pi r^2 h.
    Extended previous = 1;
    for (const int k : {8, 32, 128}) {
        const BuiltinShape shape = Generate("2*cos(t),2*sin(t),0,0,360," + std::to_string(k) + ",0,t,t,0,3,1");
        const Extended error = (Pi * 4 * 3 - test::ShapeVolume(shape)) / (Pi * 4 * 3);
        EXPECT_GT(error, 0) << k;
        EXPECT_LT(error, previous / 10) << k;
        previous = error;
    }
    EXPECT_LT(previous, 5e-4L);
}

TEST_F(TranslationSurfaceTest, TheProfileRunsSoThatTheFacesFaceOutwards) {
    // A non-convex plane profile, both ways round, moved up and down: the
    // builder's planes follow the faces' edges, which the generator turned outwards.
    for (const bool clockwise : {false, true}) {
        std::vector<std::string> lines;
        for (int k = 0; k < 10; ++k) {
            const Extended a = (clockwise ? -1 : 1) * 2 * Pi * k / 10, r = k % 2 ? 1 : 2.5L;
            lines.push_back(std::to_string(static_cast<double>(r * cosl(a))) + " " +
                            std::to_string(static_cast<double>(r * sinl(a))) + " 0");
        }
        const std::string star = clockwise ? "STERNR" : "STERNL";
        CacheCurve(star, lines, true);
        // Curved paths: a straight one would leave coplanar faces for the run to merge.
        for (const std::string path : {"0.3,t,2*t*t,0,1,3", "0.3*t*t,t,-2*t,0,1,3", "t*t,0,3*t,0,1,2,0"}) {
            const std::vector<std::string> protocol = {"SCHIEBFLAECHE rot,1,Projekt", DefLine(star + "," + path)};
            ASSERT_TRUE(test::RunProtocolLines(protocol)) << protocol[1] << model().ErrorText;
            Objektdaten* object = model().ObjectListTail;
            EXPECT_EQ(object->convex, 0) << protocol[1];
            EXPECT_EQ(object->modelled, 1) << protocol[1];
            ExpectClosedSolid(test::ShapeOfObject(*object), protocol[1]);
            EXPECT_TRUE(test::FacePlanesAgreeWithOutwardLoops(*object)) << protocol[1];
            OrientFacesOutward(object);
            EXPECT_TRUE(test::FacePlanesAgreeWithOutwardLoops(*object)) << protocol[1];
            // The record that served the building pass was turned with the profile.
            EXPECT_EQ(object->firstPoint->next->position.y, model().CachedCurvesHead->firstPoint->next->position.y);
        }
    }
}

TEST_F(TranslationSurfaceTest, CurveObjectsServeInTheOrderOfTheirLines) {
    CacheCurve("WEG1", {"0 0 0", "0 0 1"}, false);
    CacheCurve("WEG2", {"0 0 0", "1 1 2", "0 0 4"}, false);
    ASSERT_TRUE(test::RunProtocolLines({"SCHIEBFLAECHE rot,1,Projekt", "  DEF(qxy,weg1)",
                                        "SCHIEBFLAECHE gelb,1,Projekt", DefLine(std::string(Square) + ",weg2"),
                                        "SCHIEBFLAECHE blau,1,Projekt", "  DEF(poly6,0,0,t,0,2,1,0)"}))
        << model().ErrorText;
    const Extended hexagon = 3 * sqrtl(3) / 2;
    const Extended volumes[] = {1, 2 * 4, hexagon * 2 / 3};
    int i = 0;
    for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail)) {
        const BuiltinShape shape = test::ShapeOfObject(*object);
        ExpectClosedSolid(shape, std::to_string(i));
        EXPECT_NEAR(test::ShapeVolume(shape), volumes[i], 1e-12L) << i;
        ++i;
    }
    EXPECT_EQ(i, 3);
    EXPECT_EQ(model().CachedCurveCursor, nullptr);
}

// ----- the DEF line's refusals

std::string FormulaError(const std::string& text) {
    Extended value = 0;
    std::string message;
    int32_t position = 0;
    EvaluateFormula(1, text, value, message, position);
    return message;
}

TEST_F(TranslationSurfaceTest, BadDefLinesAreRefusedWithTheirMessagesAndBuildNothing) {
    CacheCurve("WEG", {"0 0 0", "0 0 1", "0 1 2"}, false);
    CacheCurve("FLACH", {"0 0 1", "1 0 1", "1 2 1"}, false);  // parallel to the xy-plane
    CacheCurve("RUND", {"0 0 0", "0 0 1", "0 1 1"}, true);
    CacheCurve("PUNKT1", {"1 1 1"}, false);
    struct Row {
        std::string params;
        std::string text;  // "#" stands for the DEF line
        int32_t column;    // ProtocolErrorPos; 0 where it is not set
    };
    const Row rows[] = {
        {"qxy,weg,1,2", "#\n" + MessageText(196), 0},
        {"t,0,0,0,1,1,weg,1,2", "#\n" + MessageText(196), 0},
        {"qxy,weg,1x", FormulaError("1x") + "\n#\n...............^.", 16},
        {"qxy,weg,-10", "Prozentwert >= 0!\n#\n..............^...", 15},
        {"nichtda,weg", MessageText(257) + "\n#", 0},
        {"qxy,nichtda", MessageText(257) + "\n#", 0},
        {"t,0,0,0,1,1,nichtda", MessageText(257) + "\n#", 0},
        {"qxy,rund", MessageText(263), 0},
        {"t,0,t*t,0,1,2,rund", MessageText(263), 0},
        {"t,0,t*t,0,1,2,cos(t),sin(t),t-t,0,360,8", MessageText(263), 0},  // a closed path formula too
        {"qxy,flach", MessageText(261) + "\n#", 1},
        {"qxy,t,t*t,0,0,1,2", MessageText(261) + "\n#", 1},
        {"cos(t),sin(t),1,0,360,8,t,t*t,0,0,1,2", MessageText(261) + "\n#", 1},
        {"qxy,0,0,1,0,1,1", MessageText(264), 0},
        {"1,2,3,0,1,1,weg", MessageText(264), 0},
        {"1,2,3,0,1,1,0,0,t,0,1,1", MessageText(264) + "\n#", 0},
        {"t,0,0,0,1,1,0,0,t,0,1,0.5", MessageText(141) + "\n#\n............................^...", 29},
        {"punkt1,weg", "*", 0},  // one point: the builder refuses it
        {"qxy,punkt1", "*", 0},
    };
    for (const Row& row : rows) {
        const std::string line = DefLine(row.params);
        std::string expected = row.text;
        if (const size_t at = expected.find('#'); at != std::string::npos) expected.replace(at, 1, line);
        parser().ProtocolErrorPos = 0;
        EXPECT_FALSE(ProcessDefLine("C", 0, line, nullptr, nullptr, 0)) << line;
        if (expected == "*") EXPECT_EQ(model().ErrorText.rfind("PUNKT1.dat. ", 0), 0u) << model().ErrorText;
        else EXPECT_EQ(model().ErrorText, expected) << line;
        EXPECT_EQ(parser().ProtocolErrorPos, row.column) << line;
        EXPECT_EQ(model().CachedCurvesHead, nullptr) << line;
        EXPECT_EQ(model().ObjectCount, 0) << line;
        EXPECT_EQ(model().PointCount, 0) << line;
        EXPECT_FALSE(test::RunProtocolLines({"SCHIEBFLAECHE rot,1,Projekt", line})) << line;
        EXPECT_EQ(model().ObjectCount, 0) << line;
        EXPECT_EQ(model().PointCount, 0) << line;
    }
}

}  // namespace
}  // namespace kiv
