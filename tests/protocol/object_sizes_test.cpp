// Sizes foreseen from a definition: they match what the generators build, and
// definitions whose counts overflow or pass what memory and drawing allow are
// refused before any work.

#include "protocol/object_sizes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/variables.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/generators/plane_figures.h"
#include "protocol/generators/prisms_pyramids.h"
#include "protocol/generators/round_solids.h"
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
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_FALSE(test::RunProtocolLines(lines)) << lines.front();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        EXPECT_NE(model().ErrorText.find(MessageText(TooLargeMessage)), std::string::npos)
            << lines.front() << ": " << model().ErrorText;
        // The work itself takes minutes; a refusal is a matter of milliseconds.
        EXPECT_LT(seconds, 2.0) << lines.front();
        EXPECT_EQ(model().ObjectListHead, nullptr) << lines.front();
    }
}

}  // namespace
}  // namespace kiv
