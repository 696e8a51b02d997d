#include "protocol/generators/helical.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/formula_parser.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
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

class HelicalTest : public test::ModelTest {
protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
};

using test::DefLine;

// The DEF line through both passes of its branch (the checking pass caches a
// curve object), then the generator on what the building pass handed over.
BuiltinShape Screw(const std::string& params) {
    BuiltinShape shape;
    test::RunDefLineBothPasses("B", params);
    EXPECT_TRUE(MakeHelicalSurface(test::InputFromQuery("SCHRAUBFLAECHE"), shape)) << params << ": " << model().ErrorText;
    FreeProfileLists();
    return shape;
}

using test::CacheCurve;

bool IsModelled(const BuiltinShape& shape) { return shape.attributeText == AttributeClosed; }

bool IsAuxiliary(const BuiltinShape& shape, int edge) { return shape.edges[static_cast<size_t>(edge - 1)].start < 0; }

Extended Radius(const Vector3& p) { return sqrtl(p.x * p.x + p.y * p.y); }

using test::ExpectClosedSolid;

// An open sheet: every face closes, no edge bounds more than two faces.
void ExpectSheet(const BuiltinShape& shape, int euler, const std::string& what) {
    for (size_t f = 0; f < shape.faces.size(); ++f) EXPECT_FALSE(test::BoundaryLoop(shape, f).empty()) << what << f;
    for (const int uses : test::EdgeUseCounts(shape)) EXPECT_LE(uses, 2) << what;
    EXPECT_FALSE(test::EveryEdgeUsedTwice(shape)) << what;
    EXPECT_EQ(test::EulerCharacteristic(shape), euler) << what;
}

// Profile point p turned by a degrees about the z axis and lifted by d.
Vector3 Turned(const Vector3& p, Extended degrees, Extended d) {
    const Extended a = degrees * Pi / 180;
    return {p.x * cosl(a) - p.y * sinl(a), p.x * sinl(a) + p.y * cosl(a), p.z + d};
}

void ExpectNear(const Vector3& p, const Vector3& q, Extended tolerance, const std::string& what) {
    EXPECT_NEAR(p.x, q.x, tolerance) << what;
    EXPECT_NEAR(p.y, q.y, tolerance) << what;
    EXPECT_NEAR(p.z, q.z, tolerance) << what;
}

// ----- counts

TEST_F(HelicalTest, CountsFollowTheProfileAndThePercentage) {
    struct Row {
        const char* params;
        int points, edges, faces;
        bool modelled;
        int euler;  // 2 for a closed solid
    };
    const Row rows[] = {
        // An open profile of 3 segments, n = 2: the size of a free-form surface of 3 by 2 cells.
        {"1+t,0,t,0,3,3,2,90,2", 18, 41, 24, false, 1},
        {"1+t,0,t,0,3,3,2,90,2,100", 18, 41, 24, false, 1},
        // At 0 percent: 12 cell triangles and a fan of 3 about the apex, which is the last point.
        {"1+t,0,t,0,3,3,2,90,2,0", 12, 26, 15, false, 1},
        // A closed plane square, n = 3: two end squares close the solid.
        {"2+cos(t),0,sin(t),0,360,4,4,90,3", 28, 76, 50, true, 2},
        {"2+cos(t),0,sin(t),0,360,4,4,90,3,50", 28, 76, 50, true, 2},
        // A closed plane pentagon, 0 percent, n = 1: a pyramid of 5 fan triangles on one end face.
        {"3+cos(t),sin(t),0,0,360,5,2,90,1,0", 6, 10, 6, true, 2},
        {"2+cos(t),0,sin(t),0,360,4,4,90,3,0", 4 * 3 + 4 * 2 + 1, 4 * 3 + 4 * 2 + 32 + 4, 32 + 4 + 1, true, 2},
        // A closed profile out of plane: a tube without end faces.
        {"2+cos(t),sin(t),sin(2*t),0,360,6,4,120,2", 6 * 3 + 12, 6 * 3 + 12 + 48, 48, false, 0},
        {"2+cos(t),sin(t),sin(2*t),0,360,6,4,120,2,0", 6 * 2 + 6 + 1, 12 + 6 + 24 + 6, 24 + 6, false, 1},
        // A profile along the z axis: a band of quadrilaterals between two helices.
        {"1,0,t,0,2,2,3,180,4", 10, 13, 4, false, 1},
        {"1,0,t,0,2,2,3,180,4,0", 9, 12, 4, false, 1},
    };
    for (const Row& row : rows) {
        const BuiltinShape shape = Screw(row.params);
        EXPECT_EQ(static_cast<int>(shape.points.size()), row.points) << row.params;
        EXPECT_EQ(static_cast<int>(shape.edges.size()), row.edges) << row.params;
        EXPECT_EQ(static_cast<int>(shape.faces.size()), row.faces) << row.params;
        EXPECT_EQ(IsModelled(shape), row.modelled) << row.params;
        EXPECT_EQ(shape.faceColour, DefaultFaceColour());
        ExpectNear(shape.referencePoint, {0, 0, 0}, 0, row.params);
        if (row.euler == 2) ExpectClosedSolid(shape, row.params);
        else ExpectSheet(shape, row.euler, row.params);
    }
}

TEST_F(HelicalTest, CellsAreFourTrianglesAboutTheirCentres) {
    // Open profile of 3 segments, n = 2: 12 grid points, then the 6 centres.
    const BuiltinShape shape = Screw("1+t,0,t,0,3,3,2,90,2");
    for (size_t f = 0; f < shape.faces.size(); ++f) {
        const std::vector<int> loop = test::BoundaryLoop(shape, f);
        ASSERT_EQ(loop.size(), 3u) << f;
        const int centre = 12 + static_cast<int>(f / 4) + 1;
        EXPECT_NE(std::find(loop.begin(), loop.end(), centre), loop.end()) << f;
    }
    // The centre is the mean of the cell's corners: cell 1 has grid points 1, 2, 5, 6.
    const auto& p = shape.points;
    for (const auto coordinate : {&Vector3::x, &Vector3::y, &Vector3::z})
        EXPECT_NEAR(p[12].*coordinate, (p[0].*coordinate + p[1].*coordinate + p[4].*coordinate + p[5].*coordinate) / 4,
                    1e-18L);
    // Face 1: diagonal 1, the along edge of position 1, diagonal 2; face 2 the across edge of point 1.
    const int E0 = 3 * 3 + 4 * 2;
    EXPECT_EQ(shape.faces[0].edges, (std::vector<int>{E0 + 1, 1, E0 + 2}));
    EXPECT_EQ(shape.faces[1].edges, (std::vector<int>{E0 + 3, 9 + 1, E0 + 1}));
    EXPECT_EQ(shape.faces[2].edges, (std::vector<int>{E0 + 4, 3 + 1, E0 + 3}));
    EXPECT_EQ(shape.faces[3].edges, (std::vector<int>{E0 + 2, 9 + 2 + 1, E0 + 4}));
}

TEST_F(HelicalTest, ZeroPercentDrawsTheLastPositionIntoAnApex) {
    const BuiltinShape shape = Screw("1+t,0,t,0,3,3,2,90,2,0");
    ExpectNear(shape.points.back(), {0, 0, 2}, 0, "the apex");
    // The apex edges come last and join the apex to position n, the fan closes the sheet.
    for (int p = 1; p <= 4; ++p) {
        const BuiltinEdge& e = shape.edges[static_cast<size_t>(22 + p - 1)];
        EXPECT_EQ(e.start, 12);
        EXPECT_EQ(e.end, 4 + p);
    }
    EXPECT_EQ(shape.faces[12].edges, (std::vector<int>{23, 4, 24}));

    // A closed pentagon: the fifth fan triangle uses apex edges 5 and 1.
    const BuiltinShape pyramid = Screw("3+cos(t),sin(t),0,0,360,5,2,90,1,0");
    EXPECT_EQ(pyramid.faces[4].edges, (std::vector<int>{10, 5, 6}));
    EXPECT_EQ(pyramid.faces[5].edges, (std::vector<int>{1, 2, 3, 4, 5}));
    // The pyramid over the pentagon in z = 0 with its apex at height 2: A h / 3.
    const Extended area = 2.5L * sinl(72 * Pi / 180);
    EXPECT_NEAR(test::ShapeVolume(pyramid), area * 2 / 3, 1e-15L);
}

// ----- the screw motion

TEST_F(HelicalTest, AFullTurnReturnsEveryPointRaisedByThePitch) {
    // 720 degrees in 24 steps: 12 steps make a full turn and rise 6 · 12 / 24 = 3.
    const BuiltinShape shape = Screw("1+t,0.5*t,t*t,0,3,3,6,720,24");
    const int P = 4;
    const std::vector<Vector3> profile = {{1, 0, 0}, {2, 0.5L, 1}, {3, 1, 4}, {4, 1.5L, 9}};
    for (int k = 1; k <= 25; ++k)
        for (int p = 1; p <= P; ++p) {
            const Vector3& q = shape.points[static_cast<size_t>((k - 1) * P + p - 1)];
            const std::string what = std::to_string(k) + "/" + std::to_string(p);
            ExpectNear(q, Turned(profile[static_cast<size_t>(p - 1)], (k - 1) * 30.0L, (k - 1) * 0.25L), 1e-15L, what);
            if (k > 12) {
                const Vector3& before = shape.points[static_cast<size_t>((k - 13) * P + p - 1)];
                EXPECT_NEAR(q.x, before.x, 1e-15L) << what;
                EXPECT_NEAR(q.y, before.y, 1e-15L) << what;
                EXPECT_NEAR(q.z - before.z, 3, 1e-15L) << what;
            }
        }
}

TEST_F(HelicalTest, TheEndScaleShrinksOrGrowsThePositionsLinearly) {
    // A point of the profile at radius 2 and height 1, screwed by 90 degrees and 4 up in 4 steps.
    for (const Extended percent : {0.0L, 25.0L, 100.0L, 250.0L}) {
        const std::string text = std::to_string(static_cast<int>(percent));
        const BuiltinShape shape = Screw("2,0,1+t,0,1,1,4,90,4," + text);
        const int positions = percent == 0 ? 4 : 5;
        for (int k = 1; k <= positions; ++k) {
            const Extended f = (percent / 100 - 1) * (k - 1) / 4 + 1;
            const Extended d = k - 1;
            const Vector3& head = shape.points[static_cast<size_t>(k - 1)];
            ExpectNear(head, Turned({2 * f, 0, f * 1}, (k - 1) * 22.5L, d), 1e-15L,
                       text + " head " + std::to_string(k));
            const Vector3& tail = shape.points[static_cast<size_t>(4 + k)];
            ExpectNear(tail, Turned({2 * f, 0, f * 2}, (k - 1) * 22.5L, d), 1e-15L,
                       text + " tail " + std::to_string(k));
        }
        if (percent == 0) ExpectNear(shape.points[4], {0, 0, 4}, 0, "the head's apex");
    }
    // A net at 50 percent: the last position has half the radius.
    const BuiltinShape net = Screw("1+t,0,0,0,1,2,1,90,2,50");
    for (int p = 1; p <= 3; ++p)
        EXPECT_NEAR(Radius(net.points[static_cast<size_t>(6 + p - 1)]), (1 + (p - 1) * 0.5L) / 2, 1e-15L) << p;
}

// ----- auxiliary edges

TEST_F(HelicalTest, FineDivisionsMakeInnerLinesAuxiliary) {
    // n = 40: the along edges of positions 2 to 40 are auxiliary, positions 1 and 41 stay.
    const BuiltinShape steps = Screw("1+t,0,t,0,2,2,4,360,40");
    const int m = 2, K = 41, S = 40, P = 3;
    for (int e = 1; e <= static_cast<int>(steps.edges.size()); ++e) {
        bool auxiliary = true;  // the diagonals
        if (e <= K * m) auxiliary = (e - 1) / m + 1 >= 2 && (e - 1) / m + 1 <= 40;
        else if (e <= K * m + P * S) auxiliary = false;
        EXPECT_EQ(IsAuxiliary(steps, e), auxiliary) << e;
    }
    // A formula profile of 40 segments: the screw paths of its inner points are auxiliary.
    const BuiltinShape fine = Screw("1+t,0,t,0,2,40,4,90,3");
    const int across = 4 * 40;
    for (int p = 1; p <= 41; ++p)
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(IsAuxiliary(fine, across + (p - 1) * 3 + k), p != 1 && p != 41) << p << " " << k;
    for (int e = 1; e <= across; ++e) EXPECT_FALSE(IsAuxiliary(fine, e)) << e;
    // A closed one has no outline paths; the apex edges stay visible.
    const BuiltinShape tube = Screw("2+cos(t),0,sin(t),0,360,40,4,90,3,0");
    const int E0 = 3 * 40 + 40 * 2;
    for (int e = 3 * 40 + 1; e <= E0; ++e) EXPECT_TRUE(IsAuxiliary(tube, e)) << e;
    for (int p = 1; p <= 40; ++p) EXPECT_FALSE(IsAuxiliary(tube, E0 + 4 * 40 * 2 + p)) << p;
    // The steps of a band.
    const BuiltinShape band = Screw("1,0,t,0,1,1,4,360,40");
    for (int e = 1; e <= 121; ++e) EXPECT_EQ(IsAuxiliary(band, e), e > 80) << e;
}

TEST_F(HelicalTest, ACurveObjectMakesNoAuxiliaryScrewPaths) {
    std::vector<std::string> points;
    for (int i = 0; i < 50; ++i) points.push_back(std::to_string(1 + i) + " 0 " + std::to_string(i * i));
    CacheCurve("LANG", points, false);
    const BuiltinShape shape = Screw("lang,4,90,3");
    const int m = 49, K = 4, S = 3, P = 50;
    ASSERT_EQ(static_cast<int>(shape.points.size()), K * P + S * m);
    for (int e = 1; e <= K * m + P * S; ++e) EXPECT_FALSE(IsAuxiliary(shape, e)) << e;
}

// ----- closed screw solids

TEST_F(HelicalTest, ScrewSolidsConvergeToTheirVolumes) {
    // A profile in a plane through the axis sweeps A · w · (its centroid's distance
    // from the axis), whatever the rise: here a diamond of area 2 about x = 2, a quarter turn.
    const Extended exact = 2 * (Pi / 2) * 2;
    Extended previous = exact;
    for (const int n : {4, 8, 16, 32}) {
        const std::string params = "2+cos(t),0,sin(t),0,360,4,3,90," + std::to_string(n);
        const BuiltinShape shape = Screw(params);
        ExpectClosedSolid(shape, params);
        const Extended error = fabsl(exact - test::ShapeVolume(shape));
        EXPECT_LT(error, previous / 3) << params;
        previous = error;
    }
    EXPECT_LT(previous / exact, 2e-3L);
}

TEST_F(HelicalTest, ASolidsProfileIsTurnedSoThatItsNormalDoesNotPointUp) {
    // Counter-clockwise seen from above: reversed, so point 1 is the pentagon's last corner.
    const BuiltinShape up = Screw("3+cos(t),sin(t),0,0,360,5,2,90,2");
    ExpectNear(up.points[0], {3 + cosl(288 * Pi / 180), sinl(288 * Pi / 180), 0}, 1e-15L, "reversed");
    ExpectNear(up.points[1], {3 + cosl(216 * Pi / 180), sinl(216 * Pi / 180), 0}, 1e-15L, "reversed");
    const BuiltinShape down = Screw("3+cos(t),-sin(t),0,0,360,5,2,90,2");
    ExpectNear(down.points[0], {4, 0, 0}, 0, "kept");
    ExpectClosedSolid(up, "up");
    ExpectClosedSolid(down, "down");
    // The end position's first edge runs backwards.
    const int last = 2 * 5 + 1;
    EXPECT_EQ(up.edges[static_cast<size_t>(last - 1)].start, 12);
    EXPECT_EQ(up.edges[static_cast<size_t>(last - 1)].end, 11);

    // A cached closed curve is turned in its record too.
    CacheCurve("FUENF", {"4 0 0", "3.3 0.95 0", "2.2 0.6 0", "2.2 -0.6 0", "3.3 -0.95 0"}, true);
    const std::vector<std::string> lines = {"SCHRAUBFLAECHE rot,1,Projekt", "  DEF(fuenf,2,90,2)"};
    Texte* first = test::AppendProtocolLines(lines);
    ModelState& m = model();
    ASSERT_TRUE(RunProtocol("kvp", 0, {first, m.ProtocolTail})) << m.ErrorText;
    ASSERT_NE(m.CachedCurvesHead, nullptr);
    EXPECT_EQ(m.CachedCurvesHead->pointCount, 5);
    EXPECT_EQ(m.CachedCurvesHead->closed, 1);
    ASSERT_TRUE(RunProtocol("kvp", 1, {first, m.ProtocolTail})) << m.ErrorText;
    EXPECT_NEAR(m.CachedCurvesHead->firstPoint->position.x, 3.3L, 1e-15L);
    EXPECT_NEAR(m.CachedCurvesHead->firstPoint->position.y, -0.95L, 1e-15L);
    EXPECT_EQ(m.ObjectListTail->modelled, 1);
}

// ----- whole runs

TEST_F(HelicalTest, ScrewSolidsThroughARun) {
    ModelState& m = model();
    // The dialog's first line: a square about the axis twisted by 100 degrees on its way up.
    ASSERT_TRUE(
        test::RunProtocolLines({"SCHRAUBFLAECHE rot,1,Projekt", "  DEF(5*cos(t),5*sin(t),0,0,360,4,12,100,24,100)"}))
        << m.ErrorText;
    Objektdaten* twisted = m.ObjectListTail;
    ASSERT_NE(twisted, nullptr);
    EXPECT_EQ(twisted->pointCount, 4 * 25 + 4 * 24);
    EXPECT_EQ(twisted->edgeCount, 4 * 25 + 4 * 24 + 16 * 24);
    EXPECT_EQ(twisted->faceCount, 16 * 24 + 2);
    EXPECT_EQ(twisted->modelled, 1);
    EXPECT_EQ(twisted->convex, 0);
    EXPECT_EQ(twisted->colourName, "rot");
    BuiltinShape shape = test::ShapeOfObject(*twisted);
    ExpectClosedSolid(shape, "twisted");
    // Turning within its own plane adds nothing: A h = 50 · 12, less about x^2 / 6
    // for the steps of x = 100 / 24 degrees.
    const Extended twist = 100.0L / 24 * Pi / 180;
    EXPECT_LT(test::ShapeVolume(shape), 600);
    EXPECT_GT(test::ShapeVolume(shape), 600 * (1 - twist * twist / 5));
    OrientFacesOutward(twisted);
    EXPECT_TRUE(test::FacePlanesAgreeWithOutwardLoops(*twisted));

    // A thread: the diamond screwed one and a half turns, rising 3 per turn.
    ASSERT_TRUE(
        test::RunProtocolLines({"SCHRAUBFLAECHE blau,1,Projekt", "  DEF(3+cos(t),0,sin(t),0,360,4,4.5,540,36)"}))
        << m.ErrorText;
    Objektdaten* thread = m.ObjectListTail;
    ASSERT_NE(thread, twisted);
    shape = test::ShapeOfObject(*thread);
    ExpectClosedSolid(shape, "thread");
    // A w x-bar = 2 · 3 pi · 3, less about x^2 / 6 for the chords of x = 15 degrees.
    const Extended x = 15 * Pi / 180, exact = 2 * 3 * Pi * 3;
    EXPECT_LT(test::ShapeVolume(shape), exact);
    EXPECT_GT(test::ShapeVolume(shape), exact * (1 - x * x / 5));
    OrientFacesOutward(thread);
    EXPECT_TRUE(test::FacePlanesAgreeWithOutwardLoops(*thread));
    EXPECT_EQ(m.ObjectCount, 2);
}

TEST_F(HelicalTest, CurveObjectsAreCachedInTheCheckingPassAndTakenInOrder) {
    CacheCurve("STAB", {"1 0 0", "2 0 0"}, false);
    CacheCurve("KARO", {"3 0 0", "2 0 1", "1 0 0", "2 0 -1"}, true);
    ModelState& m = model();
    ASSERT_TRUE(test::RunProtocolLines({"SCHRAUBFLAECHE gelb,1,Projekt", "  DEF( stab ,2,360,8)",
                                        "SCHRAUBFLAECHE blau,1,Projekt", "  DEF(Karo,2,90,4,50)"}))
        << m.ErrorText;
    EXPECT_EQ(m.CachedCurveCursor, nullptr);
    ASSERT_EQ(m.ObjectCount, 2);
    Objektdaten* helicoid = m.ObjectListHead;
    Objektdaten* solid = m.ObjectListTail;
    // The segment sweeps a strip of the helicoid: 2 by 9 grid points and 8 cells.
    EXPECT_EQ(helicoid->pointCount, 18 + 8);
    EXPECT_EQ(helicoid->faceCount, 32);
    EXPECT_EQ(helicoid->modelled, 0);
    EXPECT_EQ(helicoid->colourName, "gelb");
    ExpectSheet(test::ShapeOfObject(*helicoid), 1, "helicoid");
    EXPECT_EQ(solid->pointCount, 4 * 5 + 4 * 4);
    EXPECT_EQ(solid->faceCount, 16 * 4 + 2);
    EXPECT_EQ(solid->modelled, 1);
    ExpectClosedSolid(test::ShapeOfObject(*solid), "shrinking diamond");
}

// ----- refusals

TEST_F(HelicalTest, BadDefLinesAreRefusedWithTheirMessages) {
    auto formulaError = [](const std::string& text, int32_t& position) {
        Extended value = 0;
        std::string message;
        EvaluateFormula(1, text, value, message, position);
        return message;
    };
    int32_t at1x = 0, at5x = 0;
    const std::string error1x = formulaError("1x", at1x);
    const std::string error5x = formulaError("5x", at5x);
    struct Row {
        std::string params;
        std::string text;  // "#" stands for the DEF line
        int32_t column;    // ProtocolErrorPos; 0 where it is not set
    };
    auto caret = [](size_t width, int32_t column) {
        std::string row(width, '.');
        row[static_cast<size_t>(column - 1)] = '^';
        return row;
    };
    const Row rows[] = {
        {"prof,2,90,4,5,6", "#\n" + MessageText(196), 0},
        {"1+t,0,t,0,1,1,2,90", "#\n" + MessageText(196), 0},
        {"prof,0,90,4", "Height of twisting > 0.\n#\n" + caret(18, 12), 12},
        {"prof,1,0,4", "Angle of twisting <> 0.\n#\n" + caret(17, 14), 14},
        {"prof,1,-0.000001,4", "Angle of twisting <> 0.\n#\n" + caret(25, 14), 14},
        {"prof,1,90,2.5", "Partitions m : 1,2,3,...\n#\n" + caret(20, 17), 17},
        {"prof,0,90,0", "Partitions m : 1,2,3,...\n#\n" + caret(18, 17), 17},  // n before h
        {"prof,1,90,3000000000", "Partitions m : 1,2,3,...\n#\n" + caret(27, 17), 17},
        {"prof,1,90,4,-1", "value of percent >= 0!\n#\n" + caret(21, 19), 19},
        {"prof,1x,90,4", "#\n" + caret(19, 12 + at1x - 1) + "\n" + error1x, 12 + at1x - 1},
        {"prof,1,90,4,5x", error5x + "\n#\n" + caret(21, 19 + at5x - 1), 19 + at5x - 1},
        {"1+t,0,t,0,2x,1,1,90,4", MessageText(173) + "\n#\n" + caret(28, 18), 18},
        {"t-1,0,t,0,2,1,1,90,4", MessageText(220), 6},
        {"nichtda,1,90,4", MessageText(257) + "\n#", 0},
        // Profiles that sweep no area: closed on one line, or along the axis itself.
        {"2+cos(t),0,sin(t),0,360,2,1,90,4", MessageText(257) + "\n#", 0},
        {"1-cos(t),0,0,0,360,4,1,90,4", MessageText(257) + "\n#", 0},
        {"0,0,t,0,2,2,1,90,4", MessageText(220), 6},
    };
    for (const Row& row : rows) {
        const std::string line = DefLine(row.params);
        parser().ProtocolErrorPos = 0;
        EXPECT_FALSE(ProcessDefLine("B", 0, line, nullptr, nullptr, 0)) << line;
        std::string expected = row.text;
        if (const size_t at = expected.find('#'); at != std::string::npos) expected.replace(at, 1, line);
        EXPECT_EQ(model().ErrorText, expected) << line;
        EXPECT_EQ(parser().ProtocolErrorPos, row.column) << line;
        EXPECT_EQ(model().CachedCurvesHead, nullptr) << line;
    }
    prefs().CurrentLanguage = 1;
    EXPECT_FALSE(ProcessDefLine("B", 0, DefLine("prof,0,90,4"), nullptr, nullptr, 0));
    EXPECT_EQ(model().ErrorText.substr(0, model().ErrorText.find('\n')), "Schraubhöhe > 0.");
    EXPECT_FALSE(ProcessDefLine("B", 0, DefLine("prof,1,90,0"), nullptr, nullptr, 0));
    EXPECT_EQ(model().ErrorText.substr(0, model().ErrorText.find('\n')), "Anzahl m d. Unterteilungen: 1,2,3,...");
}

TEST_F(HelicalTest, RefusedLinesBuildNothing) {
    CacheCurve("QUER", {"-1 0 0", "1 0 1"}, false);
    CacheCurve("ZWEI", {"1 0 0", "2 0 0"}, true);
    CacheCurve("ACHSE", {"0 0 0", "0 0 1", "0 0 2"}, false);
    struct Row {
        const char* def;
        std::string text;
    };
    const Row rows[] = {
        {"  DEF(quer,1,90,4)", MessageText(220)},
        {"  DEF(zwei,1,90,4)", MessageText(257) + "\n  DEF(zwei,1,90,4)"},
        {"  DEF(achse,1,90,4)", MessageText(220)},
        {"  DEF(1+t,0,t,0,1,1,0,90,4)",
         "Height of twisting > 0.\n  DEF(1+t,0,t,0,1,1,0,90,4)\n" + std::string(20, '.') + "^" + std::string(6, '.')},
    };
    for (const Row& row : rows) {
        EXPECT_FALSE(test::RunProtocolLines({"SCHRAUBFLAECHE rot,1,Projekt", row.def})) << row.def;
        EXPECT_EQ(model().ErrorText, row.text) << row.def;
        EXPECT_EQ(model().ObjectCount, 0) << row.def;
        EXPECT_EQ(model().PointCount, 0) << row.def;
        EXPECT_EQ(model().CachedCurvesHead, nullptr) << row.def;
    }
}

}  // namespace
}  // namespace kiv
