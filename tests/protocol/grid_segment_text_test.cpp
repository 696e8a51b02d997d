// The grid, the line segment and the text object: their DEF lines with the
// messages that refuse them, what the catalogue makes of them, and whole runs.

#include "protocol/generators/grid_segment_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/text_lines.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_line.h"
#include "protocol/protocol_run.h"
#include "protocol/run_state.h"
#include "protocol/text_object_data.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// Two ways in: Def feeds a single DEF line to its parser, whose results land in the query block,
// and Run sends whole protocols through both passes. Messages arrive in model().ErrorText.
class GridSegmentTextTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        prefs().CurrentLanguage = 0;
    }

    // Pass 1 is the building pass and the default; tests that pass 0 exercise the checking pass,
    // which for a text object must leave the query block untouched.
    static bool Def(const char* letter, int count, const std::string& text, int pass = 1) {
        return ProcessDefLine(letter, count, text, nullptr, nullptr, pass);
    }

    // Appends the lines to the model's protocol, then runs them from the first new line to the
    // tail, first checking and then building. The && skips the building pass when checking fails.
    static bool Run(const std::vector<std::string>& lines) {
        ModelState& m = model();
        Texte* first = nullptr;
        for (const std::string& text : lines) {
            Texte* line = AppendTextLine(text, m.ProtocolHead, m.ProtocolTail);
            // The count is kept by hand, since the append call is given just the head and the
            // tail.
            ++m.ProtocolLineCount;
            if (!first) first = line;
        }
        return RunProtocol("kvp", 0, {first, m.ProtocolTail}) && RunProtocol("kvp", 1, {first, m.ProtocolTail});
    }
};

// What the catalogue makes of the query block's inputs, through its table.
BuiltinShape MakeFromQuery(const char* keyword) {
    // Relies on an earlier successful Def: the counts, steps and values are whatever that call
    // left in the query block.
    readint& q = CatalogueQuery();
    GeneratorInput input;
    input.keyword = keyword;
    input.m = q.m;
    input.n = q.n;
    input.stepA = q.stepA;
    input.stepB = q.stepB;
    for (int k = 0; k < 12; ++k) input.defValues[k] = q.defValues[k];
    BuiltinShape shape;
    const Generator* generator = FindGenerator(keyword);
    // The && chain keeps a missing table entry or a null make from being called. In that case the
    // expectation fails and an empty default shape is returned.
    EXPECT_TRUE(generator && generator->make && generator->make(input, shape)) << keyword;
    return shape;
}

// A grid too large also says how many edges it asked for: (c − 1)·r + c·(r − 1).
std::string GridFault(const std::string& defText, int message, const char* edges = nullptr) {
    // The expected message has the general words first, then the DEF text as it was given, then
    // the reason. It is built in the current language, so call this after setting the language.
    const std::string text = MessageText(214) + "\n" + defText + "\n" + MessageText(message);
    if (!edges) return text;
    const bool german = prefs().CurrentLanguage == 1;
    return text + "\n" + edges +
           (german ? " Kanten verlangt, höchstens 1000000 passen." : " edges asked for, at most 1000000 fit.");
}

// ----- the grid

TEST_F(GridSegmentTextTest, GridLineSetsCountsAndSteps) {
    // Each count is the extent divided by the step, rounded, plus one, because n steps need n + 1
    // points. For 2.5 and 3.5 with step 1 the quotients round to 2 and 4, giving 3 and 5 points;
    // 1.4 rounds to one step and so two points.
    const struct {
        const char* def;
        int m, n;
        Extended stepA, stepB;
    } cases[] = {
        {"  DEF(10,5,1,1)", 11, 6, 1, 1},
        {"DEF(0.5,1,0.5,0.5)", 2, 3, 0.5L, 0.5L},
        {"DEF(2.5,3.5,1,1)", 3, 5, 1, 1},  // halves round to the even number
        {"DEF(1.4,2*2,1,2)", 2, 3, 1, 2},  // the grid covers what whole steps reach
    };
    for (const auto& c : cases) {
        // A leftover message must be cleared by a line that is accepted.
        model().ErrorText = "old";
        ASSERT_TRUE(Def("R", 4, c.def)) << c.def << ": " << model().ErrorText;
        const readint& q = CatalogueQuery();
        EXPECT_EQ(q.m, c.m) << c.def;
        EXPECT_EQ(q.n, c.n) << c.def;
        EXPECT_EQ(q.stepA, c.stepA) << c.def;
        EXPECT_EQ(q.stepB, c.stepB) << c.def;
        EXPECT_TRUE(model().ErrorText.empty()) << c.def;
    }
}

TEST_F(GridSegmentTextTest, GridLineRefusesStepsBelowATenthOrBeyondTheExtent) {
    // Message 125 stands for a step below 0.1, negative ones included, and 126 for a step larger
    // than its extent. In the last row 0.1 itself passes the step test. There 10000000 / 0.1 gives
    // 100000001 points a side, so 2 · 100000000 · 100000001 = 20000000200000000 edges, a number
    // that does not fit in 32 bits.
    const struct {
        const char* def;
        int message;
        const char* edges = nullptr;
    } cases[] = {
        {"DEF(0.5,1,0.05,0.5)", 125}, {"DEF(10,5,1,0.09)", 125}, {"DEF(10,5,-1,1)", 125},
        {"DEF(0.01,1,0.05,1)", 125},  // the step is tested before the extent
        {"DEF(0.5,1,0.6,0.5)", 126},  {"DEF(10,5,1,6)", 126},    {"DEF(-3,5,1,1)", 126},
        {"DEF(10000000,10000000,0.1,0.1)", 188, "20000000200000000"},  // a grid far beyond memory
    };
    for (const int language : {0, 1}) {
        prefs().CurrentLanguage = language;
        for (const auto& c : cases) {
            // Pass 0, so a bad grid is already refused while checking.
            EXPECT_FALSE(Def("R", 4, c.def, 0)) << c.def;
            EXPECT_EQ(model().ErrorText, GridFault(c.def, c.message, c.edges)) << c.def;
        }
    }
}

TEST_F(GridSegmentTextTest, GridOfTenByFiveHasItsLatticeAndNothingElse) {
    ASSERT_TRUE(Def("R", 4, "DEF(10,5,1,1)"));
    const BuiltinShape shape = MakeFromQuery("RASTER");
    // 11 · 6 = 66 points, and 10 · 6 = 60 edges along the rows plus 11 · 5 = 55 across them make
    // 115.
    ASSERT_EQ(shape.points.size(), 66u);
    ASSERT_EQ(shape.edges.size(), 115u);
    EXPECT_TRUE(shape.faces.empty());
    EXPECT_EQ(shape.attributeText, AttributeOpen);
    EXPECT_EQ(shape.faceColour, DefaultFaceColour());
    // Half the point counts 11 and 6, not half the extents 10 and 5.
    EXPECT_EQ(shape.referencePoint.x, 5.5L);
    EXPECT_EQ(shape.referencePoint.y, 3);
    EXPECT_EQ(shape.referencePoint.z, 0);
    // Row by row from the origin.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 11; ++c) {
            // Point c of row r sits at r * 11 + c, so a row is complete before the next begins.
            // Compared exactly, as whole steps of 1 bring no rounding.
            const Vector3& p = shape.points[static_cast<size_t>(r * 11 + c)];
            EXPECT_EQ(p.x, c);
            EXPECT_EQ(p.y, r);
            EXPECT_EQ(p.z, 0);
        }
    // Every edge joins two lattice neighbours, and every pair of neighbours once.
    std::set<std::pair<int, int>> joined;
    for (const BuiltinEdge& e : shape.edges) {
        // Edges number their points from 1, the vector from 0.
        const Vector3& p = shape.points[static_cast<size_t>(e.start - 1)];
        const Vector3& q = shape.points[static_cast<size_t>(e.end - 1)];
        // The sum of both differences being exactly 1 rules out diagonals, longer jumps and edges
        // of no length.
        EXPECT_EQ(std::fabs(p.x - q.x) + std::fabs(p.y - q.y), 1) << e.start << "-" << e.end;
        // Ordering the two numbers makes 1-12 and 12-1 the same pair, so a reversed duplicate is
        // caught too. As the lattice has 115 neighbouring pairs, 115 different ones leave none
        // out.
        EXPECT_TRUE(joined.insert({std::min(e.start, e.end), std::max(e.start, e.end)}).second);
    }
    // The first 60 run along the rows, the rest across them.
    for (size_t e = 0; e < 115; ++e)
        EXPECT_EQ(shape.points[static_cast<size_t>(shape.edges[e].start - 1)].y ==
                      shape.points[static_cast<size_t>(shape.edges[e].end - 1)].y,
                  e < 60)
            << e + 1;
    // The tenth edge ends the first row, running from point 10 to 11. The eleventh starts at 12,
    // as no edge may lead from the end of one row to the start of the next.
    EXPECT_EQ(shape.edges[9].start, 10);
    EXPECT_EQ(shape.edges[10].start, 12);
    EXPECT_EQ(shape.edges[60].start, 1);
    EXPECT_EQ(shape.edges[60].end, 12);
}

TEST_F(GridSegmentTextTest, GridWithUnequalStepsSpansItsRoundedExtent) {
    // 3 / 0.5 = 6 and 2 / 0.4 = 5 steps give 7 by 6 points, with 35 edges across the rows and 36
    // along them.
    ASSERT_TRUE(Def("R", 4, "DEF(3,2,0.5,0.4)"));
    const BuiltinShape shape = MakeFromQuery("RASTER");
    ASSERT_EQ(shape.points.size(), 7u * 6u);
    EXPECT_EQ(shape.edges.size(), 5u * 7u + 6u * 6u);
    const Vector3& last = shape.points.back();
    EXPECT_EQ(last.x, 3);
    // 0.4 has no exact binary form, so y is compared after rounding to double, while the multiple
    // of 0.5 above is exact.
    EXPECT_NEAR(static_cast<double>(last.y), 2.0, 1e-18);
}

// ----- the line segment

TEST_F(GridSegmentTextTest, SegmentLineRefusesPointsThatPracticallyCoincide) {
    // The test goes by coordinate and not by distance: these points are about 0.00156 apart, yet
    // no single coordinate differs by 0.001.
    EXPECT_FALSE(Def("S", 6, "DEF(0,0,0, 0.0009,0.0009,0.0009)", 0));
    EXPECT_EQ(model().ErrorText, MessageText(215));
    EXPECT_FALSE(Def("S", 6, "DEF(1,2,3,1,2,3)"));
    EXPECT_EQ(model().ErrorText, MessageText(215));
    // One coordinate that differs by 0.001 or more is enough, the limit itself included. The last
    // case has its second point on the lower side, so the sign of the difference must not matter.
    for (const char* accepted : {"DEF(0,0,0, 0.0009,0,1)", "DEF(0,0,0,0.001,0,0)", "DEF(5,0,0,0,0,0)"}) {
        model().ErrorText = "old";
        EXPECT_TRUE(Def("S", 6, accepted)) << accepted;
        EXPECT_TRUE(model().ErrorText.empty()) << accepted;
    }
}

TEST_F(GridSegmentTextTest, SegmentJoinsItsTwoPoints) {
    ASSERT_TRUE(Def("S", 6, "DEF(1,2,3,-3,4,2*4)"));
    const readint& q = CatalogueQuery();
    // The six coordinates fill the first six values in the order written, and 2*4 arrives already
    // calculated.
    const Extended expected[6] = {1, 2, 3, -3, 4, 8};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(q.defValues[k], expected[k]) << k;
    const BuiltinShape shape = MakeFromQuery("STRECKE");
    ASSERT_EQ(shape.points.size(), 2u);
    EXPECT_EQ(shape.points[0].x, 1);
    EXPECT_EQ(shape.points[1].z, 8);
    EXPECT_EQ(shape.edges.size(), 1u);
    EXPECT_EQ(shape.edges[0].start, 1);
    EXPECT_EQ(shape.edges[0].end, 2);
    EXPECT_TRUE(shape.faces.empty());
    // The reference point is the midpoint: (1 - 3)/2, (2 + 4)/2 and (3 + 8)/2.
    EXPECT_EQ(shape.referencePoint.x, -1);
    EXPECT_EQ(shape.referencePoint.y, 3);
    EXPECT_EQ(shape.referencePoint.z, 5.5L);
    EXPECT_EQ(shape.attributeText, AttributeOpen);
}

// ----- the text object

TEST_F(GridSegmentTextTest, TextLineHandsOverFontAndTextInTheBuildingPass) {
    readint& q = CatalogueQuery();
    // The font name ends at the next comma, but the text runs on to the closing bracket of DEF, so
    // commas and brackets inside it belong to the text.
    ASSERT_TRUE(Def("X", 8, "  DEF(1,2,3,1,0,1,0,12,Times New Roman,Hello, world (again))"));
    EXPECT_TRUE(model().ErrorText.empty());
    EXPECT_EQ(q.keyword, "TEXT");
    EXPECT_EQ(q.fontName, "Times New Roman");
    EXPECT_EQ(q.text, "Hello, world (again)");
    const Extended expected[8] = {1, 2, 3, 1, 0, 1, 0, 12};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(q.defValues[k], expected[k]) << k;

    const BuiltinShape shape = MakeFromQuery("TEXT");
    // A text is carried by two points: its position and a second one 0.5 further along all three
    // axes, with the reference point halfway between them.
    ASSERT_EQ(shape.points.size(), 2u);
    EXPECT_EQ(shape.points[0].y, 2);
    EXPECT_EQ(shape.points[1].x, 1.5L);
    EXPECT_EQ(shape.points[1].y, 2.5L);
    EXPECT_EQ(shape.points[1].z, 3.5L);
    EXPECT_EQ(shape.referencePoint.x, 1.25L);
    EXPECT_EQ(shape.referencePoint.z, 3.25L);
    ASSERT_EQ(shape.edges.size(), 1u);
    EXPECT_TRUE(shape.faces.empty());
}

TEST_F(GridSegmentTextTest, TextLineInTheCheckingPassLeavesTheQueryBlockAlone) {
    readint& q = CatalogueQuery();
    // Marks to be found again afterwards; a checking pass that wrote its results would replace
    // them.
    q.keyword = "KUGEL";
    q.fontName = "Courier";
    q.defValues[0] = 42;
    model().ErrorText = "old";
    ASSERT_TRUE(Def("X", 8, "DEF(1,2,3,0,0,0,1,12,Arial,P)", 0));
    EXPECT_TRUE(model().ErrorText.empty());
    EXPECT_EQ(q.keyword, "KUGEL");
    EXPECT_EQ(q.fontName, "Courier");
    EXPECT_EQ(q.defValues[0], 42);
}

TEST_F(GridSegmentTextTest, TextLineRefusesBadAttributes) {
    // The size is tested against 5 before rounding, as 4.99 would otherwise round to 5 and pass.
    // At the upper end rounding decides: 255.5 goes to 256 and is refused, while 255.4 below
    // becomes 255 and is accepted.
    const char* refused[] = {
        "DEF(0,0,0,2,0,0,0,12,Arial,A)",    // bold is not a flag
        "DEF(0,0,0,0,0.5,0,0,12,Arial,A)",  // nor is a half
        "DEF(0,0,0,0,0,0,-1,12,Arial,A)",
        "DEF(0,0,0,0,0,0,0,4,Arial,A)",     // smaller than 5 points
        "DEF(0,0,0,0,0,0,0,4.99,Arial,A)",
        "DEF(0,0,0,0,0,0,0,255.5,Arial,A)",  // no longer one byte
    };
    for (const int language : {0, 1}) {
        prefs().CurrentLanguage = language;
        const std::string words = language == 1 ? "Schriftattribute fehlerhaft" : "Error in text attributes";
        for (const char* def : refused) {
            EXPECT_FALSE(Def("X", 8, def)) << def;
            // The message opens with an empty line, since the parser had nothing to object to; the
            // next test shows its words in that place.
            EXPECT_EQ(model().ErrorText, "\n" + std::string(def) + "\n" + words) << def;
        }
    }
    EXPECT_TRUE(Def("X", 8, "DEF(0,0,0,1,1,1,1,5,Arial,A)"));
    EXPECT_TRUE(Def("X", 8, "DEF(0,0,0,0,0,0,0,255.4,Arial,A)"));
}

TEST_F(GridSegmentTextTest, TextLineWithoutFontNameIsRefusedWithTheParsersWords) {
    const std::string def = "DEF(0,0,0,0,0,0,0,12)";
    EXPECT_FALSE(Def("X", 8, def));
    const std::string& text = model().ErrorText;
    const std::string tail = "\n" + def + "\nError in text attributes";
    // Proves that the parser's words stand in front of the tail, and keeps the subtraction below
    // from wrapping around.
    ASSERT_GT(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(GridSegmentTextTest, TextLineWithoutTextHasAnEmptyText) {
    readint& q = CatalogueQuery();
    // An old text must be replaced by the empty one and not survive.
    q.text = "old";
    ASSERT_TRUE(Def("X", 8, "DEF(0,0,0,0,0,0,0,12,Arial)"));
    EXPECT_EQ(q.fontName, "Arial");
    EXPECT_EQ(q.text, "");
}

TEST_F(GridSegmentTextTest, ParameterListReadsBackToTheSameText) {
    // The coordinates are strings and go into the list unchanged, so 1.50 keeps its zero and x+1
    // stays a formula.
    const std::string list =
        TextObjectParameterList("1.50", "x+1", "0", 1, 0, 1, 1, 18, "DejaVu Sans", "a, b, c (d)");
    EXPECT_EQ(list, "1.50,x+1,0,1,0,1,1,18,DejaVu Sans,a, b, c (d)");
    readint& q = CatalogueQuery();
    // The same list with numbers in place of the first two entries; font and text must come back
    // as they went in.
    ASSERT_TRUE(Def("X", 8, "  DEF(1.5,2,0,1,0,1,1,18,DejaVu Sans,a, b, c (d))"));
    EXPECT_EQ(q.fontName, "DejaVu Sans");
    EXPECT_EQ(q.text, "a, b, c (d)");
}

// ----- whole runs

TEST_F(GridSegmentTextTest, RunsBuildGridSegmentAndText) {
    // The segment's x differs by just 0.0009, but its z differs by 1, so it is accepted.
    ASSERT_TRUE(Run({"RASTER schwarz,1,Projekt", "  DEF(10,5,1,1)", "STRECKE rot,2,Projekt",
                     "  DEF(0,0,0,0.0009,0,1)", "TEXT rot,1,Projekt", "  DEF(1,1,1,0,1,0,0,12,Arial,Hallo, Welt)"}))
        << model().ErrorText;
    // The objects hang in the list in the order of their protocol lines: grid, segment, text.
    const Objektdaten* grid = model().ObjectListHead;
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->pointCount, 66);
    EXPECT_EQ(grid->edgeCount, 115);
    EXPECT_EQ(grid->faceCount, 0);
    const Objektdaten* segment = grid->next;
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->pointCount, 2);
    EXPECT_EQ(segment->lastPoint->position.z, 1);
    const Objektdaten* text = segment->next;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->pointCount, 2);
    EXPECT_EQ(text->firstPoint->position.x, 1);
    // The query block still holds the text after the run, as this was the last object read.
    EXPECT_EQ(CatalogueQuery().text, "Hallo, Welt");
}

TEST_F(GridSegmentTextTest, RunStopsAtASegmentOfOnePoint) {
    EXPECT_FALSE(Run({"EW rot,1,Projekt", "STRECKE rot,1,Projekt", "  DEF(0,0,0,0.0009,0.0009,0.0009)"}));
    // Searches for the words instead of comparing the whole message, so other text around them is
    // allowed.
    EXPECT_NE(model().ErrorText.find(MessageText(215)), std::string::npos);
}

}  // namespace
}  // namespace kiv
