// The profile surface dialog without its window: typed texts give the exact
// lines, the lines build a tube whose points lie at the radius from the
// centre curve; every refusal names its text and field; curves taken from
// the drawing are named, a straight one written as a segment formula.

#include "dialogs/profile_surface_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "dialogs/curve_group.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/prism_between_points.h"
#include "kernel/polyline_objects.h"
#include "support/headless_fixture.h"
#include "support/model_shape.h"
#include "support/protocol_lines.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

const HeaderStyle Red{"rot", 1, "Projekt"};
using Texts = std::map<std::string, std::string>;
enum { Constant = 0, Linear = 1, Function = 2 };

std::vector<FormField> Fields(const Texts& texts) {
    const DialogDescription& d = ProfileSurfaceDialog();
    std::vector<FormField> fields = DefaultFormFields(d);
    for (size_t i = 0; i < fields.size(); ++i)
        if (auto it = texts.find(d.fields[i].name); it != texts.end()) fields[i].text = it->second;
    return fields;
}

class ProfileSurfaceDialogTest : public test::HeadlessModelTest {
protected:
    void SetUp() override {
        HeadlessModelTest::SetUp();
        prefs().CurrentLanguage = 2;  // English
    }
    static DialogVerdict Check(const Texts& texts, int kind, const CapturedCurves& captured = {}) {
        std::vector<FormField> fields = Fields(texts);
        return ValidateCurveDialog(ProfileSurfaceDialog(), fields, {kind}, {}, false, captured);
    }
    static std::vector<std::string> Lines(const Texts& texts, int kind, const CapturedCurves& captured = {}) {
        std::vector<FormField> fields = Fields(texts);
        const DialogVerdict v = ValidateCurveDialog(ProfileSurfaceDialog(), fields, {kind}, {}, false, captured);
        if (!v.ok) return {"refused: " + v.failure.literal + std::to_string(v.failure.message)};
        return ComposeCurveDialogLines(ProfileSurfaceDialog(), fields, {kind}, false, captured, Red);
    }
    // The object the lines build, or null.
    static const Objektdaten* Build(const std::vector<std::string>& lines) {
        const int before = model().ObjectCount;
        if (!test::RunProtocolLines(lines) || model().ObjectCount != before + 1) return nullptr;
        return model().ObjectListTail;
    }
    // A stored polyline through the points of f at t = 0, 1, ..., n, as a picked curve is.
    static const Objektdaten* Polyline(int n, const std::function<Vector3(Extended)>& f) {
        matrix x, y, z;
        for (int i = 0; i <= n; ++i) {
            const Vector3 p = f(i);
            x.push_back(p.x), y.push_back(p.y), z.push_back(p.z);
        }
        return CreatePolylineObject(0, "rot", 1, "", false, nullptr, nullptr, x, y, z);
    }
};

std::vector<Vector3> PointsOf(const Objektdaten& object) {
    std::vector<Vector3> points;
    for (PointNode* p : Walk(object.firstPoint, object.lastPoint)) points.push_back(p->position);
    return points;
}

std::string Field(const DialogVerdict& v) {
    const DialogDescription& d = ProfileSurfaceDialog();
    return v.fieldIndex >= 0 ? d.fields[static_cast<size_t>(v.fieldIndex)].name : v.failure.field;
}

// ----- lines and tubes

TEST_F(ProfileSurfaceDialogTest, TypedTextsGiveTheExactLines) {
    struct Case {
        Texts texts;
        int kind;
        std::string def;
    };
    const std::vector<Case> cases = {
        {{}, Linear, "  DEF(5*cos(t),5*sin(t),t/90*10,0,180,40,1,5,20)"},
        // A constant radius is written twice.
        {{{"Tr1", "2"}}, Constant, "  DEF(5*cos(t),5*sin(t),t/90*10,0,180,40,2,2,20)"},
        // The radius function keeps its own range; its count follows n.
        {{}, Function, "  DEF(5*cos(t),5*sin(t),t/90*10,0,180,40,0,t,1+t*t,0,2,40,20)"},
        {{{"z2", "30"}}, Function, "  DEF(5*cos(t),5*sin(t),t/90*10,0,180,30,0,t,1+t*t,0,2,30,20)"},
        // A radius curve in the plane z = 0 or y = 0 is written in the plane x = 0.
        {{{"x3", "t"}, {"y3", "2+t"}, {"z3", "0"}}, Function,
         "  DEF(5*cos(t),5*sin(t),t/90*10,0,180,40,0,t,2+t,0,2,40,20)"},
        {{{"x3", "t"}, {"y3", "0"}, {"z3", "2+t"}}, Function,
         "  DEF(5*cos(t),5*sin(t),t/90*10,0,180,40,0,t,2+t,0,2,40,20)"},
        // A closed centre passes with one radius.
        {{{"z1", "0"}, {"y2", "360"}, {"Tr2", "1"}}, Linear, "  DEF(5*cos(t),5*sin(t),0,0,360,40,1,1,20)"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Lines(c.texts, c.kind);
        EXPECT_EQ(lines, (std::vector<std::string>{"PROFILFLAECHE rot,1,Projekt", c.def}));
        EXPECT_NE(Build(lines), nullptr) << c.def << ": " << model().ErrorText;
        model().ErrorText.clear();
    }
}

TEST_F(ProfileSurfaceDialogTest, AStraightCentreWithoutFunctionWritesAPrismOrFrustum) {
    const Texts straight = {{"x1", "t"}, {"y1", "0"}, {"z1", "0"}, {"y2", "10"}, {"z2", "4"}};
    const std::vector<std::string> frustum = Lines(straight, Linear);
    EXPECT_EQ(frustum, (std::vector<std::string>{"PR20G2 rot,1,Projekt", "  S( 1.0, 1.0, 10.0)",
                                                 "  SZ( 5.0, 5.0, 10.0)", "  T( 0.0, 0.0, 0.0)",
                                                 "  DG( 90.0, 0.0, 0.0, 0.0, 0.0, 10.0, 0.0)"}));
    // Every corner lies on the circle of its end: radius 1 at x = 0, 5 at x = 10.
    const Objektdaten* solid = Build(frustum);
    ASSERT_NE(solid, nullptr) << model().ErrorText;
    for (const Vector3& p : PointsOf(*solid)) {
        const Extended r = std::hypot(p.y, p.z);
        const bool start = std::fabs(p.x) < 1e-9;
        EXPECT_NEAR(p.x, start ? 0 : 10, 1e-9);
        EXPECT_NEAR(r, start ? 1 : 5, 1e-9);
    }
    EXPECT_TRUE(test::EveryEdgeUsedTwice(test::ShapeOfObject(*solid)));
    Texts constant = straight;
    constant["Tr1"] = "2";
    EXPECT_EQ(Lines(constant, Constant)[0], "PR20G2 rot,1,Projekt");
    EXPECT_EQ(Lines(constant, Constant)[1], "  S( 2.0, 2.0, 10.0)");
    // A zero radius at one end makes a pyramid.
    Texts cone = straight;
    cone["Tr2"] = "0";
    EXPECT_EQ(Lines(cone, Linear)[0], "PY20G1 rot,1,Projekt");
}

TEST_F(ProfileSurfaceDialogTest, EveryPointOfATubeLiesAtTheRadiusFromItsCentreCurve) {
    struct Case {
        Texts texts;
        int kind;
        std::function<Extended(const Vector3&)> distance;  // from the centre curve
        Extended radius;
        Extended mitre;  // a ring where the centre turns by a stands in the bisector plane: r / cos(a/2)
    };
    const std::vector<Case> cases = {
        // Round a circle of radius 5 in the plane z = 0: a closed ring.
        {{{"z1", "0"}, {"y2", "360"}, {"z2", "36"}, {"Tr1", "1"}}, Constant,
         [](const Vector3& p) { return std::hypot(std::hypot(p.x, p.y) - 5, p.z); }, 1,
         1 / std::cos(5 * std::numbers::pi_v<Extended> / 180)},
        // Along the x axis with the function r(t) = 2: no prism under a function.
        {{{"x1", "t"}, {"y1", "0"}, {"z1", "0"}, {"y2", "10"}, {"z2", "10"}, {"z3", "2"}}, Function,
         [](const Vector3& p) { return std::hypot(p.y, p.z); }, 2, 1},
    };
    for (const Case& c : cases) {
        const Objektdaten* tube = Build(Lines(c.texts, c.kind));
        ASSERT_NE(tube, nullptr) << model().ErrorText;
        for (const Vector3& p : PointsOf(*tube)) {
            EXPECT_GE(c.distance(p), c.radius - 1e-9);
            EXPECT_LE(c.distance(p), c.radius * c.mitre + 1e-9);
        }
        const BuiltinShape shape = test::ShapeOfObject(*tube);
        EXPECT_TRUE(test::EveryEdgeUsedTwice(shape));
        EXPECT_GT(test::ShapeVolume(shape), 0);
    }
}

// ----- refusals

TEST_F(ProfileSurfaceDialogTest, EveryCheckShowsItsTextAndFocusesItsField) {
    struct Case {
        Texts texts;
        int kind;
        std::string field;
        std::string literal;
        int message = 0;
    };
    const std::vector<Case> cases = {
        {{{"Tanz", "2"}}, Linear, "Tanz", "m = 3,4,..."},
        {{{"Tanz", "3.5"}}, Linear, "Tanz", "m = 3,4,..."},
        {{{"z2", "0"}}, Linear, "z2", "n = 1,2,..."},
        {{{"Tr1", "-1"}}, Linear, "Tr1", "r1 >= 0 !"},
        {{{"Tr2", "-1"}}, Linear, "Tr2", "r2 >= 0 !"},
        {{{"Tr1", "0"}, {"Tr2", "0"}}, Linear, "Tr1", "r1 + r2 > 0 !"},
        {{{"Tr1", "0"}}, Constant, "Tr1", "r > 0 !"},
        {{{"z1", "0"}, {"y2", "360"}}, Linear, "Tr1", "", 278},
        {{{"z1", "0"}, {"y2", "360"}, {"z3", "1+t"}}, Function, "", "", 278},
        // A radius curve in none of the three forms: only the focus.
        {{{"x3", "1"}}, Function, "z3", ""},
        {{{"z3", "t-1"}}, Function, "z3", "t-1\rr > 0 !"},
        {{{"z3", "1-t"}}, Function, "z3", "1-t\rr > 0 !"},
    };
    for (const Case& c : cases) {
        const DialogVerdict v = Check(c.texts, c.kind);
        ASSERT_FALSE(v.ok) << c.literal;
        EXPECT_EQ(Field(v), c.field) << c.literal << c.message;
        EXPECT_EQ(v.failure.literal, c.literal);
        EXPECT_EQ(v.failure.message, c.message) << c.literal;
    }
}

TEST_F(ProfileSurfaceDialogTest, ResamplingAskingTooManySamplesIsRefused) {
    int64_t samples = 0;
    EXPECT_FALSE(ResamplingRefusal(40, 20, samples).has_value());
    EXPECT_EQ(samples, 40);
    const std::optional<CheckFailure> refusal = ResamplingRefusal(997, 991, samples);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(samples, 997 * 991);
    EXPECT_NE(refusal->literal.find("988027"), std::string::npos);
    EXPECT_TRUE(ResamplingRefusal(0, 5, samples).has_value());
}

// ----- curves taken from the drawing

TEST_F(ProfileSurfaceDialogTest, TakenCurvesAreNamedAndAStraightCentreBecomesASegmentFormula) {
    const Objektdaten* helix =
        Polyline(12, [](Extended i) { return Vector3{5 * std::cos(i / 4), 5 * std::sin(i / 4), i / 2}; });
    const std::string name = CurveObjectName(*helix);
    const Texts blank = {{"x1", ""}, {"y1", ""}, {"z1", ""}, {"z2", "12"}};
    const std::vector<std::string> named = Lines(blank, Linear, {helix});
    EXPECT_EQ(named, (std::vector<std::string>{"PROFILFLAECHE rot,1,Projekt", "  DEF(" + name + ",1,5,20)"}));
    EXPECT_NE(Build(named), nullptr) << model().ErrorText;

    const Objektdaten* segment = Polyline(5, [](Extended i) { return Vector3{2 * i, 2, 0}; });
    const Texts five = {{"x1", ""}, {"y1", ""}, {"z1", ""}, {"z2", "5"}};
    const std::vector<std::string> formula = Lines(five, Function, {segment});
    EXPECT_EQ(formula.at(1), "  DEF( 0.0+ 10.0*t, 2.0, 0.0,0,1,5,0,t,1+t*t,0,2,5,20)");
    const Objektdaten* tube = Build(formula);
    ASSERT_NE(tube, nullptr) << model().ErrorText;
    // r(t) = 1 + t*t over t in [0, 2] along x from 0 to 10: 1 at the start, 5 at the end.
    for (const Vector3& p : PointsOf(*tube)) {
        const Extended t = p.x / 5;
        EXPECT_NEAR(std::hypot(p.y - 2, p.z), 1 + t * t, 1e-6);
    }
    EXPECT_EQ(Lines(five, Linear, {segment}).at(0), "PR20G2 rot,1,Projekt");
    EXPECT_EQ(Lines(five, Linear, {segment}).at(1), "  S( 1.0, 1.0, 10.0)");
}

TEST_F(ProfileSurfaceDialogTest, ATakenRadiusCurveIsTestedByTheGeneratorsOwnRules) {
    const Objektdaten* radius = Polyline(40, [](Extended i) { return Vector3{0, i / 4, 1 + i / 40}; });
    const std::vector<std::string> lines = Lines({}, Function, {nullptr, radius});
    EXPECT_EQ(lines.at(1), "  DEF(5*cos(t),5*sin(t),t/90*10,0,180,40," + CurveObjectName(*radius) + ",20)");
    EXPECT_NE(Build(lines), nullptr) << model().ErrorText;
    // In no coordinate plane: refused without a word.
    const Objektdaten* skew = Polyline(4, [](Extended i) { return Vector3{1 + i, 1 + i, 2 + i}; });
    const DialogVerdict v = Check({}, Function, {nullptr, skew});
    ASSERT_FALSE(v.ok);
    EXPECT_TRUE(v.failure.literal.empty() && v.failure.message == 0);
    const Objektdaten* negative = Polyline(4, [](Extended i) { return Vector3{0, i, i - 2}; });
    EXPECT_EQ(Check({}, Function, {nullptr, negative}).failure.literal, "r > 0 !");
    // The radius curve is not read while the radius is not a function.
    EXPECT_TRUE(Check({}, Linear, {nullptr, skew}).ok);
}

TEST(PrismBetweenPointsTest, ThePlacementFollowsTheSegment) {
    const PrismLines down = PrismBetweenPointsLines(6, {0, 0, 5}, {0, 0, 0}, 1, 1);
    EXPECT_EQ(down.keyword, "PR6G2");
    EXPECT_EQ(down.Lines(), (std::vector<std::string>{"  S( 1.0, 1.0, -5.0)", "  T( 0.0, 0.0, 5.0)"}));
    const PrismLines apexAtA = PrismBetweenPointsLines(4, {0, 0, 0}, {0, 0, 3}, 0, 2);
    EXPECT_EQ(apexAtA.keyword, "PY4G1");
    EXPECT_EQ(apexAtA.Lines(), (std::vector<std::string>{"  S( 2.0, 2.0, -3.0)", "  T( 0.0, 0.0, 3.0)"}));
}

}  // namespace
}  // namespace kiv
