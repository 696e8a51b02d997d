// The conoid and connecting-torse dialogs without their window: texts give
// the exact lines, the lines build surfaces whose rulings meet both curves
// (parallel to the director plane for the conoid), and every refusal names
// its field and text.

#include "dialogs/director_surface_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "dialogs/curve_group.h"
#include "dialogs/dialog_frame.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// The three parts return in the header line as " rot,1,Projekt", so the expected headers of the
// first test change with this constant.
const HeaderStyle Red{"rot", 1, "Projekt"};
using Texts = std::map<std::string, std::string>;

// Starts from the dialog's defaults and replaces only the fields named in texts. The defaults must
// stand in the same order as d.fields, because one index serves both. A name the dialog does not
// have is passed over without a failure, so a misspelt key leaves the default in place.
std::vector<FormField> Fields(const DialogDescription& d, const Texts& texts) {
    std::vector<FormField> fields = DefaultFormFields(d);
    for (size_t i = 0; i < fields.size(); ++i)
        if (auto it = texts.find(d.fields[i].name); it != texts.end()) fields[i].text = it->second;
    return fields;
}

// Replaces the leading choices and keeps the defaults of the rest. There is no bounds check:
// chosen must not be longer than the dialog's list of choices.
std::vector<int> Choices(const DialogDescription& d, const std::vector<int>& chosen) {
    std::vector<int> choices = DefaultChoices(d);
    for (size_t i = 0; i < chosen.size(); ++i) choices[i] = chosen[i];
    return choices;
}

// A negative index means that no field is to be focused. It becomes the empty string, which the
// refusal table uses for such rows.
std::string FieldName(const DialogDescription& d, int index) {
    return index >= 0 ? d.fields[static_cast<size_t>(index)].name : std::string();
}

class DirectorSurfaceDialogsTest : public test::HeadlessModelTest {
protected:
    // The refusals below are compared with English pieces of text such as "no plane", so the
    // language is fixed after the base class has set up the model.
    void SetUp() override {
        HeadlessModelTest::SetUp();
        prefs().CurrentLanguage = 0;  // English
    }
    // Returns the verdict only. The fields are a local copy, so whatever validation rewrites in
    // them is lost here.
    static DialogVerdict Check(const DialogDescription& d, const Texts& texts, const std::vector<int>& chosen = {}) {
        std::vector<FormField> fields = Fields(d, texts);
        return ValidateCurveDialog(d, fields, Choices(d, chosen), {}, false, {});
    }
    // Validation and composition share one fields vector, so anything validation rewrites goes on
    // into the lines. A refused input gives an empty list, which no expected pair of lines equals.
    static std::vector<std::string> Lines(const DialogDescription& d, const Texts& texts,
                                          const std::vector<int>& chosen = {}) {
        std::vector<FormField> fields = Fields(d, texts);
        const std::vector<int> choices = Choices(d, chosen);
        if (!ValidateCurveDialog(d, fields, choices, {}, false, {}).ok) return {};
        return ComposeCurveDialogLines(d, fields, choices, false, {}, Red);
    }
    // Runs the lines through the protocol and reads the points of the last object in the list, the
    // one just built. A failed run gives no points, so callers must check the count before
    // looping, or the loop would pass without testing anything.
    static std::vector<Vector3> Points(const std::vector<std::string>& lines) {
        if (!test::RunProtocolLines(lines) || !model().ObjectListTail) return {};
        std::vector<Vector3> points;
        const Objektdaten* object = model().ObjectListTail;
        for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) points.push_back(p->position);
        return points;
    }
};

Extended Distance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

TEST_F(DirectorSurfaceDialogsTest, TextsGiveTheExactLines) {
    struct Case {
        const DialogDescription& dialog;
        Texts texts;
        std::vector<int> choices;
        std::string def;
    };
    // The second choice of the conoid and the only one given for the torse turn the count 5 into
    // -(5). With 3 as its first choice the conoid takes the director plane from EDa, EDb and EDc
    // and writes them as 1.0,1.0,0.0, while EDd does not appear in the line.
    const std::vector<Case> cases = {
        {ConoidDialog(), {}, {}, "  DEF(5,5*cos(t),5*sin(t),30,150,20,0,t,5,-6,6,12,0, 1, 0,5)"},
        {ConoidDialog(), {}, {2, 1}, "  DEF(5,5*cos(t),5*sin(t),30,150,20,0,t,5,-6,6,12,0, 1, 0,-(5))"},
        {ConoidDialog(), {{"EDa", "1"}, {"EDb", "1"}, {"EDc", "0"}, {"EDd", "3"}}, {3, 0},
         "  DEF(5,5*cos(t),5*sin(t),30,150,20,0,t,5,-6,6,12,1.0,1.0,0.0,5)"},
        {ConnectingTorseDialog(), {}, {},
         "  DEF(5*cos(t),5*sin(t),6+4*sin(t)*cos(t),0,360,60,3*cos(t),3*sin(t),0,0,360,40,5)"},
        {ConnectingTorseDialog(), {}, {1},
         "  DEF(5*cos(t),5*sin(t),6+4*sin(t)*cos(t),0,360,60,3*cos(t),3*sin(t),0,0,360,40,-(5))"},
    };
    for (const Case& c : cases) {
        // The keyword is asked from the dialog itself, so this test fixes the rest of the header
        // and the whole DEF line, but not the keyword.
        const std::string header = c.dialog.keyword({}) + " rot,1,Projekt";
        EXPECT_EQ(Lines(c.dialog, c.texts, c.choices), (std::vector<std::string>{header, c.def}))
            << c.dialog.windowName << " " << c.def;
    }
}

// Every point lies on a segment from the conoid's c1 (x = 5, z = sqrt(25 - y²))
// to c2 (x = 0, z = 5) at its own y: the rulings keep y, parallel to [xz].
TEST_F(DirectorSurfaceDialogsTest, TheConoidsRulingsMeetBothCurvesParallelToTheDirectorPlane) {
    // Both signs of the count are built, 5 and -(5). The same geometric condition must hold for
    // each.
    for (const std::vector<int>& chosen : {std::vector<int>{2, 0}, std::vector<int>{2, 1}}) {
        const std::vector<Vector3> points = Points(Lines(ConoidDialog(), {}, chosen));
        ASSERT_GT(points.size(), 20U) << model().ErrorText;
        for (const Vector3& p : points) {
            // The share of the way from c2 (s = 0) to c1 (s = 1). At y = 3 the curve c1 has z = 4,
            // so a point halfway along the ruling must have z = 0.5 * 4 + 0.5 * 5 = 4.5. Over 30
            // to 150 degrees y stays within about 4.33, so the root is real.
            const Extended s = p.x / 5;
            EXPECT_NEAR(p.z, s * std::sqrt(25 - p.y * p.y) + (1 - s) * 5, 0.02) << p.x << " " << p.y;
        }
    }
}

// Every point of the torse lies on a segment from a point on c1 to one on c2:
// a ruling, or the middle line of a strip between two.
constexpr Extended Tolerance = 1e-3;
TEST_F(DirectorSurfaceDialogsTest, TheTorsesRulingsJoinTheTwoCurves) {
    const std::vector<Vector3> points = Points(Lines(ConnectingTorseDialog(), {}));
    ASSERT_GT(points.size(), 20U) << model().ErrorText;
    std::vector<Vector3> onC1, onC2, others;
    for (const Vector3& p : points) {
        // Seen from above c1 is a circle of radius 5 whose parameter is the polar angle, and
        // 4*sin(t)*cos(t) equals 2*sin(2t). So phi alone gives the height on c1: 8 at 45 degrees.
        // Points on c2 have radius 3 and z = 0, and everything else must prove to lie between the
        // curves.
        const Extended r = std::hypot(p.x, p.y), phi = std::atan2(p.y, p.x);
        if (std::fabs(r - 5) < 0.03 && std::fabs(p.z - (6 + 2 * std::sin(2 * phi))) < 0.03) onC1.push_back(p);
        else if (std::fabs(r - 3) < 0.03 && std::fabs(p.z) < 1e-9) onC2.push_back(p);
        else others.push_back(p);
    }
    ASSERT_GE(onC1.size(), 2U) << onC1.size() << " " << onC2.size() << " " << others.size();
    // The nets' strips have centre points: on the segment between the midpoints of neighbouring ends.
    for (std::vector<Vector3>* ends : {&onC1, &onC2}) {
        // Sorted by polar angle, neighbours in the vector are neighbours on the curve, which the
        // midpoints below depend on.
        std::sort(ends->begin(), ends->end(),
                  [](const Vector3& a, const Vector3& b) { return std::atan2(a.y, a.x) < std::atan2(b.y, b.x); });
        // Taken before the loop because the loop appends to the same vector. Only the original
        // ends are paired, and the modulo joins the last one to the first.
        const size_t count = ends->size();
        for (size_t i = 0; i < count; ++i) {
            const Vector3 &a = (*ends)[i], &b = (*ends)[(i + 1) % count];
            // The midpoint is computed in full before push_back can move the storage that a and b
            // refer to.
            ends->push_back({(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2});
        }
    }
    ASSERT_GE(onC2.size(), 2U);
    for (const Vector3& p : others) {
        bool onRuling = false;
        // A point lies on a segment exactly when its distances to the two ends add up to the
        // segment's length. A point 3 away from the middle of a segment 8 long gives 5 + 5 - 8 = 2
        // and fails. One matching pair of ends is enough.
        for (const Vector3& a : onC1)
            for (const Vector3& b : onC2)
                onRuling = onRuling || Distance(a, p) + Distance(p, b) - Distance(a, b) < Tolerance;
        EXPECT_TRUE(onRuling) << p.x << " " << p.y << " " << p.z;
    }
}

TEST_F(DirectorSurfaceDialogsTest, RefusalsNameTheirFieldAndText) {
    struct Case {
        const DialogDescription& dialog;
        Texts texts;
        std::vector<int> choices;
        std::string field;
        std::string text;  // a piece of the refusal's text; empty: silent
    };
    // An empty field name expects a refusal that focuses nothing, because the fault lies in the
    // curves together and not in one text. Rows that spoil EDa to EDc choose {3, 0}, the choice
    // under which the plane comes from these fields.
    const std::vector<Case> cases = {
        {ConoidDialog(), {{"EDn", "2.5"}}, {}, "EDn", ""},
        {ConoidDialog(), {{"EDn", "0"}}, {}, "EDn", ""},
        {ConoidDialog(), {{"x1", " "}}, {}, "x1", ""},
        {ConoidDialog(), {{"z4", ""}}, {}, "z4", ""},
        {ConoidDialog(), {{"EDc", ""}}, {3, 0}, "EDc", ""},
        {ConoidDialog(), {{"EDa", "0"}, {"EDb", "0"}, {"EDc", "0"}}, {3, 0}, "EDa", "no plane"},
        {ConoidDialog(), {}, {0, 0}, "", "does not exist"},  // c2 runs at z = 5
        {ConnectingTorseDialog(), {{"EDn", "2.5"}}, {}, "EDn", ""},
        {ConnectingTorseDialog(), {{"EDn", "0"}}, {}, "EDn", ""},
        {ConnectingTorseDialog(), {{"y4", ""}}, {}, "y4", ""},
        {ConnectingTorseDialog(), {{"z1", "0"}}, {}, "", ""},  // both curves in z = 0: shown by the check
    };
    for (const Case& c : cases) {
        const DialogVerdict verdict = Check(c.dialog, c.texts, c.choices);
        EXPECT_FALSE(verdict.ok) << c.dialog.windowName << " " << c.field;
        EXPECT_EQ(FieldName(c.dialog, verdict.fieldIndex), c.field) << c.dialog.windowName << " " << c.field;
        if (c.text.empty()) {
            // Silent means that the verdict carries neither a literal text nor a message number.
            EXPECT_TRUE(verdict.failure.literal.empty() && verdict.failure.message == 0) << verdict.failure.literal;
        } else {
            EXPECT_NE(verdict.failure.literal.find(c.text), std::string::npos) << verdict.failure.literal;
        }
    }
}

// Generators all of one direction: the dialog corrects its count to 1 and writes that.
TEST_F(DirectorSurfaceDialogsTest, ParallelGeneratorsWriteTheCorrectedCount) {
    // The curves are the straight lines (0, t, 0) and (2, t, 2) for t from 0 to 4. Points of equal
    // y differ by (2, 0, 2) everywhere, so all rulings are parallel. EDn is left at its default 5,
    // yet the line must end in 1.
    const Texts texts = {{"x1", "0"}, {"y1", "t"}, {"z1", "0"}, {"x2", "0"}, {"y2", "4"}, {"z2", "4"},
                         {"x3", "2"}, {"y3", "t"}, {"z3", "2"}, {"x4", "0"}, {"y4", "4"}, {"z4", "4"}};
    const std::vector<std::string> lines = Lines(ConoidDialog(), texts);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1], "  DEF(0,t,0,0,4,4,2,t,2,0,4,4,0, 1, 0,1)");
}

TEST_F(DirectorSurfaceDialogsTest, ThePreviewFindsTheRulingsOfOK) {
    std::vector<FormField> fields = DefaultFormFields(ConnectingTorseDialog());
    // The entries are made from the untouched defaults, the same input that the torse test above
    // validates and builds.
    const DialogEntries entries =
        CurveEntries(ConnectingTorseDialog(), fields, DefaultChoices(ConnectingTorseDialog()), false, {});
    const TorsePreview preview = PreviewConnectingTorse(entries, {});
    ASSERT_TRUE(preview.ok);
    EXPECT_GE(preview.rulings.size(), 2U);
    // Each pair has its end on c1 first and its end on c2 second: the first is checked by the
    // radius 5, the second by the height 0.
    for (const auto& [a, b] : preview.rulings) {
        EXPECT_NEAR(std::hypot(a.x, a.y), 5, 0.03);
        EXPECT_NEAR(b.z, 0, 1e-9);
    }
}

}  // namespace
}  // namespace kiv
