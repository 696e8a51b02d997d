#include "protocol/generators/profile_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/formula_parser.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "platform/headless_ui.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_line.h"
#include "protocol/orient_faces.h"
#include "protocol/protocol_run.h"
#include "support/def_lines.h"
#include "support/model_fixture.h"
#include "support/model_shape.h"
#include "support/protocol_lines.h"
#include "support/recording_tell.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

class ProfileSurfaceTest : public test::ModelTest {};

using test::DefLine;

// The DEF line through both passes of its branch (the checking pass caches the
// curve objects), then the generator on what the building pass handed over.
BuiltinShape Generate(const std::string& params) {
    BuiltinShape shape;
    test::RunDefLineBothPasses("L", params);
    EXPECT_TRUE(MakeProfileSurface(test::InputFromQuery("PROFILFLAECHE"), shape)) << params << ": " << model().ErrorText;
    FreeProfileLists();
    return shape;
}

using test::CacheCurve;

void CacheCurves() {
    CacheCurve("WEG", {"0 0 0", "1 0 0", "1 1 0"}, false);                   // a plane corner
    CacheCurve("RING", {"0 0 0", "2 0 0", "2 2 0", "0 2 0"}, true);            // a closed square
    CacheCurve("ZWEI", {"0 0 0", "1 0 0"}, true);                             // closed, but flat
    CacheCurve("PROFIL", {"0 0 1", "0 1 2", "0 2 2", "0 3 1"}, false);        // x = 0: radius z
    CacheCurve("PROFILZ", {"0 0.2 0", "1 0.3 0", "2 0.3 0"}, false);          // z = 0: radius y
    CacheCurve("KURZ", {"0 0 1", "0 1 1"}, false);
    CacheCurve("SCHIEF", {"0 0 1", "1 1 2", "2 1 3"}, false);                 // in no coordinate plane
}

Extended DistanceFromLine(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 c;
    VecCross(p - a, b - a, c);
    return VecLength(c) / VecLength(b - a);
}

using test::AuxiliaryEdgeCount;
using test::ExpectClosedSolid;
using test::PolygonArea;

// ----- counts and structure

TEST_F(ProfileSurfaceTest, CountsFollowThePathAndItsEnds) {
    CacheCurves();
    struct Row {
        std::string params;
        int points, edges, faces, euler;
        Extended volume;  // 0: positive, not known in closed form
    };
    const Extended circle = PolygonArea(6, 0.25L) * 12 * 2 * sinl(Pi / 12);
    const Row rows[] = {
        // A straight path of 3 segments, a square cross-section of area 2.
        {"0,0,t,0,3,3,1,1,4", 16, 40, 26, 2, 6},
        // Ending in an apex: a pyramid of base 2 and height 3.
        {"0,0,t,0,3,3,1,0,4", 13, 32, 21, 2, 2},
        {"0,0,t,0,3,3,0,1,4", 13, 32, 21, 2, 2},
        // A closed circle: a mitred tube, section area times the polygon's perimeter.
        {"cos(t),sin(t),0,0,360,12,0.25,0.25,6", 72, 216, 144, 0, circle},
        {"weg,0.25,0.25,5", 15, 35, 22, 2, 0},
        {"ring,0.5,0.5,4", 16, 48, 32, 0, PolygonArea(4, 0.5L) * 8},
        // Space paths: an open helix and a closed wave.
        {"cos(t),sin(t),t/90,0,270,18,0.2,0.1,6", 114, 330, 218, 2, 0},
        {"cos(t),sin(t),0.3*sin(2*t),0,360,24,0.1,0.1,6", 144, 432, 288, 0, 0},
        // Profiles: formulas along a formula path or a curve, objects along either.
        {"0,0,t,0,3,3,0,t,1+t*t,0,3,3,4", 16, 40, 26, 2, 0},
        {"weg,t,1+t*t,0,0,2,2,5", 15, 35, 22, 2, 0},
        {"0,0,t,0,3,3,profil,4", 16, 40, 26, 2, 0},
        {"weg,profilz,4", 12, 28, 18, 2, 0},
    };
    for (const Row& row : rows) {
        const BuiltinShape shape = Generate(row.params);
        EXPECT_EQ(static_cast<int>(shape.points.size()), row.points) << row.params;
        EXPECT_EQ(static_cast<int>(shape.edges.size()), row.edges) << row.params;
        EXPECT_EQ(static_cast<int>(shape.faces.size()), row.faces) << row.params;
        EXPECT_EQ(shape.attributeText, AttributeClosed) << row.params;
        EXPECT_EQ(shape.faceColour, DefaultFaceColour()) << row.params;
        ExpectClosedSolid(shape, row.euler, row.params);
        if (row.volume > 0) {
            EXPECT_NEAR(static_cast<double>(test::ShapeVolume(shape)), static_cast<double>(row.volume), 1e-12)
                << row.params;
        }
    }
}

TEST_F(ProfileSurfaceTest, EdgesAndFacesStandWhereTheyBelong) {
    const BuiltinShape open = Generate("0,0,t,0,3,3,1,1,4");
    ASSERT_EQ(open.edges.size(), 40u);
    struct Edge {
        int number, start, end;
    };
    // Ring edges run backwards, the last one of the last ring forwards; longitudinal
    // edges run from ring s + 1 to ring s; diagonals are auxiliary.
    for (const Edge& e : {Edge{1, 2, 1}, Edge{4, 1, 4}, Edge{15, 16, 15}, Edge{16, 16, 13}, Edge{17, 5, 1},
                          Edge{28, 16, 12}, Edge{29, -5, 2}, Edge{32, -8, 1}, Edge{40, -16, 9}}) {
        EXPECT_EQ(open.edges[static_cast<size_t>(e.number - 1)].start, e.start) << e.number;
        EXPECT_EQ(open.edges[static_cast<size_t>(e.number - 1)].end, e.end) << e.number;
    }
    EXPECT_EQ(AuxiliaryEdgeCount(open), 12);
    using Edges = std::vector<int>;
    EXPECT_EQ(open.faces[0].edges, (Edges{17, 1, 29}));
    EXPECT_EQ(open.faces[3].edges, (Edges{18, 2, 30}));   // j = 2, s = 0
    EXPECT_EQ(open.faces[12].edges, (Edges{5, 18, 29}));  // the second triangles
    EXPECT_EQ(open.faces[23].edges, (Edges{40, 25, 16}));
    EXPECT_EQ(open.faces[24].edges, (Edges{1, 2, 3, 4}));
    EXPECT_EQ(open.faces[25].edges, (Edges{16, 14, 15, 13}));
    for (size_t f = 0; f < 24; ++f) EXPECT_EQ(open.faces[f].edges.size(), 3u) << f;
    EXPECT_EQ(open.referencePoint.z, 1);  // path point 3 div 2

    const BuiltinShape apex = Generate("0,0,t,0,3,3,1,0,4");
    ASSERT_EQ(apex.points.size(), 13u);
    EXPECT_EQ(apex.points[12].z, 3);
    EXPECT_EQ(apex.edges[12 + 8].start, 13);  // longitudinal (2, 1) from the apex
    EXPECT_EQ(apex.edges[12 + 8].end, 9);
    EXPECT_EQ(apex.faces[2].edges, (Edges{21, 9, 22}));
    EXPECT_EQ(apex.faces.back().edges, (Edges{1, 2, 3, 4}));
    // The ring radii fall linearly to the apex.
    EXPECT_NEAR(static_cast<double>(PointDistance(apex.points[8], {0, 0, 2})), 1.0 / 3, 1e-15);

    // r1 = 0 turns the path: the apex stands at its start as written.
    const BuiltinShape turned = Generate("0,0,t,0,3,3,0,1,4");
    EXPECT_EQ(turned.points[12].z, 0);
    EXPECT_NEAR(static_cast<double>(PointDistance(turned.points[0], {0, 0, 3})), 1, 1e-15);
}

TEST_F(ProfileSurfaceTest, LargeTubesHideTheirInnerLines) {
    const struct {
        std::string params;
        int auxiliary;
    } rows[] = {
        // Only the first and last rings stay visible.
        {"0,0,t/10,0,50,50,1,1,40", 49 * 40 + 50 * 40 + 50 * 40},
        {"0,0,t/10,0,50,50,1,1,39", 50 * 39},
        {"0,0,t/10,0,39,39,1,1,40", 39 * 40},
        // A closed tube has no outline ring.
        {"cos(t),sin(t),0,0,360,40,0.1,0.1,40", 3 * 40 * 40},
        // The last ring of an apex tube is no outline either.
        {"0,0,t/10,0,50,50,1,0,40", 49 * 40 + 50 * 40 + 49 * 40},
    };
    for (const auto& row : rows) EXPECT_EQ(AuxiliaryEdgeCount(Generate(row.params)), row.auxiliary) << row.params;
}

// ----- the radius measured on the rings

TEST_F(ProfileSurfaceTest, RingsAlongAStraightPathHaveTheLinearRadius) {
    const BuiltinShape shape = Generate("t,2*t,2*t,0,3,3,0.5,1.5,8");
    ASSERT_EQ(shape.points.size(), 32u);
    const Vector3 direction = {1.0L / 3, 2.0L / 3, 2.0L / 3};
    for (int k = 0; k <= 3; ++k) {
        const Vector3 centre = {1.0L * k, 2.0L * k, 2.0L * k};
        for (int j = 0; j < 8; ++j) {
            const Vector3 off = shape.points[static_cast<size_t>(8 * k + j)] - centre;
            EXPECT_NEAR(static_cast<double>(VecLength(off)), 0.5 + k / 3.0, 1e-15) << k << " " << j;
            EXPECT_NEAR(static_cast<double>(VecDot(off, direction)), 0, 1e-15) << k << " " << j;
        }
    }
}

TEST_F(ProfileSurfaceTest, RingsAlongACircleKeepTheRadiusFromBothChords) {
    const int steps = 36;
    const BuiltinShape shape = Generate("2*cos(t),2*sin(t),1,0,360,36,0.3,0.3,12");
    ASSERT_EQ(shape.points.size(), static_cast<size_t>(steps * 12));
    auto pathPoint = [](int k) {
        const Extended a = 2 * Pi * k / 36;
        return Vector3{2 * cosl(a), 2 * sinl(a), 1};
    };
    for (int k = 0; k < steps; ++k)
        for (int j = 0; j < 12; ++j) {
            const Vector3& p = shape.points[static_cast<size_t>(12 * k + j)];
            // Each ring is the section of the straight tube pieces on both sides.
            EXPECT_NEAR(static_cast<double>(DistanceFromLine(p, pathPoint(k - 1), pathPoint(k))), 0.3, 1e-12) << k;
            EXPECT_NEAR(static_cast<double>(DistanceFromLine(p, pathPoint(k), pathPoint(k + 1))), 0.3, 1e-12) << k;
        }
    ExpectClosedSolid(shape, 0, "circle");
}

TEST_F(ProfileSurfaceTest, RingsAlongSpaceCurvesLieNormalToThePath) {
    // An open helix (carried frame) and a closed wave (osculating frame).
    const struct {
        std::string params;
        std::function<Vector3(Extended)> point, tangent;  // of t in degrees
        Extended from, step, radius;
        int rings, m;
        Extended slope;  // largest |cos| of ring offset and tangent
    } rows[] = {
        {"cos(t),sin(t),t/90,0,360,72,0.2,0.2,8",
         [](Extended t) { return Vector3{cosl(t * DegToRad), sinl(t * DegToRad), t / 90}; },
         [](Extended t) { return Vector3{-sinl(t * DegToRad), cosl(t * DegToRad), 180 / (90 * Pi)}; }, 0, 5, 0.2L,
         73, 8, 1e-3L},
        {"cos(t),sin(t),0.3*sin(2*t),0,360,72,0.1,0.1,6",
         [](Extended t) { return Vector3{cosl(t * DegToRad), sinl(t * DegToRad), 0.3L * sinl(2 * t * DegToRad)}; },
         [](Extended t) {
             return Vector3{-sinl(t * DegToRad), cosl(t * DegToRad), 0.6L * cosl(2 * t * DegToRad)};
         },
         0, 5, 0.1L, 72, 6, 1e-2L},
    };
    for (const auto& row : rows) {
        const BuiltinShape shape = Generate(row.params);
        ASSERT_EQ(shape.points.size(), static_cast<size_t>(row.rings * row.m)) << row.params;
        for (int k = 0; k < row.rings; ++k) {
            const Extended t = row.from + k * row.step;
            const Vector3 centre = row.point(t), tangent = row.tangent(t);
            for (int j = 0; j < row.m; ++j) {
                const Vector3 off = shape.points[static_cast<size_t>(row.m * k + j)] - centre;
                EXPECT_NEAR(static_cast<double>(VecLength(off)), static_cast<double>(row.radius), 1e-12)
                    << row.params << " " << k;
                // The spline's tangent is least exact at the path's ends.
                const bool end = k < 3 || k >= row.rings - 3;
                EXPECT_LT(fabsl(VecDot(off, tangent)) / (VecLength(off) * VecLength(tangent)),
                          end ? 3e-2L : row.slope)
                    << row.params << " " << k;
            }
        }
        ExpectClosedSolid(shape, row.rings * row.m == 72 * 6 ? 0 : 2, row.params);
    }
}

TEST_F(ProfileSurfaceTest, ProfilesGiveTheRadiusOfEachRing) {
    CacheCurves();
    const struct {
        std::string params;
        std::vector<Extended> radii;  // ring by ring along the path (0, 0, t), t = 0, 1, ...
        bool apex;
    } rows[] = {
        // (t, r(t), 0) is read as (0, t, r(t)).
        {"0,0,t,0,3,3,t,1+t*t,0,0,3,3,4", {1, 2, 5, 10}, false},
        {"0,0,t,0,3,3,t,0,1+t,0,3,3,4", {1, 2, 3, 4}, false},
        {"0,0,t,0,3,3,profil,4", {1, 2, 2, 1}, false},
        // A profile that starts at radius 0 turns the path; the apex takes its start.
        {"0,0,t,0,2,2,0,t,2*t,0,2,2,4", {4, 2}, true},
    };
    for (const auto& row : rows) {
        const BuiltinShape shape = Generate(row.params);
        const size_t rings = row.radii.size();
        ASSERT_EQ(shape.points.size(), rings * 4 + (row.apex ? 1 : 0)) << row.params;
        for (size_t k = 0; k < rings; ++k) {
            const Extended z = row.apex ? 2.0L - k : k;
            for (size_t j = 0; j < 4; ++j)
                EXPECT_NEAR(static_cast<double>(PointDistance(shape.points[4 * k + j], {0, 0, z})),
                            static_cast<double>(row.radii[k]), 1e-15)
                    << row.params << " " << k;
        }
        if (row.apex) {
            EXPECT_EQ(shape.points.back().z, 0) << row.params;
        }
    }
}

// ----- refusals

TEST_F(ProfileSurfaceTest, FaultyLinesAreRefusedWithTheirMessages) {
    CacheCurves();
    prefs().CurrentLanguage = 0;
    const std::string radiusText =
        "radius function:\nx=0, y=t, z=r(t) or\nx=t, y=0, z=r(t) or\nx=t, y=r(t), z=0";
    struct Row {
        std::string params;
        std::string text;  // "#" stands for the DEF line, "^n" for a row of dots with the caret in column n
        int32_t column;
    };
    const Row rows[] = {
        {"weg,1,1,4,5,6", "#\n" + MessageText(196), 0},
        {"0,0,t,0,3,3,1,1,2", "m = 3,4,...\n^24", 24},
        {"0,0,t,0,3,3,1,1,3.5", "m = 3,4,...\n^24", 24},
        {"weg,1,1,-4", "m = 3,4,...\n^16", 16},
        {"0,0,t,0,3,3,-1,1,4", "r1,r2 >= 0.\n#\n^19", 19},
        {"0,0,t,0,3,3,1,-1,4", "r1,r2 >= 0.\n#\n^19", 19},
        {"weg,0,0,4", "r1+r2 > 0.\n#\n^11", 11},
        {"cos(t),sin(t),0,0,360,12,1,2,6", MessageText(278) + "\n#\n^6", 6},
        {"cos(t),sin(t),t-t,0,360,12,0,t,1+t,0,360,12,6", MessageText(278) + "\n#\n^6", 6},
        {"ring,1,2,4", MessageText(278) + "\n#\n^6", 6},
        {"cos(t),sin(t),0.3*sin(2*t),0,360,24,0.1,0.2,6", MessageText(278) + "\n#\n^6", 6},  // in space too
        {"cos(t),sin(t),0,0,360,2,1,1,4", MessageText(257) + "\n#\n^29", 29},
        {"zwei,1,1,4", MessageText(257) + "\n#", 0},
        {"nichtda,1,1,4", MessageText(257) + "\n#", 0},
        {"weg,nichtda,4", MessageText(257) + "\n#", 0},
        {"0,0,t,0,3,3,nichtda,4", MessageText(257) + "\n#", 0},
        {"weg,ring,4", MessageText(263), 0},
        {"weg,schief,4", MessageText(257) + "\n#", 0},
        {"0,0,t,0,3,3,kurz,4", MessageText(257) + "\n#", 0},
        {"0,0,t,0,3,3,0,t,1+t*t,0,3,2,4", MessageText(257) + "\n#\n^33", 33},
        {"0,0,t,0,3,3,t,t,0,0,3,3,4", "0,0,t,0,3,3,t,t,0,0,3,3,4\n" + radiusText, 0},
        {"weg,0,1+t,t,0,2,2,4", "weg,0,1+t,t,0,2,2,4\n" + radiusText, 0},
    };
    for (const Row& row : rows) {
        const std::string line = DefLine(row.params);
        std::string expected = row.text;
        if (const size_t at = expected.find('#'); at != std::string::npos) expected.replace(at, 1, line);
        if (const size_t at = expected.find('^'); at != std::string::npos) {
            std::string dots(line.size(), '.');
            dots[static_cast<size_t>(std::stoi(expected.substr(at + 1)) - 1)] = '^';
            expected.replace(at, std::string::npos, dots);
        }
        parser().ProtocolErrorPos = 0;
        EXPECT_FALSE(ProcessDefLine("L", 0, line, nullptr, nullptr, 0)) << line;
        EXPECT_EQ(model().ErrorText, expected) << line;
        EXPECT_EQ(parser().ProtocolErrorPos, row.column) << line;
        EXPECT_EQ(model().CachedCurvesHead, nullptr) << line;
        EXPECT_EQ(model().ObjectCount, 0) << line;
        EXPECT_FALSE(test::RunProtocolLines({"PROFILFLAECHE rot,1,Projekt", line})) << line;
        EXPECT_EQ(model().ObjectCount, 0) << line;
        EXPECT_EQ(model().PointCount, 0) << line;
    }
}

// A formula fault in m is shown below the line, one in a radius above its message.
TEST_F(ProfileSurfaceTest, FormulaFaultsPointAtTheirField) {
    const struct {
        std::string params;
        bool messageFirst;
        int32_t from, to;  // the columns of the faulty field
    } rows[] = {{"0,0,t,0,3,3,1,1,4+", true, 23, 25}, {"0,0,t,0,3,3,1+,1,4", false, 19, 21}};
    for (const auto& row : rows) {
        const std::string line = DefLine(row.params);
        parser().ProtocolErrorPos = 0;
        EXPECT_FALSE(ProcessDefLine("L", 0, line, nullptr, nullptr, 0)) << line;
        const int32_t column = parser().ProtocolErrorPos;
        EXPECT_GE(column, row.from) << line;
        EXPECT_LE(column, row.to) << line;
        std::string dots(line.size(), '.');
        dots[static_cast<size_t>(std::clamp<int32_t>(column, 1, static_cast<int32_t>(line.size())) - 1)] = '^';
        const std::string marked = line + "\n" + dots;
        const std::string& text = model().ErrorText;
        if (row.messageFirst) {
            ASSERT_GT(text.size(), marked.size()) << text;
            EXPECT_EQ(text.substr(text.size() - marked.size() - 1), "\n" + marked) << text;
        } else {
            EXPECT_EQ(text.rfind(marked + "\n", 0), 0u) << text;
        }
    }
}

// ----- whole runs

TEST_F(ProfileSurfaceTest, RunsBuildClosedTubes) {
    CacheCurves();
    const std::vector<std::vector<std::string>> protocols = {
        {"PROFILFLAECHE rot,1,Projekt", "  DEF(cos(t),sin(t),0,0,360,24,0.25,0.25,8)"},
        {"PROFILFLAECHE rot,1,Projekt", "  DEF(weg,profilz,5)", "  T(1,2,3)"},
        {"PROFILFLAECHE rot,1,Projekt", "  DEF(cos(t),sin(t),t/90,0,270,27,0.2,0,6)"},
        {"PROFILFLAECHE rot,1,Projekt", "  DEF(ring,0.3,0.3,6)"},
        // A plane wave that turns both ways.
        {"PROFILFLAECHE rot,1,Projekt", "  DEF(t/60,sin(t),0,0,720,48,0.1,0.1,6)"},
    };
    for (const std::vector<std::string>& lines : protocols) {
        ASSERT_TRUE(test::RunProtocolLines(lines)) << lines[1] << ": " << model().ErrorText;
        Objektdaten* object = model().ObjectListTail;
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->modelled, 1) << lines[1];
        EXPECT_EQ(object->convex, 0) << lines[1];
        const BuiltinShape shape = test::ShapeOfObject(*object);
        const bool closed = lines[1].find("360") != std::string::npos || lines[1].find("ring") != std::string::npos;
        ExpectClosedSolid(shape, closed ? 0 : 2, lines[1]);
        OrientFacesOutward(object);
        EXPECT_TRUE(test::FacePlanesAgreeWithOutwardLoops(*object)) << lines[1];
    }
}

TEST_F(ProfileSurfaceTest, EachTubeOfARunKeepsItsOwnProfile) {
    CacheCurve("EINS", {"0 0 1", "0 1 1", "0 2 1"}, false);
    CacheCurve("ZWEIER", {"1 0 2", "2 0 3", "3 0 4"}, false);
    ASSERT_TRUE(test::RunProtocolLines({"PROFILFLAECHE rot,1,Projekt", "  DEF(0,0,t,0,2,2,eins,4)",
                                        "PROFILFLAECHE blau,1,Projekt", "  DEF(0,0,t,0,2,2,zweier,4)"}))
        << model().ErrorText;
    ASSERT_EQ(model().ObjectCount, 2);
    const std::vector<std::vector<Extended>> radii = {{1, 1, 1}, {2, 3, 4}};
    size_t o = 0;
    for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail)) {
        ASSERT_LT(o, radii.size());
        size_t i = 0;
        for (const PointNode* p : Walk(object->firstPoint, object->lastPoint)) {
            const size_t ring = i++ / 4;
            EXPECT_NEAR(static_cast<double>(PointDistance(p->position, {0, 0, static_cast<Extended>(ring)})),
                        static_cast<double>(radii[o][ring]), 1e-15)
                << o << " " << ring;
        }
        EXPECT_EQ(i, 12u) << o;
        ++o;
    }
}

// Where a closed space path runs straight the ring has no osculating frame:
// the building run tells so to its control's tell, shows nothing itself, and
// builds the ring with the frame before.
TEST_F(ProfileSurfaceTest, ARingWithoutAFrameIsToldToTheRunsTell) {
    HeadlessUi ui;
    setUi(&ui);
    CacheCurve("KNICK", {"0 0 0", "1 0 0", "2 0 0", "2 2 1", "0 2 2"}, true);
    const std::vector<std::string> lines = {"PROFILFLAECHE rot,1,Projekt", "  DEF(knick,0.2,0.2,6)"};
    Texte* first = test::AppendProtocolLines(lines);
    std::vector<Failure> told;
    RunControl control;
    control.tell = test::Recorder(told);
    const bool ran = RunProtocol("kvp", 0, {first, model().ProtocolTail}, control) &&
                     RunProtocol("kvp", 1, {first, model().ProtocolTail}, control);
    setUi(nullptr);
    ASSERT_TRUE(ran) << model().ErrorText;
    EXPECT_TRUE(ui.messages().empty());
    ASSERT_FALSE(told.empty());
    for (const Failure& failure : told) {
        EXPECT_EQ(failure.text, "error");
        EXPECT_EQ(failure.y, 100);
    }
    EXPECT_EQ(model().ObjectCount, 1);
}

}  // namespace
}  // namespace kiv
