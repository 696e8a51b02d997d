// The guide curve picked for a surface dialog: a parametric curve gives its own
// formulas, a segment linear ones, a polygon is taken as a stored object, and
// a solid is refused.

#include "commands/guide_curve_capture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/formula_parser.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "kernel/guide_curve_texts.h"
#include "kernel/object_registration.h"
#include "picking/pick_scene_fixture.h"
#include "protocol/object_store.h"
#include "protocol/project_file_format.h"
#include "support/object_records.h"

namespace kiv {
namespace {

// Expected texts are built with the program's own number format, so the tests do not depend on how
// many digits it writes.
std::string N(Extended x) { return FormatNumberDefault(x); }

// A capture answers in two places: the result tells whether a curve was taken and, for a stored
// one, which object, while the dialog's texts and switches go into the fields. The tests check
// both, since formulas come with a null object.
class GuideCurveCaptureTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
        fields.hasLabel = true;
    }
    GuideCurveCapture Capture(GuideCurveDialog dialog = GuideCurveDialog::Revolution) {
        return CaptureGuideCurve("", dialog, fields);
    }
    // Compares the start of each shown message, because the program may add details behind the
    // fixed text.
    bool Shown(int n) const {
        return std::any_of(ui.messages().begin(), ui.messages().end(),
                           [&](const MessageRequest& r) { return r.text.rfind(MessageText(n), 0) == 0; });
    }
    GuideCurveFields fields;
};

TEST_F(GuideCurveCaptureTest, AnUntransformedCurveGivesItsOwnSixTexts) {
    Build({"KURVE rot,1,Projekt", "  DEF(5*cos(t),5*sin(t),t/360*8,0,360,40)"});
    const GuideCurveCapture result = Capture();
    EXPECT_TRUE(result.taken);
    EXPECT_EQ(result.object, nullptr);
    EXPECT_EQ((std::array<std::string, 6>{fields.x, fields.y, fields.z, fields.start, fields.end, fields.count}),
              (std::array<std::string, 6>{"5*cos(t)", "5*sin(t)", "t/360*8", "0", "360", "40"}));
    EXPECT_TRUE(fields.worldSystemLocked);
    EXPECT_TRUE(fields.formulasShown);
    EXPECT_EQ(pick().PickedObject, ObjectNumber(1));
}

// Start and difference are folded into the shortest text: a zero start or zero step drops out, and
// a negative step becomes a minus, so y from 3 to 1 reads 3 - 2*t. Coordinates typed as formulas
// are kept as typed.
TEST_F(GuideCurveCaptureTest, ASegmentBecomesLinearFormulasAndItsCountFollowsTheDialog) {
    struct Case {
        std::string def;
        GuideCurveDialog dialog;
        std::string x, y, z, count;
    };
    // The second segment runs at y = 1 and never meets the z axis, so a revolution needs 40 steps;
    // one lying on the axis needs 1. The helical dialog gives 12 or 1, while the conoid keeps 12
    // even on the axis.
    const Case cases[] = {
        // The line of the first meets the z axis at (0, 0, -1): a cone needs no finer steps.
        {"DEF(1,0,0,3,0,2)", GuideCurveDialog::Revolution, N(1) + " + " + N(2) + "*t", "0", N(2) + "*t", "1"},
        {"DEF(1,1,0,3,1,2)", GuideCurveDialog::Revolution, N(1) + " + " + N(2) + "*t", N(1), N(2) + "*t", "40"},
        {"DEF(0,0,1,0,0,5)", GuideCurveDialog::Revolution, "0", "0", N(1) + " + " + N(4) + "*t", "1"},
        {"DEF(2,3,0,2,1,4)", GuideCurveDialog::Helical, N(2), N(3) + " - " + N(2) + "*t", N(4) + "*t", "12"},
        {"DEF(0,0,1,0,0,5)", GuideCurveDialog::Helical, "0", "0", N(1) + " + " + N(4) + "*t", "1"},
        {"DEF(0,0,1,0,0,5)", GuideCurveDialog::Conoid, "0", "0", N(1) + " + " + N(4) + "*t", "12"},
        {"DEF(2*1,0,0,3*1,0,2)", GuideCurveDialog::Other, "2*1 + (3*1 - (2*1))*t", "0", N(2) + "*t", "1"},
    };
    for (const Case& c : cases) {
        // Model and protocol are both emptied, so the new segment is object 1 again. The fields
        // are reset too, which also clears the label switch, so it has to be set once more.
        ClearModel();
        ClearProtocolAndHistory();
        Build({"STRECKE rot,1,Projekt", "  " + c.def});
        fields = {};
        fields.hasLabel = true;
        EXPECT_TRUE(Capture(c.dialog).taken) << c.def;
        EXPECT_EQ(fields.x, c.x) << c.def;
        EXPECT_EQ(fields.y, c.y) << c.def;
        EXPECT_EQ(fields.z, c.z) << c.def;
        EXPECT_EQ(fields.start + "," + fields.end + "," + fields.count, "0,1," + c.count) << c.def;
        // The parameter of a segment always runs from 0 to 1, so its range is not open to editing.
        EXPECT_FALSE(fields.rangeEnabled);
    }
}

TEST_F(GuideCurveCaptureTest, TheFormulaParserTakesTheSegmentTextsFromTheFirstToTheLastPoint) {
    // The pairs cover the different shapes of text: zero start, falling value, constant, constant
    // zero and an end at zero.
    const Extended ends[][2] = {{1, 3}, {0, 2}, {3, -1}, {0, -2}, {2.5L, 2.5L}, {0, 0}, {-1.25L, 0}};
    for (const auto& e : ends) {
        // The second argument is the step, not the end: from 3 to -1 it is -4, and 3 - 4*t gives 3
        // at t = 0 and -1 at t = 1.
        const std::string text = LinearCoordinateText(e[0], e[1] - e[0]);
        for (const int t : {0, 1}) {
            Extended value = 0;
            std::string message;
            ASSERT_TRUE(EvaluateFormulaAt("t", text, value, t, message)) << text << ": " << message;
            EXPECT_NEAR(static_cast<double>(value), static_cast<double>(e[t]), 1e-12) << text << " at " << t;
        }
    }
    Extended value = 0;
    std::string message;
    // At t = 1 this is 6 + (-4 - 6) = -4, the end point. The end formula is itself a difference,
    // so the whole step needs its brackets before it is multiplied by t.
    ASSERT_TRUE(EvaluateFormulaAt("t", FormulaSegmentText("2*3", "1-5"), value, 1, message));
    EXPECT_NEAR(static_cast<double>(value), -4, 1e-12);
}

TEST_F(GuideCurveCaptureTest, ASolidIsRefused) {
    Build({"W blau,1,Projekt", "  S(2,2,2)"});
    const GuideCurveCapture result = Capture();
    EXPECT_FALSE(result.taken);
    EXPECT_EQ(result.object, nullptr);
    EXPECT_TRUE(Shown(149));
}

// The translation means the curve's own formulas no longer give its place in space, so it is
// handed over as a stored object with its points.
TEST_F(GuideCurveCaptureTest, ATransformedClosedCurveIsStoredAndTakenAsAnObject) {
    Build({"KURVE rot,1,Projekt", "  DEF(5*cos(t),5*sin(t),0,0,360,12)", "  T(0,0,1)"});
    const GuideCurveCapture result = Capture();
    ASSERT_TRUE(result.taken);
    ASSERT_NE(result.object, nullptr);
    EXPECT_TRUE(Shown(225));
    EXPECT_EQ(fields.count, "12");
    EXPECT_EQ(fields.start, FormatNumber(4, 1));
    EXPECT_EQ(fields.end, FormatNumber(4, 1));
    const std::string name = HeaderNamePart(result.object->firstLine->line);
    EXPECT_EQ(name[0], '~');
    EXPECT_EQ(fields.label, name + "\n12 segments");
    EXPECT_FALSE(fields.formulasShown);
    EXPECT_FALSE(fields.countEnabled);
    // A stored object: a new run of the protocol builds the same curve first.
    EXPECT_EQ(model().ProtocolHead, result.object->firstLine);
    // Twelve steps round a full circle give twelve points, not thirteen, because the last one
    // falls on the first.
    EXPECT_EQ(result.object->pointCount, 12);
}

TEST_F(GuideCurveCaptureTest, APolylineWithASpurIsCutBetweenTheTwoPickedEnds) {
    Build({"KURVE rot,1,Projekt", "  DEF(0,t,0,0,4,4)"});
    Objektdaten* curve = ObjectNumber(1);
    // At counts from 1, so the third point is (0, 2, 0), where the spur up to (0, 2, 1) branches
    // off.
    PointNode* fork = At(3, curve->firstPoint, curve->lastPoint);
    test::AddTestEdge(curve, fork, test::AddTestPoint(curve, {0, 2, 1}));
    fields.hasLabel = false;
    // The two clicks name the ends of the piece to keep, the first and last point of the polyline.
    ClickAt({0, 0, 0});
    ClickAt({0, 4, 0});
    const GuideCurveCapture result = Capture(GuideCurveDialog::Other);
    ASSERT_TRUE(result.taken);
    EXPECT_TRUE(Shown(152));
    // With the spur there were six points and five edges; the path between the picked ends has
    // five and four.
    EXPECT_EQ(result.object->pointCount, 5);
    EXPECT_EQ(result.object->edgeCount, 4);
    EXPECT_EQ(fields.count, "4");
}

TEST_F(GuideCurveCaptureTest, AFailedCutRebuildsTheModelFromTheProtocol) {
    Build({"KURVE rot,1,Projekt", "  DEF(0,t,t*t,0,3,3)"});
    // Stored first, so the protocol holds the curve before the chord is added. The conversion may
    // replace the object, hence the new lookup after it.
    ConvertToStoredObject(0, ObjectNumber(1));
    Objektdaten* curve = ObjectNumber(1);
    // A chord from the second to the last point closes a loop behind the tail,
    // so that nothing dangles between the tail's end and the loop.
    test::AddTestEdge(curve, At(2, curve->firstPoint, curve->lastPoint), curve->lastPoint);
    fields.hasLabel = false;
    ClickAt({0, 0, 0});
    // The points are (0, t, t*t) for t = 0 to 3. This click hits the third, which lies on the loop
    // of points 2, 3 and 4, so two ways lead to it from the tail.
    ClickAt({0, 2, 4});
    const GuideCurveCapture result = Capture(GuideCurveDialog::Other);
    EXPECT_FALSE(result.taken);
    // This message also comes with the successful cut above, so it does not by itself mean
    // failure.
    EXPECT_TRUE(Shown(152));
    EXPECT_TRUE(Shown(243));
    ASSERT_EQ(model().ObjectCount, 1);
    // Looked up anew, because the rebuilt model has new objects and the old curve pointer must not
    // be used any more.
    const Objektdaten* rebuilt = ObjectNumber(1);
    // The chord was added to the model but never to the protocol, so the rebuilt curve has three
    // edges, not four. The next check compares the counter with the real length of the edge list.
    EXPECT_EQ(rebuilt->edgeCount, 3);
    EXPECT_EQ(Length(rebuilt->firstEdge, rebuilt->lastEdge), 3);
    EXPECT_EQ(rebuilt->pointCount, 4);
}

}  // namespace
}  // namespace kiv
