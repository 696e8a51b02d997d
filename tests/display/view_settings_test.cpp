// Applying view settings: the view dialogs' fields become the kept view state
// of each projection type, refused entries leave it alone, the oblique
// projections get their view angles from angle and factor, and the switches
// put a view into effect.

#include "display/view_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "display/drag_rotation.h"
#include "display/projection.h"
#include "display/view_angles.h"
#include "display/view_redraw.h"
#include "display/view_state.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "regenerate_fixture.h"

namespace kiv {
namespace {

using test::RegenerateTest;

// EXPECT_NEAR compares doubles, so Extended results are narrowed first; a double still resolves
// the tolerances of 1e-12 used on angles here.
double D(Extended x) { return static_cast<double>(x); }

// The view state, dialog fields, drawing input and pick state are reached through global
// accessors, so each test starts by putting the last three back to their defaults on top of the
// base set-up.
class ViewSettingsTest : public RegenerateTest {
protected:
    void SetUp() override {
        RegenerateTest::SetUp();
        ResetViewDialogFields();
        ResetDrawingInputState();
        InitialisePickState();
    }
    // Texts go in by position from the front, and fields beyond the list keep their text. More
    // texts than fields make at() throw, so a wrong list fails the test instead of writing past
    // the end.
    static void SetFields(std::vector<FormField>& fields, std::initializer_list<const char*> texts) {
        size_t i = 0;
        for (const char* text : texts) fields.at(i++).text = text;
    }
};

// The defaults against the closed forms: tan L = vx·sin 45°, tan B = 1/3 for
// the frontal view; L = α - 90, tan B = 1/vz for the horizontal one.
TEST(ObliqueViewAnglesTest, DefaultsGiveTheKnownAngles) {
    Extended L = 0, B = 0;
    // sqrt(2)/4 is the factor 0.5 times sin 45°, about 0.35355, whose arc tangent is 19.471. The
    // rounded decimals below check the closed forms themselves, independently of the first
    // comparison.
    FrontalObliqueViewAngles(135, 0.5L, L, B);
    EXPECT_NEAR(D(L), std::atan(std::sqrt(2.0) / 4) * 180 / M_PI, 1e-12);
    EXPECT_NEAR(D(B), std::atan(1.0 / 3) * 180 / M_PI, 1e-12);
    EXPECT_NEAR(D(L), 19.471, 5e-4);
    EXPECT_NEAR(D(B), 18.435, 5e-4);
    // Here L = 120 - 90 = 30 and tan B = 1/0.5 = 2.
    HorizontalObliqueViewAngles(120, 0.5L, L, B);
    EXPECT_NEAR(D(L), 30, 1e-15);
    EXPECT_NEAR(D(B), std::atan(2.0) * 180 / M_PI, 1e-12);
    EXPECT_NEAR(D(B), 63.435, 5e-4);
}

// A frontal oblique view draws the x axis at α to y and shortened by vx: the
// image of (1, 0, 0) has length vx and makes the angle α with that of (0, 1, 0).
TEST(ObliqueViewAnglesTest, TheFrontalObliqueImageOfXHasTheChosenAngleAndLength) {
    // These tests use no fixture, so the global view state has to be initialised here.
    InitialiseViewState();
    ViewState& v = view();
    v.ProjectionType = ProjectionFrontalOblique;
    FrontalObliqueViewAngles(135, 0.5L, v.ViewLongitude, v.ViewLatitude);
    // The angles are written straight into the view, so the projection must be set up again before
    // ProjectPoint can reflect them.
    SetUpProjection();
    Vector2 x, y, o;
    ProjectPoint({1, 0, 0}, x);
    ProjectPoint({0, 1, 0}, y);
    // Subtracting the image of the origin leaves pure directions and lengths, wherever the origin
    // itself is drawn.
    ProjectPoint({0, 0, 0}, o);
    const double xs = std::hypot(D(x.x - o.x), D(x.y - o.y));
    // Dot product of the two axis images over the product of their lengths. The length of the y
    // image cancels out, so only its direction is tested.
    const double cosine = (D(x.x - o.x) * D(y.x - o.x) + D(x.y - o.y) * D(y.y - o.y)) /
                          (xs * std::hypot(D(y.x - o.x), D(y.y - o.y)));
    EXPECT_NEAR(xs, 0.5, 1e-5);  // sines and cosines are rounded to 6 decimals
    EXPECT_NEAR(std::acos(cosine) * 180 / M_PI, 135, 1e-3);
}

TEST_F(ViewSettingsTest, AcceptedEntriesBecomeTheKeptState) {
    ViewDialogFields& d = viewDialogs();
    ViewState& v = view();
    // 180 and -90 are limits that still count as valid; 180.1 is refused in the test below.
    SetFields(d.axonometry, {"180", "-90"});
    ApplyViewDialog(ProjectionAxonometric);
    EXPECT_TRUE(model().ErrorText.empty());
    EXPECT_EQ(v.AxoLongitude, 180);
    EXPECT_EQ(v.AxoLatitude, -90);

    SetFields(d.axonometry, {"30+4.5", "2*10"});  // the fields are formulas
    ApplyViewDialog(ProjectionAxonometric);
    EXPECT_NEAR(D(v.AxoLongitude), 34.5, 1e-12);
    EXPECT_EQ(v.AxoLatitude, 20);
    EXPECT_NE(v.ViewLongitude, v.AxoLongitude);  // only an animation moves the view at once

    // Just below the refused 270. The kept longitude is 269.9 - 90 = 179.9, and the factor 0.25
    // gives tan B = 1/0.25 = 4.
    SetFields(d.horizontalOblique, {"269.9", "0.25"});
    ApplyViewDialog(ProjectionHorizontalOblique);
    EXPECT_TRUE(model().ErrorText.empty());
    EXPECT_NEAR(D(v.HorizontalObliqueLongitude), 179.9, 1e-12);
    EXPECT_NEAR(D(v.HorizontalObliqueLatitude), std::atan(4.0) * 180 / M_PI, 1e-12);
    // DialogPairs keeps the angle and factor as entered, next to the view angles derived from
    // them: index 1 for the frontal oblique view, index 2 for the horizontal one. 0.25 is exact in
    // binary, so equality is fair.
    EXPECT_EQ(v.DialogPairs[2].second, 0.25L);

    SetFields(d.frontalOblique, {"179", "1"});
    ApplyViewDialog(ProjectionFrontalOblique);
    EXPECT_TRUE(model().ErrorText.empty());
    EXPECT_EQ(v.DialogPairs[1].first, 179);

    // Field order: the principal point's x, y and z, the distance, then longitude and latitude.
    // The square of the distance is kept along with it, 50 giving 2500.
    SetFields(d.central, {"1", "2", "3", "50", "-20", "10"});
    ApplyViewDialog(ProjectionCentral);
    EXPECT_EQ(v.PrincipalPoint.x, 1);
    EXPECT_EQ(v.PrincipalPoint.z, 3);
    EXPECT_EQ(v.PrincipalDistance, 50);
    EXPECT_EQ(v.PrincipalDistanceSquared, 2500);
    EXPECT_EQ(v.CentralLongitude, -20);
    EXPECT_EQ(v.CentralLatitude, 10);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ViewSettingsTest, RefusedEntriesKeepTheStateAndReportTheirMessage) {
    // The pointer to member lets each row name its own dialog's field list, which is resolved
    // against the live dialogs in the loop. Refused axonometry entries only set the error text;
    // refused oblique ones also open a message.
    struct Case {
        int type;
        std::vector<FormField> ViewDialogFields::*fields;
        const char *first, *second;
        int message;
        bool shownAtOnce;
    };
    const Case cases[] = {
        {ProjectionAxonometric, &ViewDialogFields::axonometry, "180.1", "0", 119, false},
        {ProjectionAxonometric, &ViewDialogFields::axonometry, "-180.1", "0", 119, false},
        {ProjectionAxonometric, &ViewDialogFields::axonometry, "10", "90.5", 120, false},
        {ProjectionFrontalOblique, &ViewDialogFields::frontalOblique, "90", "0.5", 115, true},
        {ProjectionFrontalOblique, &ViewDialogFields::frontalOblique, "-90", "0.5", 115, true},
        {ProjectionFrontalOblique, &ViewDialogFields::frontalOblique, "0", "0.5", 115, true},
        {ProjectionFrontalOblique, &ViewDialogFields::frontalOblique, "180", "0.5", 115, true},
        {ProjectionFrontalOblique, &ViewDialogFields::frontalOblique, "135", "0", 116, true},
        {ProjectionHorizontalOblique, &ViewDialogFields::horizontalOblique, "270", "0.5", 117, true},
        {ProjectionHorizontalOblique, &ViewDialogFields::horizontalOblique, "0", "0.5", 117, true},
        {ProjectionHorizontalOblique, &ViewDialogFields::horizontalOblique, "120", "-1", 118, true},
    };
    for (const Case& c : cases) {
        // Each row starts from defaults with no recorded messages, so neither a value nor a
        // message from an earlier row can affect its result.
        InitialiseViewState();
        ResetViewDialogFields();
        ui.clear();
        // A copy, not a reference: view() returns the live state, which would always equal itself
        // afterwards.
        const ViewState before = view();
        SetFields(viewDialogs().*c.fields, {c.first, c.second});
        ApplyViewDialog(c.type);
        EXPECT_EQ(model().ErrorText, MessageText(c.message)) << c.first << " " << c.second;
        // An assertion rather than an expectation, because the mode check below indexes the first
        // message and needs it to exist.
        ASSERT_EQ(ui.messages().size(), c.shownAtOnce ? 1u : 0u) << c.message;
        if (c.shownAtOnce) {
            EXPECT_EQ(ui.messages()[0].mode, MessageMode::Modal);
        }
        // Values of all three projection types are compared in every row, so an entry that leaks
        // into another type's state shows up too.
        const ViewState& after = view();
        EXPECT_EQ(after.AxoLongitude, before.AxoLongitude);
        EXPECT_EQ(after.AxoLatitude, before.AxoLatitude);
        EXPECT_EQ(after.FrontalObliqueLongitude, before.FrontalObliqueLongitude);
        EXPECT_EQ(after.HorizontalObliqueLatitude, before.HorizontalObliqueLatitude);
        EXPECT_EQ(after.DialogPairs[1].second, before.DialogPairs[1].second);
        EXPECT_EQ(after.DialogPairs[2].first, before.DialogPairs[2].first);
    }
}

TEST_F(ViewSettingsTest, DuringAnAnimationTheViewAnglesFollowAtOnce) {
    // The flag belongs to the global model state, so it is set by hand here and cleared again at
    // the end.
    model().AnimationRunning = 1;
    SetFields(viewDialogs().frontalOblique, {"135", "0.5"});
    ApplyViewDialog(ProjectionFrontalOblique);
    EXPECT_EQ(view().ViewLongitude, view().FrontalObliqueLongitude);
    EXPECT_EQ(view().ViewLatitude, view().FrontalObliqueLatitude);
    SetFields(viewDialogs().axonometry, {"10", "20"});
    ApplyViewDialog(ProjectionAxonometric);
    EXPECT_EQ(view().ViewLongitude, 10);
    EXPECT_EQ(view().ViewLatitude, 20);
    model().AnimationRunning = 0;
}

TEST_F(ViewSettingsTest, ValuesGivenDirectlyAreTakenUnchecked) {
    FormValues values;
    // Slots count from 1: angle and factor for an oblique view, longitude and latitude for the
    // axonometry.
    values.slot(1) = 90;  // the dialog would refuse it
    values.slot(2) = 2;
    SetViewFromRecord(values, ProjectionFrontalOblique);
    Extended L = 0, B = 0;
    FrontalObliqueViewAngles(90, 2, L, B);
    EXPECT_EQ(view().FrontalObliqueLongitude, L);
    EXPECT_EQ(view().FrontalObliqueLatitude, B);
    EXPECT_EQ(view().DialogPairs[1].second, 2);
    // 200 lies beyond the dialog's limit of 180, yet it is stored as it is, neither refused nor
    // wrapped to -160.
    values.slot(1) = 200;
    values.slot(2) = -95;
    SetViewFromRecord(values, ProjectionAxonometric);
    EXPECT_EQ(view().AxoLongitude, 200);
    EXPECT_EQ(view().AxoLatitude, -95);
    EXPECT_TRUE(model().ErrorText.empty());
}

TEST_F(ViewSettingsTest, ShowingAViewWithoutObjectsChangesNothing) {
    // Differs from both views requested below, so a switch to either would be noticed.
    view().ProjectionType = ProjectionFrontalOblique;
    ShowAxonometricView();
    ShowHorizontalObliqueView();
    EXPECT_EQ(view().ProjectionType, ProjectionFrontalOblique);
    EXPECT_EQ(view().ViewAxonometric, 1);
    EXPECT_EQ(display.lists, 0);
}

TEST_F(ViewSettingsTest, ShowingAViewSelectsItAndDrawsItWithTheStatusLineKept) {
    AppendAndRegenerate({"EW rot,1,Projekt"});
    SetStatusText("wähle 1.PUNKT");
    // Counted after the object has been regenerated, so the difference below belongs to the view
    // switch alone.
    const int lists = display.lists;
    ShowFrontalObliqueView();
    const ViewState& v = view();
    EXPECT_EQ(v.ProjectionType, ProjectionFrontalOblique);
    // A parallel view leaves 0 here, whereas the central dialog stores the square of its distance.
    EXPECT_EQ(v.PrincipalDistanceSquared, 0);
    EXPECT_EQ(v.ViewFrontalOblique, 1);
    EXPECT_EQ(v.ViewAxonometric, 0);
    EXPECT_EQ(v.ViewLongitude, v.FrontalObliqueLongitude);
    EXPECT_EQ(display.lists, lists + 1);
    EXPECT_EQ(ui.status(), "wähle 1.PUNKT");
    // v refers to the live state, so the checks below see this second switch as well.
    ShowAxonometricView();
    EXPECT_EQ(v.ProjectionType, ProjectionAxonometric);
    EXPECT_EQ(v.ViewAxonometric, 1);
    EXPECT_EQ(v.ViewLongitude, v.AxoLongitude);
}

// A right click into empty space: the axonometry returns to the axis angles
// 120 and -105, its fields show the angles, and zoom and pan are reset.
TEST_F(ViewSettingsTest, TheDefaultViewRestoresTheNormalAxonometry) {
    AppendAndRegenerate({"EW rot,1,Projekt"});
    ViewState& v = view();
    // Every value the default view should restore is first moved away from its default, or the
    // checks below could pass without any effect.
    v.AxoLongitude = v.ViewLongitude = 80;
    v.AxoLatitude = v.ViewLatitude = 5;
    v.ZoomFactor = 2;
    v.PanOffsetX = 30;
    SetFields(viewDialogs().axisAngles, {"100", "30"});
    drawingInput().ShadedView = 1;
    RestoreDefaultView();
    // The images of the axes, seen along the new view direction, meet at 120
    // and 105 degrees (within what two decimals of L and B allow).
    const double L = D(v.AxoLongitude) * M_PI / 180, B = D(v.AxoLatitude) * M_PI / 180;
    // Unit vector for longitude L and latitude B. Its sign does not matter, since the image below
    // uses it twice in a product.
    const double d[3] = {std::cos(B) * std::cos(L), std::cos(B) * std::sin(L), std::sin(B)};
    // Drops the part of a unit axis that lies along d, leaving its image in the plane across the
    // view: e - (e·d)d, where e·d is simply d[axis].
    auto image = [&](int axis, double out[3]) {
        for (int i = 0; i < 3; ++i) out[i] = (i == axis ? 1.0 : 0.0) - d[axis] * d[i];
    };
    // The arc cosine gives an unsigned angle, so the y axis is expected at 105 although its field
    // shows -105.
    auto angle = [](const double a[3], const double b[3]) {
        const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
        return std::acos(dot / std::sqrt((a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) *
                                         (b[0] * b[0] + b[1] * b[1] + b[2] * b[2]))) * 180 / M_PI;
    };
    double x[3], y[3], z[3];
    image(0, x);
    image(1, y);
    image(2, z);
    EXPECT_NEAR(angle(z, x), 120, 0.02);
    EXPECT_NEAR(angle(z, y), 105, 0.02);
    EXPECT_EQ(v.ViewLongitude, v.AxoLongitude);
    EXPECT_EQ(viewDialogs().axisAngles[0].text, "120");
    EXPECT_EQ(viewDialogs().axisAngles[1].text, "-105");
    EXPECT_EQ(viewDialogs().axonometry[0].text, FormatNumber(2, v.AxoLongitude));
    EXPECT_NEAR(D(v.AxoLongitude * 100), D(nearbyintl(v.AxoLongitude * 100)), 1e-9);  // read back from the field
    EXPECT_EQ(v.ZoomFactor, 1);
    EXPECT_EQ(v.PanOffsetX, 0);
    EXPECT_EQ(drawingInput().ShadedView, 0);
}

TEST_F(ViewSettingsTest, TheDefaultViewRestoresTheObliqueViews) {
    AppendAndRegenerate({"EW rot,1,Projekt"});
    ViewState& v = view();
    // The selected view decides which defaults come back: with this one selected, the horizontal
    // oblique fields and angles are restored.
    ResetViewSelection(v.ViewHorizontalOblique);
    // Valid entries far from the defaults: without the restore the longitude would be 200 - 90 =
    // 110 instead of 120 - 90 = 30.
    SetFields(viewDialogs().horizontalOblique, {"200", "2"});
    ApplyViewDialog(ProjectionHorizontalOblique);
    RestoreDefaultView();
    EXPECT_EQ(viewDialogs().horizontalOblique[0].text, "120");
    EXPECT_EQ(v.HorizontalObliqueLongitude, 30);
    EXPECT_EQ(v.ViewLongitude, 30);
    EXPECT_EQ(v.ProjectionType, ProjectionHorizontalOblique);
}

}  // namespace
}  // namespace kiv
