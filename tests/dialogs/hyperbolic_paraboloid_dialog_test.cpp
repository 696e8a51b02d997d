// The hyperbolic paraboloid dialog without its window: four corners give the
// exact conoid lines, the lines build a patch whose points lie on the
// paraboloid through the corners, and every refusal focuses its field with
// message 57 or none, writing nothing.

#include "dialogs/hyperbolic_paraboloid_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "dialogs/dialog_frame.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

const HeaderStyle Red{"rot", 1, "Projekt"};

class HyperbolicParaboloidDialogTest : public test::HeadlessModelTest {
protected:
    static std::vector<FormField> Fields(const std::vector<std::string>& texts) {
        std::vector<FormField> fields = DefaultFormFields(HyperbolicParaboloidDialog());
        for (size_t i = 0; i < texts.size(); ++i) fields[i].text = texts[i];
        return fields;
    }
    static std::vector<std::string> Lines(const std::vector<std::string>& texts) {
        const DialogDescription& d = HyperbolicParaboloidDialog();
        std::vector<FormField> fields = Fields(texts);
        if (!ValidateDialog(d, fields, {}, {}, false).ok) return {};
        TrimFormEdits(fields);
        return ComposeDialogLines(d, CompletedEntries(d, fields, {}, false), Red);
    }
};

// The saddle z = x y / 2 over the square from -1 to 1: its corners, c1 along
// y = -1 and c2 along y = 1, generators across in planes x = constant. A
// bilinear patch through them is the saddle itself.
const std::vector<std::string> Saddle = {"-1", "-1", "0.5", "1", "-1", "-0.5", "-1", "1", "-0.5", "1", "1", "0.5", "4"};

TEST_F(HyperbolicParaboloidDialogTest, CornersGiveTheExactLinesAndAPatchOnTheParaboloid) {
    struct Case {
        std::vector<std::string> texts;  // none: the defaults
        std::string def;
        std::function<Extended(const Vector3&)> offSurface;
    };
    // The defaults' patch: x = 10 m, y = -5 + 10 l, z = (1 - m)(5 - 5 l).
    const auto defaults = [](const Vector3& p) { return std::fabs(p.z - (1 - p.x / 10) * (2.5 - p.y / 2)); };
    const auto saddle = [](const Vector3& p) {
        return std::fabs(p.z - p.x * p.y / 2) + std::max<Extended>(0, std::fabs(p.x) - 1) +
               std::max<Extended>(0, std::fabs(p.y) - 1);
    };
    std::vector<std::string> formula = Saddle;
    formula[0] = "-2/2";
    std::vector<std::string> counted = Saddle;
    counted[12] = "2*3";
    const std::vector<Case> cases = {
        {{}, "  DEF(0,-5+ 10.0*t,5 -5.0*t,0,1,6,10,-5+ 10.0*t,0,0,1,6, 0.0, -1.0, 0.0,6)", defaults},
        {Saddle, "  DEF(-1+ 2.0*t,-1,0.5 -1.0*t,0,1,4,-1+ 2.0*t,1,-0.5+ 1.0*t,0,1,4, 1.0, 0.0, 0.0,4)", saddle},
        // A formula in either end: the coordinate as a formula of both texts.
        {formula,
         "  DEF(-2/2+(1 -(-2/2))*t,-1,0.5 -1.0*t,0,1,4,-1+ 2.0*t,1,-0.5+ 1.0*t,0,1,4, 1.0, 0.0, 0.0,4)", saddle},
        // The count's formula is written as its whole number in all three places.
        {counted, "  DEF(-1+ 2.0*t,-1,0.5 -1.0*t,0,1,6,-1+ 2.0*t,1,-0.5+ 1.0*t,0,1,6, 1.0, 0.0, 0.0,6)", saddle},
    };
    for (const Case& c : cases) {
        const std::string name = c.texts.empty() ? "defaults" : c.texts.front() + " " + c.texts.back();
        const std::vector<std::string> lines = Lines(c.texts);
        ASSERT_EQ(lines, (std::vector<std::string>{"KONOID rot,1,Projekt", c.def})) << name;
        ASSERT_TRUE(test::RunProtocolLines(lines)) << name << ": " << model().ErrorText;
        const Objektdaten* object = model().ObjectListTail;
        ASSERT_NE(object, nullptr) << name;
        int points = 0;
        for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) {
            EXPECT_LT(c.offSurface(p->position), 1e-9) << name << " " << p->position.x << " " << p->position.y;
            ++points;
        }
        EXPECT_GE(points, 16) << name;
        EXPECT_GT(object->faceCount, 0) << name;
    }
}

TEST_F(HyperbolicParaboloidDialogTest, EveryRefusalFocusesItsFieldAndWritesNothing) {
    struct Case {
        std::string what;
        std::vector<std::string> texts;
        std::string field;
        int message;
    };
    auto with = [](std::vector<std::pair<size_t, const char*>> changes) {
        std::vector<std::string> texts = {"0", "-5", "5", "0", "5", "0", "10", "-5", "0", "10", "5", "0", "6"};
        for (const auto& [i, t] : changes) texts[i] = t;
        return texts;
    };
    const std::vector<Case> cases = {
        {"P1 = P4", with({{9, "0"}, {10, "-5"}, {11, "5"}}), "x1", 57},
        {"P1 = P2", with({{3, "0"}, {4, "-5"}, {5, "5"}}), "x1", 57},
        {"parallel", with({{8, "5"}, {11, "0"}}), "x1", 57},
        {"coplanar", with({{6, "0"}, {9, "0"}, {11, "5"}}), "x1", 57},
        // s and r closer than the plane routine takes, their cross product
        // still large enough: no director plane.
        {"no plane", {"0", "0", "0", "0", "0", "100", "100", "0", "0", "100", "0.0000005", "100", "6"}, "x1", 57},
        {"half count", with({{12, "2.5"}}), "EDn", 0},
        {"no count", with({{12, "0"}}), "EDn", 0},
        {"empty", with({{7, " "}}), "y3", 0},
        {"formula error", with({{8, "1+"}}), "z3", 0},
    };
    const DialogDescription& d = HyperbolicParaboloidDialog();
    for (const Case& c : cases) {
        std::vector<FormField> fields = Fields(c.texts);
        const DialogVerdict v = ValidateDialog(d, fields, {}, {}, false);
        ASSERT_FALSE(v.ok) << c.what;
        ASSERT_GE(v.fieldIndex, 0) << c.what;
        EXPECT_EQ(d.fields[static_cast<size_t>(v.fieldIndex)].name, c.field) << c.what;
        EXPECT_EQ(v.failure.message, c.message) << c.what;
        EXPECT_TRUE(v.failure.literal.empty()) << c.what;
    }
    EXPECT_EQ(model().ProtocolHead, nullptr);
}

}  // namespace
}  // namespace kiv
