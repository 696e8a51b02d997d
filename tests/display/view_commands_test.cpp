/*
 * Checks the commands behind the view, edge, colour, axes, line width and arrangement controls by
 * the global state they write. A test puts the view state and preferences into a known condition,
 * calls a command with its tag and reads the fields back; OnlyFlagSet shows that a view change
 * cleared the former view's flag as well. Commands that depend on a model first need
 * AppendAndRegenerate, and those that take effect in the drawing only at the next redraw need
 * RegenerateScene. Refused tags and failed views must leave the state as it was.
 */
#include "display/view_commands.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/message_catalogue.h"
#include "core/preferences.h"
#include "display/projection.h"
#include "display/view_settings.h"
#include "display/view_state.h"
#include "regenerate_fixture.h"

namespace kiv {
namespace {

using test::RegenerateTest;

// One unit cube with a corner at the origin, so its centre is (0.5, 0.5, 0.5), the H typed in the
// tests of the central view.
const std::vector<std::string> Cube = {"EW rot,1,Projekt"};

// The position in this array is the tag of the view, since OnlyFlagSet returns the index as the
// tag. The order must therefore stay that of the view tags.
constexpr std::array<uint8_t ViewState::*, 10> Flags = {
    &ViewState::ViewPlan,           &ViewState::ViewFront,          &ViewState::ViewSide,
    &ViewState::ViewPlanFront,      &ViewState::ViewFrontSide,      &ViewState::ViewPlanFrontSide,
    &ViewState::ViewAxonometric,    &ViewState::ViewFrontalOblique, &ViewState::ViewHorizontalOblique,
    &ViewState::ViewPerspective,
};

// The tag of the one view flag set; -2 when none or several are.
int32_t OnlyFlagSet() {
    int32_t found = -2, count = 0;
    // All flags are visited, not just up to the first hit, because a second flag left set is the
    // error to be caught. Both assignments after the comma belong to the if.
    for (size_t tag = 0; tag < Flags.size(); ++tag)
        if (view().*Flags[tag]) found = static_cast<int32_t>(tag), ++count;
    return count == 1 ? found : -2;
}

// A central projection with its eye set, as after the perspective was shown.
void StartInPerspective() {
    // The values differ from all results expected of a parallel view: the squared distance of 2500
    // must become 0, and the angles 40 and 5 occur in none of the cases. A field that a command
    // forgets to write is thus noticed.
    ViewState& v = view();
    v.ProjectionType = ProjectionCentral;
    v.PrincipalDistanceSquared = 2500;
    v.ViewLongitude = 40;
    v.ViewLatitude = 5;
    ResetViewSelection(v.ViewPerspective);
}

// Fixture that starts with no objects; tests that need a model append the cube themselves.
class ViewCommandsTest : public RegenerateTest {
protected:
    void SetUp() override {
        RegenerateTest::SetUp();
        ResetViewDialogFields();
    }
    // The central dialog's fields: H, distance, L and B.
    static void CentralFields(std::initializer_list<const char*> texts) {
        // The order is x, y and z of H, distance, L, B. A shorter list leaves the later fields at
        // their reset values.
        size_t i = 0;
        for (const char* text : texts) viewDialogs().central[i++].text = text;
    }
};

TEST_F(ViewCommandsTest, EachParallelViewSetsItsProjectionAnglesAndOnlyItsFlag) {
    ViewState& v = view();
    // Kept angles unlike every default, so that the test sees where they come from.
    v.AxoLongitude = 12.5L, v.AxoLatitude = 33.25L;
    // The oblique views take their dialogs' fields: angle and shortening.
    viewDialogs().frontalOblique[0].text = "135";
    // Only the angles are typed; the shortenings stay at the dialogs' defaults.
    viewDialogs().horizontalOblique[0].text = "121";
    struct Case {
        int32_t tag;
        int32_t type;
        Extended longitude, latitude;
    };
    // Plan, front and side have fixed angles, and the axonometry takes the kept ones. For the
    // frontal oblique view with 135 the longitude is the angle with sine 1/3 and the latitude the
    // one with tangent 1/3. For the horizontal oblique view 121 gives 121 - 90 = 31, with a
    // latitude whose tangent is 2.
    const Case cases[] = {
        {PlanViewTag, ProjectionAxonometric, 0, 90},
        {FrontViewTag, ProjectionAxonometric, 0, 0},
        {SideViewTag, ProjectionAxonometric, 90, 0},
        {AxonometricViewTag, ProjectionAxonometric, 12.5L, 33.25L},
        {FrontalObliqueViewTag, ProjectionFrontalOblique, 19.4712206L, 18.4349488L},
        {HorizontalObliqueViewTag, ProjectionHorizontalOblique, 31, 63.4349488L},
    };
    for (const Case& c : cases) {
        // Back to the perspective for each case, so that no case profits from what the one before
        // has set.
        StartInPerspective();
        ChooseParallelView(c.tag);
        EXPECT_EQ(v.ProjectionType, c.type) << c.tag;
        EXPECT_NEAR(static_cast<double>(v.ViewLongitude), static_cast<double>(c.longitude), 1e-7) << c.tag;
        EXPECT_NEAR(static_cast<double>(v.ViewLatitude), static_cast<double>(c.latitude), 1e-7) << c.tag;
        EXPECT_EQ(v.PrincipalDistanceSquared, 0) << c.tag;
        EXPECT_EQ(OnlyFlagSet(), c.tag);
        EXPECT_EQ(CurrentViewTag(), c.tag);
    }
    // The layouts and the central view are no parallel views: nothing changes.
    for (const int32_t tag : {PlanFrontViewTag, CentralViewTag, NoViewTag}) {
        // The horizontal oblique view was the last case above, so its flag must survive all of
        // these tags.
        ChooseParallelView(tag);
        EXPECT_EQ(OnlyFlagSet(), HorizontalObliqueViewTag);
    }
}

TEST_F(ViewCommandsTest, TheSideViewUnderDin6LooksFromTheOtherSide) {
    ChooseArrangement(ViewArrangement::EuropeanDin6);
    ChooseParallelView(SideViewTag);
    EXPECT_EQ(view().ViewLongitude, -90);
    EXPECT_EQ(view().ViewLatitude, 0);

    // Seen from the other side, the image of the x axis points the other way.
    SetUpProjection();
    // The projection is set up anew after each change of the angles and before a point is imaged.
    // At longitude -90 the point (1, 0, 0) falls on x = 1, at 90 on x = -1.
    Vector2 image;
    ProjectPoint({1, 0, 0}, image);
    EXPECT_NEAR(static_cast<double>(image.x), 1, 1e-12);
    ChooseArrangement(ViewArrangement::European);
    ChooseParallelView(SideViewTag);
    EXPECT_EQ(view().ViewLongitude, 90);
    SetUpProjection();
    ProjectPoint({1, 0, 0}, image);
    EXPECT_NEAR(static_cast<double>(image.x), -1, 1e-12);
}

TEST_F(ViewCommandsTest, ALayoutIsChosenOnceAndAChosenOneIsKept) {
    for (const int32_t tag : {PlanFrontViewTag, FrontSideViewTag, PlanFrontSideViewTag}) {
        // Returning to a single view makes each layout a real change, which is what the result
        // true stands for.
        ChooseParallelView(AxonometricViewTag);
        EXPECT_TRUE(ChooseViewLayout(tag));
        EXPECT_EQ(OnlyFlagSet(), tag);
        EXPECT_FALSE(ChooseViewLayout(tag));  // the second press only redraws
        EXPECT_EQ(OnlyFlagSet(), tag);
        EXPECT_EQ(CurrentViewTag(), tag);
    }
    // A single view is no layout: the result is false as for a repeated press, and the flag of the
    // last layout stays.
    EXPECT_FALSE(ChooseViewLayout(PlanViewTag));
    EXPECT_EQ(OnlyFlagSet(), PlanFrontSideViewTag);
}

TEST_F(ViewCommandsTest, TheCentralViewNeedsObjects) {
    ChooseParallelView(FrontViewTag);
    // The fixture has no objects yet. The refusal is silent, and the front view keeps both its
    // flag and its projection type.
    EXPECT_FALSE(ChooseCentralView());
    EXPECT_EQ(OnlyFlagSet(), FrontViewTag);
    EXPECT_EQ(view().ProjectionType, ProjectionAxonometric);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ViewCommandsTest, TheCentralViewTakesItsKeptAnglesAndDistance) {
    AppendAndRegenerate(Cube);
    ViewState& v = view();
    // With the settings kept, H, distance and angles come from the fields and not from the model:
    // 30 and 10 are the typed angles, and 400 is 20 squared.
    v.KeepCentralSettings = 1;
    CentralFields({"0.5", "0.5", "0.5", "20", "30", "10"});
    ASSERT_TRUE(ChooseCentralView());
    EXPECT_EQ(OnlyFlagSet(), CentralViewTag);
    EXPECT_EQ(v.ProjectionType, ProjectionCentral);
    EXPECT_EQ(v.ViewLongitude, 30);
    EXPECT_EQ(v.ViewLatitude, 10);
    EXPECT_EQ(v.PrincipalDistanceSquared, 400);
    EXPECT_EQ(v.KeepCentralSettings, 1);
    // The trial projection that looks for points without an image must not leave its switch on.
    EXPECT_EQ(v.ProjectionTestOnly, 0);
}

TEST_F(ViewCommandsTest, KeptCentralSettingsWithoutAnImageGiveWayToTheModelsCentre) {
    AppendAndRegenerate(Cube);
    ViewState& v = view();
    // The eye inside the cube: some corners lie behind it.
    v.KeepCentralSettings = 1;
    // The distance of 0.1 is less than the 0.5 from the centre to a face. The first attempt fails,
    // the command drops the kept settings and succeeds with a distance from the model, so no
    // message appears.
    CentralFields({"0.5", "0.5", "0.5", "0.1"});
    ASSERT_TRUE(ChooseCentralView());
    EXPECT_EQ(v.KeepCentralSettings, 0);
    EXPECT_EQ(OnlyFlagSet(), CentralViewTag);
    EXPECT_GT(v.PrincipalDistance, 1);  // taken from the model's size
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ViewCommandsTest, ACentralViewThatCannotImageTheModelKeepsTheViewShown) {
    // A cube around the plane z = 0, seen from straight above: the eye taken
    // from the model lies below its top, whatever the kept settings were.
    AppendAndRegenerate({"EW rot,1,Projekt", "  T(-5,-5,-0.5)"});
    ASSERT_EQ(model().ErrorCode, 0) << model().ErrorText;
    ViewState& v = view();
    ChooseParallelView(FrontViewTag);
    v.KeepCentralSettings = 1;
    // The shifted cube reaches from z = -0.5 to 0.5 with its centre at (-4.5, -4.5, 0). Seen from
    // above at latitude 90, an eye 0.1 over that centre is below the top face, so the typed
    // settings fail, and so does the second attempt from the model.
    CentralFields({"-4.5", "-4.5", "0", "0.1", "40", "90"});
    EXPECT_FALSE(ChooseCentralView());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, MessageText(16));
    EXPECT_EQ(OnlyFlagSet(), FrontViewTag);
    EXPECT_EQ(v.ProjectionType, ProjectionAxonometric);
    EXPECT_EQ(v.ViewLongitude, 0);
    EXPECT_EQ(v.ViewLatitude, 0);
    EXPECT_EQ(v.PrincipalDistanceSquared, 0);
    // Unlike in the successful fallback, the kept settings are not given up here: after two failed
    // attempts everything is put back, this switch included.
    EXPECT_EQ(v.KeepCentralSettings, 1);
    EXPECT_EQ(v.ProjectionTestOnly, 0);
}

TEST_F(ViewCommandsTest, ANewProjectLeavesThePerspectiveForTheAxonometry) {
    ViewState& v = view();
    StartInPerspective();
    LeavePerspectiveForNewProject();
    EXPECT_EQ(OnlyFlagSet(), AxonometricViewTag);
    EXPECT_EQ(v.ProjectionType, ProjectionAxonometric);
    EXPECT_EQ(v.PrincipalDistanceSquared, 0);
    // The angles are those the axonometry last had, not the ones of the perspective just left.
    EXPECT_EQ(v.ViewLongitude, v.AxoLongitude);
    EXPECT_EQ(v.ViewLatitude, v.AxoLatitude);

    ChooseParallelView(PlanViewTag);  // any other view stays
    LeavePerspectiveForNewProject();
    EXPECT_EQ(OnlyFlagSet(), PlanViewTag);
    EXPECT_EQ(v.ViewLatitude, 90);
}

TEST_F(ViewCommandsTest, EdgeDisplayIconsGiveModeAndOutline) {
    // The three modes repeat: tags 0 to 2 show all edges, 3 to 5 the outline only. Tag 4, for
    // example, is the dotted mode again, with outline.
    const std::pair<int32_t, EdgeDisplay> cases[] = {
        {0, {WireFrameMode, 0}},     {1, {HiddenDottedMode, 0}}, {2, {HiddenRemovedMode, 0}},
        {3, {WireFrameMode, 1}},     {4, {HiddenDottedMode, 1}}, {5, {HiddenRemovedMode, 1}},
    };
    for (const auto& [tag, expected] : cases) {
        const EdgeDisplay display = EdgeDisplayOfIcon(tag);
        EXPECT_EQ(display.hiddenLineMode, expected.hiddenLineMode) << tag;
        EXPECT_EQ(display.outlineOnly, expected.outlineOnly) << tag;
    }
}

TEST_F(ViewCommandsTest, ColourSwatchesSetTheColourOfNewObjectsAndTheBackground) {
    EXPECT_TRUE(ChooseDrawingColour(1));
    EXPECT_EQ(prefs().CurrentColourIndex, 0);
    EXPECT_TRUE(ChooseDrawingColour(15));
    EXPECT_EQ(prefs().CurrentColourIndex, 14);
    // Swatches count from 1 and colour indexes from 0, so 1 to 15 give 0 to 14. Tags outside that
    // range are refused, and the index keeps its last value.
    for (const int32_t tag : {0, 16, 17}) EXPECT_FALSE(ChooseDrawingColour(tag)) << tag;
    EXPECT_EQ(prefs().CurrentColourIndex, 14);

    const std::pair<int32_t, int32_t> backgrounds[] = {
        {1, 6512995}, {2, 13026246}, {3, 16777215}, {4, 15197159}, {5, 12898518}};
    for (const auto& [tag, colour] : backgrounds) {
        EXPECT_TRUE(ChooseBackgroundColour(tag));
        EXPECT_EQ(prefs().BackgroundColour, colour) << tag;
    }
    // There are five backgrounds; the refused tag leaves the colour of tag 5 in place.
    EXPECT_FALSE(ChooseBackgroundColour(6));
    EXPECT_EQ(prefs().BackgroundColour, 12898518);
}

TEST_F(ViewCommandsTest, AxesPicturesSetTheModeAndTellWhetherOldAxesMustGo) {
    ViewState& v = view();
    prefs().CurrentColourIndex = 3;
    // Pictures count from 0 and modes from 1, as 0 means no axes; picture 1 gives mode 2. Without
    // objects the axes colour is not taken over, so it stays 0 although the current colour is 3.
    EXPECT_FALSE(ChooseAxesPicture(1));  // no objects: only the mode
    EXPECT_EQ(v.AxesMode, 2);
    EXPECT_EQ(v.AxesColourIndex, 0);

    AppendAndRegenerate(Cube);
    v.AxesMode = 0;
    // This redraw makes the shown state one without axes. The next choice then has no old axes to
    // remove and returns false, whereas the one after it finds axes shown and returns true.
    RegenerateScene(nullptr);  // shown without axes
    EXPECT_FALSE(ChooseAxesPicture(0));
    EXPECT_EQ(v.AxesMode, 1);
    EXPECT_EQ(v.AxesColourIndex, 3);
    EXPECT_TRUE(ChooseAxesPicture(3));  // axes shown: the view is drawn again
    EXPECT_EQ(v.AxesMode, 4);
    EXPECT_EQ(regenerate().PreviousAxesMode, 4);
    // There is no picture 4: false here means refused, and the mode is unchanged.
    EXPECT_FALSE(ChooseAxesPicture(4));
    EXPECT_EQ(v.AxesMode, 4);
}

TEST_F(ViewCommandsTest, LineWidthIconsGiveWidthsOneToFive) {
    for (int32_t tag = 0; tag < 5; ++tag) {
        ChooseLineWidth(tag);
        EXPECT_EQ(prefs().CurrentLineWidth, tag + 1);
    }
    // Tag 5 is past the last icon; the width of 5 is still that of tag 4.
    ChooseLineWidth(5);
    EXPECT_EQ(prefs().CurrentLineWidth, 5);
}

TEST_F(ViewCommandsTest, AnArrangementLaysTheLayoutOutAnewAtTheNextRedraw) {
    AppendAndRegenerate(Cube);
    ASSERT_TRUE(ChooseViewLayout(PlanFrontViewTag));
    RegenerateScene(nullptr);
    const ViewState& v = view();
    // This is a copy, while v refers to the live state and changes with the next redraw.
    const Extended european = v.PlanViewOffsetY;
    EXPECT_FALSE(ViewSettingsChanged());

    ChooseArrangement(ViewArrangement::American);
    EXPECT_EQ(v.EuropeanArrangement, 0);
    EXPECT_EQ(v.DinArrangement, 0);
    EXPECT_EQ(CurrentArrangement(), ViewArrangement::American);
    RegenerateScene(nullptr);
    // The unit cube's plan: one spacing below the front view, European; above it, American.
    EXPECT_NEAR(static_cast<double>(european), -0.1, 1e-9);
    // The front view is 1 high, the gap 0.1 and the plan 1 deep, which together make the 2.1 by
    // which the plan moves up; below the front view only the gap counts, hence -0.1.
    EXPECT_NEAR(static_cast<double>(v.PlanViewOffsetY), 2.1, 1e-9);

    ChooseArrangement(ViewArrangement::EuropeanDin6);
    EXPECT_EQ(v.EuropeanArrangement, 1);
    EXPECT_EQ(v.DinArrangement, 1);
    // No redraw has followed yet, so the arrangement last drawn is still the American one, and its
    // difference from the chosen one is what makes ViewSettingsChanged true.
    EXPECT_EQ(regenerate().ArrangementSeen, 0);
    EXPECT_TRUE(ViewSettingsChanged());
    EXPECT_EQ(CurrentArrangement(), ViewArrangement::EuropeanDin6);
}

}  // namespace
}  // namespace kiv
