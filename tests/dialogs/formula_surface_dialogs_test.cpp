// The dialogs of surfaces from formulas without their window: typed texts give
// the exact header and DEF line, the line builds a surface whose points satisfy
// the formulas, and every refusal shows its message beside the dialog, focuses
// its field and writes nothing.

#include "dialogs/formula_surface_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "dialogs/dialog_frame.h"
#include "support/headless_fixture.h"
#include "support/model_shape.h"
#include "support/protocol_lines.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

const HeaderStyle Red{"rot", 1, "Projekt"};

// The texts go by position, and fields beyond the end of the list keep their defaults. The list
// must not be longer than the dialog's fields, since the index is not checked.
std::vector<FormField> Fields(const DialogDescription& d, const std::vector<std::string>& texts) {
    std::vector<FormField> fields = DefaultFormFields(d);
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i] != "=") fields[i].text = texts[i];  // "=": the default
    return fields;
}

// A given list replaces the defaults as a whole, so it needs an entry for each choice of the
// dialog.
std::vector<int> Choices(const DialogDescription& d, const std::vector<int>& chosen) {
    return chosen.empty() ? DefaultChoices(d) : chosen;
}

// A point of the surface: how far it lies from what the formulas give.
using SurfaceTest = std::function<Extended(const Vector3&)>;

class FormulaSurfaceDialogsTest : public test::HeadlessModelTest {
protected:
    // Follows the dialog's order: validate, trim, complete the entries, compose. Validation comes
    // first because it applies the comma rule to the fields, and trimming must precede composing
    // so that a typed " u " stands as u in the DEF line. A refusal gives an empty list.
    std::vector<std::string> Lines(const DialogDescription& d, const std::vector<std::string>& texts,
                                   const std::vector<int>& chosen = {}) {
        std::vector<FormField> fields = Fields(d, texts);
        const std::vector<int> choices = Choices(d, chosen);
        if (!ValidateDialog(d, fields, choices, {}, false).ok) return {};
        TrimFormEdits(fields);
        return ComposeDialogLines(d, CompletedEntries(d, fields, choices, false), Red);
    }
};

// The default formulas describe a sphere of radius 5 around the origin for every u and v, so the
// distance from the origin is the whole check.
Extended Sphere5(const Vector3& p) { return std::fabs(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z) - 5); }

TEST_F(FormulaSurfaceDialogsTest, TextsGiveTheExactLinesAndASurfaceOnTheFormulas) {
    struct Case {
        const DialogDescription& dialog;
        std::vector<std::string> texts;
        std::vector<int> choices;
        std::vector<std::string> lines;
        SurfaceTest offSurface;  // for every point but the floor of a solid
        bool solid = false;
    };
    // The expected lines show where each field goes: first the formulas, then start, end and
    // number of steps for each of the two variables. For the graph surface the choice follows as
    // the last number, 0 for the surface alone and 1 for the solid.
    const std::vector<Case> cases = {
        {ParametricSurfaceDialog(), {}, {},
         {"FLAECHEUV rot,1,Projekt", "  DEF(5*cos(v)*cos(u),5*cos(v)*sin(u),5*sin(v),0,300,30,0,60,6)"}, Sphere5},
        // A hyperbolic paraboloid z = x y / 4 with a decimal comma in a range.
        {ParametricSurfaceDialog(), {" u ", "v", "u*v/4", "-2", "2", "4", "-1,5", "1,5", "3"}, {},
         {"FLAECHEUV rot,1,Projekt", "  DEF(u,v,u*v/4,-2,2,4,-1.5,1.5,3)"},
         [](const Vector3& p) { return std::fabs(p.z - p.x * p.y / 4); }},
        {GraphSurfaceDialog(), {}, {}, {"FLAECHE rot,1,Projekt", "  DEF(x*y/10,-4,4,8,-5,5,10,0)"},
         [](const Vector3& p) { return std::fabs(p.z - p.x * p.y / 10); }},
        {GraphSurfaceDialog(), {"8-x*x/4-y*y/4", "-2", "2", "4", "-2,5", "2.5", "5"}, {1},
         {"FLAECHE rot,1,Projekt", "  DEF(8-x*x/4-y*y/4,-2,2,4,-2.5,2.5,5,1)"},
         [](const Vector3& p) { return std::fabs(p.z - (8 - p.x * p.x / 4 - p.y * p.y / 4)); }, true},
    };
    for (const Case& c : cases) {
        const std::string name = c.dialog.windowName + " " + (c.texts.empty() ? "defaults" : c.texts.front());
        const std::vector<std::string> lines = Lines(c.dialog, c.texts, c.choices);
        // Stops at a wrong line, because the surface built from it would say nothing about the
        // formulas.
        ASSERT_EQ(lines, c.lines) << name;
        ASSERT_TRUE(test::RunProtocolLines(lines)) << name << ": " << model().ErrorText;
        const Objektdaten* object = model().ObjectListTail;
        ASSERT_NE(object, nullptr) << name;
        int onSurface = 0;
        for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) {
            // Points of a solid at z = 0 belong to its floor and not to the formula. None of the
            // surface is lost this way: the lowest value of 8-x*x/4-y*y/4 on its range is 8 - 1 -
            // 1.5625 = 5.4375.
            const bool floor = c.solid && std::fabs(p->position.z) < 1e-9;
            if (floor) continue;
            EXPECT_LT(c.offSurface(p->position), 1e-9) << name;
            ++onSurface;
        }
        // Floor points are not counted, so an object without enough points on the formula cannot
        // pass.
        EXPECT_GT(onSurface, 20) << name;
        if (c.solid) test::ExpectClosedSolid(test::ShapeOfObject(*object), name);
    }
}

TEST_F(FormulaSurfaceDialogsTest, EveryRefusalShowsItsMessageFocusesItsFieldAndWritesNothing) {
    struct Case {
        const DialogDescription& dialog;
        std::vector<std::string> texts;
        std::string field;
        int message;  // shown beside the dialog by the reader; 0: none
    };
    const DialogDescription& uv = ParametricSurfaceDialog();
    const DialogDescription& xy = GraphSurfaceDialog();
    // In the first row x = u, y = 1 and z = 2 do not depend on v, so the formulas give only a
    // line. Rows with 139 have equal start and end, and those with 141 a step count that is
    // broken, zero or negative. Rows with 171 use a variable the dialog does not offer, such as x
    // in the parametric one or u in the graph one.
    const std::vector<Case> cases = {
        {uv, {"u", "1", "2"}, "Tx", 134},
        {uv, {"=", "=", "=", "10", "10"}, "x1", 139},
        {uv, {"=", "=", "=", "=", "=", "2.5"}, "z1", 141},
        {uv, {"=", "=", "=", "=", "=", "=", "=", "=", "0"}, "z2", 141},
        {uv, {"=", "=", "x*u"}, "Tz", 171},
        {uv, {"=", "=", "t+v"}, "Tz", 171},
        {uv, {"=", "=", "=", "=", "=", "=", "=", "6;0"}, "y2", 159},
        {uv, {"=", " "}, "Ty", 0},
        {uv, {"=", "=", "=", "=", ""}, "y1", 0},
        {xy, {"t*x"}, "xy", 171},
        {xy, {"u+x"}, "xy", 171},
        {xy, {"=", "1", "1"}, "x1", 139},
        {xy, {"=", "=", "=", "=", "=", "=", "-1"}, "z2", 141},
        {xy, {""}, "xy", 0},
        {xy, {"=", "=", "=", "="}, "=", 0},  // accepted: the control case
    };
    for (const Case& c : cases) {
        std::string name = c.dialog.windowName + " " + c.field;
        for (const std::string& t : c.texts) name += " " + t;
        // Messages of the previous row would otherwise still be there and would be taken for this
        // row's.
        headless.clear();
        std::vector<FormField> fields = Fields(c.dialog, c.texts);
        const DialogVerdict v = ValidateDialog(c.dialog, fields, DefaultChoices(c.dialog), {}, false);
        // The row of untouched defaults must be accepted. It shows that the refusals come from the
        // changed texts and not from the dialog's defaults.
        if (c.field == "=") {
            EXPECT_TRUE(v.ok) << name;
            continue;
        }
        ASSERT_FALSE(v.ok) << name;
        ASSERT_GE(v.fieldIndex, 0) << name;
        EXPECT_EQ(c.dialog.fields[static_cast<size_t>(v.fieldIndex)].name, c.field) << name;
        // A blank field is refused without a message: only its index is returned for the focus.
        if (c.message == 0) {
            EXPECT_TRUE(headless.messages().empty()) << name;
        } else {
            ASSERT_FALSE(headless.messages().empty()) << name;
            // The message first; a formula's caret line may follow.
            EXPECT_EQ(headless.messages().back().text.rfind(MessageText(c.message), 0), 0u) << name;
        }
    }
    // Checked once after all rows, because validation must leave the protocol empty whether it
    // refuses or accepts.
    EXPECT_EQ(model().ProtocolHead, nullptr);
}

TEST_F(FormulaSurfaceDialogsTest, AFormulaFailingAtAGridPointIsShownWithItsFieldFocused) {
    // No root of x + 3.5 at x = -4, the first point of the grid from -4 to 4.
    std::vector<FormField> fields = Fields(GraphSurfaceDialog(), {"sqrt(x+3.5)"});
    // The formula can be parsed, so the fault shows only when the grid is evaluated: at x = -4 the
    // root is taken of -0.5. The focus goes to field 0, the formula, and not to the range that
    // leads there.
    const DialogVerdict v = ValidateDialog(GraphSurfaceDialog(), fields, {0}, {}, false);
    ASSERT_FALSE(v.ok);
    EXPECT_EQ(v.fieldIndex, 0);
    ASSERT_FALSE(headless.messages().empty());
    // The message must quote the formula as typed, so the user sees which text failed.
    EXPECT_NE(headless.messages().back().text.find("sqrt(x+3.5)"), std::string::npos) << headless.messages().back().text;
    EXPECT_EQ(model().ProtocolHead, nullptr);
}

TEST_F(FormulaSurfaceDialogsTest, TheCommaRuleRewritesTheRangeFields) {
    // The typed -4,5 must be accepted as a number and come back in the same vector as -4.5, since
    // composing reads its texts from these fields and a comma separates the values in the DEF
    // line.
    std::vector<FormField> fields = Fields(GraphSurfaceDialog(), {"=", "-4,5"});
    ASSERT_TRUE(ValidateDialog(GraphSurfaceDialog(), fields, {0}, {}, false).ok);
    EXPECT_EQ(fields[1].text, "-4.5");
}

}  // namespace
}  // namespace kiv
