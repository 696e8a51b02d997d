// The OK of the view-angle dialogs and of the central projection dialog:
// which entries are refused with which message and focus, that taken ones
// change the view, and the range of the distance scroll bar.

#include "display/view_angle_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/message_catalogue.h"
#include "display/central_projection_dialog.h"
#include "display/view_angles.h"
#include "display/view_settings.h"
#include "display/view_state.h"
#include "regenerate_fixture.h"

namespace kiv {
namespace {

// Fixture with a model of one cube and freshly reset dialog fields. Tests type texts into the
// fields, call a dialog's OK and then read the outcome, the message and the view state.
class ViewAngleDialogsTest : public test::RegenerateTest {
protected:
    void SetUp() override {
        RegenerateTest::SetUp();
        // The fields are reached through a free function and not through the fixture, so they are
        // reset here to keep the entries of one test out of the next.
        ResetViewDialogFields();
        AppendAndRegenerate({"EW rot,1,Projekt"});
    }
    // Fills the fields from the first one on; fields beyond the given texts keep what they held.
    static void Type(ViewDialog dialog, std::initializer_list<const char*> texts) {
        size_t i = 0;
        for (const char* text : texts) FieldsOf(dialog)[i++].text = text;
    }
    // The one message shown since the last call, empty when none.
    std::string TakeMessage() {
        // The message list only grows here, so the count at the last call tells whether something
        // new came. If several messages came since then, only the newest is returned and the
        // others count as taken.
        const size_t count = ui.messages().size();
        const std::string text = count > shown ? ui.messages().back().text : std::string();
        shown = count;
        return text;
    }
    // Number of messages already seen by TakeMessage.
    size_t shown = 0;
};

TEST_F(ViewAngleDialogsTest, AxisAnglePairsWithoutAnAxonometryAreRefused) {
    const struct {
        Extended zx, zy;
        bool supported;
    } cases[] = {
        {120, -105, true}, {100, 30, true},   {120, 105, false},  {-100, 30, false},
        {150, -150, false}, {0, -105, false}, {90, -100, false},  {181, -100, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSupportedAxisAngles(c.zx, c.zy), c.supported) << c.zx << " " << c.zy;
    // Every supported pair has view angles.
    for (Extended a = -177.5L; a < 180; a += 5)
        for (Extended b = -177.5L; b < 180; b += 5) {
            // The sweep starts at -177.5 and goes in steps of 5, so it never lands on 0, 90 or 180
            // exactly; those limits belong to the table above. For each pair accepted here the
            // conversion must succeed too, as the two functions have to agree on what is
            // supported.
            if (!IsSupportedAxisAngles(a, b)) continue;
            Extended L = 0, B = 0;
            ASSERT_TRUE(AxisAnglesToViewAngles(L, B, a, b)) << a << " " << b;
            EXPECT_TRUE(std::isfinite(static_cast<double>(L)) && std::isfinite(static_cast<double>(B)));
        }
}

TEST_F(ViewAngleDialogsTest, EachDialogRefusesItsBadEntriesWithMessageAndFocus) {
    // Each row is one press of OK: the two entries, the expected message and the field that gets
    // the focus. Rows come in pairs around the limits, such as 269.9 taken and 270 refused for the
    // horizontal oblique angle. An empty entry is a case of its own: no message, but nothing
    // applied either.
    const struct {
        ViewDialog dialog;
        const char* a;
        const char* b;
        int message;  // 0: taken
        int focus;
    } cases[] = {
        {ViewDialog::Direction, "180", "-90", 0, 1},   {ViewDialog::Direction, "180.1", "0", 119, 1},
        {ViewDialog::Direction, "10", "90.5", 120, 2}, {ViewDialog::Direction, "", "3", 0, 1},
        {ViewDialog::AxisAngles, "120", "105", 114, 1}, {ViewDialog::AxisAngles, "100", "30", 0, 1},
        {ViewDialog::FrontalOblique, "90", "0.5", 115, 1}, {ViewDialog::FrontalOblique, "-90", "0.5", 115, 1},
        {ViewDialog::FrontalOblique, "0", "0.5", 115, 1}, {ViewDialog::FrontalOblique, "179", "0", 116, 2},
        {ViewDialog::FrontalOblique, "179", "0.5", 0, 1}, {ViewDialog::HorizontalOblique, "269.9", "0.5", 0, 1},
        {ViewDialog::HorizontalOblique, "270", "0.5", 117, 1}, {ViewDialog::HorizontalOblique, "0", "1", 117, 1},
        {ViewDialog::HorizontalOblique, "30", "-1", 118, 2},
    };
    // The right edge is 100 + 300 = 400, so the expected 410 is a gap of 10 for message 114 and
    // 415 a gap of 15 for the others; y is the frame's own 50.
    const DialogFrame frame{100, 50, 300};
    for (const auto& c : cases) {
        Type(c.dialog, {c.a, c.b});
        DialogOutcome outcome;
        switch (c.dialog) {
        case ViewDialog::Direction: outcome = ConfirmViewDirection(frame); break;
        case ViewDialog::AxisAngles: outcome = ConfirmAxisAngles(frame); break;
        case ViewDialog::FrontalOblique: outcome = ConfirmFrontalOblique(frame); break;
        default: outcome = ConfirmHorizontalOblique(frame); break;
        }
        const std::string message = TakeMessage();
        EXPECT_EQ(message, c.message ? MessageText(c.message) : "") << c.a << " " << c.b;
        EXPECT_EQ(outcome.focusTag, c.focus) << c.a << " " << c.b;
        // No message does not yet mean applied: with the empty first entry of the Direction row
        // the outcome must be neither an error nor a change of view.
        EXPECT_EQ(outcome.applied, c.message == 0 && *c.a != 0) << c.a << " " << c.b;
        if (c.message) {
            EXPECT_EQ(ui.messages().back().x, c.message == 114 ? 410 : 415);  // right edge plus its gap
            EXPECT_EQ(ui.messages().back().y, 50);
        }
    }
}

TEST_F(ViewAngleDialogsTest, TakenAnglesShowTheirViewAndTheOtherDialogFollows) {
    Type(ViewDialog::Direction, {"45", "35.2644"});  // along the space diagonal
    ASSERT_TRUE(ConfirmViewDirection({}).applied);
    const ViewState& v = view();
    EXPECT_EQ(v.ViewAxonometric, 1);
    EXPECT_EQ(v.ViewLongitude, 45);
    // The diagonal view shows the axes 120 degrees apart.
    EXPECT_EQ(FieldsOf(ViewDialog::AxisAngles)[0].text, "120.0");
    EXPECT_EQ(FieldsOf(ViewDialog::AxisAngles)[1].text, "-120.0");

    // A front view has no axis angles: the fields stay.
    Type(ViewDialog::Direction, {"0", "0"});
    // Confirming succeeds although the other dialog cannot follow, so its fields still show the
    // axis angles of the previous view.
    ASSERT_TRUE(ConfirmViewDirection({}).applied);
    EXPECT_EQ(FieldsOf(ViewDialog::AxisAngles)[0].text, "120.0");

    // The axis angles back give the view direction and write it into the other dialog.
    Type(ViewDialog::AxisAngles, {"120", "-120"});
    ASSERT_TRUE(ConfirmAxisAngles({}).applied);
    // The axis angles 120 and -120 lead to a latitude of about 35.26439, while the entry above was
    // rounded to 35.2644; the latitude therefore gets the wider tolerance.
    EXPECT_NEAR(static_cast<double>(v.AxoLongitude), 45, 1e-6);
    EXPECT_NEAR(static_cast<double>(v.AxoLatitude), 35.2644, 1e-4);
    EXPECT_EQ(FieldsOf(ViewDialog::Direction)[0].text, "45.00");

    // The frontal oblique view with the dialog's defaults.
    PutDefaultAngles(ViewDialog::FrontalOblique);
    ASSERT_TRUE(ConfirmFrontalOblique({}).applied);
    EXPECT_EQ(v.ViewFrontalOblique, 1);
    // This is the angle whose sine is 1/3, and it comes from the dialog's default entries.
    EXPECT_NEAR(static_cast<double>(v.ViewLongitude), 19.4712206, 1e-6);
}

TEST_F(ViewAngleDialogsTest, ScrollingTakesTheAngleAndTheOtherFromItsField) {
    Type(ViewDialog::Direction, {"30", "20"});
    // The bar counts in tenths of a degree, so -1800 is -180. Only the scrolled angle comes from
    // the bar; the 30 typed for it is overwritten, and the latitude of 20 is read from its field.
    ScrollViewDirection(1, -1800);
    const ViewState& v = view();
    EXPECT_EQ(v.AxoLongitude, -180);
    EXPECT_EQ(v.AxoLatitude, 20);
    EXPECT_EQ(v.ViewAxonometric, 1);
    EXPECT_EQ(FieldsOf(ViewDialog::Direction)[0].text, " -180.0");
}

TEST_F(ViewAngleDialogsTest, TheDistanceBarReachesTwentyFiveTimesTheDistance) {
    // The maximum is 25 times the minimum throughout. For 100 the bar runs from 100 to 2500 with a
    // large step of a tenth, 10. For 2000 the maximum would be 50000, so it is held at 32000 and
    // the minimum becomes 32000 / 25 = 1280. For 5 the large step does not fall below 1. For 40000
    // the position is cut to 32000, while the step is still a tenth of the real distance, 4000.
    const struct {
        Extended d;
        DistanceScrollRange range;
    } cases[] = {
        {100, {100, 2500, 100, 10}},
        {2000, {1280, 32000, 2000, 200}},
        {5, {5, 125, 5, 1}},
        {40000, {1280, 32000, 32000, 4000}},  // the thumb stays inside
    };
    for (const auto& c : cases) {
        const DistanceScrollRange r = DistanceScrollRangeOf(c.d);
        EXPECT_EQ(r.minimum, c.range.minimum);
        EXPECT_EQ(r.maximum, c.range.maximum);
        EXPECT_EQ(r.position, c.range.position);
        EXPECT_EQ(r.largeChange, c.range.largeChange);
    }
}

TEST_F(ViewAngleDialogsTest, ThePerspectiveIsTakenOnlyWhenEveryPointHasAnImage) {
    ViewState& v = view();
    // A known parallel view first, so that the refused perspective below has something to be
    // compared with.
    ChooseParallelView(FrontViewTag);
    // The first show fills H and the distance from the model and keeps them.
    const CentralShow show = PrepareCentralDialog();
    EXPECT_TRUE(show.pressOk);
    ASSERT_TRUE(show.range.has_value());
    EXPECT_EQ(v.KeepCentralSettings, 1);
    EXPECT_EQ(FieldsOf(ViewDialog::Central)[0].text, " 0.5");

    // The eye inside the cube: message 16, the front view stays.
    Type(ViewDialog::Central, {"0.5", "0.5", "0.5", "0.2", "40", "0"});
    // The fields are the three coordinates of H, then distance, L and B. With H at the centre of
    // the unit cube, 0.2 is less than the 0.5 to each face, so the eye sits inside. The checks
    // after it make sure that the attempt leaves no trace: flag, projection type and squared
    // distance are those of the front view again.
    DialogOutcome outcome = ConfirmCentralProjection({});
    EXPECT_EQ(TakeMessage(), MessageText(16));
    EXPECT_EQ(outcome.focusTag, 4);
    EXPECT_EQ(v.ViewFront, 1);
    EXPECT_EQ(v.ProjectionType, ProjectionAxonometric);
    EXPECT_EQ(v.PrincipalDistanceSquared, 0);

    // Each row breaks just one entry, and the focus goes to that field: 4 for the distance, 5 for
    // L, 6 for B.
    const struct {
        const char* d;
        const char* L;
        const char* B;
        int message, focus;
    } refused[] = {{"0", "40", "0", 121, 4}, {"20", "181", "0", 119, 5}, {"20", "40", "-91", 120, 6}};
    for (const auto& c : refused) {
        Type(ViewDialog::Central, {"0.5", "0.5", "0.5", c.d, c.L, c.B});
        EXPECT_EQ(ConfirmCentralProjection({}).focusTag, c.focus);
        EXPECT_EQ(TakeMessage(), MessageText(c.message));
    }

    // At a distance of 20 the eye is clear of the cube, so the same H is accepted, and the state
    // holds the square, 20 * 20 = 400.
    Type(ViewDialog::Central, {"0.5", "0.5", "0.5", "20", "30", "10"});
    outcome = ConfirmCentralProjection({});
    EXPECT_TRUE(outcome.applied);
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(v.ViewPerspective, 1);
    EXPECT_EQ(v.ProjectionType, ProjectionCentral);
    EXPECT_EQ(v.PrincipalDistanceSquared, 400);
    EXPECT_EQ(v.CentralLongitude, 30);
    EXPECT_GT(model().DisplayListCount, 0);
}

}  // namespace
}  // namespace kiv
