// The surfaces over guide curves without their window: typed texts give the
// exact lines, the lines build a surface whose points lie where the formulas
// put them; refusals name their message and field; a curve taken from the
// drawing is tested as an object and named in the DEF line.

#include "dialogs/curve_surface_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "dialogs/curve_group.h"
#include "core/preferences.h"
#include "dialogs/dialog_frame.h"
#include "protocol/object_store.h"
#include "support/headless_fixture.h"
#include "support/model_shape.h"
#include "support/protocol_lines.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

// Drives the curve surface dialogs from typed texts to finished geometry. The texts are laid over
// the dialog's defaults, validated, composed into protocol lines under this header style, and run
// to build an object whose points are compared with the formulas. Refusals stop after validation
// and are compared by message, literal and field. Curves captured from the drawing take the same
// path, but replace the formula fields by a reference in the DEF line. The last tests cover
// remembered ranges and the link between direction and length.
const HeaderStyle Red{"rot", 1, "Projekt"};
constexpr Extended Pi = std::numbers::pi_v<Extended>;
using Texts = std::map<std::string, std::string>;

// Starts from the defaults and replaces only the fields named in texts, so a test states just what
// differs. A name the dialog does not have is ignored without an error.
std::vector<FormField> Fields(const DialogDescription& d, const Texts& texts) {
    std::vector<FormField> fields = DefaultFormFields(d);
    for (size_t i = 0; i < fields.size(); ++i)
        if (auto it = texts.find(d.fields[i].name); it != texts.end()) fields[i].text = it->second;
    return fields;
}

// Overrides the leading choices by position and leaves the rest at their defaults; chosen must not
// be longer than the dialog's own list.
std::vector<int> Choices(const DialogDescription& d, const std::vector<int>& chosen) {
    std::vector<int> choices = DefaultChoices(d);
    for (size_t i = 0; i < chosen.size(); ++i) choices[i] = chosen[i];
    return choices;
}

// The helpers form a chain: Check stops at the verdict, Lines validates and composes, and Points
// runs composed lines and reads back the object. An empty result means that the step before it
// failed.
class CurveSurfaceDialogsTest : public test::HeadlessModelTest {
protected:
    void SetUp() override {
        HeadlessModelTest::SetUp();
        prefs().CurrentLanguage = 2;  // English
    }
    DialogVerdict Check(const DialogDescription& d, const Texts& texts, const std::vector<int>& chosen = {},
                        const CapturedCurves& captured = {}) {
        std::vector<FormField> fields = Fields(d, texts);
        return ValidateCurveDialog(d, fields, Choices(d, chosen), {}, false, captured);
    }
    // Returns no lines when validation refuses the entries. Callers that index the result directly
    // rely on the entries being accepted.
    std::vector<std::string> Lines(const DialogDescription& d, const Texts& texts, const std::vector<int>& chosen = {},
                                   const CapturedCurves& captured = {}) {
        std::vector<FormField> fields = Fields(d, texts);
        const std::vector<int> choices = Choices(d, chosen);
        if (!ValidateCurveDialog(d, fields, choices, {}, false, captured).ok) return {};
        return ComposeCurveDialogLines(d, fields, choices, false, captured, Red);
    }
    // The built object's points; none when the lines do not build.
    static std::vector<Vector3> Points(const std::vector<std::string>& lines, const Objektdaten** built = nullptr) {
        // On failure the built pointer is left as the caller set it, so callers check for empty
        // points before they use the object.
        if (!test::RunProtocolLines(lines) || !model().ObjectListTail) return {};
        // New objects are appended at the tail, so this is the object just built even when earlier
        // ones are still in the model.
        const Objektdaten* object = model().ObjectListTail;
        if (built) *built = object;
        std::vector<Vector3> points;
        for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) points.push_back(p->position);
        return points;
    }
};

// Distance from the z axis; the height is ignored.
Extended Radius(const Vector3& p) { return std::sqrt(p.x * p.x + p.y * p.y); }

// Adds up the three coordinate differences, so the tolerance of 1e-9 covers all of them together.
bool Contains(const std::vector<Vector3>& points, const Vector3& q) {
    for (const Vector3& p : points)
        if (std::fabs(p.x - q.x) + std::fabs(p.y - q.y) + std::fabs(p.z - q.z) < 1e-9) return true;
    return false;
}

// ----- lines and surfaces

TEST_F(CurveSurfaceDialogsTest, DefaultsGiveTheExactLinesAndASurfaceThatBuilds) {
    struct Case {
        const DialogDescription& dialog;
        std::vector<int> choices;
        std::vector<std::string> lines;
        bool builds = true;
    };
    // The second choice of the revolution and torse dialogs shows up only as a negated last count:
    // 40 becomes -40 for the revolution, while the torse always brackets it, giving -(21).
    const std::vector<Case> cases = {
        {RevolutionSurfaceDialog(), {0}, {"DREHFLAECHE rot,1,Projekt", "  DEF(0,2.5*rad(t),5*cos(t),0,180,40,40)"}},
        {RevolutionSurfaceDialog(), {1}, {"DREHFLAECHE rot,1,Projekt", "  DEF(0,2.5*rad(t),5*cos(t),0,180,40,-40)"}},
        {HelicalSurfaceDialog(), {}, {"SCHRAUBFLAECHE rot,1,Projekt", "  DEF(5*cos(t),5*sin(t),0,0,360,4,6,60,12)"}},
        {TorseDialog(), {0}, {"TORSE rot,1,Projekt", "  DEF(5*cos(t),5*sin(t),t/20,0,189,21)"}},
        {TorseDialog(), {1}, {"TORSE rot,1,Projekt", "  DEF(5*cos(t),5*sin(t),t/20,0,189,-(21))"}},
        {CylinderSurfaceDialog(), {0}, {"ZYLINDERFLAECHE rot,1,Projekt", "  DEF(0,t,2+t*t/4,-4,4,40,10,0,0)"}},
        {ConeSurfaceDialog(), {}, {"KEGELFLAECHE rot,1,Projekt", "  DEF(0,t,2+t*t/4,-4,4,40,10,0,0,100)"}},
        {TranslationSurfaceDialog(), {},
         {"SCHIEBFLAECHE rot,1,Projekt", "  DEF(5,t,2+t*t/4,-3,3,32,8*cos(t),8*sin(t),t*3.14159/60,30,120,32)"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Lines(c.dialog, {}, c.choices);
        EXPECT_EQ(lines, c.lines) << c.dialog.windowName;
        if (c.builds) {
            EXPECT_FALSE(Points(lines).empty()) << c.dialog.windowName << ": " << model().ErrorText;
        }
        // Cleared so that an error from this row is not printed as the reason for a later failure.
        model().ErrorText.clear();
    }
}

TEST_F(CurveSurfaceDialogsTest, TypedTextsGiveTheirLines) {
    struct Case {
        const DialogDescription& dialog;
        Texts texts;
        std::vector<int> choices;
        std::string def;
    };
    // A filled Tcone adds one more argument at the end; left empty, it adds none, as the default
    // lines show. Blanks around a number are dropped and a decimal comma becomes a point, so 0,5
    // is written as 0.5.
    const std::vector<Case> cases = {
        // A formula count is negated as a whole.
        {RevolutionSurfaceDialog(), {{"tm", "2+2"}}, {1}, "  DEF(0,2.5*rad(t),5*cos(t),0,180,40,-(2+2))"},
        {RevolutionSurfaceDialog(), {{"tm", " 12 "}, {"x2", "0,5"}}, {0}, "  DEF(0,2.5*rad(t),5*cos(t),0.5,180,40,12)"},
        {HelicalSurfaceDialog(), {{"Tcone", "50"}}, {}, "  DEF(5*cos(t),5*sin(t),0,0,360,4,6,60,12,50)"},
        {TranslationSurfaceDialog(), {{"Tcone", "80"}}, {},
         "  DEF(5,t,2+t*t/4,-3,3,32,8*cos(t),8*sin(t),t*3.14159/60,30,120,32,80)"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Lines(c.dialog, c.texts, c.choices);
        // A refused row returns an empty vector, so the size must be confirmed before lines[1] is
        // read.
        ASSERT_EQ(lines.size(), 2u) << c.def;
        EXPECT_EQ(lines[1], c.def);
    }
}

TEST_F(CurveSurfaceDialogsTest, TheSolidOfRevolutionIsClosedAndItsPointsLieOnTheTurnedMeridian) {
    const Objektdaten* object = nullptr;
    const std::vector<Vector3> points = Points(Lines(RevolutionSurfaceDialog(), {{"tm", "24"}}, {0}), &object);
    // Also protects the next line: without points the object pointer is still null.
    ASSERT_FALSE(points.empty()) << model().ErrorText;
    test::ExpectClosedSolid(test::ShapeOfObject(*object), "solid of revolution");
    // The meridian (0, 2.5 t, 5 cos t) with t in radians: r = 2.5 acos(z / 5).
    for (const Vector3& p : points) EXPECT_NEAR(Radius(p), 2.5 * std::acos(std::clamp(p.z / 5, -1.0L, 1.0L)), 1e-9);
}

TEST_F(CurveSurfaceDialogsTest, TheHelicalSolidSweepsTheSquareUpByTheRise) {
    const Objektdaten* object = nullptr;
    const std::vector<Vector3> points = Points(Lines(HelicalSurfaceDialog(), {}), &object);
    ASSERT_FALSE(points.empty()) << model().ErrorText;
    test::ExpectClosedSolid(test::ShapeOfObject(*object), "helical solid");
    // A horizontal square of area 50 screwed up by 6: Cavalieri gives 300.
    EXPECT_NEAR(std::fabs(test::ShapeVolume(test::ShapeOfObject(*object))), 300, 3);
    // The default guide curve is a circle of radius 5 taken in 4 steps, which gives a square with
    // corners at radius 5 and area 50. Turning it about the z axis cannot leave that radius, and
    // the rise of 6 bounds the height.
    for (const Vector3& p : points) {
        EXPECT_LE(Radius(p), 5 + 1e-9);
        EXPECT_GE(p.z, -1e-9);
        EXPECT_LE(p.z, 6 + 1e-9);
    }
}

TEST_F(CurveSurfaceDialogsTest, TheTorseHoldsItsHelixAndLiesOutsideItsCylinder) {
    const std::vector<Vector3> points = Points(Lines(TorseDialog(), {}));
    ASSERT_FALSE(points.empty()) << model().ErrorText;
    // The default range of 0 to 189 degrees in 21 steps puts a sample every 9 degrees, and the
    // loop tests those up to 180. For k = 10 the angle is 90 degrees and the point (0, 5, 4.5),
    // since the height is the angle in degrees divided by 20.
    for (int k = 0; k <= 20; ++k) {
        const Extended t = 9.0L * k * Pi / 180;
        EXPECT_TRUE(Contains(points, {5 * std::cos(t), 5 * std::sin(t), 9.0L * k / 20})) << k;
    }
    // A torse consists of tangents to its curve. At distance s along a tangent of the helix the
    // radius is at least 5, the value at the point of contact.
    for (const Vector3& p : points) EXPECT_GE(Radius(p), 5 - 1e-6);
}

TEST_F(CurveSurfaceDialogsTest, CylinderAndConePointsLieOnTheProfileMovedOrJoinedToTheApex) {
    const std::vector<Vector3> cylinder = Points(Lines(CylinderSurfaceDialog(), {}));
    // 40 steps give 41 profile points, each present once at the start and once at the end of the
    // move: 82 in all.
    ASSERT_EQ(cylinder.size(), 2u * 41) << model().ErrorText;
    for (const Vector3& p : cylinder) {
        // The default direction is (10,0,0), so the points lie only in the planes x = 0 and x =
        // 10.
        EXPECT_TRUE(std::fabs(p.x) < 1e-9 || std::fabs(p.x - 10) < 1e-9) << p.x;
        EXPECT_NEAR(p.z, 2 + p.y * p.y / 4, 1e-9);
    }
    // Empties the model before the cone is built; the cylinder points are copies, so nothing here
    // still refers to the removed object.
    ClearModel();
    const std::vector<Vector3> cone = Points(Lines(ConeSurfaceDialog(), {}));
    ASSERT_FALSE(cone.empty()) << model().ErrorText;
    for (const Vector3& p : cone) {
        // With the default length of 100 percent the surface reaches the apex (10,0,0), the one
        // point allowed off the profile.
        const bool apex = std::fabs(p.x - 10) + std::fabs(p.y) + std::fabs(p.z) < 1e-9;
        EXPECT_TRUE(apex || (std::fabs(p.x) < 1e-9 && std::fabs(p.z - (2 + p.y * p.y / 4)) < 1e-9)) << p.x;
    }
}

TEST_F(CurveSurfaceDialogsTest, TheTranslationalSurfaceMovesTheProfileAlongThePath) {
    const std::vector<Vector3> points = Points(Lines(TranslationSurfaceDialog(), {}));
    // 32 steps on the profile and 32 on the path give 33 points each way, 1089 in all.
    ASSERT_EQ(points.size(), 33u * 33) << model().ErrorText;
    // Every point is a profile point moved by the path's way from its start: the
    // profile's parabola in y and z survives the move along the path's x, y and z.
    const Extended s0 = 30 * Pi / 180;
    // The path's x falls from 8 cos 30° = 6.93 to 8 cos 120° = -4, a move of -10.93. Starting from
    // the profile's x = 5, no point may lie below about -5.93.
    for (const Vector3& p : points) EXPECT_GE(p.x, 5 + 8 * std::cos(120 * Pi / 180) - 8 * std::cos(s0) - 1e-9);
}

// ----- refusals

TEST_F(CurveSurfaceDialogsTest, RefusalsNameTheirMessageAndField) {
    // A refusal carries either a catalogue number or a literal text. If message is 0 and literal
    // is empty as well, the dialog refuses silently, as for the negative Tcone.
    struct Case {
        const DialogDescription& dialog;
        Texts texts;
        int message;
        std::string literal;
        std::string field;  // focused; empty: none
    };
    // Each row changes the defaults just enough to fail. The curve (t-2, 0, t) over 0 to 4 meets
    // the z axis at t = 2, which stops both the revolution and the helical surface. The cylinder's
    // default profile lies in the plane x = 0, so the direction (0,1,0) lies in that plane and is
    // refused; the cone's apex (0,3,1) fails for the same reason.
    const std::vector<Case> cases = {
        {RevolutionSurfaceDialog(), {{"z1", "3"}}, 136, "", "z1"},
        {RevolutionSurfaceDialog(), {{"x1", "t-2"}, {"y1", "0"}, {"z1", "t"}, {"x2", "0"}, {"y2", "4"}}, 220, "", "z1"},
        {RevolutionSurfaceDialog(), {{"tm", "2"}}, 140, "", "tm"},
        {HelicalSurfaceDialog(), {{"Th", "0"}}, 0, "h > 0 !", "Th"},
        {HelicalSurfaceDialog(), {{"Tanz", "2.5"}}, 0, "m = 1,2,3,..", "Tanz"},
        {HelicalSurfaceDialog(), {{"Tw", "0"}}, 0, "w <> 0 !", "Tw"},
        {HelicalSurfaceDialog(), {{"Tcone", "-1"}}, 0, "", "Tcone"},
        {HelicalSurfaceDialog(), {{"x1", "t-2"}, {"y1", "0"}, {"z1", "t"}, {"x2", "0"}, {"y2", "4"}}, 0,
         "Die Leitkurve ist unbrauchbar.\rSie schneidet die z-Achse.", ""},
        {TorseDialog(), {{"z1", "0"}, {"y2", "360"}}, 274, "", ""},
        {TorseDialog(), {{"z1", "0"}}, 274, "", ""},
        {CylinderSurfaceDialog(), {{"tx", "0"}, {"ty", "1"}, {"tz", "0"}}, 259, "", "tx"},
        {CylinderSurfaceDialog(), {{"tx", "0"}, {"ty", "0"}, {"tz", "0"}}, 0, "length > 0 !", "tx"},
        {CylinderSurfaceDialog(), {{"tL", "0"}}, 0, "length > 0 !", "tx"},
        {ConeSurfaceDialog(), {{"tL", "0"}}, 0, "|L| > 0, L <= 100% !", "tL"},
        {ConeSurfaceDialog(), {{"tL", "150"}}, 0, "|L| > 0, L <= 100% !", "tL"},
        {ConeSurfaceDialog(), {{"tx", "0"}, {"ty", "3"}, {"tz", "1"}}, 260, "", "tx"},
        {TranslationSurfaceDialog(), {{"z3", "0"}, {"x4", "0"}, {"y4", "360"}}, 263, "", "x3"},
        {TranslationSurfaceDialog(), {{"x1", "t"}, {"y1", "t*t"}, {"z1", "0"}, {"x3", "t*t"}, {"y3", "t"},
                                      {"z3", "5"}, {"x4", "-3"}, {"y4", "3"}}, 0,
         "The profile and the path lie in parallel planes.", ""},
        // One formula curve taken twice, the path picked near its end: its range swapped.
        {TranslationSurfaceDialog(), {{"x3", "5"}, {"y3", "T"}, {"z3", "2 + t*t/4"}, {"x4", "3"}, {"y4", "-3"}}, 0,
         "The profile and the path are the same curve.", ""},
    };
    for (const Case& c : cases) {
        const DialogVerdict v = Check(c.dialog, c.texts);
        // Labels the row by its first entry in key order, so each row needs at least one text.
        const std::string what = c.dialog.windowName + " " + c.texts.begin()->first + "=" + c.texts.begin()->second;
        EXPECT_FALSE(v.ok) << what;
        EXPECT_EQ(v.failure.message, c.message) << what;
        EXPECT_EQ(v.failure.literal, c.literal) << what;
        // A negative index means that no field gets the focus; it is mapped to an empty name
        // before it could be used as an index.
        EXPECT_EQ(v.fieldIndex < 0 ? std::string() : c.dialog.fields[static_cast<size_t>(v.fieldIndex)].name, c.field)
            << what;
    }
}

TEST_F(CurveSurfaceDialogsTest, AnEmptyCurveFieldIsRefusedSilently) {
    // A field holding only a blank counts as empty.
    const DialogVerdict v = Check(TranslationSurfaceDialog(), {{"y3", " "}});
    EXPECT_FALSE(v.ok);
    // The verdict still names the field to focus, although there is nothing to display.
    EXPECT_EQ(TranslationSurfaceDialog().fields[static_cast<size_t>(v.fieldIndex)].name, "y3");
    EXPECT_EQ(v.failure.message, 0);
    EXPECT_TRUE(v.failure.literal.empty());
}

// ----- curves taken from the drawing

TEST_F(CurveSurfaceDialogsTest, ACapturedCurveIsTestedAsAnObjectAndNamedInTheLine) {
    ASSERT_TRUE(test::RunProtocolLines({"KURVE rot,1,Projekt", "  DEF(5*cos(t),5*sin(t),t/20,0,189,21)"}));
    // The pointer is borrowed from the model and handed to the dialogs as a captured curve, so the
    // model must not be cleared while it is in use.
    const Objektdaten* helix = model().ObjectListTail;
    ASSERT_TRUE(test::RunProtocolLines({"KXZ rot,1,Projekt"}));
    const Objektdaten* circle = model().ObjectListTail;
    // The fields of a captured curve are not read: even empty ones pass.
    const Texts blank = {{"x1", ""}, {"y1", ""}, {"z1", ""}};
    EXPECT_EQ(Lines(TorseDialog(), blank, {0}, {helix}),
              (std::vector<std::string>{"TORSE rot,1,Projekt", "  DEF(KURVE)"}));
    // The line for a captured curve has no count to negate here, so the second choice is written
    // as a plain -1.
    EXPECT_EQ(Lines(TorseDialog(), blank, {1}, {helix})[1], "  DEF(KURVE,-1)");
    // For the revolution the typed count remains and takes the sign itself: 7 becomes -7.
    EXPECT_EQ(Lines(RevolutionSurfaceDialog(), {{"tm", "7"}}, {1}, {helix})[1], "  DEF(KURVE,-7)");
    // The captured curve replaces the three formulas and their range; only the rise and the two
    // numbers after it are still written from the fields.
    EXPECT_EQ(Lines(HelicalSurfaceDialog(), {}, {}, {helix})[1], "  DEF(KURVE,6,60,12)");
    EXPECT_EQ(Lines(CylinderSurfaceDialog(), {}, {0}, {helix})[1], "  DEF(KURVE,10,0,0)");
    // The slots stand for profile and path in that order. A null slot means that this curve is
    // read from its fields, so here only the path becomes KURVE.
    EXPECT_EQ(Lines(TranslationSurfaceDialog(), {}, {}, {nullptr, helix})[1],
              "  DEF(5,t,2+t*t/4,-3,3,32,KURVE)");
    // The generators' own tests of the object.
    EXPECT_EQ(Check(RevolutionSurfaceDialog(), {}, {0}, {circle}).failure.message, 220);
    // A circle is flat, and gets the same number as the flat formula curves in the refusal table.
    EXPECT_EQ(Check(TorseDialog(), {}, {0}, {circle}).failure.message, 274);
    // Putting one object in both slots is refused with the same text as one formula curve typed
    // twice.
    EXPECT_EQ(Check(TranslationSurfaceDialog(), {}, {}, {helix, helix}).failure.literal,
              "The profile and the path are the same curve.");
    // The circle in the plane y = 0 holds the direction (1, 0, 0) and the apex (3, 0, 0).
    EXPECT_EQ(Check(CylinderSurfaceDialog(), {{"tx", "1"}}, {0}, {circle}).failure.message, 259);
    EXPECT_EQ(Check(ConeSurfaceDialog(), {{"tx", "3"}}, {}, {circle}).failure.message, 260);
    EXPECT_EQ(Check(TranslationSurfaceDialog(), {}, {}, {nullptr, circle}).failure.message, 263);
}

// ----- remembered ranges, the cylinder's direction

TEST_F(CurveSurfaceDialogsTest, TheHelicalDialogShowsItsRememberedRangeFromTheSecondShowingOn) {
    const DialogDescription& d = HelicalSurfaceDialog();
    // Builds the entries afresh from the defaults on each call, so whatever differs between calls
    // comes from the ranges remembered outside the entries. Each call counts as a showing, which
    // makes the order of the expectations matter.
    auto shown = [&] {
        DialogEntries e = EntriesOf(d, DefaultFormFields(d), DefaultChoices(d), false);
        ShowRememberedRanges(d, e);
        return std::vector<std::string>{e.text("x2"), e.text("y2"), e.text("z2")};
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"0", "360", "4"}));
    // The second showing replaces the field defaults 0, 360, 4 by the remembered range, which is
    // -4, 4, 40 until a range has been stored.
    EXPECT_EQ(shown(), (std::vector<std::string>{"-4", "4", "40"}));
    std::vector<FormField> fields = Fields(d, {{"x2", "1"}, {"y2", "2"}, {"z2", "3"}});
    // Stores the range from the given entries; the next showing must return it instead of the
    // initial one.
    RememberCurveRanges(d, CurveEntries(d, fields, DefaultChoices(d), false, {}));
    EXPECT_EQ(shown(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(CurveSurfaceDialogsTest, TheDirectionIsScaledToItsLengthButNeverFromZero) {
    std::string x = "3", y = "4", z = "0";
    // An empty result means success. The vector (3,4,0) has length 5, so a target of 10 doubles it
    // to (6,8,0).
    EXPECT_FALSE(ScaleDirectionToLength(x, y, z, "10"));
    EXPECT_EQ(std::stold(x), 6);
    EXPECT_EQ(std::stold(y), 8);
    EXPECT_EQ(std::stold(z), 0);
    std::string a = "0", b = "0", c = "0";
    // A zero vector has no direction to scale, so the call reports a failure and leaves the three
    // texts as they were.
    const std::optional<CheckFailure> zero = ScaleDirectionToLength(a, b, c, "10");
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->literal, "length > 0 !");
    EXPECT_EQ(a + b + c, "000");
    // A target length of 0 is refused too, even though the direction itself is valid.
    EXPECT_TRUE(ScaleDirectionToLength(x, y, z, "0"));
    EXPECT_EQ(NegatedText("40"), "-40");
    // The brackets make the sign apply to the whole formula; without them -a+2 would negate only
    // a.
    EXPECT_EQ(NegatedText("a+2"), "-(a+2)");
}

TEST_F(CurveSurfaceDialogsTest, LeavingTheDirectionFieldsSetsTheLengthAndTheDirectionClass) {
    const DialogDescription& d = CylinderSurfaceDialog();
    DialogEntries e = EntriesOf(d, Fields(d, {{"tx", "3"}, {"ty", "4"}, {"tz", "0"}}), DefaultChoices(d), false);
    // Leaving a direction field computes the length from the components: (3,4,0) gives 5. It also
    // moves the choice to 4, as this direction follows no single axis.
    EXPECT_FALSE(d.fieldLeft("tz", e));
    EXPECT_EQ(std::stold(e.text("tL")), 5);
    EXPECT_EQ(e.choice("modell"), 4);
    e.texts[9] = "10";  // tL
    // Leaving the length field works the other way round: the components are rescaled to the new
    // length, so 3 and 4 become 6 and 8.
    EXPECT_FALSE(d.fieldLeft("tL", e));
    EXPECT_EQ(std::stold(e.text("tx")), 6);
    EXPECT_EQ(std::stold(e.text("ty")), 8);
    e.choices[0] = 1;
    d.choiceClicked("modell", e);
    // The four texts are joined for one comparison: direction 0, 1, 0 followed by length 1.
    // Clicking an axis choice thus discards the earlier length of 10.
    EXPECT_EQ(e.text("tx") + e.text("ty") + e.text("tz") + e.text("tL"), "0101");
}

}  // namespace
}  // namespace kiv
