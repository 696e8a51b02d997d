/*
 * Checks the torse that joins two curves c1 and c2 by straight rulings, from the DEF line to
 * finished objects. Most tests send a DEF line through a checking and a building pass of
 * ProcessDefLine and give the result to MakeConnectingTorse; others run whole protocols. A
 * positive last parameter n divides each ruling into n parts with four triangles per cell, a
 * negative one gives two triangles per strip. Curve objects come from the object text cache and
 * must be cached before a line names them. Model, run state and user interface are global, so
 * flags and the curve cursor have to be set before each pass.
 */
#include "protocol/generators/connecting_torse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "core/formula_parser.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "core/vectors.h"
#include "platform/failure_window.h"
#include "platform/headless_ui.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_line.h"
#include "protocol/orient_faces.h"
#include "protocol/protocol_run.h"
#include "protocol/protocol_text_check.h"
#include "protocol/run_state.h"
#include "support/def_lines.h"
#include "support/model_fixture.h"
#include "support/model_shape.h"
#include "support/protocol_lines.h"
#include "support/recording_tell.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

class ConnectingTorseTest : public test::ModelTest {
protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        // The global interface is pointed at the fixture's own one, so that messages can be
        // counted instead of shown.
        setUi(&ui_);
    }
    void TearDown() override {
        // ui_ dies with the fixture, so the global pointer is cleared first.
        setUi(nullptr);
        test::ModelTest::TearDown();
    }
    HeadlessUi ui_;
};

std::string DefLine(const std::string& params) { return "  DEF(" + params + ")"; }

const char* Lower = "2*cos(t),2*sin(t),0,0,360,24";  // c1: radius 2 in the xy plane
const char* Upper = "cos(t),sin(t),3,0,360,40";       // c2: radius 1 at height 3

std::string Params(const std::string& c1, const std::string& c2, const std::string& n) {
    return c1 + "," + c2 + "," + n;
}

// The DEF line through both passes of its branch (the checking pass as the
// editor runs it), then the generator on what the building pass handed over.
BuiltinShape Generate(const std::string& params) {
    // The flag and the last argument belong together: 1 with argument 0 for the checking pass, 0
    // with argument 1 for the building pass.
    model().ProtocolCheckOnly = 1;
    EXPECT_TRUE(ProcessDefLine("V", 0, DefLine(params), nullptr, nullptr, 0)) << params << ": " << model().ErrorText;
    model().ProtocolCheckOnly = 0;
    // The building pass takes the cached curves from the cursor onwards, so it is set back to the
    // first of them.
    model().CachedCurveCursor = model().CachedCurvesHead;
    EXPECT_TRUE(ProcessDefLine("V", 0, DefLine(params), nullptr, nullptr, 1)) << params << ": " << model().ErrorText;
    BuiltinShape shape;
    EXPECT_TRUE(MakeConnectingTorse(test::InputFromQuery("VBTORSE"), shape)) << params << ": " << model().ErrorText;
    // The profile lists are the generator's input, so they are freed only after it has run.
    FreeProfileLists();
    return shape;
}

// to_chars writes the shortest text that reads back as the same double and uses no locale, so the
// decimal sign stays a point. It adds no terminating zero, which is why the string is built from
// two pointers.
std::string Number(Extended value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value)).ptr;
    return std::string(buffer, end);
}

// A closed polygon of count points on the circle of radius r about the z axis at height z.
void CacheCircle(const std::string& name, Extended r, Extended z, int count) {
    // The lines follow the order of an object text: name, attributes, reference point, point count
    // and points, edge count and edges, then a face count of 0 with a colour.
    std::vector<std::string> text = {name + " created by test", "nichtkonvex nichtmodelliert", "0 0 0",
                                     std::to_string(count)};
    for (int i = 0; i < count; ++i) {
        const Extended a = 2 * Pi * i / count;
        text.push_back(Number(r * cosl(a)) + " " + Number(r * sinl(a)) + " " + Number(z));
    }
    text.push_back(std::to_string(count));
    // Point numbers start at 1, and the last edge leads back to point 1, which closes the polygon.
    for (int i = 1; i <= count; ++i) text.push_back(std::to_string(i) + " " + std::to_string(i < count ? i + 1 : 1));
    text.push_back("0 schwarz");
    CacheObjectFile(text);
}

// The unit tangent of a circle about the z axis at p, counterclockwise: (2, 0, 3) gives (0, 1, 0).
// The radius drops out, so points on circles of different size can be compared; p must not lie on
// the axis.
Vector3 CircleTangent(const Vector3& p) { return Unit({-p.y, p.x, 0}); }

using test::AuxiliaryEdgeCount;
using test::ExpectClosedSolid;

// The regular m-gon of radius 2 under that of radius 1, three apart: a frustum of a pyramid.
Extended FrustumVolume(int m) {
    // The frustum formula h / 3 * (A + B + sqrt(A * B)) with A = 4a, B = a and h = 3 comes to 7a.
    // For m = 24, a is 12 * sin(15 degrees), about 3.106, and the volume about 21.74.
    const Extended a = m * sinl(2 * Pi / m) / 2;  // the m-gon of radius 1
    return 3 * (4 * a + a + 2 * a) / 3;
}

// Rulings j and j + 1 (from P on c1 to Q on c2) lie in one plane: the volume
// they span, against the lengths involved.
Extended StripTwist(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    // The triple product of three unit vectors from p1 is 0 when q1, p2 and q2 lie in one plane
    // with it. Unit vectors make the result independent of size, so one bound serves for all
    // strips.
    return fabsl(VecDot(Cross(Unit(q1 - p1), Unit(p2 - p1)), Unit(q2 - p1)));
}

// ----- the net

TEST_F(ConnectingTorseTest, TwoCirclesOneAboveTheOtherCloseIntoAFrustum) {
    const int m = 24;
    for (const int n : {5, 2}) {
        // The second form of c2 has 40 parts instead of 24, yet the same m is expected: the number
        // of rulings follows c1.
        for (const char* upper : {"cos(t),sin(t),3,0,360,24", Upper}) {
            const std::string params = Params(Lower, upper, std::to_string(n));
            const BuiltinShape shape = Generate(params);
            // (n + 1) * m grid points plus one centre per cell. For n = 5 that is 144 + 120 = 264
            // points, 744 edges and 482 faces, and 264 - 744 + 482 = 2, as for a closed solid.
            ASSERT_EQ(shape.points.size(), static_cast<size_t>((n + 1) * m + m * n)) << params;
            EXPECT_EQ(shape.edges.size(), static_cast<size_t>(m * (n + 1) + m * n + 4 * m * n)) << params;
            ASSERT_EQ(shape.faces.size(), static_cast<size_t>(4 * m * n + 2)) << params;
            EXPECT_EQ(AuxiliaryEdgeCount(shape), 4 * m * n);
            EXPECT_EQ(shape.attributeText, AttributeClosed) << params;
            EXPECT_EQ(shape.faceColour, DefaultFaceColour());
            EXPECT_EQ(shape.faces[4 * m * n].edges.size(), static_cast<size_t>(m));  // c1's polygon
            EXPECT_EQ(shape.faces.back().edges.size(), static_cast<size_t>(m));       // c2's polygon
            ExpectClosedSolid(shape, params);
            EXPECT_NEAR(test::ShapeVolume(shape), FrustumVolume(m), 1e-9L) << params;
            EXPECT_TRUE(test::ConvexContains(shape, shape.referencePoint)) << params;
            // Ruling j runs from level 1 to level n + 1 and joins points with parallel tangents.
            for (int j = 0; j < m; ++j) {
                // Points are stored level by level, m to a level, so n * m + j is the upper end of
                // ruling j.
                const Vector3 &p = shape.points[j], &q = shape.points[n * m + j];
                EXPECT_NEAR(q.z, 3, 1e-12L);
                EXPECT_NEAR(hypotl(q.x, q.y), 1, 1e-9L) << params << j;
                EXPECT_LT(VecLength(Cross(CircleTangent(p), CircleTangent(q))), 1e-9L) << params << j;
                // The modulo pairs the last ruling with the first, so the closing strip is tested
                // too.
                const int k = (j + 1) % m;
                EXPECT_LT(StripTwist(p, q, shape.points[k], shape.points[n * m + k]), 1e-9L) << params << j;
            }
        }
    }
}

TEST_F(ConnectingTorseTest, TheDevelopableStructureHasTwoTrianglesPerStrip) {
    const int m = 24;
    // The minus sign selects the strip structure, and its number does not divide the rulings: 2 *
    // m points come out, not 6 * m.
    const BuiltinShape shape = Generate(Params(Lower, Upper, "-(5)"));
    ASSERT_EQ(shape.points.size(), static_cast<size_t>(2 * m));
    EXPECT_EQ(shape.edges.size(), static_cast<size_t>(4 * m));
    ASSERT_EQ(shape.faces.size(), static_cast<size_t>(2 * m));
    EXPECT_EQ(AuxiliaryEdgeCount(shape), m);  // the diagonals
    EXPECT_EQ(shape.attributeText, AttributeOpen);
    EXPECT_EQ(test::EulerCharacteristic(shape), 0);  // a band round the cone
    for (size_t f = 0; f < shape.faces.size(); ++f) {
        EXPECT_EQ(shape.faces[f].edges.size(), 3u);
        EXPECT_EQ(test::BoundaryLoop(shape, f).size(), 3u) << f;
    }
    // An edge on one of the two rings bounds one triangle, a ruling or diagonal two: 48 + 2 * 48 =
    // 144 = 48 * 3 triangle sides.
    for (const int uses : test::EdgeUseCounts(shape)) EXPECT_TRUE(uses == 1 || uses == 2);
    // The first c1 edge runs backwards, the c2 chain forwards, the rulings upwards.
    EXPECT_EQ(shape.edges[0].start, 2);
    EXPECT_EQ(shape.edges[0].end, 1);
    EXPECT_EQ(shape.edges[m - 1].start, 1);
    EXPECT_EQ(shape.edges[m - 1].end, m);
    EXPECT_EQ(shape.edges[m].start, m + 1);
    EXPECT_EQ(shape.edges[m].end, m + 2);
    // The edge list is in blocks of m: c1's ring, c2's ring, the rulings, the diagonals. Faces
    // refer to these positions, so a change of order changes them too.
    EXPECT_EQ(shape.edges[2 * m].start, 1);
    EXPECT_EQ(shape.edges[2 * m].end, m + 1);
    // The minus sign marks an auxiliary edge; its point is m all the same.
    EXPECT_EQ(shape.edges[4 * m - 1].start, -m);
    EXPECT_EQ(shape.edges[4 * m - 1].end, m + 1);
    EXPECT_EQ(shape.faces[0].edges, (std::vector<int>{2 * m + 1, m + 1, 3 * m + 1}));
    // The last triangle closes the band. With m = 24 its edges are 24 (points 1 and 24), 96 (24
    // and 25) and 49 (1 and 25).
    EXPECT_EQ(shape.faces[2 * m - 1].edges, (std::vector<int>{m, 4 * m, 2 * m + 1}));
    // The same rulings as the net's.
    const BuiltinShape net = Generate(Params(Lower, Upper, "5"));
    for (int j = 0; j < m; ++j) {
        EXPECT_TRUE(PointsEqual(shape.points[j], net.points[j])) << j;
        EXPECT_TRUE(PointsEqual(shape.points[m + j], net.points[5 * m + j])) << j;
    }
}

TEST_F(ConnectingTorseTest, TheDialogsExampleClosesAlongItsCurvesWithOneCap) {
    // c1 closed but not plane, c2 the plane circle of radius 3.
    const BuiltinShape shape = Generate("5*cos(t),5*sin(t),6+4*sin(t)*cos(t),0,360,60,3*cos(t),3*sin(t),0,0,360,40,5");
    const int m = 60, n = 5;
    ASSERT_EQ(shape.points.size(), static_cast<size_t>((n + 1) * m + m * n));
    // With m = 60 and n = 5 there are 660 points, 1860 edges and 1201 faces, and 660 - 1860 + 1201
    // = 1, the value of a surface with one opening.
    EXPECT_EQ(shape.edges.size(), static_cast<size_t>(m * (n + 1) + m * n + 4 * m * n));
    ASSERT_EQ(shape.faces.size(), static_cast<size_t>(4 * m * n + 1));
    EXPECT_EQ(shape.attributeText, AttributeOpen);
    // A cap is added only for a plane closed curve, so the single cap, stored last, belongs to c2.
    const std::vector<int> cap = test::BoundaryLoop(shape, shape.faces.size() - 1);
    ASSERT_EQ(cap.size(), static_cast<size_t>(m));
    for (const int p : cap) {
        EXPECT_NEAR(shape.points[p - 1].z, 0, 1e-12L);
        EXPECT_NEAR(hypotl(shape.points[p - 1].x, shape.points[p - 1].y), 3, 1e-9L);
    }
    // Open only along c1: every edge but those of c1's ring bounds two faces.
    const std::vector<int> uses = test::EdgeUseCounts(shape);
    EXPECT_EQ(std::count(uses.begin(), uses.end(), 1), m);
    EXPECT_EQ(test::EulerCharacteristic(shape), 1);
}

TEST_F(ConnectingTorseTest, CurveObjectsServeAsFormulaCurvesDo) {
    CacheCircle("KREIS2", 2, 0, 24);
    CacheCircle("KREIS1", 1, 3, 24);
    const BuiltinShape formulas = Generate(Params(Lower, "cos(t),sin(t),3,0,360,24", "3"));
    // Covers both curves as objects and each one mixed with a formula. The lower-case names find
    // the objects cached in upper case.
    for (const std::string& params : {std::string("kreis2,kreis1,3"), Params("kreis2", "cos(t),sin(t),3,0,360,24", "3"),
                                     Params(Lower, "kreis1", "3")}) {
        const BuiltinShape objects = Generate(params);
        ASSERT_EQ(objects.points.size(), formulas.points.size()) << params;
        for (size_t i = 0; i < objects.points.size(); ++i)
            EXPECT_LT(PointDistance(objects.points[i], formulas.points[i]), 1e-5L) << params << i;
        EXPECT_EQ(objects.faces.size(), formulas.faces.size()) << params;
        EXPECT_EQ(objects.attributeText, AttributeClosed) << params;
    }
}

// ----- refusals

std::string CountMarker(const std::string& line) {
    // One dot for each character up to and including the last comma puts the "^" under the first
    // character of the last field. For "  DEF(a,b,0)" that is 10 dots, with the mark under the 0.
    return line + "\n" + std::string(line.rfind(',') + 1, '.') + "^ |n|=1,2,3...";
}

TEST_F(ConnectingTorseTest, BadDefLinesAreRefusedWithTheirMessagesAndBuildNothing) {
    CacheCircle("KREIS2", 2, 0, 24);
    struct Row {
        std::string params;
        std::string text;  // "#" stands for the DEF line, "n" for the marker under the last field
    };
    const Row rows[] = {
        {"kreis2,kreis2,5,1", "#\n" + MessageText(196)},
        {Params(Lower, Upper, "5") + ",1", "#\n" + MessageText(196)},
        {Params(Lower, Upper, "0"), "n"},
        {Params(Lower, Upper, "1.5"), "n"},
        {"kreis2,kreis2,x", "n"},
        {"nichtda,kreis2,5", MessageText(257) + "\n#"},
        {Params(Lower, "nichtda", "5"), MessageText(257) + "\n#"},
        {"kreis2,1,2,3,0,1,1,5", MessageText(264)},
    };
    for (const Row& row : rows) {
        const std::string line = DefLine(row.params);
        std::string expected = row.text == "n" ? CountMarker(line) : row.text;
        if (const size_t at = expected.find('#'); at != std::string::npos) expected.replace(at, 1, line);
        // A bad line has to be refused in the building pass as well, with the same text, since
        // that pass can be reached without a check before it.
        for (const int pass : {0, 1}) {
            if (pass == 1 && row.text == MessageText(264)) continue;  // a check of the checking pass
            EXPECT_FALSE(ProcessDefLine("V", 0, line, nullptr, nullptr, pass)) << line;
            EXPECT_EQ(model().ErrorText, expected) << line << " pass " << pass;
            // A refused line leaves no cached curve behind, even where one of its names was found.
            EXPECT_EQ(model().CachedCurvesHead, nullptr) << line;
            EXPECT_EQ(model().ObjectCount, 0) << line;
        }
        // The run puts the header in front.
        EXPECT_FALSE(test::RunProtocolLines({"VBTORSE rot,1,Projekt", line})) << line;
        EXPECT_EQ(model().ErrorText, "VBTORSE rot,1,Projekt\n" + expected) << line;
        EXPECT_EQ(model().ObjectCount, 0) << line;
        EXPECT_EQ(model().PointCount, 0) << line;
    }
    EXPECT_TRUE(ui_.messages().empty());
}

// The run tells its caller why no torse joins the curves and shows nothing
// itself; the editor's check hands it to the user's tell, which shows it as
// the message window did; a run without a tell keeps silent.
TEST_F(ConnectingTorseTest, TheEditorsCheckTellsWhyNoTorseJoinsTheCurves) {
    struct Row {
        std::string params;
        std::string shown;
    };
    CacheCircle("KREIS1", 1, 3, 24);
    // The 7 parts step t by 10, so the angles are 0, 10, 20, 30, 40, 30, 20, 10: the curve passes
    // over its own points on the way back.
    const std::string back = "2*cos(40-abs(t-40)),2*sin(40-abs(t-40)),0,0,70,7";  // out to 40 degrees and back
    const Row rows[] = {
        {Params(Lower, "cos(t),sin(t),0,0,360,24", "5"),
         "Verbindungstorse.\nc1 und c2 liegen in ein und derselben Ebene.\nNicht sinnvoll."},
        {Params(Lower, "0,2*cos(t),2*sin(t),0,360,24", "5"),
         "Verbindungstorse.\nc1 und c2 haben mindestens 1 Punkt gemeinsam.\nDerzeit nicht zugelassen."},
        {Params("t,0,5,0,4,4", Upper, "5"), TooFewRulingsText()},
        // On a closed c2 the partners may run back too, and the strips would overlap.
        {Params(back, "kreis1", "-5"), "VB:abwickelbare Struktur nicht möglich!"},
    };
    for (const Row& row : rows) {
        ui_.clear();
        model().ProtocolCheckOnly = 1;
        const std::string line = DefLine(row.params);
        // The run is given this row's first line as its start, so lines appended for earlier rows
        // are not run again.
        Texte* first = test::AppendProtocolLines({"VBTORSE rot,1,Projekt", line});
        std::vector<Failure> told;
        RunControl control;
        control.tell = test::Recorder(told);
        EXPECT_FALSE(RunProtocol("txt", 0, {first, model().ProtocolTail}, control)) << line;
        EXPECT_EQ(model().ErrorText, "VBTORSE rot,1,Projekt\n" + line) << line;
        EXPECT_TRUE(ui_.messages().empty()) << line;
        ASSERT_EQ(told.size(), 1u) << line;
        EXPECT_EQ(told[0].text, row.shown) << line;
        EXPECT_EQ(model().CachedCurvesHead, nullptr) << line;
        // The same run without a control has nobody to tell: it fails just the same, and no
        // message appears.
        EXPECT_FALSE(RunProtocol("txt", 0, {first, model().ProtocolTail})) << line;
        EXPECT_TRUE(ui_.messages().empty()) << line;
        EXPECT_FALSE(runState().RunTell) << line;  // the run's tell ends with it
        model().ProtocolCheckOnly = 0;

        // TellAtOnce passes the reason on to the user interface. No message had been recorded up
        // to here, so the one found below comes from this check.
        const ProtocolTextCheck check = CheckProtocolText({"VBTORSE rot,1,Projekt", line}, TellAtOnce);
        EXPECT_FALSE(check.ok) << line;
        ASSERT_EQ(ui_.messages().size(), 1u) << line;
        EXPECT_EQ(ui_.messages()[0].text, row.shown) << line;
        EXPECT_EQ(ui_.messages()[0].anchor, MessageAnchor::MainWindow) << line;
        EXPECT_EQ(ui_.messages()[0].mode, MessageMode::Modal) << line;
        EXPECT_EQ(ui_.messages()[0].y, 100) << line;
    }
    // The rulings that run back over themselves pass with a net of cells.
    ui_.clear();
    // These are the curves of the last row with n = 5 instead of -5, so only the choice of
    // structure decides between refusal and success.
    Texte* first = test::AppendProtocolLines({"VBTORSE rot,1,Projekt", DefLine(Params(back, "kreis1", "5"))});
    EXPECT_TRUE(RunProtocol("txt", 0, {first, model().ProtocolTail})) << model().ErrorText;
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(ConnectingTorseTest, OutsideTheEditorsCheckTheGeneratorRefusesWhatItCannotBuild) {
    struct Row {
        std::string params;
        std::string text;
    };
    const Row rows[] = {
        {Params("t,0,5,0,4,4", Upper, "5"), TooFewRulingsText()},  // a straight c1 has no tangents
        // c2 touches c1 at (1, 0, 0): the first ruling has length 0.
        {Params("cos(t),sin(t),0,0,360,24", "1,sin(t),1-cos(t),0,360,24", "5"),
         "Verbindungstorse.\nc1 und c2 haben mindestens 1 Punkt gemeinsam.\nDerzeit nicht zugelassen."},
    };
    for (const Row& row : rows) {
        // These rows use formulas only and skip the checking pass, so there is no cached curve to
        // start from.
        model().CachedCurveCursor = nullptr;
        // The DEF line itself is accepted here; the refusal must come from the generator.
        ASSERT_TRUE(ProcessDefLine("V", 0, DefLine(row.params), nullptr, nullptr, 1)) << row.params;
        BuiltinShape shape;
        EXPECT_FALSE(MakeConnectingTorse(test::InputFromQuery("VBTORSE"), shape)) << row.params;
        EXPECT_EQ(model().ErrorText, row.text) << row.params;
        EXPECT_FALSE(test::RunProtocolLines({"VBTORSE rot,1,Projekt", DefLine(row.params)})) << row.params;
        // The generator's message stands alone, whereas a refused DEF line has the header line in
        // front of its text.
        EXPECT_EQ(model().ErrorText, row.text) << row.params;
        EXPECT_EQ(model().ObjectCount, 0) << row.params;
        EXPECT_EQ(model().PointCount, 0) << row.params;
    }
}

// ----- whole runs

TEST_F(ConnectingTorseTest, AWholeRunBuildsEachTorseFromItsOwnCurves) {
    CacheCircle("KREIS2", 2, 0, 24);
    CacheCircle("KREIS1", 1, 3, 24);
    CacheCircle("GROSS", 3, 4, 24);
    model().ProtocolCheckOnly = 1;
    // Three torses in one run, two from cached curves and one from formulas, with KREIS2 used
    // twice. Each must get its own pair, or the counts and heights below would not fit.
    ASSERT_TRUE(test::RunProtocolLines({"VBTORSE rot,1,Projekt", DefLine("kreis2,kreis1,2"), "VBTORSE gelb,1,Projekt",
                                        DefLine("kreis2,gross,-(1)"), "VBTORSE blau,1,Projekt",
                                        DefLine(Params(Lower, Upper, "3"))}))
        << model().ErrorText;
    ASSERT_EQ(model().ObjectCount, 3);
    Objektdaten* frustum = model().ObjectListHead;
    Objektdaten* band = frustum->next;
    Objektdaten* third = band->next;
    // Two parts per ruling give three levels of 24 points and 48 cell centres, 120 in all; the
    // faces are 4 * 48 + 2 = 194.
    EXPECT_EQ(frustum->pointCount, 24 * 3 + 24 * 2);
    EXPECT_EQ(frustum->faceCount, 4 * 24 * 2 + 2);
    EXPECT_EQ(frustum->modelled, 1);
    EXPECT_EQ(band->pointCount, 2 * 24);
    EXPECT_EQ(band->faceCount, 2 * 24);
    EXPECT_EQ(band->modelled, 0);
    // The band alone ends on GROSS at height 4, which shows that it did not take over the first
    // torse's upper curve.
    EXPECT_NEAR(band->zMax, 4, 1e-5L);
    EXPECT_EQ(third->faceCount, 4 * 24 * 3 + 2);
    // The open band is left out because it encloses no volume. Dividing the rulings does not
    // change the solid, so both others have the same volume despite n = 2 and n = 3.
    for (Objektdaten* solid : {frustum, third}) {
        const BuiltinShape shape = test::ShapeOfObject(*solid);
        ExpectClosedSolid(shape, "run");
        EXPECT_NEAR(test::ShapeVolume(shape), FrustumVolume(24), 1e-5L);
        // This works on the object itself, so it comes after the shape has been taken and
        // measured.
        OrientFacesOutward(solid);
        EXPECT_TRUE(test::FacePlanesAgreeWithOutwardLoops(*solid));
    }
    // The run must not leave a cursor from which a later one would start reading curves.
    EXPECT_EQ(model().CachedCurveCursor, nullptr);
}

}  // namespace
}  // namespace kiv
