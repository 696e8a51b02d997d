// The roof dialog without its window: typed texts give the exact lines, the
// completed height or angle, and a roof whose ridge stands where trigonometry
// puts it; every refusal says why.

#include "dialogs/roof_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "dialogs/dialog_frame.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

using Lines = std::vector<std::string>;
const HeaderStyle Red{"rot", 1, "Projekt"};
constexpr Extended Degree = std::numbers::pi_v<Extended> / 180;

class RoofDialogTest : public test::HeadlessModelTest {
protected:
    // The fields after the checks and the completion, and the lines; none when refused.
    DialogVerdict verdict;
    std::vector<FormField> fields;
    Lines Write(const std::vector<std::string>& texts, int model) {
        const DialogDescription& d = RoofDialog();
        fields = DefaultFormFields(d);
        for (size_t i = 0; i < texts.size(); ++i) fields[i].text = texts[i];
        const std::vector<int> choices = {model, 1};
        verdict = ValidateDialog(d, fields, choices, {}, false);
        if (!verdict.ok) return {};
        TrimFormEdits(fields);
        return ComposeDialogLines(d, CompletedEntries(d, fields, choices, false), Red);
    }
};

TEST_F(RoofDialogTest, TextsGiveTheLinesAndARidgeAtTheHeightOfTheInclination) {
    const Extended r2 = std::tan(30 * Degree) * 1;  // hip 3 x 2 at 30 degrees: half span 1
    struct Case {
        std::vector<std::string> texts;  // x, y, z, w
        int model;                       // 0 saddle, 1 hip
        Lines lines;
        std::string angle;   // the completed angle; empty: the height was completed
        Extended height;     // of the ridge
        Extended ridgeHalf;  // half the ridge's length
        bool ridgeAlongY;
    };
    const std::string z30 = "0.57735026919";
    const Case cases[] = {
        {{"2", "1", "0.5", ""}, 0, {"EK rot,1,Projekt", "  S(2,1,0.5)", "  Sxy(0,0.5*(1),0.5)"}, "45.0", 0.5, 1, false},
        {{"2", "1", "0.5", "45"}, 0, {"EK rot,1,Projekt", "  S(2,1,0.5)", "  Sxy(0,0.5*(1),0.5)"}, "45.0", 0.5, 1, false},
        {{"1", "1", "1", ""}, 0, {"EK rot,1,Projekt", "  Sxy(0,0.5*(1),1)"}, "63.43494882292", 1, 0.5, false},
        {{"3", "2", "", "30"}, 1,
         {"EK rot,1,Projekt", "  S(3,2," + z30 + ")", "  Sxy(0,0.5*(2)," + z30 + ")", "  Sz(1 - (2)/(3), 1, " + z30 + ")"},
         "", r2, 0.5, false},
        {{"1", "2", "0.5", ""}, 1,
         {"EK rot,1,Projekt", "  S(2,1,0.5)", "  Sxy(0, 0.5*(1), 0.5)", "  Sz(1 - (1)/(2),1, 0.5)", "  D(0,0,90)"},
         "45.0", 0.5, 0.5, true},
        {{"2", "2", "1", ""}, 1, {"QPZ rot,1,Projekt", "  S(2,2,1)"}, "45.0", 1, 0, false},
        {{"1", "1", "1", ""}, 1, {"QPZ rot,1,Projekt"}, "63.43494882292", 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts[0] + " x " + c.texts[1] + (c.model ? " hip" : " saddle"));
        ModelTest::TearDown();
        ModelTest::SetUp();
        const Lines lines = Write(c.texts, c.model);
        EXPECT_EQ(lines, c.lines);
        if (!c.angle.empty()) {
            EXPECT_EQ(fields[3].text, c.angle);
        }
        if (lines.empty()) continue;
        ASSERT_TRUE(test::RunProtocolLines(lines)) << model().ErrorText;
        const Objektdaten* roof = model().ObjectListTail;
        Extended top = 0;
        for (const PointNode* p : Walk(roof->firstPoint, roof->lastPoint)) top = std::max(top, p->position.z);
        EXPECT_NEAR(top, c.height, 1e-9);
        Extended half = 0;
        for (const PointNode* p : Walk(roof->firstPoint, roof->lastPoint)) {
            if (std::fabs(p->position.z - top) > 1e-9) {
                EXPECT_NEAR(p->position.z, 0, 1e-9);  // the eaves on the ground
                continue;
            }
            EXPECT_NEAR(c.ridgeAlongY ? p->position.x : p->position.y, 0, 1e-9);  // the ridge over the middle
            half = std::max(half, std::fabs(c.ridgeAlongY ? p->position.y : p->position.x));
        }
        EXPECT_NEAR(half, c.ridgeHalf, 1e-9);
    }
}

TEST_F(RoofDialogTest, RefusalsSayWhyAndWriteNothing) {
    prefs().CurrentLanguage = 0;
    const std::string right = "inclination: 0 < w < 90 !";
    struct Case {
        std::vector<std::string> texts;
        int field;  // focused; -1 keeps the focus
        std::string says;
    };
    const Case cases[] = {
        {{"", "1", "0.5", ""}, 0, ""},                 // a beep
        {{"2", "1", "", ""}, 2, ""},                   // height and angle both empty
        {{"0", "1", "0.5", ""}, -1, MessageText(60)},  // sides > 0
        {{"2", "-1", "0.5", ""}, -1, MessageText(60)},
        {{"2", "1", "-0.5", ""}, -1, MessageText(61)},
        {{"2", "1", "", "0"}, -1, MessageText(61)},
        {{"2", "1", "", "90"}, -1, right},  // no upright or overhanging faces
        {{"2", "1", "", "120"}, -1, right},
        {{"2", "1", "0.6", "45"}, -1, MessageText(99)},  // height and angle disagree
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts[0] + "," + c.texts[1] + "," + c.texts[2] + "," + c.texts[3]);
        EXPECT_TRUE(Write(c.texts, 0).empty());
        EXPECT_EQ(verdict.fieldIndex, c.field);
        EXPECT_EQ(verdict.failure.literal, c.says);
        EXPECT_EQ(verdict.failure.message, 0);
    }
    EXPECT_EQ(model().ProtocolHead, nullptr);
}

}  // namespace
}  // namespace kiv
