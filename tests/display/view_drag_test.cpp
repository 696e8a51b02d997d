// The rules of the drawing-area input without a window: drag steps turn the
// view within each view's limits, pan steps and zoom steps, and the meaning
// of each released key.

#include "display/view_drag.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kiv {
namespace {

// The number in slot() is the place of the value: slot 1 takes the longitude or the oblique angle,
// slot 2 the latitude or the oblique factor. The other slots stay as DragValues creates them.
DragValues Values(Extended first, Extended second) {
    DragValues values;
    values.slot(1) = first;
    values.slot(2) = second;
    return values;
}

TEST(ViewDragTest, AStepNeedsMoreThanTwoPixels) {
    EXPECT_FALSE(IsDragStep(0, 0));
    // The way of (2, -2) is about 2.83 pixels long and still is no step: the threshold holds for
    // each axis on its own, not for the length. More than two pixels on one axis are enough,
    // whatever the other does.
    EXPECT_FALSE(IsDragStep(2, -2));
    EXPECT_TRUE(IsDragStep(3, 0));
    EXPECT_TRUE(IsDragStep(0, -3));
    EXPECT_TRUE(IsDragStep(-3, 2));
}

TEST(ViewDragTest, OnlyTheAxonometricObliqueAndCentralViewsTurn) {
    struct Case {
        uint8_t ViewState::*flag;
        TurnableView turnable;
        int32_t type;
    };
    // Plan, front and side views cannot be turned but still map to the axonometric projection
    // type, since they are parallel projections at fixed angles.
    const Case cases[] = {
        {&ViewState::ViewAxonometric, TurnableView::Axonometric, ProjectionAxonometric},
        {&ViewState::ViewFrontalOblique, TurnableView::FrontalOblique, ProjectionFrontalOblique},
        {&ViewState::ViewHorizontalOblique, TurnableView::HorizontalOblique, ProjectionHorizontalOblique},
        {&ViewState::ViewPerspective, TurnableView::Central, ProjectionCentral},
        {&ViewState::ViewPlan, TurnableView::None, ProjectionAxonometric},
        {&ViewState::ViewFront, TurnableView::None, ProjectionAxonometric},
        {&ViewState::ViewSide, TurnableView::None, ProjectionAxonometric},
        {&ViewState::ViewPlanFrontSide, TurnableView::None, ProjectionAxonometric},
    };
    for (const Case& c : cases) {
        ViewState v;
        // Cleared before the flag of the case is set, so that it cannot decide the answer for the
        // other views; the first row sets it again.
        v.ViewAxonometric = 0;
        v.*c.flag = 1;
        EXPECT_EQ(TurnableViewOf(v), c.turnable);
        EXPECT_EQ(ProjectionTypeOf(c.turnable), c.type);
    }
}

// A fifth of a degree per pixel; a hundredth of the factor per pixel.
TEST(ViewDragTest, DragStepsChangeTheAnglesAndFactorsWithinTheirLimits) {
    struct Case {
        const char* what;
        TurnableView turnable;
        Extended first, second;
        int32_t dx, dy;
        Extended newFirst, newSecond;
    };
    // Worked from the first row: 10 pixels right add 2 degrees to 34.3, 5 pixels down take 1
    // degree from 23.2. Longitude and latitude are clamped, not wrapped: 179 + 2 gives 180. A
    // frontal angle that reaches 0, 90 or -90 is set to 2, 88 or -88, whichever side it came from:
    // 91 - 1 ends at 88. Past 180 either way it stops at 179 or -179. The horizontal angle stays
    // within 2 to 268.
    const Case cases[] = {
        {"axonometry", TurnableView::Axonometric, 34.3L, 23.2L, 10, 5, 36.3L, 22.2L},
        {"axonometry past the pole", TurnableView::Axonometric, 30, 89, 0, -20, 30, 90},
        {"axonometry past the south pole", TurnableView::Axonometric, 30, -89, 0, 20, 30, -90},
        {"axonometry beyond L 180", TurnableView::Axonometric, 179, 0, 10, 0, 180, 0},
        {"axonometry beyond L -180", TurnableView::Axonometric, -179, 0, -10, 0, -180, 0},
        {"frontal oblique", TurnableView::FrontalOblique, 135, 0.5L, 10, 5, 133, 0.45L},
        {"frontal angle 0", TurnableView::FrontalOblique, 1, 0.5L, 5, 0, 2, 0.5L},
        {"frontal angle 90", TurnableView::FrontalOblique, 91, 0.5L, 5, 0, 88, 0.5L},
        {"frontal angle -90", TurnableView::FrontalOblique, -89, 0.5L, 5, 0, -88, 0.5L},
        {"frontal angle above 180", TurnableView::FrontalOblique, 179, 0.5L, -10, 0, 179, 0.5L},
        {"frontal angle 180", TurnableView::FrontalOblique, 179, 0.5L, -5, 0, 179, 0.5L},
        {"frontal angle below -180", TurnableView::FrontalOblique, -179, 0.5L, 10, 0, -179, 0.5L},
        {"frontal factor below 0.1", TurnableView::FrontalOblique, 135, 0.12L, 0, 5, 135, 0.1L},
        {"frontal factor above 5", TurnableView::FrontalOblique, 135, 4.98L, 0, -5, 135, 5},
        {"horizontal oblique", TurnableView::HorizontalOblique, 120, 0.5L, -10, -10, 122, 0.6L},
        {"horizontal angle 0 or less", TurnableView::HorizontalOblique, 1, 0.5L, 10, 0, 2, 0.5L},
        {"horizontal angle 270 or more", TurnableView::HorizontalOblique, 269, 0.5L, -10, 0, 268, 0.5L},
        {"horizontal factor", TurnableView::HorizontalOblique, 120, 0.11L, 0, 10, 120, 0.1L},
    };
    for (const Case& c : cases) {
        DragValues values = Values(c.first, c.second);
        TurnDragValues(c.turnable, c.dx, c.dy, values);
        // Compared as doubles with a tolerance, because values such as 34.3 and 0.2 have no exact
        // binary form.
        EXPECT_NEAR(static_cast<double>(values.slot(1)), static_cast<double>(c.newFirst), 1e-12) << c.what;
        EXPECT_NEAR(static_cast<double>(values.slot(2)), static_cast<double>(c.newSecond), 1e-12) << c.what;
    }
}

TEST(ViewDragTest, TheCentralProjectionTurnsItsPrincipalRay) {
    DragValues values;
    values.slot(4) = 100;
    values.slot(5) = 40;
    values.slot(6) = 0;
    // The central view keeps its angles in slots 5 and 6: 40 + 15 / 5 = 43 and 0 + 10 / 5 = 2.
    // Slot 4 belongs to no drag angle and has to come through unchanged.
    TurnDragValues(TurnableView::Central, 15, -10, values);
    EXPECT_NEAR(static_cast<double>(values.slot(5)), 43, 1e-12);
    EXPECT_NEAR(static_cast<double>(values.slot(6)), 2, 1e-12);
    EXPECT_EQ(values.slot(4), 100);
    // 1000 pixels are 200 degrees, so both angles run far over and stop at their limits. The limit
    // itself is stored, which is why the comparison can be exact.
    TurnDragValues(TurnableView::Central, 1000, -1000, values);
    EXPECT_EQ(values.slot(5), 180);
    EXPECT_EQ(values.slot(6), 90);
}

// Many small steps that sum to exactly 0 or 90 in decimal arithmetic land a
// hair beside it in binary; the view must still keep clear of it.
TEST(ViewDragTest, StepsThatSumToAForbiddenFrontalAngleStopBesideIt) {
    DragValues values = Values(135, 0.5L);
    // Three pixels are the smallest way that counts as a step, here 0.6 degrees. Only the last
    // step may jump: 74 steps lead to 90.6, and if that were already moved to 88, the last step
    // would end at 87.4.
    for (int i = 0; i < 75; ++i) TurnDragValues(TurnableView::FrontalOblique, 3, 0, values);  // 45 degrees
    EXPECT_EQ(values.slot(1), 88);
    values = Values(45, 0.5L);
    for (int i = 0; i < 75; ++i) TurnDragValues(TurnableView::FrontalOblique, 3, 0, values);
    EXPECT_EQ(values.slot(1), 2);
}

TEST(ViewDragTest, APanStepMovesThePanOffsetsByThePointersWay) {
    DrawingInputState input;
    ViewState v;
    input.PanLastX = 100;
    input.PanLastY = 50;
    // A way too short to be a step must leave the last pointer position alone. The next step is
    // then measured from 100, not 102, and gives 110 - 100 = 10, so slow movements add up instead
    // of getting lost.
    EXPECT_FALSE(TakePanStep(102, 48, input, v));
    EXPECT_EQ(input.Panned, 0);
    EXPECT_EQ(v.PanOffsetX, 0);
    ASSERT_TRUE(TakePanStep(110, 47, input, v));
    EXPECT_EQ(input.Panned, 1);
    EXPECT_EQ(v.PanOffsetX, 10);
    EXPECT_EQ(v.PanOffsetY, -3);
    // Each step counts from the position of the step before and adds to the offsets: 10 + (100 -
    // 110) = 0 and -3 + (60 - 47) = 10.
    ASSERT_TRUE(TakePanStep(100, 60, input, v));
    EXPECT_EQ(v.PanOffsetX, 0);
    EXPECT_EQ(v.PanOffsetY, 10);
    EXPECT_EQ(input.PanLastX, 100);
    EXPECT_EQ(input.PanLastY, 60);
}

// From 1 the factor reaches 10 in 90 steps and 0.3 in 7, exactly, and a
// step beyond is not taken.
TEST(ViewDragTest, ZoomStepsStopAtTheLimits) {
    ViewState v;
    int in = 0;
    while (ZoomInStep(v)) ++in;
    EXPECT_EQ(in, 90);
    EXPECT_NEAR(static_cast<double>(v.ZoomFactor), 10, 1e-15);
    EXPECT_EQ(v.ZoomOrPanActive, 1);
    const Extended top = v.ZoomFactor;
    // A refused step must not touch the factor, not even by a rounding error, hence the exact
    // comparison with the value before.
    EXPECT_FALSE(ZoomInStep(v));
    EXPECT_EQ(v.ZoomFactor, top);

    ViewState w;
    int out = 0;
    while (ZoomOutStep(w)) ++out;
    EXPECT_EQ(out, 7);
    EXPECT_NEAR(static_cast<double>(w.ZoomFactor), 0.3, 1e-15);
    EXPECT_FALSE(ZoomOutStep(w));

    ASSERT_TRUE(ZoomInStep(w));  // back on the grid: 0.4
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(ZoomInStep(w));
    // Seven steps up from 0.3 must meet 1 exactly; plain repeated adding of 0.1 could miss it by a
    // rounding error, and the view would not count as unzoomed again.
    EXPECT_EQ(w.ZoomFactor, 1);
    EXPECT_EQ(w.ZoomOrPanActive, 0);
}

TEST(ViewDragTest, KeysMeanWhatTheirCodesSay) {
    struct Case {
        int32_t key;
        KeyAction::Kind kind;
        int32_t viewTag, panX, panY;
    };
    // View tags count from 0: key 49 gives 0 and 57 gives 8, while 48 comes last with 9; 97 to 105
    // and 96 follow the same pattern. A tag of -1 means that the key selects no view, and pan
    // amounts are 0 for all keys but the four pan keys.
    const Case cases[] = {
        {27, KeyAction::PickKey, -1, 0, 0},   {13, KeyAction::PickKey, -1, 0, 0},
        {32, KeyAction::PickKey, -1, 0, 0},   {49, KeyAction::SelectView, 0, 0, 0},
        {50, KeyAction::SelectView, 1, 0, 0}, {57, KeyAction::SelectView, 8, 0, 0},
        {48, KeyAction::SelectView, 9, 0, 0}, {97, KeyAction::SelectView, 0, 0, 0},
        {100, KeyAction::SelectView, 3, 0, 0},  // pad 4: plan and front, no pan
        {105, KeyAction::SelectView, 8, 0, 0}, {96, KeyAction::SelectView, 9, 0, 0},
        {46, KeyAction::DeleteObjects, -1, 0, 0}, {187, KeyAction::ZoomIn, -1, 0, 0},
        {107, KeyAction::ZoomIn, -1, 0, 0},   {189, KeyAction::ZoomOut, -1, 0, 0},
        {109, KeyAction::ZoomOut, -1, 0, 0},  {39, KeyAction::Pan, -1, 50, 0},
        {37, KeyAction::Pan, -1, -50, 0},     {38, KeyAction::Pan, -1, 0, -50},
        {40, KeyAction::Pan, -1, 0, 50},      {65, KeyAction::None, -1, 0, 0},
        {0, KeyAction::None, -1, 0, 0},
    };
    for (const Case& c : cases) {
        const KeyAction action = KeyActionFor(c.key);
        EXPECT_EQ(action.kind, c.kind) << c.key;
        EXPECT_EQ(action.viewTag, c.viewTag) << c.key;
        EXPECT_EQ(action.panX, c.panX) << c.key;
        EXPECT_EQ(action.panY, c.panY) << c.key;
    }
}

}  // namespace
}  // namespace kiv
