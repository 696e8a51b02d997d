/*
 * Checks how the names of built-in objects are read: which names count as built in, what type
 * number, normalised name, builder keyword and sizes they give, and which generator a keyword
 * leads to. A name goes through BuiltinObjectType or ParseBuiltinName, and only the keyword that
 * the parser returns is handed to FindGenerator. Variables, preferences and the normalised name
 * are shared state reached through accessor functions, so a test has to set them before the call
 * and read the normalised name right after it. The last tests cover two numeric helpers, snapping
 * to unit values and placing a profile point on a helix.
 */
#include "protocol/builtin_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/preferences.h"
#include "core/variables.h"
#include "protocol/builtin_names.h"
#include "protocol/catalogue_query.h"
#include "protocol/generators/table_solids.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class BuiltinCatalogueTest : public test::ModelTest {
protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        // The variable list lies outside the fixture and is reached through variables(), so it is
        // reset at both ends of a test.
        InitialiseVariables();
    }
    void TearDown() override {
        InitialiseVariables();
        test::ModelTest::TearDown();
    }
    // Puts a variable straight into the user list, bypassing the parsing of a definition. Name,
    // text and value are independent arguments, so the caller must keep valueText and value in
    // agreement. End is set equal to value, which gives a range variable the same number at its
    // end.
    static void AddVariable(const char* name, const char* valueText, Extended value, bool range = false) {
        Tvarliste v;
        v.Name = name;
        v.ValueText = valueText;
        v.Value = value;
        v.End = value;
        v.RangeFlag = range ? 1 : 0;
        if (range) v.Step = 1;
        variables().UserVariableList.push_back(v);
    }
};

TEST_F(BuiltinCatalogueTest, KeywordTableGivesTypeNumbers) {
    // A set drops duplicates, so equal sizes prove that no keyword occurs twice in the table.
    std::set<std::string_view> distinct(BuiltinKeywords.begin(), BuiltinKeywords.end());
    EXPECT_EQ(distinct.size(), BuiltinKeywords.size());
    const std::pair<const char*, int32_t> cases[] = {
        {"KA", 1},      {"ew", 3},        {"W", 9},          {"POLY6", 15},     {"STUFE", 21},
        {"WALMY", 23},  {"PR6G2", 30},    {"PY6G1", 31},     {"DZ0", 32},       {"DK1", 36},
        {"HKUG0", 37},  {"KUGEL", 41},    {"Hexaeder", 45},  {"TORUS", 49},     {"PXY0", 56},
        {"SEKTOR", 63}, {"PUNKT", 69},    {"TEXT", 70},      {"VBTORSE", 73},
    };
    for (const auto& [name, type] : cases) {
        EXPECT_EQ(BuiltinObjectType(name), type) << name;
        // A fixed keyword leaves the normalised name empty; only names that carry sizes fill it,
        // as the next test shows.
        EXPECT_EQ(builtinNames().NormalisedBuiltinName, "") << name;
    }
}

TEST_F(BuiltinCatalogueTest, ParametricNamesAreBuiltInAndNormalised) {
    // Normalising raises letters to upper case and drops leading zeros, so para008g1 becomes
    // PARA8G1. DZ and DK are built in although they carry no number, and their normalised name
    // stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"PR5G1", "PR5G1"},   {"pr05g0", "PR5G0"},   {"PY12G0", "PY12G0"}, {"POLY7", "POLY7"},
        {"KUGEL16", "KUGEL16"}, {"HKU16G1", "HKU16G1"}, {"PARA8G0", "PARA8G0"}, {"para008g1", "PARA8G1"},
        {"DZ", ""},           {"DK", ""},
    };
    for (const auto& [name, normalised] : cases) {
        EXPECT_GT(BuiltinObjectType(name), 0) << name;
        EXPECT_EQ(builtinNames().NormalisedBuiltinName, normalised) << name;
    }
}

TEST_F(BuiltinCatalogueTest, NamesOutsideTheRangesAreNotBuiltIn) {
    // The rows sit just outside what is accepted: too few corners (PR2G2, POLY2), a suffix out of
    // range (PR5G3, DZ3), a missing part (PRG2, PR5G), a fraction or a sign (PR5.5G1, DZ-1). The
    // leading blank in " EW" also counts, since this lookup does not trim.
    for (const char* name : {"TEIL", "", "PR2G2", "PR5G3", "PY5G2", "PR5", "PRG2", "PR5G", "PR5.5G1", "DZ3",
                             "DK2", "DZ-1", "KUGEL10", "KUGEL4", "KUGEL0", "HKUG16G1", "HKU12G2", "HKU10G1",
                             "HKU4G0", "PARA16", "POLY", "POLY2", "POLYX", " EW", "HKUX"}) {
        EXPECT_EQ(BuiltinObjectType(name), 0) << name;
        EXPECT_EQ(builtinNames().NormalisedBuiltinName, "") << name;
    }
}

TEST_F(BuiltinCatalogueTest, BuilderKeywordAndSizes) {
    struct Case {
        const char* name;
        const char* keyword;
        int32_t n, m;
    };
    // DZ and DK are read as a prism and a pyramid with n = -40. Both sphere rows fit n = m / 2 +
    // 1: 16 gives 9 and 40 gives 21. HKUG16G1 is not a built-in name, yet the parser still returns
    // it whole as the keyword with the sizes 40 and 0, so a parsed result alone does not prove
    // that a name is built in.
    const Case cases[] = {
        {"PR6G2", "PR", 6, 2},      {"py7g1", "PY", 7, 1},        {"DZ", "PR", -40, 2},
        {"DZ0", "PR", -40, 0},      {"DK", "PY", -40, 1},         {"DK0", "PY", -40, 0},
        {"POLY6", "POLY", 6, 0},    {"POLY7", "POLY", 7, 0},      {"KUGEL", "KUGEL", 21, 40},
        {"KUGEL16", "KUGEL", 9, 16}, {"HKU16G1", "HKUG1", 16, 1}, {"PARA8G0", "PARA0", 8, 0},
        {"HKUG0", "HKUG0", 40, 0},  {"HKUG16G1", "HKUG16G1", 40, 0}, {"EW", "EW", 40, 0},
        {" torus ", "TORUS", 40, 0},
    };
    for (const Case& c : cases) {
        const ParsedBuiltinName parsed = ParseBuiltinName(c.name);
        EXPECT_EQ(parsed.keyword, c.keyword) << c.name;
        EXPECT_EQ(parsed.n, c.n) << c.name;
        EXPECT_EQ(parsed.m, c.m) << c.name;
    }
}

TEST_F(BuiltinCatalogueTest, EveryKeywordLeadsToAGenerator) {
    for (std::string_view keyword : BuiltinKeywords) {
        const std::string name(keyword);
        // The lookup takes the parsed keyword, not the table entry, because several entries share
        // a builder: DZ0 is found under PR and POLY6 under POLY.
        EXPECT_NE(FindGenerator(ParseBuiltinName(name).keyword), nullptr) << name;
    }
    for (const char* keyword : {"PR", "PY", "POLY", "HEXAEDER", "SEGMENT", "HYPERBEL", "KUGEL"})
        EXPECT_NE(FindGenerator(keyword), nullptr) << keyword;
    // Names that still contain their sizes are unknown to the lookup, and so is lower-case ew:
    // splitting and upper-casing must be done before.
    for (const char* keyword : {"PR6G2", "POLY6", "DZ0", "ew", "", "KUGEL16"})
        EXPECT_EQ(FindGenerator(keyword), nullptr) << keyword;
}

TEST_F(BuiltinCatalogueTest, VariablesStandForNumbers) {
    AddVariable("a", "5", 5);
    AddVariable("half", "2.5", 2.5L);
    AddVariable("sixteen", "16", 16);
    AddVariable("r", "3", 3, true);  // a range variable stands for its end, 3
    // The letter between PR and G2 is replaced by the variable's value, and the normalised name
    // holds the number, so PRaG2 becomes PR5G2.
    EXPECT_GT(BuiltinObjectType("PRaG2"), 0);
    EXPECT_EQ(builtinNames().NormalisedBuiltinName, "PR5G2");
    const ParsedBuiltinName prism = ParseBuiltinName("PRaG2");
    EXPECT_EQ(prism.keyword, "PR");
    EXPECT_EQ(prism.n, 5);
    EXPECT_EQ(prism.m, 2);

    // A variable must hold a whole number: with half = 2.5 neither a prism nor a polygon results.
    EXPECT_EQ(BuiltinObjectType("PRhalfG2"), 0);
    EXPECT_EQ(BuiltinObjectType("POLYhalf"), 0);
    EXPECT_EQ(BuiltinObjectType("PRbG2"), 0);  // no variable b

    EXPECT_GT(BuiltinObjectType("KUGELsixteen"), 0);
    EXPECT_EQ(builtinNames().NormalisedBuiltinName, "KUGEL16");
    EXPECT_GT(BuiltinObjectType("POLYr"), 0);
    EXPECT_EQ(builtinNames().NormalisedBuiltinName, "POLY3");
}

TEST_F(BuiltinCatalogueTest, FailedParseLeavesSizesAlone) {
    // The start values are ones that no parser would produce here, so a write to kind, n or m
    // shows up.
    std::string kind = "X";
    int32_t n = 77;
    int32_t m = 88;
    bool recognised = true;
    ParsePrismPyramidName("PR2G2", kind, n, recognised, m);
    EXPECT_EQ(kind, "");
    EXPECT_FALSE(recognised);
    EXPECT_EQ(n, 77);
    EXPECT_EQ(m, 88);
    // n and m are carried from call to call, so the single comparison after the fourth parser
    // covers all four of them.
    ParseSphereName("KUGEL10", kind, n, recognised, m);
    ParseDomeName("HKUG16G1", kind, n, recognised, m);
    ParseCylinderConeName("DZ3", kind, n, recognised, m);
    ParsePolygonName("POLY2", kind, n, recognised);
    EXPECT_FALSE(recognised);
    EXPECT_EQ(n, 77);
    EXPECT_EQ(m, 88);
    // The parsers work on the trimmed name.
    ParsePolygonName("  POLY5 ", kind, n, recognised);
    EXPECT_TRUE(recognised);
    EXPECT_EQ(kind, "POLY");
    EXPECT_EQ(n, 5);
}

TEST_F(BuiltinCatalogueTest, PlanarObjectTypes) {
    // Polygons share type 10 whatever their number of corners, while POLY without a number and
    // POLY2 give 0. Case does not matter: pyz0 is found as well.
    const std::pair<const char*, int32_t> cases[] = {
        {"PXY0", 1}, {"pyz0", 2}, {"QXY", 4}, {"QXZ", 5}, {"KXZ", 9},  {"POLY8", 10}, {"POLY", 0},
        {"POLY2", 0}, {"pxy1", 11}, {"PXZ1", 13}, {"EW", 0}, {"POLY6", 10}, {"", 0},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(PlanarObjectType(name), type) << name;
}

TEST_F(BuiltinCatalogueTest, DefaultFaceColourIsTheDrawingColour) {
    EXPECT_EQ(DefaultFaceColour(), "schwarz");
    prefs().DrawingColour = 4;
    EXPECT_EQ(DefaultFaceColour(), "blau");
    // 18 names no colour, and the result is then an empty string.
    prefs().DrawingColour = 18;
    EXPECT_EQ(DefaultFaceColour(), "");
}

// The object a keyword's generator makes from the numbers of the name.
BuiltinShape MakeThroughCatalogue(const std::string& keyword) {
    const Generator* generator = FindGenerator(keyword);
    BuiltinShape shape;
    EXPECT_NE(generator, nullptr) << keyword;
    // EXPECT_NE does not end the function, so the pointer is tested again before use; on failure
    // the caller gets an empty shape.
    if (generator && generator->make) {
        GeneratorInput input;
        input.keyword = keyword;
        EXPECT_TRUE(generator->make(input, shape)) << keyword;
    }
    return shape;
}

// Compares exactly, without a tolerance, and in order: the same points in another sequence count
// as different.
void ExpectSameShape(const BuiltinShape& a, const BuiltinShape& b) {
    EXPECT_EQ(a.attributeText, b.attributeText);
    EXPECT_EQ(a.referencePoint.x, b.referencePoint.x);
    EXPECT_EQ(a.referencePoint.y, b.referencePoint.y);
    EXPECT_EQ(a.referencePoint.z, b.referencePoint.z);
    // ASSERT leaves this function when the sizes differ, so the loop cannot index past the end of
    // b. It does not end the calling test.
    ASSERT_EQ(a.points.size(), b.points.size());
    for (size_t k = 0; k < a.points.size(); ++k) {
        EXPECT_EQ(a.points[k].x, b.points[k].x);
        EXPECT_EQ(a.points[k].y, b.points[k].y);
        EXPECT_EQ(a.points[k].z, b.points[k].z);
    }
    ASSERT_EQ(a.edges.size(), b.edges.size());
    for (size_t k = 0; k < a.edges.size(); ++k) {
        EXPECT_EQ(a.edges[k].start, b.edges[k].start);
        EXPECT_EQ(a.edges[k].end, b.edges[k].end);
    }
    EXPECT_EQ(a.faceColour, b.faceColour);
    ASSERT_EQ(a.faces.size(), b.faces.size());
    for (size_t k = 0; k < a.faces.size(); ++k) {
        EXPECT_EQ(a.faces[k].colour, b.faces[k].colour);
        EXPECT_EQ(a.faces[k].edges, b.faces[k].edges);
    }
}

TEST_F(BuiltinCatalogueTest, TableKeywordsMakeTheTableSolids) {
    const BuiltinShape hx = MakeThroughCatalogue("HX");
    ExpectSameShape(hx, MakeTableSolid("HX"));
    EXPECT_EQ(hx.attributeText, "konvex nichtmodelliert");
    EXPECT_EQ(hx.points.size(), 10u);
    EXPECT_EQ(hx.faceColour, "grau");
    EXPECT_EQ(hx.faces[5].colour, "rot");
    EXPECT_EQ(hx.faces[0].edges, (std::vector<int>{4, 2, 3, 1, 5}));

    // Faces without a colour of their own take the drawing colour of the moment.
    prefs().DrawingColour = 4;
    const BuiltinShape cube = MakeThroughCatalogue("EW");
    ExpectSameShape(cube, MakeTableSolid("EW"));
    EXPECT_EQ(cube.faceColour, "blau");

    const BuiltinShape pyramid = MakeThroughCatalogue("QP");
    ASSERT_EQ(pyramid.points.size(), 5u);
    EXPECT_EQ(pyramid.points[4].z, 1);
    EXPECT_EQ(FindGenerator("NICHTS"), nullptr);
}

TEST_F(BuiltinCatalogueTest, SnapPointToUnit) {
    // The values bracket the tolerance: a distance of 9e-6 from 0 or 1 snaps, 2e-5 does not. For
    // example, -0.99999 - 1e-6 = -0.999991 lies 9e-6 from -1 and becomes -1, while 0.5 stays.
    const std::pair<Extended, Extended> cases[] = {
        {1e-6L, 0},  {-9e-6L, 0},   {0.999995L, 1},  {1.000009L, 1}, {-0.99999L - 1e-6L, -1},
        {0.5L, 0.5L}, {1.00002L, 1.00002L}, {2e-5L, 2e-5L}, {-1.00002L, -1.00002L},
    };
    for (const auto& [value, snapped] : cases) {
        // y gets the opposite sign, so one row checks both signs and all three coordinates.
        Extended x = value, y = -value, z = value;
        SnapPointToUnit(x, y, z);
        EXPECT_EQ(x, snapped) << static_cast<double>(value);
        EXPECT_EQ(y, -snapped) << static_cast<double>(value);
        EXPECT_EQ(z, snapped) << static_cast<double>(value);
    }
}

TEST_F(BuiltinCatalogueTest, HelicalProfilePoint) {
    HelicalSteps steps;
    steps.angleStep = Pi / 2;
    steps.parameterStep = 2;
    Extended x = 0, y = 0, z = 0;
    // Profile 2 is one step on from the start: a turn of 90 degrees takes (1, 0) to (0, 1), and
    // the rise of 2 lifts z from 0.5 to 2.5.
    HelicalProfilePoint(steps, 2, 4, {1, 0, 0.5L}, x, y, z);
    EXPECT_EQ(x, 0);  // the quarter turn's cosine snaps to 0
    EXPECT_EQ(y, 1);
    EXPECT_EQ(z, 2.5L);

    // Half way to an end scale of 50 %: factor 0.75 about the risen height.
    steps.scalePercent = 50;
    // Profile 3 has done 2 of 4 steps, so the scale is 1 - 0.5 * 2 / 4 = 0.75. The half turn gives
    // x = -0.75, and z is the rise of 4 plus 0.75 * 1 = 4.75.
    HelicalProfilePoint(steps, 3, 4, {1, 0, 1}, x, y, z);
    EXPECT_NEAR(static_cast<double>(x), -0.75, 1e-15);
    EXPECT_EQ(y, 0);
    EXPECT_NEAR(static_cast<double>(z), 4.75, 1e-15);
}

}  // namespace
}  // namespace kiv
