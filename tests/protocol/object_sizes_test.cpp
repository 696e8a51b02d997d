// Sizes foreseen from a definition: they match what the generators build, and
// definitions whose counts overflow or pass what memory and drawing allow are
// refused before any work.

#include "protocol/object_sizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/variables.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/curve_objects.h"
#include "protocol/object_store.h"
#include "protocol/generators/connecting_torse.h"
#include "protocol/generators/conoid.h"
#include "protocol/generators/cylinder_cone.h"
#include "protocol/generators/helical.h"
#include "protocol/generators/plane_figures.h"
#include "protocol/generators/prisms_pyramids.h"
#include "protocol/generators/profile_surface.h"
#include "protocol/generators/revolution.h"
#include "protocol/generators/round_solids.h"
#include "protocol/generators/ruled_net.h"
#include "protocol/generators/torse.h"
#include "protocol/generators/translation_surface.h"
#include "protocol/protocol_run.h"
#include "support/def_lines.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

class ObjectSizesTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
};

GeneratorInput Input(const char* keyword, int n, int m) {
    GeneratorInput input;
    input.keyword = keyword;
    input.n = n;
    input.m = m;
    return input;
}

GeneratorInput TorusInput(int m, Extended W, int n) {
    GeneratorInput input = Input("TORUS", n, m);
    const Extended values[] = {1, static_cast<Extended>(m), 3, W, static_cast<Extended>(n)};
    for (int i = 0; i < 5; ++i) input.defValues[i] = values[i];
    return input;
}

Extended EdgeUses(const BuiltinShape& shape) {
    Extended uses = 0;
    for (const BuiltinFace& f : shape.faces) uses += static_cast<Extended>(f.edges.size());
    return uses;
}

TEST_F(ObjectSizesTest, ForeseenCountsAreThoseBuilt) {
    struct Case {
        const char* name;
        GeneratorFunction make;
        GeneratorInput input;
        ObjectCounts counts;
    };
    const std::vector<Case> cases = {
        {"KUGEL16", MakeSphere, Input("KUGEL", 9, 16), SphereCounts(9, 16)},
        {"KUGEL", MakeSphere, Input("KUGEL", 21, 40), SphereCounts(21, 40)},
        {"HKU8G1", MakeDome, Input("HKUG1", 8, 1), DomeCounts(8, true)},
        {"HKUG0", MakeDome, Input("HKUG0", 40, 0), DomeCounts(40, false)},
        {"PARA12G1", MakeDome, Input("PARA1", 12, 1), DomeCounts(12, true)},
        {"TORUS closed", MakeTorus, TorusInput(8, 360, 8), TorusCounts(8, 8, true)},
        {"TORUS piece", MakeTorus, TorusInput(12, 180, 1), TorusCounts(12, 1, false)},
        {"TORUS 90", MakeTorus, TorusInput(8, 90, 3), TorusCounts(8, 3, false)},
        {"PR5G0", MakePrism, Input("PR", 5, 0), PrismCounts(5, 0)},
        {"PR7G2", MakePrism, Input("PR", 7, 2), PrismCounts(7, 2)},
        {"PY6G0", MakePyramid, Input("PY", 6, 0), PyramidCounts(6, 0)},
        {"PY9G1", MakePyramid, Input("PY", 9, 1), PyramidCounts(9, 1)},
        {"POLY7", MakeRegularPolygon, Input("POLY", 7, 0), PolygonCounts(7)},
    };
    for (const Case& c : cases) {
        BuiltinShape shape;
        ASSERT_TRUE(c.make(c.input, shape)) << c.name;
        EXPECT_EQ(static_cast<Extended>(shape.points.size()), c.counts.points) << c.name;
        EXPECT_EQ(static_cast<Extended>(shape.edges.size()), c.counts.edges) << c.name;
        EXPECT_EQ(static_cast<Extended>(shape.faces.size()), c.counts.faces) << c.name;
        EXPECT_EQ(EdgeUses(shape), c.counts.edgeUses) << c.name;
    }
}

TEST_F(ObjectSizesTest, CountsBeyondTheLimitOrNoNumberDoNotFit) {
    EXPECT_TRUE(CountsFit(SphereCounts(21, 40)));
    EXPECT_TRUE(CountsFit(ChainCounts(MaxObjectRecords - 1)));
    EXPECT_FALSE(CountsFit(ChainCounts(MaxObjectRecords)));
    EXPECT_FALSE(CountsFit(PolygonCounts(2147483647.0L)));
    EXPECT_FALSE(CountsFit(TorusCounts(8, 2147483647.0L, true)));
    EXPECT_FALSE(CountsFit(ObjectCounts{NAN, 0, 0, 0}));
    EXPECT_FALSE(CountsFit(ObjectCounts{-1, 0, 0, 0}));
}

// Records that a refused definition may make: those of its lines and of the
// curves it reads, some thousands at most. The object's own would pass the
// limit, twenty times as many.
constexpr uint64_t RecordsOfARefusal = static_cast<uint64_t>(MaxObjectRecords / 20);

// Each of these would overflow a count or build for minutes; the refusal comes
// from the definition alone.
TEST_F(ObjectSizesTest, HugeDefinitionsAreRefusedAtOnce) {
    Tvarliste a;
    a.Name = "a";
    a.ValueText = "40000000";
    a.Value = a.End = 40000000;
    variables().UserVariableList.push_back(a);
    const std::vector<std::vector<std::string>> cases = {
        {"TORUS rot,1,Projekt", "  DEF(0.5,8,2,360,2147483647)"},
        {"TORUS rot,1,Projekt", "  DEF(0.5,8,2,360,10000000)"},
        {"TORUS rot,1,Projekt", "  DEF(0.5,8,2,90,1000000000000000)"},
        {"PR2147483647G2 rot,1,Projekt"},
        {"PR10000000G2 rot,1,Projekt"},
        {"PY2147483647G1 rot,1,Projekt"},
        {"KUGEL10000000 rot,1,Projekt"},
        {"KUGEL40000 rot,1,Projekt"},
        {"KUGELa rot,1,Projekt"},
        {"HKU10000000G1 rot,1,Projekt"},
        {"PARA10000000G0 rot,1,Projekt"},
        {"POLY2147483647 rot,1,Projekt"},
        {"KURVE rot,1,Projekt", "  DEF(t,t*t,0,0,1,10000000)"},
        {"FLAECHE rot,1,Projekt", "  DEF(x*y,-1,1,20000,-1,1,20000,0)"},
        {"FLAECHEUV rot,1,Projekt", "  DEF(u,v,u*v,-1,1,3,-1,1,2000000000)"},
    };
    for (const std::vector<std::string>& lines : cases) {
        model().ErrorText.clear();
        const uint64_t before = RecordsMade();
        EXPECT_FALSE(test::RunProtocolLines(lines)) << lines.front();
        EXPECT_NE(model().ErrorText.find(MessageText(TooLargeMessage)), std::string::npos)
            << lines.front() << ": " << model().ErrorText;
        EXPECT_LT(RecordsMade() - before, RecordsOfARefusal) << lines.front();
        EXPECT_EQ(model().ObjectListHead, nullptr) << lines.front();
    }
}

// What a refusal says below the message: the kind of record that passes its
// limit furthest, how many were asked for and the most that fits.
TEST_F(ObjectSizesTest, TheRefusalSaysWhatWasTooLargeInBothLanguages) {
    EXPECT_TRUE(CountsFit(ObjectCounts{MaxObjectRecords, 0, 0, 0}));
    const ObjectCounts onePointTooMany{MaxObjectRecords + 1, 0, 0, 0};
    EXPECT_EQ(TooLargeText(onePointTooMany), MessageText(188) + "\n1000001 points asked for, at most 1000000 fit.");
    prefs().CurrentLanguage = 1;
    EXPECT_EQ(TooLargeText(onePointTooMany), MessageText(188) + "\n1000001 Punkte verlangt, höchstens 1000000 passen.");
    prefs().CurrentLanguage = 0;
    // Edges of faces may be four times as many as the other records.
    EXPECT_EQ(TooLargeText({10, 10, 10, 3 * MaxObjectRecords * 2}),
              MessageText(188) + "\n6000000 edges of faces asked for, at most 4000000 fit.");
    EXPECT_EQ(TooLargeText({8000000, 12000000, 0, 0}),
              MessageText(188) + "\n12000000 edges asked for, at most 1000000 fit.");
    // A count that is no number says nothing more than the message.
    EXPECT_EQ(TooLargeText({NAN, 0, 0, 0}), MessageText(188));
    model().ErrorText.clear();
    EXPECT_FALSE(CountsFitOrRefuse(onePointTooMany));
    EXPECT_EQ(model().ErrorText, TooLargeText(onePointTooMany));
}

// Every generator whose size a DEF line or a curve chooses counts its records
// before it reads a curve or makes a point: an oversized count is refused at
// once, saying how many of which records it asked for. The counts in the
// comments come from the layout of each kind.
TEST_F(ObjectSizesTest, EveryGeneratorRefusesAnOversizedCountAtOnce) {
    test::CacheCurve("BAUCH", {"1 0 2", "2 0 1", "1 0 0"});
    test::CacheCurve("STAB", {"1 0 0", "2 0 0"});
    // Two open curves of 3000 points: along x, and along y above it.
    std::vector<std::string> alongX, alongY;
    for (int i = 0; i < 3000; ++i) {
        alongX.push_back(std::to_string(i) + " 0 0");
        alongY.push_back("0 " + std::to_string(i) + " 1");
    }
    test::CacheCurve("LANGX", alongX);
    test::CacheCurve("LANGY", alongY);
    struct Case {
        std::vector<std::string> lines;
        std::string asked;  // the line below the message
    };
    const std::vector<Case> cases = {
        // 25 meridian points on rings of 300001: 25 rings and 24 rows of meridian edges.
        {{"DREHFLAECHE rot,1,Projekt", "  DEF(1+0.4*sin(120*t),0,t,0,3,24,300001)"}, "14700049 edges"},
        {{"DREHFLAECHE rot,1,Projekt", "  DEF(bauch,2000000)"}, "10000000 edges"},
        // A meridian of three million steps is refused before it is sampled.
        {{"DREHFLAECHE rot,1,Projekt", "  DEF(1,0,t,0,3000000,3000000,3)"}, "18000003 edges"},
        // 5 profile points, 4 segments, in 300001 steps: 300002·4 + 5·300001 + 4·4·300001.
        {{"SCHRAUBFLAECHE rot,1,Projekt", "  DEF(5*cos(t),5*sin(t),0,0,360,4,12,100,300001,100)"}, "7500029 edges"},
        {{"SCHRAUBFLAECHE rot,1,Projekt", "  DEF(stab,2,360,3000000)"}, "21000001 edges"},
        // 25 rings of 300001 and 24 segments with their diagonals: (25 + 2 · 24) · 300001.
        {{"PROFILFLAECHE rot,1,Projekt", "  DEF(cos(t),sin(t),0,0,360,24,0.25,0.25,300001)"}, "21900073 edges"},
        // 5 generators, 4 cells a level, in 300001 parts: 300002·4 + 300001·5 + 4·300001·4.
        {{"KONOID rot,1,Projekt",
          "  DEF(-1+ 2.0*t,-1,0.5 -1.0*t,0,1,4,-1+ 2.0*t,1,-0.5+ 1.0*t,0,1,4, 1.0, 0.0, 0.0,300001)"},
         "7500029 edges"},
        {{"VBTORSE rot,1,Projekt", "  DEF(cos(t),sin(t),0,0,360,24,2*cos(t),2*sin(t),1,0,360,24,300001)"},
         "43500169 edges"},
        // 3001 rows of 3001 points: 2 · 3000 · 3001.
        {{"RASTER rot,1,Projekt", "  DEF(3000,3000,1,1)"}, "18006000 edges"},
        {{"SCHIEBFLAECHE rot,1,Projekt",
          "  DEF(5,t,2+t*t/4,-3,3,3000,8*cos(t),8*sin(t),t*3.14159/60,30,120,3000)"},
         "18006000 edges"},
        // 2999 tangents in the fine form: 3 · 2999².
        {{"TORSE rot,1,Projekt", "  DEF(5*cos(t),5*sin(t),t/20,0,18900,3000)"}, "26982003 edges"},
        // A directrix of 3000001 points, its copy and the generators.
        {{"ZYLINDERFLAECHE rot,1,Projekt", "  DEF(t,0,0,0,3000000,3000000,0,0,1)"}, "9000001 edges"},
        {{"KEGELFLAECHE rot,1,Projekt", "  DEF(t,0,0,0,3000000,3000000,0,0,1,50)"}, "9000001 edges"},
        {{"FLAECHEUV rot,1,Projekt", "  DEF(u,v,u*v,-1,1,3000,-1,1,3000)"}, "54006000 edges"},
        // The graph's walls and floor, which its last field may ask for.
        {{"FLAECHE rot,1,Projekt", "  DEF(x*y,-1,1,3000,-1,1,3000,0)"}, "54006008 edges"},
        {{"KURVE rot,1,Projekt", "  DEF(t,0,0,0,30000000,30000000)"}, "30000001 points"},
        {{"TORUS rot,1,Projekt", "  DEF(0.5,8,2,360,1000000)"}, "16000000 edges"},
        {{"KUGEL40000 rot,1,Projekt"}, "1599960000 edges"},
        {{"PR3000000G2 rot,1,Projekt"}, "9000000 edges"},
        {{"POLY5000000 rot,1,Projekt"}, "5000000 points"},
        // Curves of three million steps, refused before they are sampled.
        {{"SCHRAUBFLAECHE rot,1,Projekt", "  DEF(t,0,0,0,3000000,3000000,12,100,2,100)"}, "39000002 edges"},
        {{"PROFILFLAECHE rot,1,Projekt", "  DEF(t,0,0,0,3000000,3000000,0.25,0.25,3)"}, "27000003 edges"},
        {{"KONOID rot,1,Projekt", "  DEF(t,-1,0,0,3000000,3000000,-1+2*t,1,-0.5+t,0,1,4,1,0,0,1)"}, "21000001 edges"},
        {{"VBTORSE rot,1,Projekt", "  DEF(t,0,0,0,3000000,3000000,cos(t),sin(t),1,0,360,24,1)"}, "21000001 edges"},
        // Open curve objects: 2999 · 3000 + 3000 · 2999 edges; 3000 generators in 2000
        // parts, 2001 · 2999 + 2000 · 3000 + 4 · 2000 · 2999.
        {{"SCHIEBFLAECHE rot,1,Projekt", "  DEF(langx,langy)"}, "17994000 edges"},
        {{"KONOID rot,1,Projekt", "  DEF(langx,langy,1,0,0,2000)"}, "35992999 edges"},
        // Even behind a path of two points the profile makes 3 · 3000000 edges.
        {{"SCHIEBFLAECHE rot,1,Projekt", "  DEF(t,0,0,0,3000000,3000000,0,t,1,0,1,1)"}, "9000000 edges"},
    };
    for (const Case& c : cases) {
        model().ErrorText.clear();
        const uint64_t before = RecordsMade();
        EXPECT_FALSE(test::RunProtocolLines(c.lines)) << c.lines.front();
        const std::string& text = model().ErrorText;
        EXPECT_NE(text.find(MessageText(TooLargeMessage) + "\n" + c.asked + " asked for, at most "),
                  std::string::npos)
            << c.lines.front() << ": " << text;
        EXPECT_LT(RecordsMade() - before, RecordsOfARefusal) << c.lines.front();
        EXPECT_EQ(model().ObjectListHead, nullptr) << c.lines.front();
    }
}

// Each limit bites at its count: one record beyond it is refused at once,
// saying so, and a smaller object of the kind builds.
TEST_F(ObjectSizesTest, EachLimitRefusesTheRecordBeyondItAndBuildsBelowIt) {
    const struct {
        std::vector<std::string> refused;
        std::string asked;
        std::vector<std::string> built;
    } cases[] = {
        {{"POLY1000001 rot,1,Projekt"}, "1000001 points asked for, at most 1000000 fit.", {"POLY2000 rot,1,Projekt"}},
        // 25 meridian points on 20409 rings: 49 · 20409 edges.
        {{"DREHFLAECHE rot,1,Projekt", "  DEF(1+0.4*sin(120*t),0,t,0,3,24,20409)"},
         "1000041 edges asked for, at most 1000000 fit.",
         {"DREHFLAECHE rot,1,Projekt", "  DEF(1+0.4*sin(120*t),0,t,0,3,24,600)"}},
        // 25 path points, rings of 13699: 73 · 13699 edges.
        {{"PROFILFLAECHE rot,1,Projekt", "  DEF(cos(t),sin(t),0,0,360,24,0.25,0.25,13699)"},
         "1000027 edges asked for, at most 1000000 fit.",
         {"PROFILFLAECHE rot,1,Projekt", "  DEF(cos(t),sin(t),0,0,360,24,0.25,0.25,300)"}},
        // 8 meridian points on 62501 rings: 2 · 8 · 62501.
        {{"TORUS rot,1,Projekt", "  DEF(0.5,8,2,360,62501)"}, "1000016 edges asked for, at most 1000000 fit.",
         {"TORUS rot,1,Projekt", "  DEF(0.5,8,2,360,100)"}},
    };
    for (const auto& c : cases) {
        model().ErrorText.clear();
        const uint64_t before = RecordsMade();
        EXPECT_FALSE(test::RunProtocolLines(c.refused)) << c.refused.front();
        EXPECT_LT(RecordsMade() - before, RecordsOfARefusal) << c.refused.front();
        // The DEF line's check may add the line with its caret below.
        const std::string said = MessageText(TooLargeMessage) + "\n" + c.asked;
        EXPECT_EQ(model().ErrorText.substr(0, said.size()), said) << c.refused.front();
        EXPECT_EQ(model().ObjectListHead, nullptr);
        ClearModel();
        EXPECT_TRUE(test::RunProtocolLines(c.built)) << c.built.front() << ": " << model().ErrorText;
        EXPECT_NE(model().ObjectListHead, nullptr);
        ClearModel();
    }
}

// The checking pass keeps one curve record for each surface over a curve
// object; a surface refused for its size still takes its own, so that the next
// surface finds the record of its line.
TEST_F(ObjectSizesTest, ASurfaceRefusedBeforeItsCurveStillTakesItsRecord) {
    test::CacheCurve("BAUCH", {"1 0 2", "2 0 1", "1 0 0"});
    Texte* first = test::AppendProtocolLines({"DREHFLAECHE rot,1,Projekt", "  DEF(bauch,2000000)",
                                              "DREHFLAECHE rot,1,Projekt", "  DEF(bauch,6)"});
    ASSERT_TRUE(RunProtocol("kvp", 0, {first, model().ProtocolTail})) << model().ErrorText;
    ModelState& m = model();
    ASSERT_NE(m.CachedCurvesHead, nullptr);
    ASSERT_NE(m.CachedCurvesHead->next, nullptr);
    m.CachedCurveCursor = m.CachedCurvesHead;
    GeneratorInput input;
    input.keyword = "DREHFLAECHE";
    input.defText = "bauch";
    input.m = 2000000;
    BuiltinShape shape;
    EXPECT_FALSE(MakeSurfaceOfRevolution(input, shape));
    EXPECT_EQ(m.ErrorText, MessageText(188) + "\n10000000 edges asked for, at most 1000000 fit.");
    EXPECT_TRUE(shape.points.empty());
    EXPECT_EQ(NextCachedCurve(), m.CachedCurvesHead->next);
}

// The counts foreseen from a DEF line before any curve is read are those the
// object is built with. Where only the curve tells, they are those of its
// largest choice: a formula curve whose ends meet loses a point, an apex on the
// axis, end faces of a plane closed curve, parallel generators or an axial
// profile; `over` is what that choice adds beyond the object built.
TEST_F(ObjectSizesTest, ForeseenCountsEqualTheBuiltOnes) {
    test::CacheCurve("BAUCH", {"1 0 2", "2 0 1", "1 0 0"});
    test::CacheCurve("STAB", {"1 0 0", "2 0 0"});
    test::CacheCurve("RING", {"2 0 0", "0 2 0", "-2 0 0", "0 -2 0"}, true);
    test::CacheCurve("QUADRAT", {"2 0 1", "3 0 1", "3 0 2", "2 0 2"}, true);
    const CurveClosing either = CurveClosing::Either, open = CurveClosing::Open, closed = CurveClosing::Closed;
    struct Case {
        const char* keyword;
        const char* letter;
        std::string params;
        ObjectCounts foreseen;
        ObjectCounts over{};
    };
    const std::vector<Case> cases = {
        // A formula curve whose ends meet loses its last point.
        {"KURVE", "K", "t,t*t,0,0,1,10", ChainCounts(10)},
        {"KURVE", "K", "cos(t),sin(t),0,0,360,12", ChainCounts(12), {1, 0, 0, 0}},
        {"FLAECHE", "F", "x*y,-1,1,6,-1,1,4,0", TriangulatedGridCounts(7, 5, false)},
        {"FLAECHE", "F", "x*y+2,-1,1,6,-1,1,4,1", TriangulatedGridCounts(7, 5, true)},
        {"FLAECHEUV", "F", "u,v,u*v,-1,1,3,-1,1,5", TriangulatedGridCounts(4, 6, false)},
        // Surfaces of revolution: open, to an apex, closed, of curve objects.
        {"DREHFLAECHE", "D", "2+sin(t),0,t/60,0,360,24,12", RevolutionCountsAtMost(25, either, 12)},
        {"DREHFLAECHE", "D", "2+sin(t),0,t/60,0,360,24,-12", RevolutionCountsAtMost(25, either, -12)},
        {"DREHFLAECHE", "D", "0,2.5*rad(t),5*cos(t),0,180,40,40",
         RevolutionCountsAtMost(41, either, 40), {39, 40, 1, 80}},
        {"DREHFLAECHE", "D", "3+cos(t),0,sin(t),0,360,24,12", RevolutionCountsAtMost(25, either, 12), {12, 12, 2, 24}},
        {"DREHFLAECHE", "D", "bauch,6", RevolutionCountsAtMost(3, open, 6)},
        {"DREHFLAECHE", "D", "quadrat,6", RevolutionCountsAtMost(4, closed, 6)},
        // Helical surfaces: closed plane profiles, to an apex, open, axial, a curve object.
        {"SCHRAUBFLAECHE", "B", "5*cos(t),5*sin(t),0,0,360,4,12,100,24,100",
         HelicalCountsAtMost(5, either, 24, false), {25, 24, 0, 0}},
        {"SCHRAUBFLAECHE", "B", "3+cos(t),0,sin(t),0,360,4,4.5,540,36",
         HelicalCountsAtMost(5, either, 36, false), {37, 36, 0, 0}},
        {"SCHRAUBFLAECHE", "B", "3+cos(t),0,sin(t),0,360,4,4.5,540,36,0",
         HelicalCountsAtMost(5, either, 36, true), {36, 36, 0, 0}},
        {"SCHRAUBFLAECHE", "B", "1+t,0,0,0,1,1,2,360,4", HelicalCountsAtMost(2, either, 4, false)},
        {"SCHRAUBFLAECHE", "B", "1,0,t,0,2,2,3,360,8", HelicalCountsAtMost(3, either, 8, false), {25, 81, 58, 164}},
        {"SCHRAUBFLAECHE", "B", "stab,2,360,6", HelicalCountsAtMost(2, open, 6, false)},
        {"SCHRAUBFLAECHE", "B", "quadrat,2,360,6", HelicalCountsAtMost(4, closed, 6, false)},
        // Profile surfaces: a closed path, an open one to an apex and with end faces, a curve object.
        {"PROFILFLAECHE", "L", "cos(t),sin(t),0,0,360,24,0.25,0.25,8",
         ProfileSurfaceCountsAtMost(25, either, 8), {8, 8, 2, 16}},
        {"PROFILFLAECHE", "L", "5*cos(t),5*sin(t),t/90*10,0,180,40,1,0,20",
         ProfileSurfaceCountsAtMost(41, either, 20), {19, 40, 21, 80}},
        {"PROFILFLAECHE", "L", "t,0,t*t/4,0,4,8,1,0.5,6", ProfileSurfaceCountsAtMost(9, either, 6)},
        {"PROFILFLAECHE", "L", "ring,0.5,0.5,6", ProfileSurfaceCountsAtMost(4, closed, 6)},
        // Cylinder and cone surfaces: open, to an apex, closed plane.
        {"ZYLINDERFLAECHE", "Z", "0,t,2+t*t/4,-4,4,40,10,0,0",
         CylinderConeCountsAtMost(41, either, false), {0, 0, 2, 80}},
        {"KEGELFLAECHE", "E", "0,t,2+t*t/4,-4,4,40,10,0,0,100",
         CylinderConeCountsAtMost(41, either, true), {0, 0, 1, 40}},
        {"KEGELFLAECHE", "E", "cos(t),sin(t),0,0,360,24,0,0,3,50",
         CylinderConeCountsAtMost(25, either, false), {2, 1, 0, 0}},
        {"ZYLINDERFLAECHE", "Z", "ring,0,0,3", CylinderConeCountsAtMost(4, closed, false)},
        // Conoids: a net, its edges alone, parallel generators.
        {"KONOID", "O", "-1+ 2.0*t,-1,0.5 -1.0*t,0,1,4,-1+ 2.0*t,1,-0.5+ 1.0*t,0,1,4, 1.0, 0.0, 0.0,4",
         ConoidCountsAtMost(5, either, 4)},
        {"KONOID", "O", "-1+ 2.0*t,-1,0.5 -1.0*t,0,1,4,-1+ 2.0*t,1,-0.5+ 1.0*t,0,1,4, 1.0, 0.0, 0.0,-4",
         ConoidCountsAtMost(5, either, -4)},
        {"KONOID", "O", "t,-1,0,0,1,4,t,1,0,0,1,4,1,0,0,2", ConoidCountsAtMost(5, either, 2), {13, 41, 28, 80}},
        // Connecting torses: a closed net, the developable strips at any n, an open net.
        {"VBTORSE", "V", "2*cos(t),2*sin(t),0,0,360,24,cos(t),sin(t),3,0,360,40,3",
         ConnectingTorseCountsAtMost(25, either, 3), {4, 3, 0, 0}},
        {"VBTORSE", "V", "2*cos(t),2*sin(t),0,0,360,24,cos(t),sin(t),3,0,360,40,-(5)",
         ConnectingTorseCountsAtMost(25, either, -5), {2, 1, 0, 0}},
        {"VBTORSE", "V", "2*cos(t),2*sin(t),0,0,360,24,cos(t),sin(t),3,0,360,40,-(30000)",
         ConnectingTorseCountsAtMost(25, either, -30000), {2, 1, 0, 0}},
        {"VBTORSE", "V", "2*cos(t),2*sin(t),0,0,180,12,cos(t),sin(t),3,0,180,20,2",
         ConnectingTorseCountsAtMost(13, either, 2), {0, 0, 2, 24}},
        {"TORSE", "U", "5*cos(t),5*sin(t),t/18,0,180,20", TorseCounts(20)},
        {"TORSE", "U", "5*cos(t),5*sin(t),t/18,0,180,-20", TorseCounts(-20)},
        // Translation surfaces: open, closed plane, to a point.
        {"SCHIEBFLAECHE", "C", "5,t,2+t*t/4,-3,3,32,8*cos(t),8*sin(t),t*3.14159/60,30,120,32",
         TranslationCountsAtMost(33, either, 33, false), {0, 0, 2, 64}},
        {"SCHIEBFLAECHE", "C", "cos(t),sin(t),0,0,360,12,0,t,t,0,2,4",
         TranslationCountsAtMost(13, either, 5, false), {5, 4, 0, 0}},
        {"SCHIEBFLAECHE", "C", "t,0,0,0,2,4,0,t,t,0,2,4,0", TranslationCountsAtMost(5, either, 5, true), {0, 0, 1, 4}},
    };
    for (const Case& c : cases) {
        test::RunDefLineBothPasses(c.letter, c.params);
        BuiltinShape shape;
        ASSERT_TRUE(FindGenerator(c.keyword)->make(test::InputFromQuery(c.keyword), shape))
            << c.params << ": " << model().ErrorText;
        FreeProfileLists();
        const ObjectCounts& f = c.foreseen;
        EXPECT_EQ(f.points - Extended(shape.points.size()), c.over.points) << c.params;
        EXPECT_EQ(f.edges - Extended(shape.edges.size()), c.over.edges) << c.params;
        EXPECT_EQ(f.faces - Extended(shape.faces.size()), c.over.faces) << c.params;
        EXPECT_EQ(f.edgeUses - EdgeUses(shape), c.over.edgeUses) << c.params;
    }
}

// The refusal before a curve is read comes from the DEF line alone: the fewest
// records a translation surface makes with a curve of so many points.
TEST_F(ObjectSizesTest, TheFewestRecordsOfATranslationSurfaceAreMade) {
    ASSERT_TRUE(test::RunProtocolLines(
        {"SCHIEBFLAECHE grau,1,Projekt", "  DEF(5,t,2+t*t/4,-3,3,32,8*cos(t),8*sin(t),t*3.14159/60,30,120,32)"}));
    const Objektdaten* o = model().ObjectListTail;
    ASSERT_NE(o, nullptr);
    const ObjectCounts fewest = TranslationCountsAtLeast(33);
    EXPECT_GE(o->pointCount, fewest.points);
    EXPECT_GE(o->edgeCount, fewest.edges);
    EXPECT_GE(o->faceCount, fewest.faces);
}

}  // namespace
}  // namespace kiv
