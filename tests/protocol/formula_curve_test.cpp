// The formula curve: its DEF line with the texts that refuse it, the sampled
// polygon checked against the curve it samples, and whole runs.

#include "protocol/generators/formula_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/formula_parser.h"
#include "core/message_catalogue.h"
#include "core/model_records.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_line.h"
#include "support/def_lines.h"
#include "support/model_fixture.h"
#include "support/model_shape.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

class FormulaCurveTest : public test::ModelTest {};

// Returns whether the line was accepted. An accepted line leaves its values in CatalogueQuery(), a
// refused one its message in ErrorText.
bool Def(const std::string& text, int pass = 1) { return ProcessDefLine("K", 0, text, nullptr, nullptr, pass); }

// The DEF line through its branch, then the curve through the catalogue's table.
BuiltinShape Made(const std::string& def) {
    BuiltinShape shape;
    // Has to run before the generator, because InputFromQuery reads what this call stored.
    EXPECT_TRUE(Def(def)) << def << ": " << model().ErrorText;
    const Generator* generator = FindGenerator("KURVE");
    // The chained conditions turn a missing generator or function into a failed expectation
    // instead of a call through null.
    EXPECT_TRUE(generator && generator->make && generator->make(test::InputFromQuery("KURVE"), shape))
        << def << ": " << model().ErrorText;
    return shape;
}

// EXPECT_NEAR works in double, so the tolerance of 1e-15 amounts to a few rounding steps for
// coordinates around 1.
void ExpectNear(const Vector3& p, const Vector3& q, const std::string& what) {
    EXPECT_NEAR(p.x, q.x, 1e-15L) << what;
    EXPECT_NEAR(p.y, q.y, 1e-15L) << what;
    EXPECT_NEAR(p.z, q.z, 1e-15L) << what;
}

// Edge i runs from point i to point i + 1; the last one of a closed curve back to point 1.
void ExpectEdges(const BuiltinShape& shape, int steps, bool closed) {
    // Stops this helper before the loop would index past the edges; the calling test goes on.
    ASSERT_EQ(shape.edges.size(), static_cast<size_t>(steps));
    for (int i = 1; i <= steps; ++i) {
        EXPECT_EQ(shape.edges[static_cast<size_t>(i - 1)].start, i) << i;
        EXPECT_EQ(shape.edges[static_cast<size_t>(i - 1)].end, closed && i == steps ? 1 : i + 1) << i;
    }
}

// A row of dots as long as the text, with "^" in the given column.
std::string Caret(const std::string& text, size_t column) {
    // The column counts from 1 and must lie within the text, as 0 would wrap around the index.
    std::string dots(text.size(), '.');
    dots[column - 1] = '^';
    return dots;
}

// The range 0 to 1 in 36 steps gives 37 samples. The last falls on the first, so it is dropped and
// 36 points remain, with edge 36 leading back to point 1. The query's n still says 37.
TEST_F(FormulaCurveTest, ACircleThatMeetsItselfIsClosed) {
    const BuiltinShape circle = Made("  DEF(cos(t*360),sin(t*360),0,0,1,36)");
    const readint& q = CatalogueQuery();
    EXPECT_EQ(q.defText, "cos(t*360),sin(t*360),0,0,1,36");
    EXPECT_EQ(q.m, 1);
    EXPECT_EQ(q.n, 37);
    EXPECT_EQ(q.defValues[3], 0);
    EXPECT_EQ(q.defValues[4], 1);
    EXPECT_EQ(q.defValues[5], 36);
    EXPECT_EQ(q.curveClosed, 1);
    ASSERT_EQ(circle.points.size(), 36u);
    ExpectEdges(circle, 36, true);
    // Point k + 1 belongs to t = k/36, so t*360 is k times 10 degrees: the formulas' sine and
    // cosine take degrees, cosl and sinl radians.
    for (int k = 0; k < 36; ++k)
        ExpectNear(circle.points[static_cast<size_t>(k)], {cosl(k * 10 * DegToRad), sinl(k * 10 * DegToRad), 0},
                   "point " + std::to_string(k + 1));
    // Closed concerns the polygon only: even the full circle carries AttributeOpen and has no
    // faces.
    EXPECT_EQ(circle.attributeText, AttributeOpen);
    EXPECT_TRUE(circle.faces.empty());
    EXPECT_EQ(circle.referencePoint.x, 0.5L);
    EXPECT_EQ(circle.referencePoint.z, 0.5L);

    // Half the range ends at 180 degrees, away from the start, so all 37 samples stay as points.
    const BuiltinShape half = Made("DEF(cos(t*360),sin(t*360),0,0,0.5,36)");
    EXPECT_EQ(CatalogueQuery().curveClosed, 0);
    ASSERT_EQ(half.points.size(), 37u);
    ExpectEdges(half, 36, false);
    ExpectNear(half.points.back(), {-1, 0, 0}, "last");
}

// The step is (630 + 90) / 24 = 30 degrees. After two turns the curve is back at its starting x
// and y but 2 higher, so it must stay open.
TEST_F(FormulaCurveTest, AHelixIsSampledAtEvenSteps) {
    const BuiltinShape helix = Made("DEF(2*cos(t),2*sin(t),t/360,-90,630,24)");
    ASSERT_EQ(helix.points.size(), 25u);
    ExpectEdges(helix, 24, false);
    for (int k = 0; k <= 24; ++k) {
        const Extended t = -90 + k * 30;
        ExpectNear(helix.points[static_cast<size_t>(k)], {2 * cosl(t * DegToRad), 2 * sinl(t * DegToRad), t / 360},
                   "point " + std::to_string(k + 1));
    }
    EXPECT_EQ(helix.points.back().z, 1.75L);  // the last sample exactly at the end
}

TEST_F(FormulaCurveTest, DefLinesAreRefused) {
    // Fixes the language, since the expected texts are read from the same catalogue as the errors.
    prefs().CurrentLanguage = 0;
    // A curve needs six fields: three formulas, start, end and steps. With five or seven the
    // message follows the quoted line; the other refusals put the message first.
    const std::string wrongCount = "DEF(t,t,0,0,1)";
    const std::string extraField = "DEF(t,t,0,0,1,10,5)";
    const std::string halfStep = "DEF(t,t,0,0,1,2.5)";
    const std::string noRange = "  DEF(t,t,0,1,1,10)";
    const std::string foreign = "DEF(t,u,0,0,1,10)";
    const std::string withoutT = "DEF(1,2,3,0,1,10)";
    const struct {
        std::string def, text;
        int caret;  // column of "^" in the DEF line; 0 for none
    } cases[] = {
        {wrongCount, wrongCount + "\n" + MessageText(196), 0},
        {extraField, extraField + "\n" + MessageText(196), 0},
        {halfStep, MessageText(141) + "\n" + halfStep + "\n" + Caret(halfStep, 15), 15},  // under the "2"
        {noRange, MessageText(139) + "\n" + noRange + "\n" + Caret(noRange, 13), 13},     // under the start
        {foreign, MessageText(171) + "\n" + foreign, 0},
        {withoutT, MessageText(264) + "\n" + withoutT, 0},
    };
    for (const auto& c : cases)
        for (const int pass : {0, 1}) {
            // Clears the column left by the case before, so that a refusal without a caret can be
            // checked for 0.
            parser().ProtocolErrorPos = 0;
            EXPECT_FALSE(Def(c.def, pass)) << c.def;
            EXPECT_EQ(model().ErrorText, c.text) << c.def;
            EXPECT_EQ(parser().ProtocolErrorPos, c.caret) << c.def;
        }
}

TEST_F(FormulaCurveTest, CaretStandsUnderTheFaultOfANumber) {
    const std::string def = "DEF(t,t,0,0,2*/3,10)";
    EXPECT_FALSE(Def(def));
    const std::string& text = model().ErrorText;
    const size_t caretRow = text.rfind('\n');
    ASSERT_NE(caretRow, std::string::npos);
    const std::string row = text.substr(caretRow + 1);
    ASSERT_EQ(row.size(), def.size());
    // Turns the index into a column counted from 1. Without a "^" the sum wraps to 0, which the
    // lower bound below rejects.
    const size_t column = row.find('^') + 1;
    EXPECT_EQ(static_cast<int>(column), parser().ProtocolErrorPos);
    // Within the end field "2*/3", which stands from column 13 to 16.
    EXPECT_GE(column, 13u);
    EXPECT_LE(column, 16u);
}

// Calls the generator directly, past the checks of the DEF line, to show that it refuses by itself
// and leaves the shape empty.
TEST_F(FormulaCurveTest, GeneratorRefusesWhatCannotBeACurve) {
    const struct {
        const char* formulas;
        Extended start, end, steps;
    } cases[] = {
        {"0*t,0,0", 0, 1, 1},      // one step that ends where it starts: an edge from a point to itself
        {"sqrt(t),0,0", -1, 1, 4},  // samples without a value
        {"t,0,0", 0, 1, 0},         // no step
    };
    for (const auto& c : cases) {
        GeneratorInput input;
        input.keyword = "KURVE";
        // The numbers in this text are fixed and differ from defValues. With 0,1,1 both samples of
        // sqrt(t) would have a value, so its refusal shows that the range comes from defValues.
        input.defText = std::string(c.formulas) + ",0,1,1";
        input.defValues[3] = c.start;
        input.defValues[4] = c.end;
        input.defValues[5] = c.steps;
        BuiltinShape shape;
        // A message from an earlier case would otherwise satisfy the check that this refusal left
        // one.
        model().ErrorText.clear();
        EXPECT_FALSE(MakeFormulaCurve(input, shape)) << c.formulas;
        EXPECT_FALSE(model().ErrorText.empty()) << c.formulas;
        EXPECT_TRUE(shape.points.empty()) << c.formulas;
        EXPECT_TRUE(shape.edges.empty()) << c.formulas;
    }
}

TEST_F(FormulaCurveTest, RunsBuildTheCurve) {
    ASSERT_TRUE(test::RunProtocolLines({"KURVE rot,1,Projekt", "  DEF(cos(t*360),sin(t*360),0,0,1,36)", "  T(0,0,2)",
                                        "KURVE blau,1,Projekt", "  DEF(t,t*t,0,-1,1,20)"}))
        << model().ErrorText;
    const Objektdaten* circle = model().ObjectListHead;
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->pointCount, 36);
    EXPECT_EQ(circle->edgeCount, 36);
    EXPECT_EQ(circle->faceCount, 0);
    // T(0,0,2) lifts the whole circle, so the radius stays 1 while z becomes exactly 2.
    for (const Vector3& p : test::ShapeOfObject(*circle).points) {
        EXPECT_NEAR(std::hypot(p.x, p.y), 1, 1e-15L);
        EXPECT_EQ(p.z, 2);
    }
    const Objektdaten* parabola = circle->next;
    ASSERT_NE(parabola, nullptr);
    // The ends (-1, 1) and (1, 1) differ, so 20 steps keep all 21 points.
    EXPECT_EQ(parabola->pointCount, 21);
    EXPECT_EQ(parabola->edgeCount, 20);
    for (const Vector3& p : test::ShapeOfObject(*parabola).points) EXPECT_NEAR(p.y, p.x * p.x, 1e-15L);

    EXPECT_FALSE(test::RunProtocolLines({"KURVE rot,1,Projekt", "  DEF(t,t,0,0,1)"}));
    // The run passes on the refusal of the DEF line unchanged, leading blanks included.
    EXPECT_EQ(model().ErrorText, "  DEF(t,t,0,0,1)\n" + MessageText(196));
}

}  // namespace
}  // namespace kiv
